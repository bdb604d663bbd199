// Every finish of a call is read and checked before the first is taken, so
// that one bad pair takes nothing; then each is taken through the race
// window's own TakeFinish or SetResultCode, in the order typed.
#include "core/races/typed_results.h"

#include "core/base/edit_masks.h"
#include "core/base/trg_datetime.h"
#include "core/base/value_text.h"
#include "core/scoring/race_calculation_types.h"
#include "core/scoring/series_calculation.h"
#include "core/store/master_data.h"

#include <algorithm>
#include <variant>

namespace trg::core {
namespace {

// What a typed result asks for.
struct Reading {
  // Clock is an empty result taken at the call's clock, Time a typed time of day, Place a whole
  // number in a place-mode race, and Code a code without extra values.
  enum class Kind { Clock, Time, Place, Code };
  Kind kind = Kind::Clock;
  QDateTime clock{};  // Clock, Time: the reading TakeFinish stores
  int place = 0;
  QString code{};
};

// These codes need extra values from the details dialog, so a typed result refuses them and
// TypedFinishCodes leaves them out.
bool needsDetails(const QString& code) { return code == u"ZFP" || code == u"DPI" || code == u"SCP" || code == u"RDG"; }

// The result, or the refusal's problem and value.
std::variant<Reading, std::pair<FinishProblem, QString>> readResult(const TData_RaceFile& store, int race,
                                                                    const QString& typed, const QDateTime& clock) {
  using Kind = Reading::Kind;
  const QString text = typed.trimmed();
  const bool placeMode = IsPlaceMode(store, race);
  // An empty result means the boat finishes now, at `clock`.
  if (text.isEmpty()) {
    return Reading{Kind::Clock, clock};
  }
  // Codes are matched in upper case and before numbers and times, so "dnf" reads as DNF.
  const QString code = text.toUpper();
  if (ResultCodeNames().contains(code)) {
    if (needsDetails(code)) {
      return std::pair{FinishProblem::CodeNeedsDetails, code};
    }
    return Reading{Kind::Code, {}, 0, code};
  }
  // A whole number is a place: 0 or less is unreadable, and in a timed race it is refused instead
  // of read as a time.
  if (int place = 0; TryTextToInt(text, place) == 0) {
    if (place < 1) {
      return std::pair{FinishProblem::UnreadableResult, text};
    }
    if (!placeMode) {
      return std::pair{FinishProblem::PlaceInTimedRace, text};
    }
    return Reading{Kind::Place, {}, place};
  }
  const std::optional<QString> stored = TypedTimeOfDayToFileForm(text);
  if (!stored) {
    return std::pair{FinishProblem::UnreadableResult, text};
  }
  if (placeMode) {
    return std::pair{FinishProblem::TimeInPlacedRace, text};
  }
  const QString dateToken = DateTokenOf(*stored);
  // A time typed without a date takes the clock's date, e.g. "14:05:30" becomes the clock's day at
  // 14:05:30.
  const QDate date = dateToken.isEmpty() ? clock.date() : QDate::fromString(dateToken, Qt::ISODate);
  const QTime time = QTime::fromString(TimeTokenOf(*stored), QStringLiteral("HH:mm:ss"));
  return Reading{Kind::Time, QDateTime(date, time)};
}

// The boat's result cells of the race window's list: the time (with its
// code), or the place and code.
QString resultShown(const TData_RaceFile& store, int race, const PlacedTable& table, const QString& entry) {
  for (const PlacedTable::Row& row : table.rows) {
    if (row.entryId == entry) {
      // In place mode the first two cells (place and code) are joined with a space; in a timed
      // race only the first cell is used.
      return IsPlaceMode(store, race) ? row.cells.mid(0, 2).join(u' ').trimmed() : row.cells.value(0);
    }
  }
  return {};
}

struct Planned {
  QString entry;
  Reading reading;
};

// Reads and checks a call's finishes against the race and each other.
class FinishPlan {
 public:
  FinishPlan(const TData_RaceFile& store, int race, bool replace)
      : store_(store), race_(race), replace_(replace), raceEntries_(RaceEntryIds(store, race)) {}

  // The checks run in order: one boat found, not named twice in the call, no result unless
  // replacing, result readable, then place free. The first failing check gives the only refusal
  // for this pair.
  void add(const TypedFinish& typed, const QDateTime& clock, std::vector<FinishRefusal>& refused) {
    const std::optional<QString> entry = boatNamed(typed.sail, refused);
    if (!entry) {
      return;
    }
    if (std::any_of(planned.cbegin(), planned.cend(), [&](const Planned& p) { return p.entry == *entry; })) {
      refused.push_back({FinishProblem::NamedTwice, typed.sail, {*entry}});
      return;
    }
    if (!replace_ && HasRaceResult(store_, *entry, race_)) {
      refused.push_back({FinishProblem::AlreadyHasResult, typed.sail, {*entry}, shownResult(*entry)});
      return;
    }
    auto reading = readResult(store_, race_, typed.result, clock);
    if (const auto* problem = std::get_if<std::pair<FinishProblem, QString>>(&reading)) {
      refused.push_back({problem->first, typed.sail, {}, problem->second});
      return;
    }
    Reading& read = std::get<Reading>(reading);
    // With stored places up to 4 and an earlier finish of this call at 5, an empty result becomes
    // place 6.
    if (read.kind == Reading::Kind::Clock && IsPlaceMode(store_, race_)) {
      // The next place, counting the places this call gives before it.
      read = Reading{Reading::Kind::Place, {}, highestPlace(*entry) + 1};
    }
    if (read.kind == Reading::Kind::Place) {
      if (const QString holder = placeHolder(*entry, read.place); !holder.isEmpty()) {
        refused.push_back({FinishProblem::PlaceTaken, typed.sail, {holder}, QString::number(read.place)});
        return;
      }
    }
    planned.push_back({*entry, read});
  }

  std::vector<Planned> planned;

 private:
  std::optional<QString> boatNamed(const QString& sail, std::vector<FinishRefusal>& refused) const {
    // The race's entries are searched first. Only when none match do the sections from
    // sectionNames(u"M ") decide between NotInRace and UnknownSailNumber.
    const QStringList found = BoatsWithSailNumber(store_, raceEntries_, sail);
    if (found.size() == 1) {
      return found.front();
    }
    if (found.size() > 1) {
      refused.push_back({FinishProblem::AmbiguousSailNumber, sail, found});
    } else if (const QStringList anywhere = BoatsWithSailNumber(store_, store_.document().sectionNames(u"M "), sail);
               !anywhere.isEmpty()) {
      refused.push_back({FinishProblem::NotInRace, sail, anywhere});
    } else {
      refused.push_back({FinishProblem::UnknownSailNumber, sail});
    }
    return std::nullopt;
  }

  // The place as stored, or none while `replace` clears the boat's result.
  int storedPlace(const QString& entry) const {
    // Only boats already planned in this call count as cleared; the boat being added is left out
    // by the caller instead.
    const bool cleared =
        replace_ && std::any_of(planned.cbegin(), planned.cend(), [&](const Planned& p) { return p.entry == entry; });
    return cleared ? 0 : TextToIntDef(RaceValue(store_, entry, u"Zielplatz", race_), 0);
  }

  // Without `entry`'s own place when it is replaced.
  int highestPlace(const QString& entry) const {
    int highest = 0;
    for (const QString& other : raceEntries_) {
      if (!(replace_ && other == entry)) {
        highest = std::max(highest, storedPlace(other));
      }
    }
    for (const Planned& other : planned) {
      // Non-place readings carry place 0, so they never raise the highest place.
      highest = std::max(highest, other.reading.place);
    }
    return highest;
  }

  // Another boat holding `place`, already or by an earlier finish of the call.
  QString placeHolder(const QString& entry, int place) const {
    // The call's own places are checked first, then stored places of other boats, with cleared
    // ones counting as 0.
    for (const Planned& other : planned) {
      if (other.reading.kind == Reading::Kind::Place && other.reading.place == place) {
        return other.entry;
      }
    }
    for (const QString& other : raceEntries_) {
      if (other != entry && storedPlace(other) == place) {
        return other;
      }
    }
    return {};
  }

  QString shownResult(const QString& entry) const {
    return resultShown(store_, race_, PlacedRows(store_, race_, PlacedSort::Result), entry);
  }

  const TData_RaceFile& store_;
  int race_;
  bool replace_;
  QStringList raceEntries_;
};

void clearResult(TData_RaceFile& store, int race, const QString& entry) {
  for (QStringView key : {u"Zielplatz", u"Status", u"Zielzeit"}) {
    // Only non-empty keys are written, so a boat without a result leaves the store unchanged.
    if (!RaceValue(store, entry, key, race).isEmpty()) {
      store.Setkey(entry, key, race, 0, {});
    }
  }
}

void take(TData_RaceFile& store, int race, const Planned& planned) {
  switch (planned.reading.kind) {
    case Reading::Kind::Clock:
    case Reading::Kind::Time:
      // A clock reading and a typed time both go through TakeFinish.
      TakeFinish(store, race, planned.entry, planned.reading.clock);
      break;
    case Reading::Kind::Place:
      store.Setkey(planned.entry, u"Zielplatz", race, 0, QString::number(planned.reading.place));
      break;
    case Reading::Kind::Code:
      SetResultCode(store, race, planned.entry, planned.reading.code);
      break;
  }
}

}  // namespace

QStringList TypedFinishCodes() {
  // The result code names minus the four that need details.
  QStringList codes = ResultCodeNames();
  codes.removeIf(needsDetails);
  return codes;
}

FinishTaking TakeTypedFinishes(TData_RaceFile& store, int race, const std::vector<TypedFinish>& finishes,
                               const QDateTime& clock, bool replace) {
  FinishTaking taking;
  FinishPlan plan(store, race, replace);
  for (const TypedFinish& typed : finishes) {
    plan.add(typed, clock, taking.refused);
  }
  // Any refusal stops the call before anything is written, so the caller gets only the refusals.
  if (!taking.refused.empty()) {
    return taking;
  }
  for (const Planned& planned : plan.planned) {
    if (replace) {
      // With replace, each boat's place, code and finish are cleared just before its new result is
      // taken, in typed order.
      clearResult(store, race, planned.entry);
    }
    take(store, race, planned);
  }
  // The shown results once every finish is in: a later one of the same
  // second of a class group may have moved an earlier one's order.
  const PlacedTable table = PlacedRows(store, race, PlacedSort::Result);
  for (const Planned& planned : plan.planned) {
    // Each taken finish reports its shown result and whether it lies before its start.
    taking.taken.push_back({planned.entry, resultShown(store, race, table, planned.entry),
                            FinishBeforeItsStart(store, race, planned.entry)});
  }
  return taking;
}

std::optional<QString> SetRaceStart(TData_RaceFile& store, int race, const QString& typed) {
  const QString text = typed.simplified();
  // The last blank splits date from time. Text without a blank is a time alone, and the stored
  // start's date is kept; otherwise everything before the last blank is the date.
  const qsizetype blank = text.lastIndexOf(u' ');
  const QString stored = store.Getkey(kMasterDataSection, u"wettfahrtstart", race, 0);
  const QString date = blank < 0 ? DateTokenOf(stored) : text.left(blank);
  const QString time = text.mid(blank + 1);
  // Nothing is stored when the time, or the date and time together, does not read.
  if (!StoredTimeOfDay(time)) {
    return std::nullopt;
  }
  const std::optional<QString> start = StrictStoredDateAndTime(date, time);
  if (!start) {
    return std::nullopt;
  }
  store.Setkey(kMasterDataSection, u"wettfahrtstart", race, 0, *start);
  return start;
}

std::optional<QString> SetGroupStartOffset(TData_RaceFile& store, const QString& group, int race,
                                           const QString& typed) {
  const std::optional<QString> offset = TypedDurationToFileForm(typed.trimmed());
  // An offset that reads is stored and returned. One that does not read leaves the stored offset
  // and returns nullopt.
  if (offset) {
    store.Setkey(group, u"RelStartzeit", race, 0, *offset);
  }
  return offset;
}

}  // namespace trg::core
