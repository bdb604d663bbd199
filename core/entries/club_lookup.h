// The club look-up of the entry editor: a club number (or, in the
// federation's file, an abbreviation) to the club's abbreviation and long
// name, from the tab-separated club files in the program folder's "clubs".
#pragma once

#include "core/store/race_file.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace trg::core {

// The club files in the order the look-up searches them.
enum class ClubFile { Swiss, German, Austrian, Own };
inline constexpr ClubFile kClubFiles[] = {ClubFile::Swiss, ClubFile::German, ClubFile::Austrian, ClubFile::Own};
// Its path in the program folder, found without regard to case.
QString ClubFilePath(const QString& programFolder, ClubFile file);

// One line of a club file, its fields as written (trimmed).
struct ClubLine {
  QString number;
  QString abbreviation;
  QString longName;
};
struct ClubFileLines {
  QList<ClubLine> lines;
  std::optional<QString> error;  // the file exists but could not be read
};
// Every line of the file (none when it is missing), fields by the file's order.
ClubFileLines ReadClubFile(const QString& path, ClubFile file);

struct ClubFound {
  QString abbreviation;  // both empty when no file knows the club
  QString longName;
  QStringList errors;  // files that exist but could not be read, by name
};

// Searches "TRG_DBCLUBS_SSV.TXT", "TRG_DBCLUBS_DSV.TXT",
// "TRG_DBCLUBS_OESV.TXT" and "TRG_DBCLUBS_CLUB.TXT" in that order; the
// first line whose key equals `key` (both upper-cased, without blanks)
// decides. Missing files are skipped.
ClubFound LookupClub(const QString& programFolder, const QString& key);

// A club's abbreviation ("ClubKz") and long name ("ClubLangname").
struct ClubNames {
  QString abbreviation;
  QString longName;
};
// What a look-up `found` makes of the club names `stored`: with `replace`
// (the number was just typed) every name found replaces the stored one,
// otherwise it fills only a name still empty.
ClubNames CompleteClubNames(const ClubNames& stored, const ClubFound& found, bool replace);

// Fills the entry's club abbreviation and long name from its club number
// by CompleteClubNames. Returns the read errors.
QStringList FillClubOfEntry(TData_RaceFile& store, QStringView id, const QString& programFolder, bool replace);

// The names FillClubOfEntry without `replace` would write, the others
// empty; writes nothing and reports no read errors: the editor shows them
// as a suggestion while the entry is merely shown.
ClubNames SuggestedClubNames(const TData_RaceFile& store, QStringView id, const QString& programFolder);

// Fills crew row `row`'s club abbreviation from its club number when found.
QStringList FillClubOfCrewRow(TData_RaceFile& store, QStringView id, int row, const QString& programFolder);

}  // namespace trg::core
