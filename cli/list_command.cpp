// trg-cli list: writes an entry, kangaroo or result list as the list window
// would, as an HTML page, a CSV file or as it prints (PDF), with the view
// settings the window keeps for that list. The regatta file and trg.ini are
// only read.
#include "cli/commands.h"

#include "core/base/program_folder.h"
#include "core/base/trg_datetime.h"
#include "core/lists/list_files.h"
#include "core/lists/list_page.h"
#include "core/lists/list_pdf.h"
#include "core/lists/list_request.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>

namespace trg::cli {

namespace {

// A PDF asked for as --pdf, never by the name alone: the page is HTML.
void checkOutputKind(const Invocation& invocation) {
  // Both switches at once name two output kinds, so the pair is refused as a usage error.
  if (invocation.pdf && invocation.csv) {
    throw CommandError(kExitUsage, u"--pdf and --csv exclude each other"_qs);
  }
  // Without --pdf, an --out ending in .pdf (in any letter case) would hold an HTML page or CSV
  // under a PDF name. It is refused, and the message says what the file would hold.
  if (!invocation.pdf && invocation.out.endsWith(u".pdf", Qt::CaseInsensitive)) {
    throw CommandError(kExitUsage, QStringLiteral("--out %1 would hold %2, not a PDF; add --pdf to write the list as "
                                                  "it prints")
                                       .arg(invocation.out, invocation.csv ? u"CSV"_qs : u"the HTML page"_qs));
  }
}

// The list as a page (or CSV) or as PDFs; prints what was written.
core::ListFileResult writeList(const Invocation& invocation, const core::TData_RaceFile& store,
                               const core::ListRequest& request, const core::ListEnvironment& environment,
                               const QString& out) {
  // pdfModuleError is filled in main when the printing application could not be made. A PDF asked
  // for then fails here with that text, before anything is written.
  if (invocation.pdf && !invocation.pdfModuleError.isEmpty()) {
    throw CommandError(kExitFailure, invocation.pdfModuleError);
  }
  core::ListPdfResult result;
  if (invocation.pdf) {
    // The PDF writer reports the files it wrote in result.pdfs. The page or CSV path writes only
    // out, so that single path is what gets printed.
    result = core::WriteRequestedListPdf(store, request, environment, out, invocation.reporter);
  } else {
    result.list = core::WriteRequestedList(store, request, environment, out, invocation.reporter);
    result.pdfs = {out};
  }
  if (!result.list.written) {
    // badRequest selects the usage status and any other failure the failure status; the writer's
    // own text becomes the message.
    throw CommandError(result.list.badRequest ? kExitUsage : kExitFailure, result.list.error);
  }
  for (const QString& file : result.pdfs) {
    printLine(QFileInfo(file).absoluteFilePath());
  }
  // Only a printed list is marked in the journal, as "printed"; a page or CSV leaves the journal
  // alone.
  if (invocation.pdf) {
    markJournal(store.filename(), QStringLiteral("printed"));
  }
  return result.list;
}

// The page made now, named in German, in the language --language asks for.
core::ListEnvironment environmentOf(const Invocation& invocation, const QString& programFolder) {
  // The time is taken at the moment the list is made. The third field is fixed at German, while
  // --language sets only the fourth.
  return {programFolder, QDateTime::currentDateTime(), core::Language::German, pageLanguage(invocation)};
}

}  // namespace

int runList(const Invocation& invocation) {
  const QString path = requireArgument(invocation, 0, "FILE");
  // --list is required; the message names the accepted kinds joined by "|".
  if (invocation.list.isEmpty()) {
    throw CommandError(kExitUsage, QStringLiteral("missing --list %1").arg(core::ListRequestNames().join(u'|')));
  }
  // Checked before the regatta file is opened, so a wrong --out or a --pdf/--csv pair is refused
  // without reading it.
  checkOutputKind(invocation);
  const auto store = openForReading(invocation, path);
  core::ListRequest request;
  request.list = invocation.list;
  // An empty QString leaves the choice of races to the list. A given LIST is parsed against this
  // regatta's races.
  request.races = invocation.races.isEmpty() ? QString() : raceListArgument(*store, invocation.races);
  request.csv = invocation.csv;
  // request.columns stays unset without --columns, so the stored columns apply. When given, "
  // club, ,name" becomes club and name: empty parts are dropped and blanks trimmed.
  if (!invocation.columns.isEmpty()) {
    request.columns = invocation.columns.split(u',', Qt::SkipEmptyParts);
    for (QString& name : *request.columns) {
      name = name.trimmed();
    }
  }
  request.sort = invocation.sort;
  request.title = invocation.title;
  if (!invocation.boats.isEmpty()) {
    bool number = false;
    // Only a whole number from 1 to 999 passes: "abc", "0" and "1000" are all refused.
    request.pressCount = invocation.boats.toInt(&number);
    if (!number || request.pressCount < 1 || request.pressCount > 999) {
      throw CommandError(kExitUsage,
                         QStringLiteral("--boats \"%1\" is not a number of boats from 1 to 999").arg(invocation.boats));
    }
  }
  QString start = invocation.start;
  if (!start.isEmpty()) {
    // The typed time is converted to the stored form, which must come out as eight characters
    // (hh:mm:ss). The converted form then replaces what was typed.
    const std::optional<QString> stored = core::TypedTimeOfDayToFileForm(start);
    if (!stored || stored->size() != 8) {
      throw CommandError(kExitUsage, QStringLiteral("--start \"%1\" is not a time of day hh:mm or hh:mm:ss "
                                                    "(\"11:00\" is 11:00:00)")
                                         .arg(start));
    }
    start = *stored;
  }
  request.kangaroo = {invocation.duration,    invocation.zeroYardstick, start,
                      invocation.provisional, invocation.seconds,       invocation.keepZeroBoat};
  if (!invocation.race.isEmpty()) {
    request.race = raceArgument(*store, invocation.race, "N");
  }
  for (const QString& group : invocation.groups) {
    // Each --group is resolved against the regatta's existing records, in the order given, before
    // anything is written.
    request.groups.append(existingRecord(*store, group, u"G "));
  }
  // The list name itself is checked only here, after the other arguments were read against the
  // file; nothing has been written yet.
  if (!core::ListRequestNames().contains(request.list)) {
    throw CommandError(
        kExitUsage, QStringLiteral("unknown list \"%1\": %2").arg(request.list, core::ListRequestNames().join(u", ")));
  }
  // A problem preparing the program folder is reported through the reporter but does not stop the
  // list.
  const core::PreparedProgramFolder programFolder = core::PrepareProgramFolder(QCoreApplication::applicationFilePath());
  if (!programFolder.problem.isEmpty()) {
    invocation.reporter.message(programFolder.problem);
  }
  const core::ListEnvironment environment = environmentOf(invocation, programFolder.path);
  // Without --out the page goes where the list window puts it, its PDF beside it.
  const bool entryList = request.list == u"entries" || request.list == u"kangaroo";
  // Entry and kangaroo lists use page file 0, the other lists page file 1, both inside the program
  // folder (tempM.html and tempE.html by the --out help).
  const QString page = environment.programFolder + core::PageFileName(entryList ? 0 : 1);
  // --out wins. Otherwise, with --pdf the preview PDF path derived from the page is used, and
  // without it the page itself.
  const QString out = !invocation.out.isEmpty() ? invocation.out : invocation.pdf ? core::PreviewPdfPath(page) : page;
  // The chosen path is checked against the open regatta before any file is written.
  refuseRegattaAsOutput(*store, out);
  const core::ListFileResult result = writeList(invocation, *store, request, environment, out);
  // Scoring errors found while building do not stop the write. Each is printed quoted, then a
  // closing line follows, and the status is the failure status although the file exists.
  for (const QString& error : result.build.errors) {
    printErrorLine(u"trg-cli list: "_qs + quoted(error));
  }
  if (!result.build.errors.isEmpty()) {
    printErrorLine(u"trg-cli list: the list was written, but it holds the scoring errors above"_qs);
    return kExitFailure;
  }
  return kExitOk;
}

}  // namespace trg::cli
