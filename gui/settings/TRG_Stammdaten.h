// `TTRGStammdaten`: the regatta settings window. It shows the master data
// of the open regatta and writes every edit to the store at once; the rules
// behind its controls are in core/settings. A child window of the main
// window, opened and brought to the front by it.
#pragma once

#include "core/settings/officials.h"
#include "gui/base/store_window.h"
#include "gui/base/window_services.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace trg::gui {

struct StammdatenContext : WindowServices {
  std::function<int()> fontSize;
  // Called after every change, so the main window follows the master data.
  std::function<void()> changed;
  // Opens the race definition grid.
  std::function<void()> openRaceDefinition;
  std::function<void()> openFees;  // the "Meldegeld" button
};

class TFormRaceOffice;

class TTRGStammdaten final : public StoreWindow {
  Q_OBJECT

 public:
  explicit TTRGStammdaten(StammdatenContext context, QWidget* parent = nullptr);
  ~TTRGStammdaten() override;

  // Reads every control from the store and applies the type rules; done on
  // every activation.
  void reload() override;

 protected:
  void showEvent(QShowEvent* event) override;
  bool closing() override;

 private:
  struct Controls;
  void build();
  void connectControls();
  // The switches, "Club" and "OeSV".
  void connectSwitchesAndButtons();
  void edited();
  void switchClicked(int index, bool on);
  void showOfficials();
  void addOfficial();
  void editOfficial();
  void deleteOfficial();
  void offerMemberSearch(TFormRaceOffice& dialog);
  void moveOfficial(int step);
  void storeOfficials(const std::vector<core::Official>& rows);
  void openClubData();
  void restoreSplitters();

  std::unique_ptr<Controls> ui;
  StammdatenContext context_;
  bool loading_ = false;
  bool shownOnce_ = false;
};

}  // namespace trg::gui
