// Sailwave series files (".blw") from the command line: a series imported
// into a regatta with the report of how its codes, systems and discards were
// taken and how the regatta's scores agree with the file's own standings
// (core/imports/blw_import, blw_standings), and a regatta exported as a
// series file (core/imports/blw_writer).
#include "cli/commands.h"
#include "cli/messages.h"
#include "core/imports/blw_import.h"
#include "core/imports/blw_standings.h"
#include "core/imports/blw_writer.h"

namespace trg::cli {

namespace {

// Reads the file's rows, then gathers them into a series. Either failure throws a usage error
// before any regatta is opened, so nothing has changed.
core::BlwSeries readSeries(const QString& path) {
  const core::BlwRows rows = core::ReadBlwFile(path);
  if (rows.error) {
    throw CommandError(kExitUsage, rows.error->message() + u"; nothing was imported"_qs);
  }
  core::BlwSeriesRead read = core::GatherBlwSeries(path, rows.rows);
  if (read.error) {
    throw CommandError(kExitUsage, read.error->message() + u"; nothing was imported"_qs);
  }
  return std::move(read.series);
}

// Prints the count line first, then one line for each competitor who differs and one for each
// competitor who was not compared.
void printAgreement(const core::BlwAgreement& agreement) {
  printLine(QStringLiteral("standings: %1 of %2 competitors agree with the file's own rank and nett points")
                .arg(agreement.agreed)
                .arg(agreement.compared));
  for (const QString& line : agreement.differences) {
    printLine(u"differs: "_qs + line);
  }
  for (const QString& line : agreement.notCompared) {
    printLine(u"not compared: "_qs + line);
  }
}

}  // namespace

int runImportBlw(const Invocation& invocation) {
  const QString path = requireArgument(invocation, 1, "SERIES.blw");
  // The series is read and checked before the store is opened for writing.
  const core::BlwSeries series = readSeries(path);
  const auto store = openForWriting(invocation, requireArgument(invocation, 0, "FILE"));
  // A regatta that already holds entries is extended only with --yes; the refusal quotes the entry
  // count.
  if (const int entries = core::EntryCount(*store); entries > 0 && !invocation.yes) {
    throw CommandError(kExitUsage, QStringLiteral("the regatta holds %1 entries; --yes adds the series to them; "
                                                  "nothing was imported")
                                       .arg(entries));
  }
  // An import error throws before saveOrFail, so the file on disk stays as it was.
  const core::BlwImported imported = core::ImportBlwSeries(*store, series, path);
  if (imported.error) {
    throw CommandError(kExitUsage, imported.error->message() + u"; nothing was imported"_qs);
  }
  saveOrFail(*store);
  const core::BlwImportReport& report = imported.report;
  printLine(QStringLiteral("%1 entries, %2 groups, %3 races, %4 results imported")
                .arg(report.entries)
                .arg(report.groups)
                .arg(report.races)
                .arg(report.results) +
            (report.excluded > 0 ? QStringLiteral(" (%1 competitors the file excludes left out)").arg(report.excluded)
                                 : QString()));
  for (const QString& note : report.notes) {
    printLine(u"note: "_qs + note);
  }
  // Standings are compared after saving; disagreements are only printed, and the exit code stays
  // kExitOk.
  printAgreement(core::CompareBlwStandings(*store, series, imported));
  return kExitOk;
}

int runExportBlw(const Invocation& invocation) {
  const auto store = openForReading(invocation, requireArgument(invocation, 0, "FILE"));
  if (invocation.out.isEmpty()) {
    throw CommandError(kExitUsage, QStringLiteral("--out PATH is needed"));
  }
  refuseRegattaAsOutput(*store, invocation.out);
  QStringList groups;
  // Each named group is resolved through existingRecord with the prefix "G ".
  for (const QString& group : invocation.groups) {
    groups.append(existingRecord(*store, group, u"G "));
  }
  const core::BlwWritten written = core::WriteBlwSeries(*store, groups);
  // Notes go to standard error and do not stop the export.
  for (const QString& note : written.notes) {
    printErrorLine(u"trg-cli export-blw: "_qs + note);
  }
  // A failed save exits with kExitFailure rather than the usage code.
  if (const std::optional<QString> error = core::SaveBlwSeries(invocation.out, written)) {
    throw CommandError(kExitFailure, *error);
  }
  // On success, only the written path is printed.
  printLine(invocation.out);
  return kExitOk;
}

}  // namespace trg::cli
