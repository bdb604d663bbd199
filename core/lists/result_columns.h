// The columns of the result lists: the column descriptor `spaltentyp` and
// the column catalogue that decides, from the view settings, the list, the
// group and the race, which columns a list part has and in which order.
#pragma once

#include "core/lists/list_view_settings.h"
#include "core/scoring/race_calculation_types.h"
#include "core/scoring/race_labels.h"
#include "core/store/race_file.h"

#include <QString>
#include <vector>

namespace trg::core {

// What a column shows; the header text alone would not tell the per-race
// columns of a series apart.
enum class ColumnKind {
  ID,
  LaufendeNr,
  RacePlace,    // "PL" of the race result
  SeriesPlace,  // "G-PL" as the first column of series and team lists
  Flaggen,
  Startnr,
  Segelnr,
  Bootsname,
  Imsbrief,
  Steuermann,
  Akkreditierung,
  Jahrgang,
  Eigner,
  Mannschaft,  // crew member `index`
  Bootsklasse,
  LoA,
  Schiffsfarbe,
  AmtlKz,
  UKW,
  Club,
  Clubnr,
  Clubname,
  Heimat,
  EMail,
  RacerCruiser,
  Handicap,  // the header names the value: "YS", "TCC/noSpi", "GPH" ...
  GesZeit,
  Zielzeit,
  ImpWind,
  Tonne,
  BerZeit,
  Punkte,
  SeriesGesZeit,  // race `index` of the series
  SeriesBerZeit,
  SeriesGesBerZeit,
  SeriesPL,
  SeriesPKT,
  SeriesPLPKT,
  GPKT,
  GPL,
  TPL,
  Normiert,
  Team,
  Gruppen,
  Ranglistenplatz,
};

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
  QString groupId;                                 // empty for "alle Meldungen"
  QString special;                                 // the special calculation of the list part
  QString raceMethod;                              // `wertungsart` of the race header (race lists)
  const Twettfahrtenliste* seriesRaces = nullptr;  // series and team lists
  Language language = Language::German;
};

// The highest crew index any entry has a crew member for; 0 without crew.
int MaxCrewCount(const TData_RaceFile& store);

// The name a result list column of the entry's own data goes by on the
// command line (the entry list's field names: "helm", "club" ...); empty for
// the fixed and result columns.
QString ResultColumnName(ColumnKind kind);

// The column descriptors of one list part, descriptor 0 the hidden "ID".
// With `settings.columnOrder` the named columns follow the sail number in
// that order.
// There is no upper bound: a 32-race series with times and places simply
// has more columns.
std::vector<spaltentyp> ResultColumns(const ColumnContext& context);

}  // namespace trg::core
