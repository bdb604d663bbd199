// The list window's tab "Listen": the list, its grouping and list name, the
// inputs the list takes (the race, the series inputs of series_inputs.h, the
// preliminary scoring, the entry list's sort and signature list) and the
// scoring groups it takes, filtered by scoring method. Which of them a list
// shows and what a change rebuilds is core's (core/lists/list_selection.h).
#pragma once

#include "core/lists/list_selection.h"
#include "core/lists/list_view_settings.h"
#include "gui/lists/list_window_context.h"

#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

class QTreeWidgetItem;
class QVBoxLayout;

namespace trg::gui {

class ListSelectionTab final : public QWidget {
  Q_OBJECT

 public:
  // `window` takes the chosen list's name as its title; `pressReport` is
  // called by the series' press report command. `context` outlives the tab.
  ListSelectionTab(const ListWindowContext& context, QWidget& window, std::function<void()> pressReport,
                   QWidget* parent);
  ~ListSelectionTab() override;

  core::ListKind currentList() const;
  // Chooses `list`, as a click on it does.
  void chooseList(core::ListKind list);
  // The entry list's sort item chosen.
  QString sortText() const;

  void readInto(core::ListViewSettings& settings) const;
  // Shows `settings` and what their list takes; writes nothing.
  void showSettings(const core::ListViewSettings& settings);
  // The groups the list takes, ticked as chosen.
  void refreshGroupList();
  void focusGroupList();

 private:
  struct Controls;
  QWidget* buildSelectionColumn();
  void buildRaceInputs(QWidget* column, QVBoxLayout* layout);
  void buildEntryListInputs(QWidget* column, QVBoxLayout* layout);
  QWidget* buildGroupPanel();
  core::Grouping wantedGrouping() const;
  // Rebuilds what a change of `choice` rebuilds (RebuildAfterChange).
  void selectionChanged(core::SelectionChoice choice);
  void showLists();
  void showPanel();
  void groupTicked(QTreeWidgetItem* item);
  void checkAllGroups(bool checked);
  void discardsChanged(int value);

  std::unique_ptr<Controls> ui;
  const ListWindowContext& c;
  QWidget& window_;
  std::function<void()> pressReport_;
  QStringList selectedGroups;
  bool showing = false;  // the controls are being set from settings, not by the user
};

}  // namespace trg::gui
