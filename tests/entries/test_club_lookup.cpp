// The club look-up over the club files of the program folder.
#include "core/entries/club_lookup.h"

#include "support/regatta_builder.h"
#include "support/temp_folder.h"

#include <QDir>

#include <gtest/gtest.h>

namespace trg::core {
namespace {

// Club files under "clubs" are tab separated, and a match in the DSV file wins over the "100" line
// of the CLUB file. The DSV text is in Latin-1, and "\xFC" must read as "ü".
TEST(ClubLookup, FirstFileThatKnowsTheClubDecides) {
  test::TempFolder folder;
  ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("clubs")));
  folder.write(QStringLiteral("clubs/TRG_DBCLUBS_DSV.TXT"),
               "100\tSCM\tSegelclub M\xFChlsee\r\n"
               " a b c\tABC\tAlpha Club\n"
               "200\tYCB\n");
  folder.write(QStringLiteral("clubs/trg_dbclubs_oesv.txt"), "9\tUnion Yacht Club Wolfgangsee\tUYCWg\n");
  folder.write(QStringLiteral("clubs/TRG_DBCLUBS_CLUB.TXT"), "100\tXXX\tNever found\n");
  struct Case {
    const char* key;
    const char* abbreviation;
    const char* longName;
  };
  // Keys match with blanks removed and case ignored, as " 2 00 " and "ABC" show. A line without a
  // long name gives an empty one. The ÖSV file is matched by its abbreviation, so "9" finds
  // nothing, and an empty key finds nothing.
  const Case cases[] = {
      {"100", "SCM", "Segelclub Mühlsee"},
      {"ABC", "ABC", "Alpha Club"},
      {" 2 00 ", "YCB", ""},
      {"uycwg", "UYCWg", "Union Yacht Club Wolfgangsee"},
      {"9", "", ""},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const ClubFound found = LookupClub(folder.path(), QString::fromUtf8(c.key));
    EXPECT_EQ(found.abbreviation, QString::fromUtf8(c.abbreviation));
    EXPECT_EQ(found.longName, QString::fromUtf8(c.longName));
    EXPECT_TRUE(found.errors.isEmpty());
  }
}

// Without a clubs folder both names stay empty, whatever the key.
TEST(ClubLookup, WithoutClubFilesNothingIsFound) {
  test::TempFolder folder;
  const ClubFound found = LookupClub(folder.path(), QStringLiteral("100"));
  EXPECT_EQ(found.abbreviation, QString());
  EXPECT_EQ(found.longName, QString());
}

// Without replace, found names fill only the empty stored ones. With replace, they overwrite, but
// an empty found name never overwrites a set one.
TEST(ClubLookup, FoundNamesFillTheEmptyOnesOrReplaceTypedOnes) {
  struct Case {
    const char* name;
    ClubNames stored;
    ClubNames found;
    bool replace;
    ClubNames completed;
  };
  const QString scm = QStringLiteral("SCM");
  const QString own = QStringLiteral("OWN");
  const QString longName = QStringLiteral("Segelclub Mühlsee");
  const QString oldName = QStringLiteral("Alter Club");
  const Case cases[] = {
      {"both empty, both found", {}, {scm, longName}, false, {scm, longName}},
      {"a set name is kept", {own, {}}, {scm, longName}, false, {own, longName}},
      {"both set: nothing changes", {own, oldName}, {scm, longName}, false, {own, oldName}},
      {"typed: both replaced", {own, oldName}, {scm, longName}, true, {scm, longName}},
      {"nothing found keeps what is set", {own, oldName}, {}, true, {own, oldName}},
      {"found in part", {}, {{}, longName}, false, {{}, longName}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClubFound found;
    found.abbreviation = c.found.abbreviation;
    found.longName = c.found.longName;
    const ClubNames completed = CompleteClubNames(c.stored, found, c.replace);
    EXPECT_EQ(completed.abbreviation, c.completed.abbreviation);
    EXPECT_EQ(completed.longName, c.completed.longName);
  }
}

// The club number "100" is in the CLUB file, and the entry's abbreviation is already "OWN".
TEST(ClubLookup, EntryClubFieldsAreFilledFromTheNumber) {
  test::TempFolder folder;
  ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("clubs")));
  folder.write(QStringLiteral("clubs/TRG_DBCLUBS_CLUB.TXT"), "100\tSCM\tSegelclub Mühlsee\n");
  test::RegattaBuilder regatta(1);
  TData_RaceFile& store = regatta.store();
  store.Setkey(u"M 1", u"Club", 0, 0, QStringLiteral("100"));
  store.Setkey(u"M 1", u"ClubKz", 0, 0, QStringLiteral("OWN"));
  // The names a confirmation would fill in: only what is empty.
  const ClubNames suggested = SuggestedClubNames(store, u"M 1", folder.path());
  // Suggestions cover only what the entry lacks: the abbreviation is set, so only the long name is
  // offered. Suggesting writes nothing to the store.
  EXPECT_EQ(suggested.abbreviation, QString());
  EXPECT_EQ(suggested.longName, QStringLiteral("Segelclub Mühlsee"));
  EXPECT_EQ(store.Getkey(u"M 1", u"ClubLangname"), QString());
  // Confirming the number without typing fills only what is empty.
  EXPECT_TRUE(FillClubOfEntry(store, u"M 1", folder.path(), false).isEmpty());
  EXPECT_EQ(store.Getkey(u"M 1", u"ClubKz"), QStringLiteral("OWN"));
  EXPECT_EQ(store.Getkey(u"M 1", u"ClubLangname"), QStringLiteral("Segelclub Mühlsee"));
  // A typed number replaces both.
  (void)FillClubOfEntry(store, u"M 1", folder.path(), true);
  // With the number typed, the found abbreviation replaces "OWN".
  EXPECT_EQ(store.Getkey(u"M 1", u"ClubKz"), QStringLiteral("SCM"));
  // A crew row's club number fills that row's own abbreviation key, here row 2.
  store.Setkey(u"M 1", u"VorschoterClub", 2, 0, QStringLiteral("100"));
  (void)FillClubOfCrewRow(store, u"M 1", 2, folder.path());
  EXPECT_EQ(store.Getkey(u"M 1", u"VorschoterClubKz", 2, 0), QStringLiteral("SCM"));
}

}  // namespace
}  // namespace trg::core
