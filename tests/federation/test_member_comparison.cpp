// The comparison of the helms with the federation's records: which fields
// differ, what a take-over writes (a club with its number, and no long
// name of the old club), the list lines, and whom the federation is asked.
#include "core/entries/club_lookup.h"
#include "core/federation/member_search.h"
#include "net/network_test_support.h"
#include "settings/settings_fixture.h"
#include "support/fake_federation.h"

#include <QDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace trg::test {
namespace {

using core::MemberField;
using core::MemberValues;

// The helm's values stay fixed and only the federation's record changes per case; DifferingFields
// must name exactly the fields that differ. Blanks around a value do not count and a blank
// federation value does not count. Case does count: "HUBER" against "Huber" gives Surname.
TEST(MemberComparison, OnlySetFederationValuesThatDifferCount) {
  // The values are in the order first name, surname, member number, club, birth year, which is why
  // changing the fourth and fifth gives Club and BirthYear.
  const MemberValues helm{u"Franz"_qs, u"Huber"_qs, u"1001"_qs, u"UYCAS"_qs, u"1987"_qs};
  struct Case {
    const char* name;
    MemberValues federation;
    std::vector<MemberField> differing;
  };
  const Case cases[] = {
      {"equal", helm, {}},
      {"blanks around", {u" Franz"_qs, u"Huber "_qs, u"1001"_qs, u"UYCAS"_qs, u"1987"_qs}, {}},
      {"blank federation values keep the entry's", {u"Franz"_qs, u"Huber"_qs, u"1001"_qs, QString(), QString()}, {}},
      {"spelling", {u"Franz"_qs, u"HUBER"_qs, u"1001"_qs, u"UYCAS"_qs, u"1987"_qs}, {MemberField::Surname}},
      {"club and year",
       {u"Franz"_qs, u"Huber"_qs, u"1001"_qs, u"YCW"_qs, u"1988"_qs},
       {MemberField::Club, MemberField::BirthYear}},
  };
  // SCOPED_TRACE puts the case's name on any failure inside the loop.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(core::DifferingFields(helm, c.federation), c.differing);
  }
}

TEST(MemberComparison, TakingOverWritesTheDifferingFieldsOnly) {
  // The literal is split after "\xFF" because a hex escape would otherwise swallow the following
  // "F" of "Franz"; the \xFF byte separates surname and first name within the one "Steuermann"
  // value.
  SettingsFile file(
      "[M 1]\r\nSegelNr=1\r\nSteuermann=Huber\xFF"
      "Franz\r\nSwissSailingMitgliedsID=1001\r\nClub=UYCAS\r\nClubKz=UYCAS\r\n"
      "ClubLangname=Union Yacht Club Attersee\r\nSteuermannJG=1987\r\n");
  core::TData_RaceFile& store = file.store();
  // The comparison is bound to entry "M 1"; its federation values are set by hand here instead of
  // being fetched.
  core::MemberComparison comparison{u"M 1"_qs};
  comparison.federation = MemberValues{u"Franz"_qs, u"Huber"_qs, u"1001"_qs, u"YCW"_qs, u"1988"_qs};

  // Names and member number agree with the entry, so only the club (UYCAS to YCW) and the birth
  // year (1987 to 1988) are offered.
  const std::vector<MemberField> fields = core::FieldsToTakeOver(store, comparison);
  EXPECT_EQ(fields, (std::vector{MemberField::Club, MemberField::BirthYear}));
  // ComparisonLine names the differing fields by their German labels, and TakeOverQuestion lists
  // each one as old value -> new value.
  EXPECT_EQ(core::ComparisonLine(store, comparison), u"Huber, Franz - abweichend: Club, Jahrgang");
  EXPECT_EQ(core::TakeOverQuestion(store, comparison),
            u"Neue OeSV Daten übernehmen für Huber, Franz?\nClub: UYCAS -> YCW\nJahrgang: 1987 -> 1988");
  // With kept set, the user chose to keep the entry's data: nothing is taken over and the line
  // says the old data stay.
  comparison.kept = true;
  EXPECT_TRUE(core::FieldsToTakeOver(store, comparison).empty());
  EXPECT_EQ(core::ComparisonLine(store, comparison), u"Huber, Franz - alte Daten behalten");
  // Reset so that the take-over below and the checks after it see a normal comparison again.
  comparison.kept = false;

  // Club and ClubKz both receive the federation's abbreviation, and ClubLangname is cleared
  // because it named the old club.
  core::TakeOverFederationValues(store, comparison, fields);
  EXPECT_EQ(store.Getkey(u"M 1", u"Club"), u"YCW");
  EXPECT_EQ(store.Getkey(u"M 1", u"ClubKz"), u"YCW");
  EXPECT_EQ(store.Getkey(u"M 1", u"ClubLangname"), QString());  // the old club's
  EXPECT_EQ(store.Getkey(u"M 1", u"SteuermannJG"), u"1988");
  // Only the chosen fields are written, so the helm's name stays as it was.
  EXPECT_EQ(store.Getkey(u"M 1", u"Steuermann", 0, 0), u"Huber");
  // After the take-over the entry equals the record, so nothing differs any more and the line
  // reads "gleich".
  EXPECT_TRUE(core::FieldsToTakeOver(store, comparison).empty());
  EXPECT_EQ(core::ComparisonLine(store, comparison), u"Huber, Franz - gleich");

  // Without a federation record the line reports that no record was found.
  comparison.federation.reset();
  EXPECT_EQ(core::ComparisonLine(store, comparison), u"Huber, Franz - OeSV Datensatz nicht gefunden!");
  // A failed request shows as an access error with the result code in brackets, here "(1)".
  comparison.result = core::kOesvNoAnswer;
  EXPECT_EQ(core::ComparisonLine(store, comparison), u"Huber, Franz - Fehler beim Zugriff auf die OeSV DB! (1)");
  // A member ID that is not a number takes precedence over the result code: the line then starts
  // with "keine OeSVID" and the helm's name follows.
  store.Setkey(u"M 1", u"SwissSailingMitgliedsID", 0, 0, u"abc"_qs);
  EXPECT_EQ(core::ComparisonLine(store, comparison), u"keine OeSVID - Huber, Franz");
}

// Only M 1 and M 3 carry a member ID, so M 2 is never asked. The fake knows 1001 but not 9999, so
// M 3 is asked and found nowhere, yet its result stays kOesvOk. That gives exactly two getperson
// requests.
TEST(MemberComparison, OnlyHelmsWithAMemberIdAreAsked) {
  SettingsFile file(
      "[M 1]\r\nSegelNr=1\r\nSteuermann=Huber\xFF"
      "Franz\r\nSwissSailingMitgliedsID=1001\r\n\r\n"
      "[M 2]\r\nSegelNr=2\r\nSteuermann=Berg\xFF"
      "Eva\r\n\r\n"
      "[M 3]\r\nSegelNr=3\r\nSteuermann=Mayer\r\nSwissSailingMitgliedsID=9999\r\n");
  FakeFederation fake;
  RecordedLog log;
  core::COeSVConnector connector(FakeFederationSettings(fake), QString::fromUtf16(kFakeAccount),
                                 QString::fromUtf16(kFakePassword), log.logger);
  const std::vector<core::MemberComparison> compared =
      core::CompareMembers(connector, file.store(), {u"M 1"_qs, u"M 2"_qs, u"M 3"_qs});
  ASSERT_EQ(compared.size(), 3u);
  // The record for 1001 is the fake's and matches the values used in the take-over test above.
  EXPECT_EQ(compared[0].federation, (MemberValues{u"Franz"_qs, u"Huber"_qs, u"1001"_qs, u"YCW"_qs, u"1988"_qs}));
  EXPECT_FALSE(compared[1].federation);
  EXPECT_FALSE(compared[2].federation);
  EXPECT_EQ(compared[2].result, core::kOesvOk);
  // received() holds every request the fake answered, so the count shows who was asked.
  const auto asked = fake.received();
  EXPECT_EQ(std::count_if(asked.begin(), asked.end(),
                          [](const auto& request) { return request.operation == core::oesv::Operation::getperson; }),
            2);
}

// The federation's abbreviation stands in the club number too, so the
// look-up by number finds the club in the federation's club file.
TEST(MemberSearch, AChosenMembersClubIsFoundByTheClubLookUp) {
  SettingsFile file("[M 1]\r\nSegelNr=1\r\nClub=4711\r\nClubKz=SCM\r\nClubLangname=Segelclub M\xFChlsee\r\n");
  // The club look-up reads "clubs/TRG_DBCLUBS_OESV.TXT" below the program folder, with
  // tab-separated number, long name and abbreviation.
  const QString programFolder = file.folder().path(QString());
  ASSERT_TRUE(QDir(programFolder).mkpath(u"clubs"_qs));
  file.folder().write(u"clubs/TRG_DBCLUBS_OESV.TXT"_qs,
                      "7\tYacht Club Wolfgangsee\tYCW\n12\tUnion Yacht Club Attersee\tUYC AS\n");
  const core::MemberRow huber{u"1001"_qs, u"Franz"_qs, u"Huber"_qs, u"YCW"_qs, {}, u"1988"_qs, {}, {}};
  const core::MemberRow mayer{u"1002"_qs, u"Anna"_qs, u"Mayer"_qs, u"UYCAS"_qs, {}, u"2001"_qs, {}, {}};
  core::TData_RaceFile& store = file.store();

  // With false the member becomes the helm, and 0 is returned for that.
  ASSERT_EQ(core::TakeMemberIntoEntry(store, u"M 1"_qs, huber, false), 0);
  // An empty message means the club was found; the entry's old long name is replaced by the one in
  // the club file.
  EXPECT_TRUE(core::FillClubOfEntry(store, u"M 1", programFolder, true).isEmpty());
  EXPECT_EQ(store.Getkey(u"M 1", u"Club"), u"YCW");
  EXPECT_EQ(store.Getkey(u"M 1", u"ClubKz"), u"YCW");
  EXPECT_EQ(store.Getkey(u"M 1", u"ClubLangname"), u"Yacht Club Wolfgangsee");

  // With true the member goes into the next free crew row, here row 1, and that row is then handed
  // to FillClubOfCrewRow.
  const int row = core::TakeMemberIntoEntry(store, u"M 1"_qs, mayer, true);
  ASSERT_EQ(row, 1);
  EXPECT_TRUE(core::FillClubOfCrewRow(store, u"M 1", row, programFolder).isEmpty());
  EXPECT_EQ(store.Getkey(u"M 1", u"VorschoterClub", 1, 0), u"UYCAS");
  // The crew's club "UYCAS" finds the file's row "UYC AS", and the abbreviation is written with
  // the blank as the file spells it.
  EXPECT_EQ(store.Getkey(u"M 1", u"VorschoterClubKz", 1, 0), u"UYC AS");  // as the club file writes it
}

}  // namespace
}  // namespace trg::test
