// Helpers every window of the desktop program uses: open-or-bring-to-front
// of a child window class, font size, and geometry kept in trg.ini
// (core/app/window_geometry.h).
#pragma once

#include "core/store/ini_file.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRect>
#include <QString>
#include <QTableView>
#include <QToolBar>

#include <functional>

namespace trg::gui {

// The window and its children in `pointSize`; the columns of its tables
// whose width is set keep their share of the text, none narrower than its
// caption.
void ApplyFontSize(QWidget& window, int pointSize);
// What the horizontal header's caption of `column` needs in the table's font.
int CaptionWidth(const QTableView& table, int column);
// A width in pixels meant for the program's usual font, in `widget`'s font.
int WidthInFont(const QWidget& widget, int width);

// The frame that carries a window's geometry: its MDI sub-window, or itself.
QWidget& FrameOf(QWidget& window);
// Saves height, width, left, top and font size of `window` under `componentName`.
void SaveWindowGeometry(const core::IniFile& trgIni, QWidget& window, const QString& componentName);
// Restores them, fitted to `workArea`.
void RestoreWindowGeometry(const core::IniFile& trgIni, QWidget& window, const QString& componentName,
                           const QRect& workArea);

enum class AreaFit {
  KeepSize,         // a window opened at the size the user left it
  GrowToPreferred,  // after a change of font: what its controls now ask for, as far as the area has room
};
// The frame takes what its window needs and, as far as its minimum allows,
// no more than `area`, moved back into `area` where it would stick out; with
// GrowToPreferred it also grows up to its preferred size. What still does
// not fit is scrolled to in the area.
void FitIntoArea(QWidget& frame, const QRect& area, AreaFit fit = AreaFit::KeepSize);

// Each shown button of `bar` as wide as its caption in `font` plus
// `padding` while the row fits `width`; beyond that the padding shrinks,
// then the bar's font, so that no command hides behind the overflow mark.
void FitToolBar(QToolBar& bar, const QFont& font, int width, int padding);

// Ties a child window to its MDI frame: `activated` runs each time the frame
// becomes the active one (the window shows what others changed meanwhile),
// `deactivated` when it stops being it. Once per frame, so it may be called
// from every showEvent; does nothing for a window without a frame. True the
// first time.
bool FollowActivation(QWidget& window, const std::function<void()>& activated,
                      const std::function<void()>& deactivated);

// From now on `frame` grows, within `area`'s window area, whenever its window
// comes to need more room than the frame gives it (controls shown after a
// choice).
void KeepFrameFitted(QMdiSubWindow& frame, QMdiArea& area);

// Brings every open child window of class `Window` to the front and returns
// the last one brought; creates one with `create` when there is none. The
// window lives until the user closes it.
template <class Window, class Create>
Window* OpenOrBringToFront(QMdiArea& area, Create create) {
  Window* found = nullptr;
  const QList<QMdiSubWindow*> windows = area.subWindowList();
  for (auto it = windows.crbegin(); it != windows.crend(); ++it) {
    if (auto* window = qobject_cast<Window*>((*it)->widget())) {
      area.setActiveSubWindow(*it);
      found = window;
    }
  }
  if (found == nullptr) {
    found = create();
    // The frame would otherwise take the window's size hint, not the size it asked for.
    const QSize asked = found->testAttribute(Qt::WA_Resized) ? found->size() : QSize();
    QMdiSubWindow* frame = area.addSubWindow(found);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    if (asked.isValid()) {
      frame->resize(asked.boundedTo(area.viewport()->size()));
    }
    KeepFrameFitted(*frame, area);
    found->show();
  }
  return found;
}

}  // namespace trg::gui
