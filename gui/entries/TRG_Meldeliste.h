// `TTRGMeldeliste`: the entry list editor. The page "Meldeliste" lists the
// entries (search, group filter, sort) beside the editing panel of the one
// shown; "Tabellen Ansicht" shows them in a table; "Einstellungen" holds the
// field switches and the receipt and waiver templates. Every edit goes to
// the store at once; the rules are in core/entries.
#pragma once

#include "core/settings/yardstick_table.h"
#include "gui/base/window_services.h"

#include <QDate>
#include <QWidget>

#include <functional>
#include <memory>

namespace trg::gui {

struct MeldelisteContext : WindowServices {
  std::function<int()> fontSize;
  std::function<void()> openFees;  // the "Meldegeld" button
  // After an entry was added or deleted or a central switch changed.
  std::function<void()> changed;
  std::function<QDate()> today = [] { return QDate::currentDate(); };
  // The federation's list in the yardstick table window.
  core::FederationYardstickSource federationYardsticks = {};
  std::function<void()> openAssignment = nullptr;  // the "auto. Gr" button
  // The import's list of regatta files ("Import Dateien").
  std::function<void(QWidget* parent)> openRegattaFiles = nullptr;
};

class TTRGMeldeliste final : public QWidget {
  Q_OBJECT

 public:
  explicit TTRGMeldeliste(MeldelisteContext context, QWidget* parent = nullptr);
  ~TTRGMeldeliste() override;

  // Rebuilds lists and choices from the store and shows the current entry;
  // done on every activation.
  void reload();
  // The entry in the editing panel ("" = none).
  QString currentEntryId() const;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  class Private;
  std::unique_ptr<Private> d;
};

}  // namespace trg::gui
