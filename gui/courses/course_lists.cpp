/*
 * GroupRaceLists shows the store's groups by name and, under them, the races the current group
 * sails. It keeps groupIds_ aligned with the group rows so each row maps back to its ID. A change
 * of the current group refills the races, then emits groupChosen and raceChosen. A change of race
 * emits raceChosen alone. The free functions fill and read lists for this widget and the copy
 * panel, and NewMarkField builds the mark spin box.
 */
#include "gui/courses/course_lists.h"

#include "core/courses/course_settings.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace trg::gui {

GroupRaceLists::GroupRaceLists(const core::TData_RaceFile& store, const QString& groupsCaption,
                               const QString& racesCaption, QWidget* parent)
    : QWidget(parent), store_(store), groups_(new QListWidget(this)), races_(new QListWidget(this)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(new QLabel(groupsCaption, this));
  groups_->setObjectName(QStringLiteral("groups"));
  layout->addWidget(groups_, 1);
  layout->addWidget(new QLabel(racesCaption, this));
  races_->setObjectName(QStringLiteral("races"));
  layout->addWidget(races_, 1);
  // A group sails its own races: the race list is the selected group's.
  connect(groups_, &QListWidget::currentRowChanged, this, [this] {
    // The races are refilled before the signals, so listeners already see the new group's race
    // list and current race.
    fillRaces();
    Q_EMIT groupChosen();
    Q_EMIT raceChosen();
  });
  connect(races_, &QListWidget::currentRowChanged, this, &GroupRaceLists::raceChosen);
  // The fixed horizontal policy makes the width follow sizeHint, which is why list changes below
  // call updateGeometry.
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
  // Entries listed or renamed change the width the lists need.
  for (const QListWidget* list : {groups_, races_}) {
    connect(list->model(), &QAbstractItemModel::rowsInserted, this, [this] { updateGeometry(); });
    connect(list->model(), &QAbstractItemModel::dataChanged, this, [this] { updateGeometry(); });
  }
}

void GroupRaceLists::fill(const QStringList& groupIds) {
  // The current row is kept by index, not by ID, so after a reorder the same row may hold another
  // group. With the signals blocked, neither groupChosen nor raceChosen fires; the races are
  // refilled directly.
  const int keep = groups_->currentRow();
  groupIds_ = groupIds;
  {
    const QSignalBlocker quiet(groups_);
    FillGroupList(*groups_, store_, groupIds);
    if (groups_->count() > 0) {
      // A kept row still in range stays current; otherwise row 0 is taken, so a kept row 4 in a
      // list of 3 becomes 0.
      groups_->setCurrentRow(keep >= 0 && keep < groups_->count() ? keep : 0);
    }
  }
  fillRaces();
}

void GroupRaceLists::selectGroup(const QString& groupId) {
  // An unknown ID leaves the selection alone. A known one changes the current row, which refills
  // the races and emits both signals through the connection in the constructor.
  if (const qsizetype row = groupIds_.indexOf(groupId); row >= 0) {
    groups_->setCurrentRow(static_cast<int>(row));
  }
}

void GroupRaceLists::fillRaces() {
  const int keep = races_->currentRow();
  // The race signals stay blocked while refilling, so no raceChosen fires from here; callers emit
  // it themselves or not at all.
  const QSignalBlocker quiet(races_);
  FillRaceList(*races_, store_, groupId());
  if (races_->count() > 0) {
    races_->setCurrentRow(keep >= 0 && keep < races_->count() ? keep : 0);
  }
}

// As wide as the widest entry and caption of both lists in the font of the
// moment, and no wider.
QSize GroupRaceLists::sizeHint() const {
  int widest = 0;
  for (const QListWidget* list : {groups_, races_}) {
    for (int row = 0; row < list->count(); ++row) {
      widest = std::max(widest, list->fontMetrics().horizontalAdvance(list->item(row)->text()));
    }
  }
  for (const QLabel* caption : findChildren<QLabel*>()) {
    widest = std::max(widest, caption->fontMetrics().horizontalAdvance(caption->text()));
  }
  // The room beside the text: both list frames, a vertical scroll bar and 16 pixels.
  const int besides = 2 * groups_->frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 16;
  return {widest + besides, QWidget::sizeHint().height()};
}

// The minimum width equals the hinted width, so the lists are not squeezed below their widest
// text.
QSize GroupRaceLists::minimumSizeHint() const { return {sizeHint().width(), QWidget::minimumSizeHint().height()}; }

QString GroupRaceLists::groupId() const {
  const int row = groups_->currentRow();
  // Empty when no group is current or the row lies past groupIds_.
  return row >= 0 && row < groupIds_.size() ? groupIds_[row] : QString();
}

int GroupRaceLists::race() const {
  const QListWidgetItem* item = races_->currentItem();
  // Without a current group the answer is 0; otherwise the race number is parsed back from the
  // entry text.
  return item != nullptr && !groupId().isEmpty() ? core::RaceOfEntry(item->text()) : 0;
}

void FillGroupList(QListWidget& list, const core::TData_RaceFile& store, const QStringList& groupIds) {
  list.clear();
  for (const QString& id : groupIds) {
    list.addItem(store.Getkey(id, u"Name"));
  }
}

void FillRaceList(QListWidget& list, const core::TData_RaceFile& store, const QString& groupId) {
  list.clear();
  if (groupId.isEmpty()) {
    return;
  }
  for (const int race : core::SailedRaces(store, groupId)) {
    list.addItem(core::RaceEntryText(store, race));
  }
}

// Rows come in ascending order, whatever order the user selected them in.
std::vector<int> SelectedRows(const QListWidget& list) {
  std::vector<int> rows;
  for (int row = 0; row < list.count(); ++row) {
    if (list.item(row)->isSelected()) {
      rows.push_back(row);
    }
  }
  return rows;
}

std::vector<int> SelectedRaces(const QListWidget& list) {
  std::vector<int> races;
  for (const int row : SelectedRows(list)) {
    races.push_back(core::RaceOfEntry(list.item(row)->text()));
  }
  return races;
}

QSpinBox* NewMarkField(const QString& name, QWidget* parent) {
  auto* mark = new QSpinBox(parent);
  mark->setObjectName(name);
  mark->setRange(0, core::kMaxCourseMark);
  // The spin box's own line edit is made read only, so typing is blocked while the step buttons
  // still change the value.
  mark->findChild<QLineEdit*>()->setReadOnly(true);
  return mark;
}

}  // namespace trg::gui
