// `TTRGSwissSailing`, the Swiss federation's registration file
// (core/imports/swiss_import): "Import XML" reads the file whole, asks before
// it replaces an earlier import, and logs what it took. Modal.
#pragma once

#include "gui/base/window_services.h"

#include <QDialog>

#include <memory>

namespace trg::gui {

class TTRGSwissSailing final : public QDialog {
  Q_OBJECT

 public:
  explicit TTRGSwissSailing(WindowServices services, QWidget* parent = nullptr);
  ~TTRGSwissSailing() override;

 private:
  void importFile();

  struct Controls;
  std::unique_ptr<Controls> ui;
  WindowServices s;
};

}  // namespace trg::gui
