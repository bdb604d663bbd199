// The course grid's computations and the course file both windows share.
#include "core/courses/course_grid.h"

#include "core/scoring/orc_course.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace trg::core {
namespace {

// Four legs round a square of 1 NM from 54°N 10°E.
CourseGrid squareCourse() {
  // Four legs give five points; only the start point is set here, and the others are filled in by
  // CalculateCoursePoints.
  CourseGrid grid;
  ResizeCourse(grid, 4);
  grid.points[0] = {u"N 54°00.000'"_qs, u"E 010°00.000'"_qs};
  const char* courses[] = {"0", "90", "180", "270"};
  for (std::size_t i = 0; i < 4; ++i) {
    grid.legs[i].length = u"1.000"_qs;
    grid.legs[i].course = QString::fromLatin1(courses[i]);
  }
  return grid;
}

// One nautical mile north is one arc minute of latitude, so point 1 is N 54°01.000' and the closed
// square ends back at 54°00.000'. Courses read back right-aligned in three characters. Both
// calculations return the number of legs they completed.
TEST(CourseGrid, PointsAndLegsComputeEachOther) {
  CourseGrid grid = squareCourse();
  EXPECT_EQ(CalculateCoursePoints(grid), 4);
  EXPECT_EQ(grid.points[1].latitude, u"N 54°01.000'");
  EXPECT_EQ(grid.points[1].longitude, u"E 010°00.000'");
  EXPECT_EQ(grid.points[4].latitude, u"N 54°00.000'");
  EXPECT_EQ(CalculateCourseLegs(grid), 4);
  EXPECT_EQ(grid.legs[0].length, u"1.000");
  EXPECT_EQ(grid.legs[0].course, u"  0");
  EXPECT_EQ(grid.legs[1].course, u" 90");
  EXPECT_EQ(grid.legs[3].course, u"270");
  EXPECT_EQ(CourseTotalLength(grid), u"4.000");
}

// With leg 1's length cleared, only leg 0 is computed and point 2 keeps its old text. The total is
// empty rather than a partial sum. Leg computation also stops after leg 0, because point 2 does
// not read as a position.
TEST(CourseGrid, ComputationsStopAtTheFirstLegThatDoesNotRead) {
  CourseGrid grid = squareCourse();
  grid.legs[1].length.clear();
  grid.points[2] = {u"old"_qs, u"old"_qs};
  EXPECT_EQ(CalculateCoursePoints(grid), 1);
  EXPECT_EQ(grid.points[1].latitude, u"N 54°01.000'");
  EXPECT_EQ(grid.points[2].latitude, u"old");
  EXPECT_EQ(CourseTotalLength(grid), QString());
  EXPECT_EQ(CalculateCourseLegs(grid), 1);
}

TEST(CourseGrid, RotateAndScale) {
  CourseGrid grid = squareCourse();
  grid.legs[0].wind = u"350"_qs;
  grid.legs[0].currentDirection = u"NW"_qs;
  // A turn of 370 acts as 10, and wind 350 wraps to 0. NW is not a number, so it stays. INT_MIN
  // reduced mod 360 is −128, which equals 232, so course 10 becomes 242 in one step. With the flag
  // false, the wind keeps its value.
  RotateCourse(grid, 370, true);
  EXPECT_EQ(grid.legs[0].course, u" 10");
  EXPECT_EQ(grid.legs[3].course, u"280");
  EXPECT_EQ(grid.legs[0].wind, u"  0");
  EXPECT_EQ(grid.legs[0].currentDirection, u"NW");
  // Turned by the most a whole number holds: one step, not millions.
  RotateCourse(grid, std::numeric_limits<int>::min(), false);
  EXPECT_EQ(grid.legs[0].course, u"242");
  EXPECT_EQ(grid.legs[0].wind, u"  0");
  // Factors 0.005 and 101 are refused and leave lengths at 1.000. 100 is accepted, giving 100.000
  // per leg and a total of 400.000.
  EXPECT_FALSE(ScaleCourse(grid, 0.005));
  EXPECT_FALSE(ScaleCourse(grid, 101));
  EXPECT_EQ(grid.legs[0].length, u"1.000");
  EXPECT_TRUE(ScaleCourse(grid, 100));
  EXPECT_EQ(grid.legs[0].length, u"100.000");
  EXPECT_EQ(CourseTotalLength(grid), u"400.000");
}

TEST(CourseGrid, LegCountIsBounded) {
  CourseGrid grid;
  // A count of one million is clamped to kMaxConstructedLegs. A negative count gives no legs but
  // keeps the start point.
  ResizeCourse(grid, 1000000);
  EXPECT_EQ(grid.legs.size(), static_cast<std::size_t>(kMaxConstructedLegs));
  EXPECT_EQ(grid.points.size(), grid.legs.size() + 1);
  ResizeCourse(grid, -5);
  EXPECT_TRUE(grid.legs.empty());
  EXPECT_EQ(grid.points.size(), 1u);
}

TEST(CourseGrid, FileRoundTripsBetweenTheTwoWindows) {
  CourseGrid orcInt = squareCourse();
  ASSERT_EQ(CalculateCoursePoints(orcInt), 4);
  orcInt.legs[0].wind = u"225"_qs;
  orcInt.legs[0].currentSpeed = u"0.5"_qs;
  orcInt.legs[0].currentDirection = u"90"_qs;
  orcInt.legs[2].course = u"NW"_qs;
  // With true, each leg line holds length, course, wind, current speed and current direction. The
  // 9 newlines are the start point plus a leg line and a point line for each of the four legs.
  const QByteArray text = CourseFileText(orcInt, true);
  EXPECT_TRUE(text.startsWith(" 54.000000\t 10.000000\r\n  1.0000\t   0.0\t 225.0\t  0.50\t  90.0\r\n"));
  EXPECT_EQ(text.count('\n'), 9);
  // The GPS window reads length and course and leaves the rest.
  std::optional<CourseGrid> loaded = CourseFromFileText(text);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->legs.size(), 4u);
  EXPECT_EQ(loaded->points[1], orcInt.points[1]);
  EXPECT_EQ(loaded->legs[0].length, u"1.000");
  EXPECT_EQ(loaded->legs[0].course, u"  0");
  EXPECT_EQ(loaded->legs[0].wind, u"225");
  EXPECT_EQ(loaded->legs[0].currentSpeed, u"0.50");
  EXPECT_EQ(loaded->legs[0].currentDirection, u" 90");
  // Leg 2's course NW does not read as degrees, so the file round trip leaves that cell empty.
  EXPECT_EQ(loaded->legs[2].course, QString());
  // Saved by the GPS window (two fields a leg), loaded by the ORCint window.
  loaded = CourseFromFileText(CourseFileText(*loaded, false));
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->legs[0].course, u"  0");
  EXPECT_EQ(loaded->legs[0].wind, QString());

  test::TempFolder folder;
  // A false result means the save succeeded. LoadCourseFile reports a failure in error and leaves
  // grid empty.
  ASSERT_FALSE(SaveCourseFile(orcInt, folder.path(u"c.csv"_qs), true));
  const CourseFileResult file = LoadCourseFile(folder.path(u"c.csv"_qs));
  ASSERT_TRUE(file.grid) << file.error.toStdString();
  EXPECT_EQ(file.grid->legs[0].wind, u"225");
}

TEST(CourseGrid, FileFieldsOutOfRangeLeaveCellsEmpty) {
  // The first line is an out-of-range point and yields empty cells. The second line is a leg whose
  // negative length and unreadable wind stay empty. −90 and −180 are valid bounds, so S 90° and W
  // 180° are accepted, and the third field is ignored. The blank last line adds no leg.
  const std::optional<CourseGrid> grid = CourseFromFileText(
      "1e12\t 200\n"
      " -2\t 1e300\t x\n"
      "-90\t-180\t extra\n"
      "  \r\n");
  ASSERT_TRUE(grid);
  ASSERT_EQ(grid->legs.size(), 1u);
  EXPECT_EQ(grid->points[0], (CoursePointCells{}));
  EXPECT_EQ(grid->legs[0].length, QString());
  EXPECT_EQ(grid->legs[0].course, u"360");
  EXPECT_EQ(grid->legs[0].wind, QString());
  EXPECT_EQ(grid->points[1], (CoursePointCells{u"S 90°00.000'"_qs, u"W 180°00.000'"_qs}));
}

// The file has a start line and kMaxConstructedLegs + 1 legs of 10 bytes each ("1\t0\n54\t10\n").
// Dropping the last 10 bytes leaves exactly the maximum, which loads.
TEST(CourseGrid, FileOfTooManyLegsIsRefused) {
  QByteArray text = "54\t10\n";
  for (int i = 0; i <= kMaxConstructedLegs; ++i) {
    text += "1\t0\n54\t10\n";
  }
  EXPECT_FALSE(CourseFromFileText(text));
  EXPECT_TRUE(CourseFromFileText(text.left(text.size() - 10)));
}

}  // namespace
}  // namespace trg::core
