// The window that copies the results of one race onto another or deletes
// them (checks in core/races/race_copy_delete.h). Modal.
#pragma once

#include "core/store/race_file.h"
#include "gui/base/dialogs.h"

#include <QDialog>

#include <memory>

namespace trg::gui {

class TTRGcopydeleteRace final : public QDialog {
  Q_OBJECT

 public:
  TTRGcopydeleteRace(core::TData_RaceFile& store, Dialogs& dialogs, QWidget* parent = nullptr);
  ~TTRGcopydeleteRace() override;

 private:
  void showChoice();
  void LoeschenClick();
  void KopierenClick();

  struct Controls;
  std::unique_ptr<Controls> ui;
  core::TData_RaceFile& store_;
  Dialogs& dialogs_;
  QStringList lines_;
};

}  // namespace trg::gui
