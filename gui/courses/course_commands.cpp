/*
 * Holds the four course grid commands. Each one asks the user through the window services' dialogs
 * and works on a copy of the grid's course with the core course functions. It writes that copy
 * back with setCourse only when every step succeeds. Save and load share one file chooser that
 * starts in the course folder read from trg.ini and records the folder of the chosen file there.
 */
#include "gui/courses/course_commands.h"

#include "core/base/value_text.h"

namespace trg::gui {
namespace {

const QString kCourseFilter = QStringLiteral("GPS course files (*.csv)|*.CSV");

// Returns the first chosen path, or an empty string when the dialog gave none, which callers treat
// as cancel. A save path gets ".CSV" unless it already ends in .csv in any letter case, so "race1"
// becomes "race1.CSV" and "race1.Csv" stays. A failure to remember the folder is only reported,
// and the path is still returned.
QString chooseCourseFile(const WindowServices& services, FileRequest::Mode mode, const QString& title) {
  const QStringList chosen = services.dialogs.chooseFiles(
      {mode, title, core::CourseFileFolder(services.trgIni, services.programFolder), kCourseFilter});
  if (chosen.isEmpty()) {
    return {};
  }
  QString path = chosen.front();
  if (mode == FileRequest::Mode::Save && !path.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive)) {
    path += QStringLiteral(".CSV");
  }
  if (const auto error = core::RememberCourseFileFolder(services.trgIni, path)) {
    services.dialogs.error(*error);
  }
  return path;
}

}  // namespace

bool RotateCourseGrid(const WindowServices& services, CourseGridTable& grid, bool windAndCurrent) {
  const std::optional<QString> answer =
      services.dialogs.askText(QObject::tr("Rotate course by angle"), QObject::tr("Degree"), QStringLiteral("0"));
  int degrees = 0;
  // A cancelled box and any nonzero result of TryTextToInt both return false before the grid is
  // touched.
  if (!answer || core::TryTextToInt(*answer, degrees) != 0) {
    return false;
  }
  core::CourseGrid course = grid.course();
  core::RotateCourse(course, degrees, windAndCurrent);
  grid.setCourse(course);
  return true;
}

bool ScaleCourseGrid(const WindowServices& services, CourseGridTable& grid) {
  const std::optional<QString> answer =
      services.dialogs.askText(QObject::tr("Scale length by factor"), QObject::tr("Scale factor"), QStringLiteral("1"));
  double factor = 0;
  if (!answer || core::TryTextToFloat(*answer, factor) != 0) {
    return false;
  }
  core::CourseGrid course = grid.course();
  // ScaleCourse can refuse the factor; the grid then keeps its texts and the caller gets false.
  if (!core::ScaleCourse(course, factor)) {
    return false;
  }
  grid.setCourse(course);
  return true;
}

void SaveCourseGrid(const WindowServices& services, const CourseGridTable& grid, bool windAndCurrent) {
  const QString path = chooseCourseFile(services, FileRequest::Mode::Save, QObject::tr("Save Course"));
  if (path.isEmpty()) {
    return;
  }
  // A save error is shown to the user, not returned.
  if (const auto error = core::SaveCourseFile(grid.course(), path, windAndCurrent)) {
    services.dialogs.error(*error);
  }
}

bool LoadCourseGrid(const WindowServices& services, CourseGridTable& grid) {
  const QString path = chooseCourseFile(services, FileRequest::Mode::Open, QObject::tr("Load Course"));
  if (path.isEmpty()) {
    return false;
  }
  const core::CourseFileResult loaded = core::LoadCourseFile(path);
  // A result without a grid carries the error text to show, and the grid stays as it was.
  if (!loaded.grid) {
    services.dialogs.error(loaded.error);
    return false;
  }
  grid.setCourse(*loaded.grid);
  return true;
}

}  // namespace trg::gui
