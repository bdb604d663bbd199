// Race exchange files: semicolon-separated lists of the boats still to
// finish (for a timing device or another program to fill in) and of a race's
// results, and reading such a file back into the race.
#pragma once

#include "core/app/race_entry.h"
#include "core/store/race_file.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

namespace trg::core {

inline constexpr QStringView kExchangeFileHeader = u"#Importcode: TALVO ng V1.00";

// The lines of the export of the boats still to finish, in the list's sort.
QStringList ExportUnplacedLines(const TData_RaceFile& store, int race, UnplacedSort sort);
// The lines of the export of the race's results.
QStringList ExportRaceLines(const TData_RaceFile& store, int race);

bool IsExchangeFile(const QStringList& lines);

// The lines of a text file (UTF-8, any line ends); an error text naming the
// file when it cannot be read.
struct ExchangeFile {
  QStringList lines;
  QString error;
};
ExchangeFile ReadExchangeFile(const QString& path);
// Writes the lines with CR LF ends, atomically; an error text on failure.
std::optional<QString> WriteExchangeFile(const QString& path, const QStringList& lines);

struct ExchangeImport {
  QStringList lines;     // the file's lines, each line read annotated
  QStringList messages;  // lines that could not be taken, one message each
  int taken = 0;
};
// Takes the results of the file's lines for boats still to finish: a code,
// or the place, time and day of the line's result columns; a file without
// result columns gives each listed boat the clock reading `clock`. A line
// whose result columns are empty is left alone.
ExchangeImport ImportExchangeLines(TData_RaceFile& store, int race, const QStringList& lines, const QDateTime& clock);

}  // namespace trg::core
