/*
 * Shows one checkable list per race of source groups for the pick-up group chosen in the combo
 * box, and lays the lists side by side in an area that scrolls sideways. Every change of a check
 * writes that race's checked sources to the store. reload refills the group choices and calls
 * showRaces, which rebuilds all race lists from core::PickUpRaces. Each list's object name carries
 * its zero-based race index, which checked reads back to know which race to store. loading_ mutes
 * checked while lists are built and after closing, and an event filter on the viewport keeps the
 * list heights matched to it.
 */
#include "gui/groups/TRG_PickUpSpez.h"

#include "core/groups/pickup_choices.h"
#include "gui/base/help_close_row.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <exception>

namespace trg::gui {
namespace {

const QString kComponentName = QStringLiteral("TRGPickUpSpez");
const QString kListName = QStringLiteral("CheckListBox__");
constexpr int kListStep = 150;  // each race's list is 149 pixels wide, one pixel apart

}  // namespace

struct TTRGPickUpSpez::Controls {
  QComboBox* group = nullptr;
  QScrollArea* scroll = nullptr;
  QWidget* races = nullptr;
};

TTRGPickUpSpez::TTRGPickUpSpez(PickUpSpezContext context, QWidget* parent)
    : StoreWindow(context.store, context.trgIni, kComponentName, parent),
      context_(std::move(context)),
      ui(std::make_unique<Controls>()) {
  setObjectName(kComponentName);
  setWindowTitle(QObject::tr("Talvo Regatta Einstellungen PickUp Wertungen"));
  // build must run before reload, since reload and showRaces use the widgets it creates in ui.
  build();
  reload();
  resize(640, 420);
}

TTRGPickUpSpez::~TTRGPickUpSpez() = default;

void TTRGPickUpSpez::build() {
  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  top->addWidget(new QLabel(QObject::tr("Gruppe:"), this));
  ui->group = new QComboBox(this);
  ui->group->setObjectName(QStringLiteral("Gruppe"));
  ui->group->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  top->addWidget(ui->group);
  top->addStretch();
  layout->addLayout(top);
  ui->scroll = new QScrollArea(this);
  // No vertical bar is needed, because fitRaceLists makes the races widget exactly as high as the
  // viewport.
  ui->scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ui->races = new QWidget;
  ui->scroll->setWidget(ui->races);
  // The filter lets eventFilter refit the list heights each time the viewport is resized.
  ui->scroll->viewport()->installEventFilter(this);
  layout->addWidget(ui->scroll, 1);
  AddHelpCloseRow(*layout, *this, context_, QStringLiteral("groups.htm#pickupscoring"), QObject::tr("Schliessen"));

  connect(ui->group, &QComboBox::activated, this, [this] { showRaces(); });
}

// Group items have the form "id;…", and the text before the first ';' is the id. For the
// placeholder at index 0 this returns the placeholder text itself, so callers also check
// currentIndex.
QString TTRGPickUpSpez::chosenGroup() const { return ui->group->currentText().section(u';', 0, 0); }

void TTRGPickUpSpez::reload() {
  try {
    // Read before clear(), so the same group can be chosen again after the refill. If it is gone,
    // the placeholder at index 0 stays chosen.
    const QString remembered = chosenGroup();
    const QSignalBlocker quiet(ui->group);
    ui->group->clear();
    ui->group->addItem(QStringLiteral("<select class>"));
    ui->group->addItems(core::PickUpGroupItems(context_.store));
    for (int i = 1; i < ui->group->count(); ++i) {
      if (ui->group->itemText(i).section(u';', 0, 0) == remembered) {
        ui->group->setCurrentIndex(i);
      }
    }
    showRaces();
  } catch (const std::exception& error) {
    context_.dialogs.error(QObject::tr("FormActivate ") + QString::fromUtf8(error.what()) +
                           QObject::tr(" trg_pickUpSpez"));
  }
}

void TTRGPickUpSpez::showRaces() {
  loading_ = true;
  // Old lists go first; only direct children of races are these lists, so a new group never shows
  // the last group's races.
  qDeleteAll(ui->races->findChildren<QListWidget*>(Qt::FindDirectChildrenOnly));
  // Index 0 is the placeholder, and then an empty group id is passed.
  const QString group = ui->group->currentIndex() > 0 ? chosenGroup() : QString();
  const std::vector<core::PickUpRace> races = core::PickUpRaces(context_.store, group, context_.language);
  for (const core::PickUpRace& race : races) {
    auto* list = new QListWidget(ui->races);
    // The name is the prefix plus the zero-based index: race 3 gives "CheckListBox__2", which
    // checked turns back into 3.
    list->setObjectName(kListName + QString::number(race.race - 1));
    // Placed by race number, not loop position: race 3 starts at x 300 and is 149 wide. The height
    // starts at 0 and is set by fitRaceLists.
    list->setGeometry(kListStep * (race.race - 1), 0, kListStep - 1, 0);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* header = new QListWidgetItem(race.header, list);
    // The header row is enabled but not checkable, and checked starts at row 1 to skip it.
    header->setFlags(Qt::ItemIsEnabled);
    for (const core::PickUpSource& source : race.sources) {
      auto* item = new QListWidgetItem(source.text, list);
      item->setToolTip(source.text);  // a long name is cut at the list's fixed width
      item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
      item->setCheckState(source.checked ? Qt::Checked : Qt::Unchecked);
    }
    // Connected only after the check states are set, so building a list writes nothing.
    connect(list, &QListWidget::itemChanged, this, [this, list] { checked(list); });
    list->show();
  }
  // The width is 150 per race, e.g. 4 races give 600 pixels.
  ui->races->resize(kListStep * static_cast<int>(races.size()), 0);
  fitRaceLists();
  ui->scroll->horizontalScrollBar()->setValue(0);
  loading_ = false;
}

void TTRGPickUpSpez::fitRaceLists() {
  // The height is at least 120 pixels, so the lists stay usable in a very small viewport.
  const int height = qMax(ui->scroll->viewport()->height(), 120);
  for (QListWidget* list : ui->races->findChildren<QListWidget*>(Qt::FindDirectChildrenOnly)) {
    list->resize(list->width(), height);
  }
  ui->races->resize(ui->races->width(), height);
}

bool TTRGPickUpSpez::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ui->scroll->viewport() && event->type() == QEvent::Resize) {
    fitRaceLists();
  }
  // The resize is passed on, never swallowed.
  return QWidget::eventFilter(watched, event);
}

void TTRGPickUpSpez::checked(QObject* sender) {
  // True while showRaces builds lists and after closing, so no store write happens then.
  if (loading_) {
    return;
  }
  auto* list = qobject_cast<QListWidget*>(sender);
  if (list == nullptr) {
    context_.dialogs.error(QStringLiteral("Internal error: Unexpected sender in CheckListBoxClickCheck \"%1\". Data "
                                          "not saved.")
                               .arg(objectName()));
    return;
  }
  bool number = false;
  // mid() drops the prefix, and +1 turns the zero-based index back into the race number; a
  // non-number leaves `number` false.
  const int race = list->objectName().mid(kListName.size()).toInt(&number) + 1;
  const QString group = chosenGroup();
  // With the placeholder chosen, an empty group or a foreign list name, nothing is stored.
  if (!list->objectName().startsWith(kListName) || !number || group.isEmpty() || ui->group->currentIndex() <= 0) {
    context_.dialogs.error(QObject::tr("Internal error: Situation with componentname \"%1\" invalid. Data not saved.")
                               .arg(list->objectName()));
    return;
  }
  QStringList sources;
  // Row 0 is the header; each checked source contributes the text before its first ';'.
  for (int row = 1; row < list->count(); ++row) {
    if (list->item(row)->checkState() == Qt::Checked) {
      sources.append(list->item(row)->text().section(u';', 0, 0));
    }
  }
  // The whole checked set for the race is stored, not only the item that changed.
  core::StorePickUpSources(context_.store, group, race, sources);
}

bool TTRGPickUpSpez::closing() {
  // Makes later item changes write nothing; returning true lets the window close.
  loading_ = true;
  return true;
}

}  // namespace trg::gui
