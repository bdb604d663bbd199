// trg-cli list as the list window prints it (--pdf), without a display, and
// the defaults a list takes without options: the race just sailed, the list
// name asked for.
#include "support/cli_runner.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace trg::test {
namespace {

// The page size of a PDF's first page in points, smaller side first.
std::pair<double, double> pageSize(const QByteArray& pdf) {
  const QRegularExpressionMatch match =
      QRegularExpression(QStringLiteral(R"(/MediaBox\s*\[\s*0\s+0\s+([0-9.]+)\s+([0-9.]+))"))
          .match(QString::fromLatin1(pdf));
  const double a = match.captured(1).toDouble();
  const double b = match.captured(2).toDouble();
  return {std::min(a, b), std::max(a, b)};
}

class CliListPdf : public SampleRegattaTest {
 protected:
  void SetUp() override {
    SampleRegattaTest::SetUp();
    // No display; the web engine's own leaks and sized deletes are not ours.
    environment.remove(u"DISPLAY"_qs);
    environment.remove(u"WAYLAND_DISPLAY"_qs);
    environment.remove(u"QT_QPA_PLATFORM"_qs);
    environment.insert(u"ASAN_OPTIONS"_qs, u"detect_leaks=0:new_delete_type_mismatch=0"_qs);
    environment.insert(u"TRG_PROGRAM_FOLDER"_qs, folder.path(u"program"_qs));
    ASSERT_TRUE(QDir(folder.path()).mkpath(u"program"_qs));
  }
  CliRun list(const QStringList& arguments) { return runCli(QStringList{u"list"_qs, file()} + arguments, environment); }

  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
};

TEST_F(CliListPdf, PrintsTheListOnThePaperOfTrgIniWithoutADisplay) {
  const struct {
    const char* name;
    QByteArray trgIni;
    double shortSide;
    double longSide;
  } cases[] = {
      {"A4 by default", {}, 595.3, 841.9},
      {"Letter when trg.ini says so", "[Drucken]\r\nPapier=Letter\r\n", 612.0, 792.0},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    folder.write(u"program/trg.ini"_qs, row.trgIni);
    const QString pdf = folder.path(u"series.pdf"_qs);
    const CliRun run = list({u"--list"_qs, u"series"_qs, u"--group"_qs, u"G 3"_qs, u"--pdf"_qs, u"--out"_qs, pdf});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out.trimmed(), pdf);
    const QByteArray bytes = folder.read(u"series.pdf"_qs);
    EXPECT_TRUE(bytes.startsWith("%PDF-")) << bytes.left(20).toStdString();
    const auto [shortSide, longSide] = pageSize(bytes);
    EXPECT_NEAR(shortSide, row.shortSide, 1.5);
    EXPECT_NEAR(longSide, row.longSide, 1.5);
  }
}

TEST_F(CliListPdf, APdfIsAskedForByPdfNotByTheName) {
  const struct {
    QStringList arguments;
    QString message;
  } cases[] = {
      {{u"--list"_qs, u"series"_qs, u"--out"_qs, u"x.pdf"_qs}, u"add --pdf"_qs},
      {{u"--list"_qs, u"series"_qs, u"--csv"_qs, u"--out"_qs, u"x.PDF"_qs}, u"would hold CSV"_qs},
      {{u"--list"_qs, u"series"_qs, u"--csv"_qs, u"--pdf"_qs, u"--out"_qs, u"x.pdf"_qs},
       u"--pdf and --csv exclude each other"_qs},
      {{u"--list"_qs, u"series"_qs, u"--title"_qs, u"Endstand"_qs}, u"unknown list name \"Endstand\""_qs},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.message.toStdString());
    const CliRun run = runCli(QStringList{u"list"_qs, file()} + row.arguments, environment);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains(row.message)) << run.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(u"x.pdf"_qs));
  }
}

// Race 6 taken away: the race just sailed is 5, for the race list and the
// entry list alike, and the list name is the one asked for.
TEST_F(CliListPdf, ListsWithoutARaceShowTheLastRaceWithResults) {
  ASSERT_EQ(runCli({u"race-delete"_qs, file(), u"6"_qs}).exitCode, 0);
  const QString page = folder.path(u"p.html"_qs);
  CliRun run =
      list({u"--list"_qs, u"race"_qs, u"--group"_qs, u"G 3"_qs, u"--title"_qs, u"Ergebnis"_qs, u"--out"_qs, page});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  QByteArray html = folder.read(u"p.html"_qs);
  EXPECT_TRUE(html.contains("class=\"big\">Ergebnis<br>5. Wettfahrt<br></P>")) << html.left(4000).toStdString();

  run = list({u"--list"_qs, u"entries"_qs, u"--out"_qs, page});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  html = folder.read(u"p.html"_qs);
  EXPECT_TRUE(html.contains(" Meldeliste  (5. Wettfahrt)")) << html.left(4000).toStdString();

  run = list({u"--list"_qs, u"race"_qs, u"--group"_qs, u"G 3"_qs, u"--race"_qs, u"2"_qs, u"--out"_qs, page});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_TRUE(folder.read(u"p.html"_qs).contains("<br>2. Wettfahrt<br></P>"));
}

}  // namespace
}  // namespace trg::test
