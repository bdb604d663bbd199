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

// A typed text holding nothing but the blanks and separators of an edit mask
// ("__:__:__", "  .  .    "): nothing was typed.
bool IsBlankMaskText(const QString& text);
// The edit masks of a date box (as the regatta's "DateFormat" shows dates)
// and of a time-of-day box.
QString DateEditMask(const TData_RaceFile& store);
QString TimeEditMask();

// "J", "j", "y", "Y" give "Y"; "n", "N" give "N"; empty stays empty; any
// other text gives `otherwise`.
QString NormalizeSwitch(const QString& text, QStringView otherwise);

// The date and time parts of a stored race start, in display form.
struct DateAndTime {
  QString date;
  QString time;
};
DateAndTime DisplayedDateAndTime(const QString& stored, QStringView dateFormat);
// The stored "hh:mm:ss" of a time box, typed as every time of day is typed
// ("14:30" is 14:30:00, TypedTimeOfDayToFileForm); nullopt when it does not
// read or holds a date.
std::optional<QString> StoredTimeOfDay(const QString& time);
// The stored form of a typed date and time; a part that does not read is
// left out.
QString StoredDateAndTime(const QString& date, const QString& time);
// StoredDateAndTime when each part is either left blank or reads, the time
// as StoredTimeOfDay reads it; nullopt when a typed part does not read, so
// "25:61:00" is never stored as another time.
std::optional<QString> StrictStoredDateAndTime(const QString& date, const QString& time);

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
