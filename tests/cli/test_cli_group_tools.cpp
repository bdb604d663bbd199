// trg-cli assign and split-fleets end to end on the sample regatta.
#include "support/cli_runner.h"

#include <gtest/gtest.h>

namespace trg::test {
namespace {

class CliGroupTools : public SampleRegattaTest {
 protected:
  // Inserts the regatta file after the command name, so argument lists read like the command line
  // without the file.
  CliRun run(QStringList arguments) {
    arguments.insert(1, file());
    return runCli(arguments);
  }
  // Lists a group's entries and keeps the first tab-separated field of each line; mid(1) skips the
  // header line. EXPECT_EQ is used because gtest's ASSERT macros cannot be used in a function that
  // returns a value.
  QStringList entriesOf(const QString& group) {
    const CliRun listed = run({u"entries"_qs, u"--group"_qs, group});
    EXPECT_EQ(listed.exitCode, 0) << listed.err.toStdString();
    QStringList ids;
    for (const QString& line : listed.out.split(u'\n', Qt::SkipEmptyParts).mid(1)) {
      ids.append(line.section(u'\t', 0, 0));
    }
    return ids;
  }
  // Raw file bytes, for checking that a dry run or a refused run wrote nothing.
  QByteArray bytes() const { return folder.read(QStringLiteral("r.trg")); }
};

// --high is given empty; the test checks only the lower bound. 100 is stored as grenzeLo, and
// every member of G 2 must then have a Yardstick of at least 100.
TEST_F(CliGroupTools, AssignStoresTheBoundsAndPrintsTheLog) {
  const CliRun assigned = run({u"assign"_qs, u"--group"_qs, u"G 2"_qs, u"--low"_qs, u"100"_qs, u"--high"_qs, u""_qs});
  ASSERT_EQ(assigned.exitCode, 0) << assigned.err.toStdString();
  EXPECT_TRUE(assigned.out.startsWith(u"Log data:\n"_qs));
  // 55 is the number of yachts in the sample that the log reports having searched.
  EXPECT_TRUE(assigned.out.endsWith(u"Process completed.(Searched in 55 yachts)\n"_qs)) << assigned.out.toStdString();
  EXPECT_EQ(run({u"get"_qs, u"G 2"_qs, u"grenzeLo"_qs}).out, u"100\n"_qs);
  const QStringList members = entriesOf(u"G 2"_qs);
  EXPECT_FALSE(members.isEmpty());
  for (const QString& id : members) {
    EXPECT_GE(run({u"get"_qs, id, u"Yardstick"_qs}).out.trimmed().toDouble(), 100.0) << id.toStdString();
  }
  // A second assign of the same group finds nothing to move, so the log names no boat as assigned
  // or unassigned.
  const CliRun again = run({u"assign"_qs, u"--group"_qs, u"G 2"_qs});
  EXPECT_FALSE(again.out.contains(u"Assigned:"_qs) || again.out.contains(u"Unassigned:"_qs));
}

// --dry-run prints the plan and writes nothing; a run that would put a boat
// in two start groups of different times in races with results is refused.
TEST_F(CliGroupTools, DryRunShowsThePlanAndAStartConflictIsRefused) {
  const QByteArray before = bytes();
  const CliRun plan =
      run({u"assign"_qs, u"--group"_qs, u"G 2"_qs, u"--low"_qs, u"100"_qs, u"--high"_qs, u""_qs, u"--dry-run"_qs});
  ASSERT_EQ(plan.exitCode, 0) << plan.err.toStdString();
  // The plan lists who would join, who would leave, and which of those leaving have results. Here
  // nobody joins and AUT 3064 would leave, with results.
  EXPECT_EQ(plan.out, u"in: none\nout: AUT   3064\nwith results: AUT   3064\n"_qs);
  // A dry run stores nothing, not even grenzeLo.
  EXPECT_EQ(bytes(), before) << "not even the bound is stored";

  // Both runs are refused with the same reason on standard error. Only the dry run also prints
  // each conflict on standard output, including the one in race 6. Neither writes.
  for (const bool dryRun : {true, false}) {
    SCOPED_TRACE(dryRun ? "dry run" : "run");
    // Adding tempest boats to G 1 while removing none leaves AUT 743 in both ILCA 7 and Yardstick,
    // whose starts differ in race 1.
    QStringList arguments{u"assign"_qs,  u"--group"_qs,  u"G 1"_qs, u"--boat-type"_qs,
                          u"tempest"_qs, u"--remove"_qs, u"none"_qs};
    if (dryRun) {
      arguments.append(u"--dry-run"_qs);
    }
    const CliRun refused = run(arguments);
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_TRUE(refused.err.contains(
        u"refused: two start times for \"AUT    743\" in race 1: ILCA 7[00:00:00], Yardstick[00:05:00]"_qs))
        << refused.err.toStdString();
    EXPECT_EQ(refused.out.contains(u"start conflict: \"AUT    743\" in race 6:"_qs), dryRun)
        << refused.out.toStdString();
    EXPECT_EQ(bytes(), before);
  }
}

TEST_F(CliGroupTools, StoppedOrRefusedRunsLeaveTheFileAsItWas) {
  struct Case {
    const char* name;
    QStringList arguments;
    QString error;
  };
  // Each run stops before anything is written, so the file must still equal the sample as the
  // fixture loaded it. Messages are matched as substrings. split-fleets wants two to six target
  // groups, and gold-silver also wants --gold.
  const Case cases[] = {
      {"the question unanswered", {u"assign"_qs, u"--group"_qs, u"G 1"_qs}, u"Nothing was assigned"_qs},
      {"two groups to assign", {u"assign"_qs, u"--group"_qs, u"G 1"_qs, u"--group"_qs, u"G 2"_qs}, u"exactly one"_qs},
      {"an unknown choice", {u"assign"_qs, u"--group"_qs, u"G 2"_qs, u"--add"_qs, u"some"_qs}, u"all|alone|none"_qs},
      {"gold without --gold",
       {u"split-fleets"_qs, u"--by"_qs, u"gold-silver"_qs, u"--group"_qs, u"G 2"_qs, u"--group"_qs, u"G 3"_qs},
       u"--gold"_qs},
      {"one target", {u"split-fleets"_qs, u"--by"_qs, u"entries"_qs, u"--group"_qs, u"G 2"_qs}, u"two to six"_qs},
      {"no series result",
       {u"split-fleets"_qs, u"--by"_qs, u"results"_qs, u"--group"_qs, u"G 2"_qs, u"--group"_qs, u"G 3"_qs},
       u"the series result has no boat: nothing to split"_qs},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CliRun refused = run(c.arguments);
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_TRUE(refused.err.contains(c.error)) << refused.err.toStdString();
    EXPECT_EQ(bytes(), original);
  }
}

// The new groups get the ids G 5 and G 6, which the split arguments below name.
TEST_F(CliGroupTools, SplitsGoldAndSilverFromTheSeriesResult) {
  ASSERT_EQ(run({u"group-new"_qs, u"--name"_qs, u"Gold"_qs}).out, u"G 5\n"_qs);
  ASSERT_EQ(run({u"group-new"_qs, u"--name"_qs, u"Silber"_qs}).out, u"G 6\n"_qs);
  const QStringList fleet = entriesOf(u"G 1"_qs);
  const CliRun split = run({u"split-fleets"_qs, u"--by"_qs, u"gold-silver"_qs, u"--source-group"_qs, u"G 1"_qs,
                            u"--gold"_qs, u"5"_qs, u"--group"_qs, u"G 5"_qs, u"--group"_qs, u"G 6"_qs, u"--yes"_qs});
  ASSERT_EQ(split.exitCode, 0) << split.err.toStdString();
  // The split prints one line per boat of the source fleet.
  EXPECT_EQ(split.out.count(u'\n'), fleet.size());
  const QStringList gold = entriesOf(u"G 5"_qs);
  EXPECT_EQ(gold.size(), 5);
  EXPECT_EQ(gold.size() + entriesOf(u"G 6"_qs).size(), fleet.size());
  // The first five lines are the series' first five places, and they sail in gold.
  QStringList firstFive;
  // Output lines come in series order. Both lists are sorted before comparing, because entriesOf
  // returns them in group order.
  for (const QString& line : split.out.split(u'\n').mid(0, 5)) {
    firstFive.append(line.section(u'\t', 0, 0));
  }
  firstFive.sort();
  QStringList goldSorted = gold;
  goldSorted.sort();
  EXPECT_EQ(firstFive, goldSorted);

  // Again without the clean-up: nobody gets a group twice.
  ASSERT_EQ(run({u"split-fleets"_qs, u"--by"_qs, u"entries"_qs, u"--source-group"_qs, u"G 1"_qs, u"--group"_qs,
                 u"G 5"_qs, u"--group"_qs, u"G 6"_qs})
                .exitCode,
            0);
  // ClassesAssignedToYacht ends each group id with ';'. Counting "G 5;" therefore counts
  // memberships, and a second membership from the repeated split would make it 2.
  for (const QString& id : fleet) {
    const QString groups = run({u"get"_qs, id, u"ClassesAssignedToYacht"_qs}).out;
    EXPECT_LE(groups.count(u"G 5;"_qs), 1) << groups.toStdString();
    EXPECT_LE(groups.count(u"G 6;"_qs), 1) << groups.toStdString();
  }
}

}  // namespace
}  // namespace trg::test
