// The editing panel of the entry window: helm, boat, entry and fee, and
// address of the entry shown, with the crew and certificate pages and the
// groups and races it sails in.
#pragma once

#include "gui/entries/meldeliste_certificates.h"
#include "gui/entries/meldeliste_crew.h"
#include "gui/entries/meldeliste_fields.h"
#include "gui/entries/meldeliste_groups.h"

#include <QScrollArea>

class QCheckBox;
class QFormLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QVBoxLayout;

namespace trg::gui {

class MeldelisteEditPanel final : public QScrollArea {
 public:
  MeldelisteEditPanel(MeldelisteShared& shared, QWidget* parent);

  MeldelisteCertificatePage& certificates() { return *certificates_; }
  // What depends on the groups of the regatta.
  void rebuildChoices() { groups_->rebuildChoices(); }
  // Every part reads the entry shown.
  void showEntry();
  void applySwitches(const core::EntryEditorView& view);
  void showFee();
  void showDuplicate();
  // A new entry is typed from its nation on.
  void focusFirstField();

 private:
  void buildFields();
  QGroupBox* buildHelm(QWidget* panel);
  QGroupBox* buildFee(QWidget* panel);
  QGroupBox* buildAddress(QWidget* panel);
  QFormLayout* fieldPanel(QGroupBox* box, const QStringList& names);
  void fieldEdited(const core::EntryField& field, const QString& text);
  void clubNumberLeft();
  void helmNameConfirmed();
  void showNameSuggestion();
  void showClubSuggestion();
  void showFlag(const QString& nation);
  void searchYardstick();

  MeldelisteShared& s_;
  EntryFieldEdits fields_;
  bool loading_ = false;
  bool clubTyped_ = false;  // the helm's club number was typed since it was entered
  QLabel* flag_ = nullptr;
  QLineEdit* feeEdit_ = nullptr;
  QCheckBox* lateEntryBox_ = nullptr;
  QCheckBox* instructionsBox_ = nullptr;
  QRadioButton* addressHelm_ = nullptr;
  QRadioButton* addressOwner_ = nullptr;
  QGroupBox* feeBox_ = nullptr;
  QGroupBox* addressBox_ = nullptr;
  QGroupBox* boatBox_ = nullptr;
  QPushButton* helmClub_ = nullptr;
  QPushButton* helmSearch_ = nullptr;
  QTabWidget* lowerTabs_ = nullptr;
  MeldelisteCrewPage* crew_ = nullptr;
  MeldelisteCertificatePage* certificates_ = nullptr;
  MeldelisteGroups* groups_ = nullptr;
};

}  // namespace trg::gui
