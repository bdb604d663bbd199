/*
 * Builds the list window's selection tab: a narrow scrolled column with the list, its grouping,
 * list name, race, series and entry-list inputs, beside a panel of scoring groups. Every user
 * choice goes through selectionChanged, where core decides which of the list items, the visible
 * panels and the group list to redraw, and ComputeListSelectionView decides what is enabled and
 * shown. readInto copies the widgets into ListViewSettings; showSettings fills them from settings
 * with signals blocked and the `showing` flag set, then runs one rebuild. The ticked group ids
 * live in selectedGroups, which outlasts every rebuild of the group list.
 */
#include "gui/lists/list_selection_tab.h"

#include "core/lists/list_groups.h"
#include "core/settings/regatta_settings.h"
#include "gui/base/fit_widgets.h"
#include "gui/base/form_controls.h"
#include "gui/base/translation.h"
#include "gui/lists/series_inputs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <utility>

namespace trg::gui {

struct ListSelectionTab::Controls {
  QListWidget* listChoice = nullptr;
  QListWidget* groupingChoice = nullptr;
  QComboBox* listNameChoice = nullptr;
  QWidget* racePanel = nullptr;
  QComboBox* raceChoice = nullptr;
  SeriesInputs series;
  QCheckBox* preliminaryBox = nullptr;
  QWidget* sortPanel = nullptr;
  QComboBox* sortChoice = nullptr;
  QWidget* signaturePanel = nullptr;
  QCheckBox* waiverBox = nullptr;
  QWidget* groupPanel = nullptr;
  QComboBox* groupFilter = nullptr;
  QTreeWidget* groupList = nullptr;
  QLabel* groupsNotOffered = nullptr;  // why a group of the filter is missing
};

ListSelectionTab::ListSelectionTab(const ListWindowContext& context, QWidget& window, std::function<void()> pressReport,
                                   QWidget* parent)
    : QWidget(parent),
      ui(std::make_unique<Controls>()),
      c(context),
      window_(window),
      pressReport_(std::move(pressReport)) {
  auto* columns = new QHBoxLayout(this);
  // The column keeps its own width (stretch 0) and scrolls when too tall; the group panel takes
  // all width left over.
  columns->addWidget(new ScrolledColumn(buildSelectionColumn(), this), 0, Qt::AlignLeft);
  columns->addWidget(buildGroupPanel(), 1);
}

ListSelectionTab::~ListSelectionTab() = default;

// The list, its grouping and the inputs the list asks for. The column stays
// narrow; the group list takes the rest of the width.
QWidget* ListSelectionTab::buildSelectionColumn() {
  auto* column = new QWidget(this);
  auto* layout = new QVBoxLayout(column);
  layout->setContentsMargins(0, 0, 0, 0);
  ui->listChoice = CheckList(QStringLiteral("CheckListBoxlisten"), core::ListItemTexts(), column);
  layout->addWidget(new QLabel(QObject::tr("Listen"), column));
  layout->addWidget(ui->listChoice);
  ui->groupingChoice = CheckList(QStringLiteral("CheckListBoxMeldungen"), core::GroupingItemTexts(), column);
  layout->addWidget(ui->groupingChoice);
  auto* nameForm = new QFormLayout;
  ui->listNameChoice = new QComboBox(column);
  ui->listNameChoice->setObjectName(QStringLiteral("ComboBoxListenname"));
  ui->listNameChoice->addItems(core::ListNameTexts());
  nameForm->addRow(QObject::tr("Listenname"), ui->listNameChoice);
  layout->addLayout(nameForm);
  buildRaceInputs(column, layout);
  buildEntryListInputs(column, layout);
  layout->addStretch(1);

  // A new current row, not a tick, is what selects the list; showLists then makes the tick follow
  // the current row.
  connect(ui->listChoice, &QListWidget::currentRowChanged, this,
          [this] { selectionChanged(core::SelectionChoice::List); });
  connect(ui->groupingChoice, &QListWidget::currentRowChanged, this,
          [this] { selectionChanged(core::SelectionChoice::Grouping); });
  return column;
}

// The race of a race list, the races and discards of a series, and the
// preliminary scoring: each shows only for the lists that take it.
void ListSelectionTab::buildRaceInputs(QWidget* column, QVBoxLayout* layout) {
  // ChoicePanel supplies the racePanel that showPanel later hides or shows as a whole.
  ui->raceChoice =
      ChoicePanel(QObject::tr("Wettfahrt"), QStringLiteral("ComboBoxWettfahrt"), ui->racePanel, column, layout);

  ui->series = BuildSeriesInputs(c, column);
  layout->addWidget(ui->series.panel);

  ui->preliminaryBox = new QCheckBox(QObject::tr("Vorgezogene Wertung"), column);
  ui->preliminaryBox->setObjectName(QStringLiteral("vorgezogenenAuswertung"));
  layout->addWidget(ui->preliminaryBox);

  connect(ui->raceChoice, &QComboBox::currentIndexChanged, this,
          [this] { selectionChanged(core::SelectionChoice::Race); });
  // The races text is taken only when editing ends, not on each keystroke.
  connect(ui->series.races, &QLineEdit::editingFinished, this,
          [this] { selectionChanged(core::SelectionChoice::Races); });
  // Unlike the other inputs, the discard count goes to the store at once, except while
  // showSettings is filling the spin box.
  connect(ui->series.discards, &QSpinBox::valueChanged, this, [this](int value) { discardsChanged(value); });
  connect(ui->series.press, &QPushButton::clicked, this, [this] { pressReport_(); });
}

// The sort of the entry list and its signature list.
void ListSelectionTab::buildEntryListInputs(QWidget* column, QVBoxLayout* layout) {
  ui->sortChoice =
      ChoicePanel(QObject::tr("Sortierung"), QStringLiteral("ComboBoxSortMeldungen"), ui->sortPanel, column, layout);

  auto* signatureBox = new QGroupBox(QObject::tr("Unterschriften-Liste"), column);
  ui->signaturePanel = signatureBox;
  auto* signatureLayout = new QVBoxLayout(signatureBox);
  ui->waiverBox = new QCheckBox(QObject::tr("Haftungsausschluß"), signatureBox);
  ui->waiverBox->setObjectName(QStringLiteral("CheckBoxHaftung"));
  signatureLayout->addWidget(ui->waiverBox);
  layout->addWidget(ui->signaturePanel);
}

// The scoring groups a list by groups takes, filtered by scoring method.
QWidget* ListSelectionTab::buildGroupPanel() {
  auto* panel = new QWidget(this);
  ui->groupPanel = panel;
  auto* layout = new QVBoxLayout(panel);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* filterForm = new QFormLayout;
  ui->groupFilter = new QComboBox(panel);
  ui->groupFilter->setObjectName(QStringLiteral("ComboBoxFilterWertung"));
  filterForm->addRow(QObject::tr("Wertung"), ui->groupFilter);
  layout->addLayout(filterForm);
  ui->groupList = new QTreeWidget(panel);
  ui->groupList->setObjectName(QStringLiteral("CheckListBoxgruppen"));
  ui->groupList->setHeaderLabels({QStringLiteral("ID"), QObject::tr("Gruppe")});
  ui->groupList->setRootIsDecorated(false);
  ui->groupList->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  layout->addWidget(ui->groupList, 1);
  ui->groupsNotOffered = new QLabel(panel);
  ui->groupsNotOffered->setObjectName(QStringLiteral("groupsNotOffered"));
  ui->groupsNotOffered->setWordWrap(true);
  layout->addWidget(ui->groupsNotOffered);
  auto* buttons = new QHBoxLayout;
  auto* all = new QPushButton(QObject::tr("Alle Gruppen wählen"), panel);
  all->setObjectName(QStringLiteral("ButtonAlleGruppen"));
  auto* none = new QPushButton(QObject::tr("Keine Gruppen wählen"), panel);
  none->setObjectName(QStringLiteral("ButtonkeineGruppen"));
  buttons->addWidget(all);
  buttons->addWidget(none);
  layout->addLayout(buttons);

  connect(ui->groupFilter, &QComboBox::currentIndexChanged, this,
          [this] { selectionChanged(core::SelectionChoice::GroupFilter); });
  // itemChanged also fires on check-state changes, which is how ticks reach selectedGroups.
  connect(ui->groupList, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item) { groupTicked(item); });
  connect(all, &QPushButton::clicked, this, [this] { checkAllGroups(true); });
  connect(none, &QPushButton::clicked, this, [this] { checkAllGroups(false); });
  return panel;
}

core::ListKind ListSelectionTab::currentList() const {
  // No current row (-1) is read as the first list and a row past the end as the last, so the cast
  // always yields a valid kind.
  return static_cast<core::ListKind>(qBound(0, ui->listChoice->currentRow(), core::kListKindCount - 1));
}

void ListSelectionTab::chooseList(core::ListKind list) { ui->listChoice->setCurrentRow(static_cast<int>(list)); }

QString ListSelectionTab::sortText() const { return ui->sortChoice->currentText(); }

core::Grouping ListSelectionTab::wantedGrouping() const {
  // Clamped to the four groupings 0 to 3; no current row reads as the first.
  return static_cast<core::Grouping>(qBound(0, ui->groupingChoice->currentRow(), 3));
}

void ListSelectionTab::readInto(core::ListViewSettings& s) const {
  s.list = currentList();
  // The grouping stored is the one the view settles on for this list, not necessarily the row the
  // user picked.
  s.grouping = core::ComputeListSelectionView(c.store, s.list, wantedGrouping()).grouping;
  s.selectedGroups = selectedGroups;
  s.filterIndex = qMax(0, ui->groupFilter->currentIndex());
  // Races are stored 1-based: combo index 0 becomes race 1, and an empty combo (-1) also yields
  // race 1.
  s.race = qMax(0, ui->raceChoice->currentIndex()) + 1;
  ReadSeriesInputs(ui->series, s);
  s.vorgezogeneWertung = ui->preliminaryBox->isChecked();
  s.page.listenname = qMax(0, ui->listNameChoice->currentIndex());
  s.page.haftung = ui->waiverBox->isChecked();
  // With no sort choices, the settings keep their earlier sort index and key.
  if (ui->sortChoice->count() > 0) {
    s.sortIndex = qMax(0, ui->sortChoice->currentIndex());
    s.sortKey = ui->sortChoice->itemText(s.sortIndex);
  }
}

void ListSelectionTab::showSettings(const core::ListViewSettings& s) {
  // Keeps the earlier flag so a nested call restores it rather than clearing it.
  const bool wasShowing = std::exchange(showing, true);
  selectedGroups = s.selectedGroups;
  // These blockers live to the end of the function, so refilling the filter and race combos never
  // triggers a rebuild of its own.
  const QSignalBlocker filterBlock(ui->groupFilter);
  ui->groupFilter->clear();
  ui->groupFilter->addItems(core::GroupFilterChoices(c.store));
  // A stored filter index beyond the current choices falls back to the first filter.
  ui->groupFilter->setCurrentIndex(s.filterIndex < ui->groupFilter->count() ? s.filterIndex : 0);
  const QSignalBlocker raceBlock(ui->raceChoice);
  ui->raceChoice->clear();
  ui->raceChoice->addItems(core::RaceChoiceTexts(c.store));
  // A race past the last one shows the last: race 5 with 3 races gives index 2; with no races the
  // index is -1 and nothing is selected.
  ui->raceChoice->setCurrentIndex(qMin(s.race - 1, ui->raceChoice->count() - 1));
  ShowSeriesInputs(ui->series, s, c.store.AnzWf());
  ui->preliminaryBox->setChecked(s.vorgezogeneWertung);
  ui->listNameChoice->setCurrentIndex(qBound(0, s.page.listenname, ui->listNameChoice->count() - 1));
  ui->waiverBox->setChecked(s.page.haftung);
  ui->sortChoice->clear();
  ui->sortChoice->addItems(core::EntrySortChoices(c.store));
  ui->sortChoice->setCurrentIndex(s.sortIndex < ui->sortChoice->count() ? s.sortIndex : 0);
  {
    const QSignalBlocker groupingBlock(ui->groupingChoice);
    ui->groupingChoice->setCurrentRow(static_cast<int>(s.grouping));
  }
  {
    const QSignalBlocker listBlock(ui->listChoice);
    // The list shown is the one the store offers for the stored list, which may differ from
    // s.list.
    ui->listChoice->setCurrentRow(static_cast<int>(core::OfferedList(c.store, s.list)));
  }
  // With the list and grouping signals blocked above, this single call does the redraw for all the
  // values just set.
  selectionChanged(core::SelectionChoice::List);
  showing = wasShowing;
}

void ListSelectionTab::selectionChanged(core::SelectionChoice choice) {
  // Core decides from the kind of change and the wanted grouping which of the three parts need
  // rebuilding.
  const core::SelectionRebuild rebuild = core::RebuildAfterChange(choice, wantedGrouping());
  if (rebuild.lists) {
    showLists();
  }
  if (rebuild.panel) {
    showPanel();
  }
  if (rebuild.groups) {
    refreshGroupList();
  }
}

void ListSelectionTab::showLists() {
  const core::ListSelectionView view = core::ComputeListSelectionView(c.store, currentList(), wantedGrouping());
  for (int i = 0; i < ui->listChoice->count(); ++i) {
    QListWidgetItem* item = ui->listChoice->item(i);
    const bool enabled = view.listEnabled[static_cast<std::size_t>(i)];
    // Each item's enabled flag comes from the view; only the current row is ticked, so the ticks
    // behave like radio buttons.
    item->setFlags(enabled ? item->flags() | Qt::ItemIsEnabled : item->flags() & ~Qt::ItemIsEnabled);
    item->setCheckState(i == ui->listChoice->currentRow() ? Qt::Checked : Qt::Unchecked);
  }
  if (QListWidgetItem* item = ui->listChoice->currentItem()) {
    // The window title follows the list chosen, translated.
    window_.setWindowTitle(Translated(item->text()));
  }
}

void ListSelectionTab::showPanel() {
  const core::ListSelectionView view = core::ComputeListSelectionView(c.store, currentList(), wantedGrouping());
  {
    // Blocked because setting the current row below would otherwise call
    // selectionChanged(Grouping) again from inside this redraw.
    const QSignalBlocker block(ui->groupingChoice);
    for (int i = 0; i < ui->groupingChoice->count(); ++i) {
      QListWidgetItem* item = ui->groupingChoice->item(i);
      const bool enabled = view.groupingEnabled[static_cast<std::size_t>(i)];
      item->setFlags(enabled ? item->flags() | Qt::ItemIsEnabled : item->flags() & ~Qt::ItemIsEnabled);
      item->setCheckState(i == static_cast<int>(view.grouping) ? Qt::Checked : Qt::Unchecked);
    }
    // The first grouping item's wording is supplied by the view.
    ui->groupingChoice->item(0)->setText(view.allEntriesText);
    // The current row moves to the grouping the view chose, so wantedGrouping reads that one from
    // now on.
    ui->groupingChoice->setCurrentRow(static_cast<int>(view.grouping));
  }
  ui->racePanel->setVisible(view.raceChoice);
  ui->series.panel->setVisible(view.raceSelection);
  ui->series.pressPanel->setVisible(view.pressReport);
  ui->preliminaryBox->setVisible(view.vorgezogeneWertung);
  ui->groupPanel->setVisible(view.groupList);
  ui->sortPanel->setVisible(view.sortPanel);
  ui->signaturePanel->setVisible(view.signaturePanel);
}

// The groups offered depend only on this tab's part of the settings.
void ListSelectionTab::refreshGroupList() {
  // Blocked so that clearing and adding checked items does not reach groupTicked and change
  // selectedGroups.
  const QSignalBlocker block(ui->groupList);
  ui->groupList->clear();
  core::ListViewSettings settings;
  // Only this tab's fields are filled; the other settings stay at their defaults, which the groups
  // offered do not depend on.
  readInto(settings);
  const QString notOffered = core::GroupsNotOfferedText(c.store, settings);
  ui->groupsNotOffered->setText(notOffered);
  ui->groupsNotOffered->setVisible(!notOffered.isEmpty());
  for (const core::ListGroupItem& group : core::ListGroupItems(c.store, settings)) {
    // The text column shows everything after the first ';' of the group's text, and is empty when
    // there is none.
    auto* item = new QTreeWidgetItem(ui->groupList, {group.id, group.text.section(u';', 1)});
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(0, group.checked ? Qt::Checked : Qt::Unchecked);
  }
  // After clear() nothing is current, so the first group becomes current whenever there is one.
  if (ui->groupList->currentItem() == nullptr && ui->groupList->topLevelItemCount() > 0) {
    ui->groupList->setCurrentItem(ui->groupList->topLevelItem(0));
  }
}

void ListSelectionTab::focusGroupList() { ui->groupList->setFocus(); }

void ListSelectionTab::groupTicked(QTreeWidgetItem* item) {
  const QString id = item->text(0);
  if (item->checkState(0) == Qt::Checked) {
    // Ticking an id that is already kept does not add it twice.
    if (!selectedGroups.contains(id)) {
      selectedGroups.append(id);
    }
  } else {
    // Unticking drops the id; an id that was not kept leaves the list unchanged.
    selectedGroups.removeOne(id);
  }
}

void ListSelectionTab::checkAllGroups(bool checked) {
  for (int i = 0; i < ui->groupList->topLevelItemCount(); ++i) {
    // The signals are not blocked here, so each changed item goes through groupTicked and updates
    // selectedGroups one by one.
    ui->groupList->topLevelItem(i)->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
  }
  if (checked && ui->groupList->topLevelItemCount() > 0) {
    ui->groupList->setCurrentItem(ui->groupList->topLevelItem(0));
  }
}

void ListSelectionTab::discardsChanged(int value) {
  // showSettings sets the spin box, which emits valueChanged; the flag keeps that value from being
  // written back to the store.
  if (!showing) {
    core::WriteDiscardCount(c.store, value);
  }
}

}  // namespace trg::gui
