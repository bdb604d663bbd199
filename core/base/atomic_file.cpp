#include "core/base/atomic_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>

namespace trg::core {

QString WriteFailureCause(const QString& path, const QString& systemError, qsizetype size) {
  // The system's text names the temporary file or says "Unknown error" for
  // a full disk; say what a user can act on.
  const QString folder = QFileInfo(path).absolutePath();
  if (!QFileInfo(folder).isWritable()) {
    return QStringLiteral("the folder \"") + folder + QStringLiteral("\" is read-only");
  }
  if (const QStorageInfo disk(folder); disk.isValid() && disk.bytesAvailable() <= size) {
    return QStringLiteral("no space left on the disk of \"") + folder + u'"';
  }
  return systemError;
}

namespace {

QString writeFailure(const QString& path, const QString& systemError, qsizetype size) {
  return QStringLiteral("Cannot write \"") + path + QStringLiteral("\": ") + WriteFailureCause(path, systemError, size);
}

}  // namespace

std::optional<QString> WriteFileAtomically(const QString& path, const QByteArray& bytes) {
  // The file's own mode bits; the "user" flags describe who runs this
  // program, and set back they would make a read-only file writable for root.
  constexpr QFileDevice::Permissions kModeBits =
      QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
      QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther |
      QFileDevice::ExeOther;
  const QFileInfo before(path);
  const std::optional<QFileDevice::Permissions> kept =
      before.isFile() ? std::optional(before.permissions() & kModeBits) : std::nullopt;
  QSaveFile file(path);
  // A save file in a folder we may not write beside would fall back to a
  // direct write; refuse that so a failure can never truncate the target.
  file.setDirectWriteFallback(false);
  if (!file.open(QIODevice::WriteOnly)) {
    return writeFailure(path, file.errorString(), bytes.size());
  }
  // A write smaller than Qt's buffer only fills the buffer, and commit()
  // does not see the flush inside it fail: an empty temporary file would
  // replace the target. So the bytes are flushed and counted first.
  if (file.write(bytes) != bytes.size() || !file.flush() || file.size() != bytes.size()) {
    const QString error = file.errorString();
    file.cancelWriting();
    return writeFailure(path, error, bytes.size());
  }
  if (!file.commit()) {
    return writeFailure(path, file.errorString(), bytes.size());
  }
  // The temporary file is made writable for its owner; a file kept
  // read-only keeps its mode.
  if (kept && (QFile::permissions(path) & kModeBits) != *kept) {
    QFile::setPermissions(path, *kept);
  }
  return std::nullopt;
}

std::optional<QString> CopyFileAtomically(const QString& source, const QString& target) {
  if (QFileInfo(source).absoluteFilePath() == QFileInfo(target).absoluteFilePath()) {
    return std::nullopt;
  }
  if (!QFileInfo(source).isFile()) {
    return QStringLiteral("Cannot read \"%1\": no such file").arg(source);
  }
  const FileBytes bytes = ReadWholeFile(source);
  if (bytes.error) {
    return bytes.error;
  }
  return WriteFileAtomically(target, bytes.bytes);
}

FileBytes ReadWholeFile(const QString& path) {
  QFile file(path);
  if (!file.exists()) {
    return {};
  }
  if (!file.open(QIODevice::ReadOnly)) {
    return {{}, QStringLiteral("Cannot read \"") + path + QStringLiteral("\": ") + file.errorString()};
  }
  return {file.readAll(), std::nullopt};
}

}  // namespace trg::core
