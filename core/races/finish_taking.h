// What the race window does with the store: the boats still to finish and
// those with a result, taking finishes by the clock or as places, result
// codes, deleting results, one-second corrections, the clock correction in
// trg.ini.
#pragma once

#include "core/base/core_message.h"
#include "core/store/ini_file.h"
#include "core/store/master_data.h"
#include "core/store/race_file.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace trg::core {

// An entry's value of a race key, trimmed.
QString RaceValue(const TData_RaceFile& store, const QString& entryId, QStringView key, int race);
// The boats sailing the race, sorted by `sortKey` read at (idx1, 0); in file
// order without one.
QStringList RaceEntryIds(const TData_RaceFile& store, int race, const QString& sortKey = {}, int idx1 = 0);

// Places instead of times: a class-only regatta or a pursuit start.
bool IsPlaceMode(const TData_RaceFile& store, int race);

// The stored form of a finish time: the time of day alone in a one-day race,
// "yyyy-mm-dd hh:mm:ss" in a race over several days; both parts are given in
// their stored forms.
QString StoredFinish(bool oneDay, const QString& storedDate, const QString& storedTime);

// "(3) name (mark)" for every race.
QStringList RaceSelectorItems(const TData_RaceFile& store);

// The sorts of the list of boats still to finish, in the order offered.
enum class UnplacedSort { NatSailNumber, SailNumber, StartNumber, BoatName, Helm };
// The sorts of the list of boats with a result, in the order offered: after
// "Ergebnis" those of the other list, in its order.
enum class PlacedSort { Result, NatSailNumber, SailNumber, StartNumber, BoatName, Helm };

struct RaceListLine {
  QString entryId;
  QString text;
  QString nation;
  QString sailNumber;
};
// The boats of the race without place, time or code; with a search text,
// those the search finds (SailNumberFound).
std::vector<RaceListLine> UnplacedLines(const TData_RaceFile& store, int race, UnplacedSort sort,
                                        const QString& search = {});

// The search of the race window ignores letter case and blanks: "AUT 466",
// "aut466" and "466" all find the boat AUT 466.
bool SailNumberFound(QStringView nation, QStringView sailNumber, QStringView search);
// Whether `search` is the boat's sail number, with or without its nation.
bool SailNumberIs(QStringView nation, QStringView sailNumber, QStringView search);
// The boats of `entryIds` whose sail number is `sail` as SailNumberIs takes
// it (with or without nation, any letter case and blanks): one when `sail`
// names a boat, none or several when it names none or is ambiguous.
QStringList BoatsWithSailNumber(const TData_RaceFile& store, const QStringList& entryIds, QStringView sail);
// The line of `shown` (the boats a non-empty `search` finds) that Enter
// times: the one whose sail number is the search; without such a line the
// only line shown; nullopt when several lines are left, so that "466" never
// times AUT 4661, nor one of two boats numbered 466.
std::optional<std::size_t> LineToTime(const std::vector<RaceListLine>& shown, QStringView search);

struct PlacedTable {
  QStringList headers;  // of the visible columns
  struct Row {
    QString entryId;
    QStringList cells;
  };
  std::vector<Row> rows;
};
// The boats of the race with a place, a time or a code.
PlacedTable PlacedRows(const TData_RaceFile& store, int race, PlacedSort sort);

// The code with its penalty count ("ZFP2"); empty when none is set.
QString ResultCodeText(const TData_RaceFile& store, const QString& entryId, int race);

// The highest whole-number place among the race's boats; 0 when none.
int HighestPlace(const TData_RaceFile& store, int race);

// The clock reading `clock` as the stored finish time of a boat in `race`.
QString ClockFinish(const TData_RaceFile& store, int race, const QDateTime& clock);

// The next place in place mode; in time mode the clock reading `clock`
// (the PC time with its correction) as the finish time, kept as "hh:mm:ss".
// A boat of a class group taken in the second of other boats of that group
// goes behind them: the order typed is stored as "Zielplatz" of each, which
// the engine ranks equal times of a class group by. The groups' first and
// last finishers follow (StoreGroupFinishers).
void TakeFinish(TData_RaceFile& store, int race, const QString& entryId, const QDateTime& clock);

// After a finish time of `entryId` was set: where boats of a class group of
// it share the second, it goes behind them in the order typed ("Zielplatz",
// 1, 2, ... within the second); alone in its second it keeps none. Nothing
// in place mode.
void KeepOrderTyped(TData_RaceFile& store, int race, const QString& entryId);

// When a key was pressed, on the PC clock, from the time the window system
// stamped on its event (milliseconds on a clock of its own): a finish is the
// moment Enter was pressed, however long the window took to get to it. The
// least delay seen between a stamp and its handling in the last minutes is
// taken for none; a stamp of 0 (none) or one that would mean a wait of more
// than a minute gives the time it is handled.
class KeyPressClock {
 public:
  QDateTime pressedAt(std::uint64_t stampMs, const QDateTime& handled);

 private:
  struct Sample {
    std::int64_t handledMs;
    std::int64_t offsetMs;  // PC time minus stamp
  };
  std::vector<Sample> samples_;
};

// A boat's finish time in the race that lies before the earliest start it
// can have (the race start, or the start of its earliest group), both in
// seconds of the day in a one-day race: the time stays, but the engine
// cannot score its group until the time or the start is mended. nullopt
// otherwise and in place mode.
struct FinishBeforeStart {
  std::int64_t finish = 0;
  std::int64_t start = 0;
};
std::optional<FinishBeforeStart> FinishBeforeItsStart(const TData_RaceFile& store, int race, const QString& entryId);
// The warning the race window shows for FinishBeforeItsStart (FinishBeforeStart:
// finish, start).
std::optional<CoreMessage> FinishBeforeStartWarning(const TData_RaceFile& store, int race, const QString& entryId);

void SetResultCode(TData_RaceFile& store, int race, const QString& entryId, const QString& code);

// Clears place, code and time; in place mode the boats behind move up.
// The groups' finishers follow.
void DeleteResult(TData_RaceFile& store, int race, const QString& entryId);

// Adds `seconds` to a finish time of day; false when the time holds no
// time of day (or is not one). Into a second of other boats of its class
// group the boat goes behind them; the groups' finishers follow.
bool ShiftFinishTime(TData_RaceFile& store, int race, const QString& entryId, int seconds);

// The clock correction in seconds (trg.ini "Time"/"Correction").
std::int64_t ReadClockCorrection(const IniFile& settings);
std::optional<QString> WriteClockCorrection(const IniFile& settings, std::int64_t seconds);

}  // namespace trg::core
