// trg-cli list end to end: the series page and CSV of the sample regatta.
#include "core/lists/list_request.h"
#include "support/cli_runner.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace trg::test {
namespace {

// Every run reads the sample regatta and writes only into the temp folder.
TEST(CliList, WritesPagesAndCsvAndRefusesBadArguments) {
  TempFolder folder;
  const QString regatta = QStringLiteral(TRG_SAMPLE_DIR "/sample-regatta.trg");
  const QString page = folder.path(QStringLiteral("series.html"));
  CliRun run = runCli({QStringLiteral("list"), regatta, QStringLiteral("--list"), QStringLiteral("series"),
                       QStringLiteral("--out"), page});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  // On success, stdout holds just the path of the written file.
  EXPECT_EQ(run.out.trimmed(), page);
  const QByteArray html = folder.read(QStringLiteral("series.html"));
  // Trimmed, so a trailing newline does not matter. A failure shows the last 200 bytes.
  EXPECT_TRUE(html.trimmed().endsWith("</html>")) << html.right(200).toStdString();
  EXPECT_TRUE(html.contains("ILCA 7"));
  EXPECT_TRUE(html.contains("Herbstpreis am M"));

  const QString csv = folder.path(QStringLiteral("race.csv"));
  run = runCli({QStringLiteral("list"), regatta, QStringLiteral("--list"), QStringLiteral("race"),
                QStringLiteral("--race"), QStringLiteral("2"), QStringLiteral("--group"), QStringLiteral("G 3"),
                QStringLiteral("--csv"), QStringLiteral("--out"), csv});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  // The race list for race 2 of group G 3, taken as CSV, must have more than 10 lines.
  EXPECT_GT(folder.read(QStringLiteral("race.csv")).count('\n'), 10);

  // The press report names as many boats per group as --boats asks.
  const auto pressBoats = [&](const QStringList& boats) {
    const QString press = folder.path(QStringLiteral("press.html"));
    // The --boats options, if any, come after --out.
    const CliRun pressRun = runCli(
        QStringList{u"list"_qs, regatta, u"--list"_qs, u"press"_qs, u"--group"_qs, u"G 2"_qs, u"--out"_qs, press} +
        boats);
    EXPECT_EQ(pressRun.exitCode, 0) << pressRun.err.toStdString();
    const QString text = QString::fromUtf8(folder.read(QStringLiteral("press.html")));
    // Counts one boat for each "; N. " match, plus one when ". Platz " appears in the text.
    return text.count(QRegularExpression(QStringLiteral("; \\d+\\. "))) + (text.contains(u". Platz ") ? 1 : 0);
  };
  // Without --boats, the report names 3 boats.
  EXPECT_EQ(pressBoats({}), 3);
  EXPECT_EQ(pressBoats({u"--boats"_qs, u"1"_qs}), 1);
  EXPECT_EQ(pressBoats({u"--boats"_qs, u"5"_qs}), 5);
  // Zero is refused with exit 2, and the message quotes the value given.
  run = runCli({u"list"_qs, regatta, u"--list"_qs, u"press"_qs, u"--boats"_qs, u"0"_qs});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_TRUE(run.err.contains(u"--boats \"0\""_qs)) << run.err.toStdString();

  // The ORC club column shows the triple numbers the group scores with.
  const QString orc = folder.path(QStringLiteral("orc.csv"));
  run = runCli({QStringLiteral("list"), regatta, QStringLiteral("--list"), QStringLiteral("race"),
                QStringLiteral("--race"), QStringLiteral("3"), QStringLiteral("--group"), QStringLiteral("G 4"),
                QStringLiteral("--csv"), QStringLiteral("--out"), orc});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  QByteArray orcText = folder.read(QStringLiteral("orc.csv"));
  // Commas become points, so the check holds whichever decimal separator the CSV uses.
  orcText.replace(',', '.');
  EXPECT_TRUE(orcText.contains("1.0163 / 1.1187 / 1.1690")) << orcText.left(600).toStdString();

  struct Case {
    QStringList arguments;
    QString message;
  };
  // Each case exits with 2 and leaves no x.html. --out is appended to every case, so a file would
  // exist if the argument check let it through.
  const Case cases[] = {
      {{QStringLiteral("--list"), QStringLiteral("series"), QStringLiteral("--group"), QStringLiteral("G 9")},
       QStringLiteral("no scoring group \"G 9\"")},
      {{QStringLiteral("--list"), QStringLiteral("fancy")}, QStringLiteral("unknown list \"fancy\"")},
      {{u"--list"_qs, u"series"_qs, u"--columns"_qs, u"helm,races"_qs}, u"unknown column \"races\""_qs},
      {{}, QStringLiteral("missing --list")},
      {{u"--list"_qs, u"handicap"_qs},
       u"the handicap list needs ORCint groups (scoring method \"IMS\"); the regatta has none"_qs},
      {{u"--list"_qs, u"series"_qs, u"--races"_qs, u"2..8"_qs}, u"out of range"_qs},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message.toStdString());
    run = runCli(QStringList{QStringLiteral("list"), regatta} + c.arguments +
                 QStringList{QStringLiteral("--out"), folder.path(QStringLiteral("x.html"))});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains(c.message)) << run.err.toStdString();
    EXPECT_FALSE(folder.exists(QStringLiteral("x.html")));
  }
}

TEST(CliList, ResultListsShowTheSailorsAndTheColumnsAskedFor) {
  TempFolder folder;
  const QString regatta = QStringLiteral(TRG_SAMPLE_DIR "/sample-regatta.trg");
  const QString page = folder.path(u"series.html"_qs);
  CliRun run = runCli({u"list"_qs, regatta, u"--list"_qs, u"series"_qs, u"--out"_qs, page});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  // By default, one header cell holds both the helm and the crew.
  EXPECT_TRUE(folder.read(u"series.html"_qs).contains(">STEUERMANN/-FRAU<br>CREW</TD>")) << "names by default";

  run = runCli({u"list"_qs, regatta, u"--list"_qs, u"series"_qs, u"--group"_qs, u"G 2"_qs, u"--columns"_qs,
                u"club,helm"_qs, u"--out"_qs, page});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  const QByteArray html = folder.read(u"series.html"_qs);
  // Only the part between <THEAD> and </THEAD>, so cells in the table body cannot satisfy the
  // checks.
  const QByteArray head = html.mid(html.indexOf("<THEAD>"), html.indexOf("</THEAD>") - html.indexOf("<THEAD>"));
  const qsizetype sail = head.indexOf(">SEGELNR</TD>");
  const qsizetype club = head.indexOf(">CLUB</TD>");
  const qsizetype helm = head.indexOf(">STEUERMANN/-FRAU</TD>");
  // The sail number stays even though it was not asked for. Club and helm follow in the order
  // --columns gives them.
  EXPECT_TRUE(sail >= 0 && sail < club && club < helm) << head.toStdString();
  EXPECT_FALSE(head.contains(">BOOTSNAME</TD>")) << "only the columns asked for";
  EXPECT_TRUE(head.contains(">G-PL</TD>") && head.contains(">G-PKT</TD>") && head.contains(">PKT(1.Wf)</TD>"))
      << "rank, results and totals stay";
}

TEST(CliList, WritesEntryAndKangarooLists) {
  TempFolder folder;
  const QString regatta = QStringLiteral(TRG_SAMPLE_DIR "/sample-regatta.trg");
  const QString entries = folder.path(QStringLiteral("entries.html"));
  // The columns are given by their option names, while --sort takes the German item name
  // "Steuermann/-frau".
  CliRun run = runCli({u"list"_qs, regatta, u"--list"_qs, u"entries"_qs, u"--columns"_qs, u"helm,boat,signature"_qs,
                       u"--sort"_qs, u"Steuermann/-frau"_qs, u"--group"_qs, u"G 2"_qs, u"--out"_qs, entries});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  const QByteArray page = folder.read(u"entries.html"_qs);
  EXPECT_TRUE(page.contains("Unterschriften Haftungsausschluss"));
  EXPECT_TRUE(page.contains("Gruppe: (1.0) Yardstick (Yardstick) 15 Meldungen"));
  EXPECT_TRUE(page.contains(">UNTERSCHRIFT</TD>"));
  EXPECT_FALSE(page.contains(">CLUB</TD>")) << "only the columns asked for";

  const QString kangaroo = folder.path(QStringLiteral("kangaroo.csv"));
  run = runCli({u"list"_qs, regatta, u"--list"_qs, u"kangaroo"_qs, u"--race"_qs, u"2"_qs, u"--duration"_qs, u"60"_qs,
                u"--start"_qs, u"11:00:00"_qs, u"--columns"_qs, u"ys"_qs, u"--csv"_qs, u"--out"_qs, kangaroo});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  const QByteArray csv = folder.read(u"kangaroo.csv"_qs);
  EXPECT_TRUE(csv.contains("Startzeit K")) << csv.toStdString();
  EXPECT_TRUE(csv.contains(";122;11:00;")) << "the slowest yardstick starts first, at the start time";
  // 27 × 36 s is 972 s, that is 16 min 12 s after 11:00. The column shows only hours and minutes,
  // so it reads 11:16.
  EXPECT_TRUE(csv.contains(";95;11:16;")) << "27 points faster, 27 × 36 s later";
  // A start typed as hours and minutes is the same start.
  run = runCli({u"list"_qs, regatta, u"--list"_qs, u"kangaroo"_qs, u"--race"_qs, u"2"_qs, u"--duration"_qs, u"60"_qs,
                u"--start"_qs, u"11:00"_qs, u"--columns"_qs, u"ys"_qs, u"--csv"_qs, u"--out"_qs, kangaroo});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  // Byte for byte the same file as with "11:00:00".
  EXPECT_EQ(folder.read(u"kangaroo.csv"_qs), csv);

  struct Case {
    QStringList arguments;
    QString message;
  };
  // Kangaroo lists need both --duration and a valid --start. Entry lists check their column and
  // sort names.
  const Case cases[] = {
      {{u"--list"_qs, u"kangaroo"_qs, u"--start"_qs, u"11:00"_qs},
       u"the kangaroo list needs --duration (KDauer), given as options"_qs},
      {{u"--list"_qs, u"kangaroo"_qs, u"--duration"_qs, u"60"_qs, u"--start"_qs, u"25:00"_qs},
       u"--start \"25:00\" is not a time of day"_qs},
      {{u"--list"_qs, u"entries"_qs, u"--columns"_qs, u"helm,shoe"_qs}, u"unknown column \"shoe\""_qs},
      {{u"--list"_qs, u"entries"_qs, u"--sort"_qs, u"Farbe"_qs}, u"unknown sort item \"Farbe\""_qs},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message.toStdString());
    run = runCli(QStringList{u"list"_qs, regatta} + c.arguments + QStringList{u"--out"_qs, folder.path(u"x.html"_qs)});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains(c.message)) << run.err.toStdString();
    EXPECT_FALSE(folder.exists(u"x.html"_qs));
  }
}

// A page written beside its regatta takes its logos along under names that
// replace nothing (a logo named "r.trg" would have replaced the regatta) and
// links those copies, not the logos' own paths.
TEST(CliList, LogosGoBesideThePageWithoutReplacingTheRegatta) {
  TempFolder folder;
  QFile sample(QStringLiteral(TRG_SAMPLE_DIR "/sample-regatta.trg"));
  ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
  const QByteArray regatta = sample.readAll();
  folder.write(u"r.trg"_qs, regatta);
  // The logos get the names r.trg and r.trg.write.lock, so copies that kept their own names would
  // land on the regatta and on a name beside it.
  ASSERT_TRUE(QDir(folder.path()).mkpath(u"program/logos"_qs));
  folder.write(u"program/logos/r.trg"_qs, "top logo");
  folder.write(u"program/logos/r.trg.write.lock"_qs, "bottom logo");
  // Both logo paths are under [Logos], and [Default] sets Vlogooben and Vlogounten to 1, with
  // which the page is expected to carry both logos.
  folder.write(u"program/trg.ini"_qs, "[Logos]\r\noben=" + folder.path(u"program/logos/r.trg"_qs).toUtf8() +
                                          "\r\nunten=" + folder.path(u"program/logos/r.trg.write.lock"_qs).toUtf8() +
                                          "\r\n[Default]\r\nVlogooben=1\r\nVlogounten=1\r\n");
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(u"TRG_PROGRAM_FOLDER"_qs, folder.path(u"program"_qs));
  const CliRun run = runCli(
      {u"list"_qs, folder.path(u"r.trg"_qs), u"--list"_qs, u"entries"_qs, u"--out"_qs, folder.path(u"entries.html"_qs)},
      environment);
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  // The regatta file next to the page is unchanged byte for byte.
  EXPECT_EQ(folder.read(u"r.trg"_qs), regatta);
  // Each copy takes its logo's name with ".logo" appended.
  EXPECT_EQ(folder.read(u"r.trg.logo"_qs), "top logo");
  EXPECT_EQ(folder.read(u"r.trg.write.lock.logo"_qs), "bottom logo");
  EXPECT_FALSE(folder.exists(u"r.trg.write.lock"_qs));
  const QByteArray page = folder.read(u"entries.html"_qs);
  EXPECT_TRUE(page.contains("<img src=\"r.trg.logo\"")) << page.toStdString();
  EXPECT_TRUE(page.contains("<img src=\"r.trg.write.lock.logo\""));
  // The page links the copies by their bare names, never the path into program/logos.
  EXPECT_FALSE(page.contains("program/logos"));
}

// The help of --columns lists the names the list options give their columns,
// for entry lists and for result lists, and no others.
TEST(CliList, TheColumnsHelpNamesEveryColumn) {
  const CliRun help = runCli({u"help"_qs, u"list"_qs});
  static const QRegularExpression blanks(QStringLiteral("\\s+"));
  // Keeps only the text after the Options heading and after the start of the --columns entry.
  QString text = help.out.section(u"\nOptions:\n"_qs, 1).section(u"  --columns NAME[,NAME]"_qs, 1);
  // Cuts at the next option line and turns every run of whitespace into one blank, so names
  // wrapped across lines join up again.
  text = text.section(u"\n  --"_qs, 0, 0).replace(blanks, u" "_qs);
  const struct {
    const char* name;
    QString from;
    QString to;
    QStringList names;
  } cases[] = {
      {"entry lists", u"stored ones: "_qs, u" (\"signature\""_qs, core::EntryColumnNames()},
      {"result lists", u"their columns ("_qs, u")"_qs, core::ResultColumnNames()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Both lists are sorted before the comparison, so order does not matter. Exact equality fails
    // on any name that is missing or extra.
    QStringList listed = text.section(c.from, 1).section(c.to, 0, 0).split(u", "_qs);
    QStringList names = c.names;
    listed.sort();
    names.sort();
    EXPECT_EQ(listed, names) << text.toStdString();
  }
}

}  // namespace
}  // namespace trg::test
