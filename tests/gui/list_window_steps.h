// Steps the list window's tests share: opening "Listen" and choosing the
// series of every group.
#pragma once

#include "gui_tests.h"

#include "gui/app/TRG_Main.h"
#include "gui/lists/TRG_view.h"

#include <QAction>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

namespace trg::test {

// The list window "Listen" opens: a new one each time, so the newest.
inline gui::TTRGView* OpenListWindow(gui::TTRGMain& main) {
  main.findChild<QAction*>(QStringLiteral("Listen"))->trigger();
  const QList<QMdiSubWindow*> windows = main.mdiArea().subWindowList();
  return windows.isEmpty() ? nullptr : qobject_cast<gui::TTRGView*>(windows.last()->widget());
}

// "Gesamtergebnis" by scoring groups, every group ticked.
inline void ChooseSeriesOfAllGroups(gui::TTRGView& view) {
  view.findChild<QListWidget*>(QStringLiteral("CheckListBoxlisten"))->setCurrentRow(3);
  view.findChild<QListWidget*>(QStringLiteral("CheckListBoxMeldungen"))->setCurrentRow(1);
  view.findChild<QPushButton*>(QStringLiteral("ButtonAlleGruppen"))->click();
}

}  // namespace trg::test
