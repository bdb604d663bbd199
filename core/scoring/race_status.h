// How a race of a scoring group stands for the fleet: its protest time limit
// (minutes after the group's last finisher, or a clock time fixed for the
// race) and whether its results are being timed, provisional or final.
// The board, the lists, the JSON and the race window all read it here; the
// race office's marking and the CLI's guard are in core/races/final_races.h.
#pragma once

#include "core/store/race_file.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace trg::core {

inline constexpr int kDefaultProtestMinutes = 60;

// The data a protest time limit is made of; times are clock times in seconds
// of the day.
struct ProtestTimeRule {
  std::optional<std::int64_t> lastFinish;  // none: no boat of the group finished
  int minutes = kDefaultProtestMinutes;    // after the last finisher
  std::optional<std::int64_t> fixedTime;   // replaces the minutes for this race
};

// The limit as a clock time in seconds of the day, rounded up to the whole
// minute as it is posted: the fixed time, else `minutes` after the last
// finisher (past midnight it wraps); none while no boat of the group has
// finished.
std::optional<std::int64_t> ProtestDeadline(const ProtestTimeRule& rule);

// The regatta's minutes ("Protestfrist"; a text that is no whole number
// from 0 to 1440 counts as the default).
int ProtestMinutes(const TData_RaceFile& store);
// The clock time fixed for race `race` ("ProtestfristZeit" (race, 0)), if
// one is stored and reads.
std::optional<std::int64_t> FixedProtestTime(const TData_RaceFile& store, int race);

// The group's limit in the race: its last finisher as the engine finds it
// (in place mode, where none is timed, the one the race office typed).
std::optional<std::int64_t> GroupProtestDeadline(const TData_RaceFile& store, const QString& groupId, int race);

// "17:42" as posted; "17:42:00", the stored form, for the JSON.
QString ProtestDeadlineText(std::int64_t seconds);
// "Protestfrist ILCA 7: bis 17:42".
QString ProtestDeadlineLine(const QString& groupName, std::int64_t seconds);

// Whether the race office has marked the group's race final
// ("WettfahrtEndgueltig" (race, 0) of the group).
bool IsRaceFinal(const TData_RaceFile& store, const QString& groupId, int race);
// Whether any group has a race marked final: nothing to guard otherwise.
bool AnyRaceFinal(const TData_RaceFile& store);

enum class RaceState { Running, Provisional, Final };
// A race some of whose boats have a result and others none yet is running;
// else it is provisional until marked final.
RaceState GroupRaceState(const TData_RaceFile& store, const QString& groupId, int race, bool running);
// The same, finding out whether the race is running: some boats of the
// group sailing it have a result and others none yet.
RaceState CurrentRaceState(const TData_RaceFile& store, const QString& groupId, int race);
// "läuft", "vorläufig", "endgültig".
QString RaceStateText(RaceState state);
// "running", "provisional", "final": the JSON's names.
QString RaceStateName(RaceState state);

}  // namespace trg::core
