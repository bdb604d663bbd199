/*
 * Reads and writes a race's record in the master-data section under the race number, and builds
 * the per-group columns the race window shows. In place mode the first and last finisher are typed
 * and stored; otherwise they are computed from the finish times by FirstAndLastFinish, and
 * StoreGroupFinishers copies each group's computed pair into that group's section. Typed dates and
 * times go through StrictStoredDateAndTime: WriteRaceRecord skips those that do not read, and
 * RaceRecordTimeError applies the same test to the same fields to name the first one skipped.
 */
#include "core/races/race_record.h"

#include "core/base/trg_datetime.h"
#include "core/base/value_text.h"
#include "core/races/finish_taking.h"
#include "core/races/race_settings.h"
#include "core/races/start_time_grid.h"
#include "core/store/master_data.h"
#include "core/store/race_file_lists.h"

namespace trg::core {
namespace {

// Seconds in a day: a group start in [0, kDay) is shown as a time of day, a larger one as a date
// and time, and a negative one leaves the cell empty.
constexpr std::int64_t kDay = 86400;

// The race's value of `key` in the master-data section, second index 0.
QString raceKey(const TData_RaceFile& store, QStringView key, int race) {
  return store.Getkey(kMasterDataSection, key, race, 0);
}

// The key in the group's section for each group time; the return after the switch only serves a
// value outside the enum and falls back to the start key.
QStringView groupTimeKey(GroupRaceTime which) {
  switch (which) {
    case GroupRaceTime::Start:
      return u"ClassWettfahrtstart";
    case GroupRaceTime::First:
      return u"ClassWettfahrterster";
    case GroupRaceTime::Last:
      return u"ClassWettfahrtende";
  }
  return u"ClassWettfahrtstart";
}

// What the race window says when a typed time does not read.
QString timeRefusal(const QString& what, const QString& typed) {
  return QStringLiteral("Keine gültige ") + what + QStringLiteral(": \"") + typed.trimmed() +
         QStringLiteral("\"\nEs wurde nichts gespeichert.");
}

// The scoring groups' IDs, unfiltered, in the list's order; RaceGroupColumns and
// StoreGroupFinishers both walk this order.
QStringList groupsInOrder(const TData_RaceFile& store) {
  TData_Wertungsgruppenliste groups(store);
  groups.GetWertungsgruppenListe({}, {}, false, {}, 0, 0);
  return groups.ids();
}

}  // namespace

RaceRecord ReadRaceRecord(const TData_RaceFile& store, int race) {
  const QString dateFormat = DateFormatOf(store);
  RaceRecord record;
  // Place mode decides where first and last come from: the stored keys, or the finish times.
  record.finishersTyped = IsPlaceMode(store, race);
  record.name = raceKey(store, u"wettfahrtname", race);
  record.start = DisplayedDateAndTime(raceKey(store, u"wettfahrtstart", race), dateFormat);
  if (record.finishersTyped) {
    record.first = DisplayedDateAndTime(raceKey(store, u"wettfahrterster", race), dateFormat);
    record.last = DisplayedDateAndTime(raceKey(store, u"wettfahrtende", race), dateFormat);
  } else {
    // An empty group here asks for the race's pair, where RaceGroupColumns asks per group.
    const FirstLastFinish finishes = FirstAndLastFinish(store, race, {});
    record.first = DisplayedDateAndTime(finishes.first, dateFormat);
    record.last = DisplayedDateAndTime(finishes.last, dateFormat);
  }
  record.windDirection = raceKey(store, u"wettfahrtwindr", race);
  record.windSpeed = raceKey(store, u"wettfahrtwinds", race);
  record.weather = raceKey(store, u"wettfahrtwetter", race);
  record.courseLength = raceKey(store, u"wettfahrtbahnl", race);
  record.dayRace = raceKey(store, u"Zentral_EintaegigeWf", race);
  double fixed = 0;
  const QString fixedText = raceKey(store, u"fixDNFpoints", race);
  // A fixed-points text that reads as a number (TryTextToFloat returns 0) is shown rounded to a
  // whole number, so "12.6" shows "13"; a text that does not read is shown unchanged.
  record.fixedPoints = TryTextToFloat(fixedText, fixed) == 0 ? QString::number(qRound64(fixed)) : fixedText;
  return record;
}

void WriteRaceRecord(TData_RaceFile& store, int race, const RaceRecord& record) {
  // Writes unconditionally, empty texts included, so an emptied field clears the stored value.
  const auto set = [&](QStringView key, const QString& value) {
    store.Setkey(kMasterDataSection, key, race, 0, value);
  };
  // A date and time that does not read is not written, so the stored value stays.
  const auto setTime = [&](QStringView key, const DateAndTime& typed) {
    if (const std::optional<QString> stored = StrictStoredDateAndTime(typed.date, typed.time)) {
      set(key, *stored);
    }
  };
  set(u"wettfahrtname", record.name);
  setTime(u"wettfahrtstart", record.start);
  // Outside place mode first and last are computed from finish times, so they are never written.
  if (IsPlaceMode(store, race)) {
    setTime(u"wettfahrterster", record.first);
    setTime(u"wettfahrtende", record.last);
  }
  set(u"wettfahrtwindr", record.windDirection);
  set(u"wettfahrtwinds", record.windSpeed);
  set(u"wettfahrtwetter", record.weather);
  set(u"wettfahrtbahnl", record.courseLength);
  set(u"fixDNFpoints", record.fixedPoints);
  // A blank switch stores nothing; any text other than J, j, y, Y, n or N stores "Y".
  if (const QString dayRace = NormalizeSwitch(record.dayRace.trimmed(), u"Y"); !dayRace.isEmpty()) {
    set(u"Zentral_EintaegigeWf", dayRace);
  }
}

std::optional<QString> RaceRecordTimeError(const TData_RaceFile& store, int race, const RaceRecord& record) {
  // Checked in the order WriteRaceRecord writes them, so the message names the first time that
  // would be skipped; both finisher times are called "Zielzeit".
  std::vector<std::pair<QString, const DateAndTime*>> typed{{QStringLiteral("Startzeit"), &record.start}};
  if (IsPlaceMode(store, race)) {
    typed.push_back({QStringLiteral("Zielzeit"), &record.first});
    typed.push_back({QStringLiteral("Zielzeit"), &record.last});
  }
  for (const auto& [what, time] : typed) {
    if (!StrictStoredDateAndTime(time->date, time->time)) {
      // Only non-blank mask parts are named, so a blank date with an unreadable time names just
      // the time.
      QStringList parts;
      for (const QString& part : {time->date, time->time}) {
        if (!IsBlankMaskText(part)) {
          parts.append(part.trimmed());
        }
      }
      return timeRefusal(what, parts.join(u' '));
    }
  }
  return std::nullopt;
}

QString AverageSpeedText(const TData_RaceFile& store, int race, Language language) {
  // Returned whenever a speed cannot be computed.
  static const QString kFailed = QStringLiteral("Calc_ERR");
  double speed = -1;
  // In a class-only regatta the speed comes from the course length and the time from race start to
  // first finisher; otherwise from the engine's course-speed statistics.
  if (store.NurKlassenwertungen()) {
    double length = 0;
    std::int64_t start = 0;
    std::int64_t first = 0;
    const bool oneDay = IsOneDayRace(store, race);
    if (TryTextToFloat(raceKey(store, u"wettfahrtbahnl", race), length) != 0 ||
        !ReadRaceClockTime(raceKey(store, u"wettfahrtstart", race), oneDay, start) ||
        !ReadRaceClockTime(raceKey(store, u"wettfahrterster", race), oneDay, first) || first <= start) {
      return kFailed;
    }
    // For example, a course length of 3 and 2700 seconds from start to first finish give 3 × 3600
    // / 2700 = 4.0.
    speed = length * 3600.0 / static_cast<double>(first - start);
  } else {
    const CourseSpeed statistics = CourseSpeedStatistics(store, {}, race, language);
    if (!statistics.error.isEmpty()) {
      return kFailed;
    }
    speed = statistics.mean;
  }
  // A negative speed counts as a failure as well; otherwise it is five characters wide with one
  // decimal.
  return speed < 0 ? kFailed : FloatToLocalText(speed, 5, 1);
}

// Start day and time are the race's, the same for every starting group; the offset is the group's
// relative start, and `start` the engine's computed start.
std::vector<RaceGroupColumn> RaceGroupColumns(const TData_RaceFile& store, int race) {
  const QString dateFormat = DateFormatOf(store);
  const DateAndTime raceStart = DisplayedDateAndTime(raceKey(store, u"wettfahrtstart", race), dateFormat);
  std::vector<RaceGroupColumn> columns;
  for (const QString& group : groupsInOrder(store)) {
    RaceGroupColumn column;
    column.groupId = group;
    column.name = store.Getkey(group, u"Name", 0, 0);
    column.method = store.Getkey(group, u"Wertungsart", 0, 0);
    column.starts = GroupStartsInRace(store, group, race);
    if (column.starts) {
      column.startDay = raceStart.date;
      column.startTime = raceStart.time;
      column.offset = TimeTextToDisplay(store.Getkey(group, u"RelStartzeit", race, 0));
      const std::int64_t start = store.GetWertungsgruppenStartzeit(group, race);
      if (start >= 0 && start < kDay) {
        column.start = SecondsToTimeText(start);
      } else if (start > kDay) {
        column.start = SecondsToDateTimeDisplay(start, dateFormat);
      }
    } else {
      // A group not starting shows kNotStartingCell in its three start cells; its computed start
      // stays empty.
      column.startDay = column.startTime = column.offset = kNotStartingCell.toString();
    }
    FirstLastFinish finishes;
    // Place mode shows the group's stored pair; otherwise it is computed afresh, so showing never
    // writes.
    if (IsPlaceMode(store, race)) {
      finishes = {store.Getkey(group, u"ClassWettfahrterster", race, 0),
                  store.Getkey(group, u"ClassWettfahrtende", race, 0)};
    } else {
      finishes = FirstAndLastFinish(store, race, group);
    }
    column.first = DateTimeTextToDisplay(finishes.first, dateFormat);
    column.last = DateTimeTextToDisplay(finishes.last, dateFormat);
    columns.push_back(column);
  }
  return columns;
}

void StoreGroupFinishers(TData_RaceFile& store, int race) {
  // In place mode the group finishers are typed, so nothing is derived.
  if (IsPlaceMode(store, race)) {
    return;
  }
  // All read before any is written: each write is a new content of the
  // file, which the engine would decode again for the next group.
  std::vector<std::pair<QString, FirstLastFinish>> groups;
  for (const QString& group : groupsInOrder(store)) {
    groups.emplace_back(group, FirstAndLastFinish(store, race, group));
  }
  for (const auto& [group, finishes] : groups) {
    for (const auto& [key, value] :
         {std::pair{u"ClassWettfahrterster", &finishes.first}, std::pair{u"ClassWettfahrtende", &finishes.last}}) {
      // Only a changed value is written, so unchanged finishers add no new file content.
      if (store.Getkey(group, key, race, 0) != *value) {
        store.Setkey(group, key, race, 0, *value);
      }
    }
  }
}

std::optional<QString> WriteGroupRaceTime(TData_RaceFile& store, int race, const QString& groupId, GroupRaceTime which,
                                          const QString& text) {
  const bool blank = text.trimmed().isEmpty();
  // A date and time, or a time of day alone.
  const std::optional<QString> stored = TypedTimeOfDayToFileForm(text);
  if (!blank && !stored) {
    return timeRefusal(which == GroupRaceTime::Start ? QStringLiteral("Startzeit") : QStringLiteral("Zielzeit"), text);
  }
  // A blank text stores an empty value, clearing the group's time.
  store.Setkey(groupId, groupTimeKey(which), race, 0, blank ? QString() : *stored);
  return std::nullopt;
}

}  // namespace trg::core
