// trg-cli end to end: entry and group lists and the record operations.
#include "support/cli_runner.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace trg::test {
namespace {

// A small two-entry regatta built by hand: values after an \xFF byte are per-race entries, the
// part before the first \xFF being index 0, so Status=\xFF\xFFDNF puts DNF at race 2, as the
// race-delete and race-copy checks confirm. The string breaks after \xFF keep the next characters,
// which are hex digits such as 0 or D, out of the escape, and \xFC reaches the output as ü.
const QByteArray kRegatta =
    "[STAMMDATEN]\r\nanzahl_wettfahrten=3\r\n\r\n"
    "[G 1]\r\nName=Laser\r\nWertungsart=Class\r\nGruppenSortierkriterium=1\r\nRelStartzeit=\xFF"
    "00:00:00\xFF"
    "00:10:00\r\n\r\n"
    "[G 2]\r\nName=Yardstick\r\nWertungsart=Yardstick\r\nGruppenSortierkriterium=0\r\nRelStartzeit=\xFF"
    "00:05:00\r\n\r\n"
    "[M 1]\r\nSegelNr=100\r\nNation=AUT\r\nSteuermann=Max Bauer\r\nClubKz=SCM\r\nClassesAssignedToYacht=G 1;\r\n"
    "ParticipationsOfYacht=\xFFG 1\r\nZielzeit=\xFF"
    "10:40:00\r\nStatus=\xFF\xFF"
    "DNF\r\n\r\n"
    "[M 2]\r\nSegelNr=99\r\nNation=GER\r\nSteuermann=Anna Zeller\r\nClubLangname=Segelclub M\xFChlsee\r\n"
    "ClassesAssignedToYacht=G 2;G 1;\r\nParticipationsOfYacht=\xFFG 2\xFFG 1\r\n\r\n"
    "[Counter]\r\nMeldungen=2\r\nGruppen=2\r\n\r\n"
    "[FormatConversions]\r\nClassAndParticipationAssignments=DONE\r\nCertificatesIMSORCunificationV2=DONE\r\n\r\n";

// Writes a fresh copy of kRegatta into its own temp folder for each test, so the tests below can
// compare the file with kRegatta.
class CliRecordCommands : public ::testing::Test {
 protected:
  void SetUp() override { folder.write(QStringLiteral("r.trg"), kRegatta); }
  QString file() const { return folder.path(QStringLiteral("r.trg")); }
  // Arguments come by value; the path goes in as the second argument, after the command word.
  CliRun run(QStringList arguments) {
    arguments.insert(1, file());
    return runCli(arguments);
  }

  TempFolder folder;
};

TEST_F(CliRecordCommands, ListsEntriesAndGroups) {
  struct Case {
    const char* name;
    QStringList arguments;
    QString expected;
  };
  const QString head = QStringLiteral("ID\tSail\tHelm\tClub\tGroups\n");
  const QString m1 = QStringLiteral("M 1\tAUT 100\tMax Bauer\tSCM\tLaser\n");
  const QString m2 = QStringLiteral("M 2\tGER 99\tAnna Zeller\tSegelclub Mühlsee\tYardstick, Laser\n");
  // SegelNr sorts 99 before 100, a numeric order, and --descending reverses it. Sort items are
  // matched in any case and may be listed with commas. The helm sort, descending, puts Anna Zeller
  // first, the reverse of what comparing whole names from their first letter would give. Two
  // groups keep file order, and G 2 lists before G 1, matching their GruppenSortierkriterium
  // values 0 and 1.
  const Case cases[] = {
      {"file order", {QStringLiteral("entries")}, head + m1 + m2},
      {"by sail number",
       {QStringLiteral("entries"), QStringLiteral("--sort"), QStringLiteral("SegelNr")},
       head + m2 + m1},
      {"descending",
       {QStringLiteral("entries"), QStringLiteral("--sort"), QStringLiteral("SegelNr"), QStringLiteral("--descending")},
       head + m1 + m2},
      {"sort items in any case, several", {u"entries"_qs, u"--sort"_qs, u"bootsklasse,SEGELNR"_qs}, head + m2 + m1},
      {"helm item, descending",
       {u"entries"_qs, u"--sort"_qs, u"Steuermann/-frau"_qs, u"--descending"_qs},
       head + m2 + m1},
      {"one group", {QStringLiteral("entries"), QStringLiteral("--group"), QStringLiteral("G 2")}, head + m2},
      {"two groups",
       {QStringLiteral("entries"), QStringLiteral("--group"), QStringLiteral("G 2"), QStringLiteral("--group"),
        QStringLiteral("G 1")},
       head + m1 + m2},
      {"search", {QStringLiteral("entries"), QStringLiteral("--search"), QStringLiteral("zeller ger")}, head + m2},
      {"groups",
       {QStringLiteral("groups")},
       QStringLiteral("ID\tName\tMethod\tStart 1\tStart 2\tStart 3\n"
                      "G 2\tYardstick\tYardstick\t00:05:00\t\t\n"
                      "G 1\tLaser\tClass\t00:00:00\t00:10:00\t\n")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CliRun result = run(c.arguments);
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_EQ(result.out, c.expected);
  }
}

// fee_counter 2 gives two fee rows: row 0 holds the base 50 and the late charge 15, row 1 holds 20
// for G 2. M 1 (G 1 only, late) pays 50 + 15 = 65.00; M 2 (in G 2, not late) pays 50 + 20 = 70.00.
TEST_F(CliRecordCommands, EntriesWithTheFeeDue) {
  // 50 for everyone, 20 more in the Laser group, 15 more for a late entry.
  for (const QStringList& set : {QStringList{QStringLiteral("MELDEGELD"), QStringLiteral("fee_counter"),
                                             QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("2")},
                                 QStringList{QStringLiteral("MELDEGELD"), QStringLiteral("fee_amount"),
                                             QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("50")},
                                 QStringList{QStringLiteral("MELDEGELD"), QStringLiteral("fee_additionalcharge"),
                                             QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("15")},
                                 QStringList{QStringLiteral("MELDEGELD"), QStringLiteral("fee_group"),
                                             QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("G 2")},
                                 QStringList{QStringLiteral("MELDEGELD"), QStringLiteral("fee_amount"),
                                             QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("20")},
                                 QStringList{QStringLiteral("M 1"), QStringLiteral("Meldung_AdditionalCharge"),
                                             QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("Y")}}) {
    // Each fee value is written with set before the list is read.
    ASSERT_EQ(runCli(QStringList{QStringLiteral("set"), file()} + set).exitCode, 0);
  }
  const CliRun result = run({QStringLiteral("entries"), QStringLiteral("--fees")});
  EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
  EXPECT_EQ(result.out, QStringLiteral("ID\tSail\tHelm\tClub\tGroups\tFee\n"
                                       "M 1\tAUT 100\tMax Bauer\tSCM\tLaser\t65.00\n"
                                       "M 2\tGER 99\tAnna Zeller\tSegelclub Mühlsee\tYardstick, Laser\t70.00\n"));
}

TEST_F(CliRecordCommands, RecordOperationsSaveAtOnce) {
  // entry-new prints the new ID, and the file already holds its empty section, since each record
  // command saves at once.
  CliRun result = run({QStringLiteral("entry-new")});
  EXPECT_EQ(result.out, u"M 3\n");
  EXPECT_TRUE(folder.read(QStringLiteral("r.trg")).contains("[M 3]\r\n\r\n"));
  // A new group as the groups window's "Neu" makes it: named, with a method,
  // sailing every race from the race start.
  result = run({u"group-new"_qs, u"--name"_qs, u" Opti "_qs});
  EXPECT_EQ(result.out, u"G 3\n");
  result = run({u"group-new"_qs, u"--name"_qs, u"Europe"_qs, u"--method"_qs, u"class"_qs});
  EXPECT_EQ(result.out, u"G 4\n");
  EXPECT_EQ(run({u"groups"_qs}).out,
            u"ID\tName\tMethod\tStart 1\tStart 2\tStart 3\n"
            "G 2\tYardstick\tYardstick\t00:05:00\t\t\n"
            "G 1\tLaser\tClass\t00:00:00\t00:10:00\t\n"
            "G 3\tOpti\tYardstick\t00:00:00\t00:00:00\t00:00:00\n"
            "G 4\tEurope\tClass\t00:00:00\t00:00:00\t00:00:00\n"_qs);
  // The new group is released (freigabe Y) for races 1 and 3, so it sails every race, and scoring
  // it already succeeds.
  for (const QString& race : {u"1"_qs, u"3"_qs}) {
    EXPECT_EQ(runCli({u"get"_qs, file(), u"G 4"_qs, u"freigabe"_qs, race}).out, u"Y\n"_qs);
  }
  EXPECT_EQ(run({u"score"_qs, u"--group"_qs, u"G 4"_qs}).exitCode, 0);

  // Copying race 2 into race 3 carries M 1's DNF over.
  EXPECT_EQ(run({QStringLiteral("race-copy"), QStringLiteral("2"), QStringLiteral("3")}).exitCode, 0);
  EXPECT_EQ(
      runCli({QStringLiteral("get"), file(), QStringLiteral("M 1"), QStringLiteral("Status"), QStringLiteral("3")}).out,
      u"DNF\n");
  result = run({QStringLiteral("race-delete"), QStringLiteral("2")});
  EXPECT_EQ(result.exitCode, 0);
  // Only M 1 has a race 2 result, so one result is deleted, and its Status then reads empty.
  EXPECT_EQ(result.out, u"deleted the results of race 2: 1 result\n"_qs);
  EXPECT_EQ(
      runCli({QStringLiteral("get"), file(), QStringLiteral("M 1"), QStringLiteral("Status"), QStringLiteral("2")}).out,
      u"\n");

  result = run({QStringLiteral("group-delete"), QStringLiteral("G 2")});
  EXPECT_EQ(result.exitCode, 0);
  // Deleting G 2 takes it out of M 2's assignments, leaving "G 1;", and the message counts the
  // entries affected.
  EXPECT_EQ(result.out, u"deleted G 2 (Yardstick); 1 entry taken out of it\n"_qs);
  EXPECT_EQ(
      runCli({QStringLiteral("get"), file(), QStringLiteral("M 2"), QStringLiteral("ClassesAssignedToYacht")}).out,
      u"G 1;\n");
  result = run({QStringLiteral("entry-delete"), QStringLiteral("M 1")});
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.out, u"deleted M 1 (AUT 100 Max Bauer)\n"_qs);
  // After M 1 is gone, M 2 lists only Laser, and the empty M 3 shows as a row of blank columns.
  EXPECT_EQ(run({QStringLiteral("entries")}).out,
            QStringLiteral("ID\tSail\tHelm\tClub\tGroups\n"
                           "M 2\tGER 99\tAnna Zeller\tSegelclub Mühlsee\tLaser\nM 3\t\t\t\t\n"));
}

// The handicap methods only groups use are switched on with set, as the
// refusal and the help of --method say; then group-new takes them.
TEST_F(CliRecordCommands, AGroupMethodIsOfferedOnceItsSwitchIsSet) {
  // IRC is refused until its switch is on; the message gives the exact set command, the file stays
  // as kRegatta, and the help of group-new names the same switch.
  CliRun result = run({u"group-new"_qs, u"--name"_qs, u"ORC 3"_qs, u"--method"_qs, u"irc"_qs});
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_TRUE(result.err.contains(
      u"(switch it on in the settings window or with: trg-cli set FILE STAMMDATEN Zentral_IRCFunktionen 0 0 Y)"_qs))
      << result.err.toStdString();
  EXPECT_EQ(folder.read(QStringLiteral("r.trg")), kRegatta);
  EXPECT_TRUE(runCli({u"help"_qs, u"group-new"_qs}).out.simplified().contains(u"IRC Zentral_IRCFunktionen 0 0"_qs));

  // Once the switch is set, the same group-new call passes and the group lists with method IRC.
  EXPECT_EQ(run({u"set"_qs, u"STAMMDATEN"_qs, u"Zentral_IRCFunktionen"_qs, u"0"_qs, u"0"_qs, u"Y"_qs}).exitCode, 0);
  result = run({u"group-new"_qs, u"--name"_qs, u"ORC 3"_qs, u"--method"_qs, u"irc"_qs});
  EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
  EXPECT_TRUE(run({u"groups"_qs}).out.contains(u"G 3\tORC 3\tIRC\t"_qs));
}

TEST_F(CliRecordCommands, BadArgumentsLeaveTheFileUntouched) {
  struct Case {
    const char* name;
    QStringList arguments;
    QString message;
  };
  // The race bounds 1 to 3 come from anzahl_wettfahrten=3; the method list names the two methods
  // this file offers; the unavailable sort item "team" is echoed as "Team".
  const Case cases[] = {
      {"unknown entry", {QStringLiteral("entry-delete"), QStringLiteral("M 9")}, QStringLiteral("no entry \"M 9\"")},
      {"group ID for an entry",
       {QStringLiteral("entry-delete"), QStringLiteral("G 1")},
       QStringLiteral("no entry \"G 1\"")},
      {"unknown group",
       {QStringLiteral("group-delete"), QStringLiteral("G 7")},
       QStringLiteral("no scoring group \"G 7\"")},
      {"race 0",
       {QStringLiteral("race-delete"), QStringLiteral("0")},
       QStringLiteral("out of range: the regatta has races 1 to 3")},
      {"a race the regatta does not have",
       {QStringLiteral("race-delete"), QStringLiteral("4")},
       QStringLiteral("race R \"4\" is out of range")},
      {"race beyond the last",
       {QStringLiteral("race-copy"), QStringLiteral("1"), QStringLiteral("4")},
       QStringLiteral("race TO \"4\" is out of range")},
      {"race not a number",
       {QStringLiteral("race-copy"), QStringLiteral("x"), QStringLiteral("2")},
       QStringLiteral("race FROM \"x\"")},
      {"unknown list group",
       {QStringLiteral("entries"), QStringLiteral("--group"), QStringLiteral("G 9")},
       QStringLiteral("no scoring group \"G 9\"")},
      {"unknown sort key",
       {QStringLiteral("entries"), QStringLiteral("--sort"), QStringLiteral("Sail")},
       QStringLiteral("unknown sort item \"Sail\"")},
      {"group without a name", {u"group-new"_qs}, u"group-new needs --name NAME"_qs},
      {"group with an empty name", {u"group-new"_qs, u"--name"_qs, u"  "_qs}, u"group-new needs --name NAME"_qs},
      {"method the regatta does not offer",
       {u"group-new"_qs, u"--name"_qs, u"Dickschiffe"_qs, u"--method"_qs, u"B.A.Z."_qs},
       u"the regatta does not offer the method \"B.A.Z.\": Class, Yardstick"_qs},
      {"unavailable sort item",
       {u"entries"_qs, u"--sort"_qs, u"segelnr,team"_qs},
       u"sort item \"Team\" is not available: the regatta has no team scoring"_qs},
  };
  // Every case exits with 2, and the file stays byte for byte kRegatta.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CliRun result = run(c.arguments);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_TRUE(result.err.contains(c.message)) << result.err.toStdString();
    EXPECT_EQ(folder.read(QStringLiteral("r.trg")), kRegatta);
  }
}

}  // namespace
}  // namespace trg::test
