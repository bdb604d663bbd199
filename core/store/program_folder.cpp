/*
 * Resolves the program folder from three sources, taking each one only when all the sources before
 * it are empty.
 */
#include "core/store/program_folder.h"

#include <QDir>
#include <QFileInfo>

namespace trg::core {

QString resolveProgramFolder(const QString& executablePath, const QString& optionValue) {
  QString folder = optionValue;
  if (folder.isEmpty()) {
    folder = qEnvironmentVariable(kProgramFolderVariable);
  }
  if (folder.isEmpty()) {
    folder = QFileInfo(executablePath).absolutePath();
  }
  // A relative option or variable is made absolute against the current directory.
  folder = QDir::fromNativeSeparators(QFileInfo(folder).absoluteFilePath());
  if (!folder.endsWith(u'/')) {
    folder += u'/';
  }
  return folder;
}

}  // namespace trg::core
