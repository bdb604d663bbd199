// ORCint scoring ("IMS"). The single-value kinds work as ORC club scoring
// does; the course kinds give every boat seven allowances, one per
// certificate wind, and score either at a fixed wind or by performance
// curve: each boat's implied wind from its elapsed time per mile, and every
// boat corrected with its own allowance at the winner's implied wind (the
// boat with the highest one), so that the winner keeps its elapsed time.
#include "core/scoring/orc_scoring.h"

#include "core/base/value_text.h"
#include "core/scoring/orc_certificates.h"
#include "core/scoring/orc_course.h"
#include "core/scoring/orc_handicap_forms.h"
#include "core/scoring/performance_curve.h"
#include "core/store/certificate_records.h"
#include "core/store/race_file_lists.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <variant>

namespace trg::core {
namespace {

enum class SingleKind {
  SimpleOffshore,
  SimpleInshore,
  DoubleHanded,
  NonSpinnaker,
  TripleNumberInshore,
  TripleNumberOffshore,
};
using IntKind = std::variant<SingleKind, OrcCourseKind>;

std::optional<IntKind> intKindOf(const QString& text) {
  static const QHash<QString, IntKind> kinds = {
      {QStringLiteral("Simple Offshore"), SingleKind::SimpleOffshore},
      {QStringLiteral("Simple Inshore"), SingleKind::SimpleInshore},
      {QStringLiteral("Doublehanded"), SingleKind::DoubleHanded},
      {QStringLiteral("TripleNumber Inshore"), SingleKind::TripleNumberInshore},
      {QStringLiteral("TripleNumber Offshore"), SingleKind::TripleNumberOffshore},
      {QStringLiteral("Non-Spi-NordseeWoche"), SingleKind::NonSpinnaker},
      {QStringLiteral("Circular-Random"), OrcCourseKind::CircularRandom},
      {QStringLiteral("Windward/Leeward"), OrcCourseKind::WindwardLeeward},
      {QStringLiteral("Ocean Course"), OrcCourseKind::OceanCourse},
      {QStringLiteral("Variable Course"), OrcCourseKind::VariableCourse},
  };
  const auto found = kinds.find(text);
  return found == kinds.end() ? std::nullopt : std::optional(*found);
}

enum class IntMethod { TimeOnTime, FixWindSpeed, PerformanceCurve };

std::optional<IntMethod> intMethodOf(const QString& text) {
  if (text == u"time-on-time") {
    return IntMethod::TimeOnTime;
  }
  if (text == u"time-on-distance fix-wind-speed") {
    return IntMethod::FixWindSpeed;
  }
  if (text == u"time-on-distance performance-curve") {
    return IntMethod::PerformanceCurve;
  }
  return std::nullopt;
}

constexpr QStringView kCourseLengthKey = u"IMS_Spez_Course_Length";

// The entry with the lowest GPH among all entries of the regatta; entries
// whose GPH does not read are passed over.
std::optional<QString> fastestByGph(const TData_RaceFile& store) {
  TData_Meldeliste all(store);
  all.GetMeldeliste({}, {}, {}, {}, false, {}, 0, 0);
  std::optional<QString> fastest;
  double lowest = 0;
  for (const QString& id : all.ids()) {
    try {
      const double gph = CertificateToD(store, id, 0);
      if (!fastest || gph < lowest) {
        fastest = id;
        lowest = gph;
      }
    } catch (const ERaceCalculationError&) {
    }
  }
  return fastest;
}

class OrcIntScoring final : public RatingSystem {
 public:
  // Order matters here. The kind must be known before legs are read. The legs (`course_`) must be
  // read before a real scratch boat's allowances are computed from them. The method decides
  // whether a scratch boat and a fixed wind are read at all.
  void readSettings(RaceContext& race) override {
    // Cleared here because only correctAtWinnersWind sets them; time-on-time course races and
    // single-number races record 0.
    race.data.maxwindspeed = 0;
    race.data.maxTAFreal = 0;
    curve_ = ReadOrcCurve(race);
    readKind(race);
    readMethod(race);
    const auto* course = std::get_if<OrcCourseKind>(&kind_);
    if (course != nullptr && *course == OrcCourseKind::VariableCourse) {
      readLegs(race);
    }
    // Every entry of the race must have a certificate before any handicap is read; the first entry
    // without one raises E:655 with its sail.
    for (const EntrySnapshot* entry : race.entries) {
      if (race.store.GetCertificateType(entry->id()) == certificateType::_NoCertificate) {
        throw ERaceCalculationError(QStringLiteral("[E:655] No valid certificate for yacht ") + Quoted(entry->sail()));
      }
    }
    // A scratch boat is read for the fixed-wind and performance-curve course methods, and a fixed
    // wind for time-on-time and fixed-wind. For example, PerformanceCurve reads a scratch boat but
    // no wind.
    if (course != nullptr) {
      if (method_ != IntMethod::TimeOnTime) {
        determineScratchBoat(race, *course);
      }
      if (method_ != IntMethod::PerformanceCurve) {
        readFixedWind(race);
      }
    }
  }

  // Flag_IMSunterClub is false for every ORCint boat. `boats_[entry.id()]` creates the entry's
  // values or reuses earlier ones. Course kinds keep the allowances per wind and, for both
  // time-on-distance methods, a curve built from them with `curve_`; single kinds keep one
  // OrcHandicap.
  void boatHandicaps(RaceContext& race, const EntrySnapshot& entry, wErgInhType& boat) override {
    boat.Flag_IMSunterClub = false;
    BoatValues& values = boats_[entry.id()];
    if (const auto* course = std::get_if<OrcCourseKind>(&kind_)) {
      values.allowances = courseHandicaps(race, entry, boat, *course);
      if (method_ != IntMethod::TimeOnTime) {
        // emplace replaces any curve left from an earlier call for the same id.
        values.curve.emplace(values.allowances, curve_);
      }
    } else {
      values.single = singleHandicap(race, entry, std::get<SingleKind>(kind_));
      StoreOrcHandicap(boat, values.single);
    }
  }

  // Single kinds correct through OrcCorrectedTime as club scoring does. Course time-on-time
  // multiplies the elapsed time by the factor at the fixed wind. The other two course methods go
  // through correctAtWinnersWind.
  void correctTimes(RaceContext& race, const std::vector<TimedBoat>& boats) override {
    if (!std::holds_alternative<OrcCourseKind>(kind_)) {
      for (const TimedBoat& timed : boats) {
        timed.boat->berZeit =
            OrcCorrectedTime(race, kCourseLengthKey, *timed.entry, *timed.boat, valuesOf(*timed.entry).single);
      }
    } else if (method_ == IntMethod::TimeOnTime) {
      for (const TimedBoat& timed : boats) {
        // With the fixed wind's allowance at 750 s per mile, courseHandicaps stored 600 / 750 =
        // 0.8, so 3600 s elapsed gives 2880 s.
        const double factor = valuesOf(*timed.entry).allowances[fixedWindIndex_];
        timed.boat->berZeit = OrcRoundTime(static_cast<double>(timed.boat->gesZeit) * factor, race, *timed.entry);
        // No implied wind is computed by this method, so impwind records the fixed wind.
        timed.boat->impwind = static_cast<float>(kOrcWindSpeeds[fixedWindIndex_]);
        if (race.explaining()) {
          race.explain(*timed.boat, {.rule = ExplainRule::OrcCourseTimeOnTime,
                                     .inputs = {{u"elapsed"_qs, static_cast<double>(timed.boat->gesZeit)},
                                                {u"wind"_qs, kOrcWindSpeeds[fixedWindIndex_]},
                                                {u"factor"_qs, factor}},
                                     .result = static_cast<double>(timed.boat->berZeit)});
        }
      }
    } else {
      correctAtWinnersWind(race, boats);
    }
    // Both options score at the winner's wind, and the record says so.
    race.data.IMSPCSOption = QStringLiteral("PCS-Option: WindOfWinner");
  }

 private:
  // Keyed by entry id. `single` is used only by the single kinds; `allowances` and `curve` only by
  // the course kinds.
  struct BoatValues {
    OrcHandicap single;
    WindAllowances allowances{};  // time-on-time: the factors 600 / allowance
    std::optional<PerformanceCurve> curve;
  };

  // Every boat that is timed got its values from boatHandicaps.
  const BoatValues& valuesOf(const EntrySnapshot& entry) const { return *boats_.constFind(entry.id()); }

  // The triple-number kinds also need a wind range, checked once here (E:647) because every boat
  // of the race uses the same one.
  void readKind(RaceContext& race) {
    const QString handicap = race.store.Getkey(race.groupId, u"IMS-Handicap", race.race, 0);
    const auto kind = intKindOf(handicap);
    if (!kind) {
      throw ERaceCalculationError(QStringLiteral("[E:645] Invalid ORCint Handicap Type: ") + Quoted(handicap) +
                                  InRace(race.race));
    }
    kind_ = *kind;
    race.data.IMSHandicap = handicap;
    // Comparing two variants compares both the held alternative and its value.
    if (kind_ == IntKind(SingleKind::TripleNumberInshore) || kind_ == IntKind(SingleKind::TripleNumberOffshore)) {
      const QString wind = race.store.Getkey(race.groupId, u"IMS-TriNum-Wind", race.race, 0);
      const auto range = TripleNumberWindOf(wind);
      if (!range) {
        throw ERaceCalculationError(QStringLiteral("[E:647] Invalid ORCint Triple Number Wind Setting: ") +
                                    Quoted(wind) + InRace(race.race));
      }
      tripleWind_ = *range;
      race.data.IMSTriNumWind = wind;
    }
  }

  void readMethod(RaceContext& race) {
    const QString text = race.store.Getkey(race.groupId, u"IMS_Calculation_Method", race.race, 0);
    const auto method = intMethodOf(text);
    if (!method) {
      throw ERaceCalculationError(QStringLiteral("[E:646] Invalid ORCint Calculation Method: ") + Quoted(text) +
                                  InRace(race.race));
    }
    method_ = *method;
    race.data.IMSBerechnung = text;
    // Only the performance-curve method reads a PCS option. Either accepted text is recorded, and
    // any other text raises E:646 quoting the option.
    if (method_ != IntMethod::PerformanceCurve) {
      return;
    }
    const QString option = race.store.Getkey(race.groupId, u"IMS_Calculation_Method_OPTION", race.race, 0);
    if (option != u"PCS-Option: VariableWinds" && option != u"PCS-Option: WindOfWinner") {
      throw ERaceCalculationError(QStringLiteral("[E:646] Invalid ORCint Option: ") + Quoted(option) +
                                  InRace(race.race));
    }
    race.data.IMSPCSOption = option;
  }

  // Records the leg count, the overall length and, per leg, length, course, wind, current
  // direction and current speed as floats; `course_` keeps the doubles for scoring.
  void readLegs(RaceContext& race) {
    course_ = ReadConstructedCourse(race.store, race.groupId, race.race);
    race.data.IMSschenkelanzahl = static_cast<int>(course_.legs.size());
    race.data.IMSVariableCourseOverAllLength = static_cast<float>(course_.length);
    race.data.IMSvblSpez.clear();
    for (const ConstructedCourseLeg& leg : course_.legs) {
      race.data.IMSvblSpez.push_back({static_cast<float>(leg.length), static_cast<float>(leg.course),
                                      static_cast<float>(leg.wind), static_cast<float>(leg.currentDirection),
                                      static_cast<float>(leg.currentSpeed)});
    }
  }

  // The text must read as an integer (TryTextToInt giving 0) equal to an entry of kOrcWindSpeeds.
  // A text that does not read, or a wind not in that list, raises E:656.
  void readFixedWind(RaceContext& race) {
    const QString text = race.store.Getkey(race.groupId, u"IMS_Spez_wind", race.race, 0);
    int wind = 0;
    const auto found = TryTextToInt(text, wind) == 0
                           ? std::find(kOrcWindSpeeds.begin(), kOrcWindSpeeds.end(), static_cast<double>(wind))
                           : kOrcWindSpeeds.end();
    if (found == kOrcWindSpeeds.end()) {
      throw ERaceCalculationError(QStringLiteral("[E:656] Invalid ORCint windspeed ") + Quoted(text) +
                                  InRace(race.race));
    }
    // The index picks the same wind in kOrcWindSpeeds and in each boat's allowances.
    fixedWindIndex_ = static_cast<std::size_t>(found - kOrcWindSpeeds.begin());
  }

  // The scratch boat's allowances are kept for the lists; corrected times
  // refer to the winner instead.
  void determineScratchBoat(RaceContext& race, OrcCourseKind course) {
    // Only "Real" and "Standard" pass. With "Real" but no entry whose value reads, the standard
    // allowances stay. The real boat's allowances are computed with mark 0.
    const QString setting = race.store.Getkey(race.groupId, u"Scratch_Boat", race.race, 0);
    if (setting != u"Real" && setting != u"Standard") {
      throw ERaceCalculationError(QStringLiteral("[E:655] Invalid ORCint scratch boat setting: ") + Quoted(setting) +
                                  InRace(race.race));
    }
    WindAllowances scratch = kStandardScratchAllowances;
    if (setting == u"Real") {
      if (const auto fastest = fastestByGph(race.store)) {
        scratch = CourseAllowances(race.store, *fastest, course, course_, 0);
      }
    }
    for (std::size_t k = 0; k < scratch.size(); ++k) {
      race.data.NullBootHandicaps[k] = static_cast<float>(scratch[k]);
    }
  }

  WindAllowances courseHandicaps(RaceContext& race, const EntrySnapshot& entry, wErgInhType& boat,
                                 OrcCourseKind course) const {
    // Allowances in seconds per mile, one per wind, to the boat's mark (`boat.tonne`). `course_`
    // supplies the legs of a variable course.
    WindAllowances values = CourseAllowances(race.store, entry.id(), course, course_, boat.tonne);
    for (double& value : values) {
      // The negated test also rejects NaN, so any value below 10 in magnitude or not a number
      // raises E:686.
      if (!(std::fabs(value) >= 10)) {
        throw ERaceCalculationError(QStringLiteral("[E:686] Bad ORCint certificate data of yacht ") +
                                    Quoted(entry.sail()));
      }
      if (method_ == IntMethod::TimeOnTime) {
        // For time-on-time each allowance becomes a factor, for example 500 s per mile gives 600 /
        // 500 = 1.2.
        value = 600 / value;
      }
    }
    for (std::size_t k = 0; k < values.size(); ++k) {
      // The Singles shown in the record; the unrounded doubles returned are what scoring uses.
      boat.handicaps[k] = static_cast<float>(values[k]);
    }
    // Time-on-time factors are shown with 4 decimals, seconds-per-mile allowances with 1.
    const int decimals = method_ == IntMethod::TimeOnTime ? 4 : 1;
    SetHandicapHeadings(race.data, {{QStringLiteral(" 6 kn"), 6, decimals},
                                    {QStringLiteral(" 8 kn"), 6, decimals},
                                    {QStringLiteral("10 kn"), 6, decimals},
                                    {QStringLiteral("12 kn"), 6, decimals},
                                    {QStringLiteral("14 kn"), 6, decimals},
                                    {QStringLiteral("16 kn"), 6, decimals},
                                    {QStringLiteral("20 kn"), 6, decimals}});
    return values;
  }

  // Selector 0 reads the offshore value, 1 the inshore value, 2 the double-handed value. The first
  // boat read sets the headings for the race.
  OrcHandicap singleHandicap(RaceContext& race, const EntrySnapshot& entry, SingleKind kind) const {
    const auto& store = race.store;
    const QString& id = entry.id();
    switch (kind) {
      case SingleKind::SimpleOffshore:
      case SingleKind::SimpleInshore: {
        const int selector = kind == SingleKind::SimpleInshore ? 1 : 0;
        switch (method_) {
          case IntMethod::TimeOnTime:
            SetHandicapHeadings(race.data, {{QStringLiteral("ToT"), 6, 4}});
            return {OrcForm::TimeOnTime, CertificateToT(store, id, selector)};
          case IntMethod::FixWindSpeed:
            SetHandicapHeadings(race.data, {{QStringLiteral("ToD"), 6, 1}});
            return {OrcForm::TimeOnDistance, CertificateToD(store, id, selector)};
          case IntMethod::PerformanceCurve:
            return performanceLine(race, entry, selector);
        }
        break;
      }
      case SingleKind::DoubleHanded:
        switch (method_) {
          case IntMethod::TimeOnTime:
            SetHandicapHeadings(race.data, {{QStringLiteral("dhToT"), 6, 4}});
            return {OrcForm::TimeOnTime, CertificateToT(store, id, 2)};
          case IntMethod::FixWindSpeed:
            SetHandicapHeadings(race.data, {{QStringLiteral("dhToD"), 6, 1}});
            return {OrcForm::TimeOnDistance, CertificateToD(store, id, 2)};
          case IntMethod::PerformanceCurve:
            // The double-handed performance line, as "Simple ..." uses its own.
            return performanceLine(race, entry, 2);
        }
        break;
      // Non-spinnaker uses selector 0 for time-on-time and 1 for time-on-distance; the
      // performance-curve method has no value and raises E:682-1.
      case SingleKind::NonSpinnaker:
        switch (method_) {
          case IntMethod::TimeOnTime:
            SetHandicapHeadings(race.data, {{QStringLiteral("ToT"), 6, 4}});
            return {OrcForm::TimeOnTime, CertificateNonSpi(store, id, 0)};
          case IntMethod::FixWindSpeed:
            SetHandicapHeadings(race.data, {{QStringLiteral("ToD"), 6, 1}});
            return {OrcForm::TimeOnDistance, CertificateNonSpi(store, id, 1)};
          case IntMethod::PerformanceCurve:
            throw ERaceCalculationError(QStringLiteral("[E:682-1] Bad ORCint certificate data (NONSpi=0) of yacht ") +
                                        SailAfterQuote(entry));
        }
        break;
      case SingleKind::TripleNumberInshore:
      case SingleKind::TripleNumberOffshore: {
        // Set 1 is inshore and 0 offshore. The heading reads "Tri-CR" for time-on-time and
        // "Tri-WL" otherwise.
        const int set = kind == SingleKind::TripleNumberInshore ? 1 : 0;
        const QString wind = TripleNumberWindLabel(tripleWind_);
        if (method_ == IntMethod::TimeOnTime) {
          SetHandicapHeadings(race.data, {{QStringLiteral("Tri-CR ") + wind, 6, 4}});
          return {OrcForm::TimeOnTime, CertificateTripleToT(store, id, set, tripleWind_)};
        }
        // Triple-number allowances score time-on-distance like the single
        // numbers, whichever time-on-distance method is set.
        SetHandicapHeadings(race.data, {{QStringLiteral("Tri-WL ") + wind, 6, 4}});
        return {OrcForm::TimeOnDistance, CertificateTripleToD(store, id, set, tripleWind_)};
      }
    }
    return {};
  }

  // A time factor below 0.001 in magnitude counts as absent (E:682). Otherwise both factors form a
  // performance line, corrected as Round(elapsed x h0 - L x h1).
  OrcHandicap performanceLine(RaceContext& race, const EntrySnapshot& entry, int selector) const {
    const PerformanceLineFactors line = CertificatePLS(race.store, entry.id(), selector);
    if (std::fabs(line.timeFactor) < 0.001) {
      throw ERaceCalculationError(QStringLiteral("[E:682] Bad ORCint certificate data (PLSA=0) of yacht ") +
                                  SailAfterQuote(entry));
    }
    SetHandicapHeadings(race.data, {{QStringLiteral("PLS-A"), 6, 3}, {QStringLiteral("PLS-B"), 5, 1}});
    return {OrcForm::PerformanceLine, line.timeFactor, line.distanceFactor};
  }

  // The miles a timed boat sailed: the constructed course up to its mark, or
  // the group's course length at its mark.
  double sailedLength(RaceContext& race, const EntrySnapshot& entry, const wErgInhType& boat) const {
    // Only called for the course kinds; std::get throws std::bad_variant_access for a single kind.
    // A variable course measures to the mark only when the race scores by marks and `boat.tonne`
    // is above 0; otherwise it uses the full length.
    if (std::get<OrcCourseKind>(kind_) == OrcCourseKind::VariableCourse) {
      return race.markScoring && boat.tonne > 0 ? ConstructedCourseLengthToMark(course_, boat.tonne, entry.sail())
                                                : course_.length;
    }
    const double length = race.courseLengthTo(kCourseLengthKey, boat);
    // Time per mile needs a course; the frame takes 0 as it is.
    if (!(length > 1e-7)) {
      throw ERaceCalculationError(QStringLiteral("[E:691] Invalid course length to mark") + InRace(race.race) +
                                  QStringLiteral(" for yacht ") + Quoted(entry.sail()));
    }
    return length;
  }

  // Pass 1 finds the winner's (highest) implied wind in list order, the
  // first boat winning a tie; pass 2 corrects every boat at that wind.
  void correctAtWinnersWind(RaceContext& race, const std::vector<TimedBoat>& boats) {
    // Pass 1's length and pace per boat, at the same index as `boats`, so pass 2 reads them
    // instead of measuring again.
    struct Sailed {
      double length;
      double secondsPerMile;
    };
    std::vector<Sailed> sailed;
    sailed.reserve(boats.size());
    double winnersWind = 0;
    double winnersSecondsPerMile = 0;
    for (const TimedBoat& timed : boats) {
      const double length = sailedLength(race, *timed.entry, *timed.boat);
      const double secondsPerMile = static_cast<double>(timed.boat->gesZeit) / length;
      // With FixWindSpeed every boat gets the same wind, so the strict > lets only the first boat
      // set the winner's pace, if that wind exceeds 0. With the performance curve, each boat's own
      // curve gives its wind. If no wind exceeds 0, both winner values stay 0.
      const double wind = method_ == IntMethod::FixWindSpeed
                              ? kOrcWindSpeeds[fixedWindIndex_]
                              : valuesOf(*timed.entry).curve->impliedWind(secondsPerMile);
      timed.boat->impwind = static_cast<float>(wind);
      if (wind > winnersWind) {
        winnersWind = wind;
        winnersSecondsPerMile = secondsPerMile;
      }
      sailed.push_back({length, secondsPerMile});
    }
    race.data.maxwindspeed = static_cast<float>(winnersWind);
    race.data.maxTAFreal = static_cast<float>(winnersSecondsPerMile);
    for (std::size_t i = 0; i < boats.size(); ++i) {
      const TimedBoat& timed = boats[i];
      // With 10 miles sailed, a pace of 650 s per mile, a winner's pace of 600 and this boat's
      // allowance of 620 at the winner's wind: 10 x (650 + 600 - 620) = 6300 s.
      const double allowance = valuesOf(*timed.entry).curve->allowanceAt(winnersWind);
      timed.boat->berZeit = OrcRoundTime(
          sailed[i].length * (sailed[i].secondsPerMile + winnersSecondsPerMile - allowance), race, *timed.entry);
      if (race.explaining()) {
        race.explain(*timed.boat, {.rule = ExplainRule::OrcWinnersWind,
                                   .inputs = {{u"elapsed"_qs, static_cast<double>(timed.boat->gesZeit)},
                                              {u"length"_qs, sailed[i].length},
                                              {u"wind"_qs, winnersWind},
                                              {u"pace"_qs, sailed[i].secondsPerMile},
                                              {u"winnerPace"_qs, winnersSecondsPerMile},
                                              {u"allowance"_qs, allowance}},
                                   .result = static_cast<double>(timed.boat->berZeit)});
      }
    }
  }

  // The defaults hold only until readSettings, which sets the kind and method for every race.
  IntKind kind_ = SingleKind::SimpleOffshore;
  IntMethod method_ = IntMethod::TimeOnTime;
  OrcCurve curve_ = OrcCurve::Natural;
  TripleNumberWind tripleWind_ = TripleNumberWind::Low;
  // Indexes kOrcWindSpeeds and the allowances; it is set only by readFixedWind.
  std::size_t fixedWindIndex_ = 0;
  // Filled only for a variable course; otherwise it keeps its default and is still passed to
  // CourseAllowances.
  ConstructedCourse course_;
  // Filled by boatHandicaps and read through valuesOf.
  QHash<QString, BoatValues> boats_;
};

}  // namespace

std::unique_ptr<RatingSystem> MakeOrcIntSystem() { return std::make_unique<OrcIntScoring>(); }

}  // namespace trg::core
