/*
 * Decides where the program's writable data folder is and fills it from the installed data.
 * ResolveProgramFolder tries the option, then the environment variable, then a writable build tree
 * beside the executable, then the user's data location. SeedProgramFolder copies shipped files
 * that are missing or older, and PrepareProgramFolder runs both and returns the folder with any
 * error text.
 */
#include "core/base/program_folder.h"

#include "core/base/atomic_file.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QStandardPaths>

namespace trg::core {
namespace {

QString withTrailingSlash(const QString& folder) {
  // Every result is absolute, uses "/" and ends in "/", so callers can append file names directly.
  QString path = QDir::fromNativeSeparators(QFileInfo(folder).absoluteFilePath());
  if (!path.endsWith(u'/')) {
    path += u'/';
  }
  return path;
}

bool isBuildTree(const QString& folder) {
  // Both the marker file and write access are needed; otherwise the user's data location is used.
  return QFileInfo::exists(folder + QLatin1String(kBuildTreeMarker)) && QFileInfo(folder).isWritable();
}

// Where an installed program finds its data: "share/trg" beside its "bin".
QString installedDataFolder(const QString& executablePath) {
  return withTrailingSlash(QFileInfo(executablePath).absolutePath() + QStringLiteral("/../share/trg"));
}

}  // namespace

QString ResolveProgramFolder(const QString& executablePath, const QString& optionValue) {
  QString folder = optionValue;
  if (folder.isEmpty()) {
    folder = qEnvironmentVariable(kProgramFolderVariable);
  }
  if (folder.isEmpty()) {
    const QString beside = withTrailingSlash(QFileInfo(executablePath).absolutePath());
    folder = isBuildTree(beside)
                 ? beside
                 : QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/trg");
  }
  return withTrailingSlash(folder);
}

std::optional<QString> SeedProgramFolder(const QString& shippedFolder, const QString& programFolder) {
  const QDir shipped(shippedFolder);
  if (!shipped.exists() ||
      QFileInfo(shippedFolder).canonicalFilePath() == QFileInfo(programFolder).canonicalFilePath()) {
    return std::nullopt;
  }
  const QDir target(programFolder);
  for (const char* pictures : {"Logos", "Flaggen"}) {
    if (!target.mkpath(QLatin1String(pictures))) {
      return QStringLiteral("Ordner kann nicht angelegt werden: ") + target.filePath(QLatin1String(pictures));
    }
  }
  QDirIterator files(shippedFolder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (files.hasNext()) {
    const QFileInfo source(files.next());
    const QFileInfo copy(target.filePath(shipped.relativeFilePath(source.filePath())));
    // A copy at least as new as its source is kept, so files the user changed are not overwritten
    // on later starts.
    if (copy.exists() && copy.lastModified() >= source.lastModified()) {
      continue;
    }
    const FileBytes loaded = ReadWholeFile(source.filePath());
    if (loaded.error) {
      return loaded.error;
    }
    // A new file gets the user's default permissions, so the race office's
    // copy of read-only installed data can be changed.
    if (!QDir().mkpath(copy.absolutePath())) {
      return QStringLiteral("Ordner kann nicht angelegt werden: ") + copy.absolutePath();
    }
    if (auto error = WriteFileAtomically(copy.filePath(), loaded.bytes)) {
      return error;
    }
  }
  return std::nullopt;
}

PreparedProgramFolder PrepareProgramFolder(const QString& executablePath) {
  const QString folder = ResolveProgramFolder(executablePath);
  QDir().mkpath(folder);
  // If mkpath fails, the seeding step reports the error when it tries to create the picture
  // folders; an empty error text means success.
  return {folder, SeedProgramFolder(installedDataFolder(executablePath), folder).value_or(QString())};
}

}  // namespace trg::core
