// trg-cli finish and start: finishes typed by sail number as the race
// window takes them, all or none, and the starts they are measured from.
#include "support/cli_runner.h"

namespace trg::test {
namespace {

// The sample with race 6 (started 14:30:00) still to be sailed. M 1 is
// AUT 743 and M 2 AUT 730, both in the Yardstick group starting 14:35:00;
// M 3 becomes GER 743, so that "743" names two boats.
class CliFinish : public SampleRegattaTest {
 protected:
  // race-delete comes first so race 6 has no results; then M 3's nation and sail number are
  // changed. An ASSERT failure ends the test here, so no case runs on a half-prepared file.
  void SetUp() override {
    SampleRegattaTest::SetUp();
    ASSERT_EQ(runCli({u"race-delete"_qs, file(), u"6"_qs}).exitCode, 0);
    ASSERT_EQ(runCli({u"set"_qs, file(), u"M 3"_qs, u"Nation"_qs, u"0"_qs, u"0"_qs, u"GER"_qs}).exitCode, 0);
    ASSERT_EQ(runCli({u"set"_qs, file(), u"M 3"_qs, u"SegelNr"_qs, u"0"_qs, u"0"_qs, u"743"_qs}).exitCode, 0);
  }
  // Reads one value of race 6 unless another race is given. trimmed() drops the newline the CLI
  // prints after the value, so results compare with bare strings.
  QString get(const QString& id, const QString& key, const QString& race = u"6"_qs) const {
    return runCli({u"get"_qs, file(), id, key, race}).out.trimmed();
  }
  // Puts the command name and the regatta file in front, so each call lists only the race, the
  // boats and their times.
  CliRun finish(const QStringList& arguments) const { return runCli(QStringList{u"finish"_qs, file()} + arguments); }
};

// Every case must fail in the same way: exit code 2, its own reason, the common all-or-none
// notice, nothing on standard output, and the file unchanged byte for byte.
TEST_F(CliFinish, RefusedFinishesNameTheirReasonAndChangeNothing) {
  struct Case {
    const char* name;
    QStringList arguments;
    const char16_t* message;
  };
  // Messages are matched as substrings, so some cases give only their opening words. "already
  // timed" uses race 5, which the sample has scored. The two pairs cases show that one bad pair,
  // or one boat named twice, stops the whole list.
  const Case cases[] = {
      {"ambiguous sail number",
       {u"6"_qs, u"743"_qs, u"15:00"_qs},
       u"sail number \"743\" fits several boats of race 6: AUT 743 (M 1), GER 743 (M 3); give the nation too"},
      {"unknown sail number", {u"6"_qs, u"GER 1"_qs, u"15:00"_qs}, u"sail number \"GER 1\": no boat has it"},
      {"no clock shows it", {u"6"_qs, u"AUT 730"_qs, u"25:99"_qs}, u"\"25:99\" is neither a time of day"},
      {"already timed", {u"5"_qs, u"AUT 730"_qs, u"15:00"_qs}, u"AUT 730 (M 2) already has a result in race 5 ("},
      {"penalty needs its details", {u"6"_qs, u"AUT 730"_qs, u"ZFP"_qs}, u"ZFP needs its details"},
      {"place in a race scored by time",
       {u"6"_qs, u"AUT 730"_qs, u"3"_qs},
       u"place 3 given, but race 6 is scored by finish time"},
      {"pairs: one bad takes none",
       {u"6"_qs, u"aut743=15:40:47"_qs, u"730=25:00"_qs},
       u"\"25:00\" is neither a time of day"},
      {"pairs: one boat twice", {u"6"_qs, u"aut743=15:40:47"_qs, u"AUT 743=15:41"_qs}, u"AUT 743 (M 1) is named twice"},
  };
  // Taken once before the loop: no case may write, so every case compares with the same bytes.
  const QByteArray before = folder.read(u"r.trg"_qs);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CliRun run = finish(c.arguments);
    EXPECT_EQ(run.exitCode, 2);
    // contains rather than equality, because the error text goes on after the reason.
    EXPECT_TRUE(run.err.contains(QString::fromUtf16(c.message))) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(u"nothing was taken; the regatta is unchanged"_qs)) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_EQ(folder.read(u"r.trg"_qs), before);
  }
}

// The pairs use three forms: nation and number without a blank, the number alone where only one
// boat has it (730), and a status (dnf) in place of a time. Output follows argument order, with
// 14:33 widened to 14:33:00 and dnf upper-cased.
TEST_F(CliFinish, PairsAreTakenTogetherAndAFinishBeforeTheStartWithAWarning) {
  const CliRun run = finish({u"6"_qs, u"aut743=15:40:47"_qs, u"730=14:33"_qs, u"GER743=dnf"_qs});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_EQ(run.out, u"AUT 743 (M 1): 15:40:47\nAUT 730 (M 2): 14:33:00\nGER 743 (M 3): DNF\n"_qs);
  // The early finish is still stored. Only a warning goes to standard error, and the exit code
  // stays 0.
  EXPECT_TRUE(run.err.contains(u"warning: the finish 14:33:00 of AUT 730 (M 2) lies before its start 14:35:00"_qs))
      << run.err.toStdString();
  EXPECT_EQ(get(u"M 1"_qs, u"Zielzeit"_qs), u"15:40:47");
  EXPECT_EQ(get(u"M 2"_qs, u"Zielzeit"_qs), u"14:33:00");
  EXPECT_EQ(get(u"M 3"_qs, u"Status"_qs), u"DNF");

  // The start mended, the warning goes; a second finish needs --replace.
  const CliRun start = runCli({u"start"_qs, file(), u"6"_qs, u"0:02"_qs, u"--group"_qs, u"G 2"_qs});
  ASSERT_EQ(start.exitCode, 0) << start.err.toStdString();
  EXPECT_EQ(start.out.trimmed(),
            u"group Yardstick (G 2) starts in race 6 00:02:00 after the race's start, at 14:32:00");
  EXPECT_TRUE(start.err.isEmpty()) << start.err.toStdString();
  // Refused with exit code 2 because M 2 already has a finish in race 6.
  EXPECT_EQ(finish({u"6"_qs, u"AUT 730"_qs, u"14:34"_qs}).exitCode, 2);
  // --replace changes only the named boat; M 1's finish is checked below to stay as it was.
  const CliRun replaced = finish({u"6"_qs, u"AUT 730"_qs, u"14:34"_qs, u"--replace"_qs});
  ASSERT_EQ(replaced.exitCode, 0) << replaced.err.toStdString();
  EXPECT_EQ(get(u"M 2"_qs, u"Zielzeit"_qs), u"14:34:00");
  EXPECT_EQ(get(u"M 1"_qs, u"Zielzeit"_qs), u"15:40:47");
}

// With no time argument the current clock time is stored. The test can check only its HH:mm:ss
// form and that the printed line shows the same value.
TEST_F(CliFinish, WithoutATimeTheClockIsTaken) {
  const CliRun run = finish({u"6"_qs, u"AUT 730"_qs});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  const QString stored = get(u"M 2"_qs, u"Zielzeit"_qs);
  EXPECT_TRUE(QTime::fromString(stored, u"HH:mm:ss"_qs).isValid()) << stored.toStdString();
  EXPECT_EQ(run.out.trimmed(), u"AUT 730 (M 2): "_qs + stored);
}

// Each case starts from the original file, so no start carries over. A refused case must leave the
// sample's value: 14:30:00 for the race, or 00:05:00 for G 2.
TEST_F(CliFinish, StartsAreStoredInTheFilesFormOrRefused) {
  struct Case {
    const char* name;
    QStringList arguments;
    int exitCode;
    const char16_t* stored;  // "wettfahrtstart" (6) or "RelStartzeit" (6) of G 2
  };
  // Without --group the argument is a time of day, optionally with a date, stored widened to
  // seconds. With --group it is an offset. 24:00 is refused both as a time of day and as an
  // offset.
  const Case cases[] = {
      {"hours and minutes", {u"14:40"_qs}, 0, u"14:40:00"},
      {"with seconds", {u"14:40:05"_qs}, 0, u"14:40:05"},
      {"with a date", {u"2026-06-01 9:05"_qs}, 0, u"2026-06-01 09:05:00"},
      {"no clock shows it", {u"24:00"_qs}, 2, u"14:30:00"},
      {"offset", {u"0:05"_qs, u"--group"_qs, u"G 2"_qs}, 0, u"00:05:00"},
      {"offset of a day", {u"24:00"_qs, u"--group"_qs, u"G 2"_qs}, 2, u"00:05:00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    folder.write(u"r.trg"_qs, original);
    const CliRun run = runCli(QStringList{u"start"_qs, file(), u"6"_qs} + c.arguments);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.err.toStdString();
    // An offset is read back from the group, a race start from the race-wide key.
    const bool group = c.arguments.contains(u"--group"_qs);
    EXPECT_EQ(group ? get(u"G 2"_qs, u"RelStartzeit"_qs) : get(u"STAMMDATEN"_qs, u"wettfahrtstart"_qs),
              QString::fromUtf16(c.stored));
  }
}

}  // namespace
}  // namespace trg::test
