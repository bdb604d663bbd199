/*
 * Edits one result of one race in a dialog: a place correction or a finish time, time or yardstick
 * corrections, a result code with its redress, DPI or SCP/ZFP details, and whether the result may
 * be discarded. The constructor builds every control, then core::LoadResultDetails fills loaded_
 * for the context's entry, race and preset, and display copies it into the controls. followStatus
 * and followCorrection show only the panels that the chosen code and correction kind need. On
 * confirm, collect starts from loaded_, overlays the controls' values and passes the result to
 * core::ApplyResultDetails. The dialog accepts only when that call reports no error.
 */
#include "gui/races/TRG_wettf_korrektur.h"

#include "core/base/edit_masks.h"
#include "core/store/master_data.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace trg::gui {
namespace {

// The dialog's width follows the font size: narrow for small fonts.
int widthForFont(int pointSize) {
  // Sizes 6 to 8 give 330 pixels and 9 to 12 give 350. Any other size, below 6 or above 12, gives
  // 420; for example, 10 pt gives 350 and 14 pt gives 420.
  if (pointSize >= 6 && pointSize <= 8) {
    return 330;
  }
  return pointSize >= 9 && pointSize <= 12 ? 350 : 420;
}

}  // namespace

// Every control is created in build and owned through Qt's parent chain. display writes these
// controls, and collect reads them back.
struct TTRGWf_Korrektur::Controls {
  QPlainTextEdit* information = nullptr;
  QGroupBox* placePanel = nullptr;
  QLineEdit* currentPlace = nullptr;
  QLineEdit* newPlace = nullptr;
  QRadioButton* swap = nullptr;
  QRadioButton* deadHeat = nullptr;
  QGroupBox* timePanel = nullptr;
  QLabel* timeLabel = nullptr;
  QLineEdit* date = nullptr;
  QLineEdit* time = nullptr;
  QWidget* marksRow = nullptr;
  QSpinBox* marks = nullptr;
  QCheckBox* correctionOn = nullptr;
  QGroupBox* correctionPanel = nullptr;
  QComboBox* correctionKind = nullptr;
  QLineEdit* correctionNumber = nullptr;
  QSpinBox* yardstickPoints = nullptr;
  QLineEdit* currentStatus = nullptr;
  QComboBox* status = nullptr;
  QGroupBox* redressPanel = nullptr;
  QComboBox* redressKind = nullptr;
  QLineEdit* redressPoints = nullptr;
  QGroupBox* dpiPanel = nullptr;
  QLineEdit* dpiPoints = nullptr;
  QGroupBox* penaltyPanel = nullptr;
  QLineEdit* penaltyPercent = nullptr;
  QSpinBox* penaltyCount = nullptr;
  QCheckBox* discard = nullptr;
};

TTRGWf_Korrektur::TTRGWf_Korrektur(const ResultDetailsContext& context, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Controls>()), context_(context) {
  setObjectName(QStringLiteral("TRGWf_Korrektur"));
  setWindowTitle(QObject::tr("Talvo RS Ergebnis Details"));
  build();
  // loaded_ is kept for later, because collect copies it and so carries the fields that have no
  // control into ApplyResultDetails.
  loaded_ = core::LoadResultDetails(context_.store, context_.entryId, context_.race, context_.preset);
  display(loaded_);
}

TTRGWf_Korrektur::~TTRGWf_Korrektur() = default;

void TTRGWf_Korrektur::build() {
  auto* layout = new QVBoxLayout(this);
  ui->information = new QPlainTextEdit(this);
  ui->information->setObjectName(QStringLiteral("information"));
  ui->information->setReadOnly(true);
  ui->information->setStyleSheet(QStringLiteral("background: #ffffe1"));
  layout->addWidget(ui->information);

  ui->placePanel = new QGroupBox(QObject::tr("Platzkorrektur"), this);
  auto* place = new QFormLayout(ui->placePanel);
  ui->currentPlace = new QLineEdit(ui->placePanel);
  ui->currentPlace->setObjectName(QStringLiteral("currentPlace"));
  ui->currentPlace->setReadOnly(true);
  ui->newPlace = new QLineEdit(ui->placePanel);
  ui->newPlace->setObjectName(QStringLiteral("newPlace"));
  ui->newPlace->setAlignment(Qt::AlignRight);
  // Only whole numbers from 0 to 9999 can be typed; newPlaceEdited then lets core bound the value
  // further.
  ui->newPlace->setValidator(new QIntValidator(0, 9999, ui->newPlace));
  place->addRow(QObject::tr("aktueller Platz"), ui->currentPlace);
  place->addRow(QObject::tr("neuer Platz"), ui->newPlace);
  auto* how = new QGroupBox(QObject::tr("Platz tauschen oder \"totes\" Rennen?"), ui->placePanel);
  auto* howLayout = new QHBoxLayout(how);
  ui->swap = new QRadioButton(QObject::tr("Platz tauschen"), how);
  ui->swap->setObjectName(QStringLiteral("swap"));
  // Swap is the default, so collect reports a swap unless dead heat is picked.
  ui->swap->setChecked(true);
  ui->deadHeat = new QRadioButton(QObject::tr("Totes Rennen"), how);
  ui->deadHeat->setObjectName(QStringLiteral("deadHeat"));
  howLayout->addWidget(ui->swap);
  howLayout->addWidget(ui->deadHeat);
  place->addRow(how);
  layout->addWidget(ui->placePanel);

  ui->timePanel = new QGroupBox(QObject::tr("Zeitkorrektur"), this);
  auto* time = new QVBoxLayout(ui->timePanel);
  ui->timeLabel = new QLabel(ui->timePanel);
  time->addWidget(ui->timeLabel);
  auto* timeRow = new QHBoxLayout;
  ui->date = new QLineEdit(ui->timePanel);
  ui->date->setObjectName(QStringLiteral("date"));
  ui->time = new QLineEdit(ui->timePanel);
  ui->time->setObjectName(QStringLiteral("time"));
  ui->time->setInputMask(core::TimeEditMask());
  // The filter lets Return or Enter confirm the dialog and Delete clear date and time; see
  // eventFilter.
  ui->time->installEventFilter(this);
  timeRow->addWidget(ui->date);
  timeRow->addWidget(ui->time);
  time->addLayout(timeRow);
  ui->marksRow = new QWidget(ui->timePanel);
  auto* marksLayout = new QHBoxLayout(ui->marksRow);
  marksLayout->setContentsMargins(0, 0, 0, 0);
  marksLayout->addWidget(new QLabel(QObject::tr("Tonnen vor dem Ziel:"), ui->marksRow));
  ui->marks = new QSpinBox(ui->marksRow);
  ui->marks->setObjectName(QStringLiteral("marks"));
  // The number of marks still to go can be 0 to 9.
  ui->marks->setRange(0, 9);
  marksLayout->addWidget(ui->marks);
  time->addWidget(ui->marksRow);
  ui->correctionOn = new QCheckBox(QObject::tr("Zeitstrafen/-korrekturen"), ui->timePanel);
  ui->correctionOn->setObjectName(QStringLiteral("correctionOn"));
  time->addWidget(ui->correctionOn);
  ui->correctionPanel = new QGroupBox(QObject::tr("Zeit und YS Strafen/-korrekturen"), ui->timePanel);
  auto* correction = new QVBoxLayout(ui->correctionPanel);
  ui->correctionKind = new QComboBox(ui->correctionPanel);
  ui->correctionKind->setObjectName(QStringLiteral("correctionKind"));
  ui->correctionKind->addItems(
      {QObject::tr("in Prozent (100% = Neutral)"), QObject::tr("in Sekunden"), QObject::tr("in YS Punkte")});
  ui->correctionNumber = new QLineEdit(ui->correctionPanel);
  ui->correctionNumber->setObjectName(QStringLiteral("correctionNumber"));
  ui->yardstickPoints = new QSpinBox(ui->correctionPanel);
  ui->yardstickPoints->setObjectName(QStringLiteral("yardstickPoints"));
  // The yardstick correction ranges from -10 to 10 points, and it is used only when the correction
  // kind is yardstick points.
  ui->yardstickPoints->setRange(-10, 10);
  correction->addWidget(ui->correctionKind);
  correction->addWidget(ui->correctionNumber);
  correction->addWidget(ui->yardstickPoints);
  time->addWidget(ui->correctionPanel);
  layout->addWidget(ui->timePanel);

  auto* statusPanel = new QGroupBox(QObject::tr("aktueller Status / neuer Status"), this);
  auto* status = new QHBoxLayout(statusPanel);
  ui->currentStatus = new QLineEdit(statusPanel);
  ui->currentStatus->setObjectName(QStringLiteral("currentStatus"));
  ui->currentStatus->setReadOnly(true);
  ui->status = new QComboBox(statusPanel);
  ui->status->setObjectName(QStringLiteral("status"));
  // display finds the chosen code by its index in this same list, so the combo's items must stay
  // in this order.
  ui->status->addItems(core::ResultDetailCodes());
  ui->status->installEventFilter(this);
  status->addWidget(ui->currentStatus);
  status->addWidget(ui->status);
  layout->addWidget(statusPanel);

  ui->redressPanel = new QGroupBox(QObject::tr("RDG - Redress"), this);
  auto* redress = new QVBoxLayout(ui->redressPanel);
  ui->redressKind = new QComboBox(ui->redressPanel);
  ui->redressKind->setObjectName(QStringLiteral("redressKind"));
  ui->redressKind->addItems({QObject::tr("Durchschnittswert aller Wettfahrten A 10 (a)"),
                             QObject::tr("Durchschnittswert vorangegangener Wettfahrten A 10 (b)"),
                             QObject::tr("Individuelle Punktzahl A 10 (c)")});
  ui->redressPoints = new QLineEdit(ui->redressPanel);
  ui->redressPoints->setObjectName(QStringLiteral("redressPoints"));
  redress->addWidget(ui->redressKind);
  redress->addWidget(ui->redressPoints);
  layout->addWidget(ui->redressPanel);

  ui->dpiPanel = new QGroupBox(QObject::tr("DPI - individuelle Strafe"), this);
  auto* dpi = new QFormLayout(ui->dpiPanel);
  ui->dpiPoints = new QLineEdit(ui->dpiPanel);
  ui->dpiPoints->setObjectName(QStringLiteral("dpiPoints"));
  dpi->addRow(QObject::tr("Punkte "), ui->dpiPoints);
  layout->addWidget(ui->dpiPanel);

  ui->penaltyPanel = new QGroupBox(QObject::tr("SCP / ZFP"), this);
  auto* penalty = new QFormLayout(ui->penaltyPanel);
  ui->penaltyPercent = new QLineEdit(ui->penaltyPanel);
  ui->penaltyPercent->setObjectName(QStringLiteral("penaltyPercent"));
  ui->penaltyPercent->setValidator(new QIntValidator(0, 100, ui->penaltyPercent));
  ui->penaltyCount = new QSpinBox(ui->penaltyPanel);
  ui->penaltyCount->setObjectName(QStringLiteral("penaltyCount"));
  // Between 1 and 4 penalties can be entered.
  ui->penaltyCount->setRange(1, 4);
  penalty->addRow(QObject::tr("individuelle beliebige Strafe (%)"), ui->penaltyPercent);
  penalty->addRow(QObject::tr("Anz. Strafen (SCP/ZFP)"), ui->penaltyCount);
  layout->addWidget(ui->penaltyPanel);

  ui->discard = new QCheckBox(QObject::tr("Ergebnis darf gestrichen werden"), this);
  ui->discard->setObjectName(QStringLiteral("discard"));
  layout->addWidget(ui->discard);

  auto* buttons = new QHBoxLayout;
  auto* confirm = new QPushButton(QObject::tr("Übernehmen"), this);
  confirm->setObjectName(QStringLiteral("Uebernehmen"));
  confirm->setDefault(true);
  auto* abort = new QPushButton(QObject::tr("Abbrechen"), this);
  abort->setObjectName(QStringLiteral("Abbrechen"));
  buttons->addWidget(confirm);
  buttons->addWidget(abort);
  layout->addLayout(buttons);
  layout->addStretch();

  connect(confirm, &QPushButton::clicked, this, [this] { uebernehmen(); });
  connect(abort, &QPushButton::clicked, this, &QDialog::reject);
  // A change of code, redress kind, correction switch or correction kind shows the matching panels
  // again.
  connect(ui->status, &QComboBox::currentIndexChanged, this, [this] { followStatus(); });
  connect(ui->redressKind, &QComboBox::currentIndexChanged, this, [this] { followStatus(); });
  connect(ui->correctionOn, &QCheckBox::toggled, this, [this] { followCorrection(); });
  connect(ui->correctionKind, &QComboBox::currentIndexChanged, this, [this] { followCorrection(); });
  // textEdited, unlike textChanged, fires only on the user's typing. The setText calls in display
  // and in newPlaceEdited therefore do not start a new check.
  connect(ui->newPlace, &QLineEdit::textEdited, this, [this] { newPlaceEdited(); });
}

void TTRGWf_Korrektur::display(const core::ResultDetails& details) {
  const core::TData_RaceFile& store = context_.store;
  ui->information->setPlainText(details.information.join(u'\n'));
  // The height fits every information line plus one spare line, the frame on both sides and 8
  // pixels. For example, 3 lines at 15 px spacing with a 1 px frame give 15*4 + 2 + 8 = 70 pixels.
  ui->information->setFixedHeight(ui->information->fontMetrics().lineSpacing() *
                                      (static_cast<int>(details.information.size()) + 1) +
                                  2 * ui->information->frameWidth() + 8);
  // Place mode shows only the place panel; otherwise only the time panel is shown.
  ui->placePanel->setVisible(details.placeMode);
  ui->timePanel->setVisible(!details.placeMode);
  ui->currentPlace->setText(details.currentPlace);
  ui->newPlace->setText(details.newPlace);
  ui->timeLabel->setText(details.oneDay ? QObject::tr("Zieleinlauf") : QObject::tr("Tag / Zeit (Zieleinlauf)"));
  ui->date->setVisible(!details.oneDay);
  // The date mask is taken from the store's date format each time display runs, and it is set
  // before the date text is put in.
  ui->date->setInputMask(core::DateEditMask(core::DateFormatOf(store)));
  ui->date->setText(details.date);
  ui->time->setText(details.time);
  ui->marksRow->setVisible(details.markScoring);
  ui->marks->setValue(details.marksToGo);
  ui->correctionOn->setChecked(details.correctionOn);
  ui->correctionKind->setCurrentIndex(static_cast<int>(details.correctionKind));
  ui->correctionNumber->setText(details.correctionNumber);
  ui->yardstickPoints->setValue(details.yardstickPoints);
  ui->currentStatus->setText(details.storedCode);
  // When the stored result has no code, the field is hidden.
  ui->currentStatus->setVisible(!details.storedCode.isEmpty());
  // A code that is not in the list gives index -1, which leaves the combo with no current item,
  // and collect then reports an empty code.
  ui->status->setCurrentIndex(static_cast<int>(core::ResultDetailCodes().indexOf(details.chosenCode)));
  ui->redressKind->setCurrentIndex(static_cast<int>(details.redressKind));
  ui->redressPoints->setText(details.redressPoints);
  ui->dpiPoints->setText(details.dpiPoints);
  ui->penaltyPercent->setText(details.penaltyPercent);
  ui->penaltyCount->setValue(details.penaltyCount);
  ui->discard->setVisible(details.userDiscards);
  ui->discard->setChecked(details.discardAllowed);
  // Called directly, because setting the values above may leave an index unchanged and so emit no
  // signal that would show the right panels.
  followStatus();
  followCorrection();
  // The width is fixed only after the panels are set, and it depends on the dialog's font size.
  setFixedWidth(widthForFont(font().pointSize()));
  // Focus goes to the first field to fill: the new place in place mode, the date when the date is
  // shown, and the time otherwise.
  if (details.placeMode) {
    ui->newPlace->setFocus();
  } else if (!details.oneDay) {
    ui->date->setFocus();
  } else {
    ui->time->setFocus();
  }
}

void TTRGWf_Korrektur::followStatus() {
  const QString code = ui->status->currentText();
  ui->dpiPanel->setVisible(code == u"DPI");
  ui->redressPanel->setVisible(code == u"RDG");
  ui->newPlace->setEnabled(code != u"RDG");
  ui->penaltyPanel->setVisible(code == u"SCP" || code == u"ZFP");
  // The points field is shown only for the individual redress kind; the two other kinds take no
  // points here.
  ui->redressPoints->setVisible(ui->redressKind->currentIndex() == static_cast<int>(core::RedressKind::Individual));
  // The dialog grows or shrinks to fit as panels appear or disappear.
  adjustSize();
}

void TTRGWf_Korrektur::followCorrection() {
  ui->correctionPanel->setVisible(ui->correctionOn->isChecked());
  // Yardstick points use the spin box, while percent and seconds use the text field.
  const bool points = ui->correctionKind->currentIndex() == static_cast<int>(core::CorrectionKind::YardstickPoints);
  ui->correctionNumber->setVisible(!points);
  ui->yardstickPoints->setVisible(points);
  adjustSize();
}

void TTRGWf_Korrektur::newPlaceEdited() {
  core::ResultDetails details = collect();
  // BoundNewPlace works on the values just collected. When it returns a message, the field is
  // reset to the newPlace it leaves in details.
  if (const std::optional<QString> message = core::BoundNewPlace(details)) {
    context_.dialogs.message(*message);
    ui->newPlace->setText(details.newPlace);
  }
}

core::ResultDetails TTRGWf_Korrektur::collect() const {
  // Because collect starts from loaded_, fields the dialog cannot edit, such as placeMode, oneDay
  // and storedCode, go back unchanged.
  core::ResultDetails details = loaded_;
  details.newPlace = ui->newPlace->text();
  details.placeChange = ui->deadHeat->isChecked() ? core::PlaceChange::DeadHeat : core::PlaceChange::Swap;
  // The shown text keeps the mask's blanks, so a half-typed time does not
  // read as a shorter one.
  details.date = ui->date->displayText();
  details.time = ui->time->displayText();
  details.marksToGo = ui->marks->value();
  details.correctionOn = ui->correctionOn->isChecked();
  details.correctionKind = static_cast<core::CorrectionKind>(ui->correctionKind->currentIndex());
  details.correctionNumber = ui->correctionNumber->text();
  details.yardstickPoints = ui->yardstickPoints->value();
  // With no current item, the code is empty.
  details.chosenCode = ui->status->currentIndex() >= 0 ? ui->status->currentText() : QString();
  details.redressKind = static_cast<core::RedressKind>(ui->redressKind->currentIndex());
  details.redressPoints = ui->redressPoints->text();
  details.dpiPoints = ui->dpiPoints->text();
  details.penaltyPercent = ui->penaltyPercent->text();
  details.penaltyCount = ui->penaltyCount->value();
  details.discardAllowed = ui->discard->isChecked();
  return details;
}

void TTRGWf_Korrektur::uebernehmen() {
  if (const std::optional<QString> error =
          core::ApplyResultDetails(context_.store, context_.entryId, context_.race, collect())) {
    // On an error the dialog stays open and keeps every entry, so the user can correct them and
    // confirm again.
    context_.dialogs.error(*error);
    return;
  }
  // abbruch_ is cleared only after a successful apply; Abbrechen or closing the dialog leave it as
  // it was.
  abbruch_ = false;
  accept();
}

bool TTRGWf_Korrektur::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Return or Enter in the time field or the status combo applies the whole dialog, and the key
    // is consumed there instead of reaching the control.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      uebernehmen();
      return true;
    }
    // Delete in the time field empties date and time together and moves focus to the status combo.
    if (watched == ui->time && key == Qt::Key_Delete) {
      ui->date->clear();
      ui->time->clear();
      ui->status->setFocus();
      return true;
    }
  }
  // Any other event is handled as usual.
  return QDialog::eventFilter(watched, event);
}

}  // namespace trg::gui
