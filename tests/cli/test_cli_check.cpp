// trg-cli check: what a race office mends before scoring, each finding with
// the entries concerned; exit 1 when anything is found.
#include "support/cli_runner.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace trg::test {
namespace {

// Runs trg-cli check on regattas in a temporary folder and compares the findings it prints. A new
// regatta yields "nothing found" and exit 0, in text and as empty JSON. A hand-written two-entry
// file and the sample altered through trg-cli commands each yield findings, exit 1 and a closing
// count. For the hand-written file, check is also shown to leave the bytes it reads unchanged.
TEST(CliCheck, ANewRegattaHasNothingToMend) {
  TempFolder folder;
  const QString file = folder.path(u"new.trg"_qs);
  ASSERT_EQ(runCli({u"new"_qs, file}).exitCode, 0);
  const CliRun run = runCli({u"check"_qs, file});
  EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_EQ(run.out, u"nothing found\n"_qs);
  // An empty report in JSON is an empty findings array with count 0; trimmed drops any trailing
  // newline before the comparison.
  EXPECT_EQ(runCli({u"check"_qs, file, u"--format"_qs, u"json"_qs}).out.trimmed(), u"{\"findings\":[],\"count\":0}");
}

// Two entries without groups: one with a code the engine does not know in
// race 1, one without sail number and result.
TEST(CliCheck, EntriesWithoutGroupSailNumberOrAKnownCode) {
  TempFolder folder;
  // M 1 has a nation, a sail number and a status for race 1, while M 2 has only a nation. Neither
  // is placed in a group, and the file has no group section at all.
  folder.write(u"r.trg"_qs,
               "[STAMMDATEN]\r\nanzahl_wettfahrten=1\r\n\r\n"
               "[M 1]\r\nNation=GER\r\nSegelNr=12\r\nStatus=\xFF\x44NX\r\n\r\n"
               "[M 2]\r\nNation=GER\r\n\r\n"
               "[Counter]\r\nMeldungen=2\r\n\r\n"
               "[FormatConversions]\r\nClassAndParticipationAssignments=DONE\r\n"
               "CertificatesIMSORCunificationV2=DONE\r\n\r\n");
  const QByteArray before = folder.read(u"r.trg"_qs);
  const CliRun run = runCli({u"check"_qs, folder.path(u"r.trg"_qs)});
  EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
  // Each finding names its entries as nation, sail number and ID in parentheses, and the last line
  // counts the findings. M 1's status counts as a result, so race 1 is partly timed, with M 2 the
  // one without.
  EXPECT_EQ(run.out,
            u"1 entry without a sail number: GER (M 2)\n"
            "2 entries in no scoring group: GER 12 (M 1), GER (M 2)\n"
            "race 1 is partly timed: 1 with a result, 1 without: GER (M 2)\n"
            "race 1: result code \"DNX\", which the engine does not know: GER 12 (M 1)\n"
            "4 findings\n"_qs);
  EXPECT_EQ(folder.read(u"r.trg"_qs), before);
}

// The sample, with a race half timed, one finish before its group's start,
// a sail number entered twice, a yardstick boat without its yardstick and a
// group without method.
TEST(CliCheck, TheSampleMadeFaultyShowsEveryFindingWithItsEntries) {
  TempFolder folder;
  QFile sample(QStringLiteral(TRG_SAMPLE_DIR "/sample-regatta.trg"));
  ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
  folder.write(u"r.trg"_qs, sample.readAll());
  const QString file = folder.path(u"r.trg"_qs);
  // The unaltered sample is clean, so every finding below comes from the changes.
  EXPECT_EQ(runCli({u"check"_qs, file}).out, u"nothing found\n"_qs);
  // Deleting race 6 and then entering one finish leaves that race with a single result. M 3 takes
  // AUT 743, the sail number M 1 already has. M 2 gets a 12:01 finish in race 5 and loses its
  // yardstick, and G 3 loses its scoring method.
  const QList<QStringList> changes = {
      {u"race-delete"_qs, file, u"6"_qs},
      {u"finish"_qs, file, u"6"_qs, u"AUT 743"_qs, u"15:40:47"_qs},
      {u"set"_qs, file, u"M 2"_qs, u"Zielzeit"_qs, u"5"_qs, u"0"_qs, u"12:01"_qs},
      {u"set"_qs, file, u"M 3"_qs, u"Nation"_qs, u"0"_qs, u"0"_qs, u"AUT"_qs},
      {u"set"_qs, file, u"M 3"_qs, u"SegelNr"_qs, u"0"_qs, u"0"_qs, u"743"_qs},
      {u"set"_qs, file, u"M 2"_qs, u"Yardstick"_qs, u"0"_qs, u"0"_qs, QString()},
      {u"set"_qs, file, u"G 3"_qs, u"Wertungsart"_qs, u"0"_qs, u"0"_qs, QString()},
  };
  for (const QStringList& change : changes) {
    ASSERT_EQ(runCli(change).exitCode, 0) << change.join(u' ').toStdString();
  }
  const CliRun run = runCli({u"check"_qs, file});
  EXPECT_EQ(run.exitCode, 1);
  const QStringList expected = {
      u"duplicate sail number AUT 743: AUT 743 (M 1), AUT 743 (M 3)"_qs,
      u"no yardstick for the method Yardstick of group Yardstick (G 2): AUT 730 (M 2)"_qs,
      u"group IRC (G 3) has no scoring method"_qs,
      u"race 6 is partly timed: 1 with a result, 54 without: "_qs,
      u"race 5: finish 12:01:00 before the start 12:05:00: AUT 730 (M 2)"_qs,
  };
  // Only containment is checked, so neither the order of these lines nor the 54 entries without a
  // result in race 6 are pinned down.
  for (const QString& line : expected) {
    EXPECT_TRUE(run.out.contains(line)) << line.toStdString() << "\n" << run.out.toStdString();
  }

  const CliRun json = runCli({u"check"_qs, file, u"--format"_qs, u"json"_qs});
  EXPECT_EQ(json.exitCode, 1);
  const QJsonObject report = QJsonDocument::fromJson(json.out.toUtf8()).object();
  const QJsonArray findings = report[u"findings"].toArray();
  EXPECT_EQ(report[u"count"].toInt(), findings.size());
  ASSERT_FALSE(findings.isEmpty());
  // In JSON the duplicate sail number finding comes first, with its entries listed as M 1 and then
  // M 3.
  const QJsonObject duplicate = findings[0].toObject();
  EXPECT_EQ(duplicate[u"kind"].toString(), u"duplicateSailNumber");
  EXPECT_EQ(duplicate[u"sailNumber"].toString(), u"AUT 743");
  const QJsonArray entries = duplicate[u"entries"].toArray();
  ASSERT_EQ(entries.size(), 2);
  EXPECT_EQ(entries[1].toObject()[u"id"].toString(), u"M 3");
  EXPECT_EQ(entries[1].toObject()[u"sailNumber"].toString(), u"AUT 743");
}

}  // namespace
}  // namespace trg::test
