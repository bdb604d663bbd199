// `StoreWindow`: the frame of a child window that follows the open regatta.
// Each time it becomes the active window it shows what others changed
// meanwhile (reload); when another window becomes active, and when it
// closes, its edits go to the working copy (flush); on closing it keeps its
// geometry in trg.ini (window_helpers.h).
#pragma once

#include "core/store/ini_file.h"
#include "core/store/race_file.h"

#include <QString>
#include <QWidget>

namespace trg::gui {

class StoreWindow : public QWidget {
  Q_OBJECT

 public:
  // Rebuilds what the window shows from the store; done on every activation.
  virtual void reload() = 0;

 protected:
  // `componentName` names the window's geometry in trg.ini.
  StoreWindow(core::TData_RaceFile& store, const core::IniFile& trgIni, QString componentName,
              QWidget* parent = nullptr);

  // What the window still holds for the store, handed over before each flush.
  virtual void leaving() {}
  // Runs when the user closes the window, before its geometry is kept and
  // the store flushed: what only closing saves. False keeps it open.
  virtual bool closing() { return true; }
  // Runs once, when the window is first shown in its frame.
  virtual void firstShown() {}

  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void flush();

  core::TData_RaceFile& store_;
  const core::IniFile& trgIni_;
  QString componentName_;
};

}  // namespace trg::gui
