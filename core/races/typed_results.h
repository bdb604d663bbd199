// Finishes and starts typed as text (trg-cli finish and start): a boat named
// by its sail number as race-import names it (BoatsWithSailNumber), its
// finish time, place or code taken as the race window takes it
// (finish_taking), and a race's start or a group's start offset stored as
// the start-time grid stores them. What went wrong comes back as a code with
// its values; each front end words it.
#pragma once

#include "core/races/finish_taking.h"
#include "core/store/race_file.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace trg::core {

// One boat's finish as typed: its sail number and a time of day ("hh:mm",
// "hh:mm:ss", with or without a date), a place, a result code, or nothing
// for the clock.
struct TypedFinish {
  QString sail;
  QString result;
};

enum class FinishProblem {
  UnknownSailNumber,    // no boat of the race has it
  AmbiguousSailNumber,  // `entries`: the boats it fits
  NotInRace,            // `entries`: the boat, which does not sail the race
  AlreadyHasResult,     // `entries`: the boat; `value`: its result as the race window shows it
  NamedTwice,           // `entries`: the boat named by two finishes of one call
  UnreadableResult,     // `value`: neither a time of day, a place nor a code
  CodeNeedsDetails,     // `value`: ZFP, DPI, SCP or RDG (the result details set them)
  PlaceInTimedRace,     // `value`: the place; the race is scored by finish time
  TimeInPlacedRace,     // `value`: the time; the race is scored by places
  PlaceTaken,           // `value`: the place; `entries`: the boat that holds it
};
struct FinishRefusal {
  FinishProblem problem;
  QString sail;  // as typed
  QStringList entries{};
  QString value{};
};

struct TakenFinish {
  QString entryId;
  QString result;  // as the race window shows it afterwards
  std::optional<FinishBeforeStart> beforeStart;
};

struct FinishTaking {
  std::vector<TakenFinish> taken;  // in the order typed
  std::vector<FinishRefusal> refused;
};

// The codes a typed finish sets directly, as the race window's buttons do.
QStringList TypedFinishCodes();

// Takes the finishes in the order typed, all or none: each names one boat
// of the race still without a result (or any boat of the race with
// `replace`, whose old place, time and code are cleared first, the other
// boats left where they are). A time is a time of day as a clock shows it
// (no date in a one-day race: its time is taken; in a race over several
// days without a date, the clock's date); no result takes the clock's
// reading in time mode and the next place in place mode. With any refusal
// nothing is taken. A finish before the boat's start is taken and reported.
FinishTaking TakeTypedFinishes(TData_RaceFile& store, int race, const std::vector<TypedFinish>& finishes,
                               const QDateTime& clock, bool replace);

// The race's start ("wettfahrtstart") from a typed time of day, with or
// without a date; without one the stored date stays. The stored text, or
// nullopt (nothing stored) when the text does not read.
std::optional<QString> SetRaceStart(TData_RaceFile& store, int race, const QString& typed);
// A group's start offset in the race ("RelStartzeit") from a typed duration
// below 24 hours ("0:05" is five minutes). The stored text, or nullopt
// (nothing stored) when the text does not read. The caller checks that the
// group starts in the race (GroupStartsInRace).
std::optional<QString> SetGroupStartOffset(TData_RaceFile& store, const QString& group, int race, const QString& typed);

}  // namespace trg::core
