// What the main window shows for the open regatta: caption, information
// panel, status-bar text and the switches that enable its commands. The main
// window (gui/app/TRG_Main) refreshes from this after every command.
#pragma once

#include "core/store/race_file.h"

#include <QString>

#include <optional>

namespace trg::core {

inline constexpr char kProgramTitle[] = "Talvo Regatta Scoring";
// The project's one version number (CMake's project version).
extern const char kProgramVersion[];

struct MainWindowView {
  QString caption;
  // Each switch is on only when its master-data value is exactly "Y".
  // The switches of commands whose windows come later join them then.
  bool groups = false;  // "Zentral_Gruppen": edit groups, both start-time items, toolbar button
  QString club;         // information panel
  QString regattaName;
  QString dates;
  std::optional<int> entryCount;  // of all entries; none when they cannot be counted
  QString statusClub;             // status bar: club " - " federation
};

MainWindowView ComputeMainWindowView(const TData_RaceFile& racefile);

}  // namespace trg::core
