// The four recent regatta files of the file menu, newest first, kept in
// trg.ini [File] "1".."4"; the main window (gui/app) shows them as menu items.
#pragma once

#include "core/store/ini_file.h"

#include <QString>

#include <array>
#include <optional>

namespace trg::core {

inline constexpr int kRecentFileCount = 4;
using RecentFiles = std::array<QString, kRecentFileCount>;

RecentFiles ReadRecentFiles(const IniFile& settings);
// Writes all four keys; the error text of the first write that failed.
[[nodiscard]] std::optional<QString> WriteRecentFiles(const IniFile& settings, const RecentFiles& files);

// New and Open: `name` goes on top, the others move down one place and the
// fourth drops out. A name already listed stays where it was as well.
RecentFiles PushRecentFile(const RecentFiles& files, const QString& name);
// A recent item chosen: entry `index` (0..3) goes on top, the entries above
// it move down one place. Any other index changes nothing.
RecentFiles MoveRecentFileToTop(const RecentFiles& files, int index);

}  // namespace trg::core
