// An INI file on disk read and written key by key: every access opens the
// file, reads or writes, and closes it, so other programs' changes are seen
// and nothing is cached. Used for trg.ini in the program folder.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace trg::core {

class IniFile {
 public:
  explicit IniFile(QString path) : path_(std::move(path)) {}

  const QString& path() const { return path_; }

  QString readString(const QString& section, const QString& key, const QString& fallback = {}) const;
  int readInteger(const QString& section, const QString& key, int fallback) const;
  bool readBool(const QString& section, const QString& key, bool fallback) const;

  // Each write replaces the file atomically; an error text names the file.
  [[nodiscard]] std::optional<QString> writeString(const QString& section, const QString& key,
                                                   const QString& value) const;
  [[nodiscard]] std::optional<QString> writeInteger(const QString& section, const QString& key, int value) const;
  [[nodiscard]] std::optional<QString> writeBool(const QString& section, const QString& key, bool value) const;

 private:
  QString path_;
};

// A list of paths kept in an INI file as a count and one key per path,
// numbered from 0 (the count "TRG_Files" with "TRG_Files0", ...).
struct IniPathList {
  QString section;
  QString countKey;
  QString pathKey;  // followed by the index
  int maxCount;     // a larger count in a hand-edited file is cut to this
};

QStringList ReadPathList(const IniFile& settings, const IniPathList& list);
// Writes the count and one key per path; keys of a longer earlier list stay
// in the file (the count decides what is read).
[[nodiscard]] std::optional<QString> WritePathList(const IniFile& settings, const IniPathList& list,
                                                   const QStringList& paths);

}  // namespace trg::core
