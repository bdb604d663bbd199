// The list of other regatta files from which entries can be copied
// (core/app/regatta_file_list.h); the entry import opens it. Modal.
#pragma once

#include "core/base/services.h"
#include "core/store/ini_file.h"
#include "gui/base/dialogs.h"

#include <QDialog>

#include <memory>

namespace trg::gui {

class TTRGtrgFiles final : public QDialog {
  Q_OBJECT

 public:
  TTRGtrgFiles(const core::IniFile& trgIni, Dialogs& dialogs, core::Shell& shell, QString programFolder,
               QWidget* parent = nullptr);
  ~TTRGtrgFiles() override;

  void done(int result) override;

 private:
  void HinzufuegenClick();
  void EntfernenClick();
  void store();

  struct Controls;
  std::unique_ptr<Controls> ui;
  const core::IniFile& trgIni_;
  Dialogs& dialogs_;
};

}  // namespace trg::gui
