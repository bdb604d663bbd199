#include "core/store/atomic_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace trg::core {

std::optional<QString> writeFileAtomically(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  // A save file in a folder we may not write beside would fall back to a
  // direct write; refuse that so a failure can never truncate the target.
  file.setDirectWriteFallback(false);
  if (!file.open(QIODevice::WriteOnly)) {
    return QStringLiteral("Cannot write \"%1\": %2").arg(path, file.errorString());
  }
  if (file.write(bytes) != bytes.size()) {
    const QString error = file.errorString();
    file.cancelWriting();
    return QStringLiteral("Cannot write \"%1\": %2").arg(path, error);
  }
  if (!file.commit()) {
    return QStringLiteral("Cannot write \"%1\": %2").arg(path, file.errorString());
  }
  return std::nullopt;
}

std::optional<QString> copyFileAtomically(const QString& source, const QString& target) {
  if (QFileInfo(source).absoluteFilePath() == QFileInfo(target).absoluteFilePath()) {
    return std::nullopt;
  }
  if (!QFileInfo(source).isFile()) {
    return QStringLiteral("Cannot read \"%1\": no such file").arg(source);
  }
  const FileBytes bytes = readWholeFile(source);
  if (bytes.error) {
    return bytes.error;
  }
  return writeFileAtomically(target, bytes.bytes);
}

FileBytes readWholeFile(const QString& path) {
  QFile file(path);
  if (!file.exists()) {
    return {};
  }
  if (!file.open(QIODevice::ReadOnly)) {
    return {{}, QStringLiteral("Cannot read \"%1\": %2").arg(path, file.errorString())};
  }
  return {file.readAll(), std::nullopt};
}

}  // namespace trg::core
