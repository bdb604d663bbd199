// `TTRGImport`, the entry import: the pages "Text/CSV" (core/imports/
// text_import), "CAM-Talvo-Meldeportal" (portal_export) and "TalvoNG (*.TRG)"
// (regatta_copy). Modal; every import is read and checked whole before the
// regatta is changed.
#pragma once

#include "gui/base/window_services.h"

#include <QDialog>

#include <functional>
#include <memory>

namespace trg::gui {

struct ImportContext : WindowServices {
  // Shows the list of regatta files to copy entries from ("Import Dateien")
  // over `parent`; the main window keeps that list.
  std::function<void(QWidget* parent)> openRegattaFiles = nullptr;
};

class TTRGImport final : public QDialog {
  Q_OBJECT

 public:
  enum class Page { Text, Portal, RegattaFiles };
  TTRGImport(ImportContext context, Page page, QWidget* parent = nullptr);
  ~TTRGImport() override;

 private:
  class Private;
  std::unique_ptr<Private> d;
};

}  // namespace trg::gui
