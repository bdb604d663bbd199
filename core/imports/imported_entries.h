// What every import shares: reading an import file as text, the error that
// names file and line, and the entries an import has planned, written to the
// store only once the whole input has been read and checked. The readers are
// text_import, portal_export, entry_file, swiss_import and regatta_copy.
#pragma once

#include "core/base/text_lines.h"
#include "core/store/race_file.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <optional>

namespace trg::core {

struct ImportError {
  QString file;
  int line = 0;  // 1-based; 0 when the fault is the file as a whole
  QString text;
  // "file: line N: text", or "file: text".
  QString message() const;
};

// No import file is read beyond this size: a real one of a thousand entries
// is far below it, and reading is all in memory.
inline constexpr qint64 kMaxImportFileBytes = 16 * 1024 * 1024;
// How the help and the messages name that limit.
inline constexpr QStringView kMaxImportFileText = u"16 MB";

struct ImportBytes {
  QByteArray bytes;
  std::optional<ImportError> error;
};
// The file's bytes. A missing or unreadable file, and one larger than
// kMaxImportFileBytes, is an error.
ImportBytes ReadImportBytes(const QString& path);

struct ImportText {
  QString text;
  std::optional<ImportError> error;
};
// The file as text: UTF-16 or UTF-8 by its byte-order mark, else UTF-8 when
// it is valid UTF-8, else Windows-1252. A missing, unreadable or too large
// file is an error, and so is a NUL character (a binary file, or UTF-16
// without its mark): the error names its line.
ImportText ReadImportText(const QString& path);

// One text field of every row of a reader's table, in row order: the names
// of its columns.
template <typename Row, std::size_t N>
QStringList TableTexts(const Row (&rows)[N], const char16_t* const Row::*field) {
  QStringList texts;
  for (const Row& row : rows) {
    texts.append(QString::fromUtf16(row.*field));
  }
  return texts;
}

struct EntryValue {
  QString key;
  int idx1 = 0;
  QString value;
};

// One entry to make, or to update when `id` is set.
struct PlannedEntry {
  QString id;
  QList<EntryValue> values;
  int line = 0;  // the file's line it comes from (1-based), 0 when not from one line
};

// Sets (key, idx1) in `values`, replacing an earlier value of the same key.
void PutValue(QList<EntryValue>& values, const QString& key, int idx1, const QString& value);
// The value planned for (key, idx1), or "".
QString PlannedValue(const QList<EntryValue>& values, const QString& key, int idx1);

struct ImportCounts {
  int added = 0;
  int updated = 0;
};
// Makes the new entries and updates the others; on an update an empty value
// leaves what is stored, so that a field left out does not wipe typed data.
ImportCounts WritePlannedEntries(TData_RaceFile& store, const QList<PlannedEntry>& entries);

// What the duplicate check finds in a planned row: a boat without a sail
// number, a boat entered already (`other` its entry ID), a boat that an
// earlier row of the file gives already (`other` that row's line).
enum class ImportedBoatNote { NoSailNumber, AlreadyEntered, TwiceInFile };
struct ImportedBoatFinding {
  ImportedBoatNote note;
  int line = 0;
  QString boat;  // nation and sail number as the row gives them
  QString other;
};
// Every new entry of `entries` compared by BoatKey with the entries of the
// store and with the rows before it, in row order.
QList<ImportedBoatFinding> CheckImportedBoats(const TData_RaceFile& store, const QList<PlannedEntry>& entries);
// The new entries of boats entered already turned into updates of those
// entries (the first in file order of each boat).
void UpdateEnteredBoats(const TData_RaceFile& store, QList<PlannedEntry>& entries);

// "N Yachten importiert !", a carriage return, "M Meldungen aktualiisert".
QString ImportCountsMessage(const ImportCounts& counts);

}  // namespace trg::core
