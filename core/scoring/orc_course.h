// ORCint course handicaps: the seven allowances (seconds per mile at the
// certificate winds) of a boat on one of the certificate's standard courses
// or on a course constructed from legs with wind and current, built from the
// certificate's polar. ORCint scoring (orc_scoring.h) uses them.
#pragma once

#include "core/scoring/performance_curve.h"
#include "core/store/race_file.h"

#include <QString>

#include <vector>

namespace trg::core {

// The "IMS-Handicap" kinds that score with course allowances.
enum class OrcCourseKind { CircularRandom, WindwardLeeward, OceanCourse, VariableCourse };

// "Circular-Random", "Windward/Leeward", "Ocean Course", "Variable Course".
QString OrcCourseKindName(OrcCourseKind kind);

struct ConstructedCourseLeg {
  double length = 0;            // nautical miles
  double course = 0;            // degrees
  double wind = 0;              // true wind direction, degrees
  double currentDirection = 0;  // where the current sets to, degrees
  double currentSpeed = 0;      // knots; 0 without current
};

// The legs of a constructed course as set for one race.
struct ConstructedCourse {
  int race = 0;
  std::vector<ConstructedCourseLeg> legs;
  double length = 0;  // all legs together
};

// No course has more legs; a larger count read from a file is refused.
inline constexpr int kMaxConstructedLegs = 999;

// Reads the legs of race `race` from group `groupId` ("IMS_Spez_schenkel..."
// keys); raises E:648 for a number of legs outside 1..kMaxConstructedLegs,
// E:649-E:653 for an unreadable leg value (or a negative length or current)
// and E:654 when the legs have no length together.
ConstructedCourse ReadConstructedCourse(const TData_RaceFile& store, const QString& groupId, int race);

// The length sailed by a boat scored `mark` marks before the finish: the
// first (legs - mark) legs. Raises E:592 for a mark the course does not have
// and E:691 when those legs have no length (`sail` names the boat).
double ConstructedCourseLengthToMark(const ConstructedCourse& course, int mark, const QString& sail);

// The seven course allowances of entry `id`: for the standard courses the
// certificate's own ("Imsbrief_HandicapCircularRandom" ... ; E:560-1, -2,
// -4), for "Variable Course" the time over the legs sailed to `mark`,
// divided by their length, from the certificate's polar (E:560-5 ... -15,
// E:586-14, -16 for a polar value that does not read or cannot be one, E:559,
// E:592 ... E:596, E:691). E:560 for an entry without ORC data.
WindAllowances CourseAllowances(const TData_RaceFile& store, const QString& id, OrcCourseKind kind,
                                const ConstructedCourse& course, int mark);

}  // namespace trg::core
