// "Meldungen" > "Import" > ".blw": a Sailwave series file into the regatta
// (core/imports/blw_import), after asking when the regatta holds entries
// already; the report says how the file was taken and how the scores agree
// with the file's own standings.
#pragma once

#include "gui/base/window_services.h"

namespace trg::gui {

void ImportBlwSeriesFile(const WindowServices& services);

}  // namespace trg::gui
