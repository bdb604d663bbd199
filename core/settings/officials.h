// The race officials table of the master data ("organisation": (0,1) the
// number of rows, (c, n) column c of row n) and its migration from the older
// single fields. The settings window shows and edits it through these.
#pragma once

#include "core/store/race_file.h"

#include <QString>

#include <vector>

namespace trg::core {

struct Official {
  QString role;       // "Aufgabe"
  QString firstName;  // "Vorname"
  QString name;       // "Name"
  QString club;       // "Club"
  QString licence;    // "Lizenznr"
  friend bool operator==(const Official&, const Official&) = default;
};

// More rows than this are never read, whatever count a file holds.
inline constexpr int kMaxOfficials = 500;

// How many rows of the table to read: the stored count at (0,1), bounded by
// the rows the columns actually hold and by kMaxOfficials, so that a damaged
// count cannot stall a reader; 0 or less when no table is stored.
int OfficialRowsToRead(const TData_RaceFile& store);

// The rows the table shows. With a stored count of at least 1: rows 1..count
// that have a first name or a name, where the count is bounded by the rows
// the columns actually hold and by kMaxOfficials. Otherwise the rows the
// older fields "wettfahrtleiter", "schiedsgericht", "auswertung" and
// "organisation" (0,0) make, each as a name with its role.
std::vector<Official> ReadOfficials(const TData_RaceFile& store);

// When the stored count is below 1 and the older fields make rows, stores
// them as the table and empties the older fields, so that a table the user
// empties later does not come back from them.
void MigrateOfficials(TData_RaceFile& store);

// Stores `rows` as the table: the cells of each row, the count, and nothing
// left behind of longer tables.
void WriteOfficials(TData_RaceFile& store, const std::vector<Official>& rows);

// Swaps row `row` with its neighbour `row + step` (step -1 or 1); false, with
// nothing changed, when either is outside the table.
bool MoveOfficial(std::vector<Official>& rows, int row, int step);

}  // namespace trg::core
