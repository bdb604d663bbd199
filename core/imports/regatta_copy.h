// The ".trg" page of the entry import: entries of other regatta files
// (the installation's list, app/regatta_file_list) found by search fields
// and copied whole into the open regatta, except what belongs to the other
// regatta alone: results, fees, groups, participation and its import marks.
#pragma once

#include "core/imports/imported_entries.h"
#include "core/store/ini_document.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

namespace trg::core {

struct OtherEntry {
  QString file;
  QString id;
  QString nation;
  QString sailNumber;
  QString helm;
  QString boatName;
  QString boatClass;
  std::vector<IniDocument::Entry> keys;  // the raw section
  // The whole section as comma text, packed values by their first segment.
  QString data() const;
};

// Each filled field must occur, upper-cased, in the entry's value.
struct OtherEntrySearch {
  QString nation{};
  QString sailNumber{};
  QString helm{};
  QString boatClass{};
  QString boatName{};
};

struct OtherEntries {
  QList<OtherEntry> entries;
  QStringList errors;  // files that exist but could not be read
};
// The entries of the files that pass the search; missing files are skipped.
OtherEntries SearchOtherRegattas(const QStringList& files, const OtherEntrySearch& search);
// Every entry of one file; an unreadable or missing file is an error.
struct OtherRegatta {
  QList<OtherEntry> entries;
  std::optional<ImportError> error;
};
OtherRegatta ReadOtherRegatta(const QString& file);

// The keys a copy leaves behind.
bool IsKeyLeftBehind(QStringView key);

struct RegattaCopy {
  QStringList ids;      // the new entries
  int skippedKeys = 0;  // keys this program does not know
};
RegattaCopy CopyOtherEntries(TData_RaceFile& store, const QList<OtherEntry>& entries);
// The window's message, in German as the window: "N Datensätze importiert."
// and the keys left out.
QString RegattaCopyMessage(const RegattaCopy& copy);

}  // namespace trg::core
