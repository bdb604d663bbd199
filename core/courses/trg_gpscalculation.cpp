// Angles are wrapped with a remainder rather than by adding turns in a loop,
// so that a typed 1e300 costs one step. The searches (ArcCosine,
// DestinationPoint) are bounded: a course grid is recomputed on every click.
#include "core/courses/trg_gpscalculation.h"

#include "core/base/value_text.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

namespace trg::core {
namespace {

constexpr double kPi = 3.1415926535897932385;
constexpr double kTwoPi = 6.283185307179586477;
constexpr double kHalfPi = 1.5707963267948966193;
// The degree sign of both the fixed coordinate form and the typed one.
constexpr QChar kDegreeSign(0x00B0);

// `value` brought into [low, low + period] as adding or subtracting whole
// periods one at a time would: a value below gives [low, low + period), one
// above (low, low + period].
double wrapInto(double value, double low, double period) {
  const double high = low + period;
  // Above the range: 370 with low 0 and period 360 gives 10, while 720 leaves a rest of 0 and
  // gives 360, where stepping down whole turns would stop.
  if (value > high) {
    const double rest = std::fmod(value - low, period);
    return rest == 0 ? high : low + rest;
  }
  // std::fmod keeps the sign of value - low, so the rest is negative here: -10 gives 350, and -360
  // leaves a rest of 0 and gives 0.
  if (value < low) {
    const double rest = std::fmod(value - low, period);
    return rest == 0 ? low : low + period + rest;
  }
  return value;
}

// The fixed text form of a coordinate: its length, hemisphere letters, degree digits and largest
// absolute degrees.
struct CoordinateLayout {
  qsizetype length;
  QChar positive;
  QChar negative;
  int degreeDigits;
  double limit;
};

// "N 54°30.500'" is 12 characters: letter, blank, 2 degree digits, degree sign, 2 minute digits,
// point, 3 thousandths and the minute sign; a longitude has 3 degree digits, so 13.
constexpr CoordinateLayout kLatitude{12, u'N', u'S', 2, 90};
constexpr CoordinateLayout kLongitude{13, u'E', u'W', 3, 180};

std::optional<int> digitValue(QChar ch) {
  if (ch >= u'0' && ch <= u'9') {
    // Only ASCII 0 to 9 count; other Unicode digits are refused.
    return ch.unicode() - u'0';
  }
  return std::nullopt;
}

// Reads `count` digits from `at` as one number.
std::optional<int> digits(QStringView text, qsizetype at, int count) {
  // The caller keeps at + count within text; coordinateFromText checks the length before any call.
  int value = 0;
  for (int i = 0; i < count; ++i) {
    const std::optional<int> digit = digitValue(text[at + i]);
    if (!digit) {
      return std::nullopt;
    }
    value = value * 10 + *digit;
  }
  return value;
}

int coordinateFromText(QStringView text, const CoordinateLayout& layout, double& degrees) {
  if (text.size() != layout.length) {
    return -1;
  }
  // The hemisphere letter is read in either case.
  const QChar hemisphere = text[0].toUpper();
  // For a latitude the degree sign sits at 4, the minutes at 5 and 6, the point at 7, the
  // thousandths at 8 to 10 and the minute sign at 11.
  const qsizetype degreeSign = 2 + layout.degreeDigits;
  if ((hemisphere != layout.positive && hemisphere != layout.negative) || text[1] != u' ' ||
      text[degreeSign] != kDegreeSign || text[degreeSign + 3] != u'.' || text[degreeSign + 7] != u'\'') {
    return -1;
  }
  const std::optional<int> whole = digits(text, 2, layout.degreeDigits);
  const std::optional<int> minutes = digits(text, degreeSign + 1, 2);
  const std::optional<int> thousandths = digits(text, degreeSign + 4, 3);
  // "54°60.000'" is no way of writing 55°: a typing error.
  if (!whole || !minutes || !thousandths || *minutes >= 60) {
    return -1;
  }
  // "S 54°30.500'" gives 54 + 30.5 / 60 = 54.508333, made negative for the south below.
  double value = *whole + (*minutes + *thousandths / 1000.0) / 60;
  // "N 90°00.001'" is over the limit and refused; degrees is left untouched on every refusal.
  if (value > layout.limit) {
    return -1;
  }
  degrees = hemisphere == layout.negative ? -value : value;
  return 0;
}

QString coordinateToText(double degrees, const CoordinateLayout& layout) {
  // A negated test, so that NaN is refused too and gives an empty text.
  if (!(std::fabs(degrees) <= layout.limit)) {
    return {};
  }
  // Thousandths of a minute; at most 10,800,000, halves to the even count.
  const auto count = static_cast<std::int64_t>(std::nearbyint(std::fabs(degrees) * 60000));
  // -54.508333 gives a count of 3,270,500: 54 whole degrees and a rest of 30,500, written "S
  // 54°30.500'".
  const std::int64_t whole = count / 60000;
  const std::int64_t rest = count % 60000;
  // A value that rounds to zero has no hemisphere to show.
  return QString(degrees < 0 && count > 0 ? layout.negative : layout.positive) + u' ' +
         QStringLiteral("%1").arg(whole, layout.degreeDigits, 10, QChar(u'0')) + kDegreeSign +
         QStringLiteral("%1.%2'").arg(rest / 1000, 2, 10, QChar(u'0')).arg(rest % 1000, 3, 10, QChar(u'0'));
}

// Degrees and minutes as typed: the hemisphere letter before or after, blanks
// anywhere between the parts, minutes with "." or "," and any decimals.
int readDegreesMinutes(const QString& text, const CoordinateLayout& layout, double& degrees) {
  static const QRegularExpression form(
      QStringLiteral("^([NSEW])?\\s*(\\d{1,3})\\s*\u00B0\\s*(\\d{1,2}(?:[.,]\\d+)?)\\s*'?\\s*([NSEW])?$"),
      QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch match = form.match(text);
  // Exactly one hemisphere letter must be present: both or neither is refused.
  if (!match.hasMatch() || match.captured(1).isEmpty() == match.captured(4).isEmpty()) {
    return -1;
  }
  // Whichever capture holds the letter; the other is empty.
  const QChar hemisphere = (match.captured(1) + match.captured(4)).front().toUpper();
  double minutes = 0;
  // A longitude letter for a latitude is refused; the minutes may use a comma, so "54° 30,5 N"
  // gives 54.508333.
  if ((hemisphere != layout.positive && hemisphere != layout.negative) ||
      ReadTypedNumber(match.captured(3), minutes) != 0 || minutes >= 60) {
    return -1;
  }
  const double value = match.captured(2).toInt() + minutes / 60;
  if (value > layout.limit) {
    return -1;
  }
  degrees = hemisphere == layout.negative ? -value : value;
  return 0;
}

int readCoordinate(const QString& text, const CoordinateLayout& layout, double& degrees) {
  const QString trimmed = text.trimmed();
  // The fixed form is tried first, then typed degrees and minutes, then a plain decimal degree
  // value.
  if (coordinateFromText(trimmed, layout, degrees) == 0 || readDegreesMinutes(trimmed, layout, degrees) == 0) {
    return 0;
  }
  double value = 0;
  // The number reading's fault is passed on as it is; "-54,5" reads as -54.5.
  if (const int fault = ReadTypedNumber(trimmed, value); fault != 0) {
    return fault;
  }
  if (std::fabs(value) > layout.limit) {
    return -1;
  }
  degrees = value;
  return 0;
}

}  // namespace

int ReadTypedNumber(QString text, double& value) {
  // A comma is the decimal point only if no point is present and it is the single comma: "54,5"
  // becomes 54.5, while "1,234.5" and "1,2,3" go through unchanged.
  if (!text.contains(u'.') && text.count(u',') == 1) {
    text.replace(u',', u'.');
  }
  return TryTextToFloat(text, value);
}

int ReadLatitude(const QString& text, double& degrees) { return readCoordinate(text, kLatitude, degrees); }
int ReadLongitude(const QString& text, double& degrees) { return readCoordinate(text, kLongitude, degrees); }

int LatitudeFromText(QStringView text, double& degrees) { return coordinateFromText(text, kLatitude, degrees); }
int LongitudeFromText(QStringView text, double& degrees) { return coordinateFromText(text, kLongitude, degrees); }
QString LatitudeToText(double degrees) { return coordinateToText(degrees, kLatitude); }
QString LongitudeToText(double degrees) { return coordinateToText(degrees, kLongitude); }

int DirectionFromText(const QString& text, double& radians) {
  double value = 0;
  if (const int fault = TryTextToFloat(text, value); fault != 0) {
    return fault;
  }
  // The degrees are wrapped into [0, 360] first: -90 gives 270, that is 3π/2.
  radians = DirectionDegrees(value) * kPi / 180;
  return 0;
}

// Adding 0 turns a -0 into 0, which writes without a sign.
double DirectionDegrees(double degrees) { return wrapInto(degrees, 0, 360) + 0.0; }

int DistanceFromText(const QString& text, double& value) {
  double read = 0;
  if (const int fault = TryTextToFloat(text, read); fault != 0) {
    return fault;
  }
  // A negative distance is refused with -1, leaving value untouched.
  if (read < 0) {
    return -1;
  }
  value = read;
  return 0;
}

double CompassDegrees(double degrees) {
  // Unlike DirectionDegrees the result is half-open, [0, 360): -90 gives 270 and 720 gives 0.
  const double rest = std::fmod(degrees, 360.0);
  const double wrapped = rest < 0 ? rest + 360 : rest;
  return wrapped >= 360 ? 0 : wrapped;  // a tiny negative rest plus 360 rounds to 360
}

double ArcCosine(double x) {
  if (x >= 1) {
    return 0;
  }
  if (x <= -1) {
    return kPi;
  }
  // As cos falls on [0, π], result only grows toward acos(x), each refused step halving the step;
  // from π/4 it halves 33 times before dropping under 1e-10, which is also the accuracy.
  double result = 0;
  double step = kPi / 4;
  while (true) {
    if (x < std::cos(result + step)) {
      result += step;
    } else {
      step /= 2;
      if (step < 1e-10) {
        return result;
      }
    }
  }
}

void NormalizeSpherical(SphericalPoint& point) {
  // Theta first goes into [0, 2π]; past π it has crossed a pole, so it is mirrored back and phi
  // turned by half a turn: 3π/2 becomes π/2.
  point.theta = wrapInto(point.theta, 0, kTwoPi);
  if (point.theta > kPi) {
    point.theta = kTwoPi - point.theta;
    point.phi -= kPi;
  }
  // Then phi goes into [-π, π].
  point.phi = wrapInto(point.phi, -kPi, kTwoPi);
}

SphericalPoint PositionToSpherical(GeoPosition position) {
  // Theta is the angle from the north pole: latitude 90 gives 0, latitude 0 gives π/2; phi is the
  // longitude in radians.
  SphericalPoint point{kHalfPi - position.latitude / 360 * kTwoPi, position.longitude / 360 * kTwoPi};
  NormalizeSpherical(point);
  return point;
}

GeoPosition SphericalToPosition(SphericalPoint point) {
  // No normalization here; the point is taken as given.
  return {(kHalfPi - point.theta) * 360 / kTwoPi, point.phi * 360 / kTwoPi};
}

UnitVector SphericalToVector(SphericalPoint point) {
  // A unit vector with z along the pole axis and x toward longitude 0.
  return {std::sin(point.theta) * std::cos(point.phi), std::sin(point.theta) * std::sin(point.phi),
          std::cos(point.theta)};
}

SphericalPoint VectorToSpherical(UnitVector vector) {
  SphericalPoint point;
  if (vector.x == 0) {
    point.phi = vector.y > 0 ? kHalfPi : -kHalfPi;
  } else {
    // atan gives phi only within (-π/2, π/2), whatever the sign of x; DestinationPoint checks each
    // point's distance for this.
    point.phi = std::atan(vector.y / vector.x);
  }
  if (vector.z == 0) {
    point.theta = kHalfPi;
  } else {
    point.theta = std::atan(std::sqrt(vector.x * vector.x + vector.y * vector.y) / vector.z);
    // The arc tangent is negative below the equator plane; adding π keeps theta in [0, π].
    if (point.theta < 0) {
      point.theta += kPi;
    }
  }
  return point;
}

double AngularDistance(SphericalPoint a, SphericalPoint b) {
  const UnitVector u = SphericalToVector(a);
  const UnitVector w = SphericalToVector(b);
  // The dot product of two unit vectors is the cosine of their angle; ArcCosine takes rounding
  // past ±1 to 0 or π.
  return std::fabs(ArcCosine(u.x * w.x + u.y * w.y + u.z * w.z));
}

int BearingBetween(SphericalPoint from, SphericalPoint to, double& bearing) {
  // A local flat estimate: the longitude difference scaled by the sine of the mean colatitude, and
  // the northward part as the fall in colatitude.
  const double east = std::sin((from.theta + to.theta) / 2) * (to.phi - from.phi);
  const double north = from.theta - to.theta;
  // Points closer than 1e-10 in both parts have no bearing and give -1, leaving bearing untouched.
  if (std::fabs(east) < 1e-10 && std::fabs(north) < 1e-10) {
    return -1;
  }
  double result = 0;
  // A north part under 1e-8 counts as due east or west: from (π/2, 0) to (π/2, 0.01) gives π/2,
  // that is 90°.
  if (std::fabs(north) <= 1e-8) {
    result = east >= 0 ? kHalfPi : -kHalfPi;
  } else if (north > 0) {
    result = std::atan(east / north);
  } else {
    // A southward part needs half a turn added to the arc tangent, on the side of the east part.
    result = std::atan(east / north) + (east >= 0 ? kPi : -kPi);
  }
  // Negative results go into [0, 2π), so the bearing is never below 0.
  bearing = result < 0 ? wrapInto(result, 0, kTwoPi) : result;
  return 0;
}

CourseAndDistanceResult CourseAndDistance(GeoPosition from, GeoPosition to) {
  const SphericalPoint a = PositionToSpherical(from);
  const SphericalPoint b = PositionToSpherical(to);
  double bearing = 0;
  if (BearingBetween(a, b, bearing) != 0) {
    // Coincident points give the default result.
    return {};
  }
  // Distance in nautical miles, course in degrees.
  return {AngularDistance(a, b) * kNauticalMilesPerRadian, bearing * 180 / kPi};
}

int DestinationPoint(GeoPosition start, double distance, double course, GeoPosition& end) {
  // Each turn of the search a quarter of the step; a few hundred steps reach
  // the 1e-6 the search asks for many times over.
  constexpr int kMaxSteps = 2000;
  // A zero distance needs no search and skips the bearing check, which refuses coincident points.
  if (distance == 0) {
    end = start;
    return 0;
  }
  const SphericalPoint origin = PositionToSpherical(start);
  const double arc = distance / kNauticalMilesPerRadian;
  const double sinTheta = std::sin(origin.theta);
  const double cosTheta = std::cos(origin.theta);
  const double sinArc = std::sin(arc);
  const double cosArc = std::cos(arc);
  const UnitVector originVector = SphericalToVector(origin);
  double step = kPi / 4;
  double bestError = 10 * kPi;
  // course is in radians, as it is compared with BearingBetween's result below; the first guess is
  // π - course.
  double trial = kPi - course;
  for (int i = 0; i < kMaxSteps; ++i) {
    const double angle = trial;
    // The point at arc from the origin in the direction of the trial angle, found with the
    // origin's longitude taken as 0 and added back after.
    SphericalPoint point =
        VectorToSpherical({cosTheta * sinArc * std::cos(angle) + sinTheta * cosArc, sinArc * std::sin(angle),
                           -sinTheta * sinArc * std::cos(angle) + cosTheta * cosArc});
    point.phi += origin.phi;
    NormalizeSpherical(point);
    // The point lies at the arc by its making; the check catches a lost
    // quadrant of the arc tangent, which 1e-4 tells apart without the
    // bisection's 1e-10 (and its cost, on every step of every leg).
    const UnitVector u = SphericalToVector(point);
    const double distance =
        std::acos(std::clamp(u.x * originVector.x + u.y * originVector.y + u.z * originVector.z, -1.0, 1.0));
    double bearing = 0;
    if (std::fabs(distance - arc) > 1e-4 || BearingBetween(origin, point, bearing) != 0) {
      return -1;
    }
    // The smaller of the two angles between bearing and course, in [0, π].
    double error = std::fmod(std::fabs(bearing - course), kTwoPi);
    if (error >= kPi) {
      error = kTwoPi - error;
    }
    if (error < 1e-6) {
      end = SphericalToPosition(point);
      return 0;
    }
    // While the error does not grow the trial moves on by step; once it grows, it goes back before
    // the last move and a quarter step further, and the step turns to a quarter in the other
    // direction.
    if (error <= bestError) {
      bestError = error;
      trial += step;
    } else {
      trial = angle - step - step / 4;
      step = -step / 4;
    }
  }
  // No bearing within 1e-6 in kMaxSteps turns gives -1, leaving end untouched.
  return -1;
}

}  // namespace trg::core
