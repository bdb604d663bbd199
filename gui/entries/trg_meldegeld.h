// `TTRGMeldegeld`: the fee rules window. One row of controls per rule of
// section "MELDEGELD"; every change is written at once. The amount an entry
// owes is computed in core/entries/entry_fees.
#pragma once

#include "gui/base/store_window.h"
#include "gui/base/window_services.h"

#include <QWidget>

#include <memory>

namespace trg::gui {

using MeldegeldContext = WindowServices;

class TTRGMeldegeld final : public StoreWindow {
  Q_OBJECT

 public:
  explicit TTRGMeldegeld(MeldegeldContext context, QWidget* parent = nullptr);
  ~TTRGMeldegeld() override;

  // Builds the rows again from the store; done on every activation.
  void reload() override;

 protected:
  void firstShown() override;
  // Remembers the rule of a row control that gets the focus.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  class Private;
  std::unique_ptr<Private> d;
};

}  // namespace trg::gui
