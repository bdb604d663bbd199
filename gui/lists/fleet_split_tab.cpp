/*
 * Builds the list window's group-split tab and turns its controls into a split of the regatta's
 * entries. The constructor lays out a column of choices beside a log that starts hidden. It then
 * wires the source buttons and the group count to showControls, which asks core::FleetSplitPageOf
 * which controls the chosen source and count take. readInto and showSettings move the choices to
 * and from the list settings, and only the first four group boxes are kept there; showSettings
 * runs fillGroupBoxes first, so the kept indices are checked against the current group list. The
 * split button gathers the options, checks them against the dealt entry IDs, asks one question and
 * fills the log with the split's lines.
 */
#include "gui/lists/fleet_split_tab.h"

#include "core/base/core_message.h"
#include "gui/base/fit_widgets.h"
#include "gui/base/form_controls.h"
#include "gui/base/translation.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <array>

namespace trg::gui {
namespace {

// The fleet split's group boxes the settings keep; boxes 5 and 6 are not kept.
constexpr std::array kKeptFleetBoxes = {&core::FleetSplitChoices::box1, &core::FleetSplitChoices::box2,
                                        &core::FleetSplitChoices::box3, &core::FleetSplitChoices::box4};

}  // namespace

// Pointers to the tab's widgets, set while the tab is built; the widgets are created with Qt
// parents, and the struct only keeps the pointers. groupBoxes has one box per possible group,
// matching the count spin's top value of 6.
struct FleetSplitTab::Controls {
  QButtonGroup* sourceChoice = nullptr;
  QSpinBox* countSpin = nullptr;
  QFormLayout* groupForm = nullptr;
  std::array<QComboBox*, 6> groupBoxes{};
  QGroupBox* orderFrame = nullptr;
  QButtonGroup* orderChoice = nullptr;
  QWidget* goldPanel = nullptr;
  QSpinBox* goldSpin = nullptr;
  QLabel* sortLabel = nullptr;
  QPushButton* split = nullptr;
  QPlainTextEdit* log = nullptr;
};

FleetSplitTab::FleetSplitTab(core::TData_RaceFile& store, Dialogs& dialogs, std::function<QString()> sortText,
                             std::function<QStringList(core::SplitSource)> dealt, QWidget* parent)
    : QWidget(parent),
      ui(std::make_unique<Controls>()),
      store_(store),
      dialogs_(dialogs),
      sortText_(std::move(sortText)),
      dealt_(std::move(dealt)) {
  setObjectName(QStringLiteral("TabSheetGruppensegeln"));
  auto* outer = new QHBoxLayout(this);
  auto* frame = new QGroupBox(QObject::tr("Gruppensegeln  "), this);
  auto* columns = new QHBoxLayout(frame);
  columns->addWidget(buildChoices(frame), 0, Qt::AlignLeft);
  ui->log = new QPlainTextEdit(frame);
  ui->log->setObjectName(QStringLiteral("MemoInfo"));
  ui->log->setReadOnly(true);
  ui->log->setLineWrapMode(QPlainTextEdit::NoWrap);
  // The log stays hidden until the first split fills it.
  ui->log->hide();
  columns->addWidget(ui->log, 1);
  outer->addWidget(ScrolledPage(frame, this), 1);

  // A source click and a count change both re-run showControls; showControls sets the count itself
  // under a signal blocker, so these connections do not loop.
  connect(ui->sourceChoice, &QButtonGroup::idClicked, this, [this] { showControls(); });
  connect(ui->countSpin, &QSpinBox::valueChanged, this, [this] { showControls(); });
  connect(ui->split, &QPushButton::clicked, this, [this] { split(); });
}

FleetSplitTab::~FleetSplitTab() = default;

// The choices as wide as their captions need in any font; the log takes the rest.
QWidget* FleetSplitTab::buildChoices(QWidget* frame) {
  auto* choicesPanel = new QWidget(frame);
  const QString widest = QStringLiteral("Einteilung Gold/Silber (z.B. Platz 1 - x in Gold!)");
  // The Maximum horizontal policy keeps the panel at its size hint, which the widest radio caption
  // sets, so the log's stretch of 1 takes the remaining width.
  choicesPanel->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
  auto* choices = new QVBoxLayout(choicesPanel);
  choices->setContentsMargins(0, 0, 0, 0);
  QGroupBox* sourceFrame = nullptr;
  ui->sourceChoice = RadioGroup(QObject::tr("Einteilung der Gruppen in "),
                                {QObject::tr("Einteilung Meldeliste"), QObject::tr("Einteilung Ergebnis"), widest},
                                choicesPanel, &sourceFrame);
  sourceFrame->setObjectName(QStringLiteral("RadioGroupListe"));
  choices->addWidget(sourceFrame);
  auto* countForm = new QFormLayout;
  ui->countSpin = new QSpinBox(choicesPanel);
  ui->countSpin->setObjectName(QStringLiteral("SpinEditAntGruppen"));
  // The range 2 to 6 matches the six group boxes; optionsFromControls indexes groupBoxes by this
  // value.
  ui->countSpin->setRange(2, 6);
  countForm->addRow(QObject::tr("Anz. Gruppen:"), ui->countSpin);
  choices->addLayout(countForm);
  ui->goldPanel = new QWidget(choicesPanel);
  ui->goldSpin = new QSpinBox(ui->goldPanel);
  ui->goldSpin->setObjectName(QStringLiteral("SpinEditTeilnehmer"));
  ui->goldSpin->setRange(1, 9999);
  PanelForm(ui->goldPanel)->addRow(QObject::tr("Gold Platz 1 - "), ui->goldSpin);
  choices->addWidget(ui->goldPanel);
  choices->addLayout(buildGroupBoxes(choicesPanel));
  ui->orderChoice = RadioGroup(QObject::tr("Richtung"),
                               {QObject::tr("1-2-3-4...(6)  1-2-3-4...(6) (Zick-Zack)"),
                                QObject::tr("1-2-3-4...(6)  (6) ...4-3-2-1 (Schleife)")},
                               choicesPanel, &ui->orderFrame);
  ui->orderFrame->setObjectName(QStringLiteral("RadioGroupEinteilung"));
  choices->addWidget(ui->orderFrame);
  ui->sortLabel = new QLabel(QObject::tr("Sort: Rangliste"), choicesPanel);
  ui->sortLabel->setObjectName(QStringLiteral("LabelSort"));
  choices->addWidget(ui->sortLabel);
  ui->split = new QPushButton(QObject::tr("Meldung einteilen"), choicesPanel);
  ui->split->setObjectName(QStringLiteral("ButtonMeldung"));
  choices->addWidget(ui->split, 0, Qt::AlignLeft);
  choices->addStretch(1);
  return choicesPanel;
}

QFormLayout* FleetSplitTab::buildGroupBoxes(QWidget* box) {
  ui->groupForm = new QFormLayout;
  for (std::size_t i = 0; i < ui->groupBoxes.size(); ++i) {
    QComboBox*& choice = ui->groupBoxes[i];
    choice = new QComboBox(box);
    choice->setObjectName(QStringLiteral("ComboBox%1").arg(i + 1));
    choice->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    ui->groupForm->addRow(QObject::tr("Gruppe %1:").arg(i + 1), choice);
  }
  return ui->groupForm;
}

// Only boxes 1 to 4 go into the settings, through the member pointers of kKeptFleetBoxes; a source
// or direction with no checked button (checkedId -1) is stored as 0.
void FleetSplitTab::readInto(core::ListViewSettings& s) const {
  core::FleetSplitChoices& split = s.fleetSplit;
  for (std::size_t i = 0; i < kKeptFleetBoxes.size(); ++i) {
    split.*kKeptFleetBoxes[i] = ui->groupBoxes[i]->currentIndex();
  }
  split.source = qMax(0, ui->sourceChoice->checkedId());
  split.order = qMax(0, ui->orderChoice->checkedId());
  split.count = ui->countSpin->value();
}

void FleetSplitTab::showSettings(const core::ListViewSettings& s) {
  const core::FleetSplitChoices& split = s.fleetSplit;
  // The boxes are refilled first, so each kept index is checked against the current group list; an
  // index past the end, e.g. 5 with three items, leaves the box empty (-1).
  fillGroupBoxes();
  for (std::size_t i = 0; i < kKeptFleetBoxes.size(); ++i) {
    const int kept = split.*kKeptFleetBoxes[i];
    ui->groupBoxes[i]->setCurrentIndex(kept < ui->groupBoxes[i]->count() ? kept : -1);
  }
  CheckId(ui->sourceChoice, split.source);
  CheckId(ui->orderChoice, split.order);
  // The blocker stops valueChanged, so setting the count does not run showControls from here.
  const QSignalBlocker countBlock(ui->countSpin);
  ui->countSpin->setValue(split.count);
}

bool FleetSplitTab::showSort() {
  // The sort label always comes from the entry-list source, whatever source is checked, together
  // with the current count and the window's sort text.
  const core::FleetSplitPage page =
      core::FleetSplitPageOf(store_, core::SplitSource::EntryList, ui->countSpin->value(), sortText_());
  ui->sortLabel->setText(page.sortLabel);
  return page.shown;
}

void FleetSplitTab::fillGroupBoxes() {
  const QStringList items = core::FleetSplitGroupItems(store_);
  for (QComboBox* choice : ui->groupBoxes) {
    const int kept = choice->currentIndex();
    choice->clear();
    for (const QString& item : items) {
      // Each item's data is its text up to the first ';', or the whole text if it has none;
      // optionsFromControls sends that data as the group target.
      choice->addItem(item, item.section(u';', 0, 0));
    }
    choice->setCurrentIndex(kept < choice->count() ? kept : -1);
  }
}

void FleetSplitTab::showControls() {
  const auto source = static_cast<core::SplitSource>(qMax(0, ui->sourceChoice->checkedId()));
  // The page may correct the count, so the spin takes page.groupCount back with its signals
  // blocked; without the blocker this would re-enter showControls.
  const core::FleetSplitPage page = core::FleetSplitPageOf(store_, source, ui->countSpin->value(), sortText_());
  {
    const QSignalBlocker countBlock(ui->countSpin);
    ui->countSpin->setValue(page.groupCount);
  }
  // Rows 1 and 2 are never hidden here, since the count is at least 2; row i shows when i <
  // groupCount, e.g. a count of 4 shows boxes 1 to 4 and hides 5 and 6.
  for (std::size_t i = 2; i < ui->groupBoxes.size(); ++i) {
    ui->groupForm->setRowVisible(ui->groupBoxes[i], static_cast<int>(i) < page.groupCount);
  }
  ui->goldPanel->setVisible(page.goldShown);
  ui->orderFrame->setVisible(page.orderShown);
  ui->sortLabel->setVisible(page.sortShown);
}

core::FleetSplitOptions FleetSplitTab::optionsFromControls() const {
  core::FleetSplitOptions options;
  options.source = static_cast<core::SplitSource>(qMax(0, ui->sourceChoice->checkedId()));
  options.order = static_cast<core::SplitOrder>(qMax(0, ui->orderChoice->checkedId()));
  options.gold = ui->goldSpin->value();
  // One target per group, taken from the first count boxes in order; a box with no selection gives
  // an empty target string.
  for (int i = 0; i < ui->countSpin->value(); ++i) {
    options.targets.append(ui->groupBoxes[static_cast<std::size_t>(i)]->currentData().toString());
  }
  return options;
}

void FleetSplitTab::split() {
  const core::FleetSplitOptions options = optionsFromControls();
  const QStringList source = dealt_(options.source);
  // The entries to deal come from the window for the chosen source; FleetSplitProblem sees their
  // number together with the options, and on any problem the message is shown and nothing is
  // split.
  if (const auto problem = core::FleetSplitProblem(static_cast<int>(source.size()), options)) {
    dialogs_.message(WindowText(*problem));
    return;
  }
  // The yes/no answer is passed to SplitFleet as cleanUp; the split runs after either answer.
  const bool cleanUp = dialogs_.askYesNo(core::FleetSplitQuestion());
  ui->log->show();
  ui->log->setPlainText(core::SplitFleet(store_, source, options, cleanUp).join(u'\n'));
  dialogs_.message(QObject::tr("Gruppen neu eingeteilt!"));
}

}  // namespace trg::gui
