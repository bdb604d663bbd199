// A constructed course is sailed with the certificate's polar: per wind
// speed, boat speeds at eight true wind angles plus the beat and run VMG at
// their optimum angles. Between the beat and run angles the speed is a
// four-point Lagrange interpolation in a table of at most 12 angles; inside
// the beat angle the boat tacks at the beat VMG, beyond the run angle it
// gybes at the run VMG.
#include "core/scoring/orc_course.h"

#include "core/base/value_text.h"
#include "core/scoring/race_calculation_types.h"
#include "core/store/certificate_records.h"
#include "core/store/ini_document.h"
#include "core/store/packed_value.h"

#include <cmath>
#include <optional>

namespace trg::core {
namespace {

constexpr double kPi = 3.1415926535897932385;
// These are the eight angles whose allowances the certificate lists. The table starts from them
// before the beat and run points replace its ends.
constexpr std::array<int, 8> kPolarAngles = {52, 60, 75, 90, 110, 120, 135, 150};
// The twelve points are the eight polar angles plus two beat and two run points. That count is
// reached when neither end replaces a polar angle.
constexpr std::size_t kMaxTablePoints = 12;

double cosDegrees(double degrees) { return std::cos(degrees * kPi / 180); }
double sinDegrees(double degrees) { return std::sin(degrees * kPi / 180); }

QString quotedSail(const TData_RaceFile& store, const QString& id) { return Quoted(store.Getkey(id, u"Nat+Segelnr")); }

// The angle between a heading and the wind direction, 0..180 degrees.
double windAngle(double heading, double wind) {
  // The wind angle folds the absolute difference into 0..180. For example, heading 350 and wind 10
  // give |340| = 340, which is above 180 and becomes 20.
  const double angle = std::fmod(std::fabs(heading - wind), 360.0);
  return angle > 180 ? 360 - angle : angle;
}

// The seven per-wind items (0, 1) .. (0, 7) of a certificate series key, as
// `Getkey` reads them (these keys default to empty), with one look-up.
using WindTexts = std::array<QString, 7>;

// The raw value is looked up once and unpacked as a float key. Only the part before
// kSegmentSeparator is split. Item 0 is skipped, and items 1..7 fill slots 0..6. A missing key or
// too few items leaves empty strings, which then fail to read where they are used.
WindTexts windSeries(const TData_RaceFile& store, const QString& id, QStringView key) {
  WindTexts items;
  const QString* raw = store.document().value(id, key);
  if (raw == nullptr) {
    return items;
  }
  const QString value = StringFromIniFileString(*raw, KEYTYP_type::_floatkey);
  const qsizetype segmentEnd = value.indexOf(kSegmentSeparator);
  const QList<QStringView> parts =
      QStringView(value).left(segmentEnd < 0 ? value.size() : segmentEnd).split(kItemSeparator);
  for (std::size_t k = 0; k < items.size(); ++k) {
    if (static_cast<qsizetype>(k) + 1 < parts.size()) {
      items[k] = parts[static_cast<qsizetype>(k) + 1].toString();
    }
  }
  return items;
}

// A boat's polar as its certificate holds it, every wind at once.
struct PolarTexts {
  // The key name carries the angle, e.g. "Imsbrief_HandicapVariable52".
  std::array<WindTexts, 8> atAngle;  // allowances at kPolarAngles
  WindTexts beat, beatAngle, run, runAngle;

  // All twelve series are read once here. The seven Polar objects built per wind then share these
  // texts instead of each looking the keys up again.
  PolarTexts(const TData_RaceFile& store, const QString& id) {
    for (std::size_t i = 0; i < kPolarAngles.size(); ++i) {
      atAngle[i] = windSeries(store, id, QStringLiteral("Imsbrief_HandicapVariable%1").arg(kPolarAngles[i]));
    }
    beat = windSeries(store, id, u"Imsbrief_HandicapVariableBeat");
    beatAngle = windSeries(store, id, u"Imsbrief_AngleVariableUp");
    run = windSeries(store, id, u"Imsbrief_HandicapVariableRun");
    runAngle = windSeries(store, id, u"Imsbrief_AngleVariableDown");
  }
};

// One boat's polar at one certificate wind speed (index 0..6), read in the
// order whose first fault the error names.
class Polar {
 public:
  // Allowances are seconds per mile, so 3600 / allowance gives knots (450 s/mile gives 8 knots).
  // The E:560 codes are 5..12 for the eight angles, 13 for the beat and 15 for the run. E:586
  // takes 14 for the beat angle and 16 for the run angle.
  Polar(const PolarTexts& texts, std::size_t wind, const QString& kind, const QString& yacht)
      : kind_(kind), yacht_(yacht) {
    std::array<double, 8> speeds{};
    for (std::size_t i = 0; i < kPolarAngles.size(); ++i) {
      speeds[i] = 3600 / allowance(texts.atAngle[i][wind], static_cast<int>(i) + 5);
    }
    beatVmg_ = 3600 / allowance(texts.beat[wind], 13);
    // The table needs the beat angles below 75 degrees and the run angles
    // above 120 to stay in order; no boat sails outside them.
    beatAngle_ = angle(texts.beatAngle[wind], 14, [](double a) { return a > 0 && a < 75; });
    runVmg_ = 3600 / allowance(texts.run[wind], 15);
    runAngle_ = angle(texts.runAngle[wind], 16, [](double a) { return a > 120 && a <= 180; });
    buildTable(speeds);
  }

  // Speed in knots at a true wind angle of 0..180 degrees.
  double speedAt(double angle) const {
    // Inside the beat angle, speed is beatVmg / cos(angle), so the speed made good into the wind
    // stays the beat VMG. For example, VMG 5 at angle 0 gives 5 knots. The run branch mirrors this
    // around 180.
    if (angle <= beatAngle_) {
      return beatVmg_ / cosDegrees(angle);
    }
    if (angle >= runAngle_) {
      return runVmg_ / cosDegrees(180 - angle);
    }
    return interpolate(angle);
  }

 private:
  double allowance(const QString& text, int code) const {
    double value = 0;
    // The allowance must also be positive, so that 3600 divided by it is a finite positive speed.
    if (TryTextToFloat(text, value) != 0 || value <= 0) {
      throw ERaceCalculationError(QStringLiteral("[E:560-%1] No valid handicaps for ").arg(code) + kind_ +
                                  QStringLiteral(" calculation of yacht ") + yacht_);
    }
    return value;
  }

  // `usable` receives the captureless range lambdas from the constructor, which convert to this
  // function pointer.
  double angle(const QString& text, int code, bool (*usable)(double)) const {
    double value = 0;
    if (TryTextToFloat(text, value) != 0 || !usable(value)) {
      throw ERaceCalculationError(QStringLiteral("[E:586-%1] No valid angles for ").arg(code) + kind_ +
                                  QStringLiteral(" calculation of yacht ") + yacht_);
    }
    return value;
  }

  // The two beat points replace the polar angles at or above the beat angle. A beat below 52 drops
  // none, 52..<60 drops the 52 point, and 60..<75 drops 52 and 60. Beat 42, for example, starts
  // the table 40, 42, 52, 60, ...
  void buildTable(const std::array<double, 8>& speeds) {
    std::vector<std::pair<double, double>> table;
    table.reserve(kMaxTablePoints);
    for (std::size_t i = 0; i < kPolarAngles.size(); ++i) {
      table.emplace_back(kPolarAngles[i], speeds[i]);
    }
    // The extra points at beatAngle - 2 and runAngle + 2 lie outside the interpolated range. They
    // give angles near the beat or run angle two neighbours on each side for the four-point
    // interpolation.
    const std::pair<double, double> beat[] = {{beatAngle_ - 2, beatVmg_ / cosDegrees(beatAngle_ - 2)},
                                              {beatAngle_, beatVmg_ / cosDegrees(beatAngle_)}};
    const auto replacedAtFront = beatAngle_ < 52 ? 0 : beatAngle_ < 60 ? 1 : 2;
    table.erase(table.begin(), table.begin() + replacedAtFront);
    table.insert(table.begin(), std::begin(beat), std::end(beat));

    const std::pair<double, double> run[] = {{runAngle_, runVmg_ / cosDegrees(180 - runAngle_)},
                                             {runAngle_ + 2, runVmg_ / cosDegrees(178 - runAngle_)}};
    const std::size_t n = table.size();
    // The end works the same way. A run above 150 drops nothing, a run above 135 drops the 150
    // point, and anything else drops 135 and 150. A run of 165 ends the table 150, 165, 167.
    const auto replacedAtEnd = runAngle_ > table[n - 1].first ? 0 : runAngle_ > table[n - 2].first ? 1 : 2;
    table.erase(table.end() - replacedAtEnd, table.end());
    table.insert(table.end(), std::begin(run), std::end(run));

    count_ = table.size();
    for (std::size_t i = 0; i < count_; ++i) {
      angles_[i] = table[i].first;
      speeds_[i] = table[i].second;
    }
  }

  // Lagrange through the two table points on either side of the angle.
  double interpolate(double angle) const {
    // `found` is the i with angles_[i-1] < angle < angles_[i] and points i-2..i+1 present. An
    // angle equal to a table angle returns that point's speed directly. With table 40, 42, 52,
    // ..., angle 50 gives found 2 and uses points 0..3.
    std::size_t found = 0;
    for (std::size_t i = 2; i < count_; ++i) {
      if (angle == angles_[i - 1]) {
        return speeds_[i - 1];
      }
      if (angles_[i - 1] < angle && angle < angles_[i] && i + 1 < count_) {
        found = i;
      }
    }
    if (found == 0) {
      // Zero means no interval had two points on each side of the angle.
      throw ERaceCalculationError(QStringLiteral("[E:559] Unexpected numeric error in lagrange interpolation."));
    }
    double speed = 0;
    // Each of the four points contributes its speed times the product of (angle − other) / (own −
    // other) over the other three points.
    for (std::size_t j = found - 2; j <= found + 1; ++j) {
      double weight = speeds_[j];
      for (std::size_t p = found - 2; p <= found + 1; ++p) {
        if (p != j) {
          weight *= (angle - angles_[p]) / (angles_[j] - angles_[p]);
        }
      }
      speed += weight;
    }
    return speed;
  }

  // kind_ and yacht_ are references, so a Polar must not outlive the strings it was built from.
  // CourseAllowances keeps those strings alive across its wind loop.
  const QString& kind_;
  const QString& yacht_;
  double beatAngle_ = 0, runAngle_ = 0, beatVmg_ = 0, runVmg_ = 0;
  std::array<double, kMaxTablePoints> angles_{}, speeds_{};
  std::size_t count_ = 0;
};

QString legError(int code, const char* text, int leg) {
  return QStringLiteral("[E:%1] ").arg(code) + QString::fromUtf8(text) + QString::number(leg);
}

// Seconds over the legs sailed, at one wind speed.
double timeOverLegs(const Polar& polar, const ConstructedCourse& course, std::size_t legsSailed, const QString& yacht) {
  double time = 0;
  // Only the first `legsSailed` legs count. Time is length in miles times 3600 over speed in
  // knots.
  for (std::size_t l = 0; l < legsSailed; ++l) {
    const ConstructedCourseLeg& leg = course.legs[l];
    const int number = static_cast<int>(l) + 1;
    double speed = polar.speedAt(windAngle(leg.course, leg.wind));
    // The negated test also catches a NaN from the interpolation.
    if (!(speed > 0)) {
      throw ERaceCalculationError(legError(593, "Could not calculate constructed-course boatspeed for leg ", number) +
                                  QStringLiteral(" using the ORCint certificate of yacht ") + yacht);
    }
    // A current of 0.0001 knots or less counts as none. This covers the small negative speeds
    // ReadConstructedCourse tolerates.
    if (leg.currentSpeed > 0.0001) {
      // `along` and `across` are the current's components relative to the course. The direction is
      // where the current sets to.
      const double along = cosDegrees(leg.currentDirection - leg.course) * leg.currentSpeed;
      const double across = sinDegrees(leg.currentDirection - leg.course) * leg.currentSpeed;
      // When the boat speed does not exceed the cross current, no heading can cancel it.
      if (std::fabs(speed) <= std::fabs(across)) {
        throw ERaceCalculationError(legError(594, "Yacht cannot compensate for cross-current speed at leg ", number) +
                                    QStringLiteral(", yacht ") + yacht + u'.');
      }
      // Head up into the cross current so that the course over ground stays.
      const double crab = std::atan(across / std::sqrt(speed * speed - across * across)) * 180 / kPi;
      // The speed is re-read once at the crabbed heading's wind angle, while the crab itself came
      // from the uncorrected speed. For example, speed 5 and across 3 give sqrt(25 − 9) = 4 and a
      // crab of atan(3/4) ≈ 36.87 degrees.
      const double throughWater = polar.speedAt(windAngle(leg.course - crab, leg.wind));
      if (!(throughWater > 0)) {
        throw ERaceCalculationError(legError(595, "Could not calculate constructed-course boatspeed for leg ", number) +
                                    QStringLiteral(" using current and the ORCint certificate of yacht ") + yacht);
      }
      // Speed over ground is the through-water speed's part along the course plus the current
      // along it.
      speed = cosDegrees(crab) * throughWater + along;
      if (!(speed > 0)) {
        throw ERaceCalculationError(
            legError(596, "Yacht cannot proceed against longitudinal-current speed at leg ", number) +
            QStringLiteral(", yacht ") + yacht);
      }
    }
    // For example, a 2-mile leg at 6 knots adds 1200 seconds.
    time += leg.length * 3600 / speed;
  }
  return time;
}

// The certificate's own allowances of a standard course, with the number
// of its E:560 variant.
struct StandardCourse {
  QStringView key;
  int code;
};

// Variable Course has no certificate key. The nullopt sends CourseAllowances on to the polar over
// the constructed legs.
std::optional<StandardCourse> standardCourse(OrcCourseKind kind) {
  switch (kind) {
    case OrcCourseKind::CircularRandom:
      return StandardCourse{u"Imsbrief_HandicapCircularRandom", 1};
    case OrcCourseKind::WindwardLeeward:
      return StandardCourse{u"Imsbrief_HandicapWindwardLeeward", 2};
    case OrcCourseKind::OceanCourse:
      return StandardCourse{u"Imsbrief_HandicapOceanCourse", 4};
    case OrcCourseKind::VariableCourse:
      return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

QString OrcCourseKindName(OrcCourseKind kind) {
  switch (kind) {
    case OrcCourseKind::CircularRandom:
      return QStringLiteral("Circular-Random");
    case OrcCourseKind::WindwardLeeward:
      return QStringLiteral("Windward/Leeward");
    case OrcCourseKind::OceanCourse:
      return QStringLiteral("Ocean Course");
    case OrcCourseKind::VariableCourse:
      return QStringLiteral("Variable Course");
  }
  return {};
}

ConstructedCourse ReadConstructedCourse(const TData_RaceFile& store, const QString& groupId, int race) {
  // The lambda yields a null string when the value reads and the unread text otherwise; the
  // callers test isNull.
  const auto legValue = [&](QStringView key, int leg, double& value) {
    const QString text = store.Getkey(groupId, key, race, leg);
    return TryTextToFloat(text, value) == 0 ? QString() : text;
  };
  // `fail` always throws, so the code after a failed check never runs with a bad value.
  const auto fail = [&](const char* text, const QString& value) {
    throw ERaceCalculationError(QString::fromUtf8(text) + Quoted(value) + InRace(race));
  };

  ConstructedCourse course;
  course.race = race;
  // The leg count sits at item (race, 0), and the legs at (race, 1..count).
  const QString countText = store.Getkey(groupId, u"IMS_Spez_schenkelanzahl", race, 0);
  int count = 0;
  if (TryTextToInt(countText, count) != 0 || count < 1 || count > kMaxConstructedLegs) {
    fail("[E:648] Invalid ORCint # of Legs: ", countText);
  }
  for (int l = 1; l <= count; ++l) {
    ConstructedCourseLeg leg;
    const QString length = store.Getkey(groupId, u"IMS_Spez_schenkel_laenge", race, l);
    // A leg may have length zero, as long as the course as a whole has a positive length.
    if (TryTextToFloat(length, leg.length) != 0 || leg.length < 0) {
      throw ERaceCalculationError(QStringLiteral("[E:649] Invalid ORCint leg length ") + Quoted(length) +
                                  QStringLiteral(" of ORCint leg ") + QString::number(l) + InRace(race));
    }
    if (const QString bad = legValue(u"IMS_Spez_schenkel_kursdir", l, leg.course); !bad.isNull()) {
      fail("[E:650] Invalid ORCint leg heading: ", bad);
    }
    if (const QString bad = legValue(u"IMS_Spez_schenkel_winddir", l, leg.wind); !bad.isNull()) {
      fail("[E:651] Invalid ORCint leg wind direction: ", bad);
    }
    const QString current = store.Getkey(groupId, u"IMS_Spez_schenkel_stromges", race, l);
    // The current is optional. A blank leaves both speed and direction at 0, and the direction is
    // read only when a speed is given.
    if (!TrimControl(current).isEmpty()) {
      if (TryTextToFloat(current, leg.currentSpeed) != 0 || leg.currentSpeed < -0.0001) {
        fail("[E:652] Invalid ORCint leg current speed: ", current);
      }
      if (const QString bad = legValue(u"IMS_Spez_schenkel_stromdir", l, leg.currentDirection); !bad.isNull()) {
        fail("[E:653] Invalid ORCint leg current direction: ", bad);
      }
    }
    course.length += leg.length;
    course.legs.push_back(leg);
  }
  // The negated comparison also refuses NaN.
  if (!(course.length > 1e-7)) {
    throw ERaceCalculationError(QStringLiteral("[E:654] Invalid ORCint overall course length (variable course)") +
                                InRace(race));
  }
  return course;
}

double ConstructedCourseLengthToMark(const ConstructedCourse& course, int mark, const QString& sail) {
  const int legs = static_cast<int>(course.legs.size());
  // Mark 0 means the whole course. The mark must be below the leg count, so at least one leg
  // remains: 5 legs and mark 2 sum the first 3.
  if (mark < 0 || mark >= legs) {
    throw ERaceCalculationError(QStringLiteral("[E:592] Mark ") + QString::number(mark) +
                                QStringLiteral(" is not possible for ") + QString::number(legs) +
                                QStringLiteral(" legs at yacht ") + Quoted(sail));
  }
  double length = 0;
  for (int l = 0; l < legs - mark; ++l) {
    length += course.legs[static_cast<std::size_t>(l)].length;
  }
  // A positive total is required because CourseAllowances divides by this length.
  if (!(length > 1e-7)) {
    throw ERaceCalculationError(QStringLiteral("[E:691] Invalid course length to mark") + InRace(course.race) +
                                QStringLiteral(" for yacht ") + Quoted(sail));
  }
  return length;
}

WindAllowances CourseAllowances(const TData_RaceFile& store, const QString& id, OrcCourseKind kind,
                                const ConstructedCourse& course, int mark) {
  const QString kindName = OrcCourseKindName(kind);
  const QString yacht = quotedSail(store, id);
  if (store.GetCertificateType(id) == certificateType::_NoCertificate) {
    throw ERaceCalculationError(QStringLiteral("[E:560] No valid handicaps for ") + kindName +
                                QStringLiteral(" calculation of yacht ") + yacht);
  }
  // All seven allowances start at zero.
  WindAllowances allowances{};
  if (const auto standard = standardCourse(kind)) {
    const WindTexts texts = windSeries(store, id, standard->key);
    for (std::size_t k = 0; k < allowances.size(); ++k) {
      // Each of the seven items must read, but no range is checked for a standard course.
      if (TryTextToFloat(texts[k], allowances[k]) != 0) {
        throw ERaceCalculationError(QStringLiteral("[E:560-%1] No valid handicaps for ").arg(standard->code) +
                                    kindName + QStringLiteral(" calculation of yacht ") + yacht);
      }
    }
    return allowances;
  }
  // Checks the mark against the legs; the legs sailed then have a length.
  const double sailed = ConstructedCourseLengthToMark(course, mark, store.Getkey(id, u"Nat+Segelnr"));
  // The mark was validated just above, so this subtraction cannot wrap.
  const auto legsSailed = course.legs.size() - static_cast<std::size_t>(mark);
  const PolarTexts polar(store, id);
  for (std::size_t k = 0; k < allowances.size(); ++k) {
    // A new Polar is built for each of the seven winds. A faulty polar value at any wind aborts
    // the whole calculation.
    const Polar polarAtWind(polar, k, kindName, yacht);
    // For example, 3 miles sailed in 1500 seconds give 500 seconds per mile.
    allowances[k] = timeOverLegs(polarAtWind, course, legsSailed, yacht) / sailed;
  }
  return allowances;
}

}  // namespace trg::core
