// The entry window's boxes "Gruppen" (the scoring groups of the entry shown)
// and "Teilnahmen an Wettfahrten" (the races it sails, in general or for
// one of its groups).
#pragma once

#include "gui/entries/meldeliste_shared.h"

#include <QList>
#include <QObject>

class QComboBox;
class QGroupBox;
class QListWidget;
class QWidget;

namespace trg::gui {

class MeldelisteGroups final : public QObject {
 public:
  MeldelisteGroups(MeldelisteShared& shared, QWidget* parent);

  QGroupBox* groupsBox() const { return groupsBox_; }
  QGroupBox* participationBox() const { return participationBox_; }

  // The check list of all groups, unticked, from the store.
  void rebuildChoices();
  void showEntry();
  void applySwitches(const core::EntryEditorView& view);

 private:
  void buildGroups(QWidget* parent);
  void buildParticipation(QWidget* parent);
  void groupsTicked();
  void showParticipation();
  // A race and with it `also` (every race for SetAll and X); for a group
  // gone meanwhile nothing is written.
  void writeParticipation(int race, bool on, const QList<int>& also);
  QString participationGroup() const;

  MeldelisteShared& s_;
  bool loading_ = false;
  QGroupBox* groupsBox_ = nullptr;
  QListWidget* assignment_ = nullptr;
  QGroupBox* participationBox_ = nullptr;
  QComboBox* participationChoice_ = nullptr;
  QListWidget* races_ = nullptr;
};

}  // namespace trg::gui
