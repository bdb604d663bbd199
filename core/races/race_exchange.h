// Race exchange files: semicolon-separated lists of the boats still to
// finish (for a timing device or another program to fill in) and of a race's
// results, and reading such a file back into the race.
#pragma once

#include "core/base/core_message.h"
#include "core/races/finish_taking.h"
#include "core/store/race_file.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace trg::core {

inline constexpr QStringView kExchangeFileHeader = u"#Importcode: TALVO ng V1.00";

// The lines of the export of the boats still to finish, in the list's sort:
// each line holds the columns its header names (ID, start number, sail
// number as the entry list shows it, helm, boat name) and empty result
// fields to fill in.
QStringList ExportUnplacedLines(const TData_RaceFile& store, int race, UnplacedSort sort);
// The lines of the export of the race's results.
QStringList ExportRaceLines(const TData_RaceFile& store, int race);

bool IsExchangeFile(const QStringList& lines);

// The lines of a text file (UTF-8, any line ends); an error text naming the
// file when it cannot be read.
struct ExchangeFile {
  QStringList lines;
  std::optional<CoreMessage> error;
};
ExchangeFile ReadExchangeFile(const QString& path);
// Writes the lines with CR LF ends, atomically; an error text on failure.
std::optional<QString> WriteExchangeFile(const QString& path, const QStringList& lines);

struct ExchangeLineError {
  int line = 0;  // 1-based line number in the file
  CoreMessage message;
  QString text() const { return GermanText(message); }
};
struct ExchangeImport {
  QStringList lines;  // the file's lines, each line taken annotated
  QList<CoreMessage>
      messages;  // lines left alone (a code not imported, a line without fields), finishes before the start
  QList<ExchangeLineError> errors;  // lines no result can be read from: then nothing is taken
  int taken = 0;
  int alreadyTimed = 0;  // lines of boats that had their result already
};
// The result codes an import takes (a line with ZFP, DPI or SCP is left
// alone with a message: those need a finish and their details).
const QStringList& ExchangeImportCodes();

// Takes the results of the file's lines for boats still to finish: a code,
// or the place, time and day of the line's result columns ("Result", or
// where it is empty "Result-Time"); a file without result columns gives
// each listed boat the clock reading `clock`. A line names its boat by the
// entry ID, or with that field empty by the sail number of its "Sailno"
// column (BoatsWithSailNumber among the race's boats). A line whose result
// columns are empty is left alone; a line of a boat with a result is
// counted as already timed. A line with an unknown ID, an unknown or
// ambiguous sail number, a boat not in the race, an unreadable place, a
// place in a race scored by finish time, or a time or day no clock shows is
// an error; with any error nothing is taken and the lines stay unmarked. A
// finish taken before the boat's start is kept with a message naming the
// boat and both times.
ExchangeImport ImportExchangeLines(TData_RaceFile& store, int race, const QStringList& lines, const QDateTime& clock);

}  // namespace trg::core
