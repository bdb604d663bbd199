// The commands the GPS window and the ORCint course window share on their
// course grid: rotating and scaling through an input box, and saving and
// loading course files through the file dialogs, which start in the course
// folder of trg.ini and remember the folder of the file chosen.
#pragma once

#include "gui/base/window_services.h"
#include "gui/courses/course_grid_table.h"

namespace trg::gui {

// "Drehe Kurs" / "Rotate Course": asks for whole degrees; false when
// cancelled or not a whole number.
bool RotateCourseGrid(const WindowServices& services, CourseGridTable& grid, bool windAndCurrent);
// "Skaliere Kurs" / "Scale Course": asks for a factor 0.01..100.
bool ScaleCourseGrid(const WindowServices& services, CourseGridTable& grid);
// "Speichere Kurs" / "Save Course".
void SaveCourseGrid(const WindowServices& services, const CourseGridTable& grid, bool windAndCurrent);
// "Lade Kurs" / "Load Course"; false when nothing was loaded.
bool LoadCourseGrid(const WindowServices& services, CourseGridTable& grid);

}  // namespace trg::gui
