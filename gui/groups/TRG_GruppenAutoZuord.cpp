/*
 * Runs the automatic group assignment window: choose a scoring group, see its method and stored
 * bounds, set filters, then run. reload refills the group combo and keeps the remembered_ id;
 * loadGroup shows that group's stored values; showVisibility shows only the boxes that
 * VisibilityFor allows for the method and certificate choice. Typed bounds are written to the
 * store on every keystroke. run builds AssignmentOptions from the radio ids and combo index and
 * hands them to core::RunAssignment together with a confirmation prompt. It then shows the log
 * and, where they apply, a refusal error or a flush of the working copy.
 */
#include "gui/groups/TRG_GruppenAutoZuord.h"

#include "core/groups/group_assignment.h"
#include "core/store/race_file_lists.h"
#include "gui/base/window_helpers.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace trg::gui {
namespace {

const QString kComponentName = QStringLiteral("TRGGruppenAutoZuord");
// Names beyond these are counted, so that the question fits the screen.
constexpr int kNamesShown = 12;

// With 15 sails this gives the first 12 joined by commas, followed by " und 3 weitere".
QString boats(const QStringList& sails) {
  if (sails.size() <= kNamesShown) {
    return sails.join(QStringLiteral(", "));
  }
  return sails.mid(0, kNamesShown).join(QStringLiteral(", ")) +
         QObject::tr(" und %1 weitere").arg(sails.size() - kNamesShown);
}

QString conflictText(const core::StartConflict& conflict) {
  // The last arg call with two strings fills %3 and %4 in one pass.
  return QObject::tr("%1 in Wettfahrt %2: %3, %4")
      .arg(conflict.sail)
      .arg(conflict.race)
      .arg(conflict.first, conflict.second);
}

// What the run will do, asked before anything is written.
QString planQuestion(const core::AssignmentPlan& plan) {
  // Only the sections with boats appear, but every conflict in a race without results gets a line
  // of its own.
  QStringList lines{QObject::tr("Die Zuordnung ändert:")};
  if (!plan.boatsIn.isEmpty()) {
    lines.append(QObject::tr("In die Gruppe (%1): ").arg(plan.boatsIn.size()) + boats(plan.boatsIn));
  }
  if (!plan.boatsOut.isEmpty()) {
    lines.append(QObject::tr("Aus der Gruppe (%1): ").arg(plan.boatsOut.size()) + boats(plan.boatsOut));
  }
  if (!plan.withResults.isEmpty()) {
    lines.append(QObject::tr("Davon mit Ergebnissen, die die Gruppe wechseln (%1): ").arg(plan.withResults.size()) +
                 boats(plan.withResults));
  }
  for (const core::StartConflict& conflict : plan.conflicts) {
    lines.append(QObject::tr("Startzeit-Konflikt (Wettfahrt noch ohne Ergebnisse): ") + conflictText(conflict));
  }
  lines.append(QString());
  lines.append(QObject::tr("Jetzt ausführen?"));
  return lines.join(u'\n');
}

// Why a run is refused: the first conflict in a race with results.
QString refusalText(const core::AssignmentPlan& plan) {
  // Only conflicts in races already sailed count. Without one the text is empty.
  for (const core::StartConflict& conflict : plan.conflicts) {
    if (conflict.sailed) {
      return QObject::tr("Zuordnung abgelehnt: zwei verschiedene Startzeiten für ") + conflictText(conflict) +
             QStringLiteral(
                 ".\nDie Wettfahrt hat Ergebnisse, die Wertung der Gruppe wäre nicht mehr möglich "
                 "(E:610). Nichts wurde zugeordnet.");
    }
  }
  return {};
}

// A titled box of choices; the first is chosen, ids count from 0.
QGroupBox* choiceBox(const QString& title, const QStringList& items, QButtonGroup*& choices, QWidget* parent) {
  auto* box = new QGroupBox(title, parent);
  box->setObjectName(title);
  auto* layout = new QVBoxLayout(box);
  choices = new QButtonGroup(box);
  for (int i = 0; i < items.size(); ++i) {
    auto* button = new QRadioButton(items[i], box);
    button->setObjectName(items[i]);
    choices->addButton(button, i);
    layout->addWidget(button);
  }
  choices->button(0)->setChecked(true);
  return box;
}

// Fills edit through the reference and names it after the title plus " Text".
QGroupBox* textBox(const QString& title, QLineEdit*& edit, QWidget* parent) {
  auto* box = new QGroupBox(title, parent);
  box->setObjectName(title);
  auto* layout = new QVBoxLayout(box);
  layout->addWidget(new QLabel(QObject::tr("Übereinstimmung  mit Suchtext"), box));
  edit = new QLineEdit(box);
  edit->setObjectName(title + QStringLiteral(" Text"));
  layout->addWidget(edit);
  return box;
}

}  // namespace

// Pointers to widgets parented to the window, which Qt frees. All are null until build runs.
struct TTRGGruppenAutoZuord::Controls {
  QComboBox* group = nullptr;
  QLineEdit* method = nullptr;
  QLineEdit* low = nullptr;
  QLineEdit* high = nullptr;
  QLabel* rangeLabel = nullptr;
  QWidget* range = nullptr;
  QComboBox* rating = nullptr;
  QPushButton* runButton = nullptr;
  QGroupBox* assignBox = nullptr;
  QButtonGroup* assign = nullptr;
  QGroupBox* unassignBox = nullptr;
  QButtonGroup* unassign = nullptr;
  QGroupBox* boatTypeBox = nullptr;
  QLineEdit* boatType = nullptr;
  QGroupBox* clubBox = nullptr;
  QLineEdit* club = nullptr;
  QGroupBox* certificateBox = nullptr;
  QButtonGroup* certificate = nullptr;
  QGroupBox* racerCruiserBox = nullptr;
  QButtonGroup* racerCruiser = nullptr;
  QPlainTextEdit* log = nullptr;
};

TTRGGruppenAutoZuord::TTRGGruppenAutoZuord(GruppenAutoZuordContext context, QWidget* parent)
    : StoreWindow(context.store, context.trgIni, kComponentName, parent),
      context_(std::move(context)),
      ui(std::make_unique<Controls>()) {
  setObjectName(kComponentName);
  setWindowTitle(QObject::tr("Talvo RS Automatische Gruppen Zuordnung"));
  build();
  // As wide as the top row with all its controls, as an ORC group shows them.
  resize(qMax(760, sizeHint().width()), 520);
  reload();
}

TTRGGruppenAutoZuord::~TTRGGruppenAutoZuord() = default;

void TTRGGruppenAutoZuord::build() {
  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  top->addWidget(new QLabel(QObject::tr("Wertungsgruppe"), this));
  ui->group = new QComboBox(this);
  ui->group->setObjectName(QStringLiteral("Wertungsgruppe"));
  ui->group->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  top->addWidget(ui->group);
  top->addWidget(new QLabel(QObject::tr("Wertungsart"), this));
  ui->method = new QLineEdit(this);
  ui->method->setObjectName(QStringLiteral("Wertungsart"));
  ui->method->setReadOnly(true);
  top->addWidget(ui->method);
  ui->range = new QWidget(this);
  auto* range = new QHBoxLayout(ui->range);
  range->setContentsMargins(0, 0, 0, 0);
  ui->rangeLabel = new QLabel(ui->range);
  ui->rangeLabel->setObjectName(QStringLiteral("Bereich"));
  range->addWidget(ui->rangeLabel);
  range->addWidget(new QLabel(QObject::tr("von"), ui->range));
  ui->low = new QLineEdit(ui->range);
  ui->low->setObjectName(QStringLiteral("von"));
  range->addWidget(ui->low);
  range->addWidget(new QLabel(QObject::tr("bis"), ui->range));
  ui->high = new QLineEdit(ui->range);
  ui->high->setObjectName(QStringLiteral("bis"));
  range->addWidget(ui->high);
  // As wide as the longest method, range label and a bound with decimals,
  // and the group list as wide as a long name: the values are never cut.
  const QFontMetrics metrics = fontMetrics();
  // Three digit widths of padding are added to the method and bound fields.
  const int padding = metrics.horizontalAdvance(u'0') * 3;
  ui->method->setFixedWidth(metrics.horizontalAdvance(QStringLiteral("Yardstick ÖSV")) + padding);
  ui->rangeLabel->setMinimumWidth(metrics.horizontalAdvance(QStringLiteral("CDL (ORC Club)")));
  for (QLineEdit* bound : {ui->low, ui->high}) {
    bound->setFixedWidth(metrics.horizontalAdvance(QStringLiteral("9999.999")) + padding);
  }
  // The group combo reserves room for at least 20 characters.
  ui->group->setMinimumContentsLength(20);
  top->addWidget(ui->range);
  ui->rating = new QComboBox(this);
  ui->rating->setObjectName(QStringLiteral("GPH / CDL"));
  // The position in this list is cast to RatingChoice in loadGroup, boundEdited and run: 0 is GPH
  // and 1 is CDL.
  ui->rating->addItems({QStringLiteral("GPH"), QStringLiteral("CDL")});
  top->addWidget(ui->rating);
  ui->runButton = new QPushButton(QObject::tr("Jetzt Ausführen!"), this);
  ui->runButton->setObjectName(QStringLiteral("Jetzt Ausführen!"));
  top->addWidget(ui->runButton);
  top->addStretch();
  layout->addLayout(top);

  auto* columns = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  ui->assignBox =
      choiceBox(QObject::tr("Zuordnen"),
                {QObject::tr("Alle Zutreffenden"), QObject::tr("Nur Yachten die in keiner anderen Gruppe sind"),
                 QObject::tr("Keine Zuordnen")},
                ui->assign, this);
  left->addWidget(ui->assignBox);
  ui->unassignBox =
      choiceBox(QObject::tr("Aufheben"),
                {QObject::tr("Alle Nicht-Zutreffenden"), QObject::tr("Keine Zuordnung aufheben")}, ui->unassign, this);
  left->addWidget(ui->unassignBox);
  ui->boatTypeBox = textBox(QObject::tr("Bestimmter Bootstyp"), ui->boatType, this);
  left->addWidget(ui->boatTypeBox);
  ui->clubBox = textBox(QObject::tr("Bestimmter Club"), ui->club, this);
  left->addWidget(ui->clubBox);
  left->addStretch();
  columns->addLayout(left);
  auto* right = new QVBoxLayout;
  ui->certificateBox = choiceBox(
      QObject::tr("ORCint / ORC Club Yachten"),
      {QObject::tr("Yachten beider Arten von Zertifikaten zugeordnen"),
       QObject::tr("Nur Yachten mit ORCint Zertifikaten"), QObject::tr("Nur Yachten mit ORC Club Zertifikaten")},
      ui->certificate, this);
  right->addWidget(ui->certificateBox);
  ui->racerCruiserBox = choiceBox(
      QObject::tr("ORCint Racer/Cruiser"),
      {QObject::tr("Cruiser und Racer sollen zugeordnet werden"), QObject::tr("Nur Cruiser"), QObject::tr("Nur Racer")},
      ui->racerCruiser, this);
  right->addWidget(ui->racerCruiserBox);
  ui->log = new QPlainTextEdit(this);
  ui->log->setObjectName(QStringLiteral("Log"));
  ui->log->setReadOnly(true);
  ui->log->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  right->addWidget(ui->log, 1);
  columns->addLayout(right, 1);
  layout->addLayout(columns, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  auto* close = new QPushButton(QObject::tr("Schliessen"), this);
  close->setObjectName(QStringLiteral("Schliessen"));
  buttons->addWidget(close);
  layout->addLayout(buttons);

  connect(ui->group, &QComboBox::activated, this, [this] {
    // A group picked by the user is remembered, so reload selects it again.
    remembered_ = groupId();
    loadGroup();
  });
  // textEdited fires per keystroke and never for loadGroup's setText, so only typing writes a
  // bound.
  connect(ui->low, &QLineEdit::textEdited, this, [this] { boundEdited(true); });
  connect(ui->high, &QLineEdit::textEdited, this, [this] { boundEdited(false); });
  // A bound left or confirmed goes into the working copy at once.
  for (QLineEdit* bound : {ui->low, ui->high}) {
    connect(bound, &QLineEdit::editingFinished, this, [this] { context_.store.flushfile(); });
  }
  // A new rating choice recomputes the range label for the same group.
  connect(ui->rating, &QComboBox::activated, this, [this] { loadGroup(); });
  // The certificate choice decides whether the racer/cruiser box is shown.
  connect(ui->certificate, &QButtonGroup::idClicked, this, [this] { showVisibility(); });
  connect(ui->runButton, &QPushButton::clicked, this, [this] { run(); });
  // Closes the frame that holds this window, not just the widget.
  connect(close, &QPushButton::clicked, this, [this] { FrameOf(*this).close(); });
}

QString TTRGGruppenAutoZuord::groupId() const { return ui->group->currentData().toString(); }

void TTRGGruppenAutoZuord::reload() {
  // On the first call the combo is still empty, so nothing is remembered until a group is chosen
  // or selectGroup names one.
  if (remembered_.isEmpty()) {
    remembered_ = groupId();
  }
  core::TData_Wertungsgruppenliste groups(context_.store);
  groups.GetWertungsgruppenListe({}, {}, false, {}, 0, 0);
  // Blocks the combo's signals while its items are rebuilt.
  const QSignalBlocker quiet(ui->group);
  ui->group->clear();
  for (const QString& id : groups.ids()) {
    ui->group->addItem(context_.store.Getkey(id, u"Name"), id);
  }
  ui->group->setCurrentIndex(ui->group->findData(remembered_));
  // A remembered group that no longer exists leaves no selection and is forgotten, so loadGroup
  // shows blank fields.
  if (ui->group->currentIndex() < 0) {
    remembered_.clear();
  }
  loadGroup();
}

void TTRGGruppenAutoZuord::selectGroup(const QString& id) {
  // The id is selected if it still exists after the list is refilled.
  remembered_ = id;
  reload();
}

void TTRGGruppenAutoZuord::loadGroup() {
  const QString group = groupId();
  // Signals of the bound fields are blocked while loadGroup fills them.
  const QSignalBlocker quietLow(ui->low);
  const QSignalBlocker quietHigh(ui->high);
  // Showing never writes: an unreadable bound shows "<all>" and is stored only when typed.
  const QString method = group.isEmpty() ? QString() : context_.store.Getkey(group, u"Wertungsart");
  ui->method->setText(method);
  ui->low->setText(group.isEmpty() ? QString() : core::BoundBoxText(context_.store.Getkey(group, u"grenzeLo")));
  ui->high->setText(group.isEmpty() ? QString() : core::BoundBoxText(context_.store.Getkey(group, u"grenzeHi")));
  const auto rating = static_cast<core::RatingChoice>(ui->rating->currentIndex());
  ui->rangeLabel->setText(core::RangeLabel(method, core::StoredBounds(context_.store, group), rating));
  showVisibility();
}

void TTRGGruppenAutoZuord::showVisibility() {
  // Without a group only the top row stays visible, and the run button is disabled.
  const bool selected = !groupId().isEmpty();
  const core::AssignmentVisibility visible =
      core::VisibilityFor(ui->method->text(), static_cast<core::CertificateChoice>(ui->certificate->checkedId()));
  for (QWidget* part : {static_cast<QWidget*>(ui->assignBox), static_cast<QWidget*>(ui->unassignBox),
                        static_cast<QWidget*>(ui->clubBox), static_cast<QWidget*>(ui->log)}) {
    part->setVisible(selected);
  }
  ui->range->setVisible(selected && visible.range);
  ui->rating->setVisible(selected && visible.ratingChoice);
  ui->certificateBox->setVisible(selected && visible.certificate);
  ui->racerCruiserBox->setVisible(selected && visible.racerCruiser);
  ui->runButton->setEnabled(selected);
}

void TTRGGruppenAutoZuord::boundEdited(bool low) {
  const QString group = groupId();
  if (group.isEmpty()) {
    return;
  }
  // Stores the raw text of the edited bound at each keystroke, then recomputes the label from the
  // bounds now stored.
  context_.store.Setkey(group, low ? u"grenzeLo" : u"grenzeHi", 0, 0, (low ? ui->low : ui->high)->text());
  const auto rating = static_cast<core::RatingChoice>(ui->rating->currentIndex());
  ui->rangeLabel->setText(core::RangeLabel(ui->method->text(), core::StoredBounds(context_.store, group), rating));
}

void TTRGGruppenAutoZuord::run() {
  ui->log->clear();
  // Boat type and club are trimmed and upper-cased in the fields themselves, so the user sees the
  // text the run matches.
  ui->boatType->setText(ui->boatType->text().trimmed().toUpper());
  ui->club->setText(ui->club->text().trimmed().toUpper());
  // Refreshed first, so the run sees the method and label as currently stored.
  loadGroup();
  core::AssignmentOptions options;
  options.group = groupId();
  options.assign = static_cast<core::AssignChoice>(ui->assign->checkedId());
  options.unassign = static_cast<core::UnassignChoice>(ui->unassign->checkedId());
  options.certificate = static_cast<core::CertificateChoice>(ui->certificate->checkedId());
  options.racerCruiser = static_cast<core::RacerCruiserChoice>(ui->racerCruiser->checkedId());
  options.rating = static_cast<core::RatingChoice>(ui->rating->currentIndex());
  options.boatType = ui->boatType->text();
  options.club = ui->club->text();
  // The callback shows the plan and returns the user's yes or no to core before anything is
  // written.
  const core::AssignmentRun result = core::RunAssignment(
      context_.store, options, context_.dialogs, context_.dialogs,
      [this](const core::AssignmentPlan& plan) { return context_.dialogs.askYesNo(planQuestion(plan)); });
  // A refusal shows the first conflict in a race with results. The log is shown whatever the
  // outcome.
  if (result.outcome == core::AssignmentOutcome::Refused) {
    context_.dialogs.error(refusalText(result.plan));
  }
  ui->log->setPlainText(result.log.join(u'\n'));
  if (result.outcome == core::AssignmentOutcome::Done) {
    // Into the working copy at once: a program killed now loses nothing.
    context_.store.flushfile();
  }
}

}  // namespace trg::gui
