// The protest desk from the command line on a copy of the sample regatta:
// a race marked final keeps its results unless a change reopens it with a
// reason, and a jury decision shows its effect before it is applied.
#include "support/cli_runner.h"

#include <gtest/gtest.h>

namespace trg::test {
namespace {

// Fixture on the sample regatta whose run helper takes a CLI call without the regatta path and
// puts file() in as the second argument, so every command below works on the same copy.
class CliProtestDesk : public SampleRegattaTest {
 protected:
  // Arguments come by value, so the insert changes only this copy: {"race-final", "6"} becomes
  // {"race-final", <path to r.trg>, "6"} before runCli gets it.
  CliRun run(QStringList arguments) {
    arguments.insert(1, file());
    return runCli(arguments);
  }
};

TEST_F(CliProtestDesk, FinalRacesRefuseChangesWithoutReopen) {
  // AUT 743 (M 1) sails the Yardstick group, G 2.
  const QStringList changes[] = {
      {u"finish"_qs, u"6"_qs, u"743"_qs, u"15:41:00"_qs, u"--replace"_qs},
      {u"set"_qs, u"M 1"_qs, u"Zielzeit"_qs, u"6"_qs, u"0"_qs, u"15:41:00"_qs},
      {u"race-delete"_qs, u"6"_qs},
      {u"decision"_qs, u"--hearing"_qs, u"3"_qs, u"--race"_qs, u"6"_qs, u"--sail"_qs, u"743"_qs, u"--code"_qs,
       u"DSQ"_qs},
  };
  // Each of the four changes must be refused on a final race and then pass once reopened, whatever
  // kind of edit it is.
  for (const QStringList& change : changes) {
    SCOPED_TRACE(change.join(u' ').toStdString());
    // Writing the original bytes back first means a change applied by the previous round does not
    // carry over into this one.
    folder.write(QStringLiteral("r.trg"), original);
    // Race 6 is marked final only for G 2, the group M 1 sails in, so each change below touches a
    // final race.
    ASSERT_EQ(run({u"race-final"_qs, u"6"_qs, u"--group"_qs, u"G 2"_qs}).exitCode, 0);
    // Snapshot of the file just after the final mark; a refused change must leave these exact
    // bytes.
    const QByteArray markedFinal = folder.read(QStringLiteral("r.trg"));

    const CliRun refused = run(change);
    // A refusal is exit code 2, names the race and the group by name, and writes nothing.
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_TRUE(refused.err.contains(u"race 6 of Yardstick marked final")) << refused.err.toStdString();
    EXPECT_EQ(folder.read(QStringLiteral("r.trg")), markedFinal);

    // The same change with --reopen and a reason passes, and the group's WettfahrtEndgueltig flag
    // for race 6 then reads N, so applying it also cleared the final mark.
    const CliRun reopened = run(change + QStringList{u"--reopen"_qs, u"typing error"_qs});
    EXPECT_EQ(reopened.exitCode, 0) << reopened.err.toStdString();
    EXPECT_EQ(run({u"get"_qs, u"G 2"_qs, u"WettfahrtEndgueltig"_qs, u"6"_qs, u"0"_qs}).out, u"N\n");
  }
}

TEST_F(CliProtestDesk, OtherRacesAndGroupsStayOpen) {
  // The final mark here goes on G 1, not M 1's group G 2, so both finishes below still pass:
  // another group's mark on race 6 and an unmarked race 5 do not block M 1.
  ASSERT_EQ(run({u"race-final"_qs, u"6"_qs, u"--group"_qs, u"G 1"_qs}).exitCode, 0);
  EXPECT_EQ(run({u"finish"_qs, u"6"_qs, u"743"_qs, u"15:41:00"_qs, u"--replace"_qs}).exitCode, 0);
  EXPECT_EQ(run({u"finish"_qs, u"5"_qs, u"743"_qs, u"13:08:00"_qs, u"--replace"_qs}).exitCode, 0);
}

TEST_F(CliProtestDesk, DecisionPreviewChangesNothing) {
  // With --preview the decision is only shown: first a line with hearing, race, boat and old time
  // -> new code, then the group's standing without and with it; the file stays byte for byte the
  // original.
  const CliRun preview = run({u"decision"_qs, u"--hearing"_qs, u"3"_qs, u"--race"_qs, u"6"_qs, u"--sail"_qs, u"743"_qs,
                              u"--code"_qs, u"DSQ"_qs, u"--preview"_qs});
  EXPECT_EQ(preview.exitCode, 0) << preview.err.toStdString();
  EXPECT_TRUE(preview.out.startsWith(u"hearing 3, race 6, AUT 743 (M 1): 15:40:47 -> DSQ\n"))
      << preview.out.toStdString();
  EXPECT_TRUE(preview.out.contains(u"Yardstick (G 2): without / with the decision"));
  EXPECT_TRUE(preview.out.contains(u"  *\n"));
  EXPECT_EQ(folder.read(QStringLiteral("r.trg")), original);

  // The same decision without --preview is written: M 1's Status for race 6 becomes DSQ, and the
  // decisions list shows it as tab-separated fields with the race as "6.Wf" and the group name,
  // old time and code.
  const CliRun applied = run({u"decision"_qs, u"--hearing"_qs, u"3"_qs, u"--race"_qs, u"6"_qs, u"--sail"_qs, u"743"_qs,
                              u"--code"_qs, u"DSQ"_qs});
  EXPECT_EQ(applied.exitCode, 0) << applied.err.toStdString();
  EXPECT_EQ(run({u"get"_qs, u"M 1"_qs, u"Status"_qs, u"6"_qs, u"0"_qs}).out, u"DSQ\n");
  const CliRun list = run({u"decisions"_qs});
  EXPECT_TRUE(list.out.contains(u"3\t6.Wf\tAUT 743\t")) << list.out.toStdString();
  EXPECT_TRUE(list.out.contains(u"\tYardstick\t15:40:47\tDSQ\t")) << list.out.toStdString();
}

}  // namespace
}  // namespace trg::test
