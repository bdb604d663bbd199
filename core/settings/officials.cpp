/*
 * Reads, writes and migrates the officials table kept under one master-data key, where (0,1) holds
 * the row count and (column, row) the cells, columns 1 to 5 being role, first name, name, club and
 * licence. Reading bounds the stored count by what the stored value actually holds. When no count
 * of at least 1 exists, rows are built from four older single keys instead. MigrateOfficials turns
 * those older keys into a table once through WriteOfficials and then blanks them. MoveOfficial
 * only reorders an in-memory list, which the caller then stores with WriteOfficials.
 */
#include "core/settings/officials.h"

#include "core/base/value_text.h"
#include "core/settings/regatta_settings.h"
#include "core/store/master_data.h"
#include "core/store/packed_value.h"

#include <algorithm>
#include <array>
#include <utility>

namespace trg::core {
namespace {

constexpr QStringView kTable = u"organisation";
// Columns 1 to 5 of each row; column 0 holds the count at (0,1).
constexpr int kColumns = 5;

// One older key that held a single name for a role; idx1 is the first index passed to Getkey, and
// the second is 0.
struct OlderField {
  QStringView key;
  int idx1;
  QStringView role;
};
constexpr std::array kOlderFields{
    OlderField{u"wettfahrtleiter", 0, u"Wettfahrtleiter"}, OlderField{u"schiedsgericht", 0, u"Schiedsgericht"},
    OlderField{u"auswertung", 0, u"Auswertung"}, OlderField{u"organisation", 0, u"Organisation"}};

// Text that does not parse as an integer gives the default 0, which ReadOfficials treats as no
// table.
int storedCount(const TData_RaceFile& store) { return TextToIntDef(store.Getkey(kMasterDataSection, kTable, 0, 1), 0); }

// The most rows any column holds: column c is segment c of the stored value,
// row n its item n.
int storedRows(const TData_RaceFile& store) {
  const QString* raw = store.document().value(kMasterDataSection, kTable);
  if (raw == nullptr) {
    return 0;
  }
  // Segment 0 is column 0, where the count sits, so counting starts at 1; segments past kColumns
  // are ignored.
  const QStringList segments = raw->split(kSegmentSeparator);
  qsizetype rows = 0;
  for (qsizetype column = 1; column < segments.size() && column <= kColumns; ++column) {
    // Counting separators gives the highest item index: items 0 to 3 are joined by 3 separators,
    // so rows 1 to 3 exist.
    rows = std::max(rows, segments[column].count(kItemSeparator));
  }
  return static_cast<int>(rows);
}

// Builds one row per non-empty older key, in kOlderFields order, with only role and name set.
std::vector<Official> olderRows(const TData_RaceFile& store) {
  std::vector<Official> rows;
  for (const OlderField& field : kOlderFields) {
    const QString name = store.Getkey(kMasterDataSection, field.key, field.idx1, 0);
    if (!name.isEmpty()) {
      rows.push_back({field.role.toString(), {}, name, {}, {}});
    }
  }
  return rows;
}

QString cell(const TData_RaceFile& store, int column, int row) {
  return store.Getkey(kMasterDataSection, kTable, column, row);
}

}  // namespace

int OfficialRowsToRead(const TData_RaceFile& store) {
  // For example, a count of 1000 with columns holding 7 rows reads 7 rows, and a count of 3 reads
  // 3.
  return std::min({storedCount(store), storedRows(store), kMaxOfficials});
}

std::vector<Official> ReadOfficials(const TData_RaceFile& store) {
  // A count below 1 means no table has been written, or an empty one, so the older keys are read
  // instead.
  if (storedCount(store) < 1) {
    return olderRows(store);
  }
  const int rows = OfficialRowsToRead(store);
  std::vector<Official> shown;
  for (int row = 1; row <= rows; ++row) {
    Official official{cell(store, 1, row), cell(store, 2, row), cell(store, 3, row), cell(store, 4, row),
                      cell(store, 5, row)};
    // Rows with neither first name nor name are skipped, so positions in the result can differ
    // from stored row numbers.
    if (!official.firstName.isEmpty() || !official.name.isEmpty()) {
      shown.push_back(std::move(official));
    }
  }
  return shown;
}

void MigrateOfficials(TData_RaceFile& store) {
  if (storedCount(store) >= 1) {
    return;
  }
  const std::vector<Official> rows = olderRows(store);
  if (rows.empty()) {
    return;
  }
  // This stores a count of rows.size(), which is at least 1 here, so later reads take the table
  // branch.
  WriteOfficials(store, rows);
  for (const OlderField& field : kOlderFields) {
    // Blanked so that olderRows finds nothing from now on.
    store.Setkey(kMasterDataSection, field.key, field.idx1, 0, QString());
  }
}

void WriteOfficials(TData_RaceFile& store, const std::vector<Official>& rows) {
  // Stored rows are numbered from 1, and vector positions from 0.
  const int count = static_cast<int>(rows.size());
  for (int row = 1; row <= count; ++row) {
    const Official& official = rows[row - 1];
    const std::array<const QString*, kColumns> cells{&official.role, &official.firstName, &official.name,
                                                     &official.club, &official.licence};
    for (int column = 1; column <= kColumns; ++column) {
      store.Setkey(kMasterDataSection, kTable, column, row, *cells[column - 1]);
    }
  }
  // An empty list writes a count of 0, which makes ReadOfficials fall back to the older keys.
  store.Setkey(kMasterDataSection, kTable, 0, 1, QString::number(count));
  // Emptied cells at the end of a column are dropped from the stored value.
  const int stored = storedRows(store);
  // storedRows is read after the new cells are written, so it still sees longer columns of an
  // earlier table; an old table of 5 rows replaced by 3 gets rows 4 and 5 blanked in every column.
  for (int row = count + 1; row <= stored; ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      store.Setkey(kMasterDataSection, kTable, column, row, QString());
    }
  }
}

bool MoveOfficial(std::vector<Official>& rows, int row, int step) {
  // Both are 0-based vector positions; any step that lands inside the list swaps the two rows.
  const int other = row + step;
  const int size = static_cast<int>(rows.size());
  if (row < 0 || row >= size || other < 0 || other >= size) {
    return false;
  }
  std::swap(rows[row], rows[other]);
  return true;
}

}  // namespace trg::core
