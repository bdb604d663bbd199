// The course commands: a group's stored course settings for one race
// (core/courses/course_settings), and the GPS geometry between positions
// (core/courses/trg_gpscalculation), which takes no regatta.
#include "cli/commands.h"
#include "cli/json_writer.h"
#include "core/base/value_text.h"
#include "core/courses/course_settings.h"
#include "core/courses/trg_gpscalculation.h"

#include <cmath>

namespace trg::cli {
namespace {

// Converts between degrees and the radians the GPS calculation uses: BearingBetween returns
// radians and DestinationPoint takes them.
constexpr double kPi = 3.1415926535897932385;

// The decimals the course windows show: lengths in thousandths of a mile,
// courses in whole degrees; positions in millionths of a degree (their text
// form in thousandths of a minute).
constexpr int kDistanceDecimals = 3;
constexpr int kCourseDecimals = 0;
constexpr int kPositionDecimals = 6;

// A number a command gives, as the text lines write it.
QString number(double value, int decimals) { return core::FloatToDotText(value, 0, decimals); }

// The same number in JSON.
double rounded(double value, int decimals) {
  // Rounds to the given decimals by scaling, for example 1.23456 with 3 gives round(1234.56) =
  // 1235 and then 1.235. Adding 0.0 turns a negative zero, as from rounding -0.3 to 0 decimals,
  // into +0 so JSON shows 0 rather than -0.
  const double scale = std::pow(10.0, decimals);
  return std::round(value * scale) / scale + 0.0;
}

// Reads two adjacent positional arguments, latitude at index and longitude at index + 1. The GPS
// commands pass 0 and 2, so two positions fill arguments 0 to 3. A nonzero result from
// ReadLatitude or ReadLongitude means the text was refused, which is a usage error.
core::GeoPosition positionArgument(const Invocation& invocation, int index) {
  core::GeoPosition position;
  const QString latitude = requireArgument(invocation, index, "LAT");
  const QString longitude = requireArgument(invocation, index + 1, "LON");
  if (core::ReadLatitude(latitude, position.latitude) != 0) {
    throw CommandError(kExitUsage, QStringLiteral("bad latitude \"%1\": decimal degrees from -90 to 90, "
                                                  "or N dd°mm.mmm' or dd°mm.mmm'N")
                                       .arg(latitude));
  }
  if (core::ReadLongitude(longitude, position.longitude) != 0) {
    throw CommandError(kExitUsage, QStringLiteral("bad longitude \"%1\": decimal degrees from -180 to 180, "
                                                  "or E ddd°mm.mmm' or ddd°mm.mmm'E")
                                       .arg(longitude));
  }
  return position;
}

// A command's result: what it gives, in the order given.
struct GpsResult {
  // Each command fills only what it computes. printGpsResult leaves every unset member out of both
  // the JSON and the text line.
  std::optional<double> distance;
  std::optional<double> course;
  std::optional<core::GeoPosition> position;
};

// JSON gets numbers rounded with rounded() and keys only for the present members. Text gets the
// same members through number(), joined by two spaces. A position appears twice in both forms: as
// decimal degrees and as the text form from LatitudeToText and LongitudeToText.
void printGpsResult(const GpsResult& result, bool json) {
  if (json) {
    JsonWriter out(stdout);
    out.beginObject();
    if (result.distance) {
      out.key("distance");
      out.value(rounded(*result.distance, kDistanceDecimals));
    }
    if (result.course) {
      out.key("course");
      out.value(rounded(*result.course, kCourseDecimals));
    }
    if (result.position) {
      out.key("latitude");
      out.value(rounded(result.position->latitude, kPositionDecimals));
      out.key("longitude");
      out.value(rounded(result.position->longitude, kPositionDecimals));
      out.key("latitudeText");
      out.value(core::LatitudeToText(result.position->latitude));
      out.key("longitudeText");
      out.value(core::LongitudeToText(result.position->longitude));
    }
    out.endObject();
    out.finish();
    return;
  }
  QStringList parts;
  if (result.distance) {
    parts.append(number(*result.distance, kDistanceDecimals) + u" NM"_qs);
  }
  if (result.course) {
    parts.append(number(*result.course, kCourseDecimals) + u'°');
  }
  if (result.position) {
    parts.append(number(result.position->latitude, kPositionDecimals) + u' ' +
                 number(result.position->longitude, kPositionDecimals) + u"  "_qs +
                 core::LatitudeToText(result.position->latitude) + u' ' +
                 core::LongitudeToText(result.position->longitude));
  }
  printLine(parts.join(u"  "_qs));
}

// Prints the course one line per field. Lengths are printed as the stored text, while leg numbers
// go through number() with 3, 0, 0, 2 and 0 decimals.
void printCourse(const QString& group, int race, const core::CourseDescription& course) {
  printLine(u"group: "_qs + group);
  printLine(u"race: "_qs + QString::number(race));
  printLine(u"scoring: "_qs + course.scoring);
  printLine(u"kind: "_qs + course.kind);
  printLine(u"method: "_qs + course.method);
  printLine(u"wind: "_qs + course.wind);
  for (const auto& [mark, length] : course.lengths) {
    printLine(QStringLiteral("length at mark %1: %2 NM").arg(mark).arg(length));
  }
  // Counts legs from 1: the pre-increment makes the first leg print as "leg 1".
  int l = 0;
  for (const core::ConstructedCourseLeg& leg : course.legs) {
    printLine(QStringLiteral("leg %1: %2 NM, course %3°, wind %4°, current %5 kn to %6°")
                  .arg(++l)
                  .arg(number(leg.length, 3), number(leg.course, 0), number(leg.wind, 0), number(leg.currentSpeed, 2),
                       number(leg.currentDirection, 0)));
  }
}

// Writes the same course as JSON. Each stored length text is converted to a number, and the key
// "angle" carries the leg's course.
void writeCourse(const QString& group, int race, const core::CourseDescription& course) {
  JsonWriter json(stdout);
  json.beginObject();
  json.key("group");
  json.value(group);
  json.key("race");
  json.value(race);
  json.key("scoring");
  json.value(course.scoring);
  json.key("method");
  json.value(course.method);
  json.key("kind");
  json.value(course.kind);
  json.key("wind");
  json.value(course.wind);
  json.key("lengths");
  json.beginArray();
  for (const auto& [mark, text] : course.lengths) {
    double length = 0;
    (void)core::DistanceFromText(text, length);  // described only when every length reads
    json.beginObject();
    json.key("mark");
    json.value(mark);
    json.key("length");
    json.value(length);
    json.endObject();
  }
  json.endArray();
  json.key("legs");
  json.beginArray();
  for (const core::ConstructedCourseLeg& leg : course.legs) {
    json.beginObject();
    json.key("length");
    json.value(leg.length);
    json.key("angle");
    json.value(leg.course);
    json.key("wind");
    json.value(leg.wind);
    json.key("current");
    json.beginObject();
    json.key("speed");
    json.value(leg.currentSpeed);
    json.key("direction");
    json.value(leg.currentDirection);
    json.endObject();
    json.endObject();
  }
  json.endArray();
  json.endObject();
  json.finish();
}

}  // namespace

// Checks the group and race options before opening the file. It then resolves both against the
// store and lets DescribeCourse build the description. JSON or text output is chosen by --format.
int runCourse(const Invocation& invocation) {
  const QString path = requireArgument(invocation, 0, "FILE");
  const bool json = jsonFormatRequested(invocation.format);
  // Both zero and several --group values are refused, because a course belongs to one group.
  if (invocation.groups.size() != 1) {
    throw CommandError(kExitUsage, QStringLiteral("course needs exactly one --group"));
  }
  if (invocation.race.isEmpty()) {
    throw CommandError(kExitUsage, QStringLiteral("course needs --race N"));
  }
  const auto store = openForReading(invocation, path);
  // Resolves the group among the "G " records with existingRecord. The value it returns, not the
  // typed text, is passed on and printed.
  const QString group = existingRecord(*store, invocation.groups.front(), u"G ");
  const int race = raceArgument(*store, invocation.race, "--race");
  const core::CourseDescriptionResult described = core::DescribeCourse(*store, group, race);
  // A non-empty error text from DescribeCourse is the only failure signal. It exits with
  // kExitFailure, since the arguments were already accepted.
  if (!described.error.isEmpty()) {
    throw CommandError(kExitFailure, quoted(described.error));
  }
  if (json) {
    writeCourse(group, race, described.course);
  } else {
    printCourse(group, race, described.course);
  }
  return kExitOk;
}

// Reports the distance only. No check for identical positions is made here, unlike runGpsBearing.
int runGpsDistance(const Invocation& invocation) {
  const bool json = jsonFormatRequested(invocation.format);
  const core::CourseAndDistanceResult leg =
      core::CourseAndDistance(positionArgument(invocation, 0), positionArgument(invocation, 2));
  // The brace order follows GpsResult: distance, course, position.
  printGpsResult({leg.distance, std::nullopt, std::nullopt}, json);
  return kExitOk;
}

// Converts both positions to spherical form for BearingBetween. A nonzero result is reported as
// the two positions being the same.
int runGpsBearing(const Invocation& invocation) {
  const bool json = jsonFormatRequested(invocation.format);
  const core::GeoPosition from = positionArgument(invocation, 0);
  const core::GeoPosition to = positionArgument(invocation, 2);
  double bearing = 0;
  if (core::BearingBetween(core::PositionToSpherical(from), core::PositionToSpherical(to), bearing) != 0) {
    throw CommandError(kExitUsage, QStringLiteral("the two positions are the same: no course between them"));
  }
  // Radians to degrees, for example pi/2 gives 90.
  printGpsResult({std::nullopt, bearing * 180 / kPi, std::nullopt}, json);
  return kExitOk;
}

// Takes the start position from arguments 0 and 1, the distance in nautical miles from argument 2
// and the course in degrees from argument 3.
int runGpsDestination(const Invocation& invocation) {
  const bool json = jsonFormatRequested(invocation.format);
  const core::GeoPosition start = positionArgument(invocation, 0);
  const QString distanceText = requireArgument(invocation, 2, "DISTANCE");
  const QString courseText = requireArgument(invocation, 3, "COURSE");
  double distance = 0;
  double course = 0;
  // A distance of 0 is accepted. Any negative or unreadable distance is a usage error.
  if (core::ReadTypedNumber(distanceText, distance) != 0 || distance < 0) {
    throw CommandError(kExitUsage, QStringLiteral("bad distance \"%1\": nautical miles, 0 or more").arg(distanceText));
  }
  // A course is typed as read from a compass: 1e308° or -90° is a typing
  // error, not a number of turns.
  if (core::ReadTypedNumber(courseText, course) != 0 || course < 0 || course > 360) {
    throw CommandError(kExitUsage, QStringLiteral("bad course \"%1\": degrees from 0 to 360").arg(courseText));
  }
  core::GeoPosition end;
  // Degrees to radians, for example 90 gives pi/2. A nonzero result from DestinationPoint means no
  // end position, reported with the typed texts.
  if (core::DestinationPoint(start, distance, course * kPi / 180, end) != 0) {
    throw CommandError(kExitUsage,
                       QStringLiteral("no destination found for %1 NM on %2°").arg(distanceText, courseText));
  }
  printGpsResult({std::nullopt, std::nullopt, end}, json);
  return kExitOk;
}

}  // namespace trg::cli
