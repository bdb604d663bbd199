// trg-cli end to end: the key commands on the sample regatta and on copies of
// it, run as a user would run them.
#include "support/cli_runner.h"
#include "support/temp_folder.h"

#include <QDir>

#include <gtest/gtest.h>

namespace trg::test {
namespace {

// folder, file() and original come from SampleRegattaTest. folderContents lists plain files only,
// so a test can show that a command left no temporary, lock or journal file beside r.trg.
class CliStoreCommands : public SampleRegattaTest {
 protected:
  QStringList folderContents() const { return QDir(folder.path()).entryList(QDir::Files); }
};

// keys needs no regatta file. It prints one tab-separated line per catalogue key: number, name,
// type and default. Numbering starts at 1, so lines[i] holds key i + 1; for example, lines[279] is
// key 280.
TEST_F(CliStoreCommands, KeysListsTheCatalogue) {
  const CliRun run = runCli({QStringLiteral("keys")});
  EXPECT_EQ(run.exitCode, 0);
  const QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
  // This pins the catalogue size. Adding or removing a key means updating this count and the
  // indexed lines below.
  ASSERT_EQ(lines.size(), 291);
  EXPECT_EQ(lines[279], u"280\tRegelwerk\tstring\t");
  EXPECT_EQ(lines[280], u"281\tDiscardsFromRaces\tinteger\t1");
  EXPECT_EQ(lines[281], u"282\tProtestfrist\tinteger\t60");
  EXPECT_EQ(lines[3], u"4\tanzahl_wettfahrten\tinteger\t1");
  EXPECT_EQ(lines[203], u"204\tStatus\tstring\t");
}

// Each case gives the ID and key, followed by zero, one or two indices. Output is the value plus a
// newline. Afterwards, dump must show the sections, and neither command may change r.trg or add a
// file.
TEST_F(CliStoreCommands, GetReadsLikeTheProgramAndTouchesNothing) {
  struct Case {
    QStringList arguments;
    QString expected;
  };
  const Case cases[] = {
      {{QStringLiteral("STAMMDATEN"), QStringLiteral("regatta")}, QStringLiteral("Herbstpreis am Mühlsee")},
      {{QStringLiteral("M 3"), QStringLiteral("Status"), QStringLiteral("3")}, QStringLiteral("DNF")},
      {{QStringLiteral("M 1"), QStringLiteral("Zielzeit"), QStringLiteral("2"), QStringLiteral("0")},
       QStringLiteral("14:11:46")},
      {{QStringLiteral("M 1"), QStringLiteral("ParticipationsOfYacht"), QStringLiteral("1"), QStringLiteral("0")},
       QStringLiteral("G 2")},
      {{QStringLiteral("M 1"), QStringLiteral("Nat+Segelnr")}, QStringLiteral("AUT    743")},
      {{QStringLiteral("M 1"), QStringLiteral("Teilnahme"), QStringLiteral("0"), QStringLiteral("4")},
       QStringLiteral("Y")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.join(u' ').toStdString());
    const CliRun run = runCli(QStringList{QStringLiteral("get"), file()} + c.arguments);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, c.expected + u'\n');
  }
  const CliRun dump = runCli({QStringLiteral("dump"), file()});
  EXPECT_EQ(dump.exitCode, 0);
  EXPECT_TRUE(dump.out.contains(u"[M 5]\n  SegelNr = 187543\n"));
  // dump writes an indexed value as the key followed by (IDX1,IDX2). This line is the value for
  // index 3, 0.
  EXPECT_TRUE(dump.out.contains(u"  Zielzeit (3,0) = 16:18:15\n"));
  EXPECT_EQ(folder.read(QStringLiteral("r.trg")), original);
  EXPECT_EQ(folderContents(), QStringList{QStringLiteral("r.trg")});
}

TEST_F(CliStoreCommands, TextOutputShowsControlCharactersEscapedAndKeysAsTheyAre) {
  folder.write(QStringLiteral("c.trg"),
               "[M 1]\r\nSegelNr=7\x07\x1B[2Jx\r\nWert%3=a\xFE\xFF\xFE"
               "b\r\n");
  const QString path = folder.path(QStringLiteral("c.trg"));
  const CliRun dump = runCli({QStringLiteral("dump"), path});
  EXPECT_EQ(dump.exitCode, 0) << dump.err.toStdString();
  EXPECT_TRUE(
      dump.out.startsWith(u"[M 1]\n  SegelNr = 7\\u0007\\u001b[2Jx\n  Wert%3 (0,0) = a\n  Wert%3 (1,1) = b\n"_qs))
      << dump.out.toStdString();
  const CliRun entries = runCli({QStringLiteral("entries"), path});
  EXPECT_EQ(entries.exitCode, 0) << entries.err.toStdString();
  // section(u'\n', 1) drops the header line, so the check starts at the entry's row: ID, tab, then
  // the escaped sail number.
  EXPECT_TRUE(entries.out.section(u'\n', 1).startsWith(u"M 1\t7\\u0007\\u001b[2Jx\t"_qs)) << entries.out.toStdString();
  for (const CliRun& run : {dump, entries}) {
    // A catch-all: no raw ESC or BEL may appear anywhere in either output, not just where the
    // value sits.
    EXPECT_FALSE(run.out.contains(QChar(0x1B)) || run.out.contains(QChar(0x07)));
  }
}

// Secrets print as eight asterisks unless --show-secrets is given. The checks also confirm that
// neither the plain secret nor its stored coded text leaks. The key is written in lower case in
// the file yet is read by its catalogue name, while dump prints it as stored.
TEST_F(CliStoreCommands, PasswordsAreMaskedUnlessShowSecretsIsGiven) {
  // The portal keeps login and password Base64-coded in "TalvoUserName" (1,0)
  // and (2,0); get and dump show them decoded.
  folder.write(QStringLiteral("s.trg"),
               "[STAMMDATEN]\r\nOeSV_Account=ycw\r\nOeSV_PW=geheim\r\ntalvousername=\xFF"
               "bG9naW4=\xFF"
               "cGFzcw==\r\n");
  const QString path = folder.path(QStringLiteral("s.trg"));
  struct Case {
    const char* name;
    QStringList arguments;
    QString shown;
    // An empty hidden string means nothing must be absent, and the loop skips that check.
    QString hidden;  // never in the output
  };
  const QString stamm = QStringLiteral("STAMMDATEN");
  const Case cases[] = {
      {"federation password", {u"get"_qs, path, stamm, u"OeSV_PW"_qs}, u"********\n"_qs, u"geheim"_qs},
      {"federation password shown", {u"get"_qs, path, stamm, u"OeSV_PW"_qs, u"--show-secrets"_qs}, u"geheim\n"_qs, {}},
      {"federation account", {u"get"_qs, path, stamm, u"OeSV_Account"_qs}, u"ycw\n"_qs, {}},
      {"portal password", {u"get"_qs, path, stamm, u"TalvoUserName"_qs, u"2"_qs}, u"********\n"_qs, u"cGFzcw"_qs},
      {"portal password shown",
       {u"get"_qs, path, stamm, u"TalvoUserName"_qs, u"2"_qs, u"--show-secrets"_qs},
       u"pass\n"_qs,
       {}},
      {"portal login", {u"get"_qs, path, stamm, u"TalvoUserName"_qs, u"1"_qs}, u"login\n"_qs, u"bG9naW4"_qs},
      {"dump",
       {u"dump"_qs, path},
       u"  OeSV_PW = ********\n  talvousername (1,0) = login\n  talvousername (2,0) = ********\n"_qs,
       u"geheim"_qs},
      {"dump shown", {u"dump"_qs, path, u"--show-secrets"_qs}, u"  talvousername (2,0) = pass\n"_qs, {}},
  };
  // Index 1 of the coded key is an ordinary login and is shown without the option. Only index 2
  // and the federation password are masked.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CliRun run = runCli(c.arguments);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(c.shown)) << run.out.toStdString();
    if (!c.hidden.isEmpty()) {
      EXPECT_FALSE(run.out.contains(c.hidden)) << run.out.toStdString();
    }
  }
  // keys reads no file, so it has no secrets to show, and the option counts as a usage error.
  const CliRun refused = runCli({u"keys"_qs, u"--show-secrets"_qs});
  EXPECT_EQ(refused.exitCode, 2);
}

// Every case is a usage error: exit status 2, the given text on standard error, r.trg unchanged,
// and no other file left in the folder afterwards.
TEST_F(CliStoreCommands, BadArgumentsFailWithStatusTwoAndLeaveTheFile) {
  struct Case {
    const char* name;
    QStringList arguments;
    QString message;  // part of the standard error text
  };
  const QString missing = folder.path(QStringLiteral("missing.trg"));
  // The unknown key differs from SegelNr only in letter case, so key names must match the
  // catalogue exactly, and the message suggests the catalogue spelling. A date that names no real
  // day gets the same time-of-day message as an impossible clock time. The course-length message
  // states the unit and the allowed range. An unknown option is refused even when it comes before
  // a valid command.
  const Case cases[] = {
      {"missing file",
       {QStringLiteral("get"), missing, QStringLiteral("M 1"), QStringLiteral("SegelNr")},
       QStringLiteral("does not exist")},
      {"unknown key",
       {QStringLiteral("get"), file(), QStringLiteral("M 1"), QStringLiteral("segelnr")},
       QStringLiteral("did you mean \"SegelNr\"")},
      {"negative index",
       {QStringLiteral("get"), file(), QStringLiteral("M 1"), QStringLiteral("Status"), QStringLiteral("-1")},
       QStringLiteral("bad index IDX1")},
      {"index not a number",
       {QStringLiteral("set"), file(), QStringLiteral("M 1"), QStringLiteral("Status"), QStringLiteral("x"),
        QStringLiteral("0"), QStringLiteral("DNF")},
       QStringLiteral("bad index IDX1")},
      {"missing value",
       {QStringLiteral("set"), file(), QStringLiteral("M 1"), QStringLiteral("Status"), QStringLiteral("1"),
        QStringLiteral("0")},
       QStringLiteral("missing argument VALUE")},
      {"read-only key",
       {QStringLiteral("set"), file(), QStringLiteral("M 1"), QStringLiteral("Nat+Segelnr"), QStringLiteral("0"),
        QStringLiteral("0"), QStringLiteral("X")},
       QStringLiteral("cannot be set")},
      {"empty ID",
       {QStringLiteral("set"), file(), QStringLiteral(" "), QStringLiteral("Status"), QStringLiteral("1"),
        QStringLiteral("0"), QStringLiteral("DNF")},
       QStringLiteral("must not be empty")},
      {"ID with blanks around it",
       {QStringLiteral("set"), file(), QStringLiteral(" M 1"), QStringLiteral("Status"), QStringLiteral("1"),
        QStringLiteral("0"), QStringLiteral("DNF")},
       QStringLiteral("begins or ends with a blank")},
      {"finish no clock shows",
       {QStringLiteral("set"), file(), QStringLiteral("M 1"), QStringLiteral("Zielzeit"), QStringLiteral("2"),
        QStringLiteral("0"), QStringLiteral("25:61:61")},
       QStringLiteral("is not a time of day")},
      {"race start on 31 February",
       {QStringLiteral("set"), file(), QStringLiteral("STAMMDATEN"), QStringLiteral("wettfahrtstart"),
        QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("31.02.2024 10:00:00")},
       QStringLiteral("is not a time of day")},
      {"negative course length",
       {u"set"_qs, file(), u"G 1"_qs, u"YS_Spez_Course_Length"_qs, u"1"_qs, u"0"_qs, u"-5"_qs},
       u"\"-5\" is not a course length for YS_Spez_Course_Length: nautical miles from 0 to 100000"_qs},
      {"unknown command", {QStringLiteral("frobnicate")}, QStringLiteral("unknown command")},
      {"unknown option", {QStringLiteral("--frob"), QStringLiteral("keys")}, QStringLiteral("unknown option")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CliRun run = runCli(c.arguments);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains(c.message)) << run.err.toStdString();
    EXPECT_EQ(folder.read(QStringLiteral("r.trg")), original);
  }
  EXPECT_EQ(folderContents(), QStringList{QStringLiteral("r.trg")});
}

// Each accepted value is set for race 6 and read back to show its stored form. Each refused one
// must exit 2 with "for <key> is not" and leave the file bytes exactly as they were before that
// call.
TEST_F(CliStoreCommands, SetStoresTimesAsTheFileHoldsThemAndRefusesOtherForms) {
  struct Case {
    const char* name;
    const char* id;
    const char* key;
    int idx2;
    const char* typed;
    const char* stored;  // nullptr: refused with status 2
  };
  // Two numbers mean hours and minutes, so "14:30" is stored as "14:30:00". A day-first date
  // becomes ISO form, so "1.6.2024 14:30" becomes "2024-06-01 14:30:00". RelStartzeit takes only a
  // duration under one day, without a date. Catstick-Berechnung holds a time at index 1 but free
  // text at index 0.
  const Case cases[] = {
      {"race start of hours and minutes", "STAMMDATEN", "wettfahrtstart", 0, "14:30", "14:30:00"},
      {"race start with a date", "STAMMDATEN", "wettfahrtstart", 0, "1.6.2024 14:30", "2024-06-01 14:30:00"},
      {"race start as stored", "STAMMDATEN", "wettfahrtstart", 0, "14:30:05", "14:30:05"},
      {"first finisher", "STAMMDATEN", "wettfahrterster", 0, "15:02", "15:02:00"},
      {"finish", "M 1", "Zielzeit", 0, "15:12", "15:12:00"},
      {"cleared finish", "M 1", "Zielzeit", 0, "", ""},
      {"group offset of five minutes", "G 2", "RelStartzeit", 0, "0:05", "00:05:00"},
      {"group start", "G 2", "ClassWettfahrtstart", 0, "10:05", "10:05:00"},
      {"group's last finisher", "G 2", "ClassWettfahrtende", 0, "12:40:10", "12:40:10"},
      {"wind period's end", "G 2", "Catstick-Berechnung", 1, "11:15", "11:15:00"},
      {"wind kind as given", "G 2", "Catstick-Berechnung", 0, "MW", "MW"},
      {"hour 24", "STAMMDATEN", "wettfahrtstart", 0, "24:00", nullptr},
      {"one number", "STAMMDATEN", "wettfahrtstart", 0, "1430", nullptr},
      {"a date alone", "STAMMDATEN", "wettfahrtstart", 0, "01.06.2024", nullptr},
      {"no such day", "M 1", "Zielzeit", 0, "31.02.2024 10:00", nullptr},
      {"offset with a date", "G 2", "RelStartzeit", 0, "01.06.2024 0:05", nullptr},
      {"offset of a day", "G 2", "RelStartzeit", 0, "24:00:00", nullptr},
      {"group finish no clock shows", "G 2", "ClassWettfahrterster", 0, "12:61", nullptr},
      {"wind period's end in words", "G 2", "Catstick-Berechnung", 1, "mittags", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString id = QString::fromUtf8(c.id);
    const QString key = QString::fromUtf8(c.key);
    const QString idx2 = QString::number(c.idx2);
    // This is read fresh for each case because accepted cases change the file. A refused case must
    // leave exactly the state just before it.
    const QByteArray before = folder.read(QStringLiteral("r.trg"));
    const CliRun run = runCli({u"set"_qs, file(), id, key, u"6"_qs, idx2, QString::fromUtf8(c.typed)});
    if (c.stored == nullptr) {
      EXPECT_EQ(run.exitCode, 2);
      EXPECT_TRUE(run.err.contains(u"for "_qs + key + u" is not "_qs)) << run.err.toStdString();
      EXPECT_EQ(folder.read(QStringLiteral("r.trg")), before);
      continue;
    }
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(runCli({u"get"_qs, file(), id, key, u"6"_qs, idx2}).out, QString::fromUtf8(c.stored) + u'\n');
  }
}

TEST_F(CliStoreCommands, ARaceStartTypedAsHoursAndMinutesScoresAsTheFullTime) {
  // The sample's race 6 starts at 14:30:00; typed "14:30" it must not become
  // 14 minutes 30 seconds, which makes every elapsed time 14 hours longer.
  const QStringList score = {u"score"_qs, file(), u"--race"_qs, u"6"_qs, u"--format"_qs, u"json"_qs};
  const CliRun before = runCli(score);
  ASSERT_EQ(before.exitCode, 0) << before.err.toStdString();
  const CliRun set = runCli({u"set"_qs, file(), u"STAMMDATEN"_qs, u"wettfahrtstart"_qs, u"6"_qs, u"0"_qs, u"14:30"_qs});
  ASSERT_EQ(set.exitCode, 0) << set.err.toStdString();
  // The sample already stores 14:30:00 for race 6. Identical bytes after the set show the short
  // form was turned into the stored form before writing.
  EXPECT_EQ(folder.read(QStringLiteral("r.trg")), original);
  // Scores identical to the run before the set rule out elapsed times shifted by the misread
  // start.
  EXPECT_EQ(runCli(score).out, before.out);
}

TEST_F(CliStoreCommands, SetAndGetNameOnlyRecordsThatExistAndSetTakesOnlyKnownCodes) {
  struct Case {
    const char* name;
    QStringList arguments;
    QString message;  // empty: accepted
  };
  // Refused cases exit 2 with empty standard output and leave the file unchanged; accepted ones
  // only need status 0. Result codes are matched regardless of letter case, an empty value clears
  // the code, and a status name that is not in the listed codes is refused. DiscardsFromRaces
  // rejects 0 and accepts 4.
  const Case cases[] = {
      {"unknown entry",
       {u"set"_qs, file(), u"M 99"_qs, u"Status"_qs, u"3"_qs, u"0"_qs, u"DNF"_qs},
       u"no entry \"M 99\""_qs},
      {"unknown group",
       {u"set"_qs, file(), u"G 9"_qs, u"Name"_qs, u"0"_qs, u"0"_qs, u"x"_qs},
       u"no scoring group \"G 9\""_qs},
      {"section of no kind",
       {u"set"_qs, file(), u"Boote"_qs, u"Name"_qs, u"0"_qs, u"0"_qs, u"x"_qs},
       u"no record \"Boote\""_qs},
      {"unknown code",
       {u"set"_qs, file(), u"M 3"_qs, u"Status"_qs, u"3"_qs, u"0"_qs, u"DNX"_qs},
       u"\"DNX\" for Status is not a result code: DNC, DNS, OCS, UFD, ZFP, BFD, DNF, RAF, RET, SCP, DPI, DSQ, "
       "DNE, DGM, RDG, NSC"_qs},
      {"the engine's own status",
       {u"set"_qs, file(), u"M 3"_qs, u"Status"_qs, u"3"_qs, u"0"_qs, u"NimmtNichtTeil"_qs},
       u"is not a result code"_qs},
      {"get of an unknown entry", {u"get"_qs, file(), u"M 99"_qs, u"SegelNr"_qs}, u"no entry \"M 99\""_qs},
      {"get of an unknown group", {u"get"_qs, file(), u"G 9"_qs, u"Name"_qs}, u"no scoring group \"G 9\""_qs},
      {"known code in small letters", {u"set"_qs, file(), u"M 3"_qs, u"Status"_qs, u"3"_qs, u"0"_qs, u"dsq"_qs}, {}},
      {"cleared code", {u"set"_qs, file(), u"M 3"_qs, u"Status"_qs, u"4"_qs, u"0"_qs, u""_qs}, {}},
      {"discards from no race",
       {u"set"_qs, file(), u"STAMMDATEN"_qs, u"DiscardsFromRaces"_qs, u"0"_qs, u"0"_qs, u"0"_qs},
       u"for DiscardsFromRaces is not the number of completed races"_qs},
      {"discards from race 4",
       {u"set"_qs, file(), u"STAMMDATEN"_qs, u"DiscardsFromRaces"_qs, u"0"_qs, u"0"_qs, u"4"_qs},
       {}},
      {"fee table", {u"set"_qs, file(), u"MELDEGELD"_qs, u"fee_amount"_qs, u"0"_qs, u"0"_qs, u"50"_qs}, {}},
      {"master data in any case", {u"get"_qs, file(), u"stammdaten"_qs, u"regatta"_qs}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QByteArray before = folder.read(QStringLiteral("r.trg"));
    const CliRun run = runCli(c.arguments);
    if (c.message.isEmpty()) {
      EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
      continue;
    }
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains(c.message)) << run.err.toStdString();
    EXPECT_EQ(run.out, u"");
    EXPECT_EQ(folder.read(QStringLiteral("r.trg")), before);
  }
  // The "dsq" case set race 3. Reading back "DSQ" shows the code is stored in its listed spelling.
  EXPECT_EQ(runCli({u"get"_qs, file(), u"M 3"_qs, u"Status"_qs, u"3"_qs}).out, u"DSQ\n");
  // The refused set on M 99 must not have created that section as a side effect.
  EXPECT_FALSE(runCli({u"dump"_qs, file()}).out.contains(u"[M 99]"));
}

// set saves at once and keeps only r.trg.journal beside the file. An r.~trg file blocks a write
// with status 2, as the message says, while --force writes anyway and leaves r.~trg alone.
TEST_F(CliStoreCommands, SetSavesAtOnceButNotWhileAnotherProgramHasTheFile) {
  const QStringList set = {QStringLiteral("set"), file(),
                           QStringLiteral("M 2"), QStringLiteral("Status"),
                           QStringLiteral("2"),   QStringLiteral("0"),
                           QStringLiteral("OCS")};
  CliRun run = runCli(set);
  EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_EQ(
      runCli({QStringLiteral("get"), file(), QStringLiteral("M 2"), QStringLiteral("Status"), QStringLiteral("2")}).out,
      u"OCS\n");
  // A write keeps its journal beside the regatta, and nothing else.
  EXPECT_EQ(folderContents(), (QStringList{QStringLiteral("r.trg"), QStringLiteral("r.trg.journal")}));

  // Any r.~trg beside the regatta is taken as left by the desktop program, whatever it contains.
  folder.write(QStringLiteral("r.~trg"), "[STAMMDATEN]\r\n");
  const QByteArray before = folder.read(QStringLiteral("r.trg"));
  QStringList other = set;
  // A code different from the stored OCS, so a write that slipped through would change the bytes
  // and the comparison below would catch it.
  other.last() = QStringLiteral("UFD");
  run = runCli(other);
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_TRUE(run.err.contains(u"left by an earlier run of the desktop program")) << run.err.toStdString();
  EXPECT_EQ(folder.read(QStringLiteral("r.trg")), before);

  // --force goes before the command name, as a global option.
  run = runCli(QStringList{QStringLiteral("--force")} + other);
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(
      runCli({QStringLiteral("get"), file(), QStringLiteral("M 2"), QStringLiteral("Status"), QStringLiteral("2")}).out,
      u"UFD\n");
  // Even a forced write leaves the other program's file as it was.
  EXPECT_EQ(folder.read(QStringLiteral("r.~trg")), QByteArray("[STAMMDATEN]\r\n"));
}

// A finish set by hand moves its group's first and last finisher, which
// the race protocol of the lists reads.
TEST_F(CliStoreCommands, SettingAFinishStoresTheGroupsFirstAndLastFinisher) {
  // Reads group G 1's value of the given key for race 1. The output includes its trailing newline.
  const auto groupFinisher = [&](const char* key) {
    return runCli({QStringLiteral("get"), file(), QStringLiteral("G 1"), QString::fromLatin1(key), QStringLiteral("1")})
        .out;
  };
  // Giving M 5 a race 1 finish of 10:40:00 makes it G 1's first finisher. The last finisher reads
  // 10:54:57, not the new time, so that value does not come from this set alone.
  const CliRun run = runCli({QStringLiteral("set"), file(), QStringLiteral("M 5"), QStringLiteral("Zielzeit"),
                             QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("10:40:00")});
  EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_EQ(groupFinisher("ClassWettfahrterster"), u"10:40:00\n");
  EXPECT_EQ(groupFinisher("ClassWettfahrtende"), u"10:54:57\n");
}

}  // namespace
}  // namespace trg::test
