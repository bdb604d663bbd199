/*
 * Provides the program's dialog and shell services with Qt: message boxes titled with the program
 * title for errors, notes and questions, a QFileDialog set up from a FileRequest, a one-line text
 * input, and QDesktopServices for opening addresses in the desktop's handler.
 */
#include "gui/app/dialogs.h"

#include "core/app/file_filter.h"

#include "core/app/main_window_view.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QUrl>

namespace trg::gui {
namespace {

const QString kTitle = QLatin1String(core::kProgramTitle);

}  // namespace

void MessageBoxDialogs::error(const QString& text) { QMessageBox::critical(parent_, kTitle, text); }

void MessageBoxDialogs::message(const QString& text) { QMessageBox::information(parent_, kTitle, text); }

bool MessageBoxDialogs::askYesNo(const QString& text) {
  // Yes is the default button, so pressing Enter answers yes.
  return QMessageBox::warning(parent_, kTitle, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) ==
         QMessageBox::Yes;
}

Answer MessageBoxDialogs::askYesNoCancel(const QString& text) {
  switch (QMessageBox::question(parent_, kTitle, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                QMessageBox::Yes)) {
    case QMessageBox::Yes:
      return Answer::Yes;
    case QMessageBox::No:
      return Answer::No;
    // Any other result, such as closing the box with Escape, counts as Cancel.
    default:
      return Answer::Cancel;
  }
}

QStringList MessageBoxDialogs::chooseFiles(const FileRequest& request) {
  // The request's filter text is turned into Qt name filters and the default suffix used when
  // saving.
  const core::DialogFilter filter = core::DialogFilterOf(request.filter);
  QFileDialog dialog(parent_, request.title, request.folder);
  dialog.setNameFilters(filter.nameFilters);
  // The commands ask their own overwrite question.
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  switch (request.mode) {
    case FileRequest::Mode::Save:
      dialog.setAcceptMode(QFileDialog::AcceptSave);
      dialog.setFileMode(QFileDialog::AnyFile);
      // A bare name gets the extension of the chosen kind of file, so a page
      // saved as "ergebnis" cannot land on a regatta file "ergebnis.trg".
      dialog.setDefaultSuffix(filter.defaultSuffix);
      break;
    case FileRequest::Mode::Open:
      dialog.setFileMode(QFileDialog::ExistingFile);
      break;
    case FileRequest::Mode::OpenMany:
      dialog.setFileMode(QFileDialog::ExistingFiles);
      break;
  }
  // A cancelled dialog gives an empty list; Open mode gives at most one name, OpenMany any number.
  return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles() : QStringList();
}

std::optional<QString> MessageBoxDialogs::askText(const QString& caption, const QString& prompt, const QString& text) {
  bool ok = false;
  const QString answer = QInputDialog::getText(parent_, caption, prompt, QLineEdit::Normal, text, &ok);
  // Cancel gives nullopt, while OK on an empty field gives an empty string, so callers can tell
  // the two apart.
  return ok ? std::optional<QString>(answer) : std::nullopt;
}

// Every address is reported as having a handler; whether it really opens is known only from
// openUrl's result.
bool DesktopServicesShell::hasHandlerFor(const QString&) { return true; }

bool DesktopServicesShell::openUrl(const QString& url) { return QDesktopServices::openUrl(QUrl(url)); }

}  // namespace trg::gui
