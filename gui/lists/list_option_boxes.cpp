/*
 * Keeps one record per check box that pairs it with its list option, so reading, showing and
 * exclusion work over every box of every added group.
 */
#include "gui/lists/list_option_boxes.h"

#include "core/lists/list_selection.h"
#include "gui/base/translation.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>

#include <algorithm>

namespace trg::gui {

QGroupBox* OptionBoxes::add(const QString& title, core::OptionBox group, int columns, QWidget* parent) {
  auto* box = new QGroupBox(title, parent);
  auto* grid = new QGridLayout(box);
  for (const core::ListOption* option : core::OptionsInWindowOrder()) {
    if (option->box.group == group) {
      auto* check = new QCheckBox(Translated(option->box.caption.toString()), box);
      // The object name is the translated caption.
      check->setObjectName(check->text());
      // An option's place maps to row place / columns and column place % columns, e.g. place 5 in
      // 2 columns is row 2, column 1.
      grid->addWidget(check, option->box.place / columns, option->box.place % columns);
      controls_.push_back({check, option});
    }
  }
  return box;
}

// A linear search over the added records; returns nullptr when the option has no box here.
QCheckBox* OptionBoxes::boxOf(const core::ListOption* option) const {
  for (const Control& control : controls_) {
    if (control.option == option) {
      return control.box;
    }
  }
  return nullptr;
}

void OptionBoxes::untickExcluded(QObject* context) const {
  for (const Control& control : controls_) {
    if (const core::ListOption* excluded = core::ExcludedOption(*control.option)) {
      QCheckBox* other = boxOf(excluded);
      // Only ticking acts; unticking leaves the excluded box as it is.
      QObject::connect(control.box, &QCheckBox::toggled, context, [other](bool on) {
        if (on) {
          other->setChecked(false);
        }
      });
    }
  }
}

void OptionBoxes::readInto(core::ListViewSettings& settings) const {
  for (const Control& control : controls_) {
    core::FlagOf(settings, *control.option) = control.box->isChecked();
  }
}

void OptionBoxes::showSettings(const core::ListViewSettings& settings, const core::TData_RaceFile& store) const {
  const std::vector<bool core::DataFields::*> hidden = core::HiddenFieldBoxes(store);
  for (const Control& control : controls_) {
    const auto* field = std::get_if<bool core::DataFields::*>(&control.option->member);
    // Options not kept in a bool DataFields member are always offered; field options are offered
    // unless HiddenFieldBoxes lists them.
    const bool offered = field == nullptr || std::find(hidden.begin(), hidden.end(), *field) == hidden.end();
    control.box->setVisible(offered);
    control.box->setChecked(offered && core::FlagOf(settings, *control.option));
  }
}

}  // namespace trg::gui
