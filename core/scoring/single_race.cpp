// The single-race core, step by step: race settings, start groups, every
// boat's participation, code, finish and mark, handicaps, counts, corrected
// times, the ranking and first places, then points (race_points.cpp).
#include "core/scoring/single_race.h"

#include "core/base/trg_datetime.h"
#include "core/base/value_text.h"
#include "core/scoring/race_points.h"
#include "core/scoring/rating_system.h"
#include "core/scoring/sort_by_key.h"
#include "core/store/race_list.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>
#include <numeric>
#include <span>

namespace trg::core {
namespace {

// Seconds in a day. A one-day race brings clock times into one day with it, and a boat's start
// beyond it is an error.
constexpr std::int64_t kDay = 86400;

// The scoring types a group's "Wertungsart" may name. readScoringMethod rejects any other, except
// in a finishing-times calculation. The list is built once, on the first call.
const QStringList& scoringMethods() {
  static const QStringList methods = {u"Class"_qs, u"Yardstick"_qs, u"Yardstick ÖSV"_qs, u"B.A.Z."_qs,
                                      u"IRC"_qs,   u"TCF"_qs,       u"Catstick"_qs,      u"DH"_qs,
                                      u"ORC"_qs,   u"IMS"_qs};
  return methods;
}

// `errorText` builds the message only when it is needed: switches are read
// for every boat in every race.
template <typename ErrorText>
bool readSwitch(QStringView text, ErrorText errorText) {
  // Stays false unless TryTextToYN succeeds; on failure the lambda builds the error text, which is
  // then thrown.
  bool flag = false;
  if (TryTextToYN(text, flag) != 0) {
    throw ERaceCalculationError(errorText());
  }
  return flag;
}

// What a race ranks its boats by: timed boats first, by mark and time, and
// in a class group by the order typed within one second; the others by
// status rank and entry number.
struct RankingKey {
  // False for timed boats and true for the others. Since the defaulted comparison goes member by
  // member, every timed boat sorts ahead of every untimed one.
  bool other;
  int first;            // a mark or a status rank
  std::int64_t second;  // a time or an entry number
  int third = 0;        // the order typed ("Zielplatz"); 0 when none counts
  // Compares other, first, second, third in that order. For example {false, 0, 3600, 0} < {false,
  // 1, 3000, 0}, because the mark decides before the time does.
  auto operator<=>(const RankingKey&) const = default;
};

// Sorts numbers by their bits from `low` up to `high` (exclusive), a digit
// at a time; numbers equal there keep their order. Without branches on the
// values: times follow no order, and a comparison sort mispredicts about
// every other comparison of them.
void radixSort(std::vector<std::uint64_t>& values, int low, int high) {
  // Digits about as wide as the count has bits: counting the digits then
  // costs about as much as moving the numbers.
  const int width = std::clamp(static_cast<int>(std::bit_width(values.size())), 4, 11);
  // Mask of one digit. For 100 values bit_width is 7, so the digits are 7 bits wide and the mask
  // is 127; for 10 values the clamp raises the width to 4.
  const std::uint64_t digit = (std::uint64_t{1} << width) - 1;
  std::vector<std::uint64_t> sorted(values.size());
  // Sized for the widest digit (11 bits) plus one slot, so no allocation is needed per call; only
  // digit + 2 entries are used.
  std::array<std::uint32_t, (1 << 11) + 1> start;
  // counts[d + 1] counts digit d, so after the prefix sum counts[d] is the first output slot for
  // digit d, with counts[0] staying 0.
  const auto counts = std::span(start).first(digit + 2);
  // Least significant digit first. Since each pass is stable, after the last pass the values are
  // ordered by all bits from low to high. A last pass that reaches past `high` reads only zero
  // bits.
  for (int shift = low; shift < high; shift += width) {
    std::fill(counts.begin(), counts.end(), 0);
    for (const std::uint64_t value : values) {
      ++counts[((value >> shift) & digit) + 1];
    }
    // If one bucket holds every value, this digit is the same for all of them, as the high bits of
    // similar times often are, so the pass is skipped.
    if (std::find(counts.begin(), counts.end(), values.size()) != counts.end()) {
      continue;  // all share this digit: nothing moves
    }
    // Prefix sums: each digit's count becomes the index where that digit's values start in
    // `sorted`.
    for (std::size_t d = 1; d < counts.size(); ++d) {
      counts[d] += counts[d - 1];
    }
    // Scatters in input order, so values equal in this digit keep the order of the previous pass;
    // this is what makes the digit-by-digit sort correct.
    for (const std::uint64_t value : values) {
      sorted[counts[(value >> shift) & digit]++] = value;
    }
    // `values` now holds this pass's result, and the old buffer becomes scratch for the next pass.
    values.swap(sorted);
  }
}

// The positions of `keys` in ranking order, equal keys in their order. Every
// race of every group is sorted, so each key goes with its position into one
// 64-bit number of the same order when they fit, as they nearly always do
// (marks and status ranks are small; the times of a race and the entry
// numbers span far less than 2^40), and these are sorted by the key's bits.
std::vector<std::size_t> rankingOrder(const std::vector<RankingKey>& keys) {
  std::vector<std::size_t> order(keys.size());
  // The lows of first and third start at 0, so only a negative value moves them, and a negative
  // sends the keys to the comparison sort below.
  int firstLow = 0;
  int firstHigh = 0;
  int thirdLow = 0;
  int thirdHigh = 0;
  // Start at the extremes so that the first key sets both bounds of `second`.
  std::int64_t low = std::numeric_limits<std::int64_t>::max();
  std::int64_t high = std::numeric_limits<std::int64_t>::min();
  for (const RankingKey& key : keys) {
    firstLow = std::min(firstLow, key.first);
    firstHigh = std::max(firstHigh, key.first);
    low = std::min(low, key.second);
    high = std::max(high, key.second);
    thirdLow = std::min(thirdLow, key.third);
    thirdHigh = std::max(thirdHigh, key.third);
  }
  // Enough bits for every index. For 5 keys, bit_width(5) is 3, which holds 0..4.
  const int positionBits = std::bit_width(keys.size());
  const int thirdBits = std::bit_width(static_cast<unsigned>(thirdHigh));
  // Computed in unsigned arithmetic so that a wide range cannot overflow. For times 3600..5400 the
  // span is 1800, which needs 11 bits.
  const int secondBits = std::bit_width(static_cast<std::uint64_t>(high) - static_cast<std::uint64_t>(low));
  const int firstBits = std::bit_width(static_cast<unsigned>(firstHigh));
  // One bit for `other` plus every field. For example, firstHigh 2 (2 bits), a span of 1800 (11
  // bits), no typed order (0 bits) and 5 keys (3 bits) give 17 bits.
  const int bits = 1 + firstBits + secondBits + thirdBits + positionBits;
  // Nothing to pack, negatives (which would not keep their order as unsigned bits), or too many
  // bits: a stable comparison sort of the indices gives the same order the packing would.
  if (keys.empty() || firstLow < 0 || thirdLow < 0 || bits > 64) {
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
    return order;
  }
  std::vector<std::uint64_t> packed;
  packed.reserve(keys.size());
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const RankingKey& key = keys[i];
    // `other` sits just above `first`, so every untimed boat packs larger than every timed one.
    // `first` fits because it lies in 0..firstHigh.
    const std::uint64_t first = std::uint64_t{key.other} << firstBits | static_cast<std::uint64_t>(key.first);
    // The smallest `second` becomes 0, so every value fits in secondBits; unsigned subtraction
    // keeps the difference exact.
    const std::uint64_t second = static_cast<std::uint64_t>(key.second) - static_cast<std::uint64_t>(low);
    const std::uint64_t third = static_cast<std::uint64_t>(key.third);
    // From high bits to low: other, first, second, third, position. Because the index is unique,
    // no two packed numbers are equal, and boats with equal keys come out in index order.
    packed.push_back(((first << secondBits | second) << thirdBits | third) << positionBits | i);
  }
  // The position bits need no sorting: the input is already in index order, and the passes are
  // stable.
  radixSort(packed, positionBits, bits);
  const std::uint64_t positionMask = (std::uint64_t{1} << positionBits) - 1;
  for (std::size_t k = 0; k < packed.size(); ++k) {
    // Only the index is wanted back; the key bits above it are dropped.
    order[k] = static_cast<std::size_t>(packed[k] & positionMask);
  }
  return order;
}

// Scores one race of one entry list: settings, each boat's input, handicaps, then finish() for
// counts, corrected times, places and points. Each result keeps its list index, which leads back
// to its entry, its input and its explanation.
class RaceCore {
 public:
  // Inputs and start offsets come from the entry list for this race. context_ hands the store,
  // group, race and data to the rating system.
  RaceCore(ScoringData& scoring, const ScoringEntryList& entries, const QString& groupId, const QString& special,
           wDataType& data, wErgType& results, float pointsFactor, bool preliminary, int race,
           RaceExplanations* explanations)
      : scoring_(scoring),
        store_(scoring.store()),
        entries_(entries.entries()),
        inputs_(entries.raceInputs(race)),
        startOffsets_(entries.startOffsets(race)),
        groupId_(groupId),
        special_(special),
        data_(data),
        results_(results),
        pointsFactor_(pointsFactor),
        preliminary_(preliminary),
        race_(race),
        settings_(scoring.raceSettings(race)),
        context_{store_, groupId, race, data, true, false, entries_, {}, {}} {
    // The rating system can ask a boat's start through this; the lambda calls back into this
    // RaceCore's startTime.
    context_.startTime = [this](const wErgInhType& boat) { return startTime(boat); };
    context_.explanations = explanations;
  }

  // The order matters: start groups and switches must be ready before boats are read, because
  // reading a finish needs a start time, the one-day switch and the mark switch.
  void run() {
    // A fresh record, so nothing from an earlier race reused by the caller remains.
    data_ = wDataType();
    data_.wettfahrtnummer = race_;
    buildStartGroups();
    readRaceSettings();
    // Copies of one fresh record: building each in place clears it with a
    // slow string instruction first, for every boat of every race.
    results_.assign(entries_.size(), wErgInhType());
    // listIndex ties each result to its entry and input after the results are reordered.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      results_[i].listIndex = static_cast<int>(i);
    }
    if (context_.explaining()) {
      context_.explanations->reset(entries_.size());
    }
    // A handicaps-only calculation reads no finishes or codes.
    if (!handicapsOnly()) {
      for (std::size_t i = 0; i < entries_.size(); ++i) {
        readBoat(i, results_[i]);
      }
    }
    // Handicaps for every participant, except in a course-speed calculation, where rating_ is
    // never set anyway.
    if (rating_ && !courseSpeed()) {
      for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (results_[i].status != BoatStatus::NimmtNichtTeil) {
          rating_->boatHandicaps(context_, *entries_[i], results_[i]);
        }
      }
    }
    finish();
  }

 private:
  bool handicapsOnly() const { return handicapsOnly_; }
  bool finishingTimes() const { return finishingTimes_; }
  bool courseSpeed() const { return courseSpeed_; }
  // Finishes are typed as places when the file holds class results only, or in a pursuit start.
  // pursuit_ is read in readRaceSettings, before any boat is read.
  bool byPlaces() const { return store_.NurKlassenwertungen() || pursuit_; }

  void readRaceSettings() {
    const QString& oneDay = settings_.oneDay;
    // The switches come first: the checks below and every boat's reading depend on them.
    oneDay_ = readSwitch(oneDay, [&] {
      return QStringLiteral("[E:626] Invalid boolean data for <single-day-race>-option: ") + Quoted(oneDay) +
             InRace(race_);
    });
    const QString& marks = settings_.markScoring;
    markScoring_ = readSwitch(marks, [&] {
      return QStringLiteral("[E:627] Invalid boolean data for <score-at-various-marks>-option: ") + Quoted(marks) +
             InRace(race_);
    });
    const QString& discardable = settings_.discardable;
    raceDiscardable_ = readSwitch(discardable, [&] {
      return QStringLiteral("[E:628] Invalid boolean data for <race discardable>-option: ") + Quoted(discardable) +
             InRace(race_);
    });
    const QString& a9 = settings_.assumeA9;
    assumeA9_ = readSwitch(a9, [&] {
      return QStringLiteral("[E:629] Invalid boolean data for <assume A9 if not scored>-option: ") + Quoted(a9);
    });
    context_.oneDayRace = oneDay_;
    context_.markScoring = markScoring_;

    // Point system, factor and start time matter only in a scored race, not in the handicap,
    // finishing-time or course-speed calculations.
    if (!handicapsOnly() && !finishingTimes() && !courseSpeed()) {
      ReadPointSystem(settings_, data_);
      // A factor of 0, as SingleRaceCalculation and the series pass, means the race's own setting
      // applies.
      if (pointsFactor_ < 1e-7f) {
        const QString& factor = settings_.pointsFactor;
        double value = 0;
        if (TryTextToFloat(factor, value) != 0) {
          throw ERaceCalculationError(QStringLiteral("[E:630] Invalid point factor: ") + Quoted(factor) +
                                      InRace(race_));
        }
        pointsFactor_ = static_cast<float>(value);
      }
      // The start is checked here even when no boat finishes, so an invalid start always fails a
      // timed race.
      if (!store_.NurKlassenwertungen()) {
        const QString& start = settings_.start;
        std::int64_t seconds = 0;
        if (!ReadRaceClockTime(start, oneDay_, seconds) || !ReadStrictTimeOfDay(start)) {
          throw ERaceCalculationError(QStringLiteral("[E:608] Invalid time of race start: ") + Quoted(start) +
                                      InRace(race_));
        }
      }
    }
    // In a course-speed calculation no scoring method is read, so rating_ stays null.
    if (!courseSpeed()) {
      readScoringMethod();
    }
    const QString& pursuit = settings_.pursuit;
    pursuit_ = readSwitch(pursuit, [&] {
      return QStringLiteral("[E:633] Invalid boolean data for Australian start option: ") + Quoted(pursuit) +
             InRace(race_);
    });
    if (rating_ && !courseSpeed()) {
      rating_->readSettings(context_);
    }
  }

  void readScoringMethod() {
    QString method;
    // A group names its own method; with no group, the overall special chooses Class or Yardstick.
    if (!groupId_.isEmpty()) {
      method = store_.Getkey(groupId_, u"Wertungsart");
    } else if (special_ == kSpecialClassOverall) {
      method = QStringLiteral("Class");
    } else if (special_ == kSpecialYardOverall) {
      method = QStringLiteral("Yardstick");
    }
    // A finishing-times calculation takes any method text, even an empty one.
    if (!finishingTimes() && !scoringMethods().contains(method)) {
      throw ERaceCalculationError(QStringLiteral("[E:632] Invalid scoring type: ") + Quoted(method));
    }
    data_.wertungsart = method;
    rating_ = MakeRatingSystem(method);
  }

  void buildStartGroups() {
    // With "N" every boat starts at the race start, and relativeStart returns 0.
    if (settings_.startGroups == u"N") {
      withoutStartGroups_ = true;
      return;
    }
    startGroups_ = &scoring_.startGroups(race_);
  }

  // The start group of a boat: that of a group it is assigned to and sails
  // the race in, or of a group including that one. Several with different
  // offsets are an error, named in group order.
  std::int64_t relativeStart(const wErgInhType& boat) {
    if (withoutStartGroups_) {
      return 0;
    }
    const auto i = static_cast<std::size_t>(boat.listIndex);
    // A reference into the entry list's cache, so an offset found once serves later calculations
    // of this race.
    std::int32_t& kept = startOffsets_[i];
    if (kept != ScoringEntryList::kUnknownOffset) {
      return kept;
    }
    const EntrySnapshot& entry = *entries_[i];
    // Reused for each boat to save allocations.
    matched_.clear();
    // A boat that does not sail the race at all is in no start group.
    if (entry.takesPart({}, race_)) {
      for (const QString& assigned : entry.assignedGroups()) {
        const std::vector<int>* of = startGroupsOf(assigned);
        if (of != nullptr && entry.takesPart(assigned, race_)) {
          matched_.insert(matched_.end(), of->begin(), of->end());
        }
      }
    }
    // Sorted group indexes: the first match is the earliest group, and the error names the two
    // groups in group order.
    std::sort(matched_.begin(), matched_.end());
    const StartGroup* found = nullptr;
    for (const int index : matched_) {
      const StartGroup& group = startGroups_->groups[static_cast<std::size_t>(index)];
      if (found == nullptr) {
        found = &group;
      } else if (group.offset != found->offset) {
        throw ERaceCalculationError(QStringLiteral("[E:610] Various starting times assigned to yacht ") +
                                    Quoted(entry.sail()) + InRace(race_) + QStringLiteral(": ") + found->label +
                                    QStringLiteral(", ") + group.label);
      }
    }
    if (found != nullptr) {
      // Only offsets above the unknown marker that fit in 32 bits are cached; any other offset is
      // recomputed for each call.
      if (found->offset > ScoringEntryList::kUnknownOffset &&
          found->offset <= std::numeric_limits<std::int32_t>::max()) {
        kept = static_cast<std::int32_t>(found->offset);
      }
      return found->offset;
    }
    // In an overall calculation a boat in no start group starts at the race start; in a group's
    // calculation that is an error.
    if (groupId_.isEmpty()) {
      return 0;
    }
    throw ERaceCalculationError(QStringLiteral("[E:611] Yacht ") + Quoted(entry.sail()) +
                                QStringLiteral(" is not assigned a class with a valid starting time") + InRace(race_));
  }

  // The start groups an assigned group belongs to, nullptr for none. The
  // boats of a list mostly share their group, so the last answer is kept.
  const std::vector<int>* startGroupsOf(const QString& assigned) {
    // Looks up the map only when the assigned group differs from the last one asked.
    if (assigned != lastAssigned_) {
      const auto of = startGroups_->startGroupsOf.find(assigned);
      lastAssigned_ = assigned;
      lastStartGroups_ = of == startGroups_->startGroupsOf.end() ? nullptr : &of->second;
    }
    return lastStartGroups_;
  }

  std::int64_t raceStart() {
    // Kept in the shared race settings, so the start text is parsed once per race.
    std::optional<std::int64_t>& raceStart = settings_.startSeconds;
    if (!raceStart) {
      const QString& text = settings_.start;
      std::int64_t seconds = 0;
      // A full date and time always reads; in a one-day race a plain time of day reads too. The
      // strict check must pass in either case.
      if ((DateTimeTextToSeconds(text, seconds) != 0 && !(oneDay_ && TimeTextToSeconds(text, seconds) == 0)) ||
          !ReadStrictTimeOfDay(text)) {
        throw ERaceCalculationError(QStringLiteral("[E:608] Time of race start ") + Quoted(text) +
                                    QStringLiteral(" invalid") + InRace(race_));
      }
      // A one-day race keeps only the time within the day; for example, 90000 becomes 3600.
      raceStart = oneDay_ ? seconds % kDay : seconds;
    }
    return *raceStart;
  }

  std::int64_t startTime(const wErgInhType& boat) {
    const std::int64_t start = raceStart() + relativeStart(boat);
    // For example, a start at 82800 plus a 7200 offset gives 90000, which is more than kDay, so it
    // is an error; exactly 86400 passes.
    if (oneDay_ && start > kDay) {
      throw ERaceCalculationError(QStringLiteral("[E:609] Start time of yacht ") +
                                  Quoted(entries_[static_cast<std::size_t>(boat.listIndex)]->sail()) +
                                  QStringLiteral(" is longer than one day. Time of global start+class time= ") +
                                  Quoted(SecondsToTimeText(start)) + QStringLiteral(" which is not allowed for ") +
                                  Quoted(QStringLiteral("one-day-race")) + QStringLiteral(" setting"));
    }
    return start;
  }

  void makeStatusOnly(wErgInhType& boat) {
    // A code without times. The -1 times and the count statusOnly_ tell countBoats and
    // rankAndPlace to leave the boat unplaced.
    boat.flag_StatusOnlyNoTimes = true;
    boat.gesZeit = boat.berZeit = -1;
    boat.tonne = 0;
    boat.timecorrection = 0;
    boat.timecorrectionLetter = 0;
    ++statusOnly_;
  }

  void readBoat(std::size_t i, wErgInhType& boat) {
    const EntrySnapshot& entry = *entries_[i];
    const BoatRaceInput& input = inputs_[i];
    // A boat that does not sail this race counts as a non-participant and keeps that status.
    if (!input.sails) {
      boat.status = BoatStatus::NimmtNichtTeil;
      ++nonParticipants_;
    } else if (input.knownStatus) {
      boat.status = input.status;
    } else {
      throw ERaceCalculationError(QStringLiteral("[E:657] Invalid status value ") +
                                  Quoted(entry.value(EntryKey::Status, race_)) + QStringLiteral(" of yacht ") +
                                  Quoted(entry.sail()) + InRace(race_));
    }
    // Adding the bools counts DNS and DNC for countBoats and the points.
    dns_ += boat.status == BoatStatus::DNS;
    dnc_ += boat.status == BoatStatus::DNC;
    if (boat.status == BoatStatus::RDG) {
      // Redress needs its kind: only RDGa, RDGb and RDGc are accepted.
      const QStringView kind = entry.value(EntryKey::RDGType, race_);
      if (kind == u"RDGa") {
        boat.RDGMode = RDGModeType::_RDGa;
      } else if (kind == u"RDGb") {
        boat.RDGMode = RDGModeType::_RDGb;
      } else if (kind == u"RDGc") {
        boat.RDGMode = RDGModeType::_RDGc;
      } else {
        throw ERaceCalculationError(QStringLiteral("[E:658] Invalid RDG mode ") + Quoted(kind) +
                                    QStringLiteral(" of yacht ") + Quoted(entry.sail()) + InRace(race_));
      }
    }
    // The race's switch and the codes DNE and DGM forbid a discard whatever the boat's setting;
    // the bar records which of them applied.
    if (!raceDiscardable_ || boat.status == BoatStatus::DNE || boat.status == BoatStatus::DGM) {
      boat.flag_discardable = false;
      if (context_.explaining()) {
        context_.explanations->of(boat.listIndex).bar = raceDiscardable_ ? DiscardBar::Code : DiscardBar::Race;
      }
    } else if (input.discardable >= 0) {
      boat.flag_discardable = input.discardable == 1;
    } else {
      const QStringView allowed = entry.value(EntryKey::StreichenErlaubt, race_);
      boat.flag_discardable = readSwitch(allowed, [&] {
        return QStringLiteral("[E:659] Invalid boolean value ") + Quoted(allowed) +
               QStringLiteral(" in `discardable´ option of yacht ") + Quoted(entry.sail()) + InRace(race_);
      });
    }
    // The boat's own setting forbids the discard, unless a race or code bar was already recorded.
    if (!boat.flag_discardable && context_.explaining() &&
        context_.explanations->of(boat.listIndex).bar == DiscardBar::None) {
      context_.explanations->of(boat.listIndex).bar = DiscardBar::Boat;
    }
    // Codes for which KeepsFinish is false drop any finish; a boat without a code, or with a code
    // that keeps its finish, goes on to read it.
    if (boat.status != BoatStatus::None && !KeepsFinish(boat.status)) {
      makeStatusOnly(boat);
      return;
    }
    readFinish(entry, input, boat);
    if (!boat.flag_StatusOnlyNoTimes) {
      readMark(entry, input, boat);
    }
  }

  void readFinish(const EntrySnapshot& entry, const BoatRaceInput& input, wErgInhType& boat) {
    // In place mode gesZeit holds the typed place instead of a time.
    const bool places = byPlaces();
    const EntryKey key = places ? EntryKey::Zielplatz : EntryKey::Zielzeit;
    const auto invalidFinish = [&] {
      return ERaceCalculationError((places ? QStringLiteral("[E:660] Invalid finishing rank ")
                                           : QStringLiteral("[E:661] Invalid finishing time ")) +
                                   Quoted(entry.value(key, race_)) + QStringLiteral(" of yacht ") +
                                   Quoted(entry.sail()) + InRace(race_));
    };
    bool read = false;
    if (places) {
      int place = 0;
      read = TryTextToInt(entry.value(key, race_), place) == 0;
      boat.gesZeit = place;
    } else {
      // A plain clock time reads the same in a one-day race.
      std::int64_t finish = input.clock;
      // A precomputed clock value stands only in a one-day race; otherwise the text is read with
      // the date.
      read = (oneDay_ && input.clock != BoatRaceInput::kNoClock) ||
             ReadRaceClockTime(entry.value(key, race_), oneDay_, finish);
      // A time no clock can show ("25:61:61") would wrap to a plausible one.
      if (read && input.clock == BoatRaceInput::kNoClock && !ReadStrictTimeOfDay(entry.value(key, race_))) {
        throw invalidFinish();
      }
      if (read) {
        // A finishing-times calculation measures from 0, so gesZeit is the clock reading itself.
        std::int64_t start = finishingTimes() ? 0 : startTime(boat);
        // Clock readings are nearly always within the day already.
        if (oneDay_ && finish >= kDay) {
          finish %= kDay;
        }
        if (oneDay_ && start >= kDay) {
          start %= kDay;
        }
        boat.gesZeit = finish - start;
        // A finish before the boat's start, such as a 09:59 finish against a 10:00 start, is an
        // error, not a time.
        if (boat.gesZeit < 0) {
          throw ERaceCalculationError(QStringLiteral("[E:662] Elapsed time is negative for yacht ") +
                                      Quoted(entry.sail()) + InRace(race_));
        }
      }
    }
    // An unreadable finish becomes, in this order of priority: status only for RDG, not yet
    // finished in a preliminary result, a non-participant under A9, and otherwise an error.
    if (!read) {
      boat.gesZeit = -1;
      if (boat.status == BoatStatus::RDG) {
        makeStatusOnly(boat);
      } else if (preliminary_) {
        boat.status = BoatStatus::NochNichtDurchsZiel;
        ++notFinished_;
      } else if (assumeA9_) {
        boat.status = BoatStatus::NimmtNichtTeil;
        makeStatusOnly(boat);
        ++nonParticipants_;
      } else {
        throw invalidFinish();
      }
      return;
    }
    // Only a time read from a clock is corrected, outside a finishing-times calculation, and not
    // when the input is marked uncorrected.
    if (!places && !finishingTimes() && !input.uncorrected) {
      applyTimeCorrection(entry, boat);
    }
  }

  void applyTimeCorrection(const EntrySnapshot& entry, wErgInhType& boat) {
    const QStringView stored = entry.value(EntryKey::Zeitkorr, race_);
    QString correction = stored.toString().toUpper();
    // The text is uppercased, so "y" also leaves the time as it is.
    if (correction.contains(u'Y')) {
      return;
    }
    const bool percent = correction.contains(u'%');
    // The sign only chooses percent mode; it is blanked so that the number parses.
    correction.replace(u'%', u' ');
    double value = 0;
    if (TryTextToFloat(correction, value) != 0) {
      throw ERaceCalculationError(QStringLiteral("[E:663] Invalid time correction value/percentage ") + Quoted(stored) +
                                  QStringLiteral(" of yacht ") + Quoted(entry.sail()) + InRace(race_));
    }
    boat.timecorrection = static_cast<float>(value);
    const std::int64_t elapsed = boat.gesZeit;
    if (percent) {
      // For example, 3600 s at 95% gives 3420 s, rounded by RoundTime.
      boat.gesZeit = RoundTime(boat.gesZeit * static_cast<double>(boat.timecorrection) / 100);
      boat.timecorrectionLetter = u'%';
    } else {
      // For example, 3600 s with -30 gives 3570 s.
      boat.gesZeit = RoundTime(boat.gesZeit + static_cast<double>(boat.timecorrection));
      boat.timecorrectionLetter = u's';
    }
    if (context_.explaining()) {
      context_.explain(boat, {.rule = percent ? ExplainRule::TimePercent : ExplainRule::TimeCorrection,
                              .inputs = {{u"elapsed"_qs, static_cast<double>(elapsed)},
                                         {percent ? u"percent"_qs : u"seconds"_qs, boat.timecorrection}},
                              .result = static_cast<double>(boat.gesZeit)});
    }
  }

  void readMark(const EntrySnapshot& entry, const BoatRaceInput& input, wErgInhType& boat) {
    // A finished boat, or one not yet finished, has no marks left to count.
    if (boat.status == BoatStatus::NochNichtDurchsZiel || input.finished) {
      boat.tonne = 0;
      return;
    }
    const QStringView text = TrimControl(entry.value(EntryKey::TonnenBisZumZiel, race_));
    // Empty and a plain "0" mean finished. Other text is parsed, so "00" also reads as 0.
    if (text.isEmpty() || (text.size() == 1 && text[0] == u'0')) {
      boat.tonne = 0;
      return;
    }
    int mark = 0;
    // Out of 0..49, or unreadable, becomes -1 so that the checks below reject it.
    if (TryTextToInt(text, mark) != 0 || mark < 0 || mark > 49) {
      mark = -1;
    }
    if (markScoring_ && mark < 0) {
      throw ERaceCalculationError(QStringLiteral("[E:664] Invalid mark [0..49] ") + Quoted(text) +
                                  QStringLiteral(" for yacht ") + Quoted(entry.sail()) + InRace(race_));
    }
    // Without mark scoring any nonzero or invalid mark is an error, so the stored mark is then
    // always 0.
    if (!markScoring_ && mark != 0) {
      throw ERaceCalculationError(QStringLiteral("[E:665] There is a mark ") + Quoted(text) +
                                  QStringLiteral(" noted for yacht ") + Quoted(entry.sail()) + InRace(race_) +
                                  QStringLiteral(". Change the race settings to allow scoring at marks."));
    }
    boat.tonne = mark;
  }

  bool timed(const wErgInhType& boat) const {
    // Timed means a finish was read: neither status only nor still on the course.
    return !boat.flag_StatusOnlyNoTimes && boat.status != BoatStatus::NochNichtDurchsZiel;
  }

  // For example, 10 entries with 1 non-participant, 1 DNS and 2 status-only boats give 9 entered,
  // 8 started and 8 timed.
  void countBoats() {
    data_.gesamtzahl = static_cast<int>(results_.size());
    data_.gemeldet = data_.gesamtzahl - nonParticipants_;
    data_.gestartet = data_.gemeldet - dns_ - dnc_;
    data_.gezeitet = data_.gesamtzahl - statusOnly_ - notFinished_;
  }

  RankingKey rankingKey(const wErgInhType& boat, bool byElapsed) const {
    if (timed(boat)) {
      // Finishing times rank by elapsed time without typed order; otherwise by the corrected time
      // berZeit.
      return {false, boat.tonne, byElapsed ? boat.gesZeit : boat.berZeit, byElapsed ? 0 : typedOrder(boat)};
    }
    // Untimed boats go by status rank, and within one rank by entry number.
    return {true, StatusRank(boat.status), entries_[static_cast<std::size_t>(boat.listIndex)]->number()};
  }

  // Boats of a class group that finish in one second keep the order the
  // race office typed, stored as "Zielplatz" beside the time; handicap
  // groups rank by their corrected times alone. 0 when none is stored.
  int typedOrder(const wErgInhType& boat) const {
    // Only a timed class race scored by time uses the typed order.
    if (byPlaces() || data_.wertungsart != u"Class") {
      return 0;
    }
    int order = 0;
    const QStringView stored =
        TrimControl(entries_[static_cast<std::size_t>(boat.listIndex)]->value(EntryKey::Zielplatz, race_));
    // A missing, unreadable, zero or negative order gives 0, so that order does not decide.
    return TryTextToInt(stored, order) == 0 && order > 0 ? order : 0;
  }

  // Places the boats in ranking order, then moves them into it.
  void rankAndPlace(bool byElapsed) {
    std::vector<RankingKey> keys;
    keys.reserve(results_.size());
    for (const wErgInhType& boat : results_) {
      keys.push_back(rankingKey(boat, byElapsed));
    }
    std::vector<std::size_t> order = rankingOrder(keys);
    // Places go to the first `placed` boats in ranking order; the remaining status-only boats keep
    // the place their record had.
    const std::size_t placed = results_.size() - static_cast<std::size_t>(statusOnly_);
    for (std::size_t i = 0; i < placed; ++i) {
      wErgInhType& boat = results_[order[i]];
      const int position = static_cast<int>(i) + 1;
      if (i == 0) {
        boat.platz = 1;
        continue;
      }
      const wErgInhType& before = results_[order[i - 1]];
      if (timed(boat)) {
        // A timed boat shares the place of the boat before unless its key is strictly greater. For
        // example, times 3000, 3000, 3100 give places 1, 1, 3.
        boat.platz = keys[order[i - 1]] < keys[order[i]] ? position : before.platz;
      } else {
        // The first untimed boat takes its position; later ones share its place. For example,
        // after three timed boats two unfinished boats both get place 4.
        boat.platz = timed(before) ? position : before.platz;
      }
    }
    // Results leave list order here; listIndex still links each one to its entry.
    MoveIntoOrder(results_, std::move(order));
  }

  void finish() {
    // Finishing times are ranked by elapsed time and get neither corrections nor points.
    if (finishingTimes()) {
      countBoats();
      rankAndPlace(true);
      return;
    }
    if (handicapsOnly()) {
      data_.gesamtzahl = data_.gemeldet = static_cast<int>(results_.size());
      data_.gestartet = data_.gezeitet = 0;
      // Handicaps only: sorted by the first handicap, with no places.
      std::stable_sort(results_.begin(), results_.end(),
                       [](const wErgInhType& a, const wErgInhType& b) { return a.handicaps[0] < b.handicaps[0]; });
      return;
    }
    countBoats();
    // Course speed needs only the counts.
    if (courseSpeed()) {
      return;
    }
    // The results are still in list order here, beside their entries.
    std::vector<TimedBoat> timedBoats;
    timedBoats.reserve(results_.size());
    for (std::size_t i = 0; i < results_.size(); ++i) {
      wErgInhType& boat = results_[i];
      if (timed(boat)) {
        // berZeit starts as the elapsed time; the rating system may then correct it in place
        // through the pointer.
        boat.berZeit = boat.gesZeit;
        timedBoats.push_back({entries_[i], &boat});
      }
    }
    // Places entered (a class regatta or a pursuit start) are final as they are.
    if (data_.wertungsart != u"Class" && !byPlaces()) {
      // Both the entry and the result go in, so the rating system can read the handicaps to
      // correct berZeit.
      rating_->correctTimes(context_, timedBoats);
    }
    data_.IMSPCSOption = QStringLiteral("PCS-Option: WindOfWinner");
    rankAndPlace(false);
    // Points are scored after ranking, since they depend on the places.
    ScoreRacePoints(results_, data_,
                    RacePointInputs{settings_, entries_, race_, nonParticipants_, dnc_, context_.explanations});
    for (wErgInhType& boat : results_) {
      const float points = boat.punkte;
      // Adding 0 turns a negative zero (0 points times a factor of -0) into 0.
      boat.punkte = static_cast<float>(boat.punkte * static_cast<double>(pointsFactor_) + 0.0);
      if (context_.explaining() && pointsFactor_ != 1.0f) {
        context_.explain(boat, {.rule = ExplainRule::Weight,
                                .inputs = {{u"racePoints"_qs, points}, {u"factor"_qs, pointsFactor_}},
                                .result = boat.punkte});
      }
    }
  }

  ScoringData& scoring_;
  const TData_RaceFile& store_;
  // Borrowed from the entry list, which must outlive this core.
  const std::vector<const EntrySnapshot*>& entries_;
  const std::vector<BoatRaceInput>& inputs_;
  // Writable: relativeStart caches start offsets in it.
  std::vector<std::int32_t>& startOffsets_;
  QString groupId_;
  QString special_;
  // The special calculation, asked for every boat.
  bool handicapsOnly_ = special_ == kSpecialHandicapsOnly;
  bool finishingTimes_ = special_ == kSpecialFinishingTimes;
  bool courseSpeed_ = special_ == kSpecialCourseSpeed;
  wDataType& data_;
  wErgType& results_;
  float pointsFactor_;
  bool preliminary_;
  int race_;
  // Writable: raceStart caches the parsed start seconds in it.
  RaceSettingTexts& settings_;
  RaceContext context_;
  std::unique_ptr<RatingSystem> rating_;
  // Overwritten by readRaceSettings before any boat is read.
  bool oneDay_ = true;
  bool markScoring_ = false;
  bool raceDiscardable_ = true;
  bool assumeA9_ = false;
  bool pursuit_ = false;
  bool withoutStartGroups_ = false;
  const RaceStartGroups* startGroups_ = nullptr;
  // Starts empty, together with a null answer, as the cache used by startGroupsOf.
  QString lastAssigned_;
  const std::vector<int>* lastStartGroups_ = nullptr;
  std::vector<int> matched_;
  // Counters filled while boats are read, used by countBoats and the points.
  int nonParticipants_ = 0;
  int dns_ = 0;
  int dnc_ = 0;
  int statusOnly_ = 0;
  int notFinished_ = 0;
};

// With a group: plain, handicaps only, finishing times or course speed. Without one, an overall
// special is required, so a plain calculation needs a group.
bool validSpecial(const QString& groupId, const QString& special) {
  if (!groupId.isEmpty()) {
    return special.isEmpty() || special == kSpecialHandicapsOnly || special == kSpecialFinishingTimes ||
           special == kSpecialCourseSpeed;
  }
  return special == kSpecialClassOverall || special == kSpecialYardOverall || special == kSpecialFinishingTimes ||
         special == kSpecialCourseSpeed;
}

}  // namespace

void CalculateRace(ScoringData& scoring, const ScoringEntryList& entries, const QString& groupId,
                   const QString& special, wDataType& data, wErgType& results, float pointsFactor, bool preliminary,
                   int race, RaceExplanations* explanations) {
  // The results carry listIndex; IDs are not filled in here.
  RaceCore(scoring, entries, groupId, special, data, results, pointsFactor, preliminary, race, explanations).run();
}

QString SingleRaceCalculation(const TData_RaceFile& store, const QString& groupId, const QString& special,
                              const QString& wettfahrt, wDataType& data, wErgType& results, bool preliminary,
                              std::vector<ScoreExplanation>* explanations) {
  // Reset before the checks, so data is fresh even when the call fails.
  data = wDataType();
  return ErrorTextOf([&] {
    if (!validSpecial(groupId, special)) {
      throw ERaceCalculationError(QStringLiteral("[E:698] Invalid parameters in call of SingleRaceCalculation.") +
                                  groupId + special);
    }
    // A pick-up group has no own race data; only the series merges the results of its source
    // groups.
    if (!groupId.isEmpty() && store.Getkey(groupId, u"Wertungsart") == u"PickUp") {
      throw ERaceCalculationError(
          QStringLiteral("[E:699] PickUp results must be calculated using the SERIES result function."));
    }
    const Twettfahrtenliste races = ParseRaceList(wettfahrt);
    // Exactly one race: an empty list or a range of several is rejected.
    if (races.size() != 1) {
      throw ERaceCalculationError(QStringLiteral("[E:700] Invalid race number"));
    }
    const std::shared_ptr<ScoringData> scoring = ScoringData::of(store);
    const ScoringEntryList& entries =
        scoring->entries(groupId, QString::number(races.front()), QStringLiteral("SegelNr"));
    RaceExplanations collected;
    if (explanations != nullptr) {
      explanations->clear();
    }
    // A factor of 0 makes the race's own factor setting apply.
    CalculateRace(*scoring, entries, groupId, special, data, results, 0.0f, preliminary, races.front(),
                  explanations != nullptr ? &collected : nullptr);
    // Results are now in ranking order. Their IDs and explanations, both kept by list index, are
    // fetched through listIndex into that order.
    for (wErgInhType& boat : results) {
      boat.ID = entries[static_cast<std::size_t>(boat.listIndex)].id();
      if (explanations != nullptr) {
        explanations->push_back(std::move(collected.of(boat.listIndex)));
      }
    }
  });
}

}  // namespace trg::core
