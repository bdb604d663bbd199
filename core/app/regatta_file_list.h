// The installation's list of other regatta files to copy entries from, kept
// in trg.ini [TALVONG] "TRG_Files" (count) and "TRG_Files0".. (paths); the
// window is gui/app/TRG_trgFiles.
#pragma once

#include "core/store/ini_file.h"

#include <QStringList>

#include <optional>

namespace trg::core {

// A count beyond this in a hand-edited trg.ini is cut to it.
inline constexpr int kMaxRegattaFileListSize = 1000;

QStringList ReadRegattaFileList(const IniFile& settings);
// Writes the count and one key per path; keys of a longer earlier list stay
// in the file (the count decides what is read).
[[nodiscard]] std::optional<QString> WriteRegattaFileList(const IniFile& settings, const QStringList& files);

}  // namespace trg::core
