// GPS course geometry on a spherical earth measured in nautical miles: the
// text forms in which course grids hold positions, directions and lengths,
// the great-circle distance and course between two positions, and the end of
// a leg. The course grid and its file are in course_grid.h.
#pragma once

#include <QString>
#include <QStringView>

namespace trg::core {

inline constexpr double kNauticalMilesPerRadian = 3437.74677;

// Decimal degrees, north and east positive.
struct GeoPosition {
  double latitude = 0;
  double longitude = 0;
};

// Colatitude theta (0 at the north pole, pi at the south pole) and longitude
// phi, in radians.
struct SphericalPoint {
  double theta = 0;
  double phi = 0;
};

// The readers return 0 on success and anything else on failure; the value is
// set only on success.

// "N dd°mm.mmm'" (exactly 12 characters; a lower-case letter is taken as its
// upper case) and "E ddd°mm.mmm'" (13 characters), south and west negative.
// Minutes of 60 or more fail, and so does a text beyond 90° (180°), so that
// every accepted position is written again as it was read.
[[nodiscard]] int LatitudeFromText(QStringView text, double& degrees);
[[nodiscard]] int LongitudeFromText(QStringView text, double& degrees);
// A number typed anywhere else, "." or "," as its decimal mark.
[[nodiscard]] int ReadTypedNumber(QString text, double& value);
// A position typed anywhere else: the text form, degrees and minutes with
// the hemisphere letter before or after and blanks or none between
// ("N47°51.000'", "47°51,5'N"), or decimal degrees (any finite number within
// ±90°, ±180°); "." or "," as decimal mark.
[[nodiscard]] int ReadLatitude(const QString& text, double& degrees);
[[nodiscard]] int ReadLongitude(const QString& text, double& degrees);
// The text forms, the minutes rounded to thousandths (halves to even); an
// empty text for a value outside ±90° (±180°) or not a number.
QString LatitudeToText(double degrees);
QString LongitudeToText(double degrees);

// A compass direction in degrees (any finite number, "." or the system
// decimal separator) as radians: a negative value is brought into [0, 360),
// one above 360 into (0, 360], so that 360 stays 360.
[[nodiscard]] int DirectionFromText(const QString& text, double& radians);
// The same bringing into range, in degrees.
double DirectionDegrees(double degrees);
// A length or speed: a finite number of at least 0.
[[nodiscard]] int DistanceFromText(const QString& text, double& value);

// `degrees` brought into [0, 360), as the rotation of a course needs it.
double CompassDegrees(double degrees);

// The arc cosine by bisection to 1e-10: 0 for x >= 1, pi for x <= -1.
double ArcCosine(double x);

// theta into [0, pi] (crossing a pole turns the longitude by pi) and phi into
// [-pi, pi].
void NormalizeSpherical(SphericalPoint& point);
SphericalPoint PositionToSpherical(GeoPosition position);  // normalised
GeoPosition SphericalToPosition(SphericalPoint point);
struct UnitVector {
  double x = 0;
  double y = 0;
  double z = 0;
};
UnitVector SphericalToVector(SphericalPoint point);
// Only for a frame whose longitude origin is near the vector (the arc tangent
// of y/x covers -90° to 90°).
SphericalPoint VectorToSpherical(UnitVector vector);
// The great-circle angle between two points, radians.
double AngularDistance(SphericalPoint a, SphericalPoint b);

// The mid-latitude course from `from` to `to`, radians in [0, 2 pi)
// clockwise from north; fails (-1) when the points coincide. The longitude
// difference is not wrapped: courses across the 180° meridian are not served.
[[nodiscard]] int BearingBetween(SphericalPoint from, SphericalPoint to, double& bearing);

struct CourseAndDistanceResult {
  double distance = 0;  // nautical miles
  double course = 0;    // degrees; both 0 for the same point
};
CourseAndDistanceResult CourseAndDistance(GeoPosition from, GeoPosition to);

// The end of a leg of `distance` nautical miles on course `course` (radians)
// from `start`, found by a search whose course agrees within 1e-6 radians; a
// leg of length 0 ends where it starts. Fails (-1) when the point found is
// off the distance by more than 1e-4 radians of arc, or when the search does
// not settle within its bound of steps; `end` is then unchanged.
[[nodiscard]] int DestinationPoint(GeoPosition start, double distance, double course, GeoPosition& end);

}  // namespace trg::core
