// The list window's "Language" command: the language choice "Sprache"
// (TRG_Sprache.h), preset from and stored as the list language of trg.ini
// (core/lists/list_language.h).
#pragma once

#include "gui/base/window_services.h"

class QToolBar;

namespace trg::gui {

// Adds the command to `bar`; the choice opens over `window`.
void AddListLanguageCommand(QToolBar& bar, const WindowServices& services, QWidget* window);

}  // namespace trg::gui
