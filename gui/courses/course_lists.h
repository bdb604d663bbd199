// The group and race lists every course window shows: the groups of its
// methods by name, and the races the selected group sails as "(r) name",
// rebuilt on every change of the group (core/courses/course_settings.h); and
// the mark field.
#pragma once

#include "core/store/race_file.h"

#include <QListWidget>
#include <QSpinBox>
#include <QStringList>
#include <QWidget>

namespace trg::gui {

class GroupRaceLists final : public QWidget {
  Q_OBJECT

 public:
  GroupRaceLists(const core::TData_RaceFile& store, const QString& groupsCaption, const QString& racesCaption,
                 QWidget* parent);

  // Lists `groupIds` again, keeping the selected row when it still exists
  // (else the first), and the races of the selected group.
  void fill(const QStringList& groupIds);
  void selectGroup(const QString& groupId);
  QString groupId() const;
  // The selected race; 0 without one.
  int race() const;
  const QStringList& groupIds() const { return groupIds_; }
  QListWidget& groups() const { return *groups_; }
  QListWidget& races() const { return *races_; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 Q_SIGNALS:
  // Another group (with its races listed again) or race: show its values.
  void groupChosen();
  void raceChosen();

 private:
  void fillRaces();

  const core::TData_RaceFile& store_;
  QListWidget* groups_;
  QListWidget* races_;
  QStringList groupIds_;
};

// Fills `list` with the names of `groupIds`; nothing selected.
void FillGroupList(QListWidget& list, const core::TData_RaceFile& store, const QStringList& groupIds);
// Fills `list` with the races `groupId` sails; nothing selected.
void FillRaceList(QListWidget& list, const core::TData_RaceFile& store, const QString& groupId);
// The races of the selected entries, in list order.
std::vector<int> SelectedRaces(const QListWidget& list);
// The rows of the selected entries, in list order.
std::vector<int> SelectedRows(const QListWidget& list);

// The mark field: 0 (the finish) to the last mark, changed by its arrows
// only.
QSpinBox* NewMarkField(const QString& name, QWidget* parent);

}  // namespace trg::gui
