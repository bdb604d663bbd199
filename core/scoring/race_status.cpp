/*
 * Works out when protests close for a group's race and how far the race has got.
 * GroupProtestDeadline takes the group's last finish time, falling back to the stored race end. It
 * combines that with the regatta's minutes or a clock time fixed for the race and hands them to
 * ProtestDeadline, which rounds up and wraps into one day. Final marks are stored per group and
 * race. CurrentRaceState asks ScoringData which races are running before it checks that mark.
 */
#include "core/scoring/race_status.h"

#include "core/base/trg_datetime.h"
#include "core/base/value_text.h"
#include "core/scoring/race_labels.h"
#include "core/scoring/scoring_data.h"
#include "core/store/master_data.h"

#include <algorithm>

namespace trg::core {
namespace {

// Seconds per day; clock times are taken modulo this, so a time past midnight wraps, e.g. 86700
// becomes 300.
constexpr std::int64_t kDay = 86400;
constexpr int kMaxProtestMinutes = 24 * 60;
constexpr QStringView kFinalKey = u"WettfahrtEndgueltig";

// Trims before the strict parse; an empty or unreadable text gives none.
std::optional<std::int64_t> clockTimeOf(const QString& text) {
  const std::optional<std::int64_t> seconds = ReadStrictTimeOfDay(text.trimmed());
  if (!seconds) {
    return std::nullopt;
  }
  return *seconds % kDay;
}

}  // namespace

std::optional<std::int64_t> ProtestDeadline(const ProtestTimeRule& rule) {
  if (!rule.lastFinish) {
    return std::nullopt;
  }
  // A fixed time wins only once a boat has finished, because the check above returns none first.
  // Example: last finish 61320 (17:02) plus 40 minutes gives 63720 (17:42).
  const std::int64_t limit = rule.fixedTime ? *rule.fixedTime : *rule.lastFinish + std::int64_t{rule.minutes} * 60;
  // Rounds up to the next whole minute: 63721 + 59 = 63780, /60*60 stays 63780 (17:43); an exact
  // minute such as 63720 is kept.
  const std::int64_t wholeMinute = (limit + 59) / 60 * 60;
  // Example: finish 84600 (23:30) plus 60 minutes is 88200, which wraps to 1800 (00:30).
  return wholeMinute % kDay;
}

int ProtestMinutes(const TData_RaceFile& store) {
  int minutes = 0;
  // A nonzero status from TryTextToInt, a negative value or one above 1440 falls back to the
  // default; 0 and 1440 themselves are kept.
  if (TryTextToInt(store.Getkey(kMasterDataSection, u"Protestfrist").trimmed(), minutes) != 0 || minutes < 0 ||
      minutes > kMaxProtestMinutes) {
    return kDefaultProtestMinutes;
  }
  return minutes;
}

std::optional<std::int64_t> FixedProtestTime(const TData_RaceFile& store, int race) {
  return clockTimeOf(store.Getkey(kMasterDataSection, u"ProtestfristZeit", race, 0));
}

std::optional<std::int64_t> GroupProtestDeadline(const TData_RaceFile& store, const QString& groupId, int race) {
  QString last = FirstAndLastFinish(store, race, groupId).last;
  if (last.isEmpty()) {
    last = store.Getkey(groupId, u"ClassWettfahrtende", race, 0);
  }
  // If neither the finish nor the race end reads as a clock time, lastFinish is none and so is the
  // result, even with a fixed time stored.
  return ProtestDeadline({clockTimeOf(last), ProtestMinutes(store), FixedProtestTime(store, race)});
}

QString ProtestDeadlineText(std::int64_t seconds) { return SecondsToTimeText(seconds).left(5); }

QString ProtestDeadlineLine(const QString& groupName, std::int64_t seconds) {
  return QStringLiteral("Protestfrist ") + groupName + QStringLiteral(": bis ") + ProtestDeadlineText(seconds);
}

bool IsRaceFinal(const TData_RaceFile& store, const QString& groupId, int race) {
  return IsYes(store.Getkey(groupId, kFinalKey, race, 0));
}

bool AnyRaceFinal(const TData_RaceFile& store) {
  for (const QString& group : store.document().sectionNames(u"G ")) {
    // Most files hold no mark at all: only a group with one is read race by race.
    if (store.document().value(group, kFinalKey) == nullptr) {
      continue;
    }
    // Races run from 1 to AnzWf inclusive; the first final mark found ends the search.
    for (int race = 1; race <= store.AnzWf(); ++race) {
      if (IsRaceFinal(store, group, race)) {
        return true;
      }
    }
  }
  return false;
}

RaceState GroupRaceState(const TData_RaceFile& store, const QString& groupId, int race, bool running) {
  if (running) {
    return RaceState::Running;
  }
  return IsRaceFinal(store, groupId, race) ? RaceState::Final : RaceState::Provisional;
}

RaceState CurrentRaceState(const TData_RaceFile& store, const QString& groupId, int race) {
  const ScoringData::RacesSoFar sailed = ScoringData::of(store)->racesSoFar(groupId);
  // The race counts as running when any running entry of the group carries its number.
  const bool running = std::any_of(sailed.running.begin(), sailed.running.end(),
                                   [race](const ScoringData::RunningRace& running) { return running.race == race; });
  return GroupRaceState(store, groupId, race, running);
}

QString RaceStateText(RaceState state) {
  switch (state) {
    case RaceState::Running:
      return QStringLiteral("läuft");
    case RaceState::Provisional:
      return QStringLiteral("vorläufig");
    case RaceState::Final:
      return QStringLiteral("endgültig");
  }
  // Reached only for a value outside the enum; callers then get an empty text.
  return {};
}

QString RaceStateName(RaceState state) {
  switch (state) {
    case RaceState::Running:
      return QStringLiteral("running");
    case RaceState::Provisional:
      return QStringLiteral("provisional");
    case RaceState::Final:
      return QStringLiteral("final");
  }
  return {};
}

}  // namespace trg::core
