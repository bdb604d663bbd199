/*
 * Builds the copy panel from top to bottom: the optional box of three copy options, then the group
 * list and the race list, each after its caption and its All box, and the copy button, which only
 * re-emits copyRequested. fill lists the groups and the source group's races and unticks both All
 * boxes. targets reads the selections, lets core decide whether to refuse them, and maps the
 * selected group rows back to IDs through groupIds_. For that mapping to hold, groupIds_ must
 * match the rows that fill listed.
 */
#include "gui/courses/course_copy_panel.h"

#include "gui/base/translation.h"
#include "gui/courses/course_lists.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace trg::gui {

CourseCopyPanel::CourseCopyPanel(const QString& groupsCaption, const QString& copyCaption, bool withOptions,
                                 QWidget* parent)
    : QWidget(parent) {
  setObjectName(QStringLiteral("copyPanel"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  if (withOptions) {
    options_ = new QGroupBox(QObject::tr("Copy these settings to"), this);
    options_->setObjectName(QStringLiteral("copyOptions"));
    auto* options = new QVBoxLayout(options_);
    selectedBoth_ = new QRadioButton(QObject::tr("selected class(es) + selected race(s)"), options_);
    auto* allRaces = new QRadioButton(QObject::tr("selected class(es) + all races"), options_);
    auto* allClasses = new QRadioButton(QObject::tr("all classes + selected race(s)"), options_);
    // Each option's object name is its translated text.
    for (QRadioButton* option : {selectedBoth_, allRaces, allClasses}) {
      option->setObjectName(option->text());
      options->addWidget(option);
    }
    selectedBoth_->setChecked(true);
    layout->addWidget(options_);
    // Choosing "all races" ticks the race list's All box, which selects every race, and unticks
    // the group box, which clears the group selection; "all classes" does the reverse. These
    // lambdas use allRaces_ and allGroups_, which are created further down, and they only run on a
    // toggle after construction.
    connect(allRaces, &QRadioButton::toggled, this, [this](bool on) {
      if (on) {
        allRaces_->setChecked(true);
        allGroups_->setChecked(false);
      }
    });
    connect(allClasses, &QRadioButton::toggled, this, [this](bool on) {
      if (on) {
        allGroups_->setChecked(true);
        allRaces_->setChecked(false);
      }
    });
  }
  layout->addWidget(new QLabel(groupsCaption, this));
  // list creates the All box through its reference parameter, so allGroups_ exists only after this
  // call, and likewise allRaces_ below.
  groups_ = list(groupsCaption, allGroups_);
  layout->addWidget(allGroups_);
  layout->addWidget(groups_, 1);
  layout->addWidget(new QLabel(QObject::tr("   Race(s):"), this));
  races_ = list(QObject::tr("   Race(s):"), allRaces_);
  layout->addWidget(allRaces_);
  layout->addWidget(races_, 1);
  auto* copy = new QPushButton(copyCaption, this);
  copy->setObjectName(copyCaption.trimmed());
  layout->addWidget(copy);
  connect(copy, &QPushButton::clicked, this, &CourseCopyPanel::copyRequested);
}

// Makes a multi-selection list with its All box. Ticking All selects every entry and unticking
// clears them. Pressing an entry unticks All with its signals blocked, so clearSelection does not
// run and the selection the user is making stays.
QListWidget* CourseCopyPanel::list(const QString& caption, QCheckBox*& all) {
  all = new QCheckBox(QObject::tr("All"), this);
  all->setObjectName(caption.trimmed() + QStringLiteral(" All"));
  auto* made = new QListWidget(this);
  made->setObjectName(QStringLiteral("copy ") + caption.trimmed());
  made->setSelectionMode(QAbstractItemView::MultiSelection);
  connect(all, &QCheckBox::toggled, made,
          [made](bool checked) { checked ? made->selectAll() : made->clearSelection(); });
  // The pointer is copied out of the reference parameter so the lambda holds the box itself, not a
  // reference that ends with this call.
  QCheckBox* box = all;
  connect(made, &QListWidget::itemPressed, box, [box] {
    const QSignalBlocker quiet(box);
    box->setChecked(false);
  });
  return made;
}

void CourseCopyPanel::fill(const core::TData_RaceFile& store, const QStringList& groupIds, const QString& groupId) {
  groupIds_ = groupIds;
  FillGroupList(*groups_, store, groupIds);
  FillRaceList(*races_, store, groupId);
  // The boxes are unticked with signals blocked, so no clearSelection runs on the freshly filled
  // lists.
  for (QCheckBox* all : {allGroups_, allRaces_}) {
    const QSignalBlocker quiet(all);
    all->setChecked(false);
  }
}

void CourseCopyPanel::setSource(const QString& groupName, int race) {
  if (options_ != nullptr) {
    options_->setTitle(QObject::tr("Copy settings from class:") + groupName + QObject::tr(" and race:") +
                       QString::number(race) + QObject::tr(" to"));
  }
}

void CourseCopyPanel::showLists(bool shown) {
  groups_->setVisible(shown);
  races_->setVisible(shown);
}

// The options count as chosen when there is no option box, or when any of its radio buttons is
// checked. CourseCopyRefusal receives whether an option, any race and any group are chosen. On a
// refusal, the race list if it has no selection, otherwise the group list, gets its first row made
// current without selecting it, and the refusal message is shown.
std::optional<core::CourseCopyTargets> CourseCopyPanel::targets(Dialogs& dialogs) {
  const QList<QRadioButton*> options =
      options_ != nullptr ? options_->findChildren<QRadioButton*>() : QList<QRadioButton*>();
  const bool optionChosen = options_ == nullptr ||
                            std::any_of(options.begin(), options.end(), [](QRadioButton* o) { return o->isChecked(); });
  const std::vector<int> races = SelectedRaces(*races_);
  const std::vector<int> groupRows = SelectedRows(*groups_);
  if (const auto refusal = core::CourseCopyRefusal(optionChosen, !races.empty(), !groupRows.empty())) {
    QListWidget* empty = races.empty() ? races_ : groups_;
    if (empty->count() > 0) {
      empty->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    }
    dialogs.message(*refusal);
    return std::nullopt;
  }
  core::CourseCopyTargets targets;
  targets.races = races;
  for (const int row : groupRows) {
    // Group rows index groupIds_, which fill stored in the same order it listed the groups.
    targets.groups.append(groupIds_[row]);
  }
  return targets;
}

// Clears the items and headers, then sets one item per cell. A row shorter than the headings gets
// empty items, because QStringList::value returns an empty string past its end. Column 0 is hidden
// only after the columns are sized.
void FillCourseSettingsView(QTableWidget& view, const QStringList& headings, const std::vector<QStringList>& rows) {
  view.clear();
  view.setColumnCount(static_cast<int>(headings.size()));
  view.setHorizontalHeaderLabels(Translated(headings));
  view.setRowCount(static_cast<int>(rows.size()));
  for (int row = 0; row < view.rowCount(); ++row) {
    for (int column = 0; column < view.columnCount(); ++column) {
      view.setItem(row, column, new QTableWidgetItem(rows[row].value(column)));
    }
  }
  view.resizeColumnsToContents();
  view.setColumnHidden(0, true);
}

}  // namespace trg::gui
