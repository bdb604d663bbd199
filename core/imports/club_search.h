// The club database window's search over the four club files of the program
// folder's "clubs" (the look-up of entries/club_lookup reads the same files),
// the user's own club list "TRG_DBCLUBS_CLUB.TXT", and taking a club into an
// entry's helm or crew row. The window is gui/imports/trg_dbimport.
#pragma once

#include "core/entries/club_lookup.h"
#include "core/imports/imported_entries.h"
#include "core/store/race_file.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace trg::core {

// The choices in their order; "dbland" keeps the name.
enum class ClubDatabase { Germany, Austria, Switzerland, IndividualFile, All };
const QStringList& ClubDatabaseNames();
// The choice stored in the master data "dbland", or nothing for another text.
std::optional<ClubDatabase> StoredClubDatabase(const TData_RaceFile& store);

struct Club {
  QString database;  // the choice's name of the file it came from
  QString number;
  QString abbreviation;
  QString name;
};

// Each filled text must occur, ignoring case, in its field; `any` in one of
// the three.
struct ClubCriteria {
  QString number{};
  QString abbreviation{};
  QString name{};
  QString any{};
};

struct ClubSearch {
  QList<Club> clubs;    // in file order, "All" in the order Switzerland, Germany, Austria, own list
  QStringList missing;  // the files of the choice that do not exist
  QStringList errors;   // read errors
};
// What the window shows for each missing file.
inline constexpr QStringView kClubDatabaseNotFound = u"Club database not found.";
ClubSearch SearchClubs(const QString& programFolder, ClubDatabase database, const ClubCriteria& criteria);
// How often the window says kClubDatabaseNotFound: once per missing file of
// a single choice; under "All" once, and only when no file exists at all, as
// most installations hold one federation's file.
int ClubDatabaseNotFoundCount(ClubDatabase database, const ClubSearch& search);

// Whether none of the club database's files is there yet (a fresh
// installation): searches then find nothing until one is filled.
bool ClubDatabaseMissing(const QString& programFolder);

// The search texts for the helm (person 0) or crew row `person`.
ClubCriteria ClubCriteriaOf(const TData_RaceFile& store, QStringView id, int person);
// Writes the club into the helm's (person 0) or crew row's club fields.
void TakeClub(TData_RaceFile& store, QStringView id, int person, const Club& club);

// Puts the clubs of `source` in place of the file of `database` (one
// database, not "All"), so that a fresh installation can be filled: a
// tab-separated text, one club a line, its fields in that file's order.
// The whole file is read and checked first (the limits and encodings of
// every import; a line that holds text but no tab is no club line): on an
// error nothing is written. The number of clubs written, or the error.
struct ClubFileImport {
  int clubs = 0;
  QString path{};  // the file written
  std::optional<ImportError> error;
};
ClubFileImport ImportClubFile(const QString& programFolder, ClubDatabase database, const QString& source);

struct OwnClubList {
  QList<Club> clubs;
  std::optional<QString> error;  // "Unexpected reading file ..."
};
// An absent file is an empty list.
OwnClubList ReadOwnClubList(const QString& programFolder);
// Writes every row whose three fields are filled; an error text
// ("Unexpected Writeing file ...") on failure.
[[nodiscard]] std::optional<QString> WriteOwnClubList(const QString& programFolder, const QList<Club>& clubs);

}  // namespace trg::core
