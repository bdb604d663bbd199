// trg-cli race-export and race-import: a race's boats still to finish go out
// to a timing device and their times come back in.
#include "support/cli_runner.h"

namespace trg::test {
namespace {

class CliRaceExchange : public SampleRegattaTest {
 protected:
  QStringList readLines(const QString& name) const {
    return QString::fromUtf8(folder.read(name)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  }
};

TEST_F(CliRaceExchange, UnfinishedBoatsGoOutAndTheirTimesComeBack) {
  ASSERT_EQ(runCli({QStringLiteral("race-delete"), file(), QStringLiteral("6")}).exitCode, 0);
  const QString exchange = folder.path(QStringLiteral("race6.csv"));
  const CliRun exported = runCli({QStringLiteral("race-export"), file(), QStringLiteral("6"),
                                  QStringLiteral("--unfinished"), QStringLiteral("--out"), exchange});
  ASSERT_EQ(exported.exitCode, 0) << exported.err.toStdString();
  QStringList lines = readLines(QStringLiteral("race6.csv"));
  ASSERT_EQ(lines.size(), 4 + 55);
  EXPECT_EQ(lines[3], QStringLiteral("TRGID;Sailno;helmsman;Boatname;Result-Time;Result-Day"));

  // The device filled in one time and one code; the other boats stay open.
  const QString timed = lines[4].section(u';', 0, 0);
  const QString retired = lines[5].section(u';', 0, 0);
  lines[4] += QStringLiteral(";;11:12:13;");
  lines[5] += QStringLiteral(";;DNF;");
  folder.write(QStringLiteral("race6.csv"), (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
  const CliRun imported = runCli({QStringLiteral("race-import"), file(), QStringLiteral("6"), exchange});
  ASSERT_EQ(imported.exitCode, 0) << imported.err.toStdString();
  EXPECT_EQ(imported.out.trimmed(), QStringLiteral("2 results taken"));
  EXPECT_EQ(
      runCli({QStringLiteral("get"), file(), timed, QStringLiteral("Zielzeit"), QStringLiteral("6")}).out.trimmed(),
      QStringLiteral("11:12:13"));
  EXPECT_EQ(
      runCli({QStringLiteral("get"), file(), retired, QStringLiteral("Status"), QStringLiteral("6")}).out.trimmed(),
      QStringLiteral("DNF"));
  const QStringList marked = readLines(QStringLiteral("race6.csv"));
  EXPECT_TRUE(marked[4].endsWith(QStringLiteral(";Bib found - time asigned")));
  EXPECT_EQ(marked[6], lines[6]);
}

TEST_F(CliRaceExchange, ABadLineInTheMiddleTakesNothingAndIsNamed) {
  ASSERT_EQ(runCli({QStringLiteral("race-delete"), file(), QStringLiteral("6")}).exitCode, 0);
  const QByteArray regatta = folder.read(QStringLiteral("r.trg"));
  const QString exchange = folder.path(QStringLiteral("race6.csv"));
  ASSERT_EQ(runCli({QStringLiteral("race-export"), file(), QStringLiteral("6"), QStringLiteral("--unfinished"),
                    QStringLiteral("--out"), exchange})
                .exitCode,
            0);
  QStringList lines = readLines(QStringLiteral("race6.csv"));
  lines[4] += QStringLiteral(";;11:12:13;");
  lines[5] += QStringLiteral(";;25:99:00;");
  lines[6] = QStringLiteral("M 999;;;;11:12:14;");
  const QByteArray bytes = (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
  folder.write(QStringLiteral("race6.csv"), bytes);
  const CliRun run = runCli({QStringLiteral("race-import"), file(), QStringLiteral("6"), exchange});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_TRUE(run.err.contains(u"race6.csv: line 6: \"Keine gültige Zielzeit: 25:99:00"_qs)) << run.err.toStdString();
  EXPECT_TRUE(run.err.contains(u"race6.csv: line 7: \"Unbekannte ID: M 999\""_qs)) << run.err.toStdString();
  EXPECT_TRUE(run.err.contains(u"nothing was taken"_qs)) << run.err.toStdString();
  EXPECT_TRUE(run.out.isEmpty());
  EXPECT_EQ(folder.read(QStringLiteral("r.trg")), regatta);
  EXPECT_EQ(folder.read(QStringLiteral("race6.csv")), bytes);
}

TEST_F(CliRaceExchange, ARaceExportListsEveryResultAndAForeignFileChangesNothing) {
  const QString exchange = folder.path(QStringLiteral("race1.csv"));
  ASSERT_EQ(
      runCli({QStringLiteral("race-export"), file(), QStringLiteral("1"), QStringLiteral("--out"), exchange}).exitCode,
      0);
  const QStringList lines = readLines(QStringLiteral("race1.csv"));
  EXPECT_EQ(lines[2], QStringLiteral("TRGID;Sailno;Result-Time;Result-Day"));
  EXPECT_EQ(lines.size(), 3 + 55);

  folder.write(QStringLiteral("foreign.csv"), "Startnummer;Zeit\r\n1;11:00:00\r\n");
  const CliRun refused =
      runCli({QStringLiteral("race-import"), file(), QStringLiteral("1"), folder.path(QStringLiteral("foreign.csv"))});
  EXPECT_EQ(refused.exitCode, 2);
  EXPECT_TRUE(refused.err.contains(QStringLiteral("line 1"))) << refused.err.toStdString();
  EXPECT_EQ(folder.read(QStringLiteral("r.trg")), original);
}

}  // namespace
}  // namespace trg::test
