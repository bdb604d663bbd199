// trg-cli race-export and race-import: a race's boats still to finish go out
// to a timing device and their times come back in.
#include "support/cli_runner.h"

namespace trg::test {
namespace {

// Helpers for the CRLF-separated, ;-field exchange files that race-export writes and race-import
// reads.
class CliRaceExchange : public SampleRegattaTest {
 protected:
  // Splits on CRLF and drops empty lines, so the trailing CRLF adds no empty last element.
  QStringList readLines(const QString& name) const {
    return QString::fromUtf8(folder.read(name)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  }
  // An exported line with its Result-Time (the fifth field) filled in.
  static QString filled(const QString& line, const QString& result) {
    // Expects a line with at least five ;-fields, as exported boat lines have; only field index 4
    // is replaced.
    QStringList fields = line.split(u';');
    fields[4] = result;
    return fields.join(u';');
  }
};

TEST_F(CliRaceExchange, UnfinishedBoatsGoOutAndTheirTimesComeBack) {
  // Race 6's results are deleted first, so every boat is unfinished: four lines up to and
  // including the header, then 55 boat lines.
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
  lines[4] = filled(lines[4], QStringLiteral("11:12:13"));
  lines[5] = filled(lines[5], QStringLiteral("DNF"));
  // The edited file is written back with CRLF and a final CRLF, as the export wrote it.
  folder.write(QStringLiteral("race6.csv"), (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
  const CliRun imported = runCli({QStringLiteral("race-import"), file(), QStringLiteral("6"), exchange});
  ASSERT_EQ(imported.exitCode, 0) << imported.err.toStdString();
  // Only the two filled lines count; the rows left blank are not taken.
  EXPECT_EQ(imported.out.trimmed(), QStringLiteral("2 results taken"));
  EXPECT_EQ(
      runCli({QStringLiteral("get"), file(), timed, QStringLiteral("Zielzeit"), QStringLiteral("6")}).out.trimmed(),
      QStringLiteral("11:12:13"));
  EXPECT_EQ(
      runCli({QStringLiteral("get"), file(), retired, QStringLiteral("Status"), QStringLiteral("6")}).out.trimmed(),
      QStringLiteral("DNF"));
  const QStringList marked = readLines(QStringLiteral("race6.csv"));
  // The import writes a note back into the exchange file at the end of a line it took; a line it
  // did not take stays as exported.
  EXPECT_TRUE(marked[4].endsWith(QStringLiteral(";Bib found - time asigned")));
  EXPECT_EQ(marked[6], lines[6]);
}

// One bad line stops the whole import: nothing is taken, and every bad line is named.
TEST_F(CliRaceExchange, ABadLineInTheMiddleTakesNothingAndIsNamed) {
  ASSERT_EQ(runCli({QStringLiteral("race-delete"), file(), QStringLiteral("6")}).exitCode, 0);
  const QByteArray regatta = folder.read(QStringLiteral("r.trg"));
  const QString exchange = folder.path(QStringLiteral("race6.csv"));
  ASSERT_EQ(runCli({QStringLiteral("race-export"), file(), QStringLiteral("6"), QStringLiteral("--unfinished"),
                    QStringLiteral("--out"), exchange})
                .exitCode,
            0);
  QStringList lines = readLines(QStringLiteral("race6.csv"));
  lines[4] = filled(lines[4], QStringLiteral("11:12:13"));
  lines[5] = filled(lines[5], QStringLiteral("25:99:00"));
  lines[6] = QStringLiteral("M 999;;;;11:12:14;");
  const QByteArray bytes = (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
  folder.write(QStringLiteral("race6.csv"), bytes);
  const CliRun run = runCli({QStringLiteral("race-import"), file(), QStringLiteral("6"), exchange});
  // Both faults are reported in one run; stdout stays empty, and both the regatta and the exchange
  // file keep their bytes.
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_TRUE(run.err.contains(u"race6.csv: line 6: not a finish time: \"25:99:00\""_qs)) << run.err.toStdString();
  EXPECT_TRUE(run.err.contains(u"race6.csv: line 7: unknown ID: M 999"_qs)) << run.err.toStdString();
  EXPECT_TRUE(run.err.contains(u"nothing was taken"_qs)) << run.err.toStdString();
  EXPECT_TRUE(run.out.isEmpty());
  EXPECT_EQ(folder.read(QStringLiteral("r.trg")), regatta);
  EXPECT_EQ(folder.read(QStringLiteral("race6.csv")), bytes);
}

// Without --unfinished every boat is listed, and the header has no helm or boat name and stands at
// index 2, so there are 3 + 55 lines.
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

// A finish line's own file: boats named by sail number only, one of them
// before its group's start, one retired; the export names helm and boat.
TEST_F(CliRaceExchange, AFinishLineNamesBoatsBySailNumberAndHearsOfAFinishBeforeTheStart) {
  // Starts from an empty race 6 again, so no boat has a time before the finish-line file is read.
  ASSERT_EQ(runCli({QStringLiteral("race-delete"), file(), QStringLiteral("6")}).exitCode, 0);
  const QString exchange = folder.path(QStringLiteral("race6.csv"));
  ASSERT_EQ(runCli({QStringLiteral("race-export"), file(), QStringLiteral("6"), QStringLiteral("--unfinished"),
                    QStringLiteral("--out"), exchange})
                .exitCode,
            0);
  // The export lists M 1 with sail number, helm and boat name and empty result fields.
  EXPECT_TRUE(readLines(QStringLiteral("race6.csv")).contains(u"M 1;AUT 743;Theresa Wimmer;Halbwind;;"_qs));

  // M 1 (AUT 743) and M 2 (AUT 730) sail in the group that starts at 14:35.
  const QByteArray finishLine =
      "#Importcode: TALVO ng V1.00\r\nTRGID;Sailno;Result-Time\r\n;aut743;15:40:47\r\n;730;14:33:00\r\n"
      ";AUT 743;15:41:00\r\n";
  folder.write(QStringLiteral("line.csv"), finishLine + ";730 ;RET\r\n");
  const CliRun run = runCli({QStringLiteral("race-import"), file(), QStringLiteral("6"), folder.path(u"line.csv"_qs)});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  // Two lines are taken and two are counted as already timed; M 1 keeps 15:40:47 from its first
  // line, not the later 15:41:00.
  EXPECT_EQ(run.out.trimmed(), QStringLiteral("2 results taken, 2 already timed"));
  // A finish before the group's 14:35:00 start is reported on stderr while the import still exits
  // 0.
  EXPECT_TRUE(run.err.contains(u"AUT 730 (M 2): the finish time 14:33:00 lies before the start 14:35:00"_qs))
      << run.err.toStdString();
  EXPECT_EQ(
      runCli({QStringLiteral("get"), file(), u"M 1"_qs, QStringLiteral("Zielzeit"), QStringLiteral("6")}).out.trimmed(),
      QStringLiteral("15:40:47"));

  // A sail number no boat of the race has takes nothing and names its line.
  const QByteArray regatta = folder.read(QStringLiteral("r.trg"));
  folder.write(QStringLiteral("line.csv"), "#Importcode: TALVO ng V1.00\r\nTRGID;Sailno;Result\r\n;GER 1;DNF\r\n");
  const CliRun unknown =
      runCli({QStringLiteral("race-import"), file(), QStringLiteral("6"), folder.path(u"line.csv"_qs)});
  EXPECT_EQ(unknown.exitCode, 2);
  EXPECT_TRUE(unknown.err.contains(u"line.csv: line 3: no boat of this race has the sail number GER 1"_qs))
      << unknown.err.toStdString();
  EXPECT_EQ(folder.read(QStringLiteral("r.trg")), regatta);

  // The help of race-import lists the result codes it accepts.
  const CliRun help = runCli({QStringLiteral("help"), QStringLiteral("race-import")});
  EXPECT_TRUE(help.out.contains(u"DNC, DNS, OCS, BFD, DNF, RET, DSQ, DNE, DGM"_qs)) << help.out.toStdString();
}

}  // namespace
}  // namespace trg::test
