// The about box ("Impressum").
#pragma once

#include <QDialog>

namespace trg::gui {

class TTRG_AboutBox final : public QDialog {
  Q_OBJECT

 public:
  explicit TTRG_AboutBox(QWidget* parent = nullptr);
};

}  // namespace trg::gui
