/*
 * Builds and runs the scoring groups window, with one tab for defining groups and one for the
 * start-time grid. build lays out both pages once and connects widget signals to the private
 * handlers. reload, fillGroupList, showGroup and fillStartTimes refill the widgets from the store,
 * and each sets loading_ around its refill so the signals raised by its own setValue,
 * setCheckState or setItem calls are not taken for user edits. Handlers write straight into the
 * store through core helpers, refill what the change touches, and end with edited. grid_ caches
 * the start-time grid last read; cell edits and copies change grid_ first and then write it back
 * whole.
 */
#include "gui/groups/TRG_Gruppen.h"

#include "core/groups/group_editor.h"
#include "core/store/master_data.h"
#include "core/store/race_file_lists.h"
#include "gui/base/help_close_row.h"
#include "gui/base/masked_cell_delegate.h"
#include "gui/base/translation.h"
#include "gui/federation/TRG_OeSV.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace trg::gui {
namespace {

const QString kComponentName = QStringLiteral("TRGGruppen");
// Added to each button's measured caption width in fitButtonsToCaptions.
constexpr int kButtonPadding = 60;
// Added to the caption column after resizeColumnsToContents, so the first column gets room beyond
// its widest text.
constexpr int kCaptionColumnPadding = 16;

}  // namespace

// Pointers to widgets that build creates and Qt parents own, so this struct frees nothing; each
// one is null until build has run.
struct TTRGGruppen::Controls {
  QTabWidget* pages = nullptr;
  QListWidget* groups = nullptr;
  QComboBox* method = nullptr;
  QWidget* offsetPanel = nullptr;
  QSpinBox* placeOffset = nullptr;
  QWidget* rankingPanel = nullptr;
  QLineEdit* rankingFactor = nullptr;
  QLabel* federation = nullptr;
  QPushButton* federationCalendar = nullptr;
  QWidget* details = nullptr;
  QTabWidget* groupTabs = nullptr;
  QListWidget* released = nullptr;
  QListWidget* links = nullptr;
  QTreeWidget* entries = nullptr;
  QTableWidget* startTimes = nullptr;
  QWidget* startTimePanel = nullptr;
};

TTRGGruppen::TTRGGruppen(GruppenContext context, QWidget* parent)
    : StoreWindow(context.store, context.trgIni, kComponentName, parent),
      ui(std::make_unique<Controls>()),
      context_(std::move(context)) {
  setObjectName(kComponentName);
  setWindowTitle(QObject::tr("Talvo RS Gruppen"));
  // reload reads these controls, so build has to run first.
  build();
  reload();
}

TTRGGruppen::~TTRGGruppen() = default;

void TTRGGruppen::build() {
  auto* layout = new QVBoxLayout(this);
  ui->pages = new QTabWidget(this);
  ui->pages->setObjectName(QStringLiteral("pages"));
  layout->addWidget(ui->pages, 1);
  buildGroupPage();
  buildStartTimePage();

  AddHelpCloseRow(*layout, *this, context_);
  // Runs once every button exists, the help and close row included, because it walks all child
  // buttons.
  fitButtonsToCaptions();
  setMinimumSize(860, 480);
  resize(960, 600);
}

// Measured in the window's current font: at a larger size ("Ansicht") the
// widths of the font the window was built in would cut the captions.
void TTRGGruppen::fitButtonsToCaptions() {
  for (QPushButton* button : findChildren<QPushButton*>()) {
    // The arrow buttons keep their default width, since their one glyph plus kButtonPadding would
    // widen the move column.
    if (button->objectName() != u"up" && button->objectName() != u"down") {
      button->setMinimumWidth(button->fontMetrics().horizontalAdvance(button->text()) + kButtonPadding);
    }
  }
}

void TTRGGruppen::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // A font change, such as a larger "Ansicht", measures every caption again after the base class
  // has handled the event.
  if (event->type() == QEvent::FontChange) {
    fitButtonsToCaptions();
  }
}

void TTRGGruppen::buildGroupPage() {
  auto* page = new QWidget(ui->pages);
  auto* layout = new QHBoxLayout(page);

  auto* left = new QVBoxLayout;
  auto* listRow = new QHBoxLayout;
  ui->groups = new QListWidget(page);
  ui->groups->setObjectName(QStringLiteral("groups"));
  listRow->addWidget(ui->groups, 1);
  auto* moves = new QVBoxLayout;
  auto* up = new QPushButton(QStringLiteral("▲"), page);
  up->setObjectName(QStringLiteral("up"));
  auto* down = new QPushButton(QStringLiteral("▼"), page);
  down->setObjectName(QStringLiteral("down"));
  moves->addWidget(up);
  moves->addWidget(down);
  moves->addStretch();
  listRow->addLayout(moves);
  left->addLayout(listRow, 1);
  auto* commands = new QHBoxLayout;
  // Each caption is also the button's object name, and the connects further down find the buttons
  // by these untranslated source strings; Translated only changes the text on screen.
  for (const QString& caption :
       {QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Neu")), QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Umbenennen")),
        QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Löschen"))}) {
    auto* button = new QPushButton(Translated(caption), page);
    button->setObjectName(caption);
    commands->addWidget(button);
  }
  left->addLayout(commands);
  auto* otherWindows = new QHBoxLayout;
  // The assignment opener wraps the callback so that the selected group is read at click time. A
  // missing callback becomes an empty function, which disables its button.
  const std::pair<QString, std::function<void()>> openers[] = {
      {QObject::tr("Auto. Gruppenzuordnung"),
       context_.openAssignment ? std::function<void()>([this] { context_.openAssignment(currentGroup()); }) : nullptr},
      {QObject::tr("PickUp Wertung"), context_.openPickUp}};
  for (const auto& [caption, open] : openers) {
    auto* button = new QPushButton(caption, page);
    button->setObjectName(caption);
    button->setEnabled(open != nullptr);
    connect(button, &QPushButton::clicked, this, [this, open] {
      // The store is written to the working copy before the other window takes over.
      context_.store.flushfile();
      open();
    });
    otherWindows->addWidget(button);
  }
  // The federation's calendar, for this group; offered with an account
  // (see reload).
  ui->federationCalendar = new QPushButton(QObject::tr("OeSV"), page);
  ui->federationCalendar->setObjectName(QStringLiteral("OeSV"));
  otherWindows->addWidget(ui->federationCalendar);
  // Does nothing without a selected group. After the modal calendar closes, the list is refilled
  // with the same id selected.
  connect(ui->federationCalendar, &QPushButton::clicked, this, [this] {
    const QString group = currentGroup();
    if (group.isEmpty()) {
      return;
    }
    context_.store.flushfile();
    // The calendar's context is built from this window's context, then given the group's name as
    // search text and the group as target.
    OeSVContext opening{context_};
    opening.searchText = context_.store.Getkey(group, u"Name", 0, 1);
    opening.target.groupId = group;
    TTRGOeSV window(std::move(opening), this);
    window.exec();
    // A calendar entry taken over renames the group, and its list line shows
    // the federation's number.
    fillGroupList(group);
    edited();
  });
  left->addLayout(otherWindows);
  layout->addLayout(left, 2);

  // Hidden by showGroup while no group is selected.
  ui->details = new QWidget(page);
  auto* right = new QVBoxLayout(ui->details);
  right->setContentsMargins(0, 0, 0, 0);
  auto* methodRow = new QHBoxLayout;
  methodRow->addWidget(new QLabel(QObject::tr("Wertungsart"), ui->details));
  ui->method = new QComboBox(ui->details);
  ui->method->setObjectName(QStringLiteral("Wertungsart"));
  methodRow->addWidget(ui->method, 1);
  right->addLayout(methodRow);

  ui->offsetPanel = new QWidget(ui->details);
  auto* offsetRow = new QHBoxLayout(ui->offsetPanel);
  offsetRow->setContentsMargins(0, 0, 0, 0);
  offsetRow->addWidget(new QLabel(QObject::tr("Platz Offset "), ui->offsetPanel));
  ui->placeOffset = new QSpinBox(ui->offsetPanel);
  ui->placeOffset->setObjectName(QStringLiteral("placeOffset"));
  // Limits the offset to 0 through 9999; showGroup sets it from the store, where a non-numeric
  // stored value reads as 0.
  ui->placeOffset->setRange(0, 9999);
  offsetRow->addWidget(ui->placeOffset);
  offsetRow->addWidget(new QLabel(QObject::tr("(Gruppensegeln)"), ui->offsetPanel));
  offsetRow->addStretch();
  right->addWidget(ui->offsetPanel);

  ui->rankingPanel = new QWidget(ui->details);
  auto* rankingRow = new QHBoxLayout(ui->rankingPanel);
  rankingRow->setContentsMargins(0, 0, 0, 0);
  rankingRow->addWidget(new QLabel(QObject::tr("Ranglistenfaktor"), ui->rankingPanel));
  ui->rankingFactor = new QLineEdit(QStringLiteral("1,00"), ui->rankingPanel);
  ui->rankingFactor->setObjectName(QStringLiteral("rankingFactor"));
  rankingRow->addWidget(ui->rankingFactor);
  ui->rankingPanel->hide();
  right->addWidget(ui->rankingPanel);

  ui->federation = new QLabel(ui->details);
  ui->federation->setObjectName(QStringLiteral("federation"));
  right->addWidget(ui->federation);

  auto* tabs = new QTabWidget(ui->details);
  ui->groupTabs = tabs;
  ui->released = new QListWidget(tabs);
  ui->released->setObjectName(QStringLiteral("released"));
  tabs->addTab(ui->released, QObject::tr("freigegebene Wettfahrten"));
  ui->links = new QListWidget(tabs);
  ui->links->setObjectName(QStringLiteral("links"));
  tabs->addTab(ui->links, QObject::tr("Gruppenverknüpfung"));
  ui->entries = new QTreeWidget(tabs);
  ui->entries->setObjectName(QStringLiteral("entries"));
  ui->entries->setRootIsDecorated(false);
  ui->entries->setHeaderLabels({QObject::tr("Nr."), QObject::tr("Segelnummer"), QObject::tr("Name"),
                                QObject::tr("Bootsklasse"), QObject::tr("Vergütung")});
  tabs->addTab(ui->entries, QObject::tr("Teilnehmer"));
  right->addWidget(tabs, 1);
  layout->addWidget(ui->details, 3);
  ui->pages->addTab(page, QObject::tr("Gruppendefinition"));

  // Changes of row made while a refill runs are ignored, because fillGroupList calls showGroup
  // once itself after the list is complete.
  connect(ui->groups, &QListWidget::currentRowChanged, this, [this] {
    if (!loading_) {
      showGroup();
    }
  });
  connect(ui->groups, &QListWidget::itemDoubleClicked, this, [this] { renameGroup(); });
  connect(up, &QPushButton::clicked, this, [this] { moveGroup(true); });
  connect(down, &QPushButton::clicked, this, [this] { moveGroup(false); });
  connect(page->findChild<QPushButton*>(QStringLiteral("Neu")), &QPushButton::clicked, this, [this] { newGroup(); });
  connect(page->findChild<QPushButton*>(QStringLiteral("Umbenennen")), &QPushButton::clicked, this,
          [this] { renameGroup(); });
  connect(page->findChild<QPushButton*>(QStringLiteral("Löschen")), &QPushButton::clicked, this,
          [this] { deleteGroup(); });
  // activated fires only on a user's choice and not on showGroup's setCurrentIndex, so this
  // handler needs no loading_ guard.
  connect(ui->method, &QComboBox::activated, this, [this] { methodChosen(); });
  // valueChanged also fires on showGroup's setValue, hence the loading_ check. The value is stored
  // as decimal text, for example 12 as "12".
  connect(ui->placeOffset, &QSpinBox::valueChanged, this, [this](int value) {
    if (!loading_ && !currentGroup().isEmpty()) {
      core::WritePlaceOffset(context_.store, currentGroup(), QString::number(value));
      edited();
    }
  });
  // textEdited is not raised by setText, so showGroup's refill cannot trigger this. The text is
  // stored exactly as typed, with no check.
  connect(ui->rankingFactor, &QLineEdit::textEdited, this, [this](const QString& text) {
    if (!currentGroup().isEmpty()) {
      context_.store.Setkey(currentGroup(), u"GruppenRanglistenpkte", 0, 0, text);
      edited();
    }
  });
  // itemChanged also fires when showGroup adds rows and sets their check states, hence the guard
  // here and on the links list.
  connect(ui->released, &QListWidget::itemChanged, this, [this] {
    if (!loading_) {
      releasedChanged();
    }
  });
  connect(ui->links, &QListWidget::itemChanged, this, [this] {
    if (!loading_) {
      linksChanged();
    }
  });
}

void TTRGGruppen::buildStartTimePage() {
  auto* page = new QWidget(ui->pages);
  auto* layout = new QVBoxLayout(page);
  ui->startTimePanel = new QWidget(page);
  auto* panel = new QVBoxLayout(ui->startTimePanel);
  panel->setContentsMargins(0, 0, 0, 0);
  ui->startTimes = new QTableWidget(ui->startTimePanel);
  ui->startTimes->setObjectName(QStringLiteral("startTimes"));
  ui->startTimes->horizontalHeader()->hide();
  ui->startTimes->verticalHeader()->hide();
  // The delegate asks core for each cell's edit mask at edit time, so the mask follows the store's
  // current state.
  ui->startTimes->setItemDelegate(new MaskedCellDelegate(
      [this](int row, int column) { return core::StartTimeEditMask(context_.store, row, column); }, ui->startTimes));
  // Lets eventFilter take Delete and the keypad point before the table sees them.
  ui->startTimes->installEventFilter(this);
  panel->addWidget(ui->startTimes, 1);
  auto* buttons = new QHBoxLayout;
  // Captures buttons by reference, so it may only be called while this function runs.
  const auto command = [&](const QString& caption) {
    auto* button = new QPushButton(caption, ui->startTimePanel);
    button->setObjectName(caption);
    buttons->addWidget(button);
    return button;
  };
  connect(command(QObject::tr("Löschen Datum/Zeit")), &QPushButton::clicked, this, [this] { clearStartTimeCell(); });
  connect(command(QObject::tr("Kopieren in Zeile")), &QPushButton::clicked, this, [this] { copyStartTime(false); });
  connect(command(QObject::tr("Kopieren in Spalte")), &QPushButton::clicked, this, [this] { copyStartTime(true); });
  // At the right; onto two lines rather than cut at a large font.
  auto* deleteHint = new QLabel(QObject::tr("<ENTF>: Zeit oder Datum löschen"), ui->startTimePanel);
  deleteHint->setWordWrap(true);
  deleteHint->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  buttons->addWidget(deleteHint, 1);
  panel->addLayout(buttons);
  layout->addWidget(ui->startTimePanel, 1);
  ui->pages->addTab(page, QObject::tr("Startzeitdefinition"));
  connect(ui->startTimes, &QTableWidget::cellChanged, this, [this](int row, int column) {
    if (!loading_) {
      startTimeEdited(row, column);
    }
  });
  // Index 1 is the start-time page, added second. It is refilled each time it is shown, so group
  // changes made on the first page appear in it.
  connect(ui->pages, &QTabWidget::currentChanged, this, [this](int index) {
    if (index == 1) {
      fillStartTimes();
    }
  });
}

void TTRGGruppen::reload() {
  const core::TData_RaceFile& store = context_.store;
  // The calendar button is shown only while a federation account is set, and the offset panel and
  // released-races tab follow master-data switches.
  ui->federationCalendar->setVisible(core::ReadFederationAccount(store).isSet());
  ui->offsetPanel->setVisible(core::MasterSwitch(store, u"StammdatenDataGruppensegeln"));
  ui->groupTabs->setTabVisible(ui->groupTabs->indexOf(ui->released),
                               core::MasterSwitch(store, u"keine teilnahmen Beschraenkung"));
  loading_ = true;
  ui->method->clear();
  ui->method->addItems(core::ScoringMethodChoices(store));
  loading_ = false;
  // currentGroup is read before fillGroupList clears the list, so the selected id survives the
  // rebuild.
  fillGroupList(currentGroup());
  fillStartTimes();
}

void TTRGGruppen::showStartTimes() { ui->pages->setCurrentIndex(1); }

// A row's id is kept in its UserRole data and its text is only for display. The empty string
// returned when no row is selected serves as the "no group" value in every handler.
QString TTRGGruppen::currentGroup() const {
  const QListWidgetItem* item = ui->groups->currentItem();
  return item != nullptr ? item->data(Qt::UserRole).toString() : QString();
}

// Rebuilds the group list and the links list together, one line per group id in both. The links
// start unchecked, and showGroup checks those linked to the selected group.
void TTRGGruppen::fillGroupList(const QString& select) {
  core::TData_Wertungsgruppenliste groups(context_.store);
  groups.GetWertungsgruppenListe({}, {}, false, {}, 0, 0);
  loading_ = true;
  ui->groups->clear();
  ui->links->clear();
  for (const QString& id : groups.ids()) {
    auto* item = new QListWidgetItem(core::GroupListText(context_.store, id), ui->groups);
    item->setData(Qt::UserRole, id);
    auto* link = new QListWidgetItem(context_.store.Getkey(id, u"Name", 0, 0), ui->links);
    link->setData(Qt::UserRole, id);
    link->setFlags(link->flags() | Qt::ItemIsUserCheckable);
    link->setCheckState(Qt::Unchecked);
    // An id that is empty or not in the list selects nothing here, and the fallback below then
    // takes the first row. An empty list leaves no row selected.
    if (id == select) {
      ui->groups->setCurrentItem(item);
    }
  }
  if (ui->groups->currentRow() < 0 && ui->groups->count() > 0) {
    ui->groups->setCurrentRow(0);
  }
  // loading_ is cleared before showGroup because showGroup sets and clears it itself.
  loading_ = false;
  showGroup();
}

// Fills the details panel for the selected group. With no group the panel is hidden, the lists are
// emptied, and loading_ is reset before the early return.
void TTRGGruppen::showGroup() {
  const QString group = currentGroup();
  ui->details->setVisible(!group.isEmpty());
  loading_ = true;
  ui->released->clear();
  ui->entries->clear();
  if (group.isEmpty()) {
    loading_ = false;
    return;
  }
  const core::TData_RaceFile& store = context_.store;
  // Row i shows race i + 1, the same order releasedChanged relies on when it writes.
  for (const core::ReleasedRace& race : core::ReleasedRaces(store, group)) {
    auto* item = new QListWidgetItem(race.text, ui->released);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(race.released ? Qt::Checked : Qt::Unchecked);
  }
  ui->placeOffset->setValue(store.Getkey(group, u"GruppenPlatzOffset", 0, 0).toInt());
  ui->rankingFactor->setText(store.Getkey(group, u"GruppenRanglistenpkte", 0, 0));
  // An unknown stored method finds index -1 and leaves the combo blank.
  ui->method->setCurrentIndex(
      ui->method->findText(core::ShownScoringMethod(store.Getkey(group, u"Wertungsart", 0, 0))));
  const QStringList linked = core::LinkedGroups(store, group);
  for (int i = 0; i < ui->links->count(); ++i) {
    QListWidgetItem* link = ui->links->item(i);
    const QString id = link->data(Qt::UserRole).toString();
    link->setCheckState(linked.contains(id) ? Qt::Checked : Qt::Unchecked);
    // Enabled is set back first, so a line disabled for the last group becomes usable again. Then
    // only the group's own line is disabled, so a group cannot be linked to itself.
    const Qt::ItemFlags enabled = link->flags() | Qt::ItemIsEnabled;
    link->setFlags(id == group ? enabled & ~Qt::ItemIsEnabled : enabled);
  }
  for (const core::GroupEntryLine& line : core::GroupEntryLines(store, group)) {
    auto* item =
        new QTreeWidgetItem(ui->entries, {line.number, line.sailNumber, line.helm, line.boatClass, line.handicap});
    item->setData(0, Qt::UserRole, line.entryId);
  }
  const QString federation = core::GroupFederationInfo(store, group);
  ui->federation->setText(federation);
  // The federation line is shown only when it has text.
  ui->federation->setVisible(!federation.isEmpty());
  loading_ = false;
}

// A cancelled prompt returns no value and changes nothing. A non-empty error from CreateGroup is
// shown and nothing is refilled. On success the new id is selected and the grid is read again.
void TTRGGruppen::newGroup() {
  const std::optional<QString> name =
      context_.dialogs.askText(QObject::tr("TalvoNG ng Gruppe Neu"), QObject::tr("Name"), QString());
  if (!name) {
    return;
  }
  const core::GroupChange created = core::CreateGroup(context_.store, *name);
  if (!created.error.isEmpty()) {
    context_.dialogs.message(created.error);
    return;
  }
  fillGroupList(created.groupId);
  fillStartTimes();
  edited();
}

// The prompt is prefilled with the list line's text. The group is reselected by the id that
// RenameGroup returns, not the one held before.
void TTRGGruppen::renameGroup() {
  const QListWidgetItem* item = ui->groups->currentItem();
  if (item == nullptr) {
    return;
  }
  const std::optional<QString> name =
      context_.dialogs.askText(QObject::tr("TalvoNG ng Gruppe ändern"), QObject::tr("Name"), item->text());
  if (!name) {
    return;
  }
  const core::GroupChange renamed = core::RenameGroup(context_.store, currentGroup(), *name);
  if (!renamed.error.isEmpty()) {
    context_.dialogs.message(renamed.error);
    return;
  }
  fillGroupList(renamed.groupId);
  fillStartTimes();
  edited();
}

void TTRGGruppen::deleteGroup() {
  const QListWidgetItem* item = ui->groups->currentItem();
  // The yes/no check is evaluated only when a row exists, and "\r" puts the group's line after the
  // question.
  if (item == nullptr ||
      !context_.dialogs.askYesNo(QObject::tr("Soll die Gruppe gelöscht werden ?\r") + item->text())) {
    return;
  }
  const QString group = currentGroup();
  if (group.isEmpty()) {
    context_.dialogs.message(QObject::tr("Gruppe kann nicht gelöscht werden; ID-Fehler"));
    return;
  }
  // The row is taken before deletion so that the line above can be selected afterwards.
  const int row = ui->groups->currentRow();
  context_.store.DeleteID(group);
  const QListWidgetItem* above = ui->groups->item(std::max(0, row - 1));
  // Row 0 would find itself through std::max and get the deleted id, hence row > 0. In that case
  // the empty id falls back to the first remaining row; deleting row 3 instead selects the group
  // of row 2.
  fillGroupList(above != nullptr && row > 0 ? above->data(Qt::UserRole).toString() : QString());
  fillStartTimes();
  edited();
}

// The store moves the group one place up or down, and the list is rebuilt with the same id
// selected so the moved group stays selected.
void TTRGGruppen::moveGroup(bool up) {
  const QString group = currentGroup();
  if (group.isEmpty()) {
    return;
  }
  context_.store.WertungsgruppeUmPlatzieren(group, up ? core::wertungsgruppenplatzierungAufgabe::_gruppenachoben
                                                      : core::wertungsgruppenplatzierungAufgabe::_gruppenachunten);
  fillGroupList(group);
  fillStartTimes();
  edited();
}

void TTRGGruppen::methodChosen() {
  // The index is below 0 when the combo holds no methods.
  if (currentGroup().isEmpty() || ui->method->currentIndex() < 0) {
    return;
  }
  // The shown method name is turned back into its stored form, the reverse of ShownScoringMethod
  // in showGroup. showGroup then refills the panel from the store.
  context_.store.Setkey(currentGroup(), u"Wertungsart", 0, 0, core::StoredScoringMethod(ui->method->currentText()));
  showGroup();
  edited();
}

void TTRGGruppen::releasedChanged() {
  const QString group = currentGroup();
  if (group.isEmpty()) {
    // A check changed with no group selected only beeps and writes nothing.
    QApplication::beep();
    return;
  }
  // Every row is written, not just the changed one, with race number i + 1, so row 0 sets race 1.
  for (int i = 0; i < ui->released->count(); ++i) {
    core::SetRaceReleased(context_.store, group, i + 1, ui->released->item(i)->checkState() == Qt::Checked);
  }
  fillStartTimes();
  edited();
}

void TTRGGruppen::linksChanged() {
  const QString group = currentGroup();
  QStringList linked;
  for (int i = 0; i < ui->links->count(); ++i) {
    if (ui->links->item(i)->checkState() == Qt::Checked) {
      linked.append(ui->links->item(i)->data(Qt::UserRole).toString());
    }
  }
  // The complete set of checked ids replaces the group's links, then the grid is read again.
  core::WriteLinkedGroups(context_.store, group, linked);
  fillStartTimes();
  edited();
}

void TTRGGruppen::fillStartTimes() {
  // Read fresh from the store in the window's language. With zero rows the whole panel is hidden.
  grid_ = core::ReadStartTimeGrid(context_.store, context_.language);
  ui->startTimePanel->setVisible(grid_.rows() > 0);
  loading_ = true;
  QTableWidget& table = *ui->startTimes;
  table.clear();
  table.setRowCount(grid_.rows());
  // Column 0 holds the row captions, so a grid of 5 races has 6 columns.
  table.setColumnCount(grid_.races() + 1);
  const QPalette colours = palette();
  for (int row = 0; row < grid_.rows(); ++row) {
    for (int column = 0; column <= grid_.races(); ++column) {
      auto* item = new QTableWidgetItem(grid_.cell(row, column));
      if (!grid_.editable(row, column)) {
        // Cells the grid marks read-only can be neither edited nor selected.
        item->setFlags(item->flags() & ~(Qt::ItemIsEditable | Qt::ItemIsSelectable));
      }
      // Caption rows up to kNameRow and the caption column take the button colour, and rows up to
      // kTimeRow the tooltip colour.
      if (row <= core::StartTimeGrid::kNameRow || column == 0) {
        item->setBackground(colours.button());
      } else if (row <= core::StartTimeGrid::kTimeRow) {
        item->setBackground(colours.toolTipBase());
      }
      table.setItem(row, column, item);
    }
  }
  table.resizeColumnsToContents();
  if (grid_.rows() > 0) {
    table.setColumnWidth(0, table.columnWidth(0) + kCaptionColumnPadding);
    // Puts the cursor on the first race's time row. Callers that need another cell must set it
    // again afterwards.
    table.setCurrentCell(core::StartTimeGrid::kTimeRow, 1);
  }
  loading_ = false;
}

// Runs for every user edit of a cell. The checked text is stored even when it is flagged invalid,
// which only turns it red.
void TTRGGruppen::startTimeEdited(int row, int column) {
  QTableWidgetItem* item = ui->startTimes->item(row, column);
  if (item == nullptr || row >= grid_.rows()) {
    return;
  }
  const core::CheckedCell checked =
      core::CheckStartTimeCell(row, item->text(), context_.store.Getkey(core::kMasterDataSection, u"DateFormat"));
  // Writing the checked text back raises cellChanged again, and loading_ keeps that from
  // re-entering this handler.
  loading_ = true;
  item->setText(checked.text);
  item->setForeground(checked.invalid ? QBrush(Qt::red) : palette().text());
  loading_ = false;
  grid_.setCell(row, column, checked.text);
  writeStartTimes();
}

void TTRGGruppen::clearStartTimeCell() {
  const int row = ui->startTimes->currentRow();
  const int column = ui->startTimes->currentColumn();
  if (!grid_.editable(row, column)) {
    return;
  }
  // Only sets the text; the resulting cellChanged goes through startTimeEdited, which checks the
  // value and writes it to the store.
  ui->startTimes->item(row, column)->setText(core::kUndefinedCell.toString());
}

void TTRGGruppen::copyStartTime(bool intoColumn) {
  const int row = ui->startTimes->currentRow();
  const int column = ui->startTimes->currentColumn();
  if (intoColumn) {
    // A copy into the column can be refused with a message, and then nothing is written. A copy
    // into the row has no failure case.
    if (const std::optional<QString> error = grid_.copyIntoColumn(row, column)) {
      context_.dialogs.message(*error);
      return;
    }
  } else {
    grid_.copyIntoRow(row, column);
  }
  writeStartTimes();
  fillStartTimes();
  // fillStartTimes moves the cursor to the first time cell, so the cell the user was on is
  // selected again.
  ui->startTimes->setCurrentCell(row, column);
}

void TTRGGruppen::writeStartTimes() {
  core::WriteStartTimeGrid(context_.store, grid_);
  edited();
}

void TTRGGruppen::edited() {
  // changed may be an empty function, so it is checked before the call.
  if (context_.changed) {
    context_.changed();
  }
}

bool TTRGGruppen::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ui->startTimes && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // The keypad decimal point is told apart from the main keyboard's period by KeypadModifier.
    const bool keypadPoint = key->key() == Qt::Key_Period && (key->modifiers() & Qt::KeypadModifier);
    if (key->key() == Qt::Key_Delete || keypadPoint) {
      clearStartTimeCell();
      // Returning true keeps the table from handling the key itself.
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

// Every edit of the grid is written at once, so closing has none left to write.
bool TTRGGruppen::closing() {
  // Each group without a scoring method gets its own message, and then one question decides
  // whether to close anyway.
  const QStringList missing = core::GroupsWithoutScoringMethod(context_.store);
  for (const QString& group : missing) {
    context_.dialogs.message(QObject::tr("ACHTUNG Gruppe hat keine  ? ") + core::GroupListText(context_.store, group) +
                             u'!');
  }
  // If the answer is no, the window shows the first such group with a blank method combo in focus
  // and returns false to stay open. With no such group, or a yes, it closes.
  if (!missing.isEmpty() && !context_.dialogs.askYesNo(QObject::tr("ACHTUNG mindestens eine Gruppe hat keine  ?"))) {
    ui->pages->setCurrentIndex(0);
    fillGroupList(missing.front());
    ui->method->setCurrentIndex(-1);
    ui->method->setFocus();
    return false;
  }
  return true;
}

}  // namespace trg::gui
