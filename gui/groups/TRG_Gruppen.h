// `TTRGGruppen`: the scoring groups window. Page "Gruppendefinition"
// creates, names, orders and deletes groups and sets each group's method,
// released races and links; page "Startzeitdefinition" holds the start of
// every race and each group's start offset. Every change goes to the store
// at once; the rules are in core/groups/group_editor.h and start_time_grid.h.
#pragma once

#include "core/races/start_time_grid.h"
#include "core/scoring/race_labels.h"
#include "gui/base/store_window.h"
#include "gui/base/window_services.h"

#include <QWidget>

#include <functional>
#include <memory>

namespace trg::gui {

struct GruppenContext : WindowServices {
  core::Language language = core::Language::German;
  // Called after every change, so the main window follows the groups.
  std::function<void()> changed;
  // "Auto. Gruppenzuordnung" with the selected group, and "PickUp Wertung".
  std::function<void(const QString& group)> openAssignment = nullptr;
  std::function<void()> openPickUp = nullptr;
};

class TTRGGruppen final : public StoreWindow {
  Q_OBJECT

 public:
  explicit TTRGGruppen(GruppenContext context, QWidget* parent = nullptr);
  ~TTRGGruppen() override;

  // Rebuilds every page from the store; done on every activation.
  void reload() override;
  // Shows the page "Startzeitdefinition".
  void showStartTimes();

 protected:
  bool closing() override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  struct Controls;
  void build();
  void fitButtonsToCaptions();
  void buildGroupPage();
  void buildStartTimePage();
  void fillGroupList(const QString& select);
  void showGroup();
  QString currentGroup() const;
  void newGroup();
  void renameGroup();
  void deleteGroup();
  void moveGroup(bool up);
  void methodChosen();
  void releasedChanged();
  void linksChanged();
  void fillStartTimes();
  void startTimeEdited(int row, int column);
  void clearStartTimeCell();
  void copyStartTime(bool intoColumn);
  void writeStartTimes();
  void edited();

  std::unique_ptr<Controls> ui;
  GruppenContext context_;
  core::StartTimeGrid grid_;
  bool loading_ = false;
};

}  // namespace trg::gui
