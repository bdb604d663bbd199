// Whole-file writes that either replace the file completely or leave the old
// one untouched: a temporary file in the same folder, flushed to disk, then
// renamed over the target.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace trg::core {

// Why writing `size` bytes to `path` failed, as a user can act on it: the
// folder read-only, no space left on its disk, else `systemError`.
QString WriteFailureCause(const QString& path, const QString& systemError, qsizetype size);

// Writes `bytes` to `path` atomically. Returns an error text naming the file
// when that failed; the previous file is then intact. An existing file keeps
// its permissions.
[[nodiscard]] std::optional<QString> WriteFileAtomically(const QString& path, const QByteArray& bytes);

// Copies `source` over `target` the same way: the target is replaced only
// by a complete copy, and stays as it was when the source is missing or
// unreadable (the error names the file). Copying a file onto itself does
// nothing.
[[nodiscard]] std::optional<QString> CopyFileAtomically(const QString& source, const QString& target);

struct FileBytes {
  QByteArray bytes;
  std::optional<QString> error;  // set when the file exists but cannot be read
};

// The bytes of a file; empty bytes and no error when it does not exist.
FileBytes ReadWholeFile(const QString& path);

}  // namespace trg::core
