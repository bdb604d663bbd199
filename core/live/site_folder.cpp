// A file is compared with what the folder holds before it is written: a run
// after a restart (or by cron) rewrites no more than one in a watch.
#include "core/live/site_folder.h"

#include "core/base/atomic_file.h"
#include "core/base/text_lines.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace trg::core {
namespace {

const QString kManifest = QStringLiteral(".trg-site");

// A path of the site, never one that leads out of the folder.
bool isSitePath(const QString& path) {
  return !path.isEmpty() && !path.startsWith(u'/') && !path.contains(u'\\') &&
         !path.split(u'/').contains(QStringLiteral("..")) && path != kManifest;
}

std::optional<QString> writeIfChanged(const QString& path, const QByteArray& bytes, bool& written) {
  written = false;
  if (QFileInfo(path).size() == bytes.size()) {
    const FileBytes old = ReadWholeFile(path);
    if (!old.error && old.bytes == bytes) {
      return std::nullopt;
    }
  }
  if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
    return QStringLiteral("Cannot make the folder \"%1\"").arg(QFileInfo(path).absolutePath());
  }
  written = true;
  return WriteFileAtomically(path, bytes);
}

}  // namespace

SiteFolderResult WriteSiteFolder(const LiveSite& site, const QString& folder) {
  SiteFolderResult result;
  const QDir dir(folder);
  if (!QDir().mkpath(folder)) {
    result.error = QStringLiteral("Cannot make the folder \"%1\"").arg(folder);
    return result;
  }
  QStringList names;
  for (const auto& [path, file] : site.files) {
    const QString name = QString::fromStdString(path);
    names.append(name);
    bool written = false;
    result.error = writeIfChanged(dir.filePath(name), QByteArray::fromStdString(file.body), written);
    if (result.error) {
      return result;
    }
    if (written) {
      result.written.append(name);
    }
  }
  const FileBytes manifest = ReadWholeFile(dir.filePath(kManifest));
  for (const QString& old : TextLines(QString::fromUtf8(manifest.bytes))) {
    if (isSitePath(old) && !names.contains(old) && QFile::remove(dir.filePath(old))) {
      result.removed.append(old);
    }
  }
  bool written = false;
  result.error = writeIfChanged(dir.filePath(kManifest), names.join(u'\n').toUtf8() + '\n', written);
  return result;
}

}  // namespace trg::core
