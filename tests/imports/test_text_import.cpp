// The text page of the entry import: splitting with the text qualifier, the
// column names, and the plan of the entries.
#include "core/imports/text_import.h"

#include "support/regatta_builder.h"
#include "support/temp_folder.h"

#include <QStringEncoder>

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace trg::core {
namespace {

TEST(TextImport, LinesAreCutAtTheSeparatorOutsideTheQualifier) {
  struct Case {
    const char* name;
    const char16_t* line;
    QChar separator;
    QChar qualifier;
    QStringList cells;
    bool unclosed;
  };
  // ";;" gives three empty cells, one more than the count of separators. A qualifier that does not
  // start a cell is kept as text, and with no qualifier the quotes are ordinary characters, so
  // "\"a;b\"" splits into two cells that keep them. An unclosed qualifier takes the rest of the
  // line as one cell and sets the unclosed flag.
  const Case cases[] = {
      {"plain", u"GER 123;Hans", u';', u'"', {u"GER 123"_qs, u"Hans"_qs}, false},
      {"quoted separator", u"\"Gruber, Anna\",7", u',', u'"', {u"Gruber, Anna"_qs, u"7"_qs}, false},
      {"doubled qualifier", u"\"Der \"\"Hai\"\"\";x", u';', u'"', {u"Der \"Hai\""_qs, u"x"_qs}, false},
      {"blanks around", u" \"Meier\" ; a ", u';', u'"', {u"Meier"_qs, u"a"_qs}, false},
      {"qualifier inside a cell", u"O\"Neil;b", u';', u'"', {u"O\"Neil"_qs, u"b"_qs}, false},
      {"no qualifier", u"\"a;b\"", u';', QChar(), {u"\"a"_qs, u"b\""_qs}, false},
      {"empty cells", u";;", u';', u'"', {QString(), QString(), QString()}, false},
      {"tab", u"a\tb c", u'\t', u'"', {u"a"_qs, u"b c"_qs}, false},
      {"unclosed", u"\"a;b", u';', u'"', {u"a;b"_qs}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SplitLine split = SplitTextLine(QStringView(c.line), c.separator, c.qualifier);
    EXPECT_EQ(split.cells, c.cells);
    EXPECT_EQ(split.unclosed, c.unclosed);
  }
}

TEST(TextImport, EveryColumnHasOneNameInEachLanguage) {
  const QStringList& german = TextColumnNames(Language::German);
  const QStringList& english = TextColumnNames(Language::English);
  // Both lists must have the same length, because the name at one index in German and the name at
  // that index in English belong to the same column.
  ASSERT_EQ(english.size(), german.size());
  for (qsizetype row = 0; row < german.size(); ++row) {
    SCOPED_TRACE(german[row].toStdString());
    // Either name finds this column and no other: first matches win, so a
    // name that another row carries in the other language would fail here.
    EXPECT_EQ(TextColumnNamed(german[row]), german[row]);
    EXPECT_EQ(TextColumnNamed(english[row]), german[row]);
    // TextColumnName translates a name of either language into the language asked for.
    EXPECT_EQ(TextColumnName(german[row], Language::English), english[row]);
    EXPECT_EQ(TextColumnName(english[row], Language::German), german[row]);
  }
  EXPECT_EQ(TextColumnNamed(u"Nope"_qs), std::nullopt);
  // The lookup ignores letter case and always returns the German name, which stands for the
  // column.
  EXPECT_EQ(TextColumnNamed(u"STEUERM.NAME"_qs), u"Steuerm.Name"_qs);
  EXPECT_EQ(TextColumnNamed(u"helmsman firstname"_qs), u"Steuerm.Vorname"_qs);
  // The English names the program has always shown for these columns.
  const std::pair<const char16_t*, const char16_t*> known[] = {
      {u"Startnr", u"Start#"},
      {u"Segelnr", u"Sail#"},
      {u"Nat+Segelnr", u"Nat+Sailn#"},
      {u"Eigner", u"Owner"},
      {u"Steuerm.Name", u"Helmsman"},
      {u"Jahrgang", u"Age"},
      {u"Club-Nr", u"Club#"},
      {u"Meldedatum", u"Reg.-Date"},
      {u"Bootsklasse", u"Class"},
      {u"Bootsname", u"Boatname"},
      {u"Bootsfarbe", u"Color of Boat"},
      {u"Strasse", u"Street"},
      {u"Plz", u"Zip-Code"},
      {u"Ort", u"City"},
      {u"VS-Name #1", u"Name Team #1"},
  };
  // These pairs pin the English names, so a change to the list of names that alters them fails
  // here.
  for (const auto& [inGerman, inEnglish] : known) {
    EXPECT_EQ(TextColumnName(QString::fromUtf16(inGerman), Language::English), QString::fromUtf16(inEnglish));
  }
}

// The planned value is looked up by key and first index.
QString planned(const PlannedEntry& entry, const char* key, int idx1 = 0) {
  return PlannedValue(entry.values, QString::fromLatin1(key), idx1);
}

TEST(TextImport, EachFileColumnIsReadUnderItsName) {
  struct Case {
    const char* name;
    const char16_t* line;
    QStringList columns;
    std::vector<std::tuple<const char*, int, const char16_t*>> values;
  };
  // A "Nat+Segelnr" cell is split at the blank into nation and sail number. A crew surname and a
  // crew first name in two columns combine into one value, first name first. A TCF that is no
  // number stores an empty value, and the file's cells beyond the list of names are not read.
  const Case cases[] = {
      {"nation and sail number in one cell",
       u"GER 123;Hans",
       {u"Nat+Segelnr"_qs, u"Steuerm.Vorname"_qs},
       {{"Nation", 0, u"GER"}, {"SegelNr", 0, u"123"}, {"Steuermann", 1, u"Hans"}}},
      {"quoted surname", u"\"Meier\"", {u"Steuerm.Name"_qs}, {{"Steuermann", 0, u"Meier"}}},
      {"crew first name before the surname",
       u"Huber;Eva",
       {u"VS-Name #1"_qs, u"VS-Vorname #1"_qs},
       {{"Vorschoter", 1, u"Eva Huber"}}},
      // The names the window left unchecked are not in the list: the file's
      // columns take the checked names in order.
      {"an unchecked name leaves no gap",
       u"AUT;12;Wolf",
       {u"Nation"_qs, u"Segelnr"_qs, u"Bootsname"_qs},
       {{"Nation", 0, u"AUT"}, {"SegelNr", 0, u"12"}, {"Bootsname", 0, u"Wolf"}}},
      {"columns beyond the names store nothing",
       u"AUT;12;Wolf",
       {u"Nation"_qs},
       {{"Nation", 0, u"AUT"}, {"SegelNr", 0, u""}, {"Bootsname", 0, u""}}},
      {"a TCF that is no number", u"abc", {u"TCF"_qs}, {{"TCFScoringFactor", 0, u""}}},
      {"a TCF that is a number", u"1", {u"TCF"_qs}, {{"TCFScoringFactor", 0, u"1"}}},
      {"English names",
       u"GER 123;Hans;Huber;Eva",
       {u"Nat+Sailn#"_qs, u"Helmsman Firstname"_qs, u"Name Team #1"_qs, u"Firstname Team #1"_qs},
       {{"Nation", 0, u"GER"}, {"SegelNr", 0, u"123"}, {"Steuermann", 1, u"Hans"}, {"Vorschoter", 1, u"Eva Huber"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The options are separator ';', qualifier '"', the first data line counted from 1, and the
    // names of the file's columns in order.
    const TextImportPlan plan = PlanTextImport(u"f.csv"_qs, {QString::fromUtf16(c.line)}, {u';', u'"', 1, c.columns});
    ASSERT_FALSE(plan.error.has_value());
    ASSERT_EQ(plan.entries.size(), 1);
    for (const auto& [key, idx1, value] : c.values) {
      SCOPED_TRACE(key);
      EXPECT_EQ(planned(plan.entries[0], key, idx1), QString::fromUtf16(value));
    }
  }
}

TEST(TextImport, BlankLinesAndLinesBeforeTheFirstDataLineAreSkipped) {
  // The first data line is 2, so the header line is skipped. The line " ; " holds only blanks and
  // gives no entry, which leaves two entries, the second from AUT.
  const TextImportPlan plan = PlanTextImport(u"f.csv"_qs, {u"Nation;Segelnr"_qs, u"GER;1"_qs, u" ; "_qs, u"AUT;2"_qs},
                                             {u';', u'"', 2, {u"Nation"_qs, u"Segelnr"_qs}});
  ASSERT_EQ(plan.entries.size(), 2);
  EXPECT_EQ(planned(plan.entries[1], "Nation"), u"AUT"_qs);
}

TEST(TextImport, AFileThatGivesNoEntryIsAnError) {
  const TextImportOptions options{u';', u'"', 2, {u"Nation"_qs, u"Segelnr"_qs}};
  // An empty file, a header alone, and a header followed by a line of blanks all give no entry,
  // and each gets the same message naming the first data line.
  for (const QStringList& lines : {QStringList{}, QStringList{u"Nation;Segelnr"_qs}, QStringList{u"h"_qs, u" ; "_qs}}) {
    SCOPED_TRACE(lines.join(u'|').toStdString());
    const TextImportPlan plan = PlanTextImport(u"f.csv"_qs, lines, options);
    ASSERT_TRUE(plan.error.has_value());
    EXPECT_EQ(plan.error->message(), u"f.csv: no entries: no line from line 2 on holds a value"_qs);
  }
}

// A spreadsheet's "Unicode text" is UTF-16 with its mark; a file with NUL
// bytes is no text the import can read, and one beyond the limit is not read.
TEST(ImportFiles, AreDecodedByTheirMarkAndRefuseWhatIsNoText) {
  // The text ends its lines with CRLF, CR alone and LF, and has characters beyond ASCII, so every
  // encoding case has to carry ü and ß through.
  const QString text = u"Nation;Name\r\nGER;Jürgen\rAUT;Groß\n"_qs;
  // Each UTF-16 case is written with its byte order mark, which is what lets the reader recognize
  // it.
  const auto utf16 = [&](QStringEncoder::Encoding encoding) {
    return QByteArray(QStringEncoder(encoding, QStringEncoder::Flag::WriteBom)(text));
  };
  struct Case {
    const char* name;
    QByteArray bytes;
    const char16_t* error;  // nullptr: reads as `text`, three lines
  };
  const Case cases[] = {
      {"UTF-8", text.toUtf8(), nullptr},
      {"UTF-8 with its mark", "\xEF\xBB\xBF" + text.toUtf8(), nullptr},
      {"Windows-1252", text.toLatin1(), nullptr},
      {"UTF-16 little endian", utf16(QStringEncoder::Utf16LE), nullptr},
      {"UTF-16 big endian", utf16(QStringEncoder::Utf16BE), nullptr},
      {"UTF-16 without its mark", QByteArray(QStringEncoder(QStringEncoder::Utf16LE)(text)),
       u"line 1: a NUL character: this is no text file"},
      {"a NUL byte on line 3", QByteArray("Nation;Name\r\nGER;A\r\nAUT;") + '\0' + "B\r\n", u"line 3: a NUL character"},
      {"larger than the limit", QByteArray(kMaxImportFileBytes + 1, 'x'),
       u"the file is larger than 16 MB, the limit of an import"},
  };
  // One folder serves every case, and the same file is written over each time.
  test::TempFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    folder.write(u"f.txt"_qs, c.bytes);
    const ImportText read = ReadImportText(folder.path(u"f.txt"_qs));
    if (c.error == nullptr) {
      ASSERT_FALSE(read.error.has_value()) << read.error->message().toStdString();
      EXPECT_EQ(read.text, text);
      // TextLines splits at CRLF, at CR alone and at LF, which gives three lines.
      EXPECT_EQ(TextLines(read.text), (QStringList{u"Nation;Name"_qs, u"GER;Jürgen"_qs, u"AUT;Groß"_qs}));
      continue;
    }
    ASSERT_TRUE(read.error.has_value());
    EXPECT_TRUE(read.error->message().contains(QString::fromUtf16(c.error))) << read.error->message().toStdString();
    // A refused file returns no text at all, not the part before the fault.
    EXPECT_TRUE(read.text.isEmpty());
  }
}

TEST(TextImport, ABadLineInALongFileChangesNothingAndIsNamed) {
  QStringList lines;
  for (int i = 1; i <= 500; ++i) {
    lines.append(QStringLiteral("GER;%1;\"Boot %1\"").arg(i));
  }
  lines[249] = u"GER;250;\"Boot 250"_qs;
  const TextImportPlan plan =
      PlanTextImport(u"boats.csv"_qs, lines, {u';', u'"', 1, {u"Nation"_qs, u"Segelnr"_qs, u"Bootsname"_qs}});
  ASSERT_TRUE(plan.error.has_value());
  EXPECT_EQ(plan.error->message(), u"boats.csv: line 250: the text qualifier \" is not closed"_qs);
  // The 249 good lines before the bad one are not planned either, so the whole file is refused.
  EXPECT_TRUE(plan.entries.isEmpty());
}

TEST(TextImport, SettingsRoundTripThroughTrgIni) {
  test::TempFolder folder;
  const IniFile ini(folder.path(u"trg.ini"_qs));
  // The fields are the separator's number, the qualifier, the file, the first data line, and the
  // names of the checked columns in order.
  const TextImportSettings written{2, u"'"_qs, u"/x/boats.csv"_qs, 3, {u"Segelnr"_qs, u"Nation"_qs}};
  ASSERT_FALSE(WriteTextImportSettings(ini, written).has_value());
  const TextImportSettings read = ReadTextImportSettings(ini);
  EXPECT_EQ(read.separator, 2);
  EXPECT_EQ(read.qualifier, u"'"_qs);
  EXPECT_EQ(read.file, u"/x/boats.csv"_qs);
  EXPECT_EQ(read.firstLine, 3);
  EXPECT_EQ(read.columns, written.columns);
  // The saved names come first, followed by every other column (here starting with Startnr), so
  // the list has exactly one entry per column.
  const QStringList list = TextColumnList(read.columns);
  EXPECT_EQ(list.mid(0, 3), (QStringList{u"Segelnr"_qs, u"Nation"_qs, u"Startnr"_qs}));
  EXPECT_EQ(list.size(), TextColumnNames(Language::German).size());
}

// The column order outlasts a change of language: names are kept in German,
// and names an English-speaking window kept in English are read as well.
TEST(TextImport, SavedColumnsAreTheSameInEitherLanguage) {
  test::TempFolder folder;
  const IniFile ini(folder.path(u"trg.ini"_qs));
  // Names given in English are stored in German under one IMPTXT key per position.
  ASSERT_FALSE(
      WriteTextImportSettings(ini, {0, u"\""_qs, {}, 1, {u"Sail#"_qs, u"Nation"_qs, u"Helmsman"_qs}}).has_value());
  EXPECT_EQ(ini.readString(u"IMPORT"_qs, u"IMPTXT0I"_qs), u"Segelnr"_qs);
  EXPECT_EQ(ini.readString(u"IMPORT"_qs, u"IMPTXT2I"_qs), u"Steuerm.Name"_qs);
  const QStringList german{u"Segelnr"_qs, u"Nation"_qs, u"Steuerm.Name"_qs};
  EXPECT_EQ(ReadTextImportSettings(ini).columns, german);

  // English names written straight into the ini file are read back as the same German names.
  ASSERT_FALSE(ini.writeString(u"IMPORT"_qs, u"IMPTXT0I"_qs, u"Sail#"_qs).has_value());
  ASSERT_FALSE(ini.writeString(u"IMPORT"_qs, u"IMPTXT2I"_qs, u"Helmsman"_qs).has_value());
  EXPECT_EQ(ReadTextImportSettings(ini).columns, german);
  // "Sail#" and "Segelnr" name the same column, so the column is listed once and the next column,
  // Nation, takes the second place.
  EXPECT_EQ(TextColumnList({u"Sail#"_qs, u"Segelnr"_qs}).mid(0, 2), (QStringList{u"Segelnr"_qs, u"Nation"_qs}));
}

TEST(TextImport, NamesCheckedOneAfterTheOtherStandInThatOrder) {
  QStringList list{u"Nation"_qs, u"Segelnr"_qs, u"Bootsname"_qs, u"Steuerm.Vorname"_qs};
  // The checked names come first in the order they were checked, and an unchecked name moves to
  // just after them. With Segelnr still checked, Steuerm.Vorname drops to second place, ahead of
  // the names that were never checked.
  list = ArrangeTextColumns(list, {}, u"Steuerm.Vorname"_qs);
  list = ArrangeTextColumns(list, {u"Steuerm.Vorname"_qs}, u"Segelnr"_qs);
  EXPECT_EQ(list, (QStringList{u"Steuerm.Vorname"_qs, u"Segelnr"_qs, u"Nation"_qs, u"Bootsname"_qs}));
  list = ArrangeTextColumns(list, {u"Segelnr"_qs}, u"Steuerm.Vorname"_qs);  // unchecked again
  EXPECT_EQ(list, (QStringList{u"Segelnr"_qs, u"Steuerm.Vorname"_qs, u"Nation"_qs, u"Bootsname"_qs}));
}

TEST(TextImport, AHeaderRowIsFoundByItsColumnNames) {
  struct Case {
    const char* name;
    QStringList lines;
    int firstLine;
    int line;  // 0: no header row
    QStringList columns;
    QStringList unknown;
  };
  // An empty cell or an unknown name takes the place "-", and the unknown names are listed. A line
  // is taken as the header only when most of its cells are known names: one known name out of
  // three is too few. No line from the first data line on is taken as a header.
  const Case cases[] = {
      {"names in any case and language",
       {u"NATION;sail#;Steuerm.Name"_qs, u"AUT;1;Hans"_qs},
       1,
       1,
       {u"Nation"_qs, u"Segelnr"_qs, u"Steuerm.Name"_qs},
       {}},
      {"after blank lines, an empty cell skipped",
       {u""_qs, u";"_qs, u"Nation;;Boatname"_qs},
       1,
       3,
       {u"Nation"_qs, u"-"_qs, u"Bootsname"_qs},
       {}},
      {"a column unknown among known ones",
       {u"Nation;Segelnr;Bemerkung"_qs},
       1,
       1,
       {u"Nation"_qs, u"Segelnr"_qs, u"-"_qs},
       {u"Bemerkung"_qs}},
      {"a data row", {u"AUT;1;Home"_qs}, 1, 0, {}, {}},
      {"mostly unknown names", {u"Nation;Remarks;Paid on"_qs}, 1, 0, {}, {}},
      {"only from the first data line on", {u"Nation;Segelnr"_qs, u"AUT;1"_qs}, 2, 0, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The options carry no column names, because the header is what supplies them.
    const std::optional<TextHeader> header = FindTextHeader(c.lines, {u';', u'"', c.firstLine, {}});
    ASSERT_EQ(header.has_value(), c.line > 0);
    if (header) {
      EXPECT_EQ(header->line, c.line);
      EXPECT_EQ(header->columns, c.columns);
      EXPECT_EQ(header->unknown, c.unknown);
    }
  }
}

// One rule for "the same boat": nation and sail number without regard to
// letter case and blanks; a boat without a sail number is nobody's twin.
TEST(TextImport, BoatsEnteredOrGivenTwiceAreFound) {
  test::RegattaBuilder regatta(1);
  TData_RaceFile& store = regatta.store();
  const QString entered = store.NewMeldungID();
  store.Setkey(entered, u"Nation", 0, 0, u"AUT"_qs);
  store.Setkey(entered, u"SegelNr", 0, 0, u"12"_qs);
  TextImportPlan plan = PlanTextImport(
      u"f.csv"_qs, {u"aut;1 2;A"_qs, u"ITA;7;B"_qs, u"ITA;;C"_qs, u"ita; 7;D"_qs, u"GER;12;E"_qs, u"ITA;;F"_qs},
      {u';', u'"', 1, {u"Nation"_qs, u"Segelnr"_qs, u"Steuerm.Name"_qs}});
  ASSERT_FALSE(plan.error);
  const QList<ImportedBoatFinding> findings = CheckImportedBoats(store, plan.entries);
  const auto finding = [](ImportedBoatNote note, int line, const char16_t* boat, const char16_t* other) {
    return std::make_tuple(note, line, QString::fromUtf16(boat), QString::fromUtf16(other));
  };
  std::vector<std::tuple<ImportedBoatNote, int, QString, QString>> found;
  for (const ImportedBoatFinding& f : findings) {
    found.emplace_back(f.note, f.line, f.boat, f.other);
  }
  // The boat is shown as the file writes it, nation and sail number joined by a blank. The other
  // value is the entry ID, or the line of the first occurrence in the file.
  EXPECT_EQ(found, (std::vector{finding(ImportedBoatNote::AlreadyEntered, 1, u"aut 1 2", u"M 1"),
                                finding(ImportedBoatNote::NoSailNumber, 3, u"ITA", u""),
                                finding(ImportedBoatNote::TwiceInFile, 4, u"ita 7", u"2"),
                                finding(ImportedBoatNote::NoSailNumber, 6, u"ITA", u"")}));
  // Only the line that matches an entry gets that entry's ID. A boat given twice in the file stays
  // a new entry.
  UpdateEnteredBoats(store, plan.entries);
  QStringList ids;
  for (const PlannedEntry& entry : plan.entries) {
    ids.append(entry.id);
  }
  EXPECT_EQ(ids, (QStringList{u"M 1"_qs, {}, {}, {}, {}, {}}));
  const ImportCounts counts = WritePlannedEntries(store, plan.entries);
  // The planned line with an ID updates M 1, and its helm becomes A.
  EXPECT_EQ(counts.updated, 1);
  EXPECT_EQ(store.Getkey(u"M 1", u"Steuermann"), u"A"_qs);
}

TEST(TextImport, PlannedEntriesAreWrittenAsNewEntries) {
  test::RegattaBuilder regatta(1);
  TData_RaceFile& store = regatta.store();
  // The existing entry M 1 has sail number 1 but no nation.
  store.Setkey(store.NewMeldungID(), u"SegelNr", 0, 0, u"1"_qs);
  const TextImportPlan plan =
      PlanTextImport(u"f.csv"_qs, {u"GER;1"_qs, u"AUT;2"_qs}, {u';', u'"', 1, {u"Nation"_qs, u"Segelnr"_qs}});
  // Without UpdateEnteredBoats the planned entries carry no ID, so GER 1 is added as M 2 rather
  // than merged into M 1, and M 1 keeps its empty nation.
  const ImportCounts counts = WritePlannedEntries(store, plan.entries);
  EXPECT_EQ(counts.added, 2);
  EXPECT_EQ(store.Getkey(u"M 2", u"Nation"), u"GER"_qs);
  EXPECT_EQ(store.Getkey(u"M 3", u"SegelNr"), u"2"_qs);
  EXPECT_EQ(store.Getkey(u"M 1", u"Nation"), QString());
}

}  // namespace
}  // namespace trg::core
