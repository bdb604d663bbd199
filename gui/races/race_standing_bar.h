// The race window's bar on how the race stands for the fleet: each group's
// state ("vorläufig", "endgültig", "läuft") and protest time limit, the
// race's fixed limit, marking the race final and reopening it; and the
// question asked before a final race's results change. The rules are in
// core/scoring/race_status.h and core/races/final_races.h.
#pragma once

#include "core/store/change_note.h"
#include "core/store/race_file.h"
#include "gui/base/dialogs.h"

#include <QWidget>

#include <functional>

class QLabel;
class QLayout;
class QLineEdit;

namespace trg::gui {

class RaceStandingBar final : public QWidget {
  Q_OBJECT

 public:
  // `changed` runs after the bar changed the store (and wrote it). The bar
  // is the groups' line; its controls (the fixed limit, "Wettfahrt
  // endgültig", "Wiedereröffnen") go into `controls`, the window's row of
  // buttons, so that the bar takes no room of its own beside the line.
  RaceStandingBar(core::TData_RaceFile& store, Dialogs& dialogs, std::function<void()> changed, QLayout& controls,
                  QWidget* parent);

  // Shows race `race`; reading only.
  void showRace(int race);
  // Before a change to the results of race `race` (of boat `entry`, or of
  // every boat when it is empty): true when no group concerned has the race
  // final, or when the user gives the reason to change it anyway; the race
  // is then provisional again and write() carries the reason.
  bool mayChange(int race, const QString& entry);
  // Writes the window's changes to the working copy as one change (with the
  // reason of a race reopened for it).
  void write();

 private:
  void markFinal();
  void reopen();
  void writeFixedTime();

  core::TData_RaceFile& store_;
  Dialogs& dialogs_;
  std::function<void()> changed_;
  int race_ = 0;
  QLabel* groups_ = nullptr;
  QLineEdit* fixedTime_ = nullptr;
  core::ChangeNote pending_;
};

}  // namespace trg::gui
