// The certificate editor (core/certificates/certificate_editor.h): the ORC
// data of one entry, the seven-wind table with its row sums, corrected by
// hand. "OK" (or closing the window) writes them back over what the entry
// holds; "Cancel" and Escape close without writing; in view mode every input
// is disabled and nothing is written. Modal; opened by the entries window.
#pragma once

#include "gui/base/window_services.h"

#include <QDialog>

#include <memory>

namespace trg::gui {

struct IMSORCEditContext : WindowServices {
  QString meldungID;  // the entry ("M n")
  bool view = false;  // view only
};

class TtrgIMSORCEdit final : public QDialog {
  Q_OBJECT

 public:
  explicit TtrgIMSORCEdit(IMSORCEditContext context, QWidget* parent = nullptr);
  ~TtrgIMSORCEdit() override;

  void accept() override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  struct Controls;
  void build();
  void fill();
  void sumRow(int row);

  std::unique_ptr<Controls> ui;
  IMSORCEditContext context_;
};

}  // namespace trg::gui
