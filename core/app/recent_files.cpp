/*
 * Reads, writes and reorders the fixed four-slot recent-file list. The reordering functions return
 * new arrays and leave their input unchanged.
 */
#include "core/app/recent_files.h"

#include <algorithm>

namespace trg::core {
namespace {

const QString kSection = QStringLiteral("File");

}  // namespace

RecentFiles ReadRecentFiles(const IniFile& settings) {
  RecentFiles files;
  for (int i = 0; i < kRecentFileCount; ++i) {
    files[i] = settings.readString(kSection, QString::number(i + 1));
  }
  return files;
}

std::optional<QString> WriteRecentFiles(const IniFile& settings, const RecentFiles& files) {
  for (int i = 0; i < kRecentFileCount; ++i) {
    if (auto error = settings.writeString(kSection, QString::number(i + 1), files[i])) {
      return error;
    }
  }
  return std::nullopt;
}

RecentFiles PushRecentFile(const RecentFiles& files, const QString& name) {
  RecentFiles pushed;
  pushed[0] = name;
  // Copies the first three old entries into slots 1 to 3. The old fourth entry drops out, and
  // duplicates are not removed.
  std::copy(files.begin(), files.end() - 1, pushed.begin() + 1);
  return pushed;
}

RecentFiles MoveRecentFileToTop(const RecentFiles& files, int index) {
  RecentFiles moved = files;
  if (index > 0 && index < kRecentFileCount) {
    // Rotating the range up to index+1 moves the entry at `index` to the front: index 2 turns
    // A,B,C,D into C,A,B,D.
    std::rotate(moved.begin(), moved.begin() + index, moved.begin() + index + 1);
  }
  return moved;
}

}  // namespace trg::core
