// The page composer: head, header block, logos, memo and cells as the page
// shows them, and the faults a damaged or hostile file must not cause.
#include "core/lists/list_page.h"

#include "list_test_support.h"

namespace trg::core {
namespace {

using test::TempFolder;

// Gives each case a fresh regatta (built with 1), an empty trg.ini document, default view settings
// and an environment made for a temporary folder of its own.
struct Page {
  test::RegattaBuilder regatta{1};
  TempFolder folder;
  IniDocument ini;
  ListViewSettings settings;
  // Must stay below folder, because members are initialised in declaration order and
  // fixedEnvironment needs the folder to exist first.
  ListEnvironment environment = test::fixedEnvironment(folder);

  // Every case composes the series result unless its arrange step sets another list.
  Page() { settings.list = ListKind::Gesamtergebnis; }

  // Builds a new ListPage on each call with the last argument false, which gives the HTML form
  // (the CSV tests pass true). It writes the head of page 1 and then the top memo, so the returned
  // text holds both in that order.
  QString head() {
    ListPage page(regatta.store(), settings, environment, ini, false);
    page.WritePageHead(1);
    page.WriteMemoTop();
    return page.finish().text;
  }
};

// One row of the table: arrange changes a fresh Page, then every string in present must occur in
// the head and none in absent may.
struct HeadCase {
  const char* name;
  std::function<void(Page&)> arrange;
  QStringList present;
  QStringList absent;
};

TEST(ListPage, HeadShowsWhatTheSettingsAndTheFileSay) {
  // Paper size comes from the Drucken/Papier key of trg.ini. The value letter is used as it
  // stands, and an unknown value such as A3 falls back to A4. Orientation comes from
  // settings.page.landscape. Font index 5 makes the big class 18pt, while the normal class keeps
  // its default index and prints 8pt. A charset holding a quote and angle brackets must come out
  // as entities inside the meta line.
  const HeadCase cases[] = {
      {"A4 portrait by default", [](Page&) {}, {u"@page { size: A4 portrait }\r\n"_qs}, {u"landscape"_qs}},
      {"landscape", [](Page& p) { p.settings.page.landscape = true; }, {u"@page { size: A4 landscape }\r\n"_qs}, {}},
      {"Letter from trg.ini",
       [](Page& p) { p.ini.setValue(u"Drucken"_qs, u"Papier"_qs, u"letter"_qs); },
       {u"@page { size: letter portrait }\r\n"_qs},
       {u"A4"_qs}},
      {"A4 for a paper trg.ini does not know",
       [](Page& p) { p.ini.setValue(u"Drucken"_qs, u"Papier"_qs, u"A3"_qs); },
       {u"@page { size: A4 portrait }\r\n"_qs},
       {}},
      {"font sizes from their item indexes",
       [](Page& p) { p.settings.page.fontBig = 5; },
       {u".big {font-family: Arial, Helvetica; font-size:18pt; font-weight:bold}\r\n"_qs,
        u".normal {font-family: Arial, Helvetica; font-size:8pt; font-weight:normal}\r\n"_qs},
       {}},
      {"equal days print once",
       [](Page& p) {
         // Both day fields, rows 1 and 2 of ueberschrift, hold the same day, so the head must show
         // it once and not as a range.
         p.regatta.set(u"STAMMDATEN", u"ueberschrift", 1, 0, u"2026-09-19"_qs);
         p.regatta.set(u"STAMMDATEN", u"ueberschrift", 2, 0, u"2026-09-19"_qs);
       },
       {u"\r\n19.09.2026<br><br>\r\n"_qs},
       {u" - 19.09.2026"_qs}},
      {"different days print both",
       [](Page& p) {
         // Two different days give a "first - last" range on one line, followed by the two breaks.
         p.regatta.set(u"STAMMDATEN", u"ueberschrift", 1, 0, u"2026-09-19"_qs);
         p.regatta.set(u"STAMMDATEN", u"ueberschrift", 2, 0, u"2026-09-20"_qs);
       },
       {u"\r\n19.09.2026 - 20.09.2026<br><br>\r\n"_qs},
       {}},
      {"an official with a licence but no club",
       [](Page& p) {
         // Row 0 of column 1 holds the number of officials, 1 here. Rows 1, 2, 3 and 5 give
         // function, first name, last name and licence. Row 4 stays empty, which this case treats
         // as no club, so only the licence stands in brackets after the name.
         p.regatta.set(u"STAMMDATEN", u"organisation", 0, 1, u"1"_qs);
         p.regatta.set(u"STAMMDATEN", u"organisation", 1, 1, u"Wettfahrtleiter"_qs);
         p.regatta.set(u"STAMMDATEN", u"organisation", 2, 1, u"Karin"_qs);
         p.regatta.set(u"STAMMDATEN", u"organisation", 3, 1, u"Lechner"_qs);
         p.regatta.set(u"STAMMDATEN", u"organisation", 5, 1, u"WL-2291"_qs);
       },
       {u"\r\nWettfahrtleiter: Karin Lechner (WL-2291)<br>\r\n"_qs},
       {}},
      {"club and regatta names are escaped",
       [](Page& p) {
         // The club name, a master value, carries a tag, and the regatta name carries quotes and
         // an ampersand. All of them must reach the page as entities, and the absent check makes
         // sure the raw tag never appears.
         p.regatta.master(u"yachtclub", u"<img src=x onerror=alert(1)>"_qs);
         p.regatta.set(u"STAMMDATEN", u"regatta", 0, 0, u"Cup \"A\" & B"_qs);
       },
       {u"<P align=\"center\" class=\"big\">&lt;img src=x onerror=alert(1)&gt;</P>"_qs,
        u"<P align=\"center\" class=\"big\">Cup &quot;A&quot; &amp; B</P>"_qs},
       {u"<img src=x"_qs}},
      {"the club address from trg.ini, escaped",
       [](Page& p) {
         // Values from the Vereinsdaten section are escaped as well. The Internet value becomes
         // the target of a link with target _blank.
         p.ini.setValue(u"Vereinsdaten"_qs, u"Str"_qs, u"Seeweg 1 <b>"_qs);
         p.ini.setValue(u"Vereinsdaten"_qs, u"Internet"_qs, u"www.scm.at"_qs);
       },
       {u"Seeweg 1 &lt;b&gt;  "_qs, u"<a href=www.scm.at target=\"_blank\">  www.scm.at</a>  "_qs},
       {}},
      {"memo lines stand as the race office typed them",
       [](Page& p) {
         // The memo is switched on through settings.page.memo. memoTop rows 0 and 1 each end in
         // <br> inside a top-aligned cell, and simple formatting such as <b> passes through
         // unescaped.
         p.settings.page.memo = true;
         p.regatta.set(u"STAMMDATEN", u"memoTop", 0, 0, u"<b>Protest</b> bis 18 Uhr"_qs);
         p.regatta.set(u"STAMMDATEN", u"memoTop", 1, 0, u"Siegerehrung"_qs);
       },
       {u"<TABLE><br>\r\n<TR valign=top>\r\n<TD ALIGN=\"left\" valign=\"top\" class=\"normal\"><b>Protest</b> bis 18 Uhr<br></TD>"_qs,
        u"Siegerehrung<br></TD>"_qs},
       {}},
      {"memo lines keep their formatting but carry no script",
       [](Page& p) {
         // The script element is escaped as text, while the <i> tag keeps its place without its
         // event attribute, so formatting survives but no handler does.
         p.settings.page.memo = true;
         p.regatta.set(u"STAMMDATEN", u"memoTop", 0, 0, u"<script>alert(1)</script><i onmouseover=\"x()\">Jury</i>"_qs);
       },
       {u"&lt;script&gt;alert(1)&lt;/script&gt;<i>Jury</i><br></TD>"_qs},
       {u"<script>"_qs, u"onmouseover"_qs}},
      {"a logo with its zoom",
       [](Page& p) {
         // Zoomo 50 halves the stored size: HoeheLo 100 and BreiteLo 200 become height 50px and
         // width 100px.
         p.settings.page.logoOben = true;
         p.ini.setValue(u"Logos"_qs, u"oben"_qs, u"/logos/club.png"_qs);
         p.ini.setValue(u"Logos"_qs, u"Zoomo"_qs, u"50"_qs);
         p.ini.setValue(u"Logos"_qs, u"HoeheLo"_qs, u"100"_qs);
         p.ini.setValue(u"Logos"_qs, u"BreiteLo"_qs, u"200"_qs);
       },
       {u"<img src=\"/logos/club.png\" style=\"width:100px;height:50px;\" alt=\"+Logosoben\">"_qs},
       {}},
      {"a charset from trg.ini cannot break the head",
       [](Page& p) { p.settings.page.charset = u"x\"><script>"_qs; },
       {u"charset=x&quot;&gt;&lt;script&gt;\">"_qs},
       {u"<script>"_qs}},
  };
  // Each row gets its own Page, so no change to the settings or the ini file carries over into the
  // next case. SCOPED_TRACE names the failing row.
  for (const HeadCase& row : cases) {
    SCOPED_TRACE(row.name);
    Page page;
    row.arrange(page);
    const QString head = page.head();
    for (const QString& part : row.present) {
      // On failure the whole head is printed, so a near miss in spacing or line ends can be seen.
      EXPECT_TRUE(head.contains(part)) << "missing " << part.toStdString() << "\n" << head.toStdString();
    }
    for (const QString& part : row.absent) {
      EXPECT_FALSE(head.contains(part)) << "unexpected " << part.toStdString();
    }
  }
}

TEST(ListPage, DamagedOfficialsCountListsOnlyStoredRows) {
  Page page;
  // Only the function of official 1 is stored, while row 0 claims two billion officials. The head
  // must still list just that one stored row.
  page.regatta.set(u"STAMMDATEN", u"organisation", 1, 1, u"Schiedsrichter"_qs);
  page.regatta.set(u"STAMMDATEN", u"organisation", 0, 1, u"2000000000"_qs);
  const QString head = page.head();
  // Three breaks in all: the point system, the single official and the date line.
  EXPECT_EQ(head.count(u"<br>\r\n"_qs), 3) << "point system, the one stored official, date";
  // The stored official has no names, so the line holds only the function, a colon and blanks.
  // Exactly one such line shows that the huge count produced a single row.
  EXPECT_EQ(head.count(u"Schiedsrichter:   <br>"_qs), 1);
}

// sonderzeichen 0 writes umlauts as entities and 1 keeps them as characters. style is the class
// requested for the cell.
struct CellCase {
  const char* name;
  QString text;
  QStringView style;
  int sonderzeichen;
  QString line;
};

TEST(ListPage, WriteCell) {
  const CellCase cases[] = {
      {"blank text is a non-breaking space in the normal class", u"   "_qs, u"normalhead", 0,
       u"<TD ALIGN=\"left\" class=\"normal\">&nbsp;</TD>\r\n"_qs},
      {"head cell", u"Platz"_qs, u"normalhead", 0,
       u"<TD ALIGN=\"left\" valign=\"top\" class=\"normalhead\">Platz</TD>\r\n"_qs},
      {"umlauts as entities", u"Jörg"_qs, u"normal", 0,
       u"<TD ALIGN=\"left\" valign=\"top\" class=\"normal\">J&ouml;rg</TD>\r\n"_qs},
      {"umlauts kept", u"Jörg"_qs, u"normal", 1,
       u"<TD ALIGN=\"left\" valign=\"top\" class=\"normal\">Jörg</TD>\r\n"_qs},
  };
  // Blank text becomes &nbsp;, loses valign and falls back to the normal class even when
  // normalhead was asked for. Any other text keeps the requested class and gets valign top.
  for (const CellCase& row : cases) {
    SCOPED_TRACE(row.name);
    Page page;
    page.settings.page.sonderzeichen = row.sonderzeichen;
    ListPage composer(page.regatta.store(), page.settings, page.environment, page.ini, false);
    composer.WriteCell(row.text, row.style, u"left");
    // Nothing but the cell was written, so the finished text is exactly one line ending in CRLF.
    EXPECT_EQ(composer.finish().text, row.line);
  }
}

TEST(ListPage, CsvFieldsAndNoHead) {
  Page page;
  // With the last argument true the page is CSV: each field ends in ';', nothing is escaped, and
  // neither head nor foot adds text.
  ListPage composer(page.regatta.store(), page.settings, page.environment, page.ini, true);
  composer.WriteCsvField(u"a"_qs);
  composer.WriteCsvField(u"Tom & <Jerry>"_qs);
  composer.WritePageFoot();
  EXPECT_EQ(composer.finish().text, u"a;Tom & <Jerry>;"_qs);
  // finish() is called a second time here for the byte form, so this check depends on finish()
  // returning the same text again.
  EXPECT_EQ(PageBytes(composer.finish()), QByteArray("a;Tom & <Jerry>;"));
}

// A value that holds the separator, a quote or a line end is quoted, so
// that it stays in its column; the values of one cell stay fields of their own.
TEST(ListPage, CsvFieldsKeepTheirColumns) {
  struct Case {
    const char* name;
    QString cell;
    QString line;
  };
  Page page;
  ListPage probe(page.regatta.store(), page.settings, page.environment, page.ini, true);
  // cellBreak() is the marker between values inside one cell. In the "values of one cell" row,
  // each value becomes a field of its own, and only the second is quoted because it holds ';'.
  const QString br = probe.cellBreak();
  // A quote inside a quoted field is doubled, so Die "Möwe" becomes "Die ""Möwe""". A value that
  // begins with '=' is written with a leading apostrophe and no quotes.
  const Case cases[] = {
      {"plain", u"Möwe"_qs, u"Möwe;"_qs},
      {"separator", u"Huber; Maier"_qs, u"\"Huber; Maier\";"_qs},
      {"quote", u"Die \"Möwe\""_qs, u"\"Die \"\"Möwe\"\"\";"_qs},
      {"line break", u"a\r\nb"_qs, u"\"a\r\nb\";"_qs},
      {"values of one cell", u"Huber"_qs + br + u"Maier; Anna"_qs, u"Huber;\"Maier; Anna\";"_qs},
      {"formula", u"=1+1"_qs, u"'=1+1;"_qs},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    // A new composer for each case. The trailing "next;" shows that the tested field ended its
    // column exactly at its own ';'.
    ListPage composer(page.regatta.store(), page.settings, page.environment, page.ini, true);
    composer.WriteCsvField(row.cell);
    composer.WriteCsvField(u"next"_qs);
    EXPECT_EQ(composer.finish().text, row.line + u"next;"_qs);
  }
}

TEST(ListPage, FootEndsThePage) {
  Page page;
  ListPage composer(page.regatta.store(), page.settings, page.environment, page.ini, false);
  composer.WritePageFoot();
  // The text ends in a line end, so the split leaves an empty fourth entry after the three lines
  // checked below.
  const QStringList lines = composer.finish().text.split(u"\r\n"_qs);
  ASSERT_EQ(lines.size(), 4);
  // The foot opens with a small address line holding the time stamp and a link.
  EXPECT_TRUE(lines[0].startsWith(u"<address class=\"klein\">02.01.31  03:04:05  <a href="_qs))
      << lines[0].toStdString();
  // A paragraph holding only a non-breaking space stands before the closing body and html tags.
  EXPECT_EQ(lines[1], u"<P>&#160;</P>"_qs);
  EXPECT_EQ(lines[2], u"</body></html>"_qs);
}

// Printed without the screen forms of wide tables: each goes up to the
// printed blocks that follow it, which stay, as does every other line.
TEST(ListPage, PrintRenditionLeavesOutOnlyTheScreenForms) {
  const QByteArray head = "<p>head</p>\r\n";
  const QByteArray screen = QByteArray(kScreenOnlyStart) + "\r\n<table>screen</table>\r\n</div>\r\n";
  const QByteArray printed = QByteArray(kPrintOnlyStart) + "\r\n<table>block</table>\r\n</div>\r\n";
  const QByteArray between = "<hr>\r\n";
  // With two screen/printed pairs, both screen forms go and the line between stays, so removal
  // works pair by pair and not from the first marker to the last.
  EXPECT_EQ(PrintRendition(head + screen + printed + between + screen + printed), head + printed + between + printed);
  // A screen form with no printed block after it is kept as well, as are input with no marker and
  // a printed block alone.
  for (const QByteArray& unchanged : {head + between, head + screen, head + printed}) {
    EXPECT_EQ(PrintRendition(unchanged), unchanged);
  }
}

}  // namespace
}  // namespace trg::core
