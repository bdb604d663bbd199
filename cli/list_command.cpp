// trg-cli list: writes an entry, kangaroo or result list as the list window
// would, as an HTML page or a CSV file, with the view settings the window
// keeps for that list. The regatta file and trg.ini are only read.
#include "cli/commands.h"

#include "core/base/program_folder.h"
#include "core/base/trg_datetime.h"
#include "core/lists/list_page.h"
#include "core/lists/list_request.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>

namespace trg::cli {

int runList(const Invocation& invocation) {
  const QString path = requireArgument(invocation, 0, "FILE");
  if (invocation.list.isEmpty()) {
    throw CommandError(kExitUsage, QStringLiteral("missing --list %1").arg(core::ListRequestNames().join(u'|')));
  }
  const auto store = openForReading(invocation, path);
  core::ListRequest request;
  request.list = invocation.list;
  request.races = invocation.races.isEmpty() ? QString() : raceListArgument(*store, invocation.races);
  request.csv = invocation.csv;
  if (!invocation.columns.isEmpty()) {
    request.columns = invocation.columns.split(u',', Qt::SkipEmptyParts);
    for (QString& name : *request.columns) {
      name = name.trimmed();
    }
  }
  request.sort = invocation.sort;
  QString start = invocation.start;
  if (!start.isEmpty()) {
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
    request.groups.append(existingRecord(*store, group, u"G "));
  }
  if (!core::ListRequestNames().contains(request.list)) {
    throw CommandError(
        kExitUsage, QStringLiteral("unknown list \"%1\": %2").arg(request.list, core::ListRequestNames().join(u", ")));
  }
  const core::PreparedProgramFolder programFolder = core::PrepareProgramFolder(QCoreApplication::applicationFilePath());
  if (!programFolder.problem.isEmpty()) {
    invocation.reporter.message(programFolder.problem);
  }
  const core::ListEnvironment environment{programFolder.path, QDateTime::currentDateTime(), core::Language::German};
  // Without --out the page goes where the list window puts it.
  const bool entryList = request.list == u"entries" || request.list == u"kangaroo";
  const QString out =
      invocation.out.isEmpty() ? environment.programFolder + core::PageFileName(entryList ? 0 : 1) : invocation.out;
  refuseRegattaAsOutput(*store, out);
  const core::ListFileResult result = core::WriteRequestedList(*store, request, environment, out, invocation.reporter);
  if (!result.written) {
    throw CommandError(result.badRequest ? kExitUsage : kExitFailure, result.error);
  }
  printLine(QFileInfo(out).absoluteFilePath());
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
