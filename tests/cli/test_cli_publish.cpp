// trg-cli publish (against the fake portal on 127.0.0.1) and trg-cli
// export-federation end to end on a copy of the sample regatta.
#include "core/base/base64_text.h"
#include "support/cli_runner.h"
#include "support/fake_portal.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace trg::test {
namespace {

// The texts of the elements named `name`; a malformed file fails the test.
QStringList elementTexts(const QByteArray& xml, QStringView name) {
  // Walks the stream token by token; readElementText with IncludeChildElements takes the element's
  // text up to its end tag and the text of any child elements inside it.
  QXmlStreamReader reader(xml);
  QStringList texts;
  // A read error also sets atEnd, so a malformed file ends the loop, and the check after the loop
  // reports it.
  while (!reader.atEnd()) {
    if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == name) {
      texts.append(reader.readElementText(QXmlStreamReader::IncludeChildElements));
    }
  }
  EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
  return texts;
}

using CliExportFederation = SampleRegattaTest;

TEST_F(CliExportFederation, WritesTheGroupOrTheMasterDataAndRefusesBadArguments) {
  // Kept so that the last check of the test can show the regatta file was only read, through both
  // exports and every refusal.
  const QByteArray before = folder.read(u"r.trg"_qs);
  const QString out = folder.path(u"g3.xml"_qs);
  CliRun run = runCli({u"export-federation"_qs, file(), u"--group"_qs, u"G 3"_qs, u"--out"_qs, out});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  // On success the command prints the path of the file it wrote.
  EXPECT_EQ(run.out.trimmed(), out);
  const QByteArray xml = folder.read(u"g3.xml"_qs);
  // The header is compared as bytes: an ISO-8859-1 declaration and CRLF line ends.
  EXPECT_TRUE(xml.startsWith("<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\r\n<regatten>\r\n"));
  const QStringList starters = elementTexts(xml, u"RH_NoStarters");
  ASSERT_EQ(starters.size(), 1);
  // There are as many rt_teilnehmer elements as RH_NoStarters states, and at least one, so the
  // starter count matches the list written.
  EXPECT_EQ(elementTexts(xml, u"rt_teilnehmer").size(), starters[0].toInt());
  EXPECT_GT(starters[0].toInt(), 0);

  // Without --out the file goes into the program folder's "oesv".
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // Without --out the file goes under TRG_PROGRAM_FOLDER, here the temp folder's program/, as
  // program/oesv/r_….xml.
  environment.insert(u"TRG_PROGRAM_FOLDER"_qs, folder.path(u"program"_qs));
  run = runCli({u"export-federation"_qs, file(), u"--group"_qs, u"G 3"_qs}, environment);
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  const QString written = run.out.trimmed();
  EXPECT_TRUE(written.startsWith(folder.path(u"program/oesv/r_"_qs))) << written.toStdString();
  EXPECT_TRUE(written.endsWith(u".xml"_qs));
  // This master-data file writes NULL into RH_No and also warns about it on stderr, while still
  // exiting 0.
  EXPECT_TRUE(run.err.contains(u"the file says NULL"_qs)) << run.err.toStdString();
  QFile master(written);
  ASSERT_TRUE(master.open(QIODevice::ReadOnly));
  EXPECT_EQ(elementTexts(master.readAll(), u"RH_No"), QStringList{u"NULL"_qs});

  struct Case {
    QStringList arguments;
    QString message;
  };
  // Each case has --out, yet the export is refused with exit 2 before x.xml is created; the last
  // case has no --group, and its message lists every group to choose from.
  const Case cases[] = {
      {{u"--group"_qs, u"G 9"_qs}, u"no scoring group \"G 9\""_qs},
      {{u"--group"_qs, u"G 1"_qs, u"--group"_qs, u"G 2"_qs}, u"give --group once"_qs},
      {{u"--races"_qs, u"1"_qs}, u"--races"_qs},
      // All entries of the sample make no series (not every boat has a
      // yardstick): the groups to choose from are named instead.
      {{},
       u"give the scoring group the federation file is for with --group: G 1 \"ILCA 7\", G 2 \"Yardstick\", G 3 "
       u"\"IRC\", G 4 \"ORC Club\""_qs},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message.toStdString());
    run = runCli(QStringList{u"export-federation"_qs, file()} + c.arguments +
                 QStringList{u"--out"_qs, folder.path(u"x.xml"_qs)});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains(c.message)) << run.err.toStdString();
    EXPECT_FALSE(folder.exists(u"x.xml"_qs));
  }
  // The regatta file is compared with the bytes read at the start, after two exports and four
  // refusals.
  EXPECT_EQ(folder.read(u"r.trg"_qs), before) << "the regatta file is only read";
}

class CliPublish : public SampleRegattaTest {
 protected:
  void SetUp() override {
    // The base SetUp runs first because folder and the regatta copy come from it.
    SampleRegattaTest::SetUp();
    certificate = MakeTestCertificate(folder.path(), u"portal"_qs);
    // A fatal failure here stops SetUp, and gtest then skips the test body.
    ASSERT_TRUE(certificate);
    // The portal can be built only once the certificate exists, so both are optionals filled in
    // here.
    portal.emplace(certificate);
    ASSERT_TRUE(QDir(folder.path()).mkpath(u"program"_qs));
    // Time-outs long enough for a machine under load: no test here waits for one.
    folder.write(u"program/trg.ini"_qs, QStringLiteral("[Network]\r\nPortalUrl=%1\r\nCAFile=%2\r\nTimeoutMs=5000\r\n"
                                                       "ConnectTimeoutMs=5000\r\n")
                                            .arg(portal->url(), certificate->certificateFile)
                                            .toUtf8());
    environment.insert(u"TRG_PROGRAM_FOLDER"_qs, folder.path(u"program"_qs));
    // HOME points into the temp folder, so the file that publish writes before sending lands in
    // home/RaceOffice, where the tests look for it.
    environment.insert(u"HOME"_qs, folder.path(u"home"_qs));
  }

  // Writes STAMMDATEN key (idx1, 0) with set. A failed ASSERT here ends only this helper; the
  // calling test goes on.
  void store(int idx1, const QString& key, const QString& value) {
    const CliRun run = runCli({u"set"_qs, file(), u"STAMMDATEN"_qs, key, QString::number(idx1), u"0"_qs, value});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  }

  // Each group becomes its own --group option; the run uses the fixture environment, so publish
  // sees the ini and the fake portal.
  CliRun publish(const QStringList& groups) {
    QStringList arguments{u"publish"_qs, file()};
    for (const QString& group : groups) {
      arguments << u"--group"_qs << group;
    }
    return runCli(arguments, environment);
  }

  // Optionals because they are built in SetUp in order: the portal needs the certificate.
  std::optional<TestCertificate> certificate;
  std::optional<FakePortal> portal;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
};

TEST_F(CliPublish, SendsTheSeriesOfOneGroupAndSaysWhyOtherwise) {
  // The password is kept so that the test can check what the portal received.
  const QString password = QString::fromUtf16(kPortalPassword);
  CliRun run = publish({u"G 3"_qs});
  EXPECT_EQ(run.exitCode, 2);
  // With no account stored, publish refuses with exit 2 and names what is missing.
  EXPECT_TRUE(run.err.contains(u"no portal login or password stored"_qs)) << run.err.toStdString();

  // TalvoUserName index 1 holds the login and index 2 the password, each stored Base64-encoded the
  // way publish reads them.
  store(1, u"TalvoUserName"_qs, core::Base64EncodeText(QString::fromUtf16(kPortalLogin)));
  store(2, u"TalvoUserName"_qs, core::Base64EncodeText(password));
  run = publish({u"G 3"_qs});
  EXPECT_EQ(run.exitCode, 2);
  // With login and password stored, the next thing missing is the event ID.
  EXPECT_TRUE(run.err.contains(u"no portal event ID stored"_qs)) << run.err.toStdString();

  store(1, u"regatta"_qs, QString::fromUtf16(kPortalEventId));
  run = publish({u"G 3"_qs, u"G 2"_qs});
  EXPECT_EQ(run.exitCode, 2);
  // Two groups are refused before anything is sent, and the portal has still had no upload.
  EXPECT_TRUE(run.err.contains(u"only one scoring group at a time goes to 127.0.0.1"_qs)) << run.err.toStdString();
  EXPECT_TRUE(portal->uploads().empty()) << "nothing sent";

  run = publish({u"G 3"_qs});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  // Success prints two lines: the path of the file written under home/RaceOffice and the HTTP
  // status.
  const QStringList lines = run.out.trimmed().split(u'\n');
  ASSERT_EQ(lines.size(), 2) << run.out.toStdString();
  EXPECT_TRUE(lines[0].startsWith(folder.path(u"home/RaceOffice/r_"_qs))) << lines[0].toStdString();
  EXPECT_EQ(lines[1], u"HTTP 200"_qs);
  ASSERT_EQ(portal->uploads().size(), 1u);
  QFile sent(lines[0]);
  ASSERT_TRUE(sent.open(QIODevice::ReadOnly));
  // What the portal received is byte for byte the file written to disk, sent with the stored
  // password.
  EXPECT_EQ(portal->uploads()[0].body, sent.readAll());
  EXPECT_EQ(portal->uploads()[0].password, password);

  // A wrong password is refused by the portal itself: exit 1 with HTTP 401, unlike the exit 2 of
  // the checks made before sending.
  store(2, u"TalvoUserName"_qs, core::Base64EncodeText(u"falsch"_qs));
  run = publish({u"G 3"_qs});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_TRUE(run.err.contains(u"the result file was not sent: HTTP 401"_qs)) << run.err.toStdString();
  // Neither stream shows the wrong password, in plain text or Base64.
  for (const QString& output : {run.out, run.err}) {
    EXPECT_FALSE(output.contains(u"falsch"_qs)) << output.toStdString();
    EXPECT_FALSE(output.contains(core::Base64EncodeText(u"falsch"_qs))) << output.toStdString();
  }
}

// portal-account stores what the send panel stores, and publish sends with it.
TEST_F(CliPublish, PortalAccountStoresTheAccountPublishSendsWith) {
  const QString login = QString::fromUtf16(kPortalLogin);
  const QString password = QString::fromUtf16(kPortalPassword);
  const QString eventId = QString::fromUtf16(kPortalEventId);
  // Runs portal-account with the given options and standard input, and on every run checks that
  // neither stream shows the password in plain text or Base64. By default it uses the system
  // environment, not the fixture's.
  const auto account = [&](const QStringList& options, const QByteArray& input,
                           const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment()) {
    const CliRun run = runCli(QStringList{u"portal-account"_qs, file()} + options, env, input);
    for (const QString& output : {run.out, run.err}) {
      EXPECT_FALSE(output.contains(password) || output.contains(core::Base64EncodeText(password)))
          << output.toStdString();
    }
    return run;
  };
  // The password comes on standard input, ended by a newline; the output shows it as eight
  // asterisks.
  CliRun run = account({u"--login"_qs, login, u"--event"_qs, eventId}, password.toUtf8() + "\n");
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_EQ(run.out, u"login: "_qs + login + u"\npassword: ********\nevent: "_qs + eventId + u'\n');
  const QByteArray stored = folder.read(u"r.trg"_qs);
  // The file holds login and password in Base64, never the password as plain text.
  EXPECT_TRUE(stored.contains(core::Base64EncodeText(login).toLatin1()));
  EXPECT_TRUE(stored.contains(core::Base64EncodeText(password).toLatin1()));
  EXPECT_FALSE(stored.contains(password.toUtf8()));

  // get and dump: the login decoded, the password masked.
  struct Shown {
    QStringList arguments;
    QString shown;
  };
  // get on index 1 shows the decoded login and on index 2 only asterisks; dump shows both lines
  // the same way.
  const Shown shown[] = {
      {{u"get"_qs, file(), u"STAMMDATEN"_qs, u"TalvoUserName"_qs, u"1"_qs}, login + u'\n'},
      {{u"get"_qs, file(), u"STAMMDATEN"_qs, u"TalvoUserName"_qs, u"2"_qs}, u"********\n"_qs},
      {{u"get"_qs, file(), u"STAMMDATEN"_qs, u"regatta"_qs, u"1"_qs}, eventId + u'\n'},
      {{u"dump"_qs, file()}, u"TalvoUserName (1,0) = "_qs + login + u"\n  TalvoUserName (2,0) = ********\n"_qs},
  };
  for (const Shown& s : shown) {
    SCOPED_TRACE(s.arguments.join(u' ').toStdString());
    run = runCli(s.arguments);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(s.shown)) << run.out.toStdString();
    EXPECT_FALSE(run.out.contains(password) || run.out.contains(core::Base64EncodeText(password)));
  }

  // publish then sends with the login, password and event ID that portal-account stored.
  run = publish({u"G 3"_qs});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  ASSERT_EQ(portal->uploads().size(), 1u);
  EXPECT_EQ(portal->uploads()[0].login, login);
  EXPECT_EQ(portal->uploads()[0].password, password);
  EXPECT_EQ(portal->uploads()[0].eventId, eventId);

  // TRG_PORTAL_PASSWORD comes before standard input; a blank password keeps the stored one.
  QProcessEnvironment withVariable = QProcessEnvironment::systemEnvironment();
  withVariable.insert(u"TRG_PORTAL_PASSWORD"_qs, u"from the environment"_qs);
  // The variable and standard input both give a password here; the one from the environment is
  // stored.
  ASSERT_EQ(account({}, "from standard input\n", withVariable).exitCode, 0);
  EXPECT_TRUE(folder.read(u"r.trg"_qs).contains(core::Base64EncodeText(u"from the environment"_qs).toLatin1()));
  // A blank line on standard input, with only --event given, leaves the stored password as the
  // environment set it.
  ASSERT_EQ(account({u"--event"_qs, u"4712"_qs}, "\n").exitCode, 0);
  EXPECT_TRUE(folder.read(u"r.trg"_qs).contains(core::Base64EncodeText(u"from the environment"_qs).toLatin1()));
}

// The password can come only from the environment or standard input: an option or a bare argument
// for it is refused, as are a blank login and an empty call.
TEST_F(CliPublish, PortalAccountTakesNoPasswordFromTheCommandLine) {
  struct Case {
    const char* name;
    QStringList options;
    QString message;
  };
  const Case cases[] = {
      {"a password option", {u"--login"_qs, u"club"_qs, u"--password"_qs, u"geheim"_qs}, u"unknown option"_qs},
      {"a password argument", {u"--login"_qs, u"club"_qs, u"geheim"_qs}, u"unexpected argument"_qs},
      {"a blank login", {u"--login"_qs, u"  "_qs}, u"must not be blank"_qs},
      {"nothing given", {}, u"nothing to store"_qs},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CliRun run = runCli(QStringList{u"portal-account"_qs, file()} + c.options);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains(c.message)) << run.err.toStdString();
    // Every refusal leaves the regatta file as the original bytes.
    EXPECT_EQ(folder.read(u"r.trg"_qs), original);
  }
}

// A login typed into the file raw by set: publish, get and dump say that it
// cannot be read, not that nothing is defined.
TEST_F(CliPublish, AnAccountTypedRawIsReportedAsUnreadable) {
  // The login is stored as plain text while the other two values are correct, so the only fault is
  // a login that does not decode.
  store(1, u"TalvoUserName"_qs, QString::fromUtf16(kPortalLogin));
  store(2, u"TalvoUserName"_qs, core::Base64EncodeText(QString::fromUtf16(kPortalPassword)));
  store(1, u"regatta"_qs, QString::fromUtf16(kPortalEventId));
  CliRun run = publish({u"G 3"_qs});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_TRUE(run.err.contains(u"cannot be read"_qs)) << run.err.toStdString();
  // The error says the value cannot be read, not that it is missing, and nothing is uploaded.
  EXPECT_FALSE(run.err.contains(u"nicht definiert"_qs) || run.err.contains(u"not defined"_qs));
  EXPECT_TRUE(portal->uploads().empty());
  // get and dump report the same unreadable key with exit 1 rather than 2.
  for (const QStringList& arguments : {QStringList{u"get"_qs, file(), u"STAMMDATEN"_qs, u"TalvoUserName"_qs, u"1"_qs},
                                       QStringList{u"dump"_qs, file()}}) {
    SCOPED_TRACE(arguments.first().toStdString());
    run = runCli(arguments);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(u"TalvoUserName (1,0) cannot be read"_qs)) << run.err.toStdString();
  }

  // Storing the login again through portal-account, with a blank password line, repairs the entry
  // while keeping the stored password, and publish then succeeds.
  run = runCli({u"portal-account"_qs, file(), u"--login"_qs, QString::fromUtf16(kPortalLogin)}, environment, "\n");
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  run = publish({u"G 3"_qs});
  EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
}

// The list name chosen with --title stands on the page sent, in the portal
// file's event line and in the federation file; without it the stored one.
TEST_F(CliPublish, TheChosenTitleStandsOnThePageThePortalFileAndTheFederationFile) {
  store(1, u"TalvoUserName"_qs, core::Base64EncodeText(QString::fromUtf16(kPortalLogin)));
  store(2, u"TalvoUserName"_qs, core::Base64EncodeText(QString::fromUtf16(kPortalPassword)));
  store(1, u"regatta"_qs, QString::fromUtf16(kPortalEventId));
  CliRun run = runCli({u"publish"_qs, file(), u"--group"_qs, u"G 3"_qs, u"--title"_qs, u"ergebnis"_qs}, environment);
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  // The first output line is the sent file's path; value(0) gives an empty path if there is no
  // output, and the open then fails the test.
  QFile sent(run.out.trimmed().split(u'\n').value(0));
  ASSERT_TRUE(sent.open(QIODevice::ReadOnly));
  const QList<QByteArray> lines = sent.readAll().split('\n');
  ASSERT_GE(lines.size(), 9);
  // In the sent file the fourth line (index 3) is the event line, and its fourth ;-field carries
  // the list name; "ergebnis" was given, and "Ergebnis" was written.
  EXPECT_EQ(lines[3].split(';').value(3), "Ergebnis") << lines[3].toStdString();
  // The ninth line (index 8) holds the page as Base64, and the decoded page shows the chosen name
  // as its title.
  const QByteArray page = QByteArray::fromBase64(lines[8].trimmed());
  EXPECT_TRUE(page.contains("class=\"big\">Ergebnis<br>")) << page.left(3000).toStdString();

  // Exports G 3 with the given --title options to f.xml and returns its Listenname texts; each
  // call writes over the same file.
  const auto federationTitle = [&](const QStringList& title) {
    const QString out = folder.path(u"f.xml"_qs);
    const CliRun written = runCli(
        QStringList{u"export-federation"_qs, file(), u"--group"_qs, u"G 3"_qs, u"--out"_qs, out} + title, environment);
    EXPECT_EQ(written.exitCode, 0) << written.err.toStdString();
    return elementTexts(folder.read(u"f.xml"_qs), u"Listenname");
  };
  EXPECT_EQ(federationTitle({u"--title"_qs, u"Ergebnis"_qs}), QStringList{u"Ergebnis"_qs});
  // Without --title the stored list name is used.
  EXPECT_EQ(federationTitle({}), QStringList{u"vorläufige Ergebnisliste"_qs});

  // A name that is not a known list name is refused with exit 2, and no file is written.
  run = runCli({u"export-federation"_qs, file(), u"--group"_qs, u"G 3"_qs, u"--title"_qs, u"Endstand"_qs, u"--out"_qs,
                folder.path(u"x.xml"_qs)});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_TRUE(run.err.contains(u"unknown list name \"Endstand\""_qs)) << run.err.toStdString();
  EXPECT_FALSE(folder.exists(u"x.xml"_qs));
}

}  // namespace
}  // namespace trg::test
