// The row of buttons at the foot of a window: "Hilfe", which opens the
// window's help page, and the button that closes it; both on the right.
#pragma once

#include "gui/base/window_services.h"

#include <QString>

class QBoxLayout;
class QWidget;

namespace trg::gui {

// Adds the row to `layout`: "&Hilfe" (object name "Hilfe") shows `helpPage`
// (a page of the help, "groups.htm#pickupscoring"; the contents by default),
// `closeCaption` (object name "Schliessen") closes the frame of `window`.
void AddHelpCloseRow(QBoxLayout& layout, QWidget& window, const WindowServices& services,
                     const QString& helpPage = QStringLiteral("index.htm"),
                     const QString& closeCaption = QStringLiteral("Schließen"));

}  // namespace trg::gui
