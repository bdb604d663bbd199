// The global certificate refresh (core/certificates/certificate_refresh.h):
// the list of RMS files, "Update all", and the report of the last run.
// Modal; opened by "Refresh Certificates" and the entries window's "Refresh".
#pragma once

#include "gui/base/window_services.h"

#include <QDialog>

#include <memory>

namespace trg::gui {

class TTRGMessbriefRefresh final : public QDialog {
  Q_OBJECT

 public:
  explicit TTRGMessbriefRefresh(const WindowServices& services, QWidget* parent = nullptr);
  ~TTRGMessbriefRefresh() override;

 private:
  void showFiles();
  void RefreshClick();

  struct Controls;
  std::unique_ptr<Controls> ui;
  WindowServices services_;
};

}  // namespace trg::gui
