/*
 * Ties a child window's showing and closing to the store: reload when it becomes active, flush
 * when it stops being active or closes.
 */
#include "gui/base/store_window.h"

#include "gui/base/window_helpers.h"

#include <QCloseEvent>
#include <QShowEvent>

namespace trg::gui {

StoreWindow::StoreWindow(core::TData_RaceFile& store, const core::IniFile& trgIni, QString componentName,
                         QWidget* parent)
    : QWidget(parent), store_(store), trgIni_(trgIni), componentName_(std::move(componentName)) {}

void StoreWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (FollowActivation(
          *this, [this] { reload(); }, [this] { flush(); })) {
    // FollowActivation is true only on the first show inside an MDI frame, so firstShown runs once
    // there and never for a window without a frame.
    firstShown();
  }
}

void StoreWindow::closeEvent(QCloseEvent* event) {
  if (!closing()) {
    event->ignore();
    return;
  }
  SaveWindowGeometry(trgIni_, *this, componentName_);
  flush();
  event->accept();
}

void StoreWindow::flush() {
  leaving();
  store_.flushfile(windowTitle());
}

}  // namespace trg::gui
