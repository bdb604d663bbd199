// `TTRGDBImport`, the club database (core/imports/club_search): search the
// club files, take a club into an entry's helm or crew row, and keep the
// own club list. Modal.
#pragma once

#include "gui/base/window_services.h"

#include <QDialog>

#include <memory>

namespace trg::gui {

class TTRGDBImport final : public QDialog {
  Q_OBJECT

 public:
  // `entryId` empty: opened without an entry, nothing can be taken over.
  // `person`: 0 the helm, j the crew row j.
  TTRGDBImport(WindowServices services, QString entryId, int person, QWidget* parent = nullptr);
  ~TTRGDBImport() override;

  void done(int result) override;

 private:
  class Private;
  std::unique_ptr<Private> d;
};

}  // namespace trg::gui
