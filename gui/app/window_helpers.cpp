/*
 * Helpers shared by the windows: setting the font size, finding the frame a window sits in,
 * following MDI activation, and saving and restoring geometry. Geometry is always taken from the
 * frame and stored together with the window's font point size.
 */
#include "gui/app/window_helpers.h"

#include "core/app/window_geometry.h"

#include <QDebug>

namespace trg::gui {

void ApplyFontSize(QWidget& window, int pointSize) {
  QFont font = window.font();
  font.setPointSize(pointSize);
  window.setFont(font);
}

// Inside an MDI area, position and size belong to the `QMdiSubWindow` parent. A free window is its
// own frame.
QWidget& FrameOf(QWidget& window) {
  auto* frame = qobject_cast<QMdiSubWindow*>(window.parentWidget());
  return frame != nullptr ? *frame : window;
}

bool FollowActivation(QWidget& window, const std::function<void()>& activated,
                      const std::function<void()>& deactivated) {
  auto* frame = qobject_cast<QMdiSubWindow*>(&FrameOf(window));
  // The property marks a frame that is already connected, so a second call adds no duplicate
  // handler. The result is false for a window outside an MDI area and for a repeat call.
  if (frame == nullptr || frame->property("trgFollowsActivation").toBool()) {
    return false;
  }
  frame->setProperty("trgFollowsActivation", true);
  // The connection's context is `window`, so the handler goes away when the window is destroyed.
  // Only a change of the active flag calls back; maximising or minimising alone does nothing.
  QObject::connect(frame, &QMdiSubWindow::windowStateChanged, &window,
                   [activated, deactivated](Qt::WindowStates before, Qt::WindowStates now) {
                     if (now.testFlag(Qt::WindowActive) && !before.testFlag(Qt::WindowActive)) {
                       activated();
                     } else if (before.testFlag(Qt::WindowActive) && !now.testFlag(Qt::WindowActive)) {
                       deactivated();
                     }
                   });
  return true;
}

void SaveWindowGeometry(const core::IniFile& trgIni, QWidget& window, const QString& componentName) {
  const QRect rect = FrameOf(window).geometry();
  // The field order is height, width, left, top, then font point size.
  const core::WindowGeometry geometry{rect.height(), rect.width(), rect.left(), rect.top(), window.font().pointSize()};
  // Losing a window position is not worth interrupting the user for.
  if (const auto error = core::WriteWindowGeometry(trgIni, componentName, geometry)) {
    qWarning().noquote() << *error;
  }
}

void RestoreWindowGeometry(const core::IniFile& trgIni, QWidget& window, const QString& componentName,
                           const QRect& workArea) {
  QWidget& frame = FrameOf(window);
  const QRect rect = frame.geometry();
  // The frame's present geometry goes to `ReadWindowGeometry` together with the component name.
  // The result is fitted to `workArea` before it is applied.
  const core::WindowGeometry current{rect.height(), rect.width(), rect.left(), rect.top(), window.font().pointSize()};
  const core::WindowGeometry fitted =
      core::FitToWorkArea(core::ReadWindowGeometry(trgIni, componentName, current), workArea);
  frame.setGeometry(fitted.left, fitted.top, fitted.width, fitted.height);
  // A font size of 0 or less leaves the window's font unchanged.
  if (fitted.fontSize > 0) {
    ApplyFontSize(window, fitted.fontSize);
  }
}

}  // namespace trg::gui
