/*
 * Builds the tab's kangaroo start form and two radio groups (yardstick and time format), and moves
 * their values to and from core::KangarooInputs. inputs() reads the controls, showInputs() writes
 * a stored set back and refills the race list from the store, and showOffered() then re-checks the
 * radio groups as the store offers them for what the controls hold now. A click on the yardstick
 * group calls yardstickChosen(), which enables or fills the zero-boat yardstick edit. The Controls
 * struct holds the widget pointers; the widgets themselves belong to the tab as their parent.
 */
#include "gui/lists/list_special_tab.h"

#include "core/lists/kangaroo_start.h"
#include "core/lists/list_selection.h"
#include "core/store/master_data.h"
#include "gui/base/form_controls.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace trg::gui {

struct ListSpecialTab::Controls {
  QLineEdit* durationEdit = nullptr;
  QLineEdit* zeroYardstickEdit = nullptr;
  QLineEdit* startTimeEdit = nullptr;
  QComboBox* kangarooRaceChoice = nullptr;
  QGroupBox* yardstickFrame = nullptr;
  QButtonGroup* yardstickChoice = nullptr;
  QButtonGroup* timeFormatChoice = nullptr;
  QCheckBox* keepZeroBoatBox = nullptr;
};

ListSpecialTab::ListSpecialTab(const core::TData_RaceFile& store, Dialogs& dialogs, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Controls>()), store_(store), dialogs_(dialogs) {
  setObjectName(QStringLiteral("TabSheetSpezial"));
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(buildKangarooBox());
  auto* choices = new QVBoxLayout;
  ui->yardstickChoice =
      RadioGroup(QObject::tr("Yardstick"), {QObject::tr("Yardstick"), QObject::tr("YS provisorisch (600)")}, this,
                 &ui->yardstickFrame);
  choices->addWidget(ui->yardstickFrame);
  QGroupBox* formatFrame = nullptr;
  ui->timeFormatChoice =
      RadioGroup(QObject::tr("Zeitformat"), {QObject::tr("hh:mm"), QObject::tr("hh:mm:ss")}, this, &formatFrame);
  choices->addWidget(formatFrame);
  choices->addStretch(1);
  layout->addLayout(choices);
  layout->addStretch(1);
  connect(ui->yardstickChoice, &QButtonGroup::idClicked, this, [this](int id) { yardstickChosen(id); });
}

ListSpecialTab::~ListSpecialTab() = default;

QGroupBox* ListSpecialTab::buildKangarooBox() {
  auto* frame = new QGroupBox(QObject::tr("Känguruh-Start"), this);
  auto* form = new QFormLayout(frame);
  ui->kangarooRaceChoice = new QComboBox(frame);
  ui->kangarooRaceChoice->setObjectName(QStringLiteral("ComboBoxWfSpezial"));
  form->addRow(QObject::tr("Wettfahrt"), ui->kangarooRaceChoice);
  ui->durationEdit = new QLineEdit(frame);
  ui->durationEdit->setObjectName(QStringLiteral("EditWfDauer"));
  form->addRow(QObject::tr("Wettfahrtdauer (Minuten)"), ui->durationEdit);
  ui->zeroYardstickEdit = new QLineEdit(frame);
  ui->zeroYardstickEdit->setObjectName(QStringLiteral("EditYSTNullboot"));
  form->addRow(QObject::tr("Yardstick Nullboot"), ui->zeroYardstickEdit);
  ui->startTimeEdit = new QLineEdit(frame);
  ui->startTimeEdit->setObjectName(QStringLiteral("TimeStartzeitKaenguruh"));
  ui->startTimeEdit->setPlaceholderText(QObject::tr("hh:mm:ss"));
  form->addRow(QObject::tr("Startzeit"), ui->startTimeEdit);
  ui->keepZeroBoatBox = new QCheckBox(QObject::tr("Startzeit bei Nullboot belassen"), frame);
  ui->keepZeroBoatBox->setObjectName(QStringLiteral("CheckBoxNullboot"));
  form->addRow(ui->keepZeroBoatBox);
  return frame;
}

core::KangarooInputs ListSpecialTab::inputs() const {
  core::KangarooInputs k;
  k.duration = ui->durationEdit->text().trimmed();
  k.zeroYardstick = ui->zeroYardstickEdit->text().trimmed();
  k.start = ui->startTimeEdit->text().trimmed();
  // The race is 1-based: index 2 gives race 3, and an empty or unchosen list (index -1) gives race
  // 1.
  k.race = qMax(0, ui->kangarooRaceChoice->currentIndex()) + 1;
  // Id 1 is read as the provisional yardstick and the second time format, the same id that
  // showInputs() and showOffered() check; any other id, including -1 when nothing is checked,
  // reads as false.
  k.provisional = ui->yardstickChoice->checkedId() == 1;
  k.seconds = ui->timeFormatChoice->checkedId() == 1;
  k.keepZeroBoat = ui->keepZeroBoatBox->isChecked();
  return k;
}

void ListSpecialTab::showInputs(const core::KangarooInputs& k) {
  ui->durationEdit->setText(k.duration);
  ui->zeroYardstickEdit->setText(k.zeroYardstick);
  ui->startTimeEdit->setText(k.start);
  ui->keepZeroBoatBox->setChecked(k.keepZeroBoat);
  // The race list is refilled on each show, so it follows the store's races at that moment.
  ui->kangarooRaceChoice->clear();
  ui->kangarooRaceChoice->addItems(core::RaceChoiceTexts(store_));
  // A stored race beyond the list is clamped to the last one: race 5 with three races gives index
  // 2. With no races, the count of 0 gives index -1, which leaves nothing chosen.
  ui->kangarooRaceChoice->setCurrentIndex(qMin(k.race - 1, ui->kangarooRaceChoice->count() - 1));
  CheckId(ui->yardstickChoice, k.provisional ? 1 : 0);
  // Keeps the edit in step with the radio choice, as yardstickChosen() does after a click.
  ui->zeroYardstickEdit->setEnabled(!k.provisional);
  CheckId(ui->timeFormatChoice, k.seconds ? 1 : 0);
}

void ListSpecialTab::showOffered() {
  ui->yardstickFrame->setVisible(core::HasFederationClub(store_));
  // Takes the current controls as its base, so it must run after showInputs(). The offer changes
  // only the two radio groups and the edit's enabled state, never the texts.
  const core::KangarooInputs offered = core::OfferedKangarooInputs(store_, inputs());
  CheckId(ui->yardstickChoice, offered.provisional ? 1 : 0);
  ui->zeroYardstickEdit->setEnabled(!offered.provisional);
  CheckId(ui->timeFormatChoice, offered.seconds ? 1 : 0);
}

// Runs only on a user click (idClicked), not when CheckId sets a button from code.
void ListSpecialTab::yardstickChosen(int id) {
  const bool provisional = id == 1;
  // A provisional yardstick needs a chosen race. Without one, the user is told and the edit is
  // left as it was.
  if (provisional && ui->kangarooRaceChoice->currentIndex() < 0) {
    dialogs_.message(QObject::tr("Bitte zuerst die Wettfahrt wählen!"));
    return;
  }
  ui->zeroYardstickEdit->setEnabled(!provisional);
  if (provisional) {
    // Choosing the normal yardstick again re-enables the edit but keeps this filled-in text.
    ui->zeroYardstickEdit->setText(core::ProvisionalZeroYardstick(store_));
  }
}

}  // namespace trg::gui
