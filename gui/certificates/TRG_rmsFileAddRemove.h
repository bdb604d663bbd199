// The list of ORC certificate files (".rms") kept in trg.ini
// (core/certificates/rms_file.h): add several at once, remove the marked
// ones; the list is written back when the window closes. Modal; opened from
// the settings window, the certificate search and the refresh.
#pragma once

#include "gui/base/window_services.h"

#include <QDialog>

#include <memory>

namespace trg::gui {

class TTRGrmsFileAddRemove final : public QDialog {
  Q_OBJECT

 public:
  explicit TTRGrmsFileAddRemove(const WindowServices& services, QWidget* parent = nullptr);
  ~TTRGrmsFileAddRemove() override;

  void done(int result) override;

 private:
  void AddClick();
  void RemoveClick();

  struct Controls;
  std::unique_ptr<Controls> ui;
  WindowServices services_;
};

}  // namespace trg::gui
