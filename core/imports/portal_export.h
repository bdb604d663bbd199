// The regional-portal page of the entry import: the registration export of
// a regional entry portal (one boat per line, 24 fields cut at ";"), matched
// to the entries it made before through the portal's registration ID kept in
// "Nation" (1, 0). The window is gui/imports/TRG_Import.
#pragma once

#include "core/imports/imported_entries.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace trg::core {

// The 24 field names in file order ("ID", "Nation", "Segelnummer", ...).
const QStringList& PortalExportColumns();

struct PortalExport {
  QList<QStringList> rows;  // 24 fields each; a short line's missing fields are empty
  QList<int> lines;         // the file line (1-based) of each row
  std::optional<ImportError> error;
};
// Line 1 (the header), blank lines and lines that read "INFO" are skipped.
// A line with a control character, without ";" or with more than 24 fields
// is no line of the export, and two lines with the same registration ID are
// an error naming the (second) line; so is a file without a row. Then no row
// is kept.
PortalExport ReadPortalExport(const QString& fileName, const QString& text);

// Per row the entry it updates (the first in sail-number order whose
// "Nation" (1, 0) is the row's ID), or "" for a new entry.
QStringList MatchPortalRows(const TData_RaceFile& store, const PortalExport& file);

// New rows become entries; matched rows update theirs unless `newOnly`.
QList<PlannedEntry> PlanPortalImport(const TData_RaceFile& store, const PortalExport& file, bool newOnly);

}  // namespace trg::core
