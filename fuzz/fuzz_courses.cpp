// libFuzzer target for course files, which users save, mail and edit by
// hand, and for the texts typed into course grids: any bytes read as a course
// file give a grid (or the refusal of too many legs), never a crash or a
// hang; a grid written and read again is written the same; and a cell text
// either fails its reader or reads into a value that writes back.
#include "core/courses/course_grid.h"
#include "core/courses/trg_gpscalculation.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const char* what) {
  std::fprintf(stderr, "fuzz_courses: %s\n", what);
  std::abort();
}

void readFile(const QByteArray& bytes) {
  const std::optional<trg::core::CourseGrid> grid = trg::core::CourseFromFileText(bytes);
  if (!grid) {
    return;
  }
  if (grid->points.size() != grid->legs.size() + 1) {
    fail("a grid without one point more than legs");
  }
  const QByteArray written = trg::core::CourseFileText(*grid, true);
  const std::optional<trg::core::CourseGrid> again = trg::core::CourseFromFileText(written);
  if (!again || trg::core::CourseFileText(*again, true) != written) {
    fail("a course file written and read again changes");
  }
  trg::core::CourseGrid computed = *grid;
  (void)trg::core::CalculateCourseLegs(computed);
  // Each leg's search is bounded; a few legs show it ends.
  trg::core::ResizeCourse(computed, std::min<int>(static_cast<int>(computed.legs.size()), 8));
  (void)trg::core::CalculateCoursePoints(computed);
  (void)trg::core::CourseTotalLength(computed);
}

void readCells(const QString& text) {
  double degrees = 0;
  if (trg::core::LatitudeFromText(text, degrees) == 0 && trg::core::LatitudeToText(degrees).isEmpty()) {
    fail("a latitude that reads does not write");
  }
  if (trg::core::LongitudeFromText(text, degrees) == 0 && trg::core::LongitudeToText(degrees).isEmpty()) {
    fail("a longitude that reads does not write");
  }
  if (trg::core::ReadLatitude(text, degrees) == 0 && !(std::fabs(degrees) <= 90)) {
    fail("a latitude beyond the poles");
  }
  double value = 0;
  if (trg::core::DirectionFromText(text, value) == 0 && !(value >= 0 && value <= 6.2831853071795866)) {
    fail("a direction out of the circle");
  }
  if (trg::core::DistanceFromText(text, value) == 0 && !(value >= 0)) {
    fail("a negative distance");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  readFile(bytes);
  readCells(QString::fromUtf8(bytes));
  return 0;
}
