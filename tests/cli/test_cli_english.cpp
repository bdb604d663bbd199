// trg-cli speaks English: every command, given good and bad input, prints no
// German on standard output or standard error. The regatta's own data hold
// no German either, so that whatever German turns up comes from the program.
#include "support/cli_runner.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace trg::test {
namespace {

// The regatta every case starts from: three races, group G 1, and the entries M 1 and M 2. Neither
// entry has a finish time in race 3, so the race-import cases into race 3 and "a race not sailed"
// meet an empty race. Its keys are German, so a match on a key such as Wertungsart can only come
// from the program printing it.
const QByteArray kRegatta =
    "[STAMMDATEN]\r\nanzahl_wettfahrten=3\r\nwettfahrtname=\xFF"
    "R1\xFF"
    "R2\xFF"
    "R3\r\nwettfahrtstart=\xFF"
    "10:00:00\xFF"
    "10:00:00\xFF"
    "10:00:00\r\n\r\n"
    "[G 1]\r\nName=Lasers\r\nWertungsart=Class\r\nfreigabe=\xFFY\xFFY\xFFY\r\nRelStartzeit=\xFF"
    "00:00:00\xFF"
    "00:00:00\xFF"
    "00:00:00\r\n\r\n"
    "[M 1]\r\nSegelNr=100\r\nNation=AUT\r\nSteuermann=Max Baker\r\nClubKz=YCW\r\nClassesAssignedToYacht=G 1;\r\n"
    "ParticipationsOfYacht=\xFFG 1\r\nZielzeit=\xFF"
    "10:40:00\xFF"
    "10:41:00\r\n\r\n"
    "[M 2]\r\nSegelNr=99\r\nNation=GBR\r\nSteuermann=Ann Smith\r\nClubKz=RYS\r\nClassesAssignedToYacht=G 1;\r\n"
    "ParticipationsOfYacht=\xFFG 1\r\nZielzeit=\xFF"
    "10:42:00\r\nStatus=\xFF\xFF"
    "DNF\r\n\r\n"
    "[Counter]\r\nMeldungen=2\r\nGruppen=1\r\n\r\n"
    "[FormatConversions]\r\nClassAndParticipationAssignments=DONE\r\nCertificatesIMSORCunificationV2=DONE\r\n\r\n";

// Import code line and column line of an exchange file. Most race-import cases append one data
// line to it. The cases that import a code or a place write their own head, with a Result column
// instead of Result-Time.
const QByteArray kExchangeHead = "#Importcode: TALVO ng V1.00\r\nTRGID;Sailno;Result-Time\r\n";

// A German word or letter in a text: umlauts, sharp s, and words any German
// sentence of the program holds.
QString germanIn(const QString& text) {
  // Built once and reused for every call. Words match only whole and without regard to case. In
  // anzahl_wettfahrten the underscore is a word character, so wettfahrt does not match there,
  // while a lone Wettfahrt would.
  static const QRegularExpression german(
      QStringLiteral("[äöüÄÖÜß]|\\b(nicht|kein|keine|keinen|kann|ist|sind|wird|werden|wurde|wurden|datei|fehler|"
                     "gruppe|meldung|meldungen|wettfahrt|erfolgreich|bitte|oder|und|der|das|mit|für|bei|"
                     "schon|noch|gültige|gültiger|zielzeit|unbekannte|achtung|ergebnisdatei|segelnummer|platz|"
                     "boot|segelt|diese|dieser|beendet|existiert|importiert|aktualisiert|yachten|angegeben|"
                     "gewertet|ergebnisse|live-ergebnisse|nochnichtdurchsziel|nimmtnichtteil|zuerst|zuerste|"
                     "wertungsart|passwort)\\b"),
      QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch match = german.match(text);
  // Returns the first match, or an empty string when there is none, so a failing EXPECT_EQ against
  // QString() shows the word found.
  return match.hasMatch() ? match.captured() : QString();
}

class CliEnglish : public ::testing::Test {
 protected:
  // All cases of the loop write into this one folder, so output files of earlier cases stay beside
  // the later ones.
  TempFolder folder;
};

TEST_F(CliEnglish, NoCommandPrintsGerman) {
  // One run of the program. fileName, when not null, names an extra file written with fileBytes
  // before the run, such as the exchange or import file the arguments point to.
  struct Case {
    const char* name;
    QStringList arguments;  // "%f" stands for the regatta file, "%d/" for the folder
    const char* fileName = nullptr;
    QByteArray fileBytes{};
  };
  // Each command comes with good input and with at least one kind of bad input. G 7, G 9, M 9 and
  // race 9 are absent from kRegatta, and 25:61:00 is no time of day.
  const Case cases[] = {
      {"entries", {u"entries"_qs, u"%f"_qs}},
      {"groups", {u"groups"_qs, u"%f"_qs}},
      {"series", {u"score"_qs, u"%f"_qs}},
      {"series as CSV", {u"score"_qs, u"%f"_qs, u"--format"_qs, u"csv"_qs}},
      {"a race", {u"score"_qs, u"%f"_qs, u"--race"_qs, u"1"_qs}},
      {"a race being timed, JSON",
       {u"score"_qs, u"%f"_qs, u"--race"_qs, u"2"_qs, u"--preliminary"_qs, u"--format"_qs, u"json"_qs}},
      {"a race not sailed", {u"score"_qs, u"%f"_qs, u"--race"_qs, u"3"_qs}},
      {"a CSV list", {u"list"_qs, u"%f"_qs, u"--list"_qs, u"series"_qs, u"--csv"_qs, u"--out"_qs, u"%d/s.csv"_qs}},
      {"a CSV entry list",
       {u"list"_qs, u"%f"_qs, u"--list"_qs, u"entries"_qs, u"--csv"_qs, u"--out"_qs, u"%d/e.csv"_qs}},
      {"an entry list of no group",
       {u"list"_qs, u"%f"_qs, u"--list"_qs, u"entries"_qs, u"--group"_qs, u"G 7"_qs, u"--out"_qs, u"%d/e.html"_qs}},
      {"a race exported", {u"race-export"_qs, u"%f"_qs, u"3"_qs, u"--out"_qs, u"%d/x.csv"_qs}},
      {"a finish taken",
       {u"race-import"_qs, u"%f"_qs, u"3"_qs, u"%d/x.csv"_qs},
       "x.csv",
       kExchangeHead + "M 1;;10:50:00\r\n"},
      {"a finish before the start",
       {u"race-import"_qs, u"%f"_qs, u"3"_qs, u"%d/x.csv"_qs},
       "x.csv",
       kExchangeHead + "M 1;;09:50:00\r\n"},
      {"a code that is not imported",
       {u"race-import"_qs, u"%f"_qs, u"3"_qs, u"%d/x.csv"_qs},
       "x.csv",
       "#Importcode: TALVO ng V1.00\r\nTRGID;Sailno;Result\r\nM 1;;ZFP\r\n"},
      {"an unknown ID",
       {u"race-import"_qs, u"%f"_qs, u"3"_qs, u"%d/x.csv"_qs},
       "x.csv",
       kExchangeHead + "M 9;;10:50:00\r\n"},
      {"a bad finish time",
       {u"race-import"_qs, u"%f"_qs, u"3"_qs, u"%d/x.csv"_qs},
       "x.csv",
       kExchangeHead + "M 1;;25:61:00\r\n"},
      {"an unknown sail number",
       {u"race-import"_qs, u"%f"_qs, u"3"_qs, u"%d/x.csv"_qs},
       "x.csv",
       kExchangeHead + ";ITA 5;10:50:00\r\n"},
      {"a place in a race scored by time",
       {u"race-import"_qs, u"%f"_qs, u"3"_qs, u"%d/x.csv"_qs},
       "x.csv",
       "#Importcode: TALVO ng V1.00\r\nTRGID;Sailno;Result\r\nM 1;;1\r\n"},
      {"a line without fields",
       {u"race-import"_qs, u"%f"_qs, u"3"_qs, u"%d/x.csv"_qs},
       "x.csv",
       kExchangeHead + "M 1;;10:50:00\r\nBib 17\r\n"},
      {"a missing exchange file", {u"race-import"_qs, u"%f"_qs, u"3"_qs, u"%d/none.csv"_qs}},
      {"no exchange file", {u"race-import"_qs, u"%f"_qs, u"3"_qs, u"%d/x.csv"_qs}, "x.csv", "TRGID;Sailno\r\n"},
      {"entries imported",
       {u"import-text"_qs, u"%f"_qs, u"%d/b.csv"_qs, u"--separator"_qs, u"semicolon"_qs},
       "b.csv",
       "Nation;Sail#;Helmsman\r\nITA;7;Carla Rossi\r\nITA;;Dino Verdi\r\n"},
      {"a duplicate refused",
       {u"import-text"_qs, u"%f"_qs, u"%d/b.csv"_qs, u"--separator"_qs, u"semicolon"_qs},
       "b.csv",
       "Nation;Sail#;Helmsman\r\nAUT;100;Max Baker\r\nITA;7;Carla Rossi\r\nITA;7;Carla Rossi\r\n"},
      {"an entry file that is none", {u"import-entry-file"_qs, u"%f"_qs, u"%d/b.csv"_qs}, "b.csv", "x;y\r\n"},
      {"a portal export that is none", {u"import-portal-export"_qs, u"%f"_qs, u"%d/b.csv"_qs}, "b.csv", "x;y\r\n"},
      {"a Swiss file that is none", {u"import-swiss"_qs, u"%f"_qs, u"%d/b.xml"_qs}, "b.xml", "<x/>"},
      {"another regatta", {u"import-trg"_qs, u"%f"_qs, u"%d/o.trg"_qs}, "o.trg", kRegatta},
      {"an entry added", {u"entry-new"_qs, u"%f"_qs}},
      {"an entry deleted", {u"entry-delete"_qs, u"%f"_qs, u"M 2"_qs}},
      {"no such entry", {u"entry-delete"_qs, u"%f"_qs, u"M 9"_qs}},
      {"a group added", {u"group-new"_qs, u"%f"_qs, u"--name"_qs, u"Optimists"_qs}},
      {"a group deleted", {u"group-delete"_qs, u"%f"_qs, u"G 1"_qs}},
      {"no such group", {u"group-delete"_qs, u"%f"_qs, u"G 9"_qs}},
      {"a race copied", {u"race-copy"_qs, u"%f"_qs, u"1"_qs, u"3"_qs}},
      {"a race deleted", {u"race-delete"_qs, u"%f"_qs, u"1"_qs}},
      {"no such race", {u"race-delete"_qs, u"%f"_qs, u"9"_qs}},
      {"a value set", {u"set"_qs, u"%f"_qs, u"M 1"_qs, u"Status"_qs, u"3"_qs, u"0"_qs, u"DNS"_qs}},
      {"a bad value", {u"set"_qs, u"%f"_qs, u"M 1"_qs, u"Status"_qs, u"3"_qs, u"0"_qs, u"XYZ"_qs}},
      {"a group split off", {u"split"_qs, u"%f"_qs, u"G 1"_qs, u"%d/s.trg"_qs}},
      {"a split into an existing file", {u"split"_qs, u"%f"_qs, u"G 1"_qs, u"%d/o.trg"_qs}, "o.trg", kRegatta},
      {"a group assigned", {u"assign"_qs, u"%f"_qs, u"--group"_qs, u"G 1"_qs, u"--dry-run"_qs}},
      {"a course", {u"course"_qs, u"%f"_qs, u"--group"_qs, u"G 1"_qs, u"--race"_qs, u"1"_qs}},
      {"a distance", {u"gps-distance"_qs, u"47,5"_qs, u"13"_qs, u"N47°51.000'"_qs, u"013°00.000'E"_qs}},
      {"a bad position", {u"gps-bearing"_qs, u"95"_qs, u"13"_qs, u"47"_qs, u"13"_qs}},
      {"a federation file", {u"export-federation"_qs, u"%f"_qs, u"--out"_qs, u"%d/f.xml"_qs}},
      {"a publish without login", {u"publish"_qs, u"%f"_qs}},
      {"a federation call without account", {u"federation-classes"_qs, u"%f"_qs}},
      {"a missing certificate file", {u"cert-search"_qs, u"%d/none.rms"_qs}},
      {"a missing IRC list", {u"irc-search"_qs, u"%d/none.csv"_qs, u""_qs}},
      {"a refresh without certificate files", {u"cert-refresh"_qs, u"%f"_qs, u"%d/none.rms"_qs}},
      {"a missing regatta file", {u"score"_qs, u"%d/none.trg"_qs}},
      {"a regatta file that is none", {u"entries"_qs, u"%d/b.trg"_qs}, "b.trg", "x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Rewritten before every case, because cases such as entry-delete, race-delete, group-delete
    // and race-copy change r.trg; each case thus starts from kRegatta again.
    folder.write(u"r.trg"_qs, kRegatta);
    if (c.fileName != nullptr) {
      folder.write(QString::fromUtf8(c.fileName), c.fileBytes);
    }
    QStringList arguments = c.arguments;
    // Both placeholders are replaced in every argument: "%f" becomes the full path of r.trg, and
    // "%d/x.csv" becomes x.csv inside the temporary folder.
    for (QString& argument : arguments) {
      argument.replace(u"%f"_qs, folder.path(u"r.trg"_qs)).replace(u"%d/"_qs, folder.path());
    }
    const CliRun run = runCli(arguments);
    // The whole output is streamed into the failure message, so the word found can be seen in its
    // sentence.
    EXPECT_EQ(germanIn(run.out), QString()) << run.out.toStdString();
    EXPECT_EQ(germanIn(run.err), QString()) << run.err.toStdString();
    // Good and bad input alike may succeed or fail, but only with an exit code from 0 to 2. Any
    // other value, including a negative one, fails the case.
    EXPECT_TRUE(run.exitCode >= 0 && run.exitCode <= 2) << run.exitCode;
  }
}

}  // namespace
}  // namespace trg::test
