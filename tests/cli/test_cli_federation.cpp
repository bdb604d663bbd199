// The federation commands end to end against the fake federation: what they
// print, their exit status for each kind of failure, and that the password
// of the regatta file shows nowhere.
#include "core/base/html_text.h"
#include "core/publishing/federation_result.h"
#include "support/cli_runner.h"
#include "support/fake_federation.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QFile>

#include <utility>

#include <gtest/gtest.h>

namespace trg::test {
namespace {

using core::oesv::Operation;

// Every test talks to a FakeFederation through settings and a regatta file in a temporary folder.
// run is the only way these tests start the program, so every run also checks that the fake's
// password shows nowhere.
class CliFederation : public ::testing::Test {
 protected:
  void SetUp() override {
    // Points the program at the fake. Then the regatta is written with the account ycw and the
    // fake's password; several tests overwrite it with other accounts or none.
    writeSettings(fake.url());
    folder.write(u"r.trg"_qs, "[STAMMDATEN]\r\nregatta=Herbstpreis\r\nOeSV_Account=ycw\r\nOeSV_PW=" +
                                  QString::fromUtf16(kFakePassword).toUtf8() + "\r\n");
  }
  // Writes trg.ini with the given federation URL, plain HTTP allowed, and timeouts of 300 ms. An
  // empty url leaves FederationUrl empty, which AccountAndEndpointComeFromTheFiles relies on.
  void writeSettings(const QString& url) const {
    folder.write(u"trg.ini"_qs, "[Network]\r\nFederationUrl=" + url.toUtf8() +
                                    "\r\nAllowPlainHttp=1\r\nTimeoutMs=300\r\nConnectTimeoutMs=300\r\n");
  }
  CliRun run(QStringList arguments) const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Makes the program take trg.ini, and in TakeOverWritesTheCalendarEntryAsTheWindowDoes the
    // oesv offline calendar, from the temporary folder.
    environment.insert(u"TRG_PROGRAM_FOLDER"_qs, folder.path());
    // The regatta path is inserted right after the command, so callers pass only the command and
    // its other arguments. For example, {"federation-send", x} runs federation-send r.trg x.
    arguments.insert(1, folder.path(u"r.trg"_qs));
    const CliRun done = runCli(arguments, environment);
    // Checked for every run, whatever its exit code, on both output streams.
    EXPECT_FALSE(done.out.contains(QString::fromUtf16(kFakePassword)) ||
                 done.err.contains(QString::fromUtf16(kFakePassword)));
    return done;
  }

  TempFolder folder;
  FakeFederation fake;
};

TEST_F(CliFederation, ListsPrintTextAndJson) {
  const CliRun classes = run({u"federation-classes"_qs, u"--format"_qs, u"json"_qs});
  EXPECT_EQ(classes.exitCode, 0) << classes.err.toStdString();
  // Only the start of the JSON is compared: the first class of the fake's list, with its flags as
  // numbers.
  EXPECT_TRUE(
      classes.out.startsWith(u"{\"classes\":[{\"code\":\"LAS\",\"name\":\"Laser\",\"squad\":1,\"olympic\":1,"
                             "\"crew\":1,\"youth\":0}"_qs))
      << classes.out.toStdString();

  const CliRun calendar = run({u"federation-calendar"_qs});
  EXPECT_EQ(calendar.exitCode, 0) << calendar.err.toStdString();
  const QStringList lines = calendar.out.split(u'\n', Qt::SkipEmptyParts);
  // A header, three regattas and the count line. lines[2] is not compared.
  ASSERT_EQ(lines.size(), 5);
  EXPECT_EQ(lines[0], u"id\tdate\tdateTo\tname\tclub\tclasses\ttype");
  EXPECT_EQ(lines[1], u"4711\t2024-09-14\t2024-09-15\tHerbstpreis; Attersee\tYCW\tLaser\tKR");
  // Regatta 4713 has no start date, so its date column is empty between two tabs.
  EXPECT_EQ(lines[3], u"4713\t\t2024-05-15\tFrühjahrsregatta\tYCW\tPirat\tKR");
  EXPECT_EQ(lines[4], u"Count:3");
  // The third value of the request is the date from which the calendar is asked.
  EXPECT_EQ(fake.lastValues(Operation::getregatten).value(2), u"2024-01-01");
  // Listing the calendar writes no file into the program folder.
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
            (QStringList{u"r.trg"_qs, u"trg.ini"_qs}));

  // An empty first name with the surname Huber: the search runs on the surname alone.
  const CliRun persons = run({u"federation-person"_qs, QString(), u"Huber"_qs, u"--format"_qs, u"json"_qs});
  EXPECT_EQ(persons.exitCode, 0) << persons.err.toStdString();
  EXPECT_EQ(persons.out,
            u"{\"persons\":[{\"id\":1001,\"firstName\":\"Franz\",\"surname\":\"Huber\",\"nation\":\"AUT\","
            "\"birthYear\":\"1988\",\"club\":\"YCW\",\"clubId\":\"7\"}]}"_qs);
}

TEST_F(CliFederation, ExitStatusFollowsTheResult) {
  // A result file declared ISO-8859-1. The check after the loop expects its text to reach the fake
  // as Mühlsee.
  folder.write(u"result.xml"_qs,
               "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\r\n<regatten>M\xFChlsee</regatten>\r\n");
  struct Case {
    const char* name;
    QStringList arguments;
    int exitCode;
    QString message;
  };
  // An empty message, as for "sent", is contained in any text, so there only the exit code counts.
  // The three failing cases each end with exit 2.
  const Case cases[] = {
      {"sent", {u"federation-send"_qs, folder.path(u"result.xml"_qs)}, 0, {}},
      {"search text too short", {u"federation-person"_qs, u"A"_qs, u"Hu"_qs}, 2, u"too short"_qs},
      {"bad format", {u"federation-yardsticks"_qs, u"--format"_qs, u"csv"_qs}, 2, u"unknown format"_qs},
      {"missing result file", {u"federation-send"_qs, folder.path(u"none.xml"_qs)}, 2, u"cannot read"_qs},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CliRun done = run(c.arguments);
    EXPECT_EQ(done.exitCode, c.exitCode) << done.err.toStdString();
    EXPECT_TRUE(done.err.contains(c.message)) << done.err.toStdString();
  }
  EXPECT_TRUE(fake.lastValues(Operation::importregatten).value(2).contains(u"Mühlsee"));

  // A refusal in the service's answer, and then a malformed answer, end with exit 1 rather than 2.
  fake.setImportAnswer(u"Regatta nicht geschrieben"_qs);
  EXPECT_EQ(run({u"federation-send"_qs, folder.path(u"result.xml"_qs)}).exitCode, 1);
  fake.setScenario(FederationScenario::Malformed);
  EXPECT_EQ(run({u"federation-classes"_qs}).exitCode, 1);
}

// The file as export-federation writes it (ISO-8859-1, "&" escaped, "€"
// beyond it as a reference) arrives at the service with its texts intact.
TEST_F(CliFederation, ResultFileTextsArriveIntact) {
  const QString club = u"Segel- & Yachtclub Österreich €"_qs;
  // The club name holds "&", an umlaut and "€". It is escaped for XML and turned into bytes as
  // export-federation does, and the fake must report exactly the original text back.
  const core::FederationResultFile file{
      u"<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\r\n<regatten>\r\n   <RC_Club>"_qs + core::XmlEscape(club) +
          u"</RC_Club>\r\n</regatten>\r\n"_qs,
      false};
  folder.write(u"result.xml"_qs, core::FederationResultBytes(file));
  const CliRun sent = run({u"federation-send"_qs, folder.path(u"result.xml"_qs)});
  EXPECT_EQ(sent.exitCode, 0) << sent.err.toStdString();
  EXPECT_EQ(fake.lastResultTexts(u"RC_Club"), QStringList{club});

  // A file that is no XML is not written by the service.
  folder.write(u"result.xml"_qs, "<regatten><RC_Club>Segel- & Yachtclub</RC_Club></regatten>");
  EXPECT_EQ(run({u"federation-send"_qs, folder.path(u"result.xml"_qs)}).exitCode, 1);
}

TEST_F(CliFederation, AccountAndEndpointComeFromTheFiles) {
  // A wrong password. The service refuses it with exit 1, and the error must not echo it even
  // though it is not the fake's password.
  folder.write(u"r.trg"_qs, "[STAMMDATEN]\r\nOeSV_Account=ycw\r\nOeSV_PW=falsch\r\n");
  const CliRun refused = run({u"federation-classes"_qs});
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_TRUE(refused.err.contains(u"refused the account")) << refused.err.toStdString();
  EXPECT_FALSE(refused.err.contains(u"falsch"));

  // From here on the settings have no URL, for the last run of this test as well.
  writeSettings(QString());
  const CliRun unset = run({u"federation-classes"_qs});
  EXPECT_EQ(unset.exitCode, 2);
  EXPECT_TRUE(unset.err.contains(u"FederationUrl")) << unset.err.toStdString();

  folder.write(u"r.trg"_qs, "[STAMMDATEN]\r\nregatta=x\r\n");
  // No account in the regatta file also ends with exit 2.
  EXPECT_EQ(run({u"federation-calendar"_qs}).exitCode, 2);
  // Only the refused call reached the fake. The missing URL and the missing account stop the
  // program before it sends anything.
  EXPECT_EQ(fake.received().size(), 1u);
}

// The federation window's "übernehmen" from the command line: the calendar
// of the service, else the offline one; only the regatta's own club.
TEST_F(CliFederation, TakeOverWritesTheCalendarEntryAsTheWindowDoes) {
  // The club is ycw in lower case, while the calendar shows YCW for 4711 and 4713. The successful
  // cases below take these over, so the club is compared without regard to case. Zentral_TRGTyp
  // starts as Mixed so that its change can be seen.
  const QByteArray regatta = "[STAMMDATEN]\r\nregatta=Herbstpreis\r\nOeSV_Account=ycw\r\nOeSV_PW=" +
                             QString::fromUtf16(kFakePassword).toUtf8() +
                             "\r\nZentral_Verbandsclub=ycw\r\nZentral_TRGTyp=Mixed\r\n[G 1]\r\nName=Laser\r\n";
  // Reads one value of the regatta through the get command, with two indexes, and trims the
  // trailing newline.
  const auto value = [&](const QString& id, const QString& key, int idx1, int idx2 = 0) {
    return run({u"get"_qs, id, key, QString::number(idx1), QString::number(idx2)}).out.trimmed();
  };
  struct Case {
    const char* name;
    QStringList arguments;
    int exitCode;
    QString message;  // on standard output for 0, else on standard error
  };
  const Case cases[] = {
      {"into the master data",
       {u"4711"_qs},
       0,
       u"regatta 4711 \"Herbstpreis, Attersee\" taken over into the master data"_qs},
      {"into a group", {u"4713"_qs, u"--group"_qs, u"G 1"_qs}, 0, u"into group G 1"_qs},
      {"another club's regatta", {u"4712"_qs}, 2, u"is run by the club \"UYC Wien\""_qs},
      {"no such regatta", {u"999"_qs}, 2, u"the federation's calendar holds no regatta \"999\""_qs},
      {"no such group", {u"4711"_qs, u"--group"_qs, u"G 9"_qs}, 2, u"no scoring group \"G 9\""_qs},
      {"two groups", {u"4711"_qs, u"--group"_qs, u"G 1"_qs, u"--group"_qs, u"G 1"_qs}, 2, u"give --group once"_qs},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from the same file, and a failed take-over must leave it byte for byte as
    // it was.
    folder.write(u"r.trg"_qs, regatta);
    const CliRun done = run(QStringList{u"federation-take"_qs} + c.arguments);
    EXPECT_EQ(done.exitCode, c.exitCode) << done.err.toStdString();
    EXPECT_TRUE((c.exitCode == 0 ? done.out : done.err).contains(c.message))
        << done.out.toStdString() << done.err.toStdString();
    if (c.exitCode != 0) {
      EXPECT_EQ(folder.read(u"r.trg"_qs), regatta);
    }
  }
  // After a take-over into the master data: the number is at index 2 of regatta, the name at index
  // 0, and the start date at index 1 of ueberschrift. The type becomes Klasse.
  folder.write(u"r.trg"_qs, regatta);
  ASSERT_EQ(run({u"federation-take"_qs, u"4711"_qs}).exitCode, 0);
  EXPECT_EQ(value(u"STAMMDATEN"_qs, u"regatta"_qs, 2), u"4711");
  EXPECT_EQ(value(u"STAMMDATEN"_qs, u"regatta"_qs, 0), u"Herbstpreis, Attersee");
  EXPECT_EQ(value(u"STAMMDATEN"_qs, u"ueberschrift"_qs, 1), u"2024-09-14");
  EXPECT_EQ(value(u"STAMMDATEN"_qs, u"Zentral_TRGTyp"_qs, 0), u"Klasse");
  // Taken over into a group, the number goes to Name (0,1) of G 1. The group's name and the master
  // data's 4711 stay as they were.
  ASSERT_EQ(run({u"federation-take"_qs, u"4713"_qs, u"--group"_qs, u"G 1"_qs}).exitCode, 0);
  EXPECT_EQ(value(u"G 1"_qs, u"Name"_qs, 0, 1), u"4713");
  EXPECT_EQ(value(u"G 1"_qs, u"Name"_qs, 0, 0), u"Laser");
  EXPECT_EQ(value(u"STAMMDATEN"_qs, u"regatta"_qs, 2), u"4711");

  // Without an answer from the service, the offline calendar of the program folder.
  ASSERT_TRUE(QDir(folder.path()).mkpath(u"oesv"_qs));
  folder.write(u"oesv/OeSVKalender.csv"_qs, "4720;Offline-Preis;YCW;2024-07-01;2024-07-02;Pirat;KR\r\n");
  // EmptyAnswer leaves the program without a calendar from the service. Regatta 4720 is known only
  // to the offline file, so the take-over can succeed only from there; it ends with exit 0 and a
  // note on standard error.
  fake.setScenario(FederationScenario::EmptyAnswer);
  folder.write(u"r.trg"_qs, regatta);
  CliRun done = run({u"federation-take"_qs, u"4720"_qs});
  EXPECT_EQ(done.exitCode, 0) << done.err.toStdString();
  EXPECT_TRUE(done.err.contains(u"the offline calendar is used"_qs)) << done.err.toStdString();
  EXPECT_EQ(value(u"STAMMDATEN"_qs, u"regatta"_qs, 2), u"4720");
  // Without an account or a calendar, it says both.
  folder.write(u"r.trg"_qs, "[STAMMDATEN]\r\nZentral_Verbandsclub=ycw\r\n");
  QFile::remove(folder.path(u"oesv/OeSVKalender.csv"_qs));
  done = run({u"federation-take"_qs, u"4720"_qs});
  EXPECT_EQ(done.exitCode, 2);
  EXPECT_TRUE(done.err.contains(u"no federation account"_qs) && done.err.contains(u"no offline calendar"_qs))
      << done.err.toStdString();
}

// As the federation window: a file that says NULL for its regatta number is
// not sent.
TEST_F(CliFederation, SendRefusesAFileWithoutRegattaNumber) {
  // NULL, an empty number and NULL with spaces around it all count as no number.
  for (const QByteArray& number : {QByteArray("NULL"), QByteArray(), QByteArray(" NULL ")}) {
    SCOPED_TRACE(number.toStdString());
    folder.write(u"result.xml"_qs,
                 "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\r\n<regatten>\r\n<rh_header>\r\n "
                 "<RH_No>" +
                     number + "</RH_No> \r\n</rh_header>\r\n</regatten>\r\n");
    const CliRun done = run({u"federation-send"_qs, folder.path(u"result.xml"_qs)});
    EXPECT_EQ(done.exitCode, 2);
    EXPECT_TRUE(done.err.contains(u"holds no federation regatta number"_qs)) << done.err.toStdString();
    EXPECT_TRUE(done.err.contains(u"federation-take"_qs));
  }
  // None of the three sends reached the fake.
  EXPECT_TRUE(fake.received().empty());
}

// The road of a regatta without number: refused, taken over from the
// calendar, written again and sent with its number.
TEST_F(CliFederation, TakenOverTheNumberGoesOutWithTheResult) {
  // The sample regatta. The first export and send below show that its group G 3 has no federation
  // number yet.
  QFile sample(QStringLiteral(TRG_SAMPLE_DIR "/sample-regatta.trg"));
  ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
  folder.write(u"r.trg"_qs, sample.readAll());
  // Account, password and club are set through the set command, as a user would set them, and each
  // set must succeed.
  for (const auto& [key, value] :
       {std::pair{u"OeSV_Account"_qs, u"ycw"_qs}, std::pair{u"OeSV_PW"_qs, QString::fromUtf16(kFakePassword)},
        std::pair{u"Zentral_Verbandsclub"_qs, u"YCW"_qs}}) {
    ASSERT_EQ(run({u"set"_qs, u"STAMMDATEN"_qs, key, u"0"_qs, u"0"_qs, value}).exitCode, 0);
  }
  const QString out = folder.path(u"g3.xml"_qs);
  const QStringList exportGroup{u"export-federation"_qs, u"--group"_qs, u"G 3"_qs, u"--out"_qs, out};
  ASSERT_EQ(run(exportGroup).exitCode, 0);
  // Refused with exit 2, and the fake records no import.
  EXPECT_EQ(run({u"federation-send"_qs, out}).exitCode, 2);
  EXPECT_TRUE(fake.lastValues(Operation::importregatten).isEmpty());

  // The number is taken into G 3. The file exported before still lacks it, so the export runs
  // again before the send.
  ASSERT_EQ(run({u"federation-take"_qs, u"4711"_qs, u"--group"_qs, u"G 3"_qs}).exitCode, 0);
  ASSERT_EQ(run(exportGroup).exitCode, 0);
  const CliRun sent = run({u"federation-send"_qs, out});
  EXPECT_EQ(sent.exitCode, 0) << sent.err.toStdString();
  // The number and the class name Laser, both from the calendar entry, arrive in the result.
  EXPECT_EQ(fake.lastResultTexts(u"RH_No"), QStringList{u"4711"_qs});
  EXPECT_EQ(fake.lastResultTexts(u"RH_KLKBez"), QStringList{u"Laser"_qs});
}

}  // namespace
}  // namespace trg::test
