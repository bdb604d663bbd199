// The main window's "Ergebnis-Website" (Listen menu).
#include "gui/app/main_window_private.h"

#include "gui/lists/TRG_ErgebnisWebsite.h"

namespace trg::gui {

// Goes through openWindow like the other commands; OpenOrBringToFront reuses an existing website
// window instead of making a second, and the font size is applied either way.
void TTRGMain::Private::ErgebnisWebsite() {
  openWindow(QStringLiteral("Create TRGErgebnisWebsite:"), [this] {
    auto* window =
        OpenOrBringToFront<TTRGErgebnisWebsite>(*mdi, [this] { return new TTRGErgebnisWebsite(services()); });
    ApplyFontSize(*window, fontSize());
  });
}

}  // namespace trg::gui
