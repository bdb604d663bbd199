// trg-cli end to end: searching certificate files, IRC lists and the
// installation's yardstick table, and the certificate refresh of a regatta.
#include "support/certificate_files.h"
#include "support/cli_runner.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace trg::test {
namespace {

// Drives trg-cli's certificate commands end to end against files written into a temporary folder:
// a one-entry regatta in kRegatta and a certificate file built by RmsFile. cert-search and
// irc-search are checked for their text columns and JSON fields. cert-refresh and cert-apply are
// checked for what they write into the regatta. yardstick-search is checked against the table
// under the program folder named by TRG_PROGRAM_FOLDER. Refused runs exit 2 and must leave the
// regatta's bytes equal to kRegatta, while a missing yardstick table exits 1 with a hint on how to
// fill it.
const QByteArray kRegatta =
    "[STAMMDATEN]\r\nanzahl_wettfahrten=1\r\n\r\n"
    "[M 1]\r\nNation=GER\r\nSegelNr=4711\r\nImsbrief_Version=IMS1.1\r\nImsbrief_nat=GER\r\n"
    "Imsbrief_fileID=GER10001\r\nImsbrief_datum=2015-01-01 00:00:00\r\nImsbrief_gp=700\r\n\r\n"
    "[Counter]\r\nMeldungen=1\r\n\r\n"
    "[FormatConversions]\r\nClassAndParticipationAssignments=DONE\r\nCertificatesIMSORCunificationV2=DONE\r\n\r\n";

// Each test gets a fresh TempFolder, and SetUp writes a.rms and r.trg into it before the test body
// runs.
class CliCertificates : public ::testing::Test {
 protected:
  void SetUp() override {
    RmsCertificate austrian;
    austrian.nat = u"AUT"_qs;
    austrian.fileId = u"AUT20002"_qs;
    austrian.sail = u"AUT-12"_qs;
    austrian.name = u"Bora"_qs;
    // The AUT certificate sets only nation, file ID, sail number and name. Its certificate number
    // 1234, date and GP 612.3 are the defaults it shares with the first, default-constructed line.
    folder.write(u"a.rms"_qs, RmsFile({RmsCertificate{}, austrian}));
    folder.write(u"r.trg"_qs, kRegatta);
  }
  QString path(const QString& name) const { return folder.path(name); }

  TempFolder folder;
};

TEST_F(CliCertificates, CertSearchPrintsTheResultColumns) {
  // The query aut12 finds AUT-12, so the sail number search ignores case and the hyphen.
  const CliRun run = runCli({u"cert-search"_qs, path(u"a.rms"_qs), u"--sail"_qs, u"aut12"_qs});
  EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
  // Text output is a tab-separated heading, then one row per hit that names the file by its base
  // name, then a Count line.
  EXPECT_EQ(run.out,
            u"File\tNation\tFileID\tCertNo\tDate\tCertType\tSailno\tName\tOwner\tClass\tGP\tR/C\tReferenceNo\n"
            "a.rms\tAUT\tAUT20002\t1234\t2016-03-03 10:11:12\tINTL\tAUT-12\tBora\tHans Meyer\tX-41\t612.3\tR\tREF-1\n"
            "Count:1\n"_qs);
}

TEST_F(CliCertificates, CertSearchJsonHoldsTheWholeCertificate) {
  const CliRun run = runCli({u"cert-search"_qs, path(u"a.rms"_qs), u"--nat"_qs, u"GER"_qs, u"--file-id"_qs,
                             u"GER10001"_qs, u"--format"_qs, u"json"_qs});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  const QJsonArray certificates = QJsonDocument::fromJson(run.out.toUtf8()).object()[u"certificates"].toArray();
  ASSERT_EQ(certificates.size(), 1);
  const QJsonObject found = certificates[0].toObject();
  // In JSON the file is the full path as given, unlike the base name in the text rows, and line
  // gives the certificate's row in that file.
  EXPECT_EQ(found[u"file"].toString(), path(u"a.rms"_qs));
  EXPECT_EQ(found[u"line"].toInt(), 2);
  EXPECT_EQ(found[u"sailNumber"].toString(), u"GER 4711");
  EXPECT_EQ(found[u"racerCruiser"].toString(), u"R");
  const QJsonObject fields = found[u"fields"].toObject();
  // fields holds every column of the certificate row, 83 of them, including empty ones such as
  // GDHTOT.
  EXPECT_EQ(fields.size(), 83);
  EXPECT_EQ(fields[u"certnr"].toString(), u"1234");
  EXPECT_EQ(fields[u"dd_mm_yyyy"].toString(), u"03 03 2016");
  EXPECT_EQ(fields[u"wl"].toString(), u"801.1 702.2 650.3 620.4 600.5 590.6 585.7");
  EXPECT_EQ(fields[u"cdl"].toString(), u"10.25");
  EXPECT_EQ(fields[u"GDHTOT"].toString(), QString());
}

TEST_F(CliCertificates, BadArgumentsChangeNothing) {
  struct Case {
    const char* name;
    QStringList arguments;
    QString error;
  };
  // Whether the fault is a missing file, an unsupported format, a missing argument or an option
  // that does not apply, each case must exit 2 and leave r.trg equal to kRegatta.
  const Case cases[] = {
      {"a missing certificate file", {u"cert-search"_qs, path(u"a.rms"_qs), path(u"b.rms"_qs)}, u"File not found"_qs},
      {"csv", {u"cert-search"_qs, path(u"a.rms"_qs), u"--format"_qs, u"csv"_qs}, u"text or json"_qs},
      {"a missing list", {u"irc-search"_qs, path(u"irc.csv"_qs), u"x"_qs}, u"File not found"_qs},
      {"no text", {u"irc-search"_qs, path(u"a.rms"_qs)}, u"missing argument TEXT"_qs},
      {"refresh with a missing file", {u"cert-refresh"_qs, path(u"r.trg"_qs), path(u"b.rms"_qs)}, u"b.rms"_qs},
      {"a search option for the refresh",
       {u"cert-refresh"_qs, path(u"r.trg"_qs), u"--sail"_qs, u"1"_qs},
       u"does not apply"_qs},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CliRun run = runCli(c.arguments);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains(c.error)) << run.err.toStdString();
    EXPECT_EQ(folder.read(u"r.trg"_qs), kRegatta);
  }
}

TEST_F(CliCertificates, IrcSearchListsBestMatchesFirst) {
  folder.write(u"irc.csv"_qs, "BoatName,SailNo,CertNo,ValidDate,CertYear,TCC\r\n" +
                                  IrcLine(u"Blue Moon"_qs, u"GBR1234"_qs, u"C1"_qs, u"1.023"_qs) +
                                  IrcLine(u"Red Sky"_qs, u"GBR 1"_qs, u"C2"_qs, u"0.998"_qs));
  const CliRun run = runCli({u"irc-search"_qs, path(u"irc.csv"_qs), u"gbr-1"_qs, u"--format"_qs, u"json"_qs});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  const QJsonArray certificates = QJsonDocument::fromJson(run.out.toUtf8()).object()[u"certificates"].toArray();
  ASSERT_EQ(certificates.size(), 2);
  const QJsonObject first = certificates[0].toObject();
  EXPECT_EQ(first[u"line"].toInt(), 3);
  EXPECT_EQ(first[u"boatName"].toString(), u"Red Sky");
  EXPECT_EQ(first[u"tcc"].toString(), u"0.998");
  EXPECT_EQ(first[u"shortHanded"].toString(), u"0.998");
  EXPECT_EQ(first[u"nonSpi"].toString(), u"0.981");
  EXPECT_EQ(certificates[1].toObject()[u"certNo"].toString(), u"C1");

  // An empty search text lists every boat rather than none. The missing TEXT error above is for
  // the argument being absent, not empty.
  const CliRun all = runCli({u"irc-search"_qs, path(u"irc.csv"_qs), QString()});
  EXPECT_EQ(all.out.count(u'\n'), 4);  // heading, two boats, count
  EXPECT_TRUE(all.out.endsWith(u"Count:2\n"_qs));
}

// The regatta's GER 4711 entry holds GP 700 dated 2015, and the certificate file has the same file
// ID dated 2016 with GP 612.3. Refresh therefore takes it as newer and saves both values.
TEST_F(CliCertificates, RefreshSavesNewerCertificates) {
  const CliRun run = runCli({u"cert-refresh"_qs, path(u"r.trg"_qs), path(u"a.rms"_qs)});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_TRUE(run.out.contains(u"  Certificate of yacht GER   4711 updated.\n"_qs)) << run.out.toStdString();
  EXPECT_TRUE(run.out.contains(u"1 certificates in TALVOng were updated."_qs));
  const QByteArray saved = folder.read(u"r.trg"_qs);
  EXPECT_TRUE(saved.contains("Imsbrief_gp=612.3")) << saved.toStdString();
  EXPECT_TRUE(saved.contains("Imsbrief_datum=2016-03-03 10:11:12"));

  // The same again finds nothing newer and leaves the file as it is.
  const CliRun again = runCli({u"cert-refresh"_qs, path(u"r.trg"_qs), path(u"a.rms"_qs)});
  // On the second run the saved date equals the certificate's, so the count is 0 and r.trg must
  // keep the bytes of the first run.
  EXPECT_TRUE(again.out.contains(u"0 certificates in TALVOng were updated."_qs));
  EXPECT_EQ(folder.read(u"r.trg"_qs), saved);
}

TEST_F(CliCertificates, RefreshWithoutFilesTakesTheDesktopProgramsList) {
  TempFolder programFolder;
  const QString missing = path(u"gone.rms"_qs);
  // The ini lists two certificate files under TRG_IMSCount. The first does not exist and must be
  // reported and skipped, while the second still refreshes the entry.
  programFolder.write(u"trg.ini"_qs, "[TALVONG]\r\nTRG_IMSCount=2\r\nTRG_IMS0=" + missing.toUtf8() +
                                         "\r\nTRG_IMS1=" + path(u"a.rms"_qs).toUtf8() + "\r\n");
  const QByteArray ini = programFolder.read(u"trg.ini"_qs);
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(u"TRG_PROGRAM_FOLDER"_qs, programFolder.path());
  // With no certificate file named, --update-all makes cert-refresh take its file list from
  // trg.ini in the folder that TRG_PROGRAM_FOLDER points to.
  const CliRun run = runCli({u"cert-refresh"_qs, path(u"r.trg"_qs), u"--update-all"_qs}, environment);
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_TRUE(run.out.contains(u"RMS-File not found: "_qs + missing + u". Skipped.\n"_qs)) << run.out.toStdString();
  EXPECT_TRUE(run.out.contains(u"updated.(ALL)"_qs));
  EXPECT_TRUE(folder.read(u"r.trg"_qs).contains("Imsbrief_gp=612.3"));
  // The ini is only read; its bytes stay as written.
  EXPECT_EQ(programFolder.read(u"trg.ini"_qs), ini);
}

// cert-apply takes the one certificate the criteria find (of one boat's
// several lines the newest) and refuses when they find several boats or none.
TEST_F(CliCertificates, CertApplyTakesTheCertificateFoundOrNamesTheCandidates) {
  // newer keeps the default's nation, file ID and certificate number but carries a 2024 date and
  // GP 598.7, so one boat now has two lines.
  RmsCertificate newer;
  newer.date = u"04 04 2024"_qs;
  newer.gph = u"598.7"_qs;
  RmsCertificate austrian;
  austrian.nat = u"AUT"_qs;
  austrian.fileId = u"AUT20002"_qs;
  austrian.sail = u"AUT-12"_qs;
  austrian.name = u"Bora"_qs;
  folder.write(u"a.rms"_qs, RmsFile({RmsCertificate{}, newer, austrian}));
  struct Case {
    const char* name;
    QStringList criteria;
    int exitCode;
    const char16_t* text;  // on standard error when refused, else in the file
  };
  // Certificate number 1234 fits all three lines, two of them the same boat, so it alone is
  // refused. Adding --nat GER narrows it to that one boat, whose newest line, with GP 598.7, is
  // applied.
  const Case cases[] = {
      {"no criteria", {}, 2, u"name the certificate"},
      {"two boats with that number", {u"--cert-no"_qs, u"1234"_qs}, 2, u"3 certificates fit"},
      {"nobody", {u"--name"_qs, u"Nobody"_qs}, 2, u"no certificate of "},
      {"by sail number", {u"--sail"_qs, u"aut12"_qs}, 0, u"Imsbrief_fileID=AUT20002"},
      {"one boat's newest line", {u"--nat"_qs, u"GER"_qs, u"--cert-no"_qs, u"1234"_qs}, 0, u"Imsbrief_gp=598.7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Rewriting r.trg before each case keeps a certificate applied in one case from showing up in
    // the next.
    folder.write(u"r.trg"_qs, kRegatta);
    const CliRun run =
        runCli(QStringList{u"cert-apply"_qs, path(u"r.trg"_qs), u"M 1"_qs, path(u"a.rms"_qs)} + c.criteria);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.err.toStdString();
    if (c.exitCode == 0) {
      EXPECT_TRUE(QString::fromLatin1(folder.read(u"r.trg"_qs)).contains(QString::fromUtf16(c.text)));
      EXPECT_TRUE(run.out.startsWith(u"GER 4711 (M 1): a.rms line "_qs)) << run.out.toStdString();
    } else {
      EXPECT_TRUE(run.err.contains(QString::fromUtf16(c.text))) << run.err.toStdString();
      EXPECT_EQ(folder.read(u"r.trg"_qs), kRegatta);
    }
  }
  const CliRun candidates =
      runCli({u"cert-apply"_qs, path(u"r.trg"_qs), u"M 1"_qs, path(u"a.rms"_qs), u"--cert-no"_qs, u"1234"_qs});
  EXPECT_TRUE(candidates.err.contains(u"candidate a.rms line 4: AUT AUT20002 1234 AUT-12 Bora"_qs))
      << candidates.err.toStdString();
}

// Uses its own empty program folder, so the yardstick table starts out missing.
TEST(CliYardsticks, SearchesTheInstallationsTable) {
  TempFolder programFolder;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(u"TRG_PROGRAM_FOLDER"_qs, programFolder.path());
  // No table yet: not an empty answer, but how to fill it.
  const CliRun none = runCli({u"yardstick-search"_qs, QString()}, environment);
  // A missing table gives exit 1 and a hint on standard error, not exit 0 with no hits.
  EXPECT_EQ(none.exitCode, 1);
  EXPECT_TRUE(none.out.isEmpty());
  EXPECT_TRUE(none.err.contains(u"is missing or empty; fill it with trg-cli yardstick-import LISTFILE"_qs))
      << none.err.toStdString();

  QDir(programFolder.path()).mkdir(u"yardstick"_qs);
  // Rows are semicolon-separated, with the keyword first, the class second, the yardstick third
  // and the sail number sixth. The Finn row stops after three fields and so has an empty remark.
  programFolder.write(u"yardstick/Talvongystdb.csv"_qs,
                      "Yst2005;M\xFC\x63ke;98;;;\r\nYst;Laser;113;Blitz;Holz;GER 7\r\nYst;Finn;107\r\n");
  const CliRun text = runCli({u"yardstick-search"_qs, u"laser"_qs}, environment);
  ASSERT_EQ(text.exitCode, 0) << text.err.toStdString();
  EXPECT_TRUE(text.out.endsWith(u"\nYst\tLaser\t113\tBlitz\tHolz\tGER 7\nCount:1\n"_qs)) << text.out.toStdString();

  const CliRun json = runCli({u"yardstick-search"_qs, u"y"_qs, u"--format"_qs, u"json"_qs}, environment);
  ASSERT_EQ(json.exitCode, 0) << json.err.toStdString();
  const QJsonArray yardsticks = QJsonDocument::fromJson(json.out.toUtf8()).object()[u"yardsticks"].toArray();
  ASSERT_EQ(yardsticks.size(), 3);
  EXPECT_EQ(yardsticks[0].toObject()[u"boatClass"].toString(), u"Mücke");
  const QJsonObject laser = yardsticks[1].toObject();
  // QJsonObject::keys returns the keys sorted, so this checks the set of six fields, not their
  // order in the output.
  EXPECT_EQ(laser.keys(), (QStringList{u"boatClass"_qs, u"boatName"_qs, u"keyword"_qs, u"remark"_qs, u"sailNumber"_qs,
                                       u"yardstick"_qs}));
  EXPECT_EQ(laser[u"keyword"].toString(), u"Yst");
  EXPECT_EQ(laser[u"yardstick"].toString(), u"113");
  EXPECT_EQ(laser[u"sailNumber"].toString(), u"GER 7");
  EXPECT_EQ(yardsticks[2].toObject()[u"remark"].toString(), QString());

  // --group is refused with exit 2, because yardstick-search takes no regatta.
  const CliRun regatta = runCli({u"yardstick-search"_qs, u"x"_qs, u"--group"_qs, u"G 1"_qs}, environment);
  EXPECT_EQ(regatta.exitCode, 2);
}

}  // namespace
}  // namespace trg::test
