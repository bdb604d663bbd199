// What every window works with, handed over by the main window: the open
// regatta, trg.ini, the dialogs, the desktop shell, the program folder and
// the question whether the machine is online.
// A window's own context adds what only it needs.
#pragma once

#include "core/base/services.h"
#include "core/store/ini_file.h"
#include "core/store/race_file.h"
#include "gui/base/dialogs.h"

#include <QString>

namespace trg::gui {

struct WindowServices {
  core::TData_RaceFile& store;
  const core::IniFile& trgIni;
  Dialogs& dialogs;
  core::Shell& shell;
  QString programFolder;  // ends with "/"
  core::InternetCheck& internet;
};

}  // namespace trg::gui
