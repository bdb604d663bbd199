// Publishing a series result: trg-cli publish sends it to the regatta
// portal (core/lists/portal_result), trg-cli export-federation writes the
// federation's XML file (core/lists/federation_result), from the regatta
// file's master data or one scoring group; sending that file is `trg-cli
// federation-send`. The regatta file and trg.ini are only read.
#include "cli/commands.h"

#include "core/base/atomic_file.h"
#include "core/base/program_folder.h"
#include "core/base/program_folder_files.h"
#include "core/federation/network_settings.h"
#include "core/lists/federation_result.h"
#include "core/lists/list_request.h"
#include "core/lists/portal_result.h"
#include "core/scoring/scoring_request.h"
#include "core/store/master_data.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace trg::cli {
namespace {

// The series of `group` (empty: all entries) as the series list scores it:
// a group by itself, all entries by the regatta's kind. Exit 2 when the
// engine refuses or no race was sailed.
core::ScoredGroup scoredSeries(const core::TData_RaceFile& store, const core::ListViewSettings& settings,
                               const QString& group) {
  core::ScoringRequest request;
  request.races = settings.races;
  if (group.isEmpty()) {
    request.special = store.Getkey(core::kMasterDataSection, u"Zentral_TRGTyp") == u"Klasse"
                          ? core::SpecialCalculation::ClassOverall
                          : core::SpecialCalculation::YardOverall;
  }
  core::ScoredGroup scored = core::ScoreGroup(store, group, request);
  if (!scored.error.isEmpty()) {
    throw CommandError(kExitUsage, u"no series result: "_qs + quoted(scored.error));
  }
  if (scored.series.gesamtzahl == 0) {
    throw CommandError(kExitUsage, u"no series result: no race sailed yet"_qs);
  }
  return scored;
}

}  // namespace

int runPublish(const Invocation& invocation) {
  const QString path = requireArgument(invocation, 0, "FILE");
  const auto store = openForReading(invocation, path);
  core::ListRequest request;
  request.list = QStringLiteral("series");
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
  core::PortalListChoice choice = core::PortalChoiceOf(*store, settings, 0, page);
  const QString firstGroup = choice.grouped ? choice.checkedGroups.value(0).section(u';', 0, 0) : QString();
  choice.starters = scoredSeries(*store, settings, firstGroup).series.gesamtzahl;

  const core::NetworkSettings network =
      core::ReadNetworkSettings(core::IniFile(core::FindPathIgnoringCase(programFolder.path, u"trg.ini"_qs)));
  const core::ErrLogger log;  // on standard error
  const core::PortalSendResult sent =
      core::SendPortalResult(*store, choice, core::ReadPortalAccount(*store), network, log, QDir::homePath(),
                             QDateTime::currentDateTime(), [](const QString&) {});
  if (!sent.file.isEmpty()) {
    printLine(sent.file);
  }
  if (!sent.sent) {
    throw CommandError(sent.refused ? kExitUsage : kExitFailure, sent.failure);
  }
  printLine(u"HTTP "_qs + QString::number(sent.status));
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
  if (!group.isEmpty()) {
    listRequest.groups = {group};
  }
  const auto settings =
      core::RequestSettings(*store, core::ReadProgramSettings(programFolder.path), listRequest).value();

  const core::ScoredGroup scored = scoredSeries(*store, settings, group);
  const core::FederationResultFile file = core::FederationResultXml(*store, group, scored.series, scored.seriesBoats);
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
    printErrorLine(u"trg-cli export-federation: no federation regatta number is stored; the file says NULL"_qs);
  }
  return kExitOk;
}

}  // namespace trg::cli
