// The commands of trg-cli, one function each; main.cpp lists them.
#pragma once

#include "cli/cli_support.h"

namespace trg::cli {

// Every command takes the parsed Invocation and returns its exit code. The definitions in
// course_commands.cpp, federation_commands.cpp and club_import_command.cpp return kExitOk on
// success. They report a usage problem or a failure by throwing CommandError with kExitUsage or
// kExitFailure, not by returning another code.
int runKeys(const Invocation& invocation);
int runGet(const Invocation& invocation);
int runSet(const Invocation& invocation);
int runNew(const Invocation& invocation);
int runDump(const Invocation& invocation);
int runEntries(const Invocation& invocation);
int runGroups(const Invocation& invocation);
int runEntryNew(const Invocation& invocation);
int runEntryDelete(const Invocation& invocation);
int runGroupNew(const Invocation& invocation);
int runGroupDelete(const Invocation& invocation);
int runRaceCopy(const Invocation& invocation);
int runRaceDelete(const Invocation& invocation);
int runRaceFinal(const Invocation& invocation);
int runDecision(const Invocation& invocation);
int runDecisions(const Invocation& invocation);
int runSplit(const Invocation& invocation);
int runList(const Invocation& invocation);
int runScore(const Invocation& invocation);
int runRaceExport(const Invocation& invocation);
int runRaceImport(const Invocation& invocation);
int runCertSearch(const Invocation& invocation);
int runIrcSearch(const Invocation& invocation);
int runYardstickSearch(const Invocation& invocation);
int runCertRefresh(const Invocation& invocation);
// runCourse needs FILE as argument 0, exactly one --group and a --race. It checks both options
// before it opens the file.
int runCourse(const Invocation& invocation);
int runServe(const Invocation& invocation);
int runPublishSite(const Invocation& invocation);
// runGpsDistance, runGpsBearing and runGpsDestination work from their positional arguments alone
// and open no regatta file. Each position takes two arguments, latitude then longitude.
int runGpsDistance(const Invocation& invocation);
int runGpsBearing(const Invocation& invocation);
int runGpsDestination(const Invocation& invocation);
int runImportText(const Invocation& invocation);
int runImportTrg(const Invocation& invocation);
int runImportPortalExport(const Invocation& invocation);
int runImportEntryFile(const Invocation& invocation);
int runImportSwiss(const Invocation& invocation);
int runImportBlw(const Invocation& invocation);
int runExportBlw(const Invocation& invocation);
int runClubSearch(const Invocation& invocation);
int runExportFederation(const Invocation& invocation);
int runAssign(const Invocation& invocation);
int runSplitFleets(const Invocation& invocation);
// The federation commands from here to runFederationTake take the account from the regatta file
// given as argument 0. Only runFederationTake saves that file.
int runFederationClasses(const Invocation& invocation);
int runFederationYardsticks(const Invocation& invocation);
int runFederationCalendar(const Invocation& invocation);
int runFederationPerson(const Invocation& invocation);
int runFederationSend(const Invocation& invocation);
int runFederationTake(const Invocation& invocation);
int runPublish(const Invocation& invocation);
int runPortalAccount(const Invocation& invocation);
int runFinish(const Invocation& invocation);
int runStart(const Invocation& invocation);
int runCheck(const Invocation& invocation);
int runCertApply(const Invocation& invocation);
int runYardstickImport(const Invocation& invocation);
// runClubImport refuses with a usage error when the chosen club database already holds clubs and
// --replace is not given.
int runClubImport(const Invocation& invocation);
int runHistory(const Invocation& invocation);
int runRestore(const Invocation& invocation);

}  // namespace trg::cli
