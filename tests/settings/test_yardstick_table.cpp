// The installation's yardstick table: search, keywords, imports of
// published lists, the table file itself, the window's trg.ini values and
// the federation's list.
#include "core/settings/yardstick_table.h"

#include "settings_fixture.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace trg::core {
namespace {

const QStringList kTable = {
    QStringLiteral("Yst2005;470er;104;;Jolle;"),         QStringLiteral("Yst;Laser;113;Blitz;;GER 470"),
    QStringLiteral("Bodensee;H-Boot;104;Yst-Boot;;"),    QStringLiteral("yst2005;Pirat;114;;;"),
    QStringLiteral("Yst2005;Optimist;470;Zwerg;;AUT 1"),
};

TEST(YardstickTable, SearchesByKeywordTextAndField) {
  // lines holds indexes into kTable rather than copies, and the expected result keeps the table's
  // own order.
  struct Case {
    const char* name;
    YardstickSearch search;
    QList<int> lines;
  };
  const Case cases[] = {
      {"every keyword, no text: every line", {}, {0, 1, 2, 3, 4}},
      {"text anywhere in the line", {{}, QStringLiteral("470")}, {0, 1, 4}},
      {"text in the yardstick field only", {{}, QStringLiteral("470"), 1}, {4}},
      {"text in the sail number", {{}, QStringLiteral("aut"), 4}, {4}},
      {"keyword without regard to case", {QStringLiteral("YST2005")}, {0, 3, 4}},
      {"keyword and text", {QStringLiteral("yst2005"), QStringLiteral("PIRAT")}, {3}},
      {"a keyword is whole, not a prefix", {QStringLiteral("Yst")}, {1}},
      {"nothing found", {{}, QStringLiteral("Drachen")}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QStringList expected;
    // Rebuilds the expected lines from the indexes so that a failure prints whole table lines.
    for (const int line : c.lines) {
      expected.append(kTable[line]);
    }
    EXPECT_EQ(SearchYardsticks(kTable, c.search), expected);
  }
}

// Keywords that differ only in case stay separate entries, and the sort ignores case, so "Yst"
// comes before both "Yst2005" spellings. An empty table yields an empty list.
TEST(YardstickTable, KeywordsOnceEachSortedWithoutRegardToCase) {
  EXPECT_EQ(YardstickKeywords(kTable), (QStringList{QStringLiteral("Bodensee"), QStringLiteral("Yst"),
                                                    QStringLiteral("Yst2005"), QStringLiteral("yst2005")}));
  EXPECT_EQ(YardstickKeywords({}), QStringList());
}

// Only lines whose keyword field is the keyword, exactly: "Yst" elsewhere in
// a line, "Yst2005" and "yst2005" stay.
TEST(YardstickTable, RenameAndDeleteActOnTheKeywordFieldOnly) {
  EXPECT_EQ(DeleteYardstickKeyword(kTable, QStringLiteral("Yst")),
            (QStringList{kTable[0], kTable[2], kTable[3], kTable[4]}));
  EXPECT_EQ(RenameYardstickKeyword(kTable, QStringLiteral("Yst2005"), QStringLiteral("DSV;2005")),
            (QStringList{QStringLiteral("DSV,2005;470er;104;;Jolle;"), kTable[1], kTable[2], kTable[3],
                         QStringLiteral("DSV,2005;Optimist;470;Zwerg;;AUT 1")}));
  // An unknown keyword returns the table unchanged rather than failing.
  EXPECT_EQ(DeleteYardstickKeyword(kTable, QStringLiteral("Drachen")), kTable);
}

TEST(YardstickTable, ReadsFieldsByPosition) {
  const YardstickRecord full = ReadYardstickLine(kTable[1]);
  EXPECT_EQ(full.keyword, QStringLiteral("Yst"));
  EXPECT_EQ(full.boatClass, QStringLiteral("Laser"));
  EXPECT_EQ(full.yardstick, QStringLiteral("113"));
  EXPECT_EQ(full.boatName, QStringLiteral("Blitz"));
  EXPECT_EQ(full.remark, QString());
  EXPECT_EQ(full.sailNumber, QStringLiteral("GER 470"));
  // "Yst;Laser;113;" ends after the yardstick, so the boat name, remark and sail number are
  // absent.
  const YardstickRecord shorter = ReadYardstickLine(u"Yst;Laser;113;");
  EXPECT_EQ(shorter.yardstick, QStringLiteral("113"));
  EXPECT_EQ(shorter.sailNumber, QString());
}

TEST(YardstickImport, SplitsTheTickedFieldsAtTheSeparator) {
  // The five ticks follow the field order class, yardstick, boat name, remark, sail number, as
  // classAndBoatName and its expected cells show.
  constexpr YardstickTicks all{true, true, true, true, true};
  constexpr YardstickTicks classAndBoatName{true, false, true, false, false};
  struct Case {
    const char* name;
    QString line;
    QChar separator;
    YardstickTicks ticked;
    YardstickCells cells;
  };
  // Each piece is trimmed of blanks and tabs. A line with fewer pieces than ticked fields leaves
  // the later fields empty, and a sixth piece "f" is dropped. Unticked fields are skipped, so
  // "Pirat Hansi" puts its second piece into the boat name, not the yardstick. An empty line gives
  // five empty cells.
  const Case cases[] = {
      {"every field, trimmed",
       QStringLiteral(" 470er \t 104\tJolle\tneu\tGER 1"),
       u'\t',
       all,
       {QStringLiteral("470er"), QStringLiteral("104"), QStringLiteral("Jolle"), QStringLiteral("neu"),
        QStringLiteral("GER 1")}},
      {"the rest into the field that finds no separator",
       QStringLiteral("Laser;113"),
       u';',
       all,
       {QStringLiteral("Laser"), QStringLiteral("113"), {}, {}, {}}},
      {"more pieces than fields: the last takes only its piece",
       QStringLiteral("a,b,c,d,e,f"),
       u',',
       all,
       {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"), QStringLiteral("e")}},
      {"unticked fields take no piece",
       QStringLiteral("Pirat Hansi"),
       u' ',
       classAndBoatName,
       {QStringLiteral("Pirat"), {}, QStringLiteral("Hansi"), {}, {}}},
      {"an empty line", QString(), u'\t', all, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SplitImportLine(c.line, c.separator, c.ticked), c.cells);
  }
}

// Every line holds all five positions, so a table whose ticked fields are
// no leading run keeps each value in its own field.
TEST(YardstickImport, WritesAllFivePositions) {
  // Row 0 is a heading, row 2 is empty and row 4 holds only blanks. No case outputs a line for
  // rows 2 or 4, so empty and blank lines are skipped wherever they fall.
  const QStringList file = {QStringLiteral("Klasse;Yardstick;Name"), QStringLiteral("470er;104;Hansi"), QString(),
                            QStringLiteral("Pirat;114"), QStringLiteral("  ")};
  struct Case {
    const char* name;
    YardstickTicks ticked;
    int startRow;
    QStringList lines;
  };
  // Each written line has the keyword and then all five fields, six in all. With only class and
  // boat name ticked, the second piece "104" lands in the boat name position and the yardstick
  // stays empty. A start row of 0 imports the heading as data, and a start row past the end
  // imports nothing.
  const Case cases[] = {
      {"class and yardstick",
       {true, true, false, false, false},
       1,
       {QStringLiteral("Yst;470er;104;;;"), QStringLiteral("Yst;Pirat;114;;;")}},
      {"class and boat name",
       {true, false, true, false, false},
       1,
       {QStringLiteral("Yst;470er;;104;;"), QStringLiteral("Yst;Pirat;;114;;")}},
      {"from the list's heading on",
       {true, true, true, false, false},
       0,
       {QStringLiteral("Yst;Klasse;Yardstick;Name;;"), QStringLiteral("Yst;470er;104;Hansi;;"),
        QStringLiteral("Yst;Pirat;114;;;")}},
      {"start row after the last line", {true, true, true, true, true}, 9, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The options are given in the order separator, ticks, start row, keyword.
    EXPECT_EQ(ImportedYardstickLines(file, {YardstickSeparator::Semicolon, c.ticked, c.startRow, u"Yst"_qs}), c.lines);
  }
  // A ";" inside a cell (or the keyword) would shift the fields after it.
  EXPECT_EQ(ImportedYardstickLines({QStringLiteral("H-Boot\t104;5\tSee;Boot")},
                                   {YardstickSeparator::Tab, {true, true, true, true, true}, 0, u"A;B"_qs}),
            QStringList{QStringLiteral("A,B;H-Boot;104,5;See,Boot;;")});
}

TEST(YardstickImport, FileLinesAndProposedKeyword) {
  const test::TempFolder folder;
  // The file has CRLF endings, an empty middle line, and a byte that is not valid UTF-8. It reads
  // back as "Mücke", so such text is decoded with the single-byte code page, and the empty line is
  // kept as an empty entry.
  folder.write(QStringLiteral("Yst2005.neu.csv"), "Klasse\r\n\r\nM\xFC\x63ke\t98\r\n");
  // A UTF-8 file with a byte order mark is decoded as UTF-8, and the mark does not appear in the
  // first line.
  folder.write(QStringLiteral("utf8.txt"), "\xEF\xBB\xBFM\xC3\xBC\x63ke;98");
  EXPECT_EQ(ReadImportFile(folder.path(QStringLiteral("Yst2005.neu.csv"))),
            (QStringList{QStringLiteral("Klasse"), QString(), QStringLiteral("Mücke\t98")}));
  EXPECT_EQ(ReadImportFile(folder.path(QStringLiteral("utf8.txt"))), QStringList{QStringLiteral("Mücke;98")});
  // A missing file and a path that names a folder both give nullopt rather than an empty list, so
  // callers can tell "unreadable" from "empty".
  EXPECT_EQ(ReadImportFile(folder.path(QStringLiteral("weg.csv"))), std::nullopt);
  EXPECT_EQ(ReadImportFile(folder.path()), std::nullopt);
  // The proposed keyword is the file name up to its first point: "Yst2005.neu.csv" gives
  // "Yst2005", not "Yst2005.neu".
  EXPECT_EQ(ProposedKeyword(folder.path(QStringLiteral("Yst2005.neu.csv"))), QStringLiteral("Yst2005"));
}

TEST(YardstickTableFile, ReadWriteAndImport) {
  const test::TempFolder folder;
  const QString path = YardstickTablePath(folder.path());
  EXPECT_EQ(path, folder.path(QStringLiteral("yardstick/Talvongystdb.csv")));
  // A table file that does not exist yet reads as empty and without error.
  const YardstickTable missing = ReadYardstickTable(path);
  EXPECT_EQ(missing.lines, QStringList());
  EXPECT_EQ(missing.error, std::nullopt);

  // The folder is made; the single-byte code page, one line each.
  ASSERT_EQ(ImportYardsticks(path, {QStringLiteral("Heading"), QStringLiteral("Mücke\t98")},
                             {YardstickSeparator::Tab, {true, true, true, true, true}, 1, u"Yst"_qs}),
            std::nullopt);
  // The heading was skipped by start row 1. The line is written as keyword plus five fields, in
  // the single-byte code page, ended with CRLF.
  EXPECT_EQ(folder.read(QStringLiteral("yardstick/Talvongystdb.csv")), QByteArray("Yst;M\xFC\x63ke;98;;;\r\n"));
  // A second import appends after the existing line; the line already in the table is kept.
  ASSERT_EQ(ImportYardsticks(path, {QStringLiteral("Laser,113")},
                             {YardstickSeparator::Comma, {true, true, true, true, true}, 0, u"B"_qs}),
            std::nullopt);
  EXPECT_EQ(ReadYardstickTable(path).lines,
            (QStringList{QStringLiteral("Yst;Mücke;98;;;"), QStringLiteral("B;Laser;113;;;")}));

  // The reader also accepts UTF-8 with a byte order mark and LF endings. It drops the empty line,
  // and it keeps short lines as they are without padding them to six fields.
  folder.write(QStringLiteral("yardstick/Talvongystdb.csv"), "\xEF\xBB\xBFYst;M\xC3\xBC\x63ke;98\r\n\r\nB;Laser\n");
  EXPECT_EQ(ReadYardstickTable(path).lines, (QStringList{QStringLiteral("Yst;Mücke;98"), QStringLiteral("B;Laser")}));
}

// A table that cannot be written stays as it was, and the error names it.
TEST(YardstickTableFile, AFailedImportChangesNothing) {
  const test::TempFolder folder;
  // A plain file named "yardstick" stands where the table's folder must be created, so the write
  // cannot succeed.
  folder.write(QStringLiteral("yardstick"), "no folder");
  const QString path = YardstickTablePath(folder.path());
  const std::optional<QString> error =
      ImportYardsticks(path, {QStringLiteral("Laser;113")}, {YardstickSeparator::Semicolon, {}, 0, u"B"_qs});
  ASSERT_TRUE(error.has_value());
  // The error message includes the path of the blocking file, and the file's bytes are left as
  // they were.
  EXPECT_TRUE(error->contains(folder.path(QStringLiteral("yardstick")))) << error->toStdString();
  EXPECT_EQ(folder.read(QStringLiteral("yardstick")), QByteArray("no folder"));
}

TEST(YardstickTableFile, WindowSettingsInTrgIni) {
  const test::TempFolder folder;
  const IniFile trgIni(folder.path(QStringLiteral("trg.ini")));
  // Without a trg.ini, the settings come back as their defaults: Filter 0 and EditImport 1.
  EXPECT_EQ(ReadYardstickWindowSettings(trgIni), (YardstickWindowSettings{0, 1}));
  ASSERT_EQ(WriteYardstickWindowSettings(trgIni, {3, 12}), std::nullopt);
  // The values go to section [YardstickDB], with CRLF endings and a blank line after the section.
  EXPECT_EQ(folder.read(QStringLiteral("trg.ini")), QByteArray("[YardstickDB]\r\nFilter=3\r\nEditImport=12\r\n\r\n"));
  EXPECT_EQ(ReadYardstickWindowSettings(trgIni), (YardstickWindowSettings{3, 12}));
}

TEST(FederationYardsticks, AskedWithTheRegattasAccount) {
  const std::vector<FederationYardstick> list = {{u"Laser"_qs, 113, 116}, {u"470er"_qs, 104, 107}};
  QStringList asked;
  // Records each account and password it is asked with, so the final check shows which cases
  // reached the source.
  const FederationYardstickSource answering = [&](const QString& account, const QString& password) {
    asked.append(account + u'/' + password);
    return std::optional(list);
  };
  // Stands for a request that fails: it returns an empty optional instead of a list.
  const FederationYardstickSource failing = [](const QString&, const QString&) {
    return std::optional<std::vector<FederationYardstick>>();
  };
  struct Case {
    const char* name;
    QByteArray master;
    FederationYardstickSource source;
    std::vector<FederationYardstick> rows;
    QString message;
  };
  // The account is read from key OeSV_Account in section STAMMDATEN. Without it, the source is not
  // called and a permission message is returned. A failed request and a null source both give the
  // same load error and no rows.
  const Case cases[] = {
      {"an account", "OeSV_Account=uyc\r\nOeSV_PW=geheim\r\n", answering, list, {}},
      {"no account: not asked",
       "OeSV_PW=geheim\r\n",
       answering,
       {},
       u"Sie sind nicht berechtigt die OeSV Liste zu laden."_qs},
      {"the request failed", "OeSV_Account=uyc\r\n", failing, {}, u"Fehler beim laden der Liste."_qs},
      {"no federation client", "OeSV_Account=uyc\r\n", nullptr, {}, u"Fehler beim laden der Liste."_qs},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a fresh settings file, so no account carries over from an earlier case.
    test::SettingsFile file("[STAMMDATEN]\r\n" + c.master);
    const FederationYardstickList loaded = LoadFederationYardsticks(file.store(), c.source);
    EXPECT_EQ(loaded.rows, c.rows);
    EXPECT_EQ(loaded.message, c.message);
  }
  // Exactly one request was made. The no-account case never asked, the failing source records
  // nothing, and the null source is never called.
  EXPECT_EQ(asked, QStringList{u"uyc/geheim"_qs});
}

}  // namespace
}  // namespace trg::core
