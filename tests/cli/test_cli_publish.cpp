// trg-cli export-federation end to end on a copy of the sample regatta.
#include "support/cli_runner.h"
#include "support/temp_folder.h"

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

}  // namespace
}  // namespace trg::test
