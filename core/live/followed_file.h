// What the live server and trg-cli publish-site --watch follow: the regatta
// file, or while the desktop program has it open, its working copy, which
// holds what the race office sees.
#pragma once

#include <QString>
#include <QtGlobal>

namespace trg::core {

// What identifies one content of a file without reading it.
struct FileStamp {
  QString path;
  qint64 size = -1;  // -1: the file is not there
  qint64 modified = 0;
  bool operator==(const FileStamp&) const = default;
};

// The stamp of the file that stands for `regattaFile` now.
FileStamp FollowedFileStamp(const QString& regattaFile);

}  // namespace trg::core
