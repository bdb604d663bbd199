// The central switches of the master data that decide which commands the
// main window (gui/app/TRG_Main) offers; it follows them after every
// command and every change in the settings window.
#pragma once

#include "core/store/race_file.h"

namespace trg::core {

// Each switch is on only when its master-data value is exactly "Y" (IRC also
// while a group is scored by it, GroupMethodSwitch).
struct CommandSwitches {
  bool groups = false;  // "Zentral_Gruppen": "Gruppen", both "Startzeiten", the groups button
  bool portal = false;  // "Zentral_VerbandID" (1,0): the "Race Office" button
  bool orcInt = false;  // "Zentral_IMSFunktionen": "ORCint"
  bool orc = false;     // "Zentral_ORCFunktionen": "ORC Spez"
  bool irc = false;     // "Zentral_IRCFunktionen": "IRC Spez"
  bool teams = false;   // "Zentral_Mannschaften": "Team"
  // "Zentral_YSZFunktionen" (0, 0) or (0, 1): the race window's "YS".
  bool yardstick = false;
  friend bool operator==(const CommandSwitches&, const CommandSwitches&) = default;
};

CommandSwitches ReadCommandSwitches(const TData_RaceFile& store);

}  // namespace trg::core
