// The race record of the race window ("Protokoll"): start, first and last
// finisher, wind, weather, course length, and each group's start and
// finishers in the race, with the engine's view where the race has times.
#pragma once

#include "core/base/edit_masks.h"
#include "core/scoring/race_labels.h"
#include "core/store/race_file.h"

#include <QString>

#include <optional>

#include <vector>

namespace trg::core {

struct RaceRecord {
  QString name;
  DateAndTime start;
  DateAndTime first;  // first and last finisher: typed in place mode,
  DateAndTime last;   // computed from the finish times otherwise
  QString windDirection;
  QString windSpeed;
  QString weather;
  QString courseLength;
  QString dayRace;
  QString fixedPoints;
  bool finishersTyped = false;
};
RaceRecord ReadRaceRecord(const TData_RaceFile& store, int race);
// The day-race switch is stored normalised (empty stores nothing); the
// first and last finisher only when they are typed. A date and time that do
// not read (StrictStoredDateAndTime) are not stored: the stored ones stay.
void WriteRaceRecord(TData_RaceFile& store, int race, const RaceRecord& record);
// The message for the first date and time of `record` that WriteRaceRecord
// would not store, naming what was typed; nullopt when all read.
std::optional<QString> RaceRecordTimeError(const TData_RaceFile& store, int race, const RaceRecord& record);

// The mean speed in knots as shown ("  4,2"), or "Calc_ERR".
QString AverageSpeedText(const TData_RaceFile& store, int race, Language language);

struct RaceGroupColumn {
  QString groupId;
  QString name;
  QString method;
  bool starts = false;  // "***" in the start rows when false
  QString startDay;
  QString startTime;
  QString offset;
  QString start;  // the group's start as the engine computes it
  QString first;
  QString last;
};
// In a race with times the first and last finisher of each group are the
// engine's (FirstAndLastFinish); in place mode those stored for the group.
// Only reads: StoreGroupFinishers keeps the stored ones up to date.
std::vector<RaceGroupColumn> RaceGroupColumns(const TData_RaceFile& store, int race);

// In a race with times, stores each group's first and last finisher as the
// engine finds them ("ClassWettfahrterster", "ClassWettfahrtende"), which
// the race protocol of the lists reads. Called wherever a finish time is
// taken or changed, never by showing; nothing in place mode, where they are
// typed, and nothing where they are stored already.
void StoreGroupFinishers(TData_RaceFile& store, int race);

enum class GroupRaceTime { Start, First, Last };
// Stores a typed date and time of a group; an empty text clears it. A text
// that does not read as a date and time of day stores nothing and gives the
// message to show.
std::optional<QString> WriteGroupRaceTime(TData_RaceFile& store, int race, const QString& groupId, GroupRaceTime which,
                                          const QString& text);

}  // namespace trg::core
