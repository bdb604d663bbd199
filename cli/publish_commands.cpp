// trg-cli export-federation: the series result as the federation's XML
// file (core/lists/federation_result), from the regatta file's master data
// or one scoring group. The regatta file and trg.ini are only read; sending
// the file is `trg-cli federation-send`.
#include "cli/commands.h"

#include "core/base/atomic_file.h"
#include "core/base/program_folder.h"
#include "core/lists/federation_result.h"
#include "core/lists/list_request.h"
#include "core/scoring/scoring_request.h"
#include "core/store/master_data.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace trg::cli {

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

  // The series as the series list scores it: a group by itself, all entries
  // by the regatta's kind.
  core::ScoringRequest request;
  request.races = settings.races;
  if (group.isEmpty()) {
    request.special = store->Getkey(core::kMasterDataSection, u"Zentral_TRGTyp") == u"Klasse"
                          ? core::SpecialCalculation::ClassOverall
                          : core::SpecialCalculation::YardOverall;
  }
  const core::ScoredGroup scored = core::ScoreGroup(*store, group, request);
  if (!scored.error.isEmpty()) {
    throw CommandError(kExitUsage, u"no series result: "_qs + quoted(scored.error));
  }
  if (scored.series.gesamtzahl == 0) {
    throw CommandError(kExitUsage, u"no series result: no race sailed yet"_qs);
  }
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
