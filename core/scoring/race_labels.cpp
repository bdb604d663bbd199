/*
 * Builds the long and short names of a race from the master data section of the race file, and
 * derives two figures per race for one group: the earliest and latest finishing clock times, and
 * the course speeds. Names come straight from stored keys, with numbered fallbacks; the short
 * label also counts how many other races carry the same group mark. The finish times are read from
 * the entries' stored finishing times, while the course speeds run a single-race calculation in
 * the course-speed mode and work from the elapsed seconds of its results.
 */
#include "core/scoring/race_labels.h"

#include "core/base/trg_datetime.h"
#include "core/base/value_text.h"
#include "core/scoring/scoring_data.h"
#include "core/scoring/single_race.h"
#include "core/store/master_data.h"

namespace trg::core {
namespace {

// The race group mark of `race`; empty when none is stored.
QString mark(const TData_RaceFile& store, int race) {
  return store.Getkey(kMasterDataSection, u"wettfahrtgruppenkennzeichen", race, 0);
}

}  // namespace

QString RaceTitle(const TData_RaceFile& store, int race, Language language) {
  const bool english = language == Language::English;
  // -1 stands for the races before the series; 0 and the other negative numbers are shown as bare
  // numbers.
  if (race == -1) {
    return english ? QStringLiteral("Pre-. Races") : QStringLiteral("Pre-. Wettfahrten");
  }
  if (race <= 0) {
    return QString::number(race);
  }
  const QString name = store.Getkey(kMasterDataSection, u"wettfahrtname", race, 0);
  if (!name.isEmpty()) {
    return name;
  }
  return QString::number(race) + (english ? QStringLiteral(". Race") : QStringLiteral(". Wettfahrt"));
}

QString RaceLabel(const TData_RaceFile& store, int race, Language language) {
  if (race == -1) {
    return QStringLiteral("Pre");
  }
  if (race <= 0) {
    return QString::number(race);
  }
  const QString own = mark(store, race);
  if (own.isEmpty()) {
    return QString::number(race) + (language == Language::English ? QStringLiteral(".R.") : QStringLiteral(".Wf"));
  }
  // earlier counts the other races that carry the same mark and have a lower number. Races 2, 5
  // and 7 all marked Q give Q1, Q2 and Q3; a mark held by one race alone is shown without a
  // number.
  int earlier = 0;
  bool shared = false;
  for (int other = 1; other <= store.AnzWf(); ++other) {
    if (other != race && mark(store, other) == own) {
      shared = true;
      earlier += other < race;
    }
  }
  return shared ? own + QString::number(earlier + 1) : own;
}

FirstLastFinish FirstAndLastFinish(const TData_RaceFile& store, int race, const QString& groupId) {
  FirstLastFinish result;
  // Unreadable switches count as "N" here: this only fills a protocol line.
  const bool pursuit = MasterSwitch(store, u"KanguruhStart", race);
  // Class-only results and pursuit starts give two empty texts.
  if (store.NurKlassenwertungen() || pursuit) {
    return result;
  }
  const bool oneDay = IsOneDayRace(store, race);
  const std::shared_ptr<ScoringData> scoring = ScoringData::of(store);
  std::optional<std::int64_t> first;
  std::optional<std::int64_t> last;
  for (const EntrySnapshot* entry : scoring->entries(groupId, {}).entries()) {
    const QStringView markText = TrimControl(entry->value(EntryKey::TonnenBisZumZiel, race));
    int marks = 0;
    // Only boats with no marks left count. An empty mark field reads as 0; a field that does not
    // read as a number, or any count other than 0, skips the boat.
    if (TryTextToInt(markText.isEmpty() ? u"0" : markText, marks) != 0 || marks != 0) {
      continue;
    }
    std::int64_t seconds = 0;
    if (!ReadRaceClockTime(entry->value(EntryKey::Zielzeit, race), oneDay, seconds)) {
      continue;
    }
    if (!first || seconds < *first) {
      first = seconds;
    }
    if (!last || seconds > *last) {
      last = seconds;
    }
  }
  if (!first) {
    return result;
  }
  std::int64_t day = 0;
  const QString start = store.Getkey(kMasterDataSection, u"wettfahrtstart", race, 0);
  // For a one-day race whose start carries a readable date, the clock seconds are reduced to the
  // time of day and added to that date. A finish at 90000 seconds therefore shows as 01:00 on the
  // start date.
  const bool datedStart = oneDay && DateTextToSeconds(DateTokenOf(start), day) == 0;
  const auto text = [&](std::int64_t seconds) {
    if (datedStart) {
      return SecondsToDateTimeDisplay(day + seconds % 86400, kStoredDateForm);
    }
    // Without a dated start, a one-day race shows the time alone and a multi-day race shows its
    // seconds as a full date and time.
    return oneDay ? SecondsToTimeText(seconds) : SecondsToDateTimeDisplay(seconds, kStoredDateForm);
  };
  result.first = text(*first);
  result.last = text(*last);
  return result;
}

CourseSpeed CourseSpeedStatistics(const TData_RaceFile& store, const QString& groupId, int race, Language language) {
  CourseSpeed result;
  const QString lengthText = store.Getkey(kMasterDataSection, u"wettfahrtbahnl", race, 0);
  double length = 0;
  // A length that does not read as a number, or is at most 1e-5, ends the call with an error that
  // names the race.
  if (TryTextToFloat(lengthText, length) != 0 || length <= 1e-5) {
    result.error = QStringLiteral("Error: RO course length=") + Quoted(lengthText) + QStringLiteral(" in ") +
                   RaceLabel(store, race, language);
    return result;
  }
  wDataType data;
  wErgType boats;
  result.error =
      SingleRaceCalculation(store, groupId, kSpecialCourseSpeed.toString(), QString::number(race), data, boats, true);
  // An error from the calculation is handed back unchanged, with no statistics.
  if (!result.error.isEmpty()) {
    return result;
  }
  double sum = 0;
  int counted = 0;
  for (const wErgInhType& boat : boats) {
    // Boats still racing are counted but give no speed.
    if (boat.status == BoatStatus::NochNichtDurchsZiel) {
      ++result.notFinished;
      continue;
    }
    if (boat.gesZeit <= 0 || boat.tonne != 0) {
      continue;
    }
    // Length over elapsed hours: 10 over 7200 seconds gives 10 x 3600 / 7200 = 5.
    const double speed = length * 3600 / static_cast<double>(boat.gesZeit);
    // The first counted boat sets both the maximum and the minimum.
    result.maximum = counted == 0 ? speed : std::max(result.maximum, speed);
    result.minimum = counted == 0 ? speed : std::min(result.minimum, speed);
    sum += speed;
    ++counted;
  }
  // With no finisher timed, the error is set and the mean stays 0.
  if (counted == 0) {
    result.error = QStringLiteral("No yacht scored in in race ") + QString::number(race);
  } else {
    result.mean = sum / counted;
  }
  return result;
}

}  // namespace trg::core
