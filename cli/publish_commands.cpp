// Publishing a series result: trg-cli publish sends it to the regatta
// portal (core/publishing/portal_result), trg-cli export-federation writes the
// federation's XML file (core/publishing/federation_result), from the regatta
// file's master data or one scoring group; sending that file is `trg-cli
// federation-send`. The regatta file and trg.ini are only read.
#include "cli/commands.h"
#include "cli/messages.h"

#include "core/base/atomic_file.h"
#include "core/base/program_folder.h"
#include "core/base/program_folder_files.h"
#include "core/lists/list_request.h"
#include "core/lists/result_lists.h"
#include "core/net/network_settings.h"
#include "core/publishing/federation_result.h"
#include "core/publishing/portal_result.h"
#include "core/store/race_file_lists.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace trg::cli {
namespace {

// The series the list builder worked on while building a series list: exit
// 2 when it scored none (the engine's error, or no race sailed yet).
const core::gDataType& keptSeries(const core::ResultListBuild& build) {
  if (build.series.gesamtzahl > 0) {
    return build.series;
  }
  throw CommandError(kExitUsage, build.errors.isEmpty() ? u"no series result: no race sailed yet"_qs
                                                        : u"no series result: "_qs + quoted(build.errors.front()));
}

// The scoring groups of the regatta, as "G 1 "ILCA 7"", in their order.
QStringList groupChoices(const core::TData_RaceFile& store) {
  core::TData_Wertungsgruppenliste groups(store);
  groups.GetWertungsgruppenListe({}, {}, false, {}, 0, 0);
  QStringList choices;
  for (const QString& group : groups.ids()) {
    choices.append(group + u' ' + quoted(store.Getkey(group, u"Name")));
  }
  return choices;
}

}  // namespace

int runPublish(const Invocation& invocation) {
  const QString path = requireArgument(invocation, 0, "FILE");
  const auto store = openForReading(invocation, path);
  const core::PortalAccount account = core::ReadPortalAccount(*store);
  if (account.unreadable) {
    throw CommandError(kExitUsage, QStringLiteral("the portal login or password stored in the file cannot be read: "
                                                  "the program keeps them as Base64 of the text, and the stored "
                                                  "value is not (typed into the file raw?); store them with "
                                                  "trg-cli portal-account FILE --login NAME"));
  }
  core::ListRequest request;
  request.list = QStringLiteral("series");
  request.title = invocation.title;
  request.races = invocation.races.isEmpty() ? QString() : raceListArgument(*store, invocation.races);
  for (const QString& group : invocation.groups) {
    request.groups.append(existingRecord(*store, group, u"G "));
  }
  const core::PreparedProgramFolder programFolder = core::PrepareProgramFolder(QCoreApplication::applicationFilePath());
  const auto settings = core::RequestSettings(*store, core::ReadProgramSettings(programFolder.path), request).value();
  // The page as the list window leaves it for the portal.
  const core::ListEnvironment environment{programFolder.path, QDateTime::currentDateTime(), core::Language::German};
  const QString page = programFolder.path + core::PageFileName(1);
  const core::ListFileResult written =
      core::WriteRequestedList(*store, request, environment, page, invocation.reporter);
  if (!written.written) {
    throw CommandError(written.badRequest ? kExitUsage : kExitFailure, written.error);
  }
  const core::PortalListChoice choice =
      core::PortalChoiceOf(*store, settings, keptSeries(written.build).gesamtzahl, page);

  const core::NetworkSettings network =
      core::ReadNetworkSettings(core::IniFile(core::FindPathIgnoringCase(programFolder.path, u"trg.ini"_qs)));
  const core::ErrLogger log;  // on standard error
  const core::PortalSendResult sent = core::SendPortalResult(*store, choice, account, network, log, QDir::homePath(),
                                                             QDateTime::currentDateTime(), [](const QString&) {});
  if (!sent.file.isEmpty()) {
    printLine(sent.file);
  }
  if (!sent.sent) {
    throw CommandError(sent.refused ? kExitUsage : kExitFailure, englishText(sent.failure));
  }
  printLine(u"HTTP "_qs + QString::number(sent.status));
  markJournal(path, QStringLiteral("published"));
  return kExitOk;
}

int runExportFederation(const Invocation& invocation) {
  const QString path = requireArgument(invocation, 0, "FILE");
  if (invocation.groups.size() > 1) {
    throw CommandError(kExitUsage, u"the federation file holds one scoring group: give --group once"_qs);
  }
  const auto store = openForReading(invocation, path);
  const QString group = invocation.groups.isEmpty() ? QString() : existingRecord(*store, invocation.groups[0], u"G ");
  const core::PreparedProgramFolder programFolder = core::PrepareProgramFolder(QCoreApplication::applicationFilePath());
  core::ListRequest listRequest;
  listRequest.list = QStringLiteral("series");
  listRequest.title = invocation.title;
  if (!group.isEmpty()) {
    listRequest.groups = {group};
  }
  const core::IniDocument trgIni = core::ReadProgramSettings(programFolder.path);
  if (const std::optional<QString> error = core::ListRequestError(*store, trgIni, listRequest)) {
    throw CommandError(kExitUsage, *error);
  }
  auto settings = core::RequestSettings(*store, trgIni, listRequest).value();
  if (group.isEmpty()) {
    settings.grouping = core::Grouping::AlleMeldungen;  // the master data's series: all entries
  }
  // The series list is built, not written: the file takes the series it scored.
  const core::ListEnvironment environment{programFolder.path, QDateTime::currentDateTime(), core::Language::German};
  const core::ResultListBuild build =
      core::BuildResultList(*store, settings, environment, trgIni, false, invocation.reporter);
  // A regatta scored in groups may make no series of all its entries (a
  // class boat without a yardstick): the engine's error about some group's
  // boat helps less than the groups to choose from.
  const QStringList choices = group.isEmpty() ? groupChoices(*store) : QStringList();
  if (build.series.gesamtzahl == 0 && !build.errors.isEmpty() && !choices.isEmpty()) {
    throw CommandError(kExitUsage, QStringLiteral("the entries of the regatta are not scored as one series; give "
                                                  "the scoring group the federation file is for with --group: ") +
                                       choices.join(QStringLiteral(", ")));
  }
  const core::gDataType& series = keptSeries(build);
  const core::FederationResultFile file =
      core::FederationResultXml(*store, group, series, build.seriesBoats, core::ListNameText(settings.page.listenname));
  const QString out = invocation.out.isEmpty() ? core::FederationResultPath(programFolder.path, store->filename(),
                                                                            QDateTime::currentDateTime())
                                               : invocation.out;
  refuseRegattaAsOutput(*store, out);
  if (!QDir().mkpath(QFileInfo(out).absolutePath())) {
    throw CommandError(kExitFailure, u"cannot create the folder of "_qs + out);
  }
  if (const auto error = core::WriteFileAtomically(out, core::FederationResultBytes(file))) {
    throw CommandError(kExitFailure, *error);
  }
  printLine(QFileInfo(out).absoluteFilePath());
  if (file.noRegattaNumber) {
    printErrorLine(
        u"trg-cli export-federation: no federation regatta number is stored; the file says NULL "
        u"(trg-cli federation-take sets it from the federation's calendar)"_qs);
  }
  return kExitOk;
}

}  // namespace trg::cli
