// Record operations: IDs, deleting with references, group order, start
// times, race copies and participation.
#include "core/store/race_file.h"

#include "core/store/race_file_lists.h"
#include "support/recording_services.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace trg::core {
namespace {

// Every file gets the FormatConversions section appended, which both marks as done. Each open()
// replaces `store`, so a reference returned by an earlier call must not be used after the next
// one.
class RaceFileRecords : public ::testing::Test {
 protected:
  TData_RaceFile& open(const QByteArray& content) {
    folder.write(QStringLiteral("r.trg"), content +
                                              "\r\n[FormatConversions]\r\nClassAndParticipationAssignments=DONE\r\n"
                                              "CertificatesIMSORCunificationV2=DONE\r\n");
    store = TData_RaceFile::openDetached(folder.path(QStringLiteral("r.trg")), reporter).store;
    return *store;
  }

  test::TempFolder folder;
  test::RecordingReporter reporter;
  std::unique_ptr<TData_RaceFile> store;
};

// An empty file hands out M 1 and G 1 and creates their sections in the order they were asked for.
// After M 1 is deleted, its number is not given out again: the next ID is M 2.
TEST_F(RaceFileRecords, NewIdsComeFromTheCountersAndAreNeverReused) {
  TData_RaceFile& file = open("");
  EXPECT_EQ(file.NewMeldungID(), u"M 1");
  EXPECT_EQ(file.NewWertungsgruppeID(), u"G 1");
  EXPECT_TRUE(file.document().hasSection(u"M 1"));
  EXPECT_TRUE(file.document().serialize().contains("[M 1]\r\n\r\n[G 1]\r\n\r\n"));
  file.DeleteID(u"M 1");
  EXPECT_EQ(file.NewMeldungID(), u"M 2");
  EXPECT_TRUE(file.IsChanged());

  // A counter behind the sections never hands out an existing entry's ID.
  TData_RaceFile& other = open("[Counter]\r\nMeldungen=1\r\n\r\n[M 2]\r\nSegelNr=2\r\n\r\n[M 3]\r\nSegelNr=3\r\n");
  // The counter says 1, but M 2 and M 3 already exist, so the new ID skips past both to M 4. The
  // counter is then stored as 4.
  EXPECT_EQ(other.NewMeldungID(), u"M 4");
  EXPECT_EQ(*other.document().value(u"Counter", u"Meldungen"), u"4");

  // A counter at the top of the int range goes on, never to a negative number.
  TData_RaceFile& top = open("[Counter]\r\nMeldungen=2147483647\r\n");
  // 2147483647 plus 1 is written as 2147483648, one past the largest 32-bit int.
  EXPECT_EQ(top.NewMeldungID(), u"M 2147483648");
}

TEST_F(RaceFileRecords, DeletingAGroupRemovesEveryReferenceToIt) {
  // G 2 is referenced everywhere a group ID appears in this file: in both includes lists, the
  // PickUp lists, the fee group, entry assignments and participations.
  TData_RaceFile& file = open(
      "[STAMMDATEN]\r\nanzahl_wettfahrten=2\r\n\r\n"
      "[G 1]\r\nincludes=3\xFFG 1\xFFG 2\xFFG 3\r\nPickUp_Spez_GroupsToPick=\xFFG 2;G 3;\xFFG 2;\r\n\r\n"
      "[G 2]\r\nName=weg\r\n\r\n"
      "[G 3]\r\nincludes=1\xFFG 2\r\n\r\n"
      "[MELDEGELD]\r\nfee_group=\xFFG 2\r\n\r\n"
      "[M 1]\r\nClassesAssignedToYacht=G 2;G 3;\r\n"
      "ParticipationsOfYacht=\xFE\xFEN\xFFG 2\xFEN\xFFG 3\xFE\xFEN\xFFG 1\xFEN\r\n\r\n"
      "[M 2]\r\nClassesAssignedToYacht=G 3;\r\nParticipationsOfYacht=\xFFG 3\r\n");
  file.DeleteID(u"G 2");
  EXPECT_FALSE(file.document().hasSection(u"G 2"));
  // The includes count falls from 3 to 2, and the later items move up one place. After that, index
  // 3 reads empty.
  EXPECT_EQ(file.Getkey(u"G 1", u"includes"), u"2");
  EXPECT_EQ(file.Getkey(u"G 1", u"includes", 1, 0), u"G 1");
  EXPECT_EQ(file.Getkey(u"G 1", u"includes", 2, 0), u"G 3");
  EXPECT_EQ(file.Getkey(u"G 1", u"includes", 3, 0), u"");
  // G 3 included only G 2, so its count becomes 0.
  EXPECT_EQ(file.Getkey(u"G 3", u"includes"), u"0");
  // The first PickUp item loses "G 2;" and keeps "G 3;". The second item, which held only "G 2;",
  // becomes empty.
  EXPECT_EQ(file.Getkey(u"G 1", u"PickUp_Spez_GroupsToPick", 1, 0), u"G 3;");
  EXPECT_EQ(file.Getkey(u"G 1", u"PickUp_Spez_GroupsToPick", 2, 0), u"");
  EXPECT_EQ(file.Getkey(u"MELDEGELD", u"fee_group", 1, 0), u"G 2");  // an empty fee group means every group
  EXPECT_EQ(file.Getkey(u"M 1", u"ClassesAssignedToYacht"), u"G 3;");
  // Assignments move down with their participation; overall participation stays.
  EXPECT_EQ(file.Getkey(u"M 1", u"ParticipationsOfYacht", 0, 2), u"N");
  // Index 1, which held G 2, now holds G 3 with its field 2 value N. G 1 moves from index 3 to
  // index 2.
  EXPECT_EQ(file.Getkey(u"M 1", u"ParticipationsOfYacht", 1, 0), u"G 3");
  EXPECT_EQ(file.Getkey(u"M 1", u"ParticipationsOfYacht", 1, 2), u"N");
  EXPECT_EQ(file.Getkey(u"M 1", u"ParticipationsOfYacht", 2, 0), u"G 1");
  EXPECT_EQ(file.Getkey(u"M 1", u"ParticipationsOfYacht", 2, 1), u"N");
  EXPECT_EQ(file.Getkey(u"M 1", u"ParticipationsOfYacht", 3, 0), u"");
  // M 2 never referred to G 2, so its participation is unchanged.
  EXPECT_EQ(file.Getkey(u"M 2", u"ParticipationsOfYacht", 1, 0), u"G 3");
  EXPECT_EQ(reporter.errors, QStringList());
}

// Each move swaps the group with its neighbour. The lambda builds a new list each time, so it
// reads the group order after each move.
TEST_F(RaceFileRecords, GroupOrderMovesOnePlace) {
  TData_RaceFile& file = open("[G 1]\r\nName=a\r\n\r\n[G 2]\r\nName=b\r\n\r\n[G 3]\r\nName=c\r\n");
  const auto order = [&] {
    TData_Wertungsgruppenliste groups(file);
    groups.GetWertungsgruppenListe({}, {}, false, {}, 0, 0);
    return groups.ids().join(u',');
  };
  file.WertungsgruppeUmPlatzieren(u"G 3", wertungsgruppenplatzierungAufgabe::_gruppenachoben);
  EXPECT_EQ(order(), u"G 1,G 3,G 2");
  file.WertungsgruppeUmPlatzieren(u"G 1", wertungsgruppenplatzierungAufgabe::_gruppenachunten);
  EXPECT_EQ(order(), u"G 3,G 1,G 2");
  // G 3 is already first. Moving it up again leaves the order as it is but still lowers its
  // criterion, to -1.
  file.WertungsgruppeUmPlatzieren(u"G 3", wertungsgruppenplatzierungAufgabe::_gruppenachoben);
  EXPECT_EQ(file.Getkey(u"G 3", u"GruppenSortierkriterium"), u"-1");
  EXPECT_EQ(order(), u"G 3,G 1,G 2");
  // Moving the last group down likewise raises its criterion to 3 without changing the order.
  file.WertungsgruppeUmPlatzieren(u"G 2", wertungsgruppenplatzierungAufgabe::_gruppenachunten);
  EXPECT_EQ(file.Getkey(u"G 2", u"GruppenSortierkriterium"), u"3");
  EXPECT_EQ(order(), u"G 3,G 1,G 2");
}

TEST_F(RaceFileRecords, StartTimesAndStartGroups) {
  TData_RaceFile& file = open(
      "[STAMMDATEN]\r\nanzahl_wettfahrten=3\r\nwettfahrtstart=\xFF"
      "01.06.2024 10:00:00\xFF"
      "10:00:00\r\n\r\n"
      "[G 1]\r\nRelStartzeit=\xFF"
      "00:05:00\xFF"
      "00:00:00\xFF"
      "00:10\r\n\r\n"
      "[G 2]\r\nRelStartzeit=\xFF"
      "00:00:00\xFF"
      "00:00:00\xFFxx\r\n\r\n"
      "[G 3]\r\nRelStartzeit=\xFF"
      "00:00:00\xFF"
      "00:05:00\r\n");
  struct Case {
    const char16_t* group;
    int race;
    std::int64_t start;
    int startGroup;
  };
  // Counts whole days between the two QDates, times 86400 seconds. Race 1's absolute start times
  // in the cases are based on this.
  const std::int64_t june1st = QDate(2002, 1, 1).daysTo(QDate(2024, 6, 1)) * 86400;
  // Worked cases: in race 1, G 2 and G 3 start at the race start with start group 1, and G 1
  // starts 300 s later with start group 2. Race 2's start has no date, so times count from
  // midnight: 10 × 3600 = 36000, and G 3's five minutes give 36300. Race 3 has no race start, so G
  // 1's "00:10" gives just 10. G 2's unreadable "xx" gives -1 and start group 0, G 3's missing
  // value gives 0 and start group 0, and an empty group ID gives -1.
  const Case cases[] = {
      {u"G 1", 1, june1st + 10 * 3600 + 300, 2},
      {u"G 2", 1, june1st + 10 * 3600, 1},
      {u"G 3", 1, june1st + 10 * 3600, 1},
      {u"G 1", 2, 36000, 1},
      {u"G 3", 2, 36300, 2},
      {u"G 1", 3, 10, 1},
      {u"G 2", 3, -1, 0},
      {u"G 3", 3, 0, 0},
      {u"", 1, -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QStringLiteral("%1 race %2").arg(QString::fromUtf16(c.group)).arg(c.race).toStdString());
    // Start time and start group are checked for the same group and race in every case.
    EXPECT_EQ(file.GetWertungsgruppenStartzeit(c.group, c.race), c.start);
    EXPECT_EQ(file.GetStartGruppe(c.group, c.race), c.startGroup);
  }
}

TEST_F(RaceFileRecords, RaceResultsAreCopiedAndDeleted) {
  TData_RaceFile& file = open(
      "[STAMMDATEN]\r\nanzahl_wettfahrten=3\r\n\r\n"
      "[M 1]\r\nZielzeit=\xFF"
      "10:00:00\r\nStatus=\xFF"
      "DSQ\r\nSCP-Count=\xFF"
      "2\r\nStreichenErlaubt=\xFFN\r\n"
      "TonnenBisZumZiel=\xFF"
      "3\r\nZeitkorr=\xFF"
      "1.5\r\n");
  // Race 1 is copied into race 3 for all of these keys except TonnenBisZumZiel. Race 3 has no
  // value for it, and reading that gives 0.
  file.CopyWettfahrtErgebnisse(1, 3);
  EXPECT_EQ(file.Getkey(u"M 1", u"Zielzeit", 3, 0), u"10:00:00");
  EXPECT_EQ(file.Getkey(u"M 1", u"Status", 3, 0), u"DSQ");
  EXPECT_EQ(file.Getkey(u"M 1", u"SCP-Count", 3, 0), u"2");
  EXPECT_EQ(file.Getkey(u"M 1", u"StreichenErlaubt", 3, 0), u"N");
  EXPECT_EQ(file.Getkey(u"M 1", u"Zeitkorr", 3, 0), u"1.5");
  EXPECT_EQ(file.Getkey(u"M 1", u"TonnenBisZumZiel", 3, 0), u"0");
  // Deleting race 1 empties Zielzeit. SCP-Count and TonnenBisZumZiel read 0 again.
  file.DeleteWettfahrtErgebnisse(1);
  EXPECT_EQ(file.Getkey(u"M 1", u"Zielzeit", 1, 0), u"");
  EXPECT_EQ(file.Getkey(u"M 1", u"SCP-Count", 1, 0), u"0");
  EXPECT_EQ(file.Getkey(u"M 1", u"TonnenBisZumZiel", 1, 0), u"0");
  // TonnenBisZumZiel held only a race 1 value, so the key is removed from the section altogether.
  EXPECT_EQ(file.document().value(u"M 1", u"TonnenBisZumZiel"), nullptr);
  // Race 3's copy is not touched by deleting race 1.
  EXPECT_EQ(file.Getkey(u"M 1", u"Status", 3, 0), u"DSQ");
}

TEST_F(RaceFileRecords, ParticipationAndItsOverview) {
  TData_RaceFile& file = open(
      "[STAMMDATEN]\r\nanzahl_wettfahrten=5\r\nwettfahrtgruppenkennzeichen=\xFFQ\xFFQ\xFFQ\r\n\r\n"
      "[G 1]\r\nincludes=1\xFFG 2\r\n\r\n[G 2]\r\nincludes=1\xFFG 1\r\n\r\n"
      "[M 1]\r\nParticipationsOfYacht=\xFE\xFE\xFE\xFE\xFEN\xFFG 1\xFE\xFE\xFE\xFEN\r\n");
  struct Case {
    const char16_t* group;
    int race;
    bool takesPart;
  };
  // G 9 exists neither as a group nor in M 1's participation, yet it gives race 4 a different
  // answer than G 1 does. An empty group ID answers race 4 like G 9.
  const Case cases[] = {{u"G 1", 1, true}, {u"G 1", 4, false}, {u"G 1", 5, false},
                        {u"G 9", 4, true}, {u"G 9", 5, false}, {u"", 4, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(QStringLiteral("%1 race %2").arg(QString::fromUtf16(c.group)).arg(c.race).toStdString());
    EXPECT_EQ(file.MeldungNimmtTeilanGruppeBeiWettfahrt(u"M 1", c.group, c.race), c.takesPart);
  }
  EXPECT_EQ(file.TeilnahmeUebersicht(u"M 1", u"G 1"), u"Q ");
  EXPECT_EQ(file.TeilnahmeUebersicht(u"M 1", u"G 9"), u"Q 4 ");

  QString listing;
  // G 1 and G 2 include each other. Each group appears once and the recursion stops.
  file.AddGroupListingRecursive(u"G 1", listing);  // the cycle ends
  EXPECT_EQ(listing, u"G 1;G 2;");
}

TEST_F(RaceFileRecords, AHugeIncludesCountFromTheFileDoesNotHang) {
  // The includes count says 2000000000 but lists only G 2. The listing stops after G 2 rather than
  // looping up to the stated count.
  TData_RaceFile& file = open("[G 1]\r\nincludes=2000000000\xFFG 2\r\n\r\n[G 2]\r\nName=x\r\n");
  QString listing;
  file.AddGroupListingRecursive(u"G 1", listing);
  EXPECT_EQ(listing, u"G 1;G 2;");
  file.DeleteID(u"G 2");
  // After the delete, the count is 0, matching the items that are left rather than the number read
  // from the file.
  EXPECT_EQ(file.Getkey(u"G 1", u"includes"), u"0");
}

TEST_F(RaceFileRecords, DeletingAGroupTakesOnlyThatWholeIdOutOfTheEntries) {
  struct Case {
    const char* name;
    QString assigned;
    QString left;
  };
  // "G 11" starts with "G 1", yet it survives in every case. Only exact IDs are removed, with or
  // without a trailing ";" and each time they occur.
  const Case cases[] = {
      {"first of two", QStringLiteral("G 1;G 11;"), QStringLiteral("G 11;")},
      {"last one without its \";\"", QStringLiteral("G 11;G 1"), QStringLiteral("G 11;")},
      {"listed twice", QStringLiteral("G 1;G 2;G 1;"), QStringLiteral("G 2;")},
      {"not listed", QStringLiteral("G 11;G 21;"), QStringLiteral("G 11;G 21;")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The file is written fresh for each case, so each deletion starts from the same group and one
    // assignment list.
    TData_RaceFile& file =
        open("[G 1]\r\nName=weg\r\n\r\n[M 1]\r\nClassesAssignedToYacht=" + c.assigned.toLatin1() + "\r\n");
    file.DeleteID(u"G 1");
    EXPECT_EQ(file.Getkey(u"M 1", u"ClassesAssignedToYacht"), c.left);
  }
}

}  // namespace
}  // namespace trg::core
