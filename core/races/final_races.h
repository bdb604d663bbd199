// Marking a race final for its groups, and the guard that keeps a final
// race's results as posted: a change to one is refused unless the race
// office reopens it with a reason, which makes it provisional again. How a
// race stands is read in core/scoring/race_status.h.
#pragma once

#include "core/store/change_note.h"
#include "core/store/race_file.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace trg::core {

// The groups that sail race `race`, in group order; `only` (when given)
// narrows them to that group.
QStringList GroupsOfRace(const TData_RaceFile& store, int race, const QString& only = {});

// Marks (or unmarks) race `race` final for each of `groups`.
void SetRaceFinal(TData_RaceFile& store, int race, const QStringList& groups, bool final);

struct FinalRace {
  QString groupId;
  int race = 0;
  friend bool operator==(const FinalRace&, const FinalRace&) = default;
};

// The races of `entry` that are final for one of its groups: all of its
// races when `race` is 0.
std::vector<FinalRace> FinalRacesOfEntry(const TData_RaceFile& store, const QString& entry, int race);
// The groups' final marks of race `race`.
std::vector<FinalRace> FinalRacesOfRace(const TData_RaceFile& store, int race);

// The races final in `before` whose results `after` changes: a boat's
// finish, place, code, penalty, correction or discard switch, the boat
// itself deleted, the group's start offset or the race's start. Empty
// at once when `before` holds no final race.
std::vector<FinalRace> FinalRacesChanged(const TData_RaceFile& before, const TData_RaceFile& after);

// Reopens `races`: each is provisional again.
void ReopenRaces(TData_RaceFile& store, const std::vector<FinalRace>& races);

// The protest time settings: the regatta's minutes after the last finisher
// (0 to 1440), and race `race`'s fixed clock time as typed ("17:30" or
// "17:30:00"; blank clears it). False, with nothing stored, for a time that
// does not read.
void WriteProtestMinutes(TData_RaceFile& store, int minutes);
[[nodiscard]] bool WriteFixedProtestTime(TData_RaceFile& store, int race, const QString& typed);

// "race 6 of ILCA 7, race 5 of IRC": the races named for a message.
QString FinalRacesText(const TData_RaceFile& store, const std::vector<FinalRace>& races, bool german);

}  // namespace trg::core
