/*
 * Takes the finishes of one race: lists boats without a result and those placed, finds a boat by a
 * typed sail number, stores a finish, and deletes or shifts results. In place mode (class-only
 * scoring or KanguruhStart), a result is a place in "Zielplatz". Otherwise it is a clock time in
 * "Zielzeit", and "Zielplatz" only orders boats timed in the same second. Every stored or shifted
 * time is followed by KeepOrderTyped and then StoreGroupFinishers. KeyPressClock dates a finish
 * back to the key press, using the window system's event stamps.
 */
#include "core/races/finish_taking.h"

#include "core/base/trg_datetime.h"
#include "core/base/value_text.h"
#include "core/entries/entry_record.h"
#include "core/races/race_record.h"
#include "core/races/start_time_grid.h"
#include "core/scoring/race_labels.h"
#include "core/scoring/series_calculation.h"
#include "core/store/group_ids.h"
#include "core/store/master_data.h"
#include "core/store/race_file_lists.h"

#include <algorithm>
#include <limits>

namespace trg::core {
namespace {

// Seconds per day; one-day times are compared and wrapped modulo this.
constexpr std::int64_t kDay = 86400;
// A correction read back below this is taken for a damaged value.
constexpr std::int64_t kLowestClockCorrection = -86400;

// Maps the sort choice to the sort key RaceEntryIds takes. Any other value falls back to
// "Nat+Segelnr".
QStringView sortKeyOf(UnplacedSort sort) {
  switch (sort) {
    case UnplacedSort::NatSailNumber:
      return u"Nat+Segelnr";
    case UnplacedSort::SailNumber:
      return u"SegelNr";
    case UnplacedSort::StartNumber:
      return u"StartNr";
    case UnplacedSort::BoatName:
      return u"Bootsname";
    case UnplacedSort::Helm:
      return u"Steuermann";
  }
  return u"Nat+Segelnr";
}

// Upper case without blanks (SailNumberForm), the form the search compares in.
QString searchForm(QStringView first, QStringView second = {}) {
  // Nation and sail number joined in that form, so "ger " and "12 3" give "GER123".
  return SailNumberForm(first) + SailNumberForm(second);
}

QString helmName(const TData_RaceFile& store, const QString& entry) {
  // Joins the two name parts (idx1 0 and 1) with ", ".
  return store.Getkey(entry, u"Steuermann", 0, 0) + QStringLiteral(", ") + store.Getkey(entry, u"Steuermann", 1, 0);
}

int placeOf(const TData_RaceFile& store, const QString& entry, int race) {
  // An empty or non-numeric place reads as 0, meaning unplaced.
  return TextToIntDef(RaceValue(store, entry, u"Zielplatz", race), 0);
}

QStringList classGroupsOf(const TData_RaceFile& store, const QString& entry) {
  QStringList groups;
  for (const QString& group : GroupIdsOf(store, entry)) {
    // Only groups scored as "Class" count when KeepOrderTyped looks for boats in the same second.
    if (store.Getkey(group, u"Wertungsart", 0, 0) == u"Class") {
      groups.append(group);
    }
  }
  return groups;
}

QString finishTimeText(const TData_RaceFile& store, const QString& entry, int race) {
  const QString stored = RaceValue(store, entry, u"Zielzeit", race);
  if (stored.isEmpty()) {
    return {};
  }
  // A one-day race stores only a time; other races show date and time in the master-data
  // DateFormat. If the conversion gives nothing, the stored text is shown.
  const QString shown = IsOneDayRace(store, race)
                            ? TimeTextToDisplay(stored)
                            : DateTimeTextToDisplay(stored, store.Getkey(kMasterDataSection, u"DateFormat"));
  return shown.isEmpty() ? stored : shown;
}

QString timeCell(const TData_RaceFile& store, const QString& entry, int race) {
  QString time = finishTimeText(store, entry, race);
  // With Zentral_Tonnenwertung on for the race, the marks still to go follow in parentheses.
  if (!time.isEmpty() && MasterSwitch(store, u"Zentral_Tonnenwertung", race)) {
    time += QStringLiteral(" (") + RaceValue(store, entry, u"TonnenBisZumZiel", race) + u')';
  }
  const QString code = ResultCodeText(store, entry, race);
  // A result code wins over the correction: "time-code", or the code alone when there is no time.
  // The correction shows only when there is no code.
  if (!code.isEmpty()) {
    return time.isEmpty() ? code : time + u'-' + code;
  }
  const QString correction = RaceValue(store, entry, u"Zeitkorr", race);
  return correction.isEmpty() ? time : time + QStringLiteral(" (") + correction + u')';
}

}  // namespace

QString RaceValue(const TData_RaceFile& store, const QString& entryId, QStringView key, int race) {
  // Every race value is read trimmed, so a value of blanks counts as empty.
  return store.Getkey(entryId, key, race, 0).trimmed();
}

QStringList RaceEntryIds(const TData_RaceFile& store, int race, const QString& sortKey, int idx1) {
  TData_Meldeliste entries(store);
  // The race number goes in as text to filter the entry list. sortKey and idx1 choose the order.
  entries.GetMeldeliste({}, QString::number(race), {}, {}, false, sortKey, idx1, 0);
  return entries.ids();
}

bool IsPlaceMode(const TData_RaceFile& store, int race) {
  // Place mode applies for the whole regatta with class-only scoring, or for one race with
  // KanguruhStart.
  return store.NurKlassenwertungen() || MasterSwitch(store, u"KanguruhStart", race);
}

QStringList RaceSelectorItems(const TData_RaceFile& store) {
  QStringList items;
  for (int race = 1; race <= store.AnzWf(); ++race) {
    // Items are in race order, so item i names race i+1, for example "(3) name (mark)".
    QString item = u'(' + QString::number(race) + QStringLiteral(") ") +
                   store.Getkey(kMasterDataSection, u"wettfahrtname", race, 0);
    const QString mark = store.Getkey(kMasterDataSection, u"wettfahrtgruppenkennzeichen", race, 0);
    if (!mark.isEmpty()) {
      item += QStringLiteral(" (") + mark + u')';
    }
    items.append(item);
  }
  return items;
}

std::vector<RaceListLine> UnplacedLines(const TData_RaceFile& store, int race, UnplacedSort sort,
                                        const QString& search) {
  // Only the SailNumber sort shows the bare sail number. Every other sort shows nation plus sail
  // number.
  const QStringView sailKey = sort == UnplacedSort::SailNumber ? QStringView(u"SegelNr") : QStringView(u"Nat+Segelnr");
  QStringList unplaced;
  for (const QString& entry : RaceEntryIds(store, race, sortKeyOf(sort).toString())) {
    // An empty search matches every boat, because a string always contains the empty string.
    if (!HasRaceResult(store, entry, race) &&
        SailNumberFound(store.Getkey(entry, u"Nation", 0, 0), store.Getkey(entry, u"SegelNr", 0, 0), search)) {
      unplaced.append(entry);
    }
  }
  int width = 0;
  for (const QString& entry : unplaced) {
    // The widest sail text among the listed boats, so padded sail numbers line up.
    width = std::max(width, static_cast<int>(store.Getkey(entry, sailKey, 0, 0).size()));
  }
  std::vector<RaceListLine> lines;
  for (const QString& entry : unplaced) {
    const QString sail = store.Getkey(entry, sailKey, 0, 0);
    QString text;
    switch (sort) {
      case UnplacedSort::NatSailNumber:
      case UnplacedSort::SailNumber:
        text = PadRightToWidth(width, sail);
        break;
      case UnplacedSort::StartNumber:
        text = store.Getkey(entry, u"StartNr", 0, 0);
        break;
      case UnplacedSort::BoatName:
        text = store.Getkey(entry, u"Bootsname", 0, 0) + QStringLiteral(" ( ") + PadRightToWidth(width, sail) + u')';
        break;
      case UnplacedSort::Helm:
        text = helmName(store, entry) + QStringLiteral(" ( ") + sail.trimmed() + u')';
        break;
    }
    // Nation and bare sail number are kept apart so that LineToTime can match exactly.
    lines.push_back({entry, text, store.Getkey(entry, u"Nation", 0, 0), store.Getkey(entry, u"SegelNr", 0, 0)});
  }
  return lines;
}

bool SailNumberFound(QStringView nation, QStringView sailNumber, QStringView search) {
  // Substring match: search "ger 12" finds "GER123".
  return searchForm(nation, sailNumber).contains(searchForm(search));
}

bool SailNumberIs(QStringView nation, QStringView sailNumber, QStringView search) {
  const QString typed = searchForm(search);
  // Exact match, with or without the nation: "123" and "GER123" both match GER 123, but "12" does
  // not.
  return typed == searchForm(nation, sailNumber) || typed == searchForm(sailNumber);
}

QStringList BoatsWithSailNumber(const TData_RaceFile& store, const QStringList& entryIds, QStringView sail) {
  QStringList found;
  // A blank sail number matches no boat rather than all of them.
  if (searchForm(sail).isEmpty()) {
    return found;
  }
  for (const QString& entry : entryIds) {
    if (SailNumberIs(store.Getkey(entry, u"Nation", 0, 0), store.Getkey(entry, u"SegelNr", 0, 0), sail)) {
      found.append(entry);
    }
  }
  return found;
}

// One exact match wins, and two exact matches give none. With no exact match, a single shown line
// is chosen.
std::optional<std::size_t> LineToTime(const std::vector<RaceListLine>& shown, QStringView search) {
  std::optional<std::size_t> exact;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    if (SailNumberIs(shown[i].nation, shown[i].sailNumber, search)) {
      if (exact) {
        return std::nullopt;
      }
      exact = i;
    }
  }
  if (exact) {
    return exact;
  }
  return shown.size() == 1 ? std::optional<std::size_t>(0) : std::nullopt;
}

// The Result sort orders by place, or by time then place, read at idx1 = race. Every other sort
// maps to the UnplacedSort one below it, which relies on PlacedSort listing Result first and then
// the unplaced sorts in order.
PlacedTable PlacedRows(const TData_RaceFile& store, int race, PlacedSort sort) {
  const bool placeMode = IsPlaceMode(store, race);
  // After "Ergebnis" the placed list offers the sorts of the unplaced one, in its order.
  const QStringList entries =
      sort == PlacedSort::Result
          ? RaceEntryIds(store, race,
                         placeMode ? QStringLiteral("ZielplatzÿStatus") : QStringLiteral("ZielzeitÿZielplatzÿStatus"),
                         race)
          : RaceEntryIds(store, race, sortKeyOf(static_cast<UnplacedSort>(static_cast<int>(sort) - 1)).toString());
  PlacedTable table;
  // Only the boat name, start number and helm sorts get a leading name column.
  switch (sort) {
    case PlacedSort::BoatName:
      table.headers.append(QStringLiteral("Bootname/Sailno"));
      break;
    case PlacedSort::StartNumber:
      table.headers.append(QStringLiteral("Startnr/Sailno"));
      break;
    case PlacedSort::Helm:
      table.headers.append(QStringLiteral("Steuermann/Sailno"));
      break;
    default:
      break;
  }
  if (placeMode) {
    table.headers << QStringLiteral("Pl") << QStringLiteral("Status");
  } else {
    table.headers << QStringLiteral("Time");
  }
  // The start number sort already shows the sail number in its first cell.
  if (sort != PlacedSort::StartNumber) {
    table.headers << QStringLiteral("Sailno");
  }
  for (const QString& entry : entries) {
    // Boats without a result in this race are not listed.
    if (!HasRaceResult(store, entry, race)) {
      continue;
    }
    const QString sail = store.Getkey(entry, u"Nat+Segelnr", 0, 0);
    QStringList cells;
    switch (sort) {
      case PlacedSort::BoatName:
        cells << store.Getkey(entry, u"Bootsname", 0, 0) + u'/' + sail;
        break;
      case PlacedSort::StartNumber:
        cells << store.Getkey(entry, u"StartNr", 0, 0) + u'/' + sail;
        break;
      case PlacedSort::Helm:
        // The helm row shows the start number with the helm's name.
        cells << store.Getkey(entry, u"StartNr", 0, 0) + u'/' + helmName(store, entry);
        break;
      default:
        break;
    }
    if (placeMode) {
      cells << RaceValue(store, entry, u"Zielplatz", race) << ResultCodeText(store, entry, race);
    } else {
      cells << timeCell(store, entry, race);
    }
    if (sort != PlacedSort::StartNumber) {
      cells << sail;
    }
    table.rows.push_back({entry, cells});
  }
  return table;
}

QString ResultCodeText(const TData_RaceFile& store, const QString& entryId, int race) {
  const QString code = RaceValue(store, entryId, u"Status", race);
  // ZFP and SCP carry their count, so status "SCP" with SCP-Count "2" reads "SCP2".
  if (code == u"ZFP") {
    return code + RaceValue(store, entryId, u"ZFP-Count", race);
  }
  if (code == u"SCP") {
    return code + RaceValue(store, entryId, u"SCP-Count", race);
  }
  return code;
}

int HighestPlace(const TData_RaceFile& store, int race) {
  // 0 when no boat has a place yet.
  int highest = 0;
  for (const QString& entry : RaceEntryIds(store, race)) {
    highest = std::max(highest, placeOf(store, entry, race));
  }
  return highest;
}

QString ClockFinish(const TData_RaceFile& store, int race, const QDateTime& clock) {
  // Date as yyyy-MM-dd and time as HH:mm:ss; StoredFinish drops the date for a one-day race.
  return StoredFinish(IsOneDayRace(store, race), clock.date().toString(QStringLiteral("yyyy-MM-dd")),
                      clock.time().toString(QStringLiteral("HH:mm:ss")));
}

void TakeFinish(TData_RaceFile& store, int race, const QString& entryId, const QDateTime& clock) {
  // In place mode the boat gets the next place, so with places 1 to 4 taken it gets 5. No time is
  // stored then.
  if (IsPlaceMode(store, race)) {
    store.Setkey(entryId, u"Zielplatz", race, 0, QString::number(HighestPlace(store, race) + 1));
    return;
  }
  store.Setkey(entryId, u"Zielzeit", race, 0, ClockFinish(store, race, clock));
  // The order within the second must be settled before group finishers are counted.
  KeepOrderTyped(store, race, entryId);
  StoreGroupFinishers(store, race);
}

void KeepOrderTyped(TData_RaceFile& store, int race, const QString& entryId) {
  // In place mode "Zielplatz" is the real place and must not be renumbered.
  if (IsPlaceMode(store, race)) {
    return;
  }
  const QString finish = RaceValue(store, entryId, u"Zielzeit", race);
  const QStringList classGroups = classGroupsOf(store, entryId);
  // The boats already in that second, with the order each was given.
  std::vector<std::pair<int, QString>> before;
  // Without a time or a class group, `before` stays empty and the boat's own order is cleared.
  if (!finish.isEmpty() && !classGroups.isEmpty()) {
    for (const QString& entry : store.document().sectionNames(u"M ")) {
      if (entry != entryId && RaceValue(store, entry, u"Zielzeit", race) == finish &&
          std::any_of(classGroups.cbegin(), classGroups.cend(),
                      [&](const QString& group) { return IsAssignedToGroup(store, entry, group); })) {
        // A boat's current order is its stored place, 0 when it has none.
        before.emplace_back(placeOf(store, entry, race), entry);
      }
    }
  }
  // Those without an order came first; the rest keep theirs, in file order when equal.
  std::stable_sort(before.begin(), before.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  // Writes only on a change; an order of 0 writes an empty place.
  const auto setOrder = [&](const QString& entry, int order) {
    const QString text = order > 0 ? QString::number(order) : QString();
    if (RaceValue(store, entry, u"Zielplatz", race) != text) {
      store.Setkey(entry, u"Zielplatz", race, 0, text);
    }
  };
  // Renumbers the boats in that second from 1 and puts the new boat last. Boats A (no order) and B
  // (order 1) plus new C give A 1, B 2, C 3. A boat alone in its second has its order cleared.
  int order = 0;
  for (const auto& [stored, entry] : before) {
    setOrder(entry, ++order);
  }
  setOrder(entryId, before.empty() ? 0 : order + 1);
}

QDateTime KeyPressClock::pressedAt(std::uint64_t stampMs, const QDateTime& handled) {
  // Long enough to span a busy spell of the window, short enough that the
  // PC clock cannot drift noticeably from the window system's meanwhile.
  constexpr std::int64_t kRemembered = 5 * 60 * 1000;
  constexpr std::int64_t kLongestWait = 60 * 1000;
  const std::int64_t now = handled.toMSecsSinceEpoch();
  // A stamp of 0, or one too large for int64, gets no correction.
  if (stampMs == 0 || stampMs > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
    return handled;
  }
  // Samples from the future (the clock went back) or older than five minutes are dropped.
  std::erase_if(samples_,
                [&](const Sample& sample) { return sample.handledMs > now || now - sample.handledMs > kRemembered; });
  samples_.push_back({now, now - static_cast<std::int64_t>(stampMs)});
  std::int64_t offset = samples_.back().offsetMs;
  for (const Sample& sample : samples_) {
    offset = std::min(offset, sample.offsetMs);
  }
  const std::int64_t wait = samples_.back().offsetMs - offset;
  // A wait over one minute resets the history to the current sample alone.
  if (wait > kLongestWait) {
    // The clocks moved apart (the PC clock was set, the stamps wrapped): start afresh.
    samples_ = {samples_.back()};
    return handled;
  }
  return handled.addMSecs(-wait);
}

QString StoredFinish(bool oneDay, const QString& storedDate, const QString& storedTime) {
  // A one-day race stores the time alone; others store "date time".
  return oneDay ? storedTime : storedDate + u' ' + storedTime;
}

std::optional<FinishBeforeStart> FinishBeforeItsStart(const TData_RaceFile& store, int race, const QString& entryId) {
  // Place mode has no times to compare.
  if (IsPlaceMode(store, race)) {
    return std::nullopt;
  }
  const bool oneDay = IsOneDayRace(store, race);
  std::int64_t finish = 0;
  // An unreadable or empty finish gives no warning.
  if (!ReadRaceClockTime(RaceValue(store, entryId, u"Zielzeit", race), oneDay, finish)) {
    return std::nullopt;
  }
  std::optional<std::int64_t> start;
  // Unless Zentral_Gruppen is "N", the earliest non-negative start of the boat's groups that start
  // in this race is used.
  if (MasterSwitchOnUnlessN(store, u"Zentral_Gruppen")) {
    TData_Wertungsgruppenliste groups(store);
    groups.GetWertungsgruppenListe({}, {}, false, {}, 0, 0);
    for (const QString& group : groups.ids()) {
      const std::int64_t groupStart = store.GetWertungsgruppenStartzeit(group, race);
      if (groupStart >= 0 && IsAssignedToGroup(store, entryId, group) && GroupStartsInRace(store, group, race)) {
        start = std::min(start.value_or(groupStart), groupStart);
      }
    }
  }
  std::int64_t raceStart = 0;
  // Without a group start, the race's own start in master data is used.
  if (!start &&
      ReadRaceClockTime(RaceValue(store, kMasterDataSection.toString(), u"wettfahrtstart", race), oneDay, raceStart)) {
    start = raceStart;
  }
  if (!start) {
    return std::nullopt;
  }
  // For one-day races only the time of day is compared.
  if (oneDay) {
    finish %= kDay;
    *start %= kDay;
  }
  // A finish equal to the start is not early.
  if (finish >= *start) {
    return std::nullopt;
  }
  return FinishBeforeStart{finish, *start};
}

std::optional<CoreMessage> FinishBeforeStartWarning(const TData_RaceFile& store, int race, const QString& entryId) {
  const std::optional<FinishBeforeStart> early = FinishBeforeItsStart(store, race, entryId);
  if (!early) {
    return std::nullopt;
  }
  return CoreMessage{MessageCode::FinishBeforeStart,
                     {SecondsToTimeText(early->finish), SecondsToTimeText(early->start)}};
}

void SetResultCode(TData_RaceFile& store, int race, const QString& entryId, const QString& code) {
  store.Setkey(entryId, u"Status", race, 0, code);
}

void DeleteResult(TData_RaceFile& store, int race, const QString& entryId) {
  // The place is read before it is cleared, because the gap must be closed.
  const int place = placeOf(store, entryId, race);
  for (QStringView key : {u"Zielplatz", u"Status", u"Zielzeit"}) {
    store.Setkey(entryId, key, race, 0, {});
  }
  // In time mode only the group finishers are recounted.
  if (!IsPlaceMode(store, race)) {
    StoreGroupFinishers(store, race);
    return;
  }
  if (place <= 0) {
    return;
  }
  // In place mode the places from the deleted one upward move up by one: deleting 3 of 1 to 5
  // turns 4 and 5 into 3 and 4.
  for (const QString& entry : RaceEntryIds(store, race)) {
    if (const int other = placeOf(store, entry, race); other >= place) {
      store.Setkey(entry, u"Zielplatz", race, 0, QString::number(other - 1));
    }
  }
}

bool ShiftFinishTime(TData_RaceFile& store, int race, const QString& entryId, int seconds) {
  std::int64_t time = 0;
  // A time that does not read returns false with nothing changed.
  if (TimeTextToSeconds(RaceValue(store, entryId, u"Zielzeit", race), time) != 0) {
    return false;
  }
  // Wraps within the day: 86390 + 20 gives 10, and 5 - 10 gives 86395. The second modulo makes
  // negative sums positive.
  store.Setkey(entryId, u"Zielzeit", race, 0, SecondsToTimeText(((time + seconds) % kDay + kDay) % kDay));
  KeepOrderTyped(store, race, entryId);
  StoreGroupFinishers(store, race);
  return true;
}

std::int64_t ReadClockCorrection(const IniFile& settings) {
  const std::int64_t correction = settings.readInteger(QStringLiteral("Time"), QStringLiteral("Correction"), 0);
  // A value below -86400 reads as 0.
  return correction < kLowestClockCorrection ? 0 : correction;
}

std::optional<QString> WriteClockCorrection(const IniFile& settings, std::int64_t seconds) {
  // The seconds are narrowed to int for writeInteger, whose result is returned.
  return settings.writeInteger(QStringLiteral("Time"), QStringLiteral("Correction"), static_cast<int>(seconds));
}

}  // namespace trg::core
