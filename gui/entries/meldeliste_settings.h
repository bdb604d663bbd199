// The entry window's page "Einstellungen": the field switches, the handicap
// columns of the table view, the regatta's central switches that the window
// writes at once, the default nation, the crew minimum, the duplicate
// sail-number check and the receipt and waiver templates.
#pragma once

#include "core/entries/entry_settings.h"
#include "core/entries/receipt_template.h"
#include "gui/entries/meldeliste_shared.h"

#include <QScrollArea>

#include <functional>
#include <map>

class QCheckBox;
class QGridLayout;
class QLineEdit;
class QSpinBox;

namespace trg::gui {

class MeldelisteSettingsPage final : public QScrollArea {
 public:
  MeldelisteSettingsPage(MeldelisteShared& shared, QWidget* parent);

  // The switches and values as stored.
  void showSwitches();
  // The templates and their "without preview" from trg.ini.
  void showReceiptSettings();

  bool checksDuplicates() const;
  bool printsSerially(core::ReceiptKind kind) const;
  // The template's name as the page shows it.
  QString templateName(core::ReceiptKind kind) const;

  std::function<void()> switched;         // a field switch: the pages follow
  std::function<void()> centralSwitched;  // a central switch: choices and pages follow
  std::function<void()> duplicateSwitched;
  std::function<void()> templateChosen;

 private:
  void buildFields(QGridLayout& layout, QWidget* content);
  QWidget* buildCentral(QWidget* content);
  QWidget* buildTemplates(QWidget* content);
  void chooseTemplate(core::ReceiptKind kind);

  MeldelisteShared& s_;
  bool loading_ = false;
  std::map<core::EntryFieldSwitch, QCheckBox*> switchBoxes_;
  std::map<core::EntryMasterSwitch, QCheckBox*> masterBoxes_;
  QLineEdit* defaultNation_ = nullptr;
  QSpinBox* crewMinimum_ = nullptr;
  QCheckBox* duplicateCheck_ = nullptr;
  std::map<core::ReceiptKind, QLineEdit*> templates_;
  std::map<core::ReceiptKind, QCheckBox*> withoutPreview_;
  std::map<core::ReceiptKind, QCheckBox*> serial_;
};

}  // namespace trg::gui
