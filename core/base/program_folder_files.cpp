/*
 * Resolves a relative path one name at a time, giving each name the spelling of a case-blind match
 * in its folder and keeping names as given once one has no entry on disk.
 */
#include "core/base/program_folder_files.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace trg::core {
namespace {

// The entry of `folder` named `name` ignoring case, or `name` itself.
QString entryIgnoringCase(const QString& folder, const QString& name) {
  // An exact name is checked first, so the folder is listed only when it is absent.
  if (QFileInfo::exists(folder + u'/' + name)) {
    return name;
  }
  const QStringList entries =
      QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  for (const QString& entry : entries) {
    if (entry.compare(name, Qt::CaseInsensitive) == 0) {
      return entry;
    }
  }
  return name;
}

}  // namespace

QString FindPathIgnoringCase(const QString& folder, const QString& relativePath) {
  QString path = folder.endsWith(u'/') ? folder.chopped(1) : folder;
  bool matching = true;
  for (const QString& name : relativePath.split(u'/', Qt::SkipEmptyParts)) {
    const QString found = matching ? entryIgnoringCase(path, name) : name;
    // Later names cannot be matched below a missing folder.
    matching = QFileInfo::exists(path + u'/' + found);
    path += u'/' + found;
  }
  return path;
}

}  // namespace trg::core
