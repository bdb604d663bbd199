// `TTRGAenderungsliste`: the change list of the result journal, chosen by
// race, boat and time (core/journal/journal_history.h), printable for the
// jury through the program's HTML printing.
#pragma once

#include "gui/base/window_services.h"

#include <QWidget>

#include <memory>

namespace trg::gui {

class TTRGAenderungsliste final : public QWidget {
  Q_OBJECT

 public:
  explicit TTRGAenderungsliste(const WindowServices& services, QWidget* parent = nullptr);
  ~TTRGAenderungsliste() override;

  // Reads the journal again and shows what the filter chooses.
  void reload();
  // The change list as shown, through the print dialog.
  void print();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  class Private;
  std::unique_ptr<Private> d;
};

}  // namespace trg::gui
