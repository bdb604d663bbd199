/*
 * Keeps two boxes for the entry shown: a check list of the regatta's groups, and a check list of
 * races for one chosen group or for all. rebuildChoices() fills the group list from s_.groups,
 * whose id order its rows must keep, and showEntry() then ticks it and fills the group choice
 * before showParticipation() rebuilds the race list. Every tick goes straight to the store and is
 * followed by a commit, a fresh display and s_.feeChanged(). `loading_` keeps the refilling of
 * either list from being taken for ticks.
 */
#include "gui/entries/meldeliste_groups.h"

#include "core/entries/entry_record.h"
#include "core/scoring/race_labels.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <numeric>

namespace trg::gui {
namespace {

// As high as its lines (a few at least, a dozen at most), so the panels
// below stay in sight.
void fitHeight(QListWidget& list) {
  constexpr int kFewLines = 3;
  constexpr int kManyLines = 12;
  // An empty list has no row hint, so the font height plus 2 stands in for a line.
  const int line = list.sizeHintForRow(0) > 0 ? list.sizeHintForRow(0) : list.fontMetrics().height() + 2;
  // The line count is clamped to 3..12 and one spare line is added; e.g. a 20 px line and 5 groups
  // give 20 * 6 plus both frames, and an empty list still gets 4 lines.
  list.setFixedHeight(line * (qBound(kFewLines, list.count(), kManyLines) + 1) + 2 * list.frameWidth());
}

}  // namespace

MeldelisteGroups::MeldelisteGroups(MeldelisteShared& shared, QWidget* parent) : QObject(parent), s_(shared) {
  buildGroups(parent);
  buildParticipation(parent);
}

void MeldelisteGroups::buildGroups(QWidget* parent) {
  groupsBox_ = new QGroupBox(QObject::tr("Gruppen"), parent);
  auto* layout = new QVBoxLayout(groupsBox_);
  assignment_ = new QListWidget(groupsBox_);
  assignment_->setObjectName(QStringLiteral("CheckListBoxGruppenZuordnung"));
  layout->addWidget(assignment_);
  // itemChanged also fires when showEntry() sets the ticks, which loading_ filters out.
  connect(assignment_, &QListWidget::itemChanged, this, [this] {
    if (!loading_ && !s_.shownId.isEmpty()) {
      groupsTicked();
    }
  });
}

void MeldelisteGroups::buildParticipation(QWidget* parent) {
  participationBox_ = new QGroupBox(QObject::tr("Teilnahmen an Wettfahrten"), parent);
  auto* layout = new QVBoxLayout(participationBox_);
  participationChoice_ = new QComboBox(participationBox_);
  participationChoice_->setObjectName(QStringLiteral("ComboBoxTeilnahme"));
  races_ = new QListWidget(participationBox_);
  races_->setObjectName(QStringLiteral("CheckListBoxTeilnahme"));
  races_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  auto* allRow = new QHBoxLayout;
  auto* setAll = new QPushButton(QObject::tr("SetAll"), participationBox_);
  setAll->setObjectName(QStringLiteral("SetAll"));
  setAll->setToolTip(QObject::tr("Alle markieren"));
  auto* clearAll = new QPushButton(QStringLiteral("X"), participationBox_);
  clearAll->setObjectName(QStringLiteral("ClearAll"));
  clearAll->setToolTip(QObject::tr("Alle Markierungen löschen"));
  allRow->addWidget(participationChoice_, 1);
  allRow->addWidget(setAll);
  allRow->addWidget(clearAll);
  layout->addLayout(allRow);
  layout->addWidget(races_);
  connect(participationChoice_, &QComboBox::activated, this, [this] { showParticipation(); });
  // Race numbers are rows plus one. The numbers of all selected races go along as `also`, so one
  // tick can be applied to a whole selection.
  connect(races_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
    QList<int> selected;
    for (const QListWidgetItem* line : races_->selectedItems()) {
      selected.append(races_->row(line) + 1);
    }
    if (!loading_) {
      writeParticipation(races_->row(item) + 1, item->checkState() == Qt::Checked, selected);
    }
  });
  // Every race from 1 to the list's count is passed along with race 1, ticking or clearing them
  // all.
  const auto markAll = [this](bool on) {
    QList<int> races(races_->count());
    std::iota(races.begin(), races.end(), 1);
    writeParticipation(1, on, races);
  };
  connect(setAll, &QPushButton::clicked, this, [markAll] { markAll(true); });
  connect(clearAll, &QPushButton::clicked, this, [markAll] { markAll(false); });
}

void MeldelisteGroups::rebuildChoices() {
  {
    // The half-built, empty ticks are no click: taken for one, they would
    // take the entry shown out of its groups. showEntry() ticks them.
    const QSignalBlocker quiet(assignment_);
    assignment_->clear();
    for (const QString& group : s_.groups.ids()) {
      auto* item = new QListWidgetItem(s_.store.Getkey(group, u"Name"), assignment_);
      item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
      item->setCheckState(Qt::Unchecked);
    }
  }
  fitHeight(*assignment_);
}

void MeldelisteGroups::applySwitches(const core::EntryEditorView& view) {
  groupsBox_->setVisible(view.groups);
  participationBox_->setVisible(view.participation);
}

void MeldelisteGroups::groupsTicked() {
  QStringList checked;
  for (int k = 0; k < assignment_->count(); ++k) {
    if (assignment_->item(k)->checkState() == Qt::Checked) {
      // Row k stands for s_.groups.id(k), as rebuildChoices() built the rows in that order.
      checked.append(s_.groups.id(k));
    }
  }
  core::WriteAssignedGroups(s_.store, s_.shownId, checked);
  s_.committed();
  showEntry();
  s_.feeChanged();
}

void MeldelisteGroups::showEntry() {
  if (s_.shownId.isEmpty()) {
    return;
  }
  loading_ = true;
  // The chosen group is kept by its text; when the entry is no longer in that group, findText()
  // gives -1 and the choice falls back to "Alle", which carries no group id.
  const QString chosen = participationChoice_->currentText();
  participationChoice_->clear();
  participationChoice_->addItem(QStringLiteral("Alle"));
  for (int k = 0; k < assignment_->count(); ++k) {
    const bool assigned = core::IsAssignedToGroup(s_.store, s_.shownId, s_.groups.id(k));
    assignment_->item(k)->setCheckState(assigned ? Qt::Checked : Qt::Unchecked);
    if (assigned) {
      participationChoice_->addItem(assignment_->item(k)->text(), s_.groups.id(k));
    }
  }
  participationChoice_->setCurrentIndex(qMax(0, participationChoice_->findText(chosen)));
  loading_ = false;
  showParticipation();
}

QString MeldelisteGroups::participationGroup() const { return participationChoice_->currentData().toString(); }

void MeldelisteGroups::showParticipation() {
  if (s_.shownId.isEmpty()) {
    return;
  }
  loading_ = true;
  QList<int> selectedRows;
  // The selection is kept by row number and put back on the rebuilt list, skipping rows that no
  // longer exist.
  for (const QListWidgetItem* item : races_->selectedItems()) {
    selectedRows.append(races_->row(item));
  }
  races_->clear();
  for (const core::RaceParticipation& race : core::ReadParticipation(s_.store, s_.shownId, participationGroup())) {
    auto* item = new QListWidgetItem(core::RaceLabel(s_.store, race.race, core::Language::German), races_);
    // Disabled races keep their stored tick but lose ItemIsEnabled, so they cannot be changed.
    item->setFlags(race.enabled ? (item->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled)
                                : (item->flags() & ~Qt::ItemIsEnabled));
    item->setCheckState(race.checked ? Qt::Checked : Qt::Unchecked);
  }
  fitHeight(*races_);
  for (const int row : selectedRows) {
    if (QListWidgetItem* item = races_->item(row)) {
      item->setSelected(true);
    }
  }
  loading_ = false;
}

void MeldelisteGroups::writeParticipation(int race, bool on, const QList<int>& also) {
  // An error is shown when the write fails, but the commit, display and fee notice follow either
  // way.
  if (!s_.shownId.isEmpty() && !core::WriteParticipation(s_.store, s_.shownId, participationGroup(), race, on, also)) {
    s_.c.dialogs.error(QObject::tr("Internal error: Class unidentified. Data could not be saved!"));
  }
  s_.committed();
  showParticipation();
  s_.feeChanged();
}

}  // namespace trg::gui
