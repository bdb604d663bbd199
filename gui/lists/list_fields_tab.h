// The list window's tab "Datenfelder": the check boxes of the columns and of
// the handicap, result and protocol options (list_option_boxes.h), the value
// "BSVb Normierung" scales to, the headings of the entry list's free columns
// and the cell the ORC entry list shows.
#pragma once

#include "core/lists/list_view_settings.h"
#include "core/store/race_file.h"

#include <QScrollArea>

#include <memory>

class QGroupBox;

namespace trg::gui {

class ListFieldsTab final : public QScrollArea {
  Q_OBJECT

 public:
  // `store` outlives the tab.
  ListFieldsTab(const core::TData_RaceFile& store, QWidget* parent);
  ~ListFieldsTab() override;

  void readInto(core::ListViewSettings& settings) const;
  void showSettings(const core::ListViewSettings& settings);

 private:
  struct Controls;
  QGroupBox* buildResultBox(QWidget* tab);
  QGroupBox* buildFreeFieldsBox(QWidget* tab);

  std::unique_ptr<Controls> ui;
  const core::TData_RaceFile& store_;
};

}  // namespace trg::gui
