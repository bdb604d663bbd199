// The protest desk from the command line: a race marked final (or reopened),
// a jury decision shown and applied, and the jury's list.
// Core units: races/final_races, races/jury_decision, lists/jury_list,
// scoring/race_status.
#include "cli/commands.h"
#include "cli/json_writer.h"

#include "core/base/atomic_file.h"
#include "core/base/value_text.h"
#include "core/lists/jury_list.h"
#include "core/races/final_races.h"
#include "core/races/finish_taking.h"
#include "core/races/jury_decision.h"
#include "core/scoring/points_text.h"
#include "core/scoring/race_status.h"

#include <QDateTime>

namespace trg::cli {
namespace {

// Joins the "Name" key of each group with ", ", in the order given; an empty list gives an empty
// string.
QString groupNames(const core::TData_RaceFile& store, const QStringList& groups) {
  QStringList names;
  for (const QString& group : groups) {
    names.append(store.Getkey(group, u"Name"));
  }
  return names.join(QStringLiteral(", "));
}

// The code, penalty or redress the options give; every mistake is a usage
// error.
void setWhatIsDecided(const Invocation& invocation, core::JuryDecision& decision) {
  // Counts the kinds given, one per non-empty option. --points counts on its own only without
  // --redress, because with --redress c it is the redress's points. For example, --redress c
  // --points 3 gives 0+1+0 = 1, while --code X --points 3 gives 2 and is refused.
  const int kinds = !invocation.code.isEmpty() + !invocation.redress.isEmpty() +
                    (!invocation.points.isEmpty() && invocation.redress.isEmpty());
  if (kinds != 1) {
    throw CommandError(kExitUsage, QStringLiteral("give one of --code CODE, --points P or --redress a|b|c"));
  }
  double points = 0;
  // Parsed here for the checks further down, with a comma taken as the decimal point, so "2,5"
  // reads as 2.5; a result of 0 from TryTextToFloat counts as success. The parse result matters
  // only when --points is given.
  const bool pointsRead = core::TryTextToFloat(QString(invocation.points).replace(u',', u'.'), points) == 0;
  if (!invocation.code.isEmpty()) {
    decision.kind = core::DecisionKind::Code;
    // Trimmed and upper-cased before the lookup, so case and surrounding blanks do not matter; the
    // error quotes the option as typed.
    decision.code = invocation.code.trimmed().toUpper();
    if (!core::DecisionCodes().contains(decision.code)) {
      throw CommandError(kExitUsage, QStringLiteral("unknown code \"%1\"; one of %2")
                                         .arg(invocation.code, core::DecisionCodes().join(QStringLiteral(", "))));
    }
    return;
  }
  const bool individual = invocation.redress == u"c";
  if (!invocation.redress.isEmpty()) {
    if (invocation.redress != u"a" && invocation.redress != u"b" && !individual) {
      throw CommandError(kExitUsage, QStringLiteral("--redress is a, b or c"));
    }
    // The two sides are equal when c comes without points (true == true) or a or b comes with
    // points (false == false); both are refused.
    if (individual == invocation.points.isEmpty()) {
      throw CommandError(kExitUsage, QStringLiteral("--points P goes with --redress c, and only with it"));
    }
    decision.kind = core::DecisionKind::Redress;
    decision.redress = invocation.redress == u"a"   ? core::RedressKind::AllRaces
                       : invocation.redress == u"b" ? core::RedressKind::PreviousRaces
                                                    : core::RedressKind::Individual;
  } else {
    // Only --points was given: a plain award of points with no redress.
    decision.kind = core::DecisionKind::Points;
  }
  // Zero points pass; negative or unreadable points are refused.
  if (!invocation.points.isEmpty() && (!pointsRead || points < 0)) {
    throw CommandError(kExitUsage, QStringLiteral("--points: \"%1\" is no number of points").arg(invocation.points));
  }
  // The points are kept as typed, comma included, not as the parsed number; a code decision has
  // already returned before this line.
  decision.points = invocation.points;
}

// The decision the options describe; every mistake is a usage error.
core::JuryDecision decisionOf(const Invocation& invocation, const core::TData_RaceFile& store) {
  // The checks run in this order: hearing, race and sail given, race number, boat, boat in race,
  // then the kind. The first problem found is the one reported.
  core::JuryDecision decision;
  decision.hearing = invocation.hearing.trimmed();
  if (decision.hearing.isEmpty()) {
    throw CommandError(kExitUsage, QStringLiteral("--hearing NO is needed"));
  }
  if (invocation.race.isEmpty() || invocation.sail.isEmpty()) {
    throw CommandError(kExitUsage, QStringLiteral("--race N and --sail SAILNO are needed"));
  }
  decision.race = raceArgument(store, invocation.race, "--race");
  // The sail number is looked up among the document's "M " sections, and the boat must be the only
  // match.
  const QStringList boats = core::BoatsWithSailNumber(store, store.document().sectionNames(u"M "), invocation.sail);
  if (boats.size() != 1) {
    throw CommandError(
        kExitUsage,
        boats.isEmpty()
            ? QStringLiteral("sail number \"%1\": no boat has it").arg(invocation.sail)
            : QStringLiteral("sail number \"%1\" fits several boats; give the nation too").arg(invocation.sail));
  }
  decision.entryId = boats.front();
  // No groups for this boat and race means the boat does not sail the race. This is refused before
  // the kind of decision is checked.
  if (core::DecisionGroups(store, decision).isEmpty()) {
    throw CommandError(
        kExitUsage,
        QStringLiteral("%1 does not sail race %2").arg(boatText(store, decision.entryId)).arg(decision.race));
  }
  setWhatIsDecided(invocation, decision);
  return decision;
}

// A rank of 0 prints as "-", any other rank as its number.
QString rankText(int rank) { return rank == 0 ? QStringLiteral("-") : QString::number(rank); }

void printPreview(const core::TData_RaceFile& store, const core::JuryDecision& decision,
                  const std::vector<core::GroupPreview>& groups) {
  printLine(QStringLiteral("hearing %1, race %2, %3: %4 -> %5")
                .arg(decision.hearing)
                .arg(decision.race)
                .arg(boatText(store, decision.entryId), core::StoredResultText(store, decision.entryId, decision.race),
                     core::DecisionText(decision)));
  for (const core::GroupPreview& group : groups) {
    printLine(QString());
    printLine(group.name + QStringLiteral(" (") + group.groupId + QStringLiteral("): without / with the decision"));
    // A group whose preview failed shows only its error and no table.
    if (!group.error.isEmpty()) {
      printLine(QStringLiteral("  error: ") + quoted(group.error));
      continue;
    }
    // Negative field widths align left and positive ones right: the sail column is 14 characters
    // aligned left, ranks are 4 and totals 8 aligned right, as in the rows below.
    printLine(QStringLiteral("  %1 %2 %3   %4 %5")
                  .arg(u"sail"_qs, -14)
                  .arg(u"rank"_qs, 4)
                  .arg(u"total"_qs, 8)
                  .arg(u"rank"_qs, 4)
                  .arg(u"total"_qs, 8));
    for (const core::PreviewRow& row : group.rows) {
      // A trailing " *" marks a row whose moved() is true.
      printLine(QStringLiteral("  %1 %2 %3   %4 %5%6")
                    .arg(row.sail, -14)
                    .arg(rankText(row.rankBefore), 4)
                    .arg(core::PointsFigure(row.totalBefore), 8)
                    .arg(rankText(row.rankAfter), 4)
                    .arg(core::PointsFigure(row.totalAfter), 8)
                    .arg(row.moved() ? QStringLiteral("  *") : QString()));
    }
  }
}

// The earlier stored result comes in as before from the caller, who reads it ahead of any change
// to the store.
void writePreviewJson(const core::TData_RaceFile& store, const core::JuryDecision& decision, const QString& before,
                      const std::vector<core::GroupPreview>& groups, bool applied) {
  JsonWriter json(stdout);
  json.beginObject();
  json.key("hearing");
  json.value(decision.hearing);
  json.key("race");
  json.value(decision.race);
  json.key("id");
  json.value(decision.entryId);
  json.key("sailNumber");
  // The sail number comes from the store's "Nat+Segelnr" key with its whitespace collapsed, not
  // from the preview rows.
  json.value(store.Getkey(decision.entryId, u"Nat+Segelnr").simplified());
  json.key("before");
  json.value(before);
  json.key("decision");
  json.value(core::DecisionText(decision));
  json.key("applied");
  json.value(applied);
  json.key("groups");
  json.beginArray();
  for (const core::GroupPreview& group : groups) {
    json.beginObject();
    json.key("group");
    json.value(group.groupId);
    json.key("name");
    json.value(group.name);
    // The error key is written for every group, and it is empty when that group's preview worked.
    json.key("error");
    json.value(group.error);
    json.key("boats");
    json.beginArray();
    for (const core::PreviewRow& row : group.rows) {
      json.beginObject();
      json.key("id");
      json.value(row.entryId);
      json.key("sailNumber");
      json.value(row.sail);
      json.key("rankBefore");
      json.value(row.rankBefore);
      json.key("totalBefore");
      json.value(row.totalBefore);
      json.key("rankAfter");
      json.value(row.rankAfter);
      json.key("totalAfter");
      json.value(row.totalAfter);
      json.key("moved");
      json.value(row.moved());
      json.endObject();
    }
    json.endArray();
    json.endObject();
  }
  json.endArray();
  json.endObject();
  json.finish();
}

}  // namespace

int runRaceFinal(const Invocation& invocation) {
  const auto store = openForWriting(invocation, requireArgument(invocation, 0, "FILE"));
  const int race = raceArgument(*store, requireArgument(invocation, 1, "RACE"), "RACE");
  // At most one group may be named; when none is named, only stays empty.
  if (invocation.groups.size() > 1) {
    throw CommandError(kExitUsage, QStringLiteral("--group names one group here"));
  }
  const QString only =
      invocation.groups.isEmpty() ? QString() : existingRecord(*store, invocation.groups.front(), u"G ");
  const QStringList groups = core::GroupsOfRace(*store, race, only);
  if (groups.isEmpty()) {
    throw CommandError(kExitUsage, QStringLiteral("no group sails race %1").arg(race));
  }
  // Any non-blank --reopen text means reopen.
  const bool reopen = !invocation.reopen.trimmed().isEmpty();
  if (!reopen) {
    // Every group is checked before anything is set, so a race still running in one group leaves
    // all the groups unchanged.
    for (const QString& group : groups) {
      if (core::CurrentRaceState(*store, group, race) == core::RaceState::Running) {
        throw CommandError(kExitUsage, QStringLiteral("race %1 of %2 is still being timed: some of its boats have "
                                                      "no result yet; nothing was changed")
                                           .arg(race)
                                           .arg(store->Getkey(group, u"Name")));
      }
    }
  }
  core::SetRaceFinal(*store, race, groups, !reopen);
  // Saved with a change note that names the race-final command.
  saveOrFail(*store, commandNote(invocation, "race-final"));
  printLine(QStringLiteral("race %1 %2: %3")
                .arg(race)
                .arg(reopen ? QStringLiteral("provisional again") : QStringLiteral("final"))
                .arg(groupNames(*store, groups)));
  return kExitOk;
}

int runDecision(const Invocation& invocation) {
  const QString path = requireArgument(invocation, 0, "FILE");
  const bool json = jsonFormatRequested(invocation.format);
  // Preview only: the file is opened for reading, and nothing is applied or saved.
  if (invocation.preview) {
    const core::TData_RaceFile* store = openForReading(invocation, path);
    const core::JuryDecision decision = decisionOf(invocation, *store);
    const std::vector<core::GroupPreview> groups = core::PreviewDecision(*store, decision);
    if (json) {
      writePreviewJson(*store, decision, core::StoredResultText(*store, decision.entryId, decision.race), groups,
                       false);
    } else {
      printPreview(*store, decision, groups);
    }
    return kExitOk;
  }
  const auto store = openForWriting(invocation, path);
  const core::JuryDecision decision = decisionOf(invocation, *store);
  // The preview and the earlier result text are taken before ApplyDecision, so they describe the
  // store without the decision.
  const std::vector<core::GroupPreview> groups = core::PreviewDecision(*store, decision);
  const QString before = core::StoredResultText(*store, decision.entryId, decision.race);
  // Text output shows the preview before the decision is applied; JSON output is written only
  // after saveOrFail returns.
  if (!json) {
    printPreview(*store, decision, groups);
  }
  core::ApplyDecision(*store, decision, QDateTime::currentDateTime());
  core::ChangeNote note = commandNote(invocation, "decision");
  // The change note carries the hearing number beside the command name.
  note.hearing = decision.hearing;
  saveOrFail(*store, note);
  if (json) {
    writePreviewJson(*store, decision, before, groups, true);
  } else {
    printLine(QString());
    printLine(QStringLiteral("applied: hearing %1").arg(decision.hearing));
  }
  return kExitOk;
}

int runDecisions(const Invocation& invocation) {
  const auto* store = openForReading(invocation, requireArgument(invocation, 0, "FILE"));
  const bool json = jsonFormatRequested(invocation.format);
  // With --out, the jury list page is written to that file instead of printing the list, and only
  // the file's path is printed.
  if (!invocation.out.isEmpty()) {
    refuseRegattaAsOutput(*store, invocation.out);
    if (const std::optional<QString> error =
            core::WriteFileAtomically(invocation.out, core::JuryListPage(*store).toUtf8())) {
      throw CommandError(kExitFailure, *error);
    }
    printLine(invocation.out);
    return kExitOk;
  }
  const std::vector<QStringList> rows = core::JuryListRows(*store);
  if (json) {
    // The keys name the row's columns by position: entry i of a row goes under kKeys[i], so every
    // row needs at least eight entries, in this order.
    static constexpr std::array<std::string_view, 8> kKeys = {"hearing", "race",   "sailNumber", "name",
                                                              "groups",  "before", "decision",   "when"};
    JsonWriter writer(stdout);
    writer.beginObject();
    writer.key("decisions");
    writer.beginArray();
    for (const QStringList& row : rows) {
      writer.beginObject();
      for (std::size_t i = 0; i < kKeys.size(); ++i) {
        writer.key(kKeys[i]);
        writer.value(row[static_cast<qsizetype>(i)]);
      }
      writer.endObject();
    }
    writer.endArray();
    writer.endObject();
    writer.finish();
    return kExitOk;
  }
  // Plain output: the headings, then one line per decision, with the fields separated by tabs.
  printLine(core::JuryListHeadings().join(u'\t'));
  for (const QStringList& row : rows) {
    printLine(row.join(u'\t'));
  }
  return kExitOk;
}

}  // namespace trg::cli
