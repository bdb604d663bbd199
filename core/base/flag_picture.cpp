/*
 * Finds a nation's flag picture; IsFlagNation checks the nation text before it becomes part of a
 * file path.
 */
#include "core/base/flag_picture.h"

#include "core/base/program_folder_files.h"

#include <QFileInfo>

#include <algorithm>

namespace trg::core {

bool IsFlagNation(const QString& nation) {
  const QString trimmed = nation.trimmed();
  return !trimmed.isEmpty() && trimmed.size() <= 3 &&
         std::all_of(trimmed.begin(), trimmed.end(), [](QChar c) { return c.isLetter(); });
}

QString FlagPicturePath(const QString& programFolder, const QString& nation) {
  if (!IsFlagNation(nation)) {
    return {};
  }
  const QString path =
      FindPathIgnoringCase(programFolder, QStringLiteral("Flaggen/") + nation.trimmed() + QStringLiteral(".jpg"));
  return QFileInfo::exists(path) ? path : QString();
}

}  // namespace trg::core
