// The list window's tab "Layout": the page's orientation, page breaks and
// special characters, its fonts and charset, the table's row colours and
// rules, the head and foot options (the banner among them) and the memo
// texts above and below the list, which the regatta file keeps as typed.
#pragma once

#include "core/lists/list_view_settings.h"
#include "core/store/race_file.h"
#include "gui/base/dialogs.h"

#include <QScrollArea>
#include <QStringView>

#include <memory>

class QGroupBox;
class QPlainTextEdit;

namespace trg::gui {

class ListLayoutTab final : public QScrollArea {
  Q_OBJECT

 public:
  // `store` and `dialogs` outlive the tab.
  ListLayoutTab(core::TData_RaceFile& store, Dialogs& dialogs, QWidget* parent);
  ~ListLayoutTab() override;

  void readInto(core::ListViewSettings& settings) const;
  void showSettings(const core::ListViewSettings& settings);
  // The memo texts as the regatta file holds them; writes nothing.
  void showMemos();

 private:
  struct Controls;
  QGroupBox* buildFontBox(QWidget* tab);
  QGroupBox* buildTableBox(QWidget* tab);
  QGroupBox* buildMemoBox(QWidget* tab);
  void memoChanged(QPlainTextEdit* memo, QStringView key);
  void bannerToggled(bool checked);
  void chooseFont();

  std::unique_ptr<Controls> ui;
  core::TData_RaceFile& store_;
  Dialogs& dialogs_;
  bool showing = false;  // the controls are being set from settings, not by the user
};

}  // namespace trg::gui
