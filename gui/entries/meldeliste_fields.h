// Line edits bound to the entry fields of core/entries/entry_record: each
// shows its field of the entry shown and writes what is typed at once. The
// editing panel and the certificate page each keep their own set.
#pragma once

#include "core/entries/entry_record.h"
#include "gui/entries/meldeliste_shared.h"

#include <QString>

#include <functional>
#include <map>

class QFormLayout;
class QLineEdit;
class QObject;
class QWidget;

namespace trg::gui {

class EntryFieldEdits {
 public:
  // `edited` runs after a typed text was written.
  EntryFieldEdits(MeldelisteShared& shared, QObject& owner,
                  std::function<void(const core::EntryField&, const QString&)> edited);

  // An edit named and locked as the field says; a field shown only for
  // typing gets `unlocker` as its event filter.
  QLineEdit* add(const core::EntryField& field, QWidget* parent, QObject* unlocker = nullptr);
  QLineEdit* at(const QString& name) const { return edits_.at(name); }
  const core::EntryField& fieldOf(const QString& name) const { return *fields_.at(name); }
  // Where the edit stands: its form, and its row there when the edit does
  // not stand alone in it.
  void placed(QLineEdit* edit, QFormLayout* form, QWidget* row = nullptr);
  QFormLayout* formOf(QLineEdit* edit) const { return forms_.at(edit); }

  // Every field of the entry shown, as stored.
  void showEntry();
  // The one field again, as stored.
  void showField(const QString& name);
  // Each row shown when its field is offered.
  void applySwitches(const core::EntryEditorView& view);

 private:
  MeldelisteShared& s_;
  QObject& owner_;
  std::function<void(const core::EntryField&, const QString&)> edited_;
  std::map<QString, QLineEdit*> edits_;
  std::map<QString, const core::EntryField*> fields_;
  std::map<QLineEdit*, QFormLayout*> forms_;
  std::map<QLineEdit*, QWidget*> rows_;
};

// A double click opens a field that is shown only for typing, and closes it
// again; for an event filter of the edit's page.
bool ToggleLockedField(QObject* watched, QEvent* event);

}  // namespace trg::gui
