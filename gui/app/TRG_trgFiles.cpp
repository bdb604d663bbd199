/*
 * Shows and edits the list of other regatta files kept in the program's ini file. The list widget
 * is filled from ReadRegattaFileList when the dialog is built. Adding, removing and every way of
 * closing each write the whole widget content back with WriteRegattaFileList, so the ini file
 * follows each change, and a failed write is shown as an error. The help button and F1 open the
 * help page on adding and removing import files.
 */
#include "gui/app/TRG_trgFiles.h"

#include "core/app/help_page.h"
#include "core/app/regatta_file_list.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace trg::gui {

struct TTRGtrgFiles::Controls {
  QListWidget* files = nullptr;
};

TTRGtrgFiles::TTRGtrgFiles(const core::IniFile& trgIni, Dialogs& dialogs, core::Shell& shell, QString programFolder,
                           QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Controls>()), trgIni_(trgIni), dialogs_(dialogs) {
  setWindowTitle(QObject::tr("Talvo RS Files"));
  auto* layout = new QVBoxLayout(this);
  auto* frame = new QGroupBox(QObject::tr(" Dateien "), this);
  auto* frameLayout = new QVBoxLayout(frame);
  auto* kind = new QRadioButton(QObject::tr("*.trg TALVO ng "), frame);
  kind->setChecked(true);
  ui->files = new QListWidget(frame);
  ui->files->setObjectName(QStringLiteral("files"));
  ui->files->setSelectionMode(QAbstractItemView::ExtendedSelection);
  frameLayout->addWidget(kind);
  frameLayout->addWidget(ui->files);

  auto* add = new QPushButton(QObject::tr("Hinzufügen"), this);
  add->setObjectName(QStringLiteral("Hinzufuegen"));
  auto* remove = new QPushButton(QObject::tr("Entfernen"), this);
  remove->setObjectName(QStringLiteral("Entfernen"));
  auto* help = new QPushButton(QObject::tr("&Hilfe"), this);
  auto* close = new QDialogButtonBox(QDialogButtonBox::Close, this);
  close->button(QDialogButtonBox::Close)->setText(QObject::tr("Schließen"));
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(add);
  buttons->addWidget(remove);
  buttons->addWidget(help);
  buttons->addStretch();
  buttons->addWidget(close);
  layout->addWidget(frame);
  layout->addLayout(buttons);

  const QStringList files = core::ReadRegattaFileList(trgIni_);
  ui->files->addItems(files);
  // An empty list is disabled here; HinzufuegenClick enables it again once it holds rows.
  ui->files->setEnabled(!files.isEmpty());
  connect(add, &QPushButton::clicked, this, &TTRGtrgFiles::HinzufuegenClick);
  connect(remove, &QPushButton::clicked, this, &TTRGtrgFiles::EntfernenClick);
  // shell and dialogs are captured by reference and must outlive the dialog; programFolder is
  // copied into the lambda.
  connect(help, &QPushButton::clicked, this, [&shell, &dialogs, programFolder] {
    core::ShowHelpPage(shell, dialogs, programFolder, QStringLiteral("yachts.htm#addremoveimportfiles"));
  });
  connect(close, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // F1 as in every window; the main window's cannot reach a modal dialog.
  connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, help, &QPushButton::click);
}

TTRGtrgFiles::~TTRGtrgFiles() = default;

// done() ends the dialog for Close, Escape and any other close alike, so the list is written once
// more at the end even when nothing changed.
void TTRGtrgFiles::done(int result) {
  store();
  QDialog::done(result);
}

void TTRGtrgFiles::HinzufuegenClick() {
  // Several .trg files can be picked at once; a cancelled choice gives an empty list, which adds
  // no rows but is still written back. Names already listed are not checked for, so picking one
  // again lists it twice.
  const QStringList chosen = dialogs_.chooseFiles(
      {FileRequest::Mode::OpenMany, windowTitle(), QString(), QStringLiteral("TalvoNG (*.trg)|*.trg")});
  ui->files->addItems(chosen);
  ui->files->setEnabled(ui->files->count() > 0);
  store();
}

void TTRGtrgFiles::EntfernenClick() {
  const QList<QListWidgetItem*> selected = ui->files->selectedItems();
  if (selected.isEmpty()) {
    dialogs_.message(QObject::tr("Keine Datei markiert !"));
    return;
  }
  // Deleting the items takes them out of the widget; store() then writes the shorter list.
  qDeleteAll(selected);
  store();
}

// The list is written in the widget's row order, which is the order the files were added in.
void TTRGtrgFiles::store() {
  QStringList files;
  for (int row = 0; row < ui->files->count(); ++row) {
    files.append(ui->files->item(row)->text());
  }
  if (const auto error = core::WriteRegattaFileList(trgIni_, files)) {
    dialogs_.error(*error);
  }
}

}  // namespace trg::gui
