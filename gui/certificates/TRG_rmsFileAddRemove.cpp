/*
 * Edits the list of RMS file paths kept in trg.ini. The constructor loads the list into a
 * multi-select list widget. Add appends the files chosen in a file dialog and Remove deletes the
 * marked items. Nothing is saved until `done`, which writes the widget's rows back whichever way
 * the dialog closes. F1 and the help button both open the same help page.
 */
#include "gui/certificates/TRG_rmsFileAddRemove.h"

#include "core/app/help_page.h"
#include "core/certificates/rms_file.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace trg::gui {

struct TTRGrmsFileAddRemove::Controls {
  QListWidget* files = nullptr;
};

TTRGrmsFileAddRemove::TTRGrmsFileAddRemove(const WindowServices& services, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Controls>()), services_(services) {
  setObjectName(QStringLiteral("TTRGrmsFileAddRemove"));
  setWindowTitle(QObject::tr("Talvo RS add/remove rms"));
  auto* layout = new QVBoxLayout(this);
  ui->files = new QListWidget(this);
  ui->files->setObjectName(QStringLiteral("files"));
  // Extended selection lets Remove take several marked files at once.
  ui->files->setSelectionMode(QAbstractItemView::ExtendedSelection);
  layout->addWidget(ui->files);

  auto* add = new QPushButton(QObject::tr("Add    "), this);
  add->setObjectName(QStringLiteral("Add"));
  auto* remove = new QPushButton(QObject::tr("Remove"), this);
  remove->setObjectName(QStringLiteral("Remove"));
  auto* help = new QPushButton(QObject::tr("&Hilfe"), this);
  auto* close = new QDialogButtonBox(QDialogButtonBox::Close, this);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(add);
  buttons->addWidget(remove);
  buttons->addWidget(help);
  buttons->addStretch();
  buttons->addWidget(close);
  layout->addLayout(buttons);
  resize(640, 320);

  const QStringList files = core::ReadRMSFileList(services_.trgIni);
  ui->files->addItems(files);
  // The list starts disabled when trg.ini holds no files; Add enables it once a row exists.
  ui->files->setEnabled(!files.isEmpty());
  connect(add, &QPushButton::clicked, this, &TTRGrmsFileAddRemove::AddClick);
  connect(remove, &QPushButton::clicked, this, &TTRGrmsFileAddRemove::RemoveClick);
  connect(help, &QPushButton::clicked, this, [this] {
    core::ShowHelpPage(services_.shell, services_.dialogs, services_.programFolder,
                       QStringLiteral("yachts.htm#rmsfileslist"));
  });
  connect(close, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // F1 as in every window; the main window's cannot reach a modal dialog.
  connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, help, &QPushButton::click);
}

TTRGrmsFileAddRemove::~TTRGrmsFileAddRemove() = default;

// Close, Escape and closing the window all end in `done`, so writing here saves the list on every
// exit. A write error is reported and the dialog still closes.
void TTRGrmsFileAddRemove::done(int result) {
  QStringList files;
  // Rows are written in list order. A file added twice is written twice, since Add does not filter
  // duplicates.
  for (int row = 0; row < ui->files->count(); ++row) {
    files.append(ui->files->item(row)->text());
  }
  if (const auto error = core::WriteRMSFileList(services_.trgIni, files)) {
    services_.dialogs.error(*error);
  }
  QDialog::done(result);
}

void TTRGrmsFileAddRemove::AddClick() {
  // Several files can be chosen at once, starting from no particular folder. An empty result adds
  // nothing.
  ui->files->addItems(services_.dialogs.chooseFiles(
      {FileRequest::Mode::OpenMany, windowTitle(), QString(), QStringLiteral("*.rms |*.rms")}));
  ui->files->setEnabled(ui->files->count() > 0);
}

void TTRGrmsFileAddRemove::RemoveClick() {
  const QList<QListWidgetItem*> selected = ui->files->selectedItems();
  if (selected.isEmpty()) {
    services_.dialogs.message(QObject::tr("Keine Datei markiert !"));
    return;
  }
  // Deleting a list item also removes it from the widget. The removal reaches trg.ini only when
  // the dialog closes.
  qDeleteAll(selected);
}

}  // namespace trg::gui
