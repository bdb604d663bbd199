// The columns of the result lists: the column descriptor `spaltentyp` and
// the column catalogue that decides, from the view settings, the list, the
// group and the race, which columns a list part has and in which order.
#pragma once

#include "core/lists/list_columns.h"
#include "core/lists/list_view_settings.h"
#include "core/lists/print_fit.h"
#include "core/scoring/race_calculation_types.h"
#include "core/scoring/race_labels.h"
#include "core/scoring/scoring_request.h"
#include "core/store/race_file.h"

#include <QString>
#include <vector>

namespace trg::core {

// One column: header text, width in characters (0 where the longest entry
// value would give it: pages size their columns themselves), line, and
// what it shows.
struct spaltentyp {
  QString Name;
  int Breite = 0;
  int Zeile = 1;
  ColumnKind kind = ColumnKind::ID;
  int index = 0;  // the crew member or the position of the race in the series
};

// Everything the catalogue decides on.
struct ColumnContext {
  const TData_RaceFile& store;
  const ListViewSettings& settings;
  QString groupId;                                        // empty for "alle Meldungen"
  SpecialCalculation special = SpecialCalculation::None;  // of the list part
  QString raceMethod;                                     // `wertungsart` of the race header (race lists)
  const Twettfahrtenliste* seriesRaces = nullptr;         // series and team lists
  Language language = Language::German;
};

// The highest crew index any entry has a crew member for; 0 without crew.
int MaxCrewCount(const TData_RaceFile& store);

// The column descriptors of one list part, descriptor 0 the hidden "ID".
// With `settings.columnOrder` the named columns follow the sail number in
// that order.
// There is no upper bound: a 32-race series with times and places simply
// has more columns.
std::vector<spaltentyp> ResultColumns(const ColumnContext& context);

// The part of a column of `kind` in the printed blocks of a long series
// (print_fit.h): the boat's rank and names repeat in every block, the races
// are spread over them, the other columns stand in the first block, or in
// the last once a race column came before (`afterRaces`).
PrintColumn::Role PrintRoleOf(ColumnKind kind, bool afterRaces);

}  // namespace trg::core
