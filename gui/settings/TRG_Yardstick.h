// `TTRGYardstick`: the installation's yardstick table
// (core/settings/yardstick_table.h). Tabs "Suchen", "Verwalten", "Import"
// and "OeSV Import" (the federation's list, first for a federation club);
// "Übernehmen" closes it with the chosen line or federation cell
// (`choice`). Modal; opened by the entries window and, for looking up only,
// by the main window.
#pragma once

#include "core/entries/yardstick_takeover.h"
#include "core/settings/yardstick_table.h"
#include "gui/base/window_services.h"

#include <QDialog>

#include <memory>

namespace trg::gui {

struct YardstickContext : WindowServices {
  QString searchText = {};  // searched for at once (the entries window gives the boat class)
  bool lookUpOnly = false;  // no "Übernehmen"
  core::FederationYardstickSource federationYardsticks = {};
};

class TTRGYardstick final : public QDialog {
  Q_OBJECT

 public:
  explicit TTRGYardstick(YardstickContext context, QWidget* parent = nullptr);
  ~TTRGYardstick() override;

  // The selected result line and the federation list's current cell.
  core::YardstickChoice choice() const;

  // Keeps the geometry and the filter and start row.
  void done(int result) override;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  // Reads "Filter" and "EditImport" and refreshes the tab in front.
  void buildSearchPage(const QStringList& fieldNames);
  void buildManagePage();
  void buildImportPage(const QStringList& fieldNames);
  void buildFederationPage();
  void chooseByDoubleClick();
  void showSettings();
  void refreshTab();
  // The keyword filter (choosing `filterIndex` again) and the keyword list.
  void fillKeywords(int filterIndex);
  void search();
  void renameKeyword();
  void deleteKeyword();
  void chooseImportFile();
  void showPreview();
  void import();
  void loadFederationList();
  core::YardstickTicks ticked() const;
  core::YardstickWindowSettings shownSettings() const;
  QStringList readTable();
  bool writeTable(const QStringList& lines);

  struct Controls;
  std::unique_ptr<Controls> ui;
  YardstickContext context_;
  QString tablePath_;
  QStringList importLines_;
};

}  // namespace trg::gui
