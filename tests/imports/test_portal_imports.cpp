// The two portal imports: the regional portal's export and the regatta
// portal's entry file, both updating on a second import what the first made.
#include "core/imports/entry_file.h"
#include "core/imports/portal_export.h"

#include "core/store/master_data.h"
#include "support/regatta_builder.h"

#include <gtest/gtest.h>

namespace trg::core {
namespace {

// The header line gives no row, and neither does the "INFO" line. The last line has only four of
// the fields, which still makes it a row.
const QString kPortalExport =
    u"header\n"
    "17;GER;101;Meier;Hans;SCM;;;;;;hans@example.org;Pirat;Blau;111;01.05.2024;Huber;Eva\n"
    "INFO\n"
    "18;AUT;7;Wolf\n"_qs;

TEST(PortalExport, ASecondImportUpdatesAndEmptyFieldsKeepTypedData) {
  test::RegattaBuilder regatta(1);
  TData_RaceFile& store = regatta.store();
  const PortalExport file = ReadPortalExport(u"p.csv"_qs, kPortalExport);
  ASSERT_FALSE(file.error.has_value());
  ASSERT_EQ(file.rows.size(), 2);
  EXPECT_EQ(file.lines, (QList<int>{2, 4}));
  EXPECT_EQ(file.rows[1][23], QString());  // a short line reads as empty
  // Before anything is imported, no row matches an entry, so each row gets an empty entry ID.
  EXPECT_EQ(MatchPortalRows(store, file), (QStringList{QString(), QString()}));
  // The plan is made with false here. With true, the plan is empty once every row already matches
  // an entry, as checked further down.
  ImportCounts counts = WritePlannedEntries(store, PlanPortalImport(store, file, false));
  EXPECT_EQ(counts.added, 2);
  // The portal's ID 17, not the nation code GER, is stored in Nation at index 1. The second import
  // finds its entries again by this value.
  EXPECT_EQ(store.Getkey(u"M 1", u"Nation", 1, 0), u"17"_qs);
  // The crew member is written as surname, a blank, then first name.
  EXPECT_EQ(store.Getkey(u"M 1", u"Vorschoter", 1, 0), u"Huber Eva"_qs);
  EXPECT_EQ(store.Getkey(u"M 1", u"Steuermann", 1, 0), u"Hans"_qs);
  // Portal row 18 gives no boat name, so the typed value must survive the update below.
  store.Setkey(u"M 2", u"Bootsname", 0, 0, u"typed"_qs);

  EXPECT_EQ(MatchPortalRows(store, file), (QStringList{u"M 1"_qs, u"M 2"_qs}));
  EXPECT_TRUE(PlanPortalImport(store, file, true).isEmpty());
  counts = WritePlannedEntries(store, PlanPortalImport(store, file, false));
  EXPECT_EQ(counts.added, 0);
  EXPECT_EQ(counts.updated, 2);
  // Still two entries: the second import updated the entries the first one made and added none.
  EXPECT_EQ(store.document().sectionNames(u"M ").size(), 2);
  EXPECT_EQ(store.Getkey(u"M 2", u"Bootsname"), u"typed"_qs);
  // The message is compared character for character, with the added and the updated counts
  // separated by a CR.
  EXPECT_EQ(ImportCountsMessage(counts), u"0  Yachten importiert !\r2 Meldungen aktualiisert"_qs);
}

TEST(PortalExport, AnIdTwiceIsAnErrorNamingTheLine) {
  const PortalExport file = ReadPortalExport(u"p.csv"_qs, u"h\n5;GER\n6;AUT\n5;SUI\n"_qs);
  ASSERT_TRUE(file.error.has_value());
  EXPECT_EQ(file.error->message(), u"p.csv: line 4: the ID 5 is on line 2 already"_qs);
  EXPECT_TRUE(file.rows.isEmpty());
}

TEST(PortalExport, BlankLinesAreSkippedAndWhatIsNoExportIsRefused) {
  struct Case {
    const char* name;
    QString text;
    int rows;               // when read
    const char16_t* error;  // else
  };
  // Thirty semicolons make 31 fields, more than the export's 24. A line of only blanks counts as
  // blank, and a CR alone ends a line just as LF or CRLF does.
  const Case cases[] = {
      {"blank lines between rows", u"h\r\n7;GER\r\n\r\n   \r\n8;AUT\r\n"_qs, 2, nullptr},
      {"lines ended by CR alone", u"h\r7;GER\r8;AUT\r"_qs, 2, nullptr},
      {"a line without \";\"", u"h\n7;GER\nJust some text\n"_qs, 0,
       u"p.csv: line 3: no line of the portal's export, which has up to 24 fields separated by \";\""},
      {"more fields than the export has", u"h\n"_qs + QString(30, u';') + u"\n"_qs, 0, u"p.csv: line 2: no line"},
      {"a control character", u"h\n7;G\u0001R\n"_qs, 0, u"p.csv: line 2: no line"},
      {"nothing after the header", u"h\n\n"_qs, 0, u"p.csv: no entries: no line after the header"},
      {"an empty file", QString(), 0, u"p.csv: no entries"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PortalExport file = ReadPortalExport(u"p.csv"_qs, c.text);
    if (c.error == nullptr) {
      ASSERT_FALSE(file.error.has_value()) << file.error->message().toStdString();
      EXPECT_EQ(file.rows.size(), c.rows);
      continue;
    }
    ASSERT_TRUE(file.error.has_value());
    // Only the start of each message is compared, so a case fixes the line number and the reason
    // but not the rest of the text.
    EXPECT_TRUE(file.error->message().startsWith(QString::fromUtf16(c.error))) << file.error->message().toStdString();
  }
}

// The line has 42 fields and fills only those the import reads. The club's name is in quotes at
// index 25, its abbreviation at 26, and its number "12-34" at 27.
QString entryLine(const QString& id, const QString& sail, const QString& crewFirst, const QString& crewName,
                  const QString& club = u"Y.C-B"_qs) {
  QStringList fields(42);
  fields[1] = id;
  fields[2] = u"mail@example.org"_qs;
  fields[4] = u"GER"_qs;
  fields[5] = sail;
  fields[7] = u"Pirat"_qs;
  fields[18] = u"Hans"_qs;
  fields[19] = u"Meier"_qs;
  fields[25] = u"\"Yacht Club\""_qs;
  fields[26] = club;
  fields[27] = u"12-34"_qs;
  fields[32] = crewFirst;
  fields[33] = crewName;
  return fields.join(u';');
}

QString entryFile(const QStringList& entries) {
  return u"[EVENT]\neid;name;von;bis\nE77;Sommerpreis;01.06.2024;02.06.2024\n[/EVENT]\n"
         "[CLASSES]\nid;name\n1;Pirat\n2;Laser\n[/CLASSES]\n[CUSTOM_FIELDS]\nx\n[/CUSTOM_FIELDS]\n"
         "[ENTRIES]\nheader\n"_qs +
         entries.join(u'\n') + u"\n[/ENTRIES]\n"_qs;
}

TEST(EntryFile, SectionsAreReadAndASecondImportUpdates) {
  const QString text =
      entryFile({entryLine(u"A1"_qs, u"101"_qs, u"Eva"_qs, u"Huber"_qs),
                 entryLine(u"A2"_qs, u"102"_qs, QString(), QString(), u"YC-B-1"_qs), u";A3;;;SUI;103"_qs});
  const EntryFileRead read = ReadEntryFile(u"e.csv"_qs, text);
  ASSERT_FALSE(read.error.has_value());
  // The event holds the fields of the line after the section's header line.
  EXPECT_EQ(read.file.event, (QStringList{u"E77"_qs, u"Sommerpreis"_qs, u"01.06.2024"_qs, u"02.06.2024"_qs}));
  EXPECT_EQ(read.file.classes.size(), 2);
  // The header line "id;name" is not a class, so the two classes are Pirat and Laser and index 1
  // is Laser.
  EXPECT_EQ(EntryFileClassName(read.file.classes[1]), u"Laser"_qs);
  ASSERT_EQ(read.file.entries.size(), 3);
  EXPECT_EQ(read.file.entryLines, (QList<int>{15, 16, 17}));
  const QStringList cells = EntryFileCells(read.file.entries[0]);
  // The Club cell is field 25 without its quotes. Status reads "n/a" although no entry line gives
  // one.
  EXPECT_EQ(cells[EntryFileColumns().indexOf(u"Club")], u"Yacht Club"_qs);
  EXPECT_EQ(cells[EntryFileColumns().indexOf(u"Status")], u"n/a"_qs);

  test::RegattaBuilder regatta(1);
  TData_RaceFile& store = regatta.store();
  // A store with no regatta ID yet raises no question about the event.
  EXPECT_FALSE(EntryFileEventQuestion(store, read.file).has_value());
  ImportCounts counts = ImportEntryFile(store, read.file);
  EXPECT_EQ(counts.added, 3);
  // The event's ID E77 is stored in the master data at index 1.
  EXPECT_EQ(store.Getkey(kMasterDataSection, u"regatta", 1, 0), u"E77"_qs);
  // Index 1 of SegelNr holds the entry ID from the file, not the sail number 101.
  EXPECT_EQ(store.Getkey(u"M 1", u"SegelNr", 1, 0), u"A1"_qs);
  EXPECT_EQ(store.Getkey(u"M 1", u"Vorschoter", 1, 0), u"Huber, Eva"_qs);
  // "Y.C-B" becomes "YCB" and "12-34" becomes "1234", while "YC-B-1" below keeps its last hyphen
  // as "YCB-1".
  EXPECT_EQ(store.Getkey(u"M 1", u"ClubKz"), u"YCB"_qs);
  EXPECT_EQ(store.Getkey(u"M 1", u"Club"), u"1234"_qs);
  EXPECT_EQ(store.Getkey(u"M 2", u"ClubKz"), u"YCB-1"_qs);
  EXPECT_EQ(store.Getkey(u"M 2", u"Vorschoter", 1, 0), QString());  // no phantom crew member
  EXPECT_EQ(store.Getkey(u"M 3", u"Nation"), u"SUI"_qs);

  store.Setkey(u"M 3", u"Bootsname", 0, 0, u"typed"_qs);
  // Importing the same file again updates all three entries, keeps the count of entries at three,
  // and keeps the typed boat name.
  counts = ImportEntryFile(store, read.file);
  EXPECT_EQ(counts.added, 0);
  EXPECT_EQ(counts.updated, 3);
  EXPECT_EQ(store.document().sectionNames(u"M ").size(), 3);
  EXPECT_EQ(store.Getkey(u"M 3", u"Bootsname"), u"typed"_qs);

  // Once the stored regatta ID differs from the file's E77, the question quotes the stored ID
  // "E1".
  store.Setkey(kMasterDataSection, u"regatta", 1, 0, u"E1"_qs);
  const std::optional<CoreMessage> question = EntryFileEventQuestion(store, read.file);
  ASSERT_TRUE(question.has_value());
  EXPECT_TRUE(GermanText(*question).contains(u"\"E1\""_qs)) << GermanText(*question).toStdString();
}

TEST(EntryFile, BrokenFilesAreErrorsNamingTheLine) {
  struct Case {
    const char* name;
    QString text;
    const char16_t* message;
  };
  const Case cases[] = {
      {"never closed", u"[EVENT]\nE;x\n[ENTRIES]\nh\n;A\n"_qs, u"e.csv: line 1: [EVENT] is never closed by [/EVENT]"},
      {"closed without opening", u"x\n[/CLASSES]\n"_qs, u"e.csv: line 2: [/CLASSES] without [CLASSES]"},
      {"an entry ID twice", entryFile({u";A1"_qs, u";A2"_qs, u";A1"_qs}),
       u"e.csv: line 17: the entry ID A1 is on line 15 already"},
      {"no entry", entryFile({}), u"e.csv: no entries: no entry line between [ENTRIES] and [/ENTRIES]"},
      {"lines ended by CR alone", u"[ENTRIES]\rh\r[/ENTRIES]\r"_qs,
       u"e.csv: no entries: no entry line between [ENTRIES] and [/ENTRIES]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const EntryFileRead read = ReadEntryFile(u"e.csv"_qs, c.text);
    ASSERT_TRUE(read.error.has_value());
    EXPECT_EQ(read.error->message(), QString::fromUtf16(c.message));
  }
}

}  // namespace
}  // namespace trg::core
