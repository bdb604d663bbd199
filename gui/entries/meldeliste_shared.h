// What the pages of the entry window (TRG_Meldeliste) share: the services,
// the groups in group order, the entry shown, and the window's own steps a
// page's command ends with. The window owns it; every page keeps a
// reference, so that no page holds a second copy of the entry shown.
#pragma once

#include "core/entries/entry_record.h"
#include "core/store/race_file_lists.h"
#include "gui/entries/TRG_Meldeliste.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

namespace trg::gui {

inline const QString kMeldelisteUnit = QStringLiteral("TRG_Meldeliste");
// trg.ini's section of the window: splitters, column widths, the duplicate check.
inline const QString kMeldelisteSection = QStringLiteral("DefaultMeldeliste");

struct MeldelisteShared {
  MeldelisteShared(QWidget& window, MeldelisteContext context)
      : window(window), c(std::move(context)), store(c.store), groups(store) {}

  QWidget& window;  // the parent of the dialogs a page opens
  MeldelisteContext c;
  core::TData_RaceFile& store;
  core::TData_Wertungsgruppenliste groups;
  QString shownId;  // the entry in the editing panel; "" = none

  // The window's steps, set by the window.
  std::function<void()> relist;                // the left list built again, the entry shown kept
  std::function<void()> showEntry;             // every page reads the entry shown again
  std::function<void(const QString&)> select;  // shows this entry, selected in the left list
  std::function<void(const QString&)> open;    // the same on the page "Meldeliste"
  std::function<QStringList()> listedIds;      // the entries the left list shows
  std::function<QString()> searchText;         // "Suchen (F3)"
  std::function<void()> feeChanged;            // the fee due follows groups, races and fee fields
  std::function<bool()> checksDuplicates;      // "Prüfen doppelte Segelnummer"
  std::function<int()> listSort;               // the left list's sort
  // The left list follows an edited field: its order, or the line's text.
  std::function<void(const core::EntryEditEffects&)> listFollows;

  // A field left or confirmed, a tick or a button: into the working copy at
  // once, so a program killed now loses nothing typed.
  void committed() const { store.flushfile(); }
  void entriesChanged() const {
    if (c.changed) {
      c.changed();
    }
  }
  void report(const std::optional<QString>& error) const {
    if (error) {
      c.dialogs.error(*error);
    }
  }
  void reportAll(const QStringList& errors) const {
    for (const QString& error : errors) {
      c.dialogs.message(error);
    }
  }
};

}  // namespace trg::gui
