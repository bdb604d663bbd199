// The list window's tab "Spezial": the inputs of the kangaroo start list
// (core/lists/kangaroo_start.h): race, duration, zero-boat yardstick, start
// time, whether the zero boat keeps the start time, the federation's
// provisional yardstick and the time format.
#pragma once

#include "core/lists/list_view_settings.h"
#include "core/store/race_file.h"
#include "gui/base/dialogs.h"

#include <QWidget>

#include <memory>

class QGroupBox;

namespace trg::gui {

class ListSpecialTab final : public QWidget {
  Q_OBJECT

 public:
  // `store` and `dialogs` outlive the tab.
  ListSpecialTab(const core::TData_RaceFile& store, Dialogs& dialogs, QWidget* parent);
  ~ListSpecialTab() override;

  core::KangarooInputs inputs() const;
  void showInputs(const core::KangarooInputs& inputs);
  // On coming to the front: the yardstick choice only in a regatta of a
  // federation club, the choices as the regatta offers them.
  void showOffered();

 private:
  struct Controls;
  QGroupBox* buildKangarooBox();
  void yardstickChosen(int id);

  std::unique_ptr<Controls> ui;
  const core::TData_RaceFile& store_;
  Dialogs& dialogs_;
};

}  // namespace trg::gui
