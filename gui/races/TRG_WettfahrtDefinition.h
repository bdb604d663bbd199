// `TTRGWettfahrtDef`: the race definition grid, one row per race with its
// name, mark, switches, start and points factor; every edited cell goes to
// the store at once (core/races/race_settings.h).
#pragma once

#include "gui/base/store_window.h"
#include "gui/base/window_services.h"

#include <QWidget>

class QTableWidget;

namespace trg::gui {

using WettfahrtDefContext = WindowServices;

class TTRGWettfahrtDef final : public StoreWindow {
  Q_OBJECT

 public:
  explicit TTRGWettfahrtDef(WettfahrtDefContext context, QWidget* parent = nullptr);

  // Fills the grid from the store; done on every activation.
  void reload() override;

 protected:
  bool closing() override;

 private:
  void cellEdited(int row, int column);
  QStringList rowCells(int row) const;

  WettfahrtDefContext context_;
  QTableWidget* grid_ = nullptr;
  bool loading_ = false;
};

}  // namespace trg::gui
