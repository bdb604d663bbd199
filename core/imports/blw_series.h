// A Sailwave series file's rows (blw_reader) gathered into what they say:
// the series settings ("ser" rows), the scoring systems with their codes and
// discard profile ("scr" rows, the system's handle in the third field), the
// competitors ("comp" rows), the races with their starts ("race" rows, the
// race's handle in the fourth field) and one result per competitor and race
// (rows with both handles). blw_import maps a series to a regatta.
#pragma once

#include "core/imports/blw_reader.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>

namespace trg::core {

// One "scrcode" row: "code|method|value|discardable|came to the start
// area|||||||started|finished|A6.2|system handle|format|description".
struct BlwCode {
  QString code;
  QString method;
  QString value;
  bool discardable = true;
  bool cameToStart = true;
  int line = 0;
};

struct BlwScoringSystem {
  QString handle;
  QString name;
  QString parent;        // "0" for a root system
  QString ratingSystem;  // "None", "PY", "TCF", "NHC1", ...
  QString pointsSystem;  // "Low point", ...
  QString discardList;   // discards by races sailed: "0,0,1,1,2"
  QString splitField;    // "scrsfield": the competitor field a system's results are split by
  QString field;         // "scrfield"/"scrvalue": the competitors a child system scores
  QString value;
  bool followCodes = false;  // a child system scores codes as its parent
  bool followDiscards = false;
  QMap<QString, BlwCode> codes;  // by code
};

struct BlwCompetitor {
  QString handle;
  QHash<QString, QString> fields;  // by key ("compsailno" ...)
  int line = 0;                    // its first row
  QString field(QStringView key) const { return fields.value(key.toString()).trimmed(); }
};

// One "racestart" row: "selector|gun|mode|name|...", the selector six
// "field^value" pairs and six operators joined by "^"; an empty selector is
// a start for every competitor.
struct BlwStart {
  QString field;  // "Fleet", "Class" ... or empty
  QString value;
  QString gun;   // "hh:mm:ss", or empty
  QString mode;  // "Place", "Finish time", "Elapsed time"
};

struct BlwRace {
  QString handle;
  int rank = 0;  // "racerank"
  QString name;
  QString date;
  bool sailed = true;
  QList<BlwStart> starts;
  int line = 0;
};

struct BlwResult {
  QHash<QString, QString> fields;  // by key ("rpos", "rcod" ...)
  int line = 0;                    // its first row
  int codeLine = 0;                // its "rcod" row
  QString field(QStringView key) const { return fields.value(key.toString()).trimmed(); }
};

struct BlwSeries {
  QHash<QString, QString> settings;  // "ser" rows and the other rows of no handle
  QMap<QString, BlwScoringSystem> systems;
  QList<BlwCompetitor> competitors;   // in file order
  QList<BlwRace> races;               // by "racerank", then file order
  QHash<QString, BlwResult> results;  // by BlwResultKey
  QString setting(QStringView key) const { return settings.value(key.toString()).trimmed(); }
  // The system "serscoringhandle" names, else the first root system.
  const BlwScoringSystem* rootSystem() const;
};

QString BlwResultKey(QStringView competitor, QStringView race);

// The rows gathered; a malformed "scrcode" or "racestart" row is an error
// naming its line.
struct BlwSeriesRead {
  BlwSeries series;
  std::optional<ImportError> error;
};
BlwSeriesRead GatherBlwSeries(const QString& fileName, const QList<BlwRow>& rows);

// A time as the files write it ("14.30.00", "14:30:00", "143000", "14:30")
// in the stored form "hh:mm:ss"; nullopt when it is none.
std::optional<QString> BlwTime(QStringView text);

}  // namespace trg::core
