// "Bearbeiten": undo and redo over the change sets of the journal since the
// file was opened, whichever window made them, and the change list. A text
// field being typed in keeps its own Ctrl+Z: it takes the shortcut first
// (Qt asks the focused widget before the menu), and the menu's command
// hands it on to such a field.
#include "core/base/atomic_file.h"
#include "core/journal/journal_diff.h"
#include "gui/app/TRG_Aenderungsliste.h"
#include "gui/app/main_window_private.h"
#include "gui/base/store_window.h"
#include "gui/courses/course_settings_frame.h"
#include "gui/entries/TRG_Meldeliste.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace trg::gui {
namespace {

const QString kDroppedSource = QStringLiteral("Nicht gespeichert");

// Hands the command to a focused text field that has something to undo or
// redo; true when it took it.
bool textFieldTook(core::ChangeKind kind) {
  QWidget* focus = QApplication::focusWidget();
  const bool undo = kind == core::ChangeKind::Undo;
  if (auto* line = qobject_cast<QLineEdit*>(focus); line != nullptr && !line->isReadOnly()) {
    if (undo ? line->isUndoAvailable() : line->isRedoAvailable()) {
      undo ? line->undo() : line->redo();
      return true;
    }
  }
  if (auto* text = qobject_cast<QPlainTextEdit*>(focus); text != nullptr && !text->isReadOnly()) {
    if (undo ? text->document()->isUndoAvailable() : text->document()->isRedoAvailable()) {
      undo ? text->undo() : text->redo();
      return true;
    }
  }
  return false;
}

}  // namespace

void TTRGMain::Private::buildEditMenu() {
  QMenu* edit = q.menuBar()->addMenu(QObject::tr("&Bearbeiten"));
  edit->menuAction()->setObjectName(QStringLiteral("Bearbeiten"));
  undoAction = addCommand(edit, QT_TRANSLATE_NOOP("QObject", "Rückgängig"), &Private::Rueckgaengig,
                          QKeySequence(Qt::CTRL | Qt::Key_Z));
  redoAction = addCommand(edit, QT_TRANSLATE_NOOP("QObject", "Wiederholen"), &Private::Wiederholen,
                          QKeySequence(Qt::CTRL | Qt::Key_Y));
  edit->addSeparator();
  addCommand(edit, QT_TRANSLATE_NOOP("QObject", "Änderungsliste"), &Private::Aenderungsliste);
  // What the commands would undo and redo, read when the menu opens.
  connect(edit, &QMenu::aboutToShow, &q, [this] {
    const core::UndoChoices choices = session.choices();
    undoAction->setEnabled(choices.undo.has_value());
    redoAction->setEnabled(choices.redo.has_value());
  });
  connect(edit, &QMenu::aboutToHide, &q, [this] {
    undoAction->setEnabled(true);
    redoAction->setEnabled(true);
  });
}

void TTRGMain::Private::attachJournal() {
  journal = std::make_shared<core::RegattaJournal>(QStringLiteral("trg"));
  journal->setWindowSource([this] { return activeWindowCaption(); });
  store->setJournal(journal);
  session.begin(store->filename());
}

void TTRGMain::Private::followJournal() {
  if (store && session.regattaFile() != store->filename()) {
    session.begin(store->filename());
  }
}

QString TTRGMain::Private::activeWindowCaption() const {
  if (QWidget* modal = QApplication::activeModalWidget(); modal != nullptr && modal != &q) {
    return modal->windowTitle();
  }
  // The current window is the active one, or the one last active while the
  // menu or the main window has the focus.
  if (QMdiSubWindow* frame = mdi->currentSubWindow(); frame != nullptr && frame->widget() != nullptr) {
    return frame->widget()->windowTitle();
  }
  return q.windowTitle().section(u':', 0, 0);
}

void TTRGMain::Private::undoOrRedo(core::ChangeKind kind) {
  if (textFieldTook(kind)) {
    return;
  }
  // What the active window changed is a change set of its own first.
  store->flushfile(activeWindowCaption());
  if (session.apply(*store, *journal, kind)) {
    reloadAllWindows();
    refresh();
  }
}

void TTRGMain::Private::reloadAllWindows() {
  for (QMdiSubWindow* frame : mdi->subWindowList()) {
    QWidget* window = frame->widget();
    if (auto* storeWindow = qobject_cast<StoreWindow*>(window)) {
      storeWindow->reload();
    } else if (auto* entries = qobject_cast<TTRGMeldeliste*>(window)) {
      entries->reload();
    } else if (auto* course = qobject_cast<CourseSettingsFrame*>(window)) {
      course->reload();
    } else if (auto* changes = qobject_cast<TTRGAenderungsliste*>(window)) {
      changes->reload();
    }
  }
}

void TTRGMain::Private::dropUnsavedChanges() {
  const core::FileBytes saved = core::ReadWholeFile(store->filename());
  if (saved.error) {
    return;  // the working copy goes with the store; the journal keeps what was flushed
  }
  const core::IniDocument file = core::IniDocument::parse(saved.bytes);
  core::ChangeSet back;
  core::AddDifferences(store->document(), file, back);
  journal->setNextChange(core::ChangeKind::Revert, 0, kDroppedSource);
  store->EditDocument(
      [&](core::IniDocument& document) { core::ApplyChangeSet(document, back, core::ApplyDirection::ToNew); });
  store->flushfile();
}

void TTRGMain::Private::Aenderungsliste() {
  openChildWindow<TTRGAenderungsliste>(QStringLiteral("Create Aenderungsliste:"), QStringLiteral("TRGAenderungsliste"),
                                       [this] { return new TTRGAenderungsliste(services()); });
}

}  // namespace trg::gui
