// What a list column shows, for the entry list and the result lists alike,
// and the table of the entry's own data both families show: the same
// column kinds, added by the same list option and, for the plain ones, read
// from the same key. Each family keeps its own order of columns and builds
// the cells that really differ itself (entry_columns.h, result_cells.h).
#pragma once

#include "core/lists/flag_picture.h"
#include "core/lists/list_page.h"
#include "core/lists/list_view_settings.h"
#include "core/store/race_file.h"

#include <QString>
#include <QStringView>

#include <optional>
#include <span>

namespace trg::core {

// The header text alone would not tell the per-race columns of a series
// apart, nor the handicap columns.
enum class ColumnKind {
  ID,
  LaufendeNr,
  // The entry's own data.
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
  Team,
  Gruppen,
  Ranglistenplatz,
  // Only in the entry list.
  Meldedatum,
  Faellig,
  Nachmeldung,
  Bezahlt,
  TQRechnung,
  Segelanweisung,
  Kategorie,
  Wettfahrten,
  Kaenguruh,
  FreeField,  // free field `index`, headed by its text
  Unterschrift,
  // Only in the result lists.
  RacePlace,    // "PL" of the race result
  SeriesPlace,  // "G-PL" as the first column of series and team lists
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
};

// A column of the entry's own data. The two families head some of them
// differently: the texts are the program's own.
struct EntryDataColumn {
  ColumnKind kind;
  bool DataFields::*option;  // the list option that adds it; null: added by rules of its own
  QStringView key;           // what a plain cell shows; empty: each family builds the cell
  QStringView entryHeading;
  QStringView resultHeading;
};
std::span<const EntryDataColumn> EntryDataColumns();
const EntryDataColumn* EntryDataColumnOf(ColumnKind kind);

// The name `--columns` gives the column: the CLI name of its list option;
// empty for the columns no option adds.
QString ColumnCliName(ColumnKind kind);

// A column of the entry's own data (or a race's measured data) that no boat
// of a table fills is left off the page; the CSV file keeps it. The flag
// and the sail number always stand.
bool MayBeLeftOut(ColumnKind kind);

// The cells of the entry's own data that both families write alike: the
// value of the column's key (the crew member's for `Mannschaft`), the sail
// number with or without its nation, the flag, and the helm's, birth years'
// and clubs' cells with the crew's below them.
class EntryDataCells {
 public:
  EntryDataCells(const TData_RaceFile& store, const ListPage& page);
  // The cell escaped for the page; nullopt for a column each family fills
  // itself.
  std::optional<QString> cell(ColumnKind kind, const QString& id, int index) const;
  // The helm (or the owner in their place) and the crew below.
  QString helmAndCrew(const QString& id) const;
  // The crew's values of `key` (trimmed when asked), each on a line of its
  // own, when the crew stands below the helm.
  QString crewLines(const QString& id, QStringView key, bool trimmed = false) const;

 private:
  QString entry(const QString& id, QStringView key) const;

  const TData_RaceFile& store_;
  const ListPage& page_;
  bool crewKept_;  // the regatta keeps crews ("Zentral_Vorschoter")
  FlagPictures flags_;
};

}  // namespace trg::core
