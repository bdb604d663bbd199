// The list window's tab "Gruppensegeln": the fleet split of
// core/groups/fleet_split.h. Where the entries come from and into how many
// groups, the groups, the direction of dealing, and the log of the last
// split; the tab shows only with the regatta's switch.
#pragma once

#include "core/groups/fleet_split.h"
#include "core/lists/list_view_settings.h"
#include "core/store/race_file.h"
#include "gui/base/dialogs.h"

#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

class QFormLayout;

namespace trg::gui {

class FleetSplitTab final : public QWidget {
  Q_OBJECT

 public:
  // `sortText` gives the entry list's sort item chosen in the window;
  // `dealt` the entry IDs, in order, that a split of a source deals (the
  // entry list or the series the window built last). `store` and `dialogs`
  // outlive the tab.
  FleetSplitTab(core::TData_RaceFile& store, Dialogs& dialogs, std::function<QString()> sortText,
                std::function<QStringList(core::SplitSource)> dealt, QWidget* parent);
  ~FleetSplitTab() override;

  void readInto(core::ListViewSettings& settings) const;
  // Shows the kept choices over every group; writes nothing.
  void showSettings(const core::ListViewSettings& settings);
  // Shows the entry list's sort; returns whether the regatta shows the tab.
  bool showSort();
  // Every group in each box; each box keeps the item it had.
  void fillGroupBoxes();
  // The controls the chosen source and count take.
  void showControls();

 private:
  struct Controls;
  QWidget* buildChoices(QWidget* frame);
  QFormLayout* buildGroupBoxes(QWidget* box);
  core::FleetSplitOptions optionsFromControls() const;
  void split();

  std::unique_ptr<Controls> ui;
  core::TData_RaceFile& store_;
  Dialogs& dialogs_;
  std::function<QString()> sortText_;
  std::function<QStringList(core::SplitSource)> dealt_;
};

}  // namespace trg::gui
