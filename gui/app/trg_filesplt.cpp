/*
 * The window lets the user pick one scoring group of the open regatta file and a new file name,
 * count that group's entries in a trial run, and then split the file with the core split function.
 * The constructor fills the list from the group list and keeps the ids in `groupIds_` in list
 * order, so `chosenGroup` can turn a list row back into an id. `target` joins `NewPath`, the
 * folder of the current file, with the trimmed name typed in. A split may end with the main window
 * opening the new file, so `StartSplitClick` reads everything it needs before that call. Closing
 * the window saves its geometry.
 */
#include "gui/app/trg_filesplt.h"

#include "core/app/file_split.h"
#include "core/store/race_file_lists.h"
#include "gui/base/window_helpers.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace trg::gui {

namespace {

// The key under which this window's geometry is saved in the ini file.
const QString kComponentName = QStringLiteral("TRGFileSplit");

}  // namespace

// Only pointers: every widget is created with the window as parent, so Qt deletes them with it.
struct TTRGFileSplit::Controls {
  QLineEdit* currentFile = nullptr;
  QLineEdit* newFile = nullptr;
  QListWidget* groups = nullptr;
  QCheckBox* openAfterSplit = nullptr;
  QPushButton* trial = nullptr;
  QPushButton* split = nullptr;
  QLabel* total = nullptr;
  QLabel* inGroup = nullptr;
};

TTRGFileSplit::TTRGFileSplit(FileSplitContext context, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Controls>()), context_(std::move(context)) {
  setWindowTitle(QObject::tr("Talvo Regatta Scoring - File Splitt"));
  auto* form = new QFormLayout(this);
  ui->currentFile = new QLineEdit(this);
  ui->currentFile->setReadOnly(true);
  ui->newFile = new QLineEdit(this);
  ui->newFile->setObjectName(QStringLiteral("newFile"));
  ui->groups = new QListWidget(this);
  ui->groups->setObjectName(QStringLiteral("groups"));
  ui->openAfterSplit = new QCheckBox(QObject::tr("Neue Datei nach Split öffnen"), this);
  ui->openAfterSplit->setObjectName(QStringLiteral("openAfterSplit"));
  ui->trial = new QPushButton(QObject::tr("Testlauf"), this);
  ui->trial->setObjectName(QStringLiteral("Testlauf"));
  ui->split = new QPushButton(QObject::tr("Start Split"), this);
  ui->split->setObjectName(QStringLiteral("StartSplit"));
  ui->total = new QLabel(this);
  ui->total->setObjectName(QStringLiteral("total"));
  ui->inGroup = new QLabel(this);
  ui->inGroup->setObjectName(QStringLiteral("inGroup"));
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(ui->trial);
  buttons->addWidget(ui->split);
  buttons->addStretch();
  form->addRow(QObject::tr("Aktuelle Datei: "), ui->currentFile);
  form->addRow(QObject::tr("neue Datei:"), ui->newFile);
  form->addRow(QObject::tr("Gruppe: "), ui->groups);
  form->addRow(ui->openAfterSplit);
  form->addRow(buttons);
  form->addRow(ui->total);
  form->addRow(ui->inGroup);
  ui->total->hide();
  ui->inGroup->hide();
  connect(ui->trial, &QPushButton::clicked, this, &TTRGFileSplit::TestlaufClick);
  connect(ui->split, &QPushButton::clicked, this, &TTRGFileSplit::StartSplitClick);

  // The group list is read with empty and zero arguments. Row i of `ui->groups` later shows the
  // name of `groupIds_[i]`.
  core::TData_Wertungsgruppenliste groups(context_.store);
  groups.GetWertungsgruppenListe({}, {}, false, {}, 0, 0);
  groupIds_ = groups.ids();
  const QFileInfo current(context_.store.filename());
  ui->currentFile->setText(current.filePath());
  // With no groups, both buttons are hidden and `NewPath` stays empty, so the window can only be
  // closed.
  if (groupIds_.isEmpty()) {
    ui->trial->hide();
    ui->split->hide();
    context_.dialogs.message(QObject::tr("keine Gruppen!"));
    return;
  }
  for (const QString& id : groupIds_) {
    ui->groups->addItem(context_.store.Getkey(id, u"Name"));
  }
  // For a current file "/data/regatta.trg", `NewPath` becomes "/data/" and the suggested new name
  // is "regatta.trg".
  NewPath = current.absolutePath() + u'/';
  ui->newFile->setText(current.fileName());
}

TTRGFileSplit::~TTRGFileSplit() = default;

void TTRGFileSplit::closeEvent(QCloseEvent* event) {
  SaveWindowGeometry(context_.trgIni, *this, kComponentName);
  event->accept();
}

QString TTRGFileSplit::chosenGroup() const {
  const int row = ui->groups->currentRow();
  // `currentRow` is -1 when no row is current. A row can also be current without being selected.
  // The bounds check comes first, so `currentItem` is never null when it is used. An empty result
  // means no group.
  return row >= 0 && row < groupIds_.size() && ui->groups->currentItem()->isSelected() ? groupIds_[row] : QString();
}

QString TTRGFileSplit::target() const { return core::SplitTargetFile(NewPath, ui->newFile->text().trimmed()); }

void TTRGFileSplit::TestlaufClick() {
  const QString group = chosenGroup();
  ui->total->hide();
  ui->inGroup->hide();
  if (group.isEmpty()) {
    context_.dialogs.message(QObject::tr("No group selected"));
    return;
  }
  // An existing target is refused before anything is counted, so the counts are only shown for a
  // split that could go ahead.
  if (QFileInfo::exists(target())) {
    context_.dialogs.message(QObject::tr("Datei existiert bereits!\n") + target());
    return;
  }
  const core::FileSplitCounts counts = core::CountFileSplit(context_.store, group);
  ui->total->setText(QObject::tr("Gesamt Teilnehmer: ") + QString::number(counts.total));
  ui->inGroup->setText(QObject::tr("Anzahl Teilnehmer: ") + QString::number(counts.inGroup));
  ui->total->show();
  ui->inGroup->show();
}

void TTRGFileSplit::StartSplitClick() {
  // Locals only after the split: opening the new file closes this window.
  const QString original = context_.store.filename();
  const QString splitFile = target();
  Dialogs& dialogs = context_.dialogs;
  // No local check for an empty group here. Whether the split happened is read only from
  // `outcome.done`, and `outcome.error` is shown otherwise.
  const core::FileSplitOutcome outcome = core::SplitRegattaFile(context_.store, chosenGroup(), splitFile, dialogs);
  if (!outcome.done) {
    dialogs.message(outcome.error);
    return;
  }
  // `store.filename()` is read after the file may have been opened, so the message names the file
  // the store holds at that point.
  core::TData_RaceFile& store = context_.store;
  if (ui->openAfterSplit->isChecked()) {
    context_.openRegattaFile(splitFile);
  }
  dialogs.message(QObject::tr("Datei gesplitet!\nOrginaldatei: ") + original + QObject::tr("\nSplittdatei: ") +
                  splitFile + QObject::tr("\nDatei wird geöffnet: ") + store.filename());
}

}  // namespace trg::gui
