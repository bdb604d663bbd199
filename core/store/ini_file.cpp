#include "core/store/ini_file.h"

#include "core/base/atomic_file.h"
#include "core/base/codepages.h"
#include "core/base/value_text.h"
#include "core/store/ini_document.h"

#include <algorithm>

namespace trg::core {

QString IniFile::readString(const QString& section, const QString& key, const QString& fallback) const {
  const IniDocument document = IniDocument::parse(ReadWholeFile(path_).bytes);
  const QString* value = document.value(section, key);
  return value == nullptr ? fallback : *value;
}

int IniFile::readInteger(const QString& section, const QString& key, int fallback) const {
  return TextToIntDef(readString(section, key), fallback);
}

bool IniFile::readBool(const QString& section, const QString& key, bool fallback) const {
  // Booleans are written as 1 and 0; any other number reads as true.
  const int value = readInteger(section, key, fallback ? 1 : 0);
  return value != 0;
}

std::optional<QString> IniFile::writeString(const QString& section, const QString& key, const QString& value) const {
  const FileBytes current = ReadWholeFile(path_);
  if (current.error) {
    return current.error;
  }
  IniDocument document = IniDocument::parse(current.bytes);
  // An INI line cannot hold a line break; such a value would split the file.
  QString safeValue = value;
  for (QChar& ch : safeValue) {
    if (ch.unicode() < 32) {
      ch = u' ';
    }
  }
  // trg.ini is Windows-1252 like the regatta file, but a folder name outside
  // that code page must not turn into "?": such a file moves to UTF-8.
  if (!document.holdsAnyCharacter() && ToWindows1252Repertoire(safeValue) != safeValue) {
    document.setEncoding(TextEncoding::Utf8Bom);
  }
  document.setValue(section, key, safeValue);
  return WriteFileAtomically(path_, document.serialize());
}

std::optional<QString> IniFile::writeInteger(const QString& section, const QString& key, int value) const {
  return writeString(section, key, QString::number(value));
}

std::optional<QString> IniFile::writeBool(const QString& section, const QString& key, bool value) const {
  return writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

QStringList ReadPathList(const IniFile& settings, const IniPathList& list) {
  const int count = std::min(settings.readInteger(list.section, list.countKey, 0), list.maxCount);
  QStringList paths;
  for (int i = 0; i < count; ++i) {
    paths.append(settings.readString(list.section, list.pathKey + QString::number(i)));
  }
  return paths;
}

std::optional<QString> WritePathList(const IniFile& settings, const IniPathList& list, const QStringList& paths) {
  if (auto error = settings.writeInteger(list.section, list.countKey, static_cast<int>(paths.size()))) {
    return error;
  }
  for (qsizetype i = 0; i < paths.size(); ++i) {
    if (auto error = settings.writeString(list.section, list.pathKey + QString::number(i), paths[i])) {
      return error;
    }
  }
  return std::nullopt;
}

}  // namespace trg::core
