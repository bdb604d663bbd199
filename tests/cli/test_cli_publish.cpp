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
  QXmlStreamReader reader(xml);
  QStringList texts;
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
  const QByteArray before = folder.read(u"r.trg"_qs);
  const QString out = folder.path(u"g3.xml"_qs);
  CliRun run = runCli({u"export-federation"_qs, file(), u"--group"_qs, u"G 3"_qs, u"--out"_qs, out});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_EQ(run.out.trimmed(), out);
  const QByteArray xml = folder.read(u"g3.xml"_qs);
  EXPECT_TRUE(xml.startsWith("<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\r\n<regatten>\r\n"));
  const QStringList starters = elementTexts(xml, u"RH_NoStarters");
  ASSERT_EQ(starters.size(), 1);
  EXPECT_EQ(elementTexts(xml, u"rt_teilnehmer").size(), starters[0].toInt());
  EXPECT_GT(starters[0].toInt(), 0);

  // Without --out the file goes into the program folder's "oesv".
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(u"TRG_PROGRAM_FOLDER"_qs, folder.path(u"program"_qs));
  run = runCli({u"export-federation"_qs, file(), u"--group"_qs, u"G 3"_qs}, environment);
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  const QString written = run.out.trimmed();
  EXPECT_TRUE(written.startsWith(folder.path(u"program/oesv/r_"_qs))) << written.toStdString();
  EXPECT_TRUE(written.endsWith(u".xml"_qs));
  EXPECT_TRUE(run.err.contains(u"the file says NULL"_qs)) << run.err.toStdString();
  QFile master(written);
  ASSERT_TRUE(master.open(QIODevice::ReadOnly));
  EXPECT_EQ(elementTexts(master.readAll(), u"RH_No"), QStringList{u"NULL"_qs});

  struct Case {
    QStringList arguments;
    QString message;
  };
  const Case cases[] = {
      {{u"--group"_qs, u"G 9"_qs}, u"no scoring group \"G 9\""_qs},
      {{u"--group"_qs, u"G 1"_qs, u"--group"_qs, u"G 2"_qs}, u"give --group once"_qs},
      {{u"--races"_qs, u"1"_qs}, u"--races"_qs},
      // All entries of the sample are scored by yardstick, and not every boat has one.
      {{}, u"no series result: \"[E:666] Invalid yardstick"_qs},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message.toStdString());
    run = runCli(QStringList{u"export-federation"_qs, file()} + c.arguments +
                 QStringList{u"--out"_qs, folder.path(u"x.xml"_qs)});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains(c.message)) << run.err.toStdString();
    EXPECT_FALSE(folder.exists(u"x.xml"_qs));
  }
  EXPECT_EQ(folder.read(u"r.trg"_qs), before) << "the regatta file is only read";
}

class CliPublish : public SampleRegattaTest {
 protected:
  void SetUp() override {
    SampleRegattaTest::SetUp();
    certificate = MakeTestCertificate(folder.path(), u"portal"_qs);
    ASSERT_TRUE(certificate);
    portal.emplace(certificate);
    ASSERT_TRUE(QDir(folder.path()).mkpath(u"program"_qs));
    folder.write(u"program/trg.ini"_qs, QStringLiteral("[Network]\r\nPortalUrl=%1\r\nCAFile=%2\r\nTimeoutMs=300\r\n"
                                                       "ConnectTimeoutMs=300\r\n")
                                            .arg(portal->url(), certificate->certificateFile)
                                            .toUtf8());
    environment.insert(u"TRG_PROGRAM_FOLDER"_qs, folder.path(u"program"_qs));
    environment.insert(u"HOME"_qs, folder.path(u"home"_qs));
  }

  void store(int idx1, const QString& key, const QString& value) {
    const CliRun run = runCli({u"set"_qs, file(), u"STAMMDATEN"_qs, key, QString::number(idx1), u"0"_qs, value});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  }

  CliRun publish(const QStringList& groups) {
    QStringList arguments{u"publish"_qs, file()};
    for (const QString& group : groups) {
      arguments << u"--group"_qs << group;
    }
    return runCli(arguments, environment);
  }

  std::optional<TestCertificate> certificate;
  std::optional<FakePortal> portal;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
};

TEST_F(CliPublish, SendsTheSeriesOfOneGroupAndSaysWhyOtherwise) {
  const QString password = QString::fromUtf16(kPortalPassword);
  CliRun run = publish({u"G 3"_qs});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_TRUE(run.err.contains(u"no portal login or password stored"_qs)) << run.err.toStdString();

  store(1, u"TalvoUserName"_qs, core::Base64EncodeText(QString::fromUtf16(kPortalLogin)));
  store(2, u"TalvoUserName"_qs, core::Base64EncodeText(password));
  run = publish({u"G 3"_qs});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_TRUE(run.err.contains(u"no portal event ID stored"_qs)) << run.err.toStdString();

  store(1, u"regatta"_qs, QString::fromUtf16(kPortalEventId));
  run = publish({u"G 3"_qs, u"G 2"_qs});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_TRUE(run.err.contains(u"only one scoring group at a time goes to 127.0.0.1"_qs)) << run.err.toStdString();
  EXPECT_TRUE(portal->uploads().empty()) << "nothing sent";

  run = publish({u"G 3"_qs});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  const QStringList lines = run.out.trimmed().split(u'\n');
  ASSERT_EQ(lines.size(), 2) << run.out.toStdString();
  EXPECT_TRUE(lines[0].startsWith(folder.path(u"home/RaceOffice/r_"_qs))) << lines[0].toStdString();
  EXPECT_EQ(lines[1], u"HTTP 200"_qs);
  ASSERT_EQ(portal->uploads().size(), 1u);
  QFile sent(lines[0]);
  ASSERT_TRUE(sent.open(QIODevice::ReadOnly));
  EXPECT_EQ(portal->uploads()[0].body, sent.readAll());
  EXPECT_EQ(portal->uploads()[0].password, password);

  store(2, u"TalvoUserName"_qs, core::Base64EncodeText(u"falsch"_qs));
  run = publish({u"G 3"_qs});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_TRUE(run.err.contains(u"the result file was not sent: HTTP 401"_qs)) << run.err.toStdString();
  for (const QString& output : {run.out, run.err}) {
    EXPECT_FALSE(output.contains(u"falsch"_qs)) << output.toStdString();
    EXPECT_FALSE(output.contains(core::Base64EncodeText(u"falsch"_qs))) << output.toStdString();
  }
}

}  // namespace
}  // namespace trg::test
