// The per-race settings as the race window's options page and the race
// definition grid edit them: switches, start date and time, points factor,
// race mark.
#pragma once

#include "core/store/race_file.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace trg::core {

// "J", "j", "y", "Y" give "Y"; "n", "N" give "N"; empty stays empty; any
// other text gives `otherwise`.
QString NormalizeSwitch(const QString& text, QStringView otherwise);

struct RaceOptions {
  bool oneDay = true;
  bool markScoring = false;
  bool discardable = true;
  bool pursuitStart = false;
  QString pointsFactor;  // as stored
  QString raceMark;
};
RaceOptions ReadRaceOptions(const TData_RaceFile& store, int race);
// An empty points factor is stored as 1.
void WriteRaceOptions(TData_RaceFile& store, int race, const RaceOptions& options);

// The race definition grid: one row per race, columns as below.
enum RaceDefinitionColumn {
  kRaceNumberColumn,
  kRaceNameColumn,
  kRaceMarkColumn,
  kDayRaceColumn,
  kMarkScoringColumn,
  kStartDateColumn,
  kStartTimeColumn,
  kPointsFactorColumn,
  kDiscardableColumn,
  kPursuitColumn,
  kRaceDefinitionColumns
};
struct RaceDefinitionHeader {
  QString caption;
  int width = 0;
};
// The headers and widths; the day-race and mark-scoring columns have width
// 0 in a class regatta, the mark-scoring column also while every handicap
// method is off.
std::vector<RaceDefinitionHeader> RaceDefinitionHeaders(const TData_RaceFile& store);
std::vector<QStringList> RaceDefinitionRows(const TData_RaceFile& store);
// Writes the edited cell of `row` (the race's cells after the edit) and
// returns what the cell shows afterwards.
QString WriteRaceDefinitionCell(TData_RaceFile& store, int race, int column, const QStringList& row);

struct GridCell {
  int row = 0;  // race
  int column = 0;
};
// The first start date or time cell that does not read exactly as shown;
// the window refuses to close while there is one.
std::optional<GridCell> FirstInvalidStartCell(const std::vector<QStringList>& rows, QStringView dateFormat);

}  // namespace trg::core
