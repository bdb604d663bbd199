// The portal entry file: the entries of an event downloaded from the regatta
// portal, in the sections "[EVENT]", "[CLASSES]", "[CUSTOM_FIELDS]" and
// "[ENTRIES]". A second import of a file updates the entries the first one
// made, matched through the portal's entry ID kept in "SegelNr" (1, 0). The
// event ID goes to the master data "regatta" (1, 0), where the portal upload
// reads it. The window is gui/imports/TRG_ImportWFNET.
#pragma once

#include "core/base/core_message.h"
#include "core/imports/imported_entries.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace trg::core {

struct EntryFile {
  QStringList event;           // fields of the last line inside "[EVENT]": ID, name, first and last date
  QStringList classes;         // the class lines after their header
  QList<QStringList> entries;  // the fields of each entry line after the header
  QList<int> entryLines;       // the file line (1-based) of each entry
};

struct EntryFileRead {
  EntryFile file;
  std::optional<ImportError> error;
};
// A section opened and never closed, a closing marker without its opening
// one, or two entry lines with the same portal ID are errors naming the line;
// a file without any entry line is an error too.
EntryFileRead ReadEntryFile(const QString& fileName, const QString& text);

// The column captions of the entries table, and one entry's cells under them.
const QStringList& EntryFileColumns();
QStringList EntryFileCells(const QStringList& fields);
// The class name of a class line.
QString EntryFileClassName(const QString& classLine);

// The question to ask when the regatta already belongs to another portal
// event; nothing when it belongs to none or to this one.
std::optional<CoreMessage> EntryFileEventQuestion(const TData_RaceFile& store, const EntryFile& file);

// Entries the regatta already has from the portal are updated, the others
// made.
QList<PlannedEntry> PlanEntryFileImport(const TData_RaceFile& store, const EntryFile& file);
// Writes the plan and the event ID.
ImportCounts ImportEntryFile(TData_RaceFile& store, const EntryFile& file);

// The warning shown before an import.
QString EntryFileImportWarning();

// The portal's cleaning of a club field: the first "." and then the first "-"
// removed, trimmed.
QString CleanPortalClub(const QString& text);

}  // namespace trg::core
