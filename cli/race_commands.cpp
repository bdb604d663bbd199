// Race exchange files from the command line: the boats still to finish or a
// race's results written for a timing device or another program, and such a
// file read back into a race.
#include "cli/commands.h"
#include "cli/messages.h"

#include "core/races/race_exchange.h"

#include <QDateTime>

namespace trg::cli {

// --out is checked here and the path passed to refuseRegattaAsOutput before any line is built, so
// a missing or refused output path ends the command before anything is written.
int runRaceExport(const Invocation& invocation) {
  const auto store = openForReading(invocation, requireArgument(invocation, 0, "FILE"));
  const int race = raceArgument(*store, requireArgument(invocation, 1, "R"), "R");
  if (invocation.out.isEmpty()) {
    throw CommandError(kExitUsage, QStringLiteral("--out PATH is needed"));
  }
  refuseRegattaAsOutput(*store, invocation.out);
  // With --unfinished the file lists only the race's unplaced boats, ordered by nation and sail
  // number; without it ExportRaceLines supplies the race's lines.
  const QStringList lines = invocation.unfinished
                                ? core::ExportUnplacedLines(*store, race, core::UnplacedSort::NatSailNumber)
                                : core::ExportRaceLines(*store, race);
  // WriteExchangeFile returns an error text only on failure; that text becomes the message of a
  // failure exit, and the path is printed only after a successful write.
  if (const std::optional<QString> error = core::WriteExchangeFile(invocation.out, lines)) {
    throw CommandError(kExitFailure, *error);
  }
  printLine(invocation.out);
  return kExitOk;
}

int runRaceImport(const Invocation& invocation) {
  // The exchange file is read and its header checked before the regatta is opened, so a file that
  // is not an exchange file never reaches openForWriting.
  const QString exchange = requireArgument(invocation, 2, "EXCHANGEFILE");
  const core::ExchangeFile file = core::ReadExchangeFile(exchange);
  if (file.error) {
    throw CommandError(kExitUsage, englishText(*file.error));
  }
  if (!core::IsExchangeFile(file.lines)) {
    throw CommandError(kExitUsage, exchange +
                                       QStringLiteral(": line 1: not a race exchange file (it must begin with \"") +
                                       core::kExchangeFileHeader.toString() + QStringLiteral("\")"));
  }
  const auto store = openForWriting(invocation, requireArgument(invocation, 0, "FILE"));
  const int race = raceArgument(*store, requireArgument(invocation, 1, "R"), "R");
  const core::ExchangeImport import = core::ImportExchangeLines(*store, race, file.lines, QDateTime::currentDateTime());
  // Every line error is printed with its line number first, then one usage error ends the command;
  // saveOrFail and the rewrite of the exchange file come later, so neither runs when any line is
  // bad.
  for (const core::ExchangeLineError& error : import.errors) {
    printErrorLine(u"trg-cli race-import: "_qs + exchange + u": line "_qs + QString::number(error.line) + u": "_qs +
                   englishText(error.message));
  }
  if (!import.errors.isEmpty()) {
    throw CommandError(kExitUsage, QStringLiteral("nothing was taken: the lines above hold no result that can be read; "
                                                  "the regatta and the exchange file are unchanged"));
  }
  // Messages are printed but do not stop the import.
  for (const core::CoreMessage& message : import.messages) {
    printErrorLine(u"trg-cli race-import: "_qs + englishText(message));
  }
  // The regatta is saved before the exchange file is rewritten with import.lines, so if that write
  // fails the regatta already holds the taken results.
  saveOrFail(*store, commandNote(invocation, "race-import"));
  if (const std::optional<QString> error = core::WriteExchangeFile(exchange, import.lines)) {
    throw CommandError(kExitFailure, *error);
  }
  // For example 1 taken and 0 already timed prints "1 result taken"; 3 and 2 print "3 results
  // taken, 2 already timed".
  printLine(
      QString::number(import.taken) + (import.taken == 1 ? u" result taken"_qs : u" results taken"_qs) +
      (import.alreadyTimed == 0 ? QString() : u", "_qs + QString::number(import.alreadyTimed) + u" already timed"_qs));
  return kExitOk;
}

}  // namespace trg::cli
