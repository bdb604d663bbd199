// The time-allowance scoring methods: Class, Yardstick (and the Austrian
// variant), B.A.Z., IRC, TCF, Danish handicap and Catstick. Each is a small
// class behind the RatingSystem seam.
#include "core/scoring/rating_system.h"

#include "core/base/trg_datetime.h"
#include "core/base/value_text.h"

#include <QHash>

#include <array>
#include <cmath>
#include <limits>

namespace trg::core {
namespace {

// Reads the group's value for `key` at the race's own index, sub-index 0.
QString groupSetting(const RaceContext& race, QStringView key) {
  return race.store.Getkey(race.groupId, key, race.race, 0);
}

// Only the first boat that fills a column sets its heading and two format numbers, because they
// are written only while the heading is empty. Later boats leave them as they are.
void setHeader(RaceContext& race, int index, const char* heading, int formatA, int formatB) {
  if (race.data.handicapheaders[static_cast<std::size_t>(index)].isEmpty()) {
    race.data.handicapheaders[static_cast<std::size_t>(index)] = QString::fromUtf8(heading);
    race.data.handicapFormatA[static_cast<std::size_t>(index)] = formatA;
    race.data.handicapFormatB[static_cast<std::size_t>(index)] = formatB;
  }
}

// The step of a corrected time from the numbers it was computed from;
// `inputs` gives them (after the elapsed time) only when the race explains.
template <typename Inputs>
std::int64_t explained(RaceContext& race, const wErgInhType& boat, std::int64_t corrected, ExplainRule rule,
                       Inputs inputs) {
  // The `inputs` callable runs only here, so a race that does not explain never builds the list.
  // The elapsed time always comes first among the inputs.
  if (race.explaining()) {
    std::vector<ExplainInput> all{{u"elapsed"_qs, static_cast<double>(boat.gesZeit)}};
    for (ExplainInput& input : inputs()) {
      all.push_back(std::move(input));
    }
    race.explain(boat, {.rule = rule, .inputs = std::move(all), .result = static_cast<double>(corrected)});
  }
  return corrected;
}

using ExplainInputs = std::vector<ExplainInput>;

// A decimal number within [low, high], or nothing.
std::optional<double> numberIn(const QString& text, double low, double high) {
  double value = 0;
  // Both bounds are inclusive. A text that fails to parse also gives nothing.
  if (TryTextToFloat(text, value) != 0 || value < low || value > high) {
    return std::nullopt;
  }
  return value;
}

// The corrected time is the elapsed time unchanged. There are no settings to read and no handicap
// columns.
class ClassScoring final : public PerBoatRatingSystem {
 public:
  void readSettings(RaceContext&) override {}
  void boatHandicaps(RaceContext&, const EntrySnapshot&, wErgInhType&) override {}
  std::int64_t correctedTime(RaceContext&, const EntrySnapshot&, const wErgInhType& boat) override {
    return boat.gesZeit;
  }
};

// Yardstick numbers: a larger number is a slower boat.
class YardstickScoring final : public PerBoatRatingSystem {
 public:
  explicit YardstickScoring(bool austrian) : austrian_(austrian) {}

  void readSettings(RaceContext& race) override {
    // Without a group the method is time-on-time. With a group, the setting must name one of the
    // two methods exactly, or the calculation stops.
    const QString kind =
        race.groupId.isEmpty() ? QStringLiteral("time-on-time") : groupSetting(race, u"YS_Spez_Berechnungsart");
    if (kind != u"time-on-time" && kind != u"time-on-distance") {
      throw ERaceCalculationError(QStringLiteral("[E:635] Invalid YS setting: ") + Quoted(kind) + InRace(race.race));
    }
    race.data.YS_Berechnung = kind;
    timeOnDistance_ = kind == u"time-on-distance";
    // Time on time needs neither the distance factor nor the largest yardstick, so both are left
    // unread.
    if (!timeOnDistance_) {
      return;
    }
    const QString factor = groupSetting(race, u"YS_Seemeilenzeitfaktor");
    double value = 0;
    if (TryTextToFloat(factor, value) != 0) {
      throw ERaceCalculationError(QStringLiteral("[E:636] Invalid YS Seemeilenzeitfaktor: ") + Quoted(factor) +
                                  InRace(race.race));
    }
    race.data.YS_Seemeilenzeitfaktor = static_cast<float>(value);
    // The largest yardstick over all entries, each including its "Y" correction. A missing or bad
    // yardstick yields 0 or -1 here, so it never raises the maximum. Passing nullptr leaves the
    // boats untouched during this scan.
    for (const EntrySnapshot* entry : race.entries) {
      maxYardstick_ = std::max(maxYardstick_, yardstickOf(race, *entry, nullptr));
    }
  }

  void boatHandicaps(RaceContext& race, const EntrySnapshot& entry, wErgInhType& boat) override {
    const int yardstick = yardstickOf(race, entry, &boat);
    const QString what = austrian_ ? QStringLiteral("yardstick OeSV") : QStringLiteral("yardstick");
    // 0 means the stored yardstick is missing or out of range. The -1 case below means the "Y"
    // correction did not parse or pushed the sum out of range.
    if (yardstick == 0) {
      throw ERaceCalculationError(QStringLiteral("[E:666] Invalid %1 of yacht ").arg(what) + race.yachtInRace(entry));
    }
    if (yardstick < 0) {
      throw ERaceCalculationError(
          QStringLiteral("[E:667] Invalid %1 correction (check race result data) of yacht ").arg(what) +
          race.yachtInRace(entry));
    }
    // Column 0 keeps the yardstick as a float, and `correctedTime` reads it back from there.
    boat.handicaps[0] = static_cast<float>(yardstick);
    setHeader(race, 0, "YST", 3, 0);
  }

  std::int64_t correctedTime(RaceContext& race, const EntrySnapshot&, const wErgInhType& boat) override {
    const double h = boat.handicaps[0];
    // The race's "Y" correction is in the yardstick already; it is named too.
    const auto withCorrection = [&boat](ExplainInputs inputs) {
      if (boat.timecorrectionLetter == u'Y') {
        inputs.push_back({u"correction"_qs, boat.timecorrection});
      }
      return inputs;
    };
    // Time on distance adds length x (largest - own) x factor to the elapsed time. With length 10,
    // largest 120, own 100 and factor 6, it adds 10 x 20 x 6 = 1200. The boat with the largest
    // yardstick gets nothing added.
    if (timeOnDistance_) {
      const double length = race.courseLengthTo(u"YS_Spez_Course_Length", boat);
      const double factor = race.data.YS_Seemeilenzeitfaktor;
      return explained(race, boat, boat.gesZeit + RoundTime(length * ((maxYardstick_ - h) * factor)),
                       ExplainRule::YardstickDistance, [&] {
                         return withCorrection({{u"length"_qs, length},
                                                {u"largest"_qs, static_cast<double>(maxYardstick_)},
                                                {u"yardstick"_qs, h},
                                                {u"factor"_qs, factor}});
                       });
    }
    // Time on time scales the elapsed time by 100 / yardstick, or 600 / yardstick for the Austrian
    // numbers. 3600 at yardstick 120 gives 3000, and 3600 at Austrian 720 also gives 3000.
    return explained(race, boat, austrian_ ? RoundTime(boat.gesZeit * 600.0 / h) : RoundTime(boat.gesZeit / h * 100.0),
                     austrian_ ? ExplainRule::YardstickAustrian : ExplainRule::Yardstick, [&] {
                       return withCorrection({{u"yardstick"_qs, h}});
                     });
  }

 private:
  // The yardstick including the race's "Y" correction; 0 when missing, -1
  // for a bad correction. `boat` receives the correction when given.
  int yardstickOf(const RaceContext& race, const EntrySnapshot& entry, wErgInhType* boat) const {
    // The Austrian number is read from sub-index 1 of the yardstick entry, the other from
    // sub-index 0. ReadYardstickNumber applies the range of each kind.
    const std::optional<int> stored =
        ReadYardstickNumber(entry.value(EntryKey::Yardstick, 0, austrian_ ? 1 : 0), austrian_);
    if (!stored) {
      return 0;
    }
    int yardstick = *stored;
    const QStringView typed = entry.value(EntryKey::Zeitkorr, race.race);
    // Only a time correction that contains a "Y", in either case, changes the yardstick. Any other
    // correction text leaves the stored number as it is.
    if (typed.isEmpty() || !typed.contains(u'Y', Qt::CaseInsensitive)) {
      return yardstick;
    }
    QString correction = typed.toString().toUpper();
    // The first "Y" is blanked and the rest read as a whole number, which is added to the stored
    // yardstick. A correction of -5 on 100 gives 95.
    correction[correction.indexOf(u'Y')] = u' ';
    int points = 0;
    if (TryTextToInt(correction, points) != 0) {
      return -1;
    }
    // The boat records the correction only on the handicap pass, not during the largest-yardstick
    // scan in `readSettings`.
    if (boat != nullptr) {
      boat->timecorrection = static_cast<float>(points);
      boat->timecorrectionLetter = u'Y';
    }
    yardstick += points;
    // The corrected sum must again lie in the range of its kind, or -1 reports a bad correction.
    return ReadYardstickNumber(QString::number(yardstick), austrian_).value_or(-1);
  }

  bool austrian_;
  bool timeOnDistance_ = false;
  // Used only for time on distance; it stays 0 for time on time.
  int maxYardstick_ = 0;
};

class BazScoring final : public PerBoatRatingSystem {
 public:
  void readSettings(RaceContext& race) override {
    // Without a group the method is time-on-time, and a group may name no other method.
    const QString kind =
        race.groupId.isEmpty() ? QStringLiteral("time-on-time") : groupSetting(race, u"BAZ_Spez_Berechnungsart");
    if (kind != u"time-on-time") {
      throw ERaceCalculationError(QStringLiteral("[E:635] Invalid BAZ setting: ") + Quoted(kind) + InRace(race.race));
    }
    race.data.BAZ_Berechnung = kind;
  }

  void boatHandicaps(RaceContext& race, const EntrySnapshot& entry, wErgInhType& boat) override {
    // Either decimal mark is read, whatever the system's.
    QString text = TrimControl(race.store.Getkey(entry.id(), u"B.A.Z."));
    text.replace(u',', u'.');
    double value = 0;
    // Zero is rejected together with an unreadable text, since `correctedTime` divides by it. A
    // negative value gets its own message.
    if (TryTextToFloat(text, value) != 0 || value == 0) {
      throw ERaceCalculationError(QStringLiteral("[E:666] Invalid BAZ of yacht ") + race.yachtInRace(entry));
    }
    if (value < 0) {
      throw ERaceCalculationError(QStringLiteral("[E:667] Invalid BAZ correction (check race result data) of yacht ") +
                                  race.yachtInRace(entry));
    }
    // `correctedTime` looks the value up by entry id, so `boatHandicaps` must run for an entry
    // before its corrected time is taken.
    exact_.insert(entry.id(), value);
    boat.handicaps[0] = static_cast<float>(value);
    setHeader(race, 0, "BAZ", 6, 2);
  }

  std::int64_t correctedTime(RaceContext& race, const EntrySnapshot& entry, const wErgInhType& boat) override {
    const double baz = exact_.value(entry.id());
    // Elapsed / BAZ x 100: BAZ 95 turns 3800 into 4000.
    return explained(race, boat, RoundTime(boat.gesZeit / baz * 100.0), ExplainRule::Baz, [&] {
      return ExplainInputs{{u"baz"_qs, baz}};
    });
  }

 private:
  QHash<QString, double> exact_;  // the values as read: corrected times use them, not the Single
};

class FactorScoring final : public PerBoatRatingSystem {
 public:
  explicit FactorScoring(bool irc) : irc_(irc) {}

  void readSettings(RaceContext& race) override {
    // TCF needs no settings. IRC takes from the group setting which certificate key and column
    // heading to use.
    if (!irc_) {
      return;
    }
    kind_ = groupSetting(race, u"IRC-Berechnungsart");
    if (kind_ == u"normal") {
      key_ = u"IRCbrief_TCC";
      heading_ = "TCC";
    } else if (kind_ == u"non spi") {
      key_ = u"IRCbrief_TCCNonspi";
      heading_ = "NonSpi";
    } else if (kind_ == u"short handed") {
      key_ = u"IRCbrief_Short_Handed";
      heading_ = "Shorth.";
    } else {
      throw ERaceCalculationError(QStringLiteral("[E:637] Invalid IRC setting: ") + Quoted(kind_) + InRace(race.race));
    }
    race.data.IRC_Berechnung = kind_;
  }

  void boatHandicaps(RaceContext& race, const EntrySnapshot& entry, wErgInhType& boat) override {
    // IRC reads the key chosen in `readSettings`, so that call must come first. TCF always reads
    // "TCFScoringFactor".
    const QString text = race.store.Getkey(entry.id(), irc_ ? key_ : QStringView(u"TCFScoringFactor"));
    // Factors from 0.001 to 100 inclusive are accepted.
    const auto factor = numberIn(text, 0.001, 100);
    if (!factor) {
      throw ERaceCalculationError((irc_ ? QStringLiteral("[E:668] Invalid IRC(%1) handicap ").arg(kind_)
                                        : QStringLiteral("[E:669] Invalid TCF ")) +
                                  Quoted(text) + QStringLiteral(" of yacht ") + race.yachtInRace(entry));
    }
    exact_.insert(entry.id(), *factor);
    boat.handicaps[0] = static_cast<float>(*factor);
    setHeader(race, 0, irc_ ? heading_ : "TCF", 6, 4);
  }

  std::int64_t correctedTime(RaceContext& race, const EntrySnapshot& entry, const wErgInhType& boat) override {
    // 3810 s x 0.95 is exactly 3619.5 and rounds up; the Single nearest 0.95
    // would make it 3619.49995 and round down.
    const double factor = exact_.value(entry.id());
    return explained(race, boat, RoundTime(boat.gesZeit * factor), irc_ ? ExplainRule::Irc : ExplainRule::Tcf, [&] {
      return ExplainInputs{{u"factor"_qs, factor}};
    });
  }

 private:
  QHash<QString, double> exact_;  // the factors as read
  bool irc_;
  QString kind_;
  QStringView key_;
  const char* heading_ = "";
};

class DanishScoring final : public PerBoatRatingSystem {
 public:
  void readSettings(RaceContext& race) override {
    // There is no default for an entry without a group: the group setting must name one of the two
    // methods.
    const QString kind = groupSetting(race, u"DH-Berechnungsart");
    if (kind != u"time-on-time" && kind != u"time-on-distance") {
      throw ERaceCalculationError(QStringLiteral("[E:640] Invalid DH setting: ") + Quoted(kind) + InRace(race.race));
    }
    race.data.DHBerechnung = kind;
    timeOnDistance_ = kind == u"time-on-distance";
    if (!timeOnDistance_) {
      return;
    }
    // The smallest time-on-distance handicap over all entries is the reference. Any entry whose
    // value does not parse stops the calculation here, before `boatHandicaps` checks the range.
    minimum_ = std::numeric_limits<double>::max();
    for (const EntrySnapshot* entry : race.entries) {
      double value = 0;
      if (TryTextToFloat(race.store.Getkey(entry->id(), u"Dansk-TOD"), value) != 0) {
        throw ERaceCalculationError(QStringLiteral("[E:641] Invalid DH for yacht ") + race.yachtInRace(*entry));
      }
      minimum_ = std::min(minimum_, value);
    }
  }

  void boatHandicaps(RaceContext& race, const EntrySnapshot& entry, wErgInhType& boat) override {
    const QString text = race.store.Getkey(entry.id(), timeOnDistance_ ? u"Dansk-TOD" : u"Dansk-TOT");
    // Time on distance accepts 1 to 10000 and time on time 0.1 to 9, both inclusive.
    const auto value = timeOnDistance_ ? numberIn(text, 1, 10000) : numberIn(text, 0.1, 9);
    if (!value) {
      throw ERaceCalculationError((timeOnDistance_ ? QStringLiteral("[E:674] Invalid DH time-on-distance handicap ")
                                                   : QStringLiteral("[E:675] Invalid DH time-on-time handicap ")) +
                                  Quoted(text) + QStringLiteral(" of yacht ") + race.yachtInRace(entry));
    }
    exact_.insert(entry.id(), *value);
    boat.handicaps[0] = static_cast<float>(*value);
    if (timeOnDistance_) {
      setHeader(race, 0, "DH", 6, 2);
    } else {
      setHeader(race, 0, "DH tot", 6, 4);
    }
  }

  std::int64_t correctedTime(RaceContext& race, const EntrySnapshot& entry, const wErgInhType& boat) override {
    const double h = exact_.value(entry.id());
    if (!timeOnDistance_) {
      // Elapsed x factor: 3600 at 0.9 gives 3240.
      return explained(race, boat, RoundTime(boat.gesZeit * h), ExplainRule::DanishTime, [&] {
        return ExplainInputs{{u"factor"_qs, h}};
      });
    }
    const double length = race.courseLengthTo(u"DH_Course_Length", boat);
    // Time on distance subtracts length x (own - smallest). With length 10, own 560 and smallest
    // 540, it takes 200 off. The boat with the smallest handicap keeps its elapsed time.
    return explained(race, boat, boat.gesZeit - RoundTime(length * (h - minimum_)), ExplainRule::DanishDistance, [&] {
      return ExplainInputs{{u"length"_qs, length}, {u"handicap"_qs, h}, {u"smallest"_qs, minimum_}};
    });
  }

 private:
  QHash<QString, double> exact_;  // the handicaps as read
  bool timeOnDistance_ = false;
  double minimum_ = 0;
};

class CatstickScoring final : public PerBoatRatingSystem {
 public:
  void readSettings(RaceContext& race) override {
    // Periods are stored in pairs: sub-index 2p-2 holds the wind type ("LW", "MW", "SW" become 1,
    // 2, 3), and 2p-1 the clock time it lasts until. The first pair with an empty time ends the
    // list and runs to the finish. The loop has no other exit than that pair or an error.
    for (int period = 1;; ++period) {
      const QString wind = race.store.Getkey(race.groupId, u"Catstick-Berechnung", race.race, 2 * period - 2);
      const int windNumber = wind == u"LW" ? 1 : wind == u"MW" ? 2 : wind == u"SW" ? 3 : 0;
      if (windNumber == 0) {
        throw ERaceCalculationError(QStringLiteral("[E:638] Invalid Catstick Wind Type: ") + Quoted(wind) +
                                    InRace(race.race));
      }
      const QString until =
          TrimControl(race.store.Getkey(race.groupId, u"Catstick-Berechnung", race.race, 2 * period - 1));
      if (until.isEmpty()) {
        periods_.push_back({windNumber, std::nullopt});
        return;
      }
      std::int64_t seconds = 0;
      if (!ReadRaceClockTime(until, race.oneDayRace, seconds)) {
        throw ERaceCalculationError(QStringLiteral("[E:639] Invalid Catstick Time Definition: ") + Quoted(until) +
                                    InRace(race.race));
      }
      // For a one-day race the time is folded into a single day by the remainder of 86400.
      periods_.push_back({windNumber, race.oneDayRace ? seconds % 86400 : seconds});
    }
  }

  void boatHandicaps(RaceContext& race, const EntrySnapshot& entry, wErgInhType& boat) override {
    // Each text completes the message prefix "[E:", one for each wind in order.
    constexpr const char* codes[] = {"670] Invalid LW", "671] Invalid MW", "672] Invalid SW"};
    std::array<double, 3> numbers{};
    for (int wind = 1; wind <= 3; ++wind) {
      // Each boat has three numbers at indices 1 to 3, each from 200 to 2000.
      const QString text = race.store.Getkey(entry.id(), u"Catstick", wind, 0);
      const auto value = numberIn(text, 200, 2000);
      if (!value) {
        throw ERaceCalculationError(QStringLiteral("[E:%1 Catstick ").arg(QLatin1String(codes[wind - 1])) +
                                    Quoted(text) + QStringLiteral(" of yacht ") + race.yachtInRace(entry));
      }
      numbers[static_cast<std::size_t>(wind - 1)] = *value;
    }
    const QString spinnaker = race.store.Getkey(entry.id(), u"MitSpi");
    bool withSpinnaker = false;
    if (TryTextToYN(spinnaker, withSpinnaker) != 0) {
      throw ERaceCalculationError(QStringLiteral("[E:673] Invalid Catstick Spi Boolean") + Quoted(spinnaker) +
                                  QStringLiteral(" of yacht ") + race.yachtInRace(entry));
    }
    // With a spinnaker the numbers drop by 20 in light wind and by 30 in medium and strong wind. A
    // smaller number gives a larger corrected time, since time is divided by it.
    if (withSpinnaker) {
      numbers[0] -= 20;
      numbers[1] -= 30;
      numbers[2] -= 30;
    }
    for (std::size_t i = 0; i < numbers.size(); ++i) {
      boat.handicaps[i] = static_cast<float>(numbers[i]);
    }
    exact_.insert(entry.id(), numbers);
    setHeader(race, 0, "LW", 4, 0);
    setHeader(race, 1, "MW", 4, 0);
    setHeader(race, 2, "SW", 4, 0);
  }

  std::int64_t correctedTime(RaceContext& race, const EntrySnapshot& entry, const wErgInhType& boat) override {
    // The list is empty only when `readSettings` has not filled it for this object.
    if (periods_.empty()) {
      throw ERaceCalculationError(QStringLiteral("[E:602] Invalid Catstick setting in race ") +
                                  QString::number(race.race));
    }
    const std::array<double, 3> numbers = exact_.value(entry.id());
    // The sail is split at the period ends, on the same clock as the start time, and each segment
    // counts seconds x 1000 / number. With start 0, finish 3000, "MW" (800) until 1200 and then
    // "SW" (600): 1200 x 1000 / 800 = 1500, plus 1800 x 1000 / 600 = 3000, gives 4500.
    const std::int64_t start = race.startTime(boat);
    const std::int64_t end = start + boat.gesZeit;
    std::int64_t segmentStart = start;
    double sum = 0;
    std::vector<ExplainInput> inputs;
    for (std::size_t i = 0; i < periods_.size(); ++i) {
      std::int64_t periodEnd = periods_[i].until.value_or(end);
      // The last period always runs to the finish, whatever time it names.
      if (i + 1 == periods_.size()) {
        periodEnd = end;
      }
      // A period that ends before the current segment start is an error. This happens when the
      // times are out of order, or when the first one lies before this boat's start.
      if (periodEnd < segmentStart) {
        throw ERaceCalculationError(QStringLiteral("[E:603] Invalid time intervalls in Catstick setting in race ") +
                                    QString::number(race.race));
      }
      periodEnd = std::min(periodEnd, end);
      const double number = numbers[static_cast<std::size_t>(periods_[i].wind - 1)];
      sum += static_cast<double>(periodEnd - segmentStart) * 1000.0 / number;
      if (race.explaining()) {
        inputs.push_back({QStringLiteral("seconds%1").arg(i + 1), static_cast<double>(periodEnd - segmentStart)});
        inputs.push_back({QStringLiteral("number%1").arg(i + 1), number});
      }
      segmentStart = periodEnd;
      // Reaching the finish ends the walk, so periods after it are not read for this boat.
      if (periodEnd == end) {
        break;
      }
    }
    return explained(race, boat, RoundHalfEven(sum), ExplainRule::Catstick, [&] { return std::move(inputs); });
  }

 private:
  struct Period {
    int wind;                           // 1 light, 2 medium, 3 strong
    std::optional<std::int64_t> until;  // empty: to the end
  };
  std::vector<Period> periods_;
  QHash<QString, std::array<double, 3>> exact_;  // the numbers as read, less the spinnaker allowance
};

}  // namespace

bool IsCourseLengthKey(QStringView key) {
  return key == u"YS_Spez_Course_Length" || key == u"DH_Course_Length" || key == u"ORC_Course_Length" ||
         key == u"IMS_Spez_Course_Length";
}

// Lengths from 0 to kLongestCourse inclusive are accepted.
std::optional<double> ReadCourseLength(const QString& text) {
  double value = 0;
  // A negative length would turn into corrected times that mean nothing, an
  // endless one into times no integer can hold.
  if (TryTextToFloat(text, value) != 0 || value < 0 || value > kLongestCourse) {
    return std::nullopt;
  }
  return value;
}

QString RaceContext::yachtInRace(const EntrySnapshot& entry) const { return Quoted(entry.sail()) + InRace(race); }

double RaceContext::courseLength(QStringView key, int mark) {
  // The caches grow to mark + 1, with new entries set to -1. A negative cached length means "not
  // read yet", so each mark is read from the store and checked only once per context.
  if (mark >= data.CourseLengthEintraege) {
    data.Courselength.resize(static_cast<std::size_t>(mark) + 1, -1.0f);
    courseLengthsAsRead.resize(static_cast<std::size_t>(mark) + 1, -1.0);
    data.CourseLengthEintraege = mark + 1;
  }
  double& length = courseLengthsAsRead[static_cast<std::size_t>(mark)];
  if (length < 0) {
    const QString text = store.Getkey(groupId, key, race, mark);
    const std::optional<double> value = ReadCourseLength(text);
    if (!value) {
      // Mark 0 reports E:600, while later marks report E:601 and name the mark.
      throw ERaceCalculationError(mark > 0 ? QStringLiteral("[E:601] Invalid course length: ") + Quoted(text) +
                                                 InRace(race) + QStringLiteral(" at mark ") + QString::number(mark)
                                           : QStringLiteral("[E:600] Invalid course length: ") + Quoted(text) +
                                                 InRace(race));
    }
    length = *value;
    // Corrected times use the double kept in `courseLengthsAsRead`. The data record receives only
    // a float copy.
    data.Courselength[static_cast<std::size_t>(mark)] = static_cast<float>(*value);
  }
  return length;
}

std::optional<int> ReadYardstickNumber(QStringView text, bool austrian) {
  // Austrian numbers run from 200 to 900 and the others from 10 to 300, both inclusive.
  const int low = austrian ? 200 : 10;
  const int high = austrian ? 900 : 300;
  int yardstick = 0;
  if (TryTextToInt(text, yardstick) != 0 || yardstick < low || yardstick > high) {
    return std::nullopt;
  }
  return yardstick;
}

// IRC and TCF share one class, as do both yardstick kinds. "Yardstick ÖSV" gives the Austrian one.
// Any other name gives nullptr.
std::unique_ptr<RatingSystem> MakeTimeAllowanceSystem(const QString& wertungsart) {
  if (wertungsart == u"Class") {
    return std::make_unique<ClassScoring>();
  }
  if (wertungsart == u"Yardstick" || wertungsart == u"Yardstick ÖSV") {
    return std::make_unique<YardstickScoring>(wertungsart != u"Yardstick");
  }
  if (wertungsart == u"B.A.Z.") {
    return std::make_unique<BazScoring>();
  }
  if (wertungsart == u"IRC" || wertungsart == u"TCF") {
    return std::make_unique<FactorScoring>(wertungsart == u"IRC");
  }
  if (wertungsart == u"DH") {
    return std::make_unique<DanishScoring>();
  }
  if (wertungsart == u"Catstick") {
    return std::make_unique<CatstickScoring>();
  }
  return nullptr;
}

}  // namespace trg::core
