// `TTRGImportWFNET`, the regatta portal's entry file (core/imports/
// entry_file): its event, classes and entries shown, and imported into the
// regatta; a second import updates what the first made. Modal.
#pragma once

#include "gui/base/window_services.h"

#include <QDialog>

#include <memory>

namespace trg::gui {

class TTRGImportWFNET final : public QDialog {
  Q_OBJECT

 public:
  explicit TTRGImportWFNET(WindowServices services, QWidget* parent = nullptr);
  ~TTRGImportWFNET() override;

 private:
  class Private;
  std::unique_ptr<Private> d;
};

}  // namespace trg::gui
