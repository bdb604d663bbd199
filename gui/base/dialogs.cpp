#include "gui/base/dialogs.h"

#include "core/app/file_filter.h"

#include "core/app/main_window_view.h"
#include "gui/base/translation.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace trg::gui {
namespace {

const QString kTitle = QLatin1String(core::kProgramTitle);

}  // namespace

void Dialogs::report(const core::CoreMessage& message) { this->message(WindowText(message)); }

void MessageBoxDialogs::error(const QString& text) { QMessageBox::critical(parent_, kTitle, text); }

void MessageBoxDialogs::message(const QString& text) { QMessageBox::information(parent_, kTitle, text); }

bool MessageBoxDialogs::askYesNo(const QString& text) {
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
    default:
      return Answer::Cancel;
  }
}

QStringList MessageBoxDialogs::chooseFiles(const FileRequest& request) {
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
  return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles() : QStringList();
}

std::optional<QString> MessageBoxDialogs::askText(const QString& caption, const QString& prompt, const QString& text) {
  bool ok = false;
  const QString answer = QInputDialog::getText(parent_, caption, prompt, QLineEdit::Normal, text, &ok);
  return ok ? std::optional<QString>(answer) : std::nullopt;
}

bool DesktopServicesShell::hasHandlerFor(const QString&) { return true; }

bool DesktopServicesShell::openUrl(const QString& url) {
  const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
  if (opener.isEmpty()) {
    return QDesktopServices::openUrl(QUrl(url));
  }
  // QDesktopServices says "done" once xdg-open runs, also when it then finds
  // no program to start: its exit code is the only word of that, and it
  // comes when xdg-open is done.
  auto* process = new QProcess(qApp);
  const QUrl parsed(url);
  const QString shown = parsed.isLocalFile() ? parsed.toLocalFile() : url;
  QObject::connect(process, &QProcess::finished, process, [process, shown](int code, QProcess::ExitStatus status) {
    if (status != QProcess::NormalExit || code != 0) {
      MessageBoxDialogs().error(QObject::tr("Es konnte kein Programm gestartet werden, das diese Seite anzeigt:\n") +
                                shown);
    }
    process->deleteLater();
  });
  // At the end of the program what it opened stays open, unwatched.
  QObject::connect(qApp, &QCoreApplication::aboutToQuit, process, [process] {
    process->disconnect();
    process->setParent(nullptr);
  });
  process->start(opener, {url});
  if (!process->waitForStarted()) {
    delete process;
    return false;
  }
  return true;
}

}  // namespace trg::gui
