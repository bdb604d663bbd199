// The sample regatta's lists as the race office would print them: every
// group scores, and a real browser (headless Chromium, when installed)
// reads the series page into the expected table rows and columns.
#include "core/lists/list_request.h"
#include "core/scoring/series_calculation.h"

#include "list_test_support.h"

#include <QProcess>
#include <QStandardPaths>

namespace trg::core {
namespace {

// The reporter is declared first, so it is already constructed when the store's initializer passes
// it to openDetached. The store is null when the sample cannot be opened, which is why every test
// asserts it before use.
struct SampleFile {
  test::RecordingReporter reporter;
  std::unique_ptr<TData_RaceFile> store =
      TData_RaceFile::openDetached(QStringLiteral(TRG_SAMPLE_DIR "/sample-regatta.trg"), reporter).store;
};

// Asks for one list for the given race (0 by default) and writes it to <list>.html with the fixed
// test environment, then returns the file's text. In a shared folder, each list name keeps its own
// file.
QString writeSampleList(const SampleFile& sample, const test::TempFolder& folder, const QString& list, int race = 0) {
  ListRequest request;
  request.list = list;
  request.race = race;
  test::RecordingReporter reporter;
  const QString path = folder.path(list + QStringLiteral(".html"));
  const ListFileResult result =
      WriteRequestedList(*sample.store, request, test::fixedEnvironment(folder), path, reporter);
  // This is EXPECT rather than ASSERT because a fatal assertion cannot be used in a function that
  // returns a value. On failure the caller still gets whatever the file holds.
  EXPECT_TRUE(result.written) << result.error.toStdString();
  // Latin-1 maps each byte to one character, so the page is searched byte for byte as it was
  // written.
  return QString::fromLatin1(folder.read(list + QStringLiteral(".html")));
}

TEST(SampleLists, EveryListOfTheSampleRegattaScores) {
  SampleFile sample;
  ASSERT_TRUE(sample.store);
  test::TempFolder folder;
  for (const QString& list : {u"finish"_qs, u"race"_qs, u"series"_qs, u"team"_qs}) {
    SCOPED_TRACE(list.toStdString());
    const QString page = writeSampleList(sample, folder, list, 3);
    if (list == u"team") {
      // The sample has no teams: each group says so, the page still stands.
      EXPECT_TRUE(page.contains(u"ERROR: "_qs));
    } else {
      EXPECT_FALSE(page.contains(u"ERROR"_qs)) << page.toStdString();
      // The heading markup is counted exactly, so the test fails if the page has more or fewer
      // group headings, or headings in other markup.
      EXPECT_EQ(page.count(u"<TR valign=top><TD align=\"left\" class=\"normalhead\">"_qs), 4)
          << "one heading per group";
    }
  }
}

// How a page stands on paper; its texts stay as they are.
TEST(SampleLists, PageDetails) {
  // One page to check. Columns left as nullopt keep the request's default columns; every text in
  // present must occur in the page, and no text in absent may occur.
  struct DetailCase {
    const char* name;
    QString list;
    std::optional<QStringList> columns;
    QStringList present;
    QStringList absent;
  };
  const DetailCase cases[] = {
      {"a result list's sail number stays on one line",
       u"finish"_qs,
       std::nullopt,
       {u"<TD align=\"left\" class=\"normal\" nowrap>AUT"_qs},
       {u"<TD align=\"left\" class=\"normal\">AUT"_qs}},
      {"an entry list's sail number stays on one line",
       u"entries"_qs,
       QStringList{u"helm"_qs},
       {u"<TD ALIGN=\"left\" valign=\"top\" class=\"normal\" nowrap>AUT"_qs},
       {u"<TD ALIGN=\"left\" valign=\"top\" class=\"normal\">AUT"_qs}},
      {"a series' places and points stand under centred headings",
       u"series"_qs,
       std::nullopt,
       {u"<TD align=\"center\" valign=\"top\" class=\"normalhead\">PKT(1.Wf)</TD>"_qs,
        u"<TD align=\"center\" valign=\"top\" class=\"normalhead\">G-PKT</TD>"_qs,
        u"<TD align=\"left\" valign=\"top\" class=\"normalhead\">SEGELNR</TD>"_qs},
       {}},
      {"an entry list's fees stand under centred headings",
       u"entries"_qs,
       QStringList{u"due"_qs, u"paid"_qs},
       {u"<TD ALIGN=\"center\" valign=\"top\" class=\"normalhead\">F&Auml;LLIG</TD>"_qs,
        u"<TD ALIGN=\"center\" valign=\"top\" class=\"normalhead\">BEZAHLT</TD>"_qs},
       {u"<TD ALIGN=\"left\" valign=\"top\" class=\"normalhead\">F&Auml;LLIG</TD>"_qs}},
      {"a signature list has rows of at least 1 cm",
       u"entries"_qs,
       QStringList{u"helm"_qs, u"signature"_qs},
       {u"tr {height:1cm}"_qs, u"<P align=\"center\" class=\"big\">Unterschriften Haftungsausschluss</P>"_qs},
       {}},
      {"other entry lists keep their rows", u"entries"_qs, QStringList{u"helm"_qs}, {}, {u"tr {height:1cm}"_qs}},
  };
  SampleFile sample;
  ASSERT_TRUE(sample.store);
  test::TempFolder folder;
  for (const DetailCase& row : cases) {
    SCOPED_TRACE(row.name);
    ListRequest request;
    request.list = row.list;
    request.columns = row.columns;
    test::RecordingReporter reporter;
    // Every case writes the same page.html, so each row sees only the page it just wrote. The
    // ASSERT below ends the whole test at the first page that is not written.
    const ListFileResult result = WriteRequestedList(*sample.store, request, test::fixedEnvironment(folder),
                                                     folder.path(u"page.html"_qs), reporter);
    ASSERT_TRUE(result.written) << result.error.toStdString();
    const QString page = QString::fromLatin1(folder.read(u"page.html"_qs));
    for (const QString& text : row.present) {
      EXPECT_TRUE(page.contains(text)) << text.toStdString();
    }
    for (const QString& text : row.absent) {
      EXPECT_FALSE(page.contains(text)) << text.toStdString();
    }
  }
}

TEST(SampleLists, ChromiumReadsTheSeriesTable) {
  const QString chromium = QStandardPaths::findExecutable(QStringLiteral("chromium"));
  if (chromium.isEmpty()) {
    GTEST_SKIP() << "chromium is not installed";
  }
  SampleFile sample;
  ASSERT_TRUE(sample.store);
  test::TempFolder folder;
  writeSampleList(sample, folder, u"series"_qs);
  QProcess browser;
  // A profile folder inside the temporary folder keeps the run away from any user profile.
  // --dump-dom prints the loaded page's DOM to standard output.
  browser.start(chromium, {u"--headless"_qs, u"--no-sandbox"_qs, u"--disable-gpu"_qs, u"--no-first-run"_qs,
                           u"--disable-background-networking"_qs, u"--disable-component-update"_qs,
                           u"--disable-sync"_qs, u"--user-data-dir="_qs + folder.path(u"profile"_qs), u"--dump-dom"_qs,
                           u"file://"_qs + folder.path(u"series.html"_qs)});
  // waitForFinished returns false after 60 s, which fails the test instead of hanging it.
  ASSERT_TRUE(browser.waitForFinished(60000));
  QString dom = QString::fromUtf8(browser.readAllStandardOutput());
  ASSERT_FALSE(dom.isEmpty()) << browser.readAllStandardError().toStdString();
  // The table as the screen shows it; its blocks for paper are left aside.
  static const QRegularExpression printed(QStringLiteral(R"(<div class="nurdruck">.*?</table>\s*</div>\s*</div>)"),
                                          QRegularExpression::DotMatchesEverythingOption);
  // The lazy match runs from each nurdruck block to its first table end followed by two closing
  // divs. DotMatchesEverythingOption lets it cross lines, so each printed copy is dropped and its
  // rows are not counted twice.
  dom.remove(printed);

  // Per group: one header row and one row per boat, every row as wide as its header.
  int boats = 0;
  // The expected boat count comes from scoring each group over races 1-6 directly. An empty string
  // from SeriesCalculation means no error.
  for (const QString& group : {u"G 1"_qs, u"G 2"_qs, u"G 3"_qs, u"G 4"_qs}) {
    gDataType data;
    gErgType results;
    ASSERT_EQ(SeriesCalculation(*sample.store, group, {}, u"1-6"_qs, data, results), u""_qs);
    boats += static_cast<int>(results.size());
  }
  // Only rows with a six-digit hex bgcolor are counted. The capture is a row's inner HTML, and its
  // count of <td is the row's width.
  static const QRegularExpression row(QStringLiteral("<tr bgcolor=\"#[0-9A-Fa-f]{6}\">(.*?)</tr>"),
                                      QRegularExpression::DotMatchesEverythingOption);
  int rows = 0;
  // Splitting on <table puts each table in its own chunk, so widths are compared within one table
  // only.
  for (const QString& table : dom.split(u"<table"_qs)) {
    QList<qsizetype> widths;
    for (auto match = row.globalMatch(table); match.hasNext();) {
      widths.append(match.next().captured(1).count(u"<td"_qs));
    }
    rows += static_cast<int>(widths.size());
    if (!widths.isEmpty()) {
      // All widths are equal exactly when the count of the first width equals the size of the
      // whole list.
      EXPECT_EQ(widths.count(widths.first()), widths.size()) << "rows as wide as their header";
    }
  }
  // Four header rows plus one row per boat: with 10 boats over all groups, for example, 14 rows.
  EXPECT_EQ(rows, 4 + boats);
  // ILCA 7 first: G-PL, Segelnr, Steuermann, Jahrgang, Bootsklasse, Club (a
  // dinghy class has no boat name, length, colour or yardstick: those
  // columns are left out), 6 x (ges.Zeit, ber.Zeit, PL, PKT), G-PKT, G-PL.
  const auto first = row.match(dom);
  ASSERT_TRUE(first.hasMatch());
  // The count is 6 leading columns, plus 6 races × 4 columns = 24, plus G-PKT and G-PL at the end,
  // giving 32 cells.
  EXPECT_EQ(first.captured(1).count(u"<td"_qs), 6 + 24 + 2);
}

}  // namespace
}  // namespace trg::core
