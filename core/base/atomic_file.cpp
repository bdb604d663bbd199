#include "core/base/atomic_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>

namespace trg::core {
namespace {

// The cause of a failed write as a user can act on it: the system's text
// names the temporary file or says "Unknown error" for a full disk.
QString writeFailure(const QString& path, const QString& systemError, qsizetype size) {
  const QString folder = QFileInfo(path).absolutePath();
  QString cause = systemError;
  if (!QFileInfo(folder).isWritable()) {
    cause = QStringLiteral("the folder \"") + folder + QStringLiteral("\" is read-only");
  } else if (const QStorageInfo disk(folder); disk.isValid() && disk.bytesAvailable() <= size) {
    cause = QStringLiteral("no space left on the disk of \"") + folder + u'"';
  }
  return QStringLiteral("Cannot write \"") + path + QStringLiteral("\": ") + cause;
}

}  // namespace

std::optional<QString> WriteFileAtomically(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  // A save file in a folder we may not write beside would fall back to a
  // direct write; refuse that so a failure can never truncate the target.
  file.setDirectWriteFallback(false);
  if (!file.open(QIODevice::WriteOnly)) {
    return writeFailure(path, file.errorString(), bytes.size());
  }
  if (file.write(bytes) != bytes.size()) {
    const QString error = file.errorString();
    file.cancelWriting();
    return writeFailure(path, error, bytes.size());
  }
  if (!file.commit()) {
    return writeFailure(path, file.errorString(), bytes.size());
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
