// The course grid of the GPS window and the ORCint course window as plain
// texts: points (latitude, longitude) alternating with legs (length, course,
// and for ORCint wind and current), the computations between the two, and
// the course file both windows save and load. Geometry: trg_gpscalculation.h;
// the grid's keys in a regatta: course_settings.h.
#pragma once

#include "core/store/ini_file.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace trg::core {

struct CoursePointCells {
  QString latitude;   // "N dd°mm.mmm'"
  QString longitude;  // "E ddd°mm.mmm'"
  bool operator==(const CoursePointCells&) const = default;
};

struct CourseLegCells {
  QString length;  // nautical miles
  QString course;  // degrees
  // ORCint only.
  QString wind;              // true wind direction, degrees
  QString currentSpeed;      // knots
  QString currentDirection;  // degrees
  bool operator==(const CourseLegCells&) const = default;
};

// Always one point more than legs: point i starts leg i, the last point ends
// the last leg.
struct CourseGrid {
  std::vector<CoursePointCells> points{1};
  std::vector<CourseLegCells> legs;
  bool operator==(const CourseGrid&) const = default;
};

// The grid with `legs` legs (bounded to 0..kMaxConstructedLegs, so that a
// course the windows accept is one the scoring accepts); remaining cells keep
// their texts.
void ResizeCourse(CourseGrid& grid, int legs);
int BoundedLegCount(int legs);

// The short number form: at least three characters, blanks on the left,
// exactly `decimals` decimals, "." as the decimal mark.
QString ShortNumberText(double value, int decimals);

// What a grid cell holds, for its reader (and its colour).
enum class CourseCell { Latitude, Longitude, Length, Course, Wind, CurrentSpeed, CurrentDirection };
bool CourseCellReads(CourseCell cell, const QString& text);

// The sum of the leg lengths (short form, 3 decimals); empty as soon as one
// does not read.
QString CourseTotalLength(const CourseGrid& grid);

// "Berechne GPS": point i + 1 from point i and leg i, leg by leg, up to the
// first leg whose point, length or course does not read or whose end cannot
// be found; the points before it keep their new texts. The number of points
// written.
int CalculateCoursePoints(CourseGrid& grid);
// "Berechne Schenkel": length and course of leg i from points i and i + 1, up
// to the first point that does not read. The number of legs written.
int CalculateCourseLegs(CourseGrid& grid);
// "Drehe Kurs": turns every course that reads by `degrees` (any whole number)
// into [0, 360); with `windAndCurrent` also the wind and current directions
// (the ORCint grid). Unreadable cells stay. The points are then computed
// again.
void RotateCourse(CourseGrid& grid, int degrees, bool windAndCurrent);
// "Skaliere Kurs": every length that reads times `factor`, then the points
// again. False, with nothing changed, outside 0.01..100.
bool ScaleCourse(CourseGrid& grid, double factor);

// The course file: TAB-separated, point 1, then leg and point lines
// alternating. With `windAndCurrent` a leg line carries five fields, else
// two. Cells that do not read are written as a single blank.
QByteArray CourseFileText(const CourseGrid& grid, bool windAndCurrent);
// Reads a course file's text; fields that do not read (or lie out of range)
// leave their cells empty, extra fields are ignored. No value for a file of
// more than kMaxConstructedLegs legs.
std::optional<CourseGrid> CourseFromFileText(const QByteArray& text);

struct CourseFileResult {
  std::optional<CourseGrid> grid;
  QString error;  // names the file
};
[[nodiscard]] CourseFileResult LoadCourseFile(const QString& path);
// The error naming the file, or nothing.
[[nodiscard]] std::optional<QString> SaveCourseFile(const CourseGrid& grid, const QString& path, bool windAndCurrent);

// The GPS window keeps its last course here, in the program folder: loaded
// when it opens, saved when it closes.
inline constexpr QStringView kLastCourseFile = u"gps_coursedata.csv";

// Where the course file dialogs start: trg.ini "Pfade" "GPS", else the
// program folder; a file chosen in a dialog makes its folder the next start.
QString CourseFileFolder(const IniFile& trgIni, const QString& programFolder);
[[nodiscard]] std::optional<QString> RememberCourseFileFolder(const IniFile& trgIni, const QString& chosenFile);

}  // namespace trg::core
