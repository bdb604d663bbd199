/*
 * Creates line edits for entry fields, each named after its field, and binds them to the store:
 * typed text is written to the entry shown and then handed to the callback, finishing an edit
 * commits, and showEntry() and showField() read the store back. placed() records each edit's form
 * and row so applySwitches() can show or hide them by the view. ToggleLockedField() serves as an
 * event filter that flips an edit between read-only and editable.
 */
#include "gui/entries/meldeliste_fields.h"

#include <QApplication>
#include <QEvent>
#include <QFormLayout>
#include <QLineEdit>

namespace trg::gui {

EntryFieldEdits::EntryFieldEdits(MeldelisteShared& shared, QObject& owner,
                                 std::function<void(const core::EntryField&, const QString&)> edited)
    : s_(shared), owner_(owner), edited_(std::move(edited)) {}

QLineEdit* EntryFieldEdits::add(const core::EntryField& field, QWidget* parent, QObject* unlocker) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(field.name.toString());
  edit->setReadOnly(field.readOnly);
  if (field.readOnly) {
    QPalette shownOnly = edit->palette();
    shownOnly.setColor(QPalette::Base, shownOnly.color(QPalette::Window));
    edit->setPalette(shownOnly);
  }
  if (field.unlocks && unlocker != nullptr) {
    edit->installEventFilter(unlocker);
  }
  // Both maps are keyed by object name, so a second field with the same name replaces the first.
  edits_[edit->objectName()] = edit;
  fields_[edit->objectName()] = &field;
  // The field is captured by reference, so it must outlive the edit; the typed text is written
  // only while an entry is shown, but the callback runs either way.
  QObject::connect(edit, &QLineEdit::textEdited, &owner_, [this, &field](const QString& text) {
    if (!s_.shownId.isEmpty()) {
      core::WriteEntryField(s_.store, s_.shownId, field, text);
    }
    edited_(field, text);
  });
  QObject::connect(edit, &QLineEdit::editingFinished, &owner_, [this] { s_.committed(); });
  return edit;
}

void EntryFieldEdits::placed(QLineEdit* edit, QFormLayout* form, QWidget* row) {
  forms_[edit] = form;
  if (row != nullptr) {
    rows_[edit] = row;
  }
}

void EntryFieldEdits::showEntry() {
  for (const auto& [name, edit] : edits_) {
    edit->setText(core::ReadEntryField(s_.store, s_.shownId, *fields_.at(name)));
    // The cursor goes back to the start so a long text shows its beginning.
    edit->setCursorPosition(0);
  }
}

void EntryFieldEdits::showField(const QString& name) {
  if (!s_.shownId.isEmpty()) {
    edits_.at(name)->setText(core::ReadEntryField(s_.store, s_.shownId, *fields_.at(name)));
  }
}

void EntryFieldEdits::applySwitches(const core::EntryEditorView& view) {
  for (const auto& [edit, form] : forms_) {
    const auto row = rows_.find(edit);
    form->setRowVisible(row == rows_.end() ? edit : row->second,
                        core::EntryFieldIsShown(s_.store, view, *fields_.at(edit->objectName())));
  }
}

bool ToggleLockedField(QObject* watched, QEvent* event) {
  auto* edit = qobject_cast<QLineEdit*>(watched);
  if (edit == nullptr || event->type() != QEvent::MouseButtonDblClick) {
    return false;
  }
  edit->setReadOnly(!edit->isReadOnly());
  QPalette palette = edit->palette();
  palette.setColor(QPalette::Base, edit->isReadOnly() ? palette.color(QPalette::Window)
                                                      : QApplication::palette().color(QPalette::Base));
  edit->setPalette(palette);
  return true;
}

}  // namespace trg::gui
