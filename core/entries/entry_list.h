// The entry editor's lists: the sorts it offers, the left list of
// searchable, filterable, sorted entries with their line texts, and the
// columns of the table view. Built on `TData_Meldeliste`.
#pragma once

#include "core/entries/entry_settings.h"
#include "core/store/race_file.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace trg::core {

// What a line of the left list shows after the sail number.
enum class EntryLineExtra { None, Helm, Key };

struct EntrySortChoice {
  QString caption;
  QString sortKey;  // for GetMeldeliste (keys joined by "ÿ", maybe "InvertedSorting")
  EntryLineExtra extra = EntryLineExtra::None;
  QString extraKey;  // with EntryLineExtra::Key
  int sortIdx1 = 0;  // GetMeldeliste's idx1: 1 sorts "Yardstick" by the federation's number
};

// The sorts offered under the current master switches, in order; the table
// view also offers "ORCint GP". "Yardstick-ÖSV" and "IRC" sort by their
// numbers (the federation's yardstick, the time correction), low first.
std::vector<EntrySortChoice> EntrySortChoices(const TData_RaceFile& store, bool tableView);

// The sort at `index`, or the first when out of range.
EntrySortChoice EntrySortAt(const TData_RaceFile& store, int index, bool tableView);

struct EntryLine {
  QString id;
  QString text;  // parts separated by ";", drawn in columns
};

// The entries of group `groupId` ("" = all) holding every word of `search`,
// in the order of `sort`, each with its line text.
std::vector<EntryLine> BuildEntryLines(const TData_RaceFile& store, const QString& groupId, const QString& search,
                                       const EntrySortChoice& sort);

// The text of one line: the helm (surname, first name) for the helm sort,
// else "Nat+Segelnr" and, for some sorts, ";" and the sorted value.
QString EntryLineText(const TData_RaceFile& store, const QString& id, const EntrySortChoice& sort);

struct EntryTableColumn {
  QString header;
  QString key;  // "" for the helm's name
  int idx1 = 0;
  int idx2 = 0;
  bool clubCertificatesOnly = false;  // empty for entries without ORC club data
};

// The columns of the table view after the hidden ID, left to right, as the
// field switches, the handicap items and the sort choose them.
std::vector<EntryTableColumn> EntryTableColumns(const TData_RaceFile& store, const EntrySortChoice& sort);
QString EntryTableCell(const TData_RaceFile& store, const QString& id, const EntryTableColumn& column);

}  // namespace trg::core
