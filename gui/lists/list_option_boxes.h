// The list window's check boxes of list options (core/lists/list_options.h),
// in group boxes by the option's box: each box is named by its caption, reads
// its option into the settings and shows it from them.
#pragma once

#include "core/lists/list_options.h"
#include "core/lists/list_view_settings.h"
#include "core/store/race_file.h"

#include <QString>

#include <variant>
#include <vector>

class QCheckBox;
class QGroupBox;
class QObject;
class QWidget;

namespace trg::gui {

class OptionBoxes {
 public:
  // A group box titled `title` of the boxes of the options of `group`, laid
  // out along `columns` columns by their places.
  QGroupBox* add(const QString& title, core::OptionBox group, int columns, QWidget* parent);

  // The box of `option`, or of the option kept in `member`; none when it is not here.
  QCheckBox* boxOf(const core::ListOption* option) const;
  template <class Member>
  QCheckBox* boxOf(Member member) const {
    for (const Control& control : controls_) {
      const Member* shown = std::get_if<Member>(&control.option->member);
      if (shown != nullptr && *shown == member) {
        return control.box;
      }
    }
    return nullptr;
  }

  // Ticking a box unticks the box of the option it excludes (ExcludedOption).
  void untickExcluded(QObject* context) const;

  void readInto(core::ListViewSettings& settings) const;
  // A box of a field the regatta does not offer (HiddenFieldBoxes) is hidden
  // and shown unticked.
  void showSettings(const core::ListViewSettings& settings, const core::TData_RaceFile& store) const;

 private:
  struct Control {
    QCheckBox* box;
    const core::ListOption* option;
  };
  std::vector<Control> controls_;
};

}  // namespace trg::gui
