/*
 * Picks the file that stands for a regatta right now and stamps it by path, size and modification
 * time.
 */
#include "core/live/followed_file.h"

#include "core/store/race_file.h"
#include "core/store/regatta_locks.h"

#include <QFileInfo>

namespace trg::core {

FileStamp FollowedFileStamp(const QString& regattaFile) {
  const QString workingCopy = ChangeFileExt(regattaFile, QStringLiteral(".~trg"));
  // The working copy is followed only while the open lock is live and the copy exists; otherwise
  // the regatta file itself is followed.
  const QString path = OpenLockIsLive(regattaFile) && QFileInfo::exists(workingCopy) ? workingCopy : regattaFile;
  const QFileInfo info(path);
  return {path, info.exists() ? info.size() : -1, info.lastModified().toMSecsSinceEpoch()};
}

}  // namespace trg::core
