// The group tools: the automatic group assignment of one group (`assign`)
// and the fleet split (`split-fleets`), as the desktop program's windows run
// them (core/groups). Both write and save at once; a check or question that
// stops them, a refused assignment, or an error, leaves the file as it was;
// `assign --dry-run` only prints the plan.
#include "cli/commands.h"
#include "cli/messages.h"

#include "core/base/program_folder.h"
#include "core/entries/entry_record.h"
#include "core/groups/fleet_split.h"
#include "core/groups/group_assignment.h"
#include "core/lists/list_files.h"
#include "core/lists/list_request.h"

#include <QCoreApplication>
#include <QDateTime>

#include <initializer_list>
#include <utility>

namespace trg::cli {
namespace {

// The value of option `name` among `choices` (text, value); none given: the first.
template <typename Choice>
Choice choiceOf(const QString& given, const char* name, std::initializer_list<std::pair<const char*, Choice>> choices) {
  // An empty option picks the first pair listed, so the order of each choice list sets its
  // default; for example, --add defaults to "all" and --rating to "gph".
  if (given.isEmpty()) {
    return choices.begin()->second;
  }
  // names collects each text as the loop passes it. When nothing matches, the loop ends with the
  // full list for the message, e.g. `--order takes zigzag|loop, not "spiral"`. Matching is exact
  // and case-sensitive.
  QStringList names;
  for (const auto& [text, value] : choices) {
    if (given == QLatin1String(text)) {
      return value;
    }
    names.append(QLatin1String(text));
  }
  throw CommandError(kExitUsage,
                     QStringLiteral("%1 takes %2, not \"%3\"").arg(QLatin1String(name), names.join(u'|'), given));
}

// Answers every yes/no question with the fixed --yes value and keeps the text of the last question
// asked. A Stopped run can then quote it in its error.
class AnswerQuestioner final : public core::Questioner {
 public:
  explicit AnswerQuestioner(bool yes) : yes_(yes) {}
  bool askYesNo(const QString& text) override {
    asked = text;
    return yes_;
  }
  QString asked;

 private:
  bool yes_;
};

QString boatsOrNone(const QStringList& boats) {
  return boats.isEmpty() ? QStringLiteral("none") : boats.join(QStringLiteral(", "));
}

// Puts the quoted sail, the race number and the conflict's first and second values into one line;
// the race is filled by its own arg call because it is a number.
QString conflictText(const core::StartConflict& conflict) {
  return QStringLiteral("%1 in race %2: %3, %4")
      .arg(quoted(conflict.sail))
      .arg(conflict.race)
      .arg(conflict.first, conflict.second);
}

// The first conflict that refuses the run, as the error names it.
QString refusal(const core::AssignmentPlan& plan) {
  // Only a conflict whose race has sailed refuses the run. The first such conflict is named, and
  // an empty string comes back when there is none.
  for (const core::StartConflict& conflict : plan.conflicts) {
    if (conflict.sailed) {
      return u"refused: two start times for "_qs + conflictText(conflict) +
             u"; the race has results, so the series would fail (E:610). Nothing was assigned."_qs;
    }
  }
  return {};
}

// Prints the three boat lists, with "none" for an empty one, and then every start conflict, marked
// as refusing or not.
void printPlan(const core::AssignmentPlan& plan) {
  printLine(u"in: "_qs + boatsOrNone(plan.boatsIn));
  printLine(u"out: "_qs + boatsOrNone(plan.boatsOut));
  printLine(u"with results: "_qs + boatsOrNone(plan.withResults));
  for (const core::StartConflict& conflict : plan.conflicts) {
    printLine(u"start conflict: "_qs + conflictText(conflict) +
              (conflict.sailed ? u" (the race has results: refused)"_qs : u" (no results yet)"_qs));
  }
}

void printLog(const QStringList& log) {
  for (const QString& line : log) {
    printLine(line);
  }
}

// The rows the split deals: the entry list or the series result the list
// window would have built last, of `--source-group` or of all entries.
QStringList splitSource(const Invocation& invocation, const core::TData_RaceFile& store, core::SplitSource source) {
  // Builds a list request as the list window would, lets the list code check it, builds the list
  // and returns its row IDs. List errors are printed but do not stop the split.
  core::ListRequest request;
  const bool entries = source == core::SplitSource::EntryList;
  // Only the entry-list source returns the built entry rows as they are; every other source,
  // gold-silver included, uses the series order of the series result.
  request.list = entries ? QStringLiteral("entries") : QStringLiteral("series");
  request.sort = invocation.sort;
  // The race list is converted only when --races is given; otherwise the request keeps an empty
  // races value.
  request.races = invocation.races.isEmpty() ? QString() : raceListArgument(store, invocation.races);
  if (!invocation.sourceGroup.isEmpty()) {
    request.groups.append(existingRecord(store, invocation.sourceGroup, u"G "));
  }
  // trg.ini is read from the program folder that PrepareProgramFolder derives from the running
  // executable's path.
  const core::PreparedProgramFolder programFolder = core::PrepareProgramFolder(QCoreApplication::applicationFilePath());
  const core::IniDocument trgIni = core::ReadProgramSettings(programFolder.path);
  // A request the list code rejects stops the command with that code's own message, as a usage
  // error.
  if (const std::optional<QString> error = core::ListRequestError(store, trgIni, request)) {
    throw CommandError(kExitUsage, *error);
  }
  std::optional<core::ListViewSettings> settings = core::RequestSettings(store, trgIni, request);
  // Without --source-group the grouping is set to all entries, so the rows cover the whole regatta
  // rather than one group.
  if (request.groups.isEmpty()) {
    settings->grouping = core::Grouping::AlleMeldungen;
  }
  const core::ListEnvironment environment{programFolder.path, QDateTime::currentDateTime(), core::Language::German};
  const core::ResultListBuild build =
      core::BuildList(store, *settings, environment, trgIni, false, invocation.reporter);
  for (const QString& error : build.errors) {
    printErrorLine(u"trg-cli split-fleets: "_qs + quoted(error));
  }
  return entries ? build.entries : core::SeriesOrder(build.series, build.seriesBoats);
}

}  // namespace

int runAssign(const Invocation& invocation) {
  const auto store = openForWriting(invocation, requireArgument(invocation, 0, "FILE"));
  // Exactly one --group is required; none or two are usage errors.
  if (invocation.groups.size() != 1) {
    throw CommandError(kExitUsage, QStringLiteral("assign takes exactly one --group"));
  }
  core::AssignmentOptions options;
  // existingRecord with the "G " prefix resolves the --group text to the group record used for the
  // bounds and the run.
  options.group = existingRecord(*store, invocation.groups.first(), u"G ");
  options.assign = choiceOf<core::AssignChoice>(invocation.add, "--add",
                                                {{"all", core::AssignChoice::AllMatching},
                                                 {"alone", core::AssignChoice::OnlyUngrouped},
                                                 {"none", core::AssignChoice::None}});
  options.unassign = choiceOf<core::UnassignChoice>(
      invocation.remove, "--remove",
      {{"all", core::UnassignChoice::AllNotMatching}, {"none", core::UnassignChoice::None}});
  options.certificate = choiceOf<core::CertificateChoice>(invocation.certificate, "--certificate",
                                                          {{"any", core::CertificateChoice::Any},
                                                           {"orcint", core::CertificateChoice::OrcInt},
                                                           {"club", core::CertificateChoice::OrcClub}});
  options.racerCruiser = choiceOf<core::RacerCruiserChoice>(invocation.racerCruiser, "--racer-cruiser",
                                                            {{"any", core::RacerCruiserChoice::Any},
                                                             {"cruiser", core::RacerCruiserChoice::Cruiser},
                                                             {"racer", core::RacerCruiserChoice::Racer}});
  options.rating = choiceOf<core::RatingChoice>(invocation.rating, "--rating",
                                                {{"gph", core::RatingChoice::Gph}, {"cdl", core::RatingChoice::Cdl}});
  options.boatType = invocation.boatType;
  options.club = invocation.club;
  // As the window stores a typed bound; an option not given is null, "" clears the bound.
  if (!invocation.low.isNull()) {
    store->Setkey(options.group, u"grenzeLo", 0, 0, invocation.low);
  }
  if (!invocation.high.isNull()) {
    store->Setkey(options.group, u"grenzeHi", 0, 0, invocation.high);
  }
  // The dry run only plans. A planning failure exits as a failure. A refused plan is printed first
  // and then ends as a usage error. Nothing is saved in any of these cases.
  if (invocation.dryRun) {
    const core::AssignmentPlan plan = core::PlanAssignment(*store, options);
    if (plan.failure) {
      throw CommandError(kExitFailure, *plan.failure);
    }
    printPlan(plan);
    if (plan.refused()) {
      throw CommandError(kExitUsage, refusal(plan));
    }
    return kExitOk;
  }
  // Without --yes every question gets No. If the run then ends Stopped, the error quotes the last
  // question asked.
  AnswerQuestioner questioner(invocation.yes);
  const core::AssignmentRun run = core::RunAssignment(*store, options, invocation.reporter, questioner);
  // Every outcome other than Done throws, so only a completed assignment reaches the save.
  switch (run.outcome) {
    case core::AssignmentOutcome::Stopped:
      throw CommandError(kExitUsage, quoted(questioner.asked) + u" Nothing was assigned; --yes answers Yes."_qs);
    case core::AssignmentOutcome::Failed:
      throw CommandError(kExitFailure, QStringLiteral("nothing was assigned"));
    case core::AssignmentOutcome::Refused:
      throw CommandError(kExitUsage, refusal(run.plan));
    case core::AssignmentOutcome::Done:
      break;
  }
  // The run's log is printed after the save, so its lines appear only once saveOrFail has
  // returned.
  saveOrFail(*store);
  printLog(run.log);
  return kExitOk;
}

int runSplitFleets(const Invocation& invocation) {
  const auto store = openForWriting(invocation, requireArgument(invocation, 0, "FILE"));
  // --by has no default: it is checked here because choiceOf would otherwise take "entries" for an
  // empty value.
  if (invocation.by.isEmpty()) {
    throw CommandError(kExitUsage, QStringLiteral("missing --by entries|results|gold-silver"));
  }
  core::FleetSplitOptions options;
  options.source = choiceOf<core::SplitSource>(invocation.by, "--by",
                                               {{"entries", core::SplitSource::EntryList},
                                                {"results", core::SplitSource::SeriesResult},
                                                {"gold-silver", core::SplitSource::GoldSilver}});
  options.order = choiceOf<core::SplitOrder>(invocation.order, "--order",
                                             {{"zigzag", core::SplitOrder::ZigZag}, {"loop", core::SplitOrder::Loop}});
  const bool gold = options.source == core::SplitSource::GoldSilver;
  const qsizetype targets = invocation.groups.size();
  // Gold-silver needs exactly two target groups, while the other splits take two to six; seven
  // --group options, for example, are refused.
  if (gold ? targets != 2 : targets < 2 || targets > 6) {
    throw CommandError(kExitUsage, gold ? QStringLiteral("gold-silver takes two --group targets")
                                        : QStringLiteral("split-fleets takes two to six --group targets"));
  }
  for (const QString& group : invocation.groups) {
    // Targets keep the order of the --group options; the 1-based numbers in dealt below index into
    // this list.
    options.targets.append(existingRecord(*store, group, u"G "));
  }
  if (gold) {
    bool number = false;
    // toInt reports failure for text such as "ten" or an empty value, so a missing --gold is
    // caught here, along with zero and negative counts.
    options.gold = invocation.gold.toInt(&number);
    if (!number || options.gold < 1) {
      throw CommandError(kExitUsage, QStringLiteral("gold-silver needs --gold N, the number of boats in gold"));
    }
  } else if (!invocation.gold.isEmpty()) {
    throw CommandError(kExitUsage, QStringLiteral("--gold goes with --by gold-silver"));
  }
  const QStringList source = splitSource(invocation, *store, options.source);
  // The row count and the options are checked together before anything is written; englishText
  // renders the problem for the message.
  if (const auto problem = core::FleetSplitProblem(static_cast<int>(source.size()), options)) {
    throw CommandError(kExitUsage, englishText(*problem));
  }
  (void)core::SplitFleet(*store, source, options, invocation.yes);  // the window's log
  saveOrFail(*store);
  // A line per boat in the order dealt: ID, sail number, helm, the group it went to.
  const std::vector<int> dealt = core::SplitTargets(static_cast<int>(source.size()), options);
  for (qsizetype i = 0; i < source.size(); ++i) {
    const QString& id = source[i];
    // The sail number is passed through simplified() so stray whitespace in the stored value does
    // not break the tab-separated line.
    printLine(QStringList{id, store->Getkey(id, u"Nat+Segelnr").simplified(), core::HelmListName(*store, id),
                          options.targets[dealt[static_cast<std::size_t>(i)] - 1]}
                  .join(u'\t'));
  }
  return kExitOk;
}

}  // namespace trg::cli
