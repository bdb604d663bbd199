// An INI file on disk read and written key by key: every access opens the
// file, reads or writes, and closes it, so other programs' changes are seen
// and nothing is cached. Used for trg.ini in the program folder.
#pragma once

#include <QString>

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

}  // namespace trg::core
