// The club database search, taking a club into an entry, and the own list.
#include "core/imports/club_search.h"

#include "support/regatta_builder.h"
#include "support/temp_folder.h"

#include <QDir>

#include <gtest/gtest.h>

namespace trg::core {
namespace {

class ClubSearchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The clubs subfolder is made before any file is written into it, and the test stops here if
    // that fails, because every search below reads only from that subfolder.
    ASSERT_TRUE(QDir(folder.path()).mkpath(u"clubs"_qs));
    // The German file puts a blank inside the number "12 34" and the abbreviation "Y C B", which
    // the search returns as 1234 and YCB. It also has a CRLF line end, a line of nothing but tabs
    // that gives no club, and a name written as one 8-bit byte that must come back as "Mühlsee".
    folder.write(u"clubs/TRG_DBCLUBS_DSV.TXT"_qs,
                 "12 34\tY C B\tYacht Club Berlin\r\n\t\t\n200\tSCM\tSegelclub M\xFChlsee\n");
    // The Austrian file has a lower-case name and is still found, so the file name is matched
    // without regard to case. Its columns run number, name, abbreviation, and the expected result
    // keeps the blank in "U YC".
    folder.write(u"clubs/trg_dbclubs_oesv.txt"_qs, "9\tUnion Yacht Club\tU YC\n");
    // The own list holds the same club as the German file, so a search over all databases lists it
    // once under each database.
    folder.write(u"clubs/TRG_DBCLUBS_CLUB.TXT"_qs, "200\tSCM\tSegelclub Mühlsee\n");
  }
  // Each found club is flattened to "database|number|abbreviation|name" so that a case can compare
  // the whole result, in order, with one list.
  QStringList found(ClubDatabase database, const ClubCriteria& criteria) const {
    QStringList lines;
    for (const Club& club : SearchClubs(folder.path(), database, criteria).clubs) {
      lines.append(club.database + u'|' + club.number + u'|' + club.abbreviation + u'|' + club.name);
    }
    return lines;
  }
  test::TempFolder folder;
};

TEST_F(ClubSearchTest, TheSearchTextsNarrowTheChosenFiles) {
  struct Case {
    const char* name;
    ClubDatabase database;
    ClubCriteria criteria;
    QStringList clubs;
  };
  // Criteria match any part of a field without regard to case, and an empty criteria set returns
  // every club of the chosen files.
  const Case cases[] = {
      {"abbreviation in any case",
       ClubDatabase::Germany,
       {.abbreviation = u"yc"_qs},
       {u"Germany|1234|YCB|Yacht Club Berlin"_qs}},
      {"number without blanks",
       ClubDatabase::Germany,
       {.number = u"1234"_qs},
       {u"Germany|1234|YCB|Yacht Club Berlin"_qs}},
      {"the Austrian file keeps blanks in the abbreviation",
       ClubDatabase::Austria,
       {},
       {u"Austria|9|U YC|Union Yacht Club"_qs}},
      {"a club in two files is listed twice",
       ClubDatabase::All,
       {.name = u"mühl"_qs},
       {u"Germany|200|SCM|Segelclub Mühlsee"_qs, u"IndividualFile|200|SCM|Segelclub Mühlsee"_qs}},
      {"any field", ClubDatabase::All, {.any = u"union"_qs}, {u"Austria|9|U YC|Union Yacht Club"_qs}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(found(c.database, c.criteria), c.clubs);
  }
  // With empty criteria over all databases, only the Swiss file is reported missing, because the
  // fixture never writes it.
  const ClubSearch all = SearchClubs(folder.path(), ClubDatabase::All, {});
  EXPECT_EQ(all.missing.size(), 1);  // the Swiss file
  EXPECT_TRUE(all.missing[0].endsWith(u"TRG_DBCLUBS_SSV.TXT"));
  // One missing file among several that were found counts as zero here. The count becomes 1 when
  // the Swiss database alone is chosen, or when the folder has no club file at all.
  EXPECT_EQ(ClubDatabaseNotFoundCount(ClubDatabase::All, all), 0);
  EXPECT_EQ(
      ClubDatabaseNotFoundCount(ClubDatabase::Switzerland, SearchClubs(folder.path(), ClubDatabase::Switzerland, {})),
      1);
  test::TempFolder empty;
  EXPECT_EQ(ClubDatabaseNotFoundCount(ClubDatabase::All, SearchClubs(empty.path(), ClubDatabase::All, {})), 1);
}

TEST_F(ClubSearchTest, AClubIsTakenIntoTheHelmOrACrewRow) {
  test::RegattaBuilder regatta(1);
  TData_RaceFile& store = regatta.store();
  const QString id = store.NewMeldungID();
  const Club club{u"Germany"_qs, u"1234"_qs, u"YCB"_qs, u"Yacht Club Berlin"_qs};
  // Row 0 fills the entry's own club keys with the number and the long name. Row 2 fills the crew
  // keys at index 2 with the abbreviation and the number.
  TakeClub(store, id, 0, club);
  TakeClub(store, id, 2, club);
  EXPECT_EQ(store.Getkey(id, u"Club"), u"1234"_qs);
  EXPECT_EQ(store.Getkey(id, u"ClubLangname"), u"Yacht Club Berlin"_qs);
  EXPECT_EQ(store.Getkey(id, u"VorschoterClubKz", 2, 0), u"YCB"_qs);
  EXPECT_EQ(store.Getkey(id, u"VorschoterClub", 2, 0), u"1234"_qs);
  // For a crew row the criteria carry only the club number, while the helm row gives back the long
  // name.
  const ClubCriteria crew = ClubCriteriaOf(store, id, 2);
  EXPECT_EQ(crew.number, u"1234"_qs);
  EXPECT_EQ(crew.name, QString());
  EXPECT_EQ(ClubCriteriaOf(store, id, 0).name, u"Yacht Club Berlin"_qs);
}

TEST_F(ClubSearchTest, TheOwnListKeepsItsClubNumbersAndDropsIncompleteRows) {
  OwnClubList list = ReadOwnClubList(folder.path());
  ASSERT_FALSE(list.error.has_value());
  // The second added club has no abbreviation. The written file shows that it is dropped, while
  // the complete one is kept under its own number 301.
  list.clubs.append({u"IndividualFile"_qs, u"301"_qs, u"NEU"_qs, u"Neuer Club"_qs});
  list.clubs.append({u"IndividualFile"_qs, u"302"_qs, QString(), u"Ohne Kürzel"_qs});
  ASSERT_FALSE(WriteOwnClubList(folder.path(), list.clubs).has_value());
  const QByteArray written = folder.read(u"clubs/TRG_DBCLUBS_CLUB.TXT"_qs);
  // The file is written as UTF-8 (ü becomes two bytes) with CRLF line ends, keeps the club read
  // from the file, and has no row for club 302.
  EXPECT_EQ(written, QByteArray("200\tSCM\tSegelclub M\xC3\xBChlsee\r\n301\tNEU\tNeuer Club\r\n"));
  // Reading the written file and writing its clubs again must give the same bytes, so reading and
  // writing agree on encoding, line ends and club numbers.
  ASSERT_FALSE(WriteOwnClubList(folder.path(), ReadOwnClubList(folder.path()).clubs).has_value());
  EXPECT_EQ(folder.read(u"clubs/TRG_DBCLUBS_CLUB.TXT"_qs), written);
}

}  // namespace
}  // namespace trg::core
