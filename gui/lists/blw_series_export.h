// The list window's "Export" > ".blw": the regatta's chosen groups (all when
// none is chosen) as a Sailwave series file (core/imports/blw_writer).
#pragma once

#include "gui/base/window_services.h"

#include <QStringList>

namespace trg::gui {

void ExportBlwSeriesFile(const WindowServices& services, const QStringList& groups);

}  // namespace trg::gui
