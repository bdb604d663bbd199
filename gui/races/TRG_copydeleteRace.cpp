/*
 * Copies one race's results onto another race, or deletes one race's results, in a modal dialog.
 * Two radio buttons choose the action. showChoice then reveals the shared details panel, showing
 * the target list and the Copy button only when copying and the Delete button otherwise. Both
 * lists are filled once from core::RaceListLines, and the same lines_ go to the core checks. Each
 * check either refuses with a message or supplies a yes/no question, and the store is changed only
 * after a yes.
 */
#include "gui/races/TRG_copydeleteRace.h"

#include "core/races/race_copy_delete.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace trg::gui {
namespace {

// The race of a list's current line (1-based), 0 when none is chosen.
int chosenRace(const QListWidget& list) {
  // A current item that is not selected counts as no choice and gives 0. Otherwise row 0 is race
  // 1, row 1 is race 2, and so on.
  const QListWidgetItem* item = list.currentItem();
  return item != nullptr && item->isSelected() ? list.currentRow() + 1 : 0;
}

}  // namespace

struct TTRGcopydeleteRace::Controls {
  QRadioButton* copy = nullptr;
  QRadioButton* remove = nullptr;
  QWidget* details = nullptr;
  QListWidget* source = nullptr;
  QLabel* targetLabel = nullptr;
  QListWidget* target = nullptr;
  QPushButton* deleteButton = nullptr;
  QPushButton* copyButton = nullptr;
};

TTRGcopydeleteRace::TTRGcopydeleteRace(core::TData_RaceFile& store, Dialogs& dialogs, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Controls>()), store_(store), dialogs_(dialogs) {
  setWindowTitle(QObject::tr("Talvo RS Wettfahrt kopieren/löschen"));
  auto* layout = new QVBoxLayout(this);
  auto* choice = new QGroupBox(QObject::tr("kopieren oder löschen?"), this);
  auto* choiceLayout = new QVBoxLayout(choice);
  ui->copy = new QRadioButton(QObject::tr("Wettfahrt kopieren"), choice);
  ui->copy->setObjectName(QStringLiteral("copy"));
  ui->remove = new QRadioButton(QObject::tr("Wettfahrt löschen"), choice);
  ui->remove->setObjectName(QStringLiteral("remove"));
  choiceLayout->addWidget(ui->copy);
  choiceLayout->addWidget(ui->remove);

  ui->details = new QWidget(this);
  auto* details = new QVBoxLayout(ui->details);
  details->setContentsMargins(0, 0, 0, 0);
  ui->source = new QListWidget(ui->details);
  ui->source->setObjectName(QStringLiteral("source"));
  ui->targetLabel = new QLabel(QObject::tr("Kopieren nach:"), ui->details);
  ui->target = new QListWidget(ui->details);
  ui->target->setObjectName(QStringLiteral("target"));
  ui->deleteButton = new QPushButton(QObject::tr("Löschen"), ui->details);
  ui->deleteButton->setObjectName(QStringLiteral("Loeschen"));
  ui->copyButton = new QPushButton(QObject::tr("Kopieren"), ui->details);
  ui->copyButton->setObjectName(QStringLiteral("Kopieren"));
  details->addWidget(new QLabel(QObject::tr("ausgewählte Wettfahrt:"), ui->details));
  details->addWidget(ui->source);
  details->addWidget(ui->targetLabel);
  details->addWidget(ui->target);
  details->addWidget(ui->deleteButton);
  details->addWidget(ui->copyButton);

  auto* close = new QDialogButtonBox(QDialogButtonBox::Close, this);
  close->button(QDialogButtonBox::Close)->setText(QObject::tr("Schließen"));
  layout->addWidget(choice);
  layout->addWidget(ui->details);
  layout->addStretch();
  layout->addWidget(close);
  // Neither radio button is checked at the start, so the details stay hidden until the user picks
  // an action.
  ui->details->hide();

  // Source and target show the same lines, so row n stands for the same race in both lists and in
  // the checks.
  lines_ = core::RaceListLines(store_);
  ui->source->addItems(lines_);
  ui->target->addItems(lines_);
  // Both toggled signals lead to showChoice, which reads both buttons, so it does not matter which
  // of the two signals arrives first.
  connect(ui->copy, &QRadioButton::toggled, this, &TTRGcopydeleteRace::showChoice);
  connect(ui->remove, &QRadioButton::toggled, this, &TTRGcopydeleteRace::showChoice);
  connect(ui->deleteButton, &QPushButton::clicked, this, &TTRGcopydeleteRace::LoeschenClick);
  connect(ui->copyButton, &QPushButton::clicked, this, &TTRGcopydeleteRace::KopierenClick);
  connect(close, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

TTRGcopydeleteRace::~TTRGcopydeleteRace() = default;

void TTRGcopydeleteRace::showChoice() {
  const bool copying = ui->copy->isChecked();
  // With neither action chosen, the whole details panel stays hidden.
  ui->details->setVisible(copying || ui->remove->isChecked());
  ui->targetLabel->setVisible(copying);
  ui->target->setVisible(copying);
  ui->copyButton->setVisible(copying);
  ui->deleteButton->setVisible(!copying);
}

void TTRGcopydeleteRace::LoeschenClick() {
  const int race = chosenRace(*ui->source);
  // A race of 0 is passed on as it is, and the check decides whether to refuse it or to ask.
  const core::RaceCommandCheck check = core::CheckRaceDelete(lines_, race);
  if (check.refusal) {
    dialogs_.message(*check.refusal);
  } else if (dialogs_.askYesNo(check.question)) {
    // Only a yes changes the store; the confirmation message follows the deletion.
    store_.DeleteWettfahrtErgebnisse(race);
    dialogs_.message(QObject::tr("Wettfahrt gelöscht"));
  }
}

void TTRGcopydeleteRace::KopierenClick() {
  const int from = chosenRace(*ui->source);
  const int to = chosenRace(*ui->target);
  // Both races are checked together against the listed races. Nothing is copied on a refusal or a
  // no.
  const core::RaceCommandCheck check = core::CheckRaceCopy(lines_, from, to);
  if (check.refusal) {
    dialogs_.message(*check.refusal);
  } else if (dialogs_.askYesNo(check.question)) {
    store_.CopyWettfahrtErgebnisse(from, to);
    dialogs_.message(QObject::tr("Wettfahrt kopiert"));
  }
}

}  // namespace trg::gui
