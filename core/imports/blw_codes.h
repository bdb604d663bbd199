// How a Sailwave series file's result codes are scored here. A file defines
// its codes in its scoring system ("scrcode" rows: code, method, value); a
// code is mapped by its method: "Score like X" as X, the DNF-like codes that
// score as this program's code of the same name as that code, averages as
// redress by average points (RDG a or b), fixed points and "boats in
// race/series + n" as redress with points worked out per race (RDG c),
// fixed and percentage penalties as DPI and SCP/ZFP on the finish. A code
// the file does not define is taken as this program's code of that name.
#pragma once

#include "core/imports/blw_series.h"

#include <QMap>
#include <QString>
#include <QStringView>

#include <optional>

namespace trg::core {

enum class BlwCodeKind {
  Code,            // this program's code `code`, scored as the engine scores it
  AverageAll,      // RDG a
  AverageBefore,   // RDG b
  Points,          // RDG c with the points of `base` + `value`
  PointsPenalty,   // DPI of `value` points on the finish
  PercentPenalty,  // `code` (SCP or ZFP) of `value` percent on the finish
};

// What "boats in ... + n" counts in a race of a group.
enum class BlwPointsBase { None, Series, Race, Finishers, ByHand };

struct BlwCodeMapping {
  BlwCodeKind kind = BlwCodeKind::Code;
  QString code;  // the stored "Status"
  BlwPointsBase base = BlwPointsBase::None;
  double value = 0;
  bool discardable = true;
  bool cameToStart = true;
  QString method;  // the file's method, as the report names it
};

// The codes a group's results are scored by: its system's own, else (when it
// follows its parent's codes) the parent's, else the root system's.
QMap<QString, BlwCode> BlwCodesFor(const BlwSeries& series, const BlwScoringSystem* system);

// DNF and its like score by the boats that came to the start ("Boats in race
// +") rather than by the boats of the series: the regatta's "DNCA9".
bool BlwDnfByStarters(const QMap<QString, BlwCode>& codes);

struct BlwCodeMapped {
  std::optional<BlwCodeMapping> mapping;
  QString fault;  // why there is none: an unknown code or method
};
// The mapping of `code` under `codes`; `dnfByStarters` as BlwDnfByStarters.
BlwCodeMapped MapBlwCode(const QMap<QString, BlwCode>& codes, QStringView code, bool dnfByStarters);

}  // namespace trg::core
