// A Sailwave series file (".blw") into a regatta: the series name, venue and
// dates into the master data; the competitors as entries; the fleets (or,
// when there are none, the classes) as scoring groups with the method of
// their scoring system; the races with their starts and every result, its
// codes mapped by blw_codes; the discard profile. The whole file is read
// and checked before the store is touched: an error changes nothing.
// blw_standings compares the regatta's scores with the file's own; the
// writer is blw_writer.
#pragma once

#include "core/imports/blw_series.h"
#include "core/store/race_file.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

namespace trg::core {

struct BlwImportReport {
  int entries = 0;
  int groups = 0;
  int races = 0;
  int results = 0;
  int excluded = 0;   // competitors the file excludes from scoring, left out
  QStringList notes;  // how codes, systems and the discard profile were taken
};

struct BlwImported {
  std::optional<ImportError> error;
  BlwImportReport report;
  QHash<QString, QString> entryOf;  // competitor handle -> entry ID
  QHash<QString, QString> groupOf;  // competitor handle -> the group its standing is in
  QHash<QString, bool> scorable;    // group ID -> its scoring system is one this program has
};

// Imports `series` (read from `fileName`) into `store`. A regatta that holds
// entries keeps its master data and gets the entries, groups and results
// added; otherwise the file's settings are taken too.
BlwImported ImportBlwSeries(TData_RaceFile& store, const BlwSeries& series, const QString& fileName);

// The rows read, gathered and imported.
BlwImported ImportBlwFile(TData_RaceFile& store, const QString& path);

// How many entries the regatta holds: an import into a regatta with entries
// is the caller's to allow (the CLI's --yes, the window's question).
int EntryCount(const TData_RaceFile& store);

}  // namespace trg::core
