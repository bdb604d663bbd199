// A course file holds numbers, not the grid's texts: decimal degrees for the
// points and degrees for the directions, so that a file written by either
// window loads into the other. The leg count read from a file is bounded
// before any row is made.
#include "core/courses/course_grid.h"

#include "core/base/atomic_file.h"
#include "core/base/value_text.h"
#include "core/courses/trg_gpscalculation.h"
#include "core/scoring/orc_course.h"

#include <QFileInfo>
#include <QList>

#include <algorithm>
#include <cmath>

namespace trg::core {
namespace {

// π for converting between the degrees of the grid and the radians of DirectionFromText and
// DestinationPoint.
constexpr double kPi = 3.1415926535897932385;

// Each text parser returns 0 on success, and only then is a value given. Directions come out of
// DirectionFromText in radians and are turned into degrees here, so every caller works in degrees.
std::optional<double> readCell(CourseCell cell, const QString& text) {
  double value = 0;
  switch (cell) {
    case CourseCell::Latitude:
      return LatitudeFromText(text, value) == 0 ? std::optional(value) : std::nullopt;
    case CourseCell::Longitude:
      return LongitudeFromText(text, value) == 0 ? std::optional(value) : std::nullopt;
    case CourseCell::Length:
    case CourseCell::CurrentSpeed:
      return DistanceFromText(text, value) == 0 ? std::optional(value) : std::nullopt;
    case CourseCell::Course:
    case CourseCell::Wind:
    case CourseCell::CurrentDirection:
      // In degrees, as the file and the grid write them.
      return DirectionFromText(text, value) == 0 ? std::optional(value * 180 / kPi) : std::nullopt;
  }
  // Reached only for a value outside the enum.
  return std::nullopt;
}

// A point reads only when both its coordinates do.
std::optional<GeoPosition> readPoint(const CoursePointCells& point) {
  const std::optional<double> latitude = readCell(CourseCell::Latitude, point.latitude);
  const std::optional<double> longitude = readCell(CourseCell::Longitude, point.longitude);
  if (!latitude || !longitude) {
    return std::nullopt;
  }
  return GeoPosition{*latitude, *longitude};
}

// The reverse of readPoint: numbers back into the grid's coordinate texts.
CoursePointCells pointCells(GeoPosition position) {
  return {LatitudeToText(position.latitude), LongitudeToText(position.longitude)};
}

// The cell a course file's field fills: its number written as the grid
// writes it, or empty when it does not read or lies out of range.
QString cellOfField(CourseCell cell, const QByteArray& field) {
  double value = 0;
  // A non-zero result from TryTextToFloat means the field does not read, and the cell stays empty.
  if (TryTextToFloat(QString::fromLatin1(field), value) != 0) {
    return {};
  }
  switch (cell) {
    case CourseCell::Latitude:
      return LatitudeToText(value);
    case CourseCell::Longitude:
      return LongitudeToText(value);
    case CourseCell::Length:
      // A negative length or speed leaves the cell empty. Lengths keep 3 decimals, speeds 2.
      return value < 0 ? QString() : ShortNumberText(value, 3);
    case CourseCell::CurrentSpeed:
      return value < 0 ? QString() : ShortNumberText(value, 2);
    case CourseCell::Course:
    case CourseCell::Wind:
    case CourseCell::CurrentDirection:
      // Directions pass through DirectionDegrees and are then written with no decimals.
      return ShortNumberText(DirectionDegrees(value), 0);
  }
  return {};
}

// A cell in the file: its number with the width and decimals of its kind, or
// a single blank.
QByteArray fieldOfCell(CourseCell cell, const QString& text) {
  // Cells go through readCell first, so the file holds plain numbers, decimal degrees for points,
  // even when the grid shows degree-and-minute texts.
  const std::optional<double> value = readCell(cell, text);
  if (!value) {
    return " ";
  }
  switch (cell) {
    case CourseCell::Latitude:
    case CourseCell::Longitude:
      // Width 10 with 6 decimals for coordinates. Lengths use 8 and 4, speeds 6 and 2, directions
      // 6 and 1.
      return FloatToDotText(*value, 10, 6).toLatin1();
    case CourseCell::Length:
      return FloatToDotText(*value, 8, 4).toLatin1();
    case CourseCell::CurrentSpeed:
      return FloatToDotText(*value, 6, 2).toLatin1();
    case CourseCell::Course:
    case CourseCell::Wind:
    case CourseCell::CurrentDirection:
      return FloatToDotText(*value, 6, 1).toLatin1();
  }
  return " ";
}

void appendLine(QByteArray& text, const QList<QByteArray>& fields) {
  // Fields are joined by TAB, and each line ends with CR LF.
  text += fields.join('\t');
  text += "\r\n";
}

bool blankLine(const QByteArray& line) {
  // A line of blanks counts as blank, and so does an empty line, since all_of over nothing is
  // true.
  return std::all_of(line.begin(), line.end(), [](char ch) { return ch == ' ' || ch == '\r'; });
}

// The field at `index` of a line, without the line end; empty when missing.
QByteArray fieldAt(const QList<QByteArray>& fields, qsizetype index) {
  // Trimmed, so the single blank written for an unreadable cell comes back empty.
  return index < fields.size() ? fields[index].trimmed() : QByteArray();
}

}  // namespace

// Negative counts become 0, and counts past kMaxConstructedLegs are cut to it.
int BoundedLegCount(int legs) { return std::clamp(legs, 0, kMaxConstructedLegs); }

void ResizeCourse(CourseGrid& grid, int legs) {
  const auto count = static_cast<std::size_t>(BoundedLegCount(legs));
  grid.legs.resize(count);
  // points is kept one longer than legs. Existing cells keep their texts and new ones start empty.
  grid.points.resize(count + 1);
}

QString ShortNumberText(double value, int decimals) { return FloatToDotText(value, 3, decimals); }

bool CourseCellReads(CourseCell cell, const QString& text) { return readCell(cell, text).has_value(); }

QString CourseTotalLength(const CourseGrid& grid) {
  double total = 0;
  for (const CourseLegCells& leg : grid.legs) {
    const std::optional<double> length = readCell(CourseCell::Length, leg.length);
    if (!length) {
      // One unreadable length empties the whole total rather than giving a partial sum.
      return {};
    }
    total += *length;
  }
  return ShortNumberText(total, 3);
}

int CalculateCoursePoints(CourseGrid& grid) {
  int written = 0;
  // Legs go in order because each end point is the next leg's start. Example: point 0 reads, legs
  // 0 and 1 read, leg 2's length is empty. Points 1 and 2 are written and 2 is returned.
  for (std::size_t i = 0; i < grid.legs.size(); ++i) {
    const std::optional<GeoPosition> start = readPoint(grid.points[i]);
    const std::optional<double> length = readCell(CourseCell::Length, grid.legs[i].length);
    const std::optional<double> course = readCell(CourseCell::Course, grid.legs[i].course);
    GeoPosition end;
    // The course is in degrees in the grid but in radians for DestinationPoint. A non-zero result
    // from DestinationPoint also stops the walk.
    if (!start || !length || !course || DestinationPoint(*start, *length, *course * kPi / 180, end) != 0) {
      break;
    }
    grid.points[i + 1] = pointCells(end);
    ++written;
  }
  return written;
}

int CalculateCourseLegs(CourseGrid& grid) {
  int written = 0;
  for (std::size_t i = 0; i < grid.legs.size(); ++i) {
    const std::optional<GeoPosition> from = readPoint(grid.points[i]);
    const std::optional<GeoPosition> to = readPoint(grid.points[i + 1]);
    // The walk stops at the first pair where either point fails to read. Legs from there on keep
    // their old texts.
    if (!from || !to) {
      break;
    }
    const CourseAndDistanceResult leg = CourseAndDistance(*from, *to);
    // Distance with 3 decimals and course in whole degrees, the forms the grid itself writes.
    grid.legs[i].length = ShortNumberText(leg.distance, 3);
    grid.legs[i].course = ShortNumberText(leg.course, 0);
    ++written;
  }
  return written;
}

void RotateCourse(CourseGrid& grid, int degrees, bool windAndCurrent) {
  const auto turn = [degrees](CourseCell cell, QString& text) {
    if (const std::optional<double> direction = readCell(cell, text)) {
      // A course of 350 turned by 20 gives 370, which becomes 10. An unreadable direction is left
      // as it is.
      text = ShortNumberText(CompassDegrees(*direction + degrees), 0);
    }
  };
  for (CourseLegCells& leg : grid.legs) {
    turn(CourseCell::Course, leg.course);
    if (windAndCurrent) {
      turn(CourseCell::Wind, leg.wind);
      turn(CourseCell::CurrentDirection, leg.currentDirection);
    }
  }
  // The turned courses move every point after the first, so the points are computed again. Wind
  // and current do not enter that computation.
  CalculateCoursePoints(grid);
}

bool ScaleCourse(CourseGrid& grid, double factor) {
  // The range test is negated so that a NaN factor, for which every comparison is false, is
  // refused too.
  if (!(factor >= 0.01 && factor <= 100)) {
    return false;
  }
  for (CourseLegCells& leg : grid.legs) {
    if (const std::optional<double> length = readCell(CourseCell::Length, leg.length)) {
      leg.length = ShortNumberText(*length * factor, 3);
    }
  }
  CalculateCoursePoints(grid);
  return true;
}

QByteArray CourseFileText(const CourseGrid& grid, bool windAndCurrent) {
  QByteArray text;
  // Each point is one line of latitude and longitude. After point 1, each leg line is followed by
  // the point that ends it.
  const auto point = [&](const CoursePointCells& cells) {
    appendLine(
        text, {fieldOfCell(CourseCell::Latitude, cells.latitude), fieldOfCell(CourseCell::Longitude, cells.longitude)});
  };
  // points holds at least one entry from its default or from ResizeCourse, so front() is point 1.
  point(grid.points.front());
  for (std::size_t i = 0; i < grid.legs.size(); ++i) {
    const CourseLegCells& leg = grid.legs[i];
    QList<QByteArray> fields{fieldOfCell(CourseCell::Length, leg.length), fieldOfCell(CourseCell::Course, leg.course)};
    if (windAndCurrent) {
      fields += {fieldOfCell(CourseCell::Wind, leg.wind), fieldOfCell(CourseCell::CurrentSpeed, leg.currentSpeed),
                 fieldOfCell(CourseCell::CurrentDirection, leg.currentDirection)};
    }
    appendLine(text, fields);
    point(grid.points[i + 1]);
  }
  return text;
}

std::optional<CourseGrid> CourseFromFileText(const QByteArray& text) {
  // CR LF, LF and CR alone all end a line.
  QByteArray unified = text;
  // CR LF is replaced first so that its CR does not become a second line end.
  unified.replace("\r\n", "\n").replace('\r', '\n');
  QList<QByteArray> lines = unified.split('\n');
  // Trailing blank lines, such as the empty piece after the final CR LF, are dropped before
  // counting.
  while (!lines.isEmpty() && blankLine(lines.last())) {
    lines.removeLast();
  }
  // Point 1 plus a leg and a point per leg gives 2n + 1 lines, and halving rounds down to n: 7
  // lines give 3 legs. An even count, ending on a leg line, keeps that leg and leaves its end
  // point empty.
  const qsizetype legs = lines.size() / 2;  // point 1, then a leg and a point each
  // The count is checked before any row is made, so a long file never causes a large allocation.
  if (legs > kMaxConstructedLegs) {
    return std::nullopt;
  }
  CourseGrid grid;
  ResizeCourse(grid, static_cast<int>(legs));
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const QList<QByteArray> fields = lines[i].split('\t');
    if (i % 2 == 0) {
      CoursePointCells& point = grid.points[static_cast<std::size_t>(i / 2)];
      point.latitude = cellOfField(CourseCell::Latitude, fieldAt(fields, 0));
      point.longitude = cellOfField(CourseCell::Longitude, fieldAt(fields, 1));
    } else {
      CourseLegCells& leg = grid.legs[static_cast<std::size_t>(i / 2)];
      leg.length = cellOfField(CourseCell::Length, fieldAt(fields, 0));
      leg.course = cellOfField(CourseCell::Course, fieldAt(fields, 1));
      // Wind and current are read whether or not the file wrote them. A two-field leg line leaves
      // them empty.
      leg.wind = cellOfField(CourseCell::Wind, fieldAt(fields, 2));
      leg.currentSpeed = cellOfField(CourseCell::CurrentSpeed, fieldAt(fields, 3));
      leg.currentDirection = cellOfField(CourseCell::CurrentDirection, fieldAt(fields, 4));
    }
  }
  return grid;
}

CourseFileResult LoadCourseFile(const QString& path) {
  const FileBytes file = ReadWholeFile(path);
  // A read failure passes on ReadWholeFile's own message. Too many legs is the only other error.
  if (file.error) {
    return {std::nullopt, *file.error};
  }
  std::optional<CourseGrid> grid = CourseFromFileText(file.bytes);
  if (!grid) {
    return {std::nullopt, QStringLiteral("%1: more than %2 legs").arg(path, QString::number(kMaxConstructedLegs))};
  }
  return {std::move(grid), QString()};
}

std::optional<QString> SaveCourseFile(const CourseGrid& grid, const QString& path, bool windAndCurrent) {
  return WriteFileAtomically(path, CourseFileText(grid, windAndCurrent));
}

QString CourseFileFolder(const IniFile& trgIni, const QString& programFolder) {
  // Section "Pfade", key "GPS", with the program folder as the default.
  return trgIni.readString(QStringLiteral("Pfade"), QStringLiteral("GPS"), programFolder);
}

std::optional<QString> RememberCourseFileFolder(const IniFile& trgIni, const QString& chosenFile) {
  // The absolute folder of the chosen file is stored, not the file itself.
  return trgIni.writeString(QStringLiteral("Pfade"), QStringLiteral("GPS"), QFileInfo(chosenFile).absolutePath());
}

}  // namespace trg::core
