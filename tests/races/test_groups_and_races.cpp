// The scoring groups window, the start-time grid, the race window, the
// result details and the race definition grid, as functions of the store.
#include "core/groups/group_editor.h"
#include "core/races/finish_taking.h"
#include "core/races/race_exchange.h"
#include "core/races/race_record.h"
#include "core/races/race_settings.h"
#include "core/races/result_correction.h"
#include "core/races/start_time_grid.h"

#include "support/regatta_builder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace trg::core {
namespace {

using test::RegattaBuilder;

// Reads the value stored under a key for an ID (an entry, a group or "STAMMDATEN") and a race, 0
// for values tied to no race. The fourth argument of Getkey is fixed at 0; tests that need another
// slot call Setkey or Getkey directly.
QString key(const TData_RaceFile& store, const QString& id, QStringView name, int race = 0) {
  return store.Getkey(id, name, race, 0);
}

// ---- Scoring groups ----

TEST(GroupEditor, NewGroupSailsEveryRaceWithTheDefaultMethodAndRefusesAnEmptyName) {
  // Three races, so a new group gets three released races.
  RegattaBuilder regatta(3);
  TData_RaceFile& store = regatta.store();
  // A name of blanks only counts as empty and is refused with the German message.
  EXPECT_EQ(CreateGroup(store, QStringLiteral("  ")).error, QStringLiteral("Undefinierte Gruppe !"));

  // Blanks round the name are trimmed before it is stored: "  Laser  " is stored as "Laser".
  const GroupChange created = CreateGroup(store, QStringLiteral("  Laser  "));
  ASSERT_TRUE(created.error.isEmpty());
  EXPECT_EQ(key(store, created.groupId, u"Name"), QStringLiteral("Laser"));
  // With no master-data switches set, a new group is scored by Yardstick; the class-only regatta
  // below gets Class instead.
  EXPECT_EQ(key(store, created.groupId, u"Wertungsart"), QStringLiteral("Yardstick"));
  for (const ReleasedRace& race : ReleasedRaces(store, created.groupId)) {
    EXPECT_TRUE(race.released);
  }
  // The group's start for race 2 is 10:00 in seconds of the day: 10 * 3600 = 36000.
  EXPECT_EQ(store.GetWertungsgruppenStartzeit(created.groupId, 2), 10 * 3600);
  EXPECT_EQ(ReleasedRaces(store, created.groupId).size(), 3U);

  // Renaming refuses an empty name with the same message as creating.
  EXPECT_EQ(RenameGroup(store, created.groupId, QString()).error, QStringLiteral("Undefinierte Gruppe !"));
  EXPECT_TRUE(RenameGroup(store, created.groupId, QStringLiteral("ILCA 7")).error.isEmpty());
  EXPECT_EQ(GroupListText(store, created.groupId), QStringLiteral("ILCA 7"));
  // Slot 1 of the Name key holds a second value; GroupListText appends it in brackets after the
  // name, and GroupFederationInfo shows it after its label.
  store.Setkey(created.groupId, u"Name", 0, 1, QStringLiteral("4711"));
  EXPECT_EQ(GroupListText(store, created.groupId), QStringLiteral("ILCA 7[OeSV-ID:4711]"));
  EXPECT_EQ(GroupFederationInfo(store, created.groupId), QStringLiteral("OeSV-ID: 4711"));
}

// With Zentral_TRGTyp "Klasse" only Class and PickUp are offered, and a new group takes Class.
TEST(GroupEditor, ClassOnlyRegattaOffersClassAndPickUpAndCreatesClassGroups) {
  RegattaBuilder regatta(1);
  regatta.master(u"Zentral_TRGTyp", QStringLiteral("Klasse"));
  TData_RaceFile& store = regatta.store();
  EXPECT_EQ(ScoringMethodChoices(store), (QStringList{QStringLiteral("Class"), QStringLiteral("PickUp")}));
  EXPECT_EQ(key(store, CreateGroup(store, QStringLiteral("Opti")).groupId, u"Wertungsart"), QStringLiteral("Class"));
}

// With IRC switched on, all seven methods are offered in this fixed order, Yardstick included.
TEST(GroupEditor, MethodsFollowTheMasterDataSwitchesAndTwoAreStoredUnderOtherNames) {
  RegattaBuilder regatta(1);
  regatta.master(u"Zentral_IRCFunktionen", QStringLiteral("Y"));
  regatta.set(u"STAMMDATEN", u"Zentral_YSZFunktionen", 0, 1, QStringLiteral("N"));
  const QStringList choices = ScoringMethodChoices(regatta.store());
  EXPECT_EQ(choices, (QStringList{"Class", "Yardstick", "ORC-Club", "IRC", "ORCint", "TCF", "PickUp"}));

  struct Case {
    const char* shown;
    const char* stored;
  };
  // Two methods are shown under other names than they are stored (ORC-Club as ORC, ORCint as IMS);
  // the others map to themselves. Each pair is checked both ways.
  for (const Case& c :
       {Case{"ORC-Club", "ORC"}, Case{"ORCint", "IMS"}, Case{"Yardstick", "Yardstick"}, Case{"PickUp", "PickUp"}}) {
    EXPECT_EQ(StoredScoringMethod(QString::fromUtf8(c.shown)), QString::fromUtf8(c.stored));
    EXPECT_EQ(ShownScoringMethod(QString::fromUtf8(c.stored)), QString::fromUtf8(c.shown));
  }
  // Reading a stored name ignores case: "ims" shows as ORCint.
  EXPECT_EQ(ShownScoringMethod(QStringLiteral("ims")), QStringLiteral("ORCint"));
}

TEST(GroupEditor, LinksAreRenumberedFromOneAndThePlaceOffsetIsNeverNegative) {
  RegattaBuilder regatta(1);
  regatta.group(QStringLiteral("G 1"), QStringLiteral("Class"))
      .group(QStringLiteral("G 2"), QStringLiteral("Class"))
      .group(QStringLiteral("G 3"), QStringLiteral("Class"));
  TData_RaceFile& store = regatta.store();
  // G 3 is in its own list and is dropped; G 1 and G 2 are read back in the order written.
  WriteLinkedGroups(store, QStringLiteral("G 3"),
                    {QStringLiteral("G 1"), QStringLiteral("G 3"), QStringLiteral("G 2")});
  EXPECT_EQ(LinkedGroups(store, QStringLiteral("G 3")), (QStringList{QStringLiteral("G 1"), QStringLiteral("G 2")}));
  // After one link is written, the "includes" key holds 1, and only G 2 is read back, so nothing
  // of the longer list remains.
  WriteLinkedGroups(store, QStringLiteral("G 3"), {QStringLiteral("G 2")});
  EXPECT_EQ(key(store, QStringLiteral("G 3"), u"includes"), QStringLiteral("1"));
  EXPECT_EQ(LinkedGroups(store, QStringLiteral("G 3")), QStringList{QStringLiteral("G 2")});

  // A negative offset is stored as 0 and the stored text is returned; 12 is kept as typed.
  EXPECT_EQ(WritePlaceOffset(store, QStringLiteral("G 1"), QStringLiteral("-4")), QStringLiteral("0"));
  EXPECT_EQ(WritePlaceOffset(store, QStringLiteral("G 1"), QStringLiteral("12")), QStringLiteral("12"));
  EXPECT_EQ(key(store, QStringLiteral("G 1"), u"GruppenPlatzOffset"), QStringLiteral("12"));
}

// M 3 is only in G 2 and is left out. M 1 and M 2 take G 1 when added without a group list. Sorted
// by sail number, AUT 10 (M 2) comes before GER 20.
TEST(GroupEditor, EntriesPageListsTheGroupsBoatsBySailNumberWithTheirYardstick) {
  RegattaBuilder regatta(1);
  regatta.group(QStringLiteral("G 1"), QStringLiteral("Yardstick"))
      .entry(QStringLiteral("M 1"), QStringLiteral("GER 20"))
      .entry(QStringLiteral("M 2"), QStringLiteral("AUT 10"))
      .entry(QStringLiteral("M 3"), QStringLiteral("ITA 5"), QStringLiteral("G 2;"))
      .set(u"M 2", u"Yardstick", 0, 0, QStringLiteral("105"));
  const std::vector<GroupEntryLine> lines = GroupEntryLines(regatta.store(), QStringLiteral("G 1"));
  ASSERT_EQ(lines.size(), 2U);
  EXPECT_EQ(lines[0].entryId, QStringLiteral("M 2"));
  // The running number is padded and ends in ") ", as in "  1) ".
  EXPECT_EQ(lines[0].number, QStringLiteral("  1) "));
  EXPECT_EQ(lines[0].handicap, QStringLiteral("105"));
  EXPECT_EQ(lines[1].sailNumber, QStringLiteral("GER 20"));
}

// ---- Start-time grid ----

TEST(StartTimeGrid, ShowsLabelsStartsAndOffsetsAndMarksGroupsThatDoNotStart) {
  // Race 1 starts 2026-06-01 10:00:00 and race 2 has no start. G 1 starts ten minutes after the
  // race and sails race 1 only; G 2 has offset zero and sails both races.
  RegattaBuilder regatta(2);
  regatta.group(QStringLiteral("G 1"), QStringLiteral("Class"), QStringLiteral("0:10:00"))
      .group(QStringLiteral("G 2"), QStringLiteral("Class"), QStringLiteral("00:00:00"))
      .raceMaster(u"wettfahrtstart", 1, QStringLiteral("2026-06-01 10:00:00"))
      .raceMaster(u"wettfahrtstart", 2, QString())
      .set(u"G 1", u"freigabe", 1, 0, QStringLiteral("Y"))
      .set(u"G 1", u"freigabe", 2, 0, QStringLiteral("N"))
      .set(u"G 2", u"freigabe", 1, 0, QStringLiteral("Y"))
      .set(u"G 2", u"freigabe", 2, 0, QStringLiteral("Y"));
  // German labels: "1.Wf" for race 1 and "Gruppe " before each group.
  const StartTimeGrid grid = ReadStartTimeGrid(regatta.store(), Language::German);
  // Four race rows (label, a row that cannot be edited, date, time), then one row per group from
  // row 4 on, in the order the groups were added.
  ASSERT_EQ(grid.rows(), 6);
  ASSERT_EQ(grid.races(), 2);
  EXPECT_EQ(grid.cell(0, 1), QStringLiteral("1.Wf"));
  EXPECT_EQ(grid.cell(2, 1), QStringLiteral("01.06.2026"));
  EXPECT_EQ(grid.cell(3, 1), QStringLiteral("10:00:00"));
  // A race with no start shows 00:00:00 in the time row.
  EXPECT_EQ(grid.cell(3, 2), QStringLiteral("00:00:00"));
  EXPECT_EQ(grid.cell(4, 0), QStringLiteral("Gruppe G 1"));
  EXPECT_EQ(grid.cell(4, 1), QStringLiteral("00:10:00"));
  // "***" marks a group that is not released for that race, and that cell cannot be edited.
  EXPECT_EQ(grid.cell(4, 2), QStringLiteral("***"));
  EXPECT_EQ(grid.cell(5, 1), QStringLiteral("00:00:00"));  // a start with the race, kept as such
  EXPECT_FALSE(grid.editable(4, 2));
  EXPECT_FALSE(grid.editable(1, 1));
  EXPECT_TRUE(grid.editable(5, 2));
}

// With no races or no groups the grid has no rows, so there is nothing to show.
TEST(StartTimeGrid, NoRacesOrNoGroupsHideTheGrid) {
  RegattaBuilder noRaces(0);
  noRaces.group(QStringLiteral("G 1"), QStringLiteral("Class"));
  EXPECT_EQ(ReadStartTimeGrid(noRaces.store(), Language::German).rows(), 0);
  RegattaBuilder noGroups(2);
  EXPECT_EQ(ReadStartTimeGrid(noGroups.store(), Language::German).rows(), 0);
}

// The row gives the kind of cell: row 2 a date in the given format, row 3 a race start time of
// day, row 4 and below a group offset.
TEST(StartTimeGrid, TypedCellsAreCheckedAndNormalised) {
  struct Case {
    int row;
    const char* typed;
    const char* shown;
    bool red;
  };
  // An offset past the day is cut to 23:59:59 and marked, and an unreadable one becomes 0:00:00
  // and is marked; an empty or blank-masked cell becomes "undefiniert" unmarked. In the start row
  // an unreadable time becomes "undefiniert" and is marked. A bad date is kept as typed and
  // marked, and a good one is padded.
  const Case cases[] = {{4, "25:00:00", "23:59:59", true},
                        {4, "ab:cd", "0:00:00", true},
                        {4, "  :  :  ", "undefiniert", false},
                        {4, "", "undefiniert", false},
                        {4, "0:5:0", "00:05:00", false},
                        {3, "10:7:00", "10:07:00", false},
                        {3, "xx", "undefiniert", true},
                        {3, "25:61:00", "undefiniert", true},
                        {2, "31.13.2026", "31.13.2026", true},
                        {2, "1.6.2026", "01.06.2026", false},
                        // Two parts: an offset in hours and minutes, a start at that time of day.
                        {4, "0:05", "00:05:00", false},
                        {3, "14:30", "14:30:00", false},
                        {3, "14:30:", "14:30:00", false}};
  for (const Case& c : cases) {
    const CheckedCell checked = CheckStartTimeCell(c.row, QString::fromUtf8(c.typed), u"dd.mm.yyyy");
    EXPECT_EQ(checked.text, QString::fromUtf8(c.shown)) << c.typed;
    EXPECT_EQ(checked.invalid, c.red) << c.typed;
  }
}

// setCell changes only the grid; nothing reaches the store before WriteStartTimeGrid.
TEST(StartTimeGrid, WritingStoresStartsAndOffsetsAndADeletedTimeLeavesTheDate) {
  RegattaBuilder regatta(2);
  regatta.group(QStringLiteral("G 1"), QStringLiteral("Class"))
      .group(QStringLiteral("G 2"), QStringLiteral("Class"))
      .raceMaster(u"wettfahrtstart", 1, QStringLiteral("2026-06-01 10:00:00"));
  for (const char* group : {"G 1", "G 2"}) {
    regatta.set(QString::fromUtf8(group), u"freigabe", 1, 0, QStringLiteral("Y"));
    regatta.set(QString::fromUtf8(group), u"freigabe", 2, 0, QStringLiteral("Y"));
  }
  TData_RaceFile& store = regatta.store();
  StartTimeGrid grid = ReadStartTimeGrid(store, Language::German);
  // "undefiniert" removes the time of race 1's start, so only the date 2026-06-01 is stored.
  grid.setCell(StartTimeGrid::kTimeRow, 1, QStringLiteral("undefiniert"));
  grid.setCell(StartTimeGrid::kTimeRow, 2, QStringLiteral("14:30"));
  grid.setCell(5, 1, QStringLiteral("0:05"));
  // 25:00:00 is cut to 23:59:59 in the cell.
  grid.setCell(4, 2, QStringLiteral("25:00:00"));
  // From an offset row, copyIntoColumn returns no message and copies the value to every group, so
  // G 2 also gets 23:59:59 for race 2.
  EXPECT_FALSE(grid.copyIntoColumn(4, 2).has_value());
  // From any other row it returns the German message and copies nothing.
  EXPECT_EQ(grid.copyIntoColumn(2, 2), QStringLiteral("Kopieren nur in der rel. Startverschiebung möglich!"));
  WriteStartTimeGrid(store, grid);
  EXPECT_EQ(key(store, QStringLiteral("STAMMDATEN"), u"wettfahrtstart", 1), QStringLiteral("2026-06-01"));
  EXPECT_EQ(key(store, QStringLiteral("G 1"), u"RelStartzeit", 2), QStringLiteral("23:59:59"));
  EXPECT_EQ(key(store, QStringLiteral("G 2"), u"RelStartzeit", 2), QStringLiteral("23:59:59"));
  EXPECT_EQ(key(store, QStringLiteral("G 1"), u"RelStartzeit", 1), QStringLiteral("00:00:00"));  // zero stays a start
  EXPECT_EQ(key(store, QStringLiteral("G 2"), u"RelStartzeit", 1), QStringLiteral("00:05:00"));
  // Race 2 had no date, so its start is stored as the time alone.
  EXPECT_EQ(key(store, QStringLiteral("STAMMDATEN"), u"wettfahrtstart", 2), QStringLiteral("14:30:00"));

  // Copying race 1's date along the date row gives race 2 the date 2026-06-01, which writing joins
  // with its time 14:30:00.
  grid.copyIntoRow(StartTimeGrid::kDateRow, 1);
  WriteStartTimeGrid(store, grid);
  EXPECT_EQ(key(store, QStringLiteral("STAMMDATEN"), u"wettfahrtstart", 2), QStringLiteral("2026-06-01 14:30:00"));
}

// ---- Race window ----

// Four boats in one group; race 1 of a class-only regatta takes places.
RegattaBuilder& fourBoats(RegattaBuilder& regatta) {
  // Sail numbers GER 12, AUT 7, GER 120 and ITA 3 for M 1 to M 4, all in G 1.
  regatta.group(QStringLiteral("G 1"), QStringLiteral("Class"));
  const char* sails[] = {"GER 12", "AUT 7", "GER 120", "ITA 3"};
  for (int i = 0; i < 4; ++i) {
    regatta.entry(QStringLiteral("M %1").arg(i + 1), QString::fromUtf8(sails[i]));
  }
  return regatta;
}

// In place mode TakeFinish gets an empty QDateTime, and each boat takes the next free place: M 3
// 1, M 1 2, M 4 3, M 2 4.
TEST(FinishTaking, PlacesAreTakenInOrderAndDeletingOneMovesTheBoatsBehindUp) {
  RegattaBuilder regatta(1);
  regatta.master(u"Zentral_TRGTyp", QStringLiteral("Klasse"));
  TData_RaceFile& store = regatta.store();
  fourBoats(regatta);
  ASSERT_TRUE(IsPlaceMode(store, 1));
  for (const char* entry : {"M 3", "M 1", "M 4", "M 2"}) {
    TakeFinish(store, 1, QString::fromUtf8(entry), QDateTime());
  }
  EXPECT_EQ(key(store, QStringLiteral("M 3"), u"Zielplatz", 1), QStringLiteral("1"));
  EXPECT_EQ(key(store, QStringLiteral("M 2"), u"Zielplatz", 1), QStringLiteral("4"));
  // Once all four are placed, no boat is left in the unplaced list.
  EXPECT_TRUE(UnplacedLines(store, 1, UnplacedSort::NatSailNumber).empty());

  // Deleting M 1 at place 2 clears its place and moves each boat behind it up one: M 4 from 3 to
  // 2, M 2 from 4 to 3.
  DeleteResult(store, 1, QStringLiteral("M 1"));
  EXPECT_EQ(key(store, QStringLiteral("M 1"), u"Zielplatz", 1), QString());
  EXPECT_EQ(key(store, QStringLiteral("M 4"), u"Zielplatz", 1), QStringLiteral("2"));
  EXPECT_EQ(key(store, QStringLiteral("M 2"), u"Zielplatz", 1), QStringLiteral("3"));
  const PlacedTable placed = PlacedRows(store, 1, PlacedSort::Result);
  // In place mode the placed table shows place, status and sail number.
  EXPECT_EQ(placed.headers, (QStringList{QStringLiteral("Pl"), QStringLiteral("Status"), QStringLiteral("Sailno")}));
  ASSERT_EQ(placed.rows.size(), 3U);
  EXPECT_EQ(placed.rows[0].entryId, QStringLiteral("M 3"));
}

TEST(FinishTaking, ClockFinishesKeepTheDateOnlyInRacesOverSeveralDays) {
  RegattaBuilder regatta(2);
  // Race 2 is marked as not a one-day race (Zentral_EintaegigeWf N), so its finish keeps the date,
  // and race 1 stores the time alone.
  fourBoats(regatta).raceMaster(u"Zentral_EintaegigeWf", 2, QStringLiteral("N"));
  TData_RaceFile& store = regatta.store();
  const QDateTime clock(QDate(2026, 6, 1), QTime(14, 5, 9));
  TakeFinish(store, 1, QStringLiteral("M 1"), clock);
  TakeFinish(store, 2, QStringLiteral("M 1"), clock);
  EXPECT_EQ(key(store, QStringLiteral("M 1"), u"Zielzeit", 1), QStringLiteral("14:05:09"));
  EXPECT_EQ(key(store, QStringLiteral("M 1"), u"Zielzeit", 2), QStringLiteral("2026-06-01 14:05:09"));

  // Ten seconds earlier gives 14:04:59; the same kind of shift in race 2 returns false.
  EXPECT_TRUE(ShiftFinishTime(store, 1, QStringLiteral("M 1"), -10));
  EXPECT_EQ(key(store, QStringLiteral("M 1"), u"Zielzeit", 1), QStringLiteral("14:04:59"));
  EXPECT_FALSE(ShiftFinishTime(store, 2, QStringLiteral("M 1"), 1));
}

// Boats of a class group taken in one second keep the order typed in
// "Zielplatz"; a boat alone in its second, or of a handicap group, keeps none.
TEST(FinishTaking, BoatsOfAClassGroupTakenInOneSecondKeepTheOrderTyped) {
  RegattaBuilder regatta(1);
  // G 2 scores by Yardstick, so race 1 is not in place mode, and Zielplatz holds only the order of
  // boats taken in one second.
  fourBoats(regatta).group(QStringLiteral("G 2"), QStringLiteral("Yardstick"));
  regatta.entry(QStringLiteral("M 5"), QStringLiteral("5"), QStringLiteral("G 2;"))
      .entry(QStringLiteral("M 6"), QStringLiteral("6"), QStringLiteral("G 2;"));
  TData_RaceFile& store = regatta.store();
  ASSERT_FALSE(IsPlaceMode(store, 1));
  // M 3, M 1 and M 2 are taken within 11:00:05, M 4 one second later at 11:00:06; M 5 and M 6 of G
  // 2 also share 11:00:05.
  const QDateTime second(QDate(2026, 6, 1), QTime(11, 0, 5));
  const auto orders = [&] {
    QStringList stored;
    for (int i = 1; i <= 6; ++i) {
      stored.append(key(store, QStringLiteral("M %1").arg(i), u"Zielplatz", 1));
    }
    return stored;
  };
  TakeFinish(store, 1, QStringLiteral("M 3"), second.addMSecs(100));
  // M 3 is still alone in its second, so it gets no order.
  EXPECT_EQ(orders(), (QStringList{"", "", "", "", "", ""}));
  TakeFinish(store, 1, QStringLiteral("M 1"), second.addMSecs(900));
  TakeFinish(store, 1, QStringLiteral("M 4"), second.addSecs(1));
  TakeFinish(store, 1, QStringLiteral("M 2"), second.addMSecs(500));
  TakeFinish(store, 1, QStringLiteral("M 5"), second);
  TakeFinish(store, 1, QStringLiteral("M 6"), second);
  // The stored time has no milliseconds: 11:00:05.500 is stored as 11:00:05.
  EXPECT_EQ(key(store, QStringLiteral("M 2"), u"Zielzeit", 1), QStringLiteral("11:00:05"));
  // The G 1 boats in 11:00:05 are numbered in the order they were taken, not by milliseconds: M 3
  // 1, M 1 2, M 2 3, though M 2's .500 comes before M 1's .900. M 4 is alone in its second, and
  // the G 2 boats are in a handicap group, so they keep none.
  EXPECT_EQ(orders(), (QStringList{"2", "3", "1", "", "", ""}));
  // The result list shows them in that order.
  QStringList listed;
  for (const PlacedTable::Row& row : PlacedRows(store, 1, PlacedSort::Result).rows) {
    // String comparison with "M 4" keeps only M 1 to M 3.
    if (row.entryId < u"M 4") {
      listed.append(row.entryId);
    }
  }
  EXPECT_EQ(listed, (QStringList{"M 3", "M 1", "M 2"}));

  // Deleted, a boat keeps no order; moved into an occupied second it goes last.
  DeleteResult(store, 1, QStringLiteral("M 1"));
  // After M 1 is deleted, M 2 moves up from 3 to 2; M 4, moved back into 11:00:05, comes last with
  // 3.
  EXPECT_TRUE(ShiftFinishTime(store, 1, QStringLiteral("M 4"), -1));
  EXPECT_EQ(orders(), (QStringList{"", "2", "1", "3", "", ""}));
  // Moved out of it, alone in its second, it keeps none.
  EXPECT_TRUE(ShiftFinishTime(store, 1, QStringLiteral("M 4"), 5));
  EXPECT_EQ(key(store, QStringLiteral("M 4"), u"Zielplatz", 1), QString());
}

// The groups' first and last finishers are stored where a finish is taken,
// changed or deleted, and showing the race record writes nothing.
TEST(FinishTaking, GroupFinishersFollowEveryFinishAndShowingWritesNothing) {
  RegattaBuilder regatta(1);
  fourBoats(regatta);
  TData_RaceFile& store = regatta.store();
  const auto finishers = [&] {
    // Joins G 1's stored first and last finish of race 1 as "first/last"; "/" means both are
    // empty.
    return key(store, QStringLiteral("G 1"), u"ClassWettfahrterster", 1) + u'/' +
           key(store, QStringLiteral("G 1"), u"ClassWettfahrtende", 1);
  };
  // Every section and key as stored, to see that showing writes nothing.
  const auto stored = [&] {
    // Every key of every section, to compare before and after showing.
    QStringList lines;
    for (const QString& section : store.document().sectionNames()) {
      for (const auto& entry : store.document().entries(section)) {
        lines.append(section + u'/' + entry.key + u'=' + entry.value);
      }
    }
    return lines;
  };
  // A finish stored by another program: shown, but not written by showing.
  store.Setkey(u"M 4", u"Zielzeit", 1, 0, QStringLiteral("10:30:00"));
  QStringList before = stored();
  std::vector<RaceGroupColumn> columns = RaceGroupColumns(store, 1);
  EXPECT_EQ(stored(), before);
  EXPECT_EQ(finishers(), u"/");
  ASSERT_EQ(columns.size(), 1U);
  EXPECT_EQ(columns[0].first + u'/' + columns[0].last, u"10:30:00/10:30:00");

  TakeFinish(store, 1, QStringLiteral("M 2"), QDateTime(QDate(2026, 6, 1), QTime(11, 0, 0)));
  TakeFinish(store, 1, QStringLiteral("M 1"), QDateTime(QDate(2026, 6, 1), QTime(11, 5, 0)));
  // TakeFinish recomputes the group keys from every finish, the one set directly included: first
  // stays M 4 at 10:30:00, last becomes M 1 at 11:05:00.
  EXPECT_EQ(finishers(), u"10:30:00/11:05:00");
  EXPECT_TRUE(ShiftFinishTime(store, 1, QStringLiteral("M 1"), 1));
  EXPECT_EQ(finishers(), u"10:30:00/11:05:01");
  // The empty last argument sets no default code.
  ResultDetails details = LoadResultDetails(store, QStringLiteral("M 2"), 1, {});
  details.time = QStringLiteral("10:20:00");
  // Moving M 2 to 10:20:00 through the details makes it the first finisher.
  EXPECT_EQ(ApplyResultDetails(store, QStringLiteral("M 2"), 1, details), std::nullopt);
  EXPECT_EQ(finishers(), u"10:20:00/11:05:01");
  DeleteResult(store, 1, QStringLiteral("M 1"));
  // With M 1 deleted, M 4 at 10:30:00 is the last finisher again.
  EXPECT_EQ(finishers(), u"10:20:00/10:30:00");
  const QStringList lines{QStringLiteral("#Importcode: TALVO ng V1.00"), QStringLiteral("TRGID;Sailno;Result"),
                          QStringLiteral("M 3;GER 120;11:10:00")};
  // An imported finish of M 3 at 11:10:00 also updates the last finisher.
  EXPECT_EQ(ImportExchangeLines(store, 1, lines, {}).taken, 1);
  EXPECT_EQ(finishers(), u"10:20:00/11:10:00");

  before = stored();
  columns = RaceGroupColumns(store, 1);
  EXPECT_EQ(stored(), before);
  ASSERT_EQ(columns.size(), 1U);
  EXPECT_EQ(columns[0].first + u'/' + columns[0].last, u"10:20:00/11:10:00");
}

// A finish is the moment Enter went down: the delay of the quickest key
// handled in the last minutes is taken for none.
TEST(FinishTaking, KeyPressesAreDatedByTheirStampsOnThePcClock) {
  // stamp is the key's own clock in ms (0 for none), handledMs when the press was handled,
  // expectedMs the finish the clock returns.
  struct Press {
    std::uint64_t stamp;
    int handledMs;  // after 11:00:00
    int expectedMs;
  };
  struct Case {
    const char* name;
    std::vector<Press> presses;
  };
  // A press is dated by its stamp plus the smallest offset of handling time over stamp seen so
  // far. In "a busy window" the first press fixes 10 − 5000; stamp 5400 handled at 3000 gives 5400
  // + 10 − 5000 = 410 ms. A zero stamp takes the handling time, as does a press handled 70 s or
  // 400 s after the earlier ones, which starts a new reference.
  const std::vector<Case> cases = {
      {"handled at once", {{5000, 0, 0}, {5400, 400, 400}}},
      {"a busy window", {{5000, 10, 10}, {5400, 3000, 410}, {5800, 6000, 810}, {6200, 6020, 1210}}},
      {"a quicker key teaches a smaller delay", {{5000, 50, 50}, {5400, 420, 420}, {5800, 2000, 820}}},
      {"no stamp", {{5000, 0, 0}, {0, 3000, 3000}}},
      {"a wait of over a minute starts afresh", {{5000, 0, 0}, {5400, 70000, 70000}, {5800, 70400, 70400}}},
      {"forgotten after five minutes", {{5000, 0, 0}, {400000, 400000 + 3000, 400000 + 3000}}},
  };
  const QDateTime eleven(QDate(2026, 6, 1), QTime(11, 0, 0));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KeyPressClock clock;
    for (const Press& press : c.presses) {
      EXPECT_EQ(clock.pressedAt(press.stamp, eleven.addMSecs(press.handledMs)), eleven.addMSecs(press.expectedMs));
    }
  }
}

// UnplacedLines with a search lists the matching boats; LineToTime picks the index Enter times:
// the single exact match, or the only line left when none is exact, and nothing when two match
// exactly, several are left, or none is found.
TEST(FinishTaking, EnterTimesTheBoatWhoseSailNumberIsTypedAndNothingWhenItIsNotClear) {
  struct Case {
    const char* name;
    std::vector<std::pair<const char*, const char*>> boats;  // nation, sail number
    const char* search;
    std::vector<const char*> shown;    // sail numbers the search finds
    std::optional<std::size_t> timed;  // index into shown
  };
  // The search ignores case and blanks, takes the nation before the number or inside it ("ger12"
  // finds GER 12), and matches by start, so "466" also finds 4661.
  const Case cases[] = {
      {"number alone", {{"AUT", "466"}, {"AUT", "4661"}, {"GER", "12"}}, "466", {"466", "4661"}, 0},
      {"nation and number", {{"AUT", "4661"}, {"AUT", "466"}}, "AUT 466", {"466", "4661"}, 0},
      {"case and blanks", {{"AUT", "466"}, {"AUT", "4661"}}, " aut466", {"466", "4661"}, 0},
      {"nation in the number", {{"", "GER 12"}, {"", "GER 120"}}, "ger12", {"GER 12", "GER 120"}, 0},
      {"no exact, several left", {{"AUT", "4661"}, {"AUT", "4662"}}, "466", {"4661", "4662"}, std::nullopt},
      {"no exact, one left", {{"AUT", "4661"}, {"GER", "12"}}, "466", {"4661"}, 0},
      {"two exact", {{"AUT", "466"}, {"GER", "466"}}, "466", {"466", "466"}, std::nullopt},
      {"nothing found", {{"AUT", "466"}}, "999", {}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case builds its own regatta, so boats of one case do not show in another.
    RegattaBuilder regatta(1);
    regatta.group(QStringLiteral("G 1"), QStringLiteral("Yardstick"));
    for (std::size_t i = 0; i < c.boats.size(); ++i) {
      const QString id = QStringLiteral("M %1").arg(i + 1);
      regatta.entry(id, QString::fromUtf8(c.boats[i].second));
      // The nation has its own key; "nation in the number" leaves it empty and puts it in the sail
      // number.
      regatta.set(id, u"Nation", 0, 0, QString::fromUtf8(c.boats[i].first));
    }
    const QString search = QString::fromUtf8(c.search);
    const std::vector<RaceListLine> shown = UnplacedLines(regatta.store(), 1, UnplacedSort::NatSailNumber, search);
    QStringList sails;
    for (const RaceListLine& line : shown) {
      sails.append(line.sailNumber);
    }
    QStringList expected;
    for (const char* sail : c.shown) {
      expected.append(QString::fromUtf8(sail));
    }
    EXPECT_EQ(sails, expected);
    EXPECT_EQ(LineToTime(shown, search), c.timed);
  }
}

TEST(FinishTaking, AFinishBeforeTheEarliestStartOfTheBoatIsWarnedAbout) {
  struct Case {
    const char* name;
    const char* finish;
    bool warned;
  };
  // The race starts at 10:00:00, the boat's group ten minutes later.
  const Case cases[] = {
      {"before the race start", "09:59:59", true},
      {"before the group's start", "10:05:00", true},
      {"at the group's start", "10:10:00", false},
      {"after it", "11:00:00", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RegattaBuilder regatta(1);
    regatta.group(QStringLiteral("G 1"), QStringLiteral("Yardstick"), QStringLiteral("00:10:00"))
        .set(u"G 1", u"freigabe", 1, 0, QStringLiteral("Y"))
        .entry(QStringLiteral("M 1"), QStringLiteral("7"))
        .results(QStringLiteral("M 1"), {QString::fromUtf8(c.finish)});
    // The group starts at the race start 10:00:00 plus its offset 00:10:00 = 10:10:00; a finish
    // exactly then is not warned of.
    const std::optional<CoreMessage> warning = FinishBeforeStartWarning(regatta.store(), 1, QStringLiteral("M 1"));
    EXPECT_EQ(warning.has_value(), c.warned);
    if (warning) {
      const QString text = GermanText(*warning);
      // The warning names the typed finish and the group's start.
      EXPECT_TRUE(text.contains(QString::fromUtf8(c.finish) + QStringLiteral(" liegt vor dem Start 10:10:00")))
          << text.toStdString();
    }
  }
}

TEST(FinishTaking, SearchNarrowsTheUnplacedListAndCodesShowInTheTimeColumn) {
  RegattaBuilder regatta(1);
  fourBoats(regatta);
  TData_RaceFile& store = regatta.store();
  // Search "12" keeps GER 12 and GER 120 and drops AUT 7 and ITA 3.
  const std::vector<RaceListLine> found = UnplacedLines(store, 1, UnplacedSort::SailNumber, QStringLiteral("12"));
  ASSERT_EQ(found.size(), 2U);
  EXPECT_EQ(found[0].text, QStringLiteral("GER 12 "));  // padded to the longest sail number listed
  EXPECT_EQ(found[1].text, QStringLiteral("GER 120"));

  // Shown in the time column: a code with no time as the code, a time with ZFP as time, "-ZFP" and
  // the ZFP-Count, and a time correction in brackets after the time. M 4 has no result and is not
  // listed.
  SetResultCode(store, 1, QStringLiteral("M 2"), QStringLiteral("DNF"));
  TakeFinish(store, 1, QStringLiteral("M 1"), QDateTime(QDate(2026, 6, 1), QTime(11, 0, 0)));
  SetResultCode(store, 1, QStringLiteral("M 1"), QStringLiteral("ZFP"));
  store.Setkey(u"M 1", u"ZFP-Count", 1, 0, QStringLiteral("1"));
  store.Setkey(u"M 3", u"Zielzeit", 1, 0, QStringLiteral("11:02:00"));
  store.Setkey(u"M 3", u"Zeitkorr", 1, 0, QStringLiteral("-30"));
  const PlacedTable placed = PlacedRows(store, 1, PlacedSort::NatSailNumber);
  // Not in place mode, so the table shows time and sail number.
  EXPECT_EQ(placed.headers, (QStringList{QStringLiteral("Time"), QStringLiteral("Sailno")}));
  QStringList times;
  for (const PlacedTable::Row& row : placed.rows) {
    times.append(row.cells.front());
  }
  EXPECT_EQ(times,
            (QStringList{QStringLiteral("DNF"), QStringLiteral("11:00:00-ZFP1"), QStringLiteral("11:02:00 (-30)")}));
}

// ---- Result details ----

// Six boats with places 1..6 in a class-only race; returns the places after
// moving the boat at `from` to `to`.
QStringList placesAfterMove(int from, int to, PlaceChange change) {
  // Seven entries with places on M 1 to M 6 only; M 7 has none, and from = 0 moves M 7 in.
  RegattaBuilder regatta(1);
  regatta.master(u"Zentral_TRGTyp", QStringLiteral("Klasse"));
  TData_RaceFile& store = regatta.store();
  regatta.group(QStringLiteral("G 1"), QStringLiteral("Class"));
  for (int i = 1; i <= 7; ++i) {
    regatta.entry(QStringLiteral("M %1").arg(i), QString::number(i));
    if (i <= 6) {
      store.Setkey(QStringLiteral("M %1").arg(i), u"Zielplatz", 1, 0, QString::number(i));
    }
  }
  const QString moved = from == 0 ? QStringLiteral("M 7") : QStringLiteral("M %1").arg(from);
  // The move goes through the details, as the correction window does, and must succeed without a
  // message.
  ResultDetails details = LoadResultDetails(store, moved, 1, {});
  details.newPlace = QString::number(to);
  details.placeChange = change;
  EXPECT_FALSE(ApplyResultDetails(store, moved, 1, details).has_value());
  QStringList places;
  for (int i = 1; i <= 7; ++i) {
    places.append(key(store, QStringLiteral("M %1").arg(i), u"Zielplatz", 1));
  }
  return places;
}

TEST(ResultCorrection, ChangingAPlaceRenumbersTheOtherBoats) {
  struct Case {
    int from;
    int to;
    PlaceChange change;
    QStringList places;  // of M 1 .. M 7 afterwards
  };
  // Swap 2 to 5: M 2 takes 5 and M 3 to M 5 move up to 2 to 4. Swap 5 to 2 moves M 2 to M 4 down.
  // To 0 removes M 3's place and moves those behind up. M 7 in at 2 pushes M 2 to M 6 down one.
  // DeadHeat puts M 5 at 3 beside M 3 and moves no other boat.
  const Case cases[] = {
      {2, 5, PlaceChange::Swap, {"1", "5", "2", "3", "4", "6", ""}},
      {5, 2, PlaceChange::Swap, {"1", "3", "4", "5", "2", "6", ""}},
      {3, 0, PlaceChange::Swap, {"1", "2", "", "3", "4", "5", ""}},
      {0, 2, PlaceChange::Swap, {"1", "3", "4", "5", "6", "7", "2"}},
      {5, 3, PlaceChange::DeadHeat, {"1", "2", "3", "4", "3", "6", ""}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(placesAfterMove(c.from, c.to, c.change), c.places) << c.from << " -> " << c.to;
  }
}

TEST(ResultCorrection, NewPlaceIsBoundedByTheHighestPlacePlusOne) {
  ResultDetails details;
  // The new place may be one past the highest, so 7 passes with maxPlace 6.
  details.maxPlace = 6;
  details.newPlace = QStringLiteral("7");
  EXPECT_FALSE(BoundNewPlace(details).has_value());
  details.newPlace = QStringLiteral("8");
  // 8 is refused with the message, and newPlace is set to 6, maxPlace itself rather than 7.
  EXPECT_EQ(BoundNewPlace(details), QStringLiteral("MaxPlatz überschritten ! (max:6)"));
  EXPECT_EQ(details.newPlace, QStringLiteral("6"));
}

// The stored form gives the kind: a trailing % is a percentage, a plain number seconds, a trailing
// Y yardstick points, which leave the number text empty.
TEST(ResultCorrection, TimeCorrectionsLoadByKindAndStoreInTheFileForm) {
  RegattaBuilder regatta(1);
  fourBoats(regatta);
  TData_RaceFile& store = regatta.store();
  struct Case {
    const char* stored;
    CorrectionKind kind;
    const char* number;
    int points;
  };
  for (const Case& c : {Case{"98%", CorrectionKind::Percent, "98", 0}, Case{"-30", CorrectionKind::Seconds, "-30", 0},
                        Case{"3Y", CorrectionKind::YardstickPoints, "", 3}}) {
    store.Setkey(u"M 1", u"Zeitkorr", 1, 0, QString::fromUtf8(c.stored));
    const ResultDetails details = LoadResultDetails(store, QStringLiteral("M 1"), 1, {});
    EXPECT_TRUE(details.correctionOn) << c.stored;
    EXPECT_EQ(details.correctionKind, c.kind) << c.stored;
    EXPECT_EQ(details.correctionNumber, QString::fromUtf8(c.number)) << c.stored;
    EXPECT_EQ(details.yardstickPoints, c.points) << c.stored;
  }
  ResultDetails details = LoadResultDetails(store, QStringLiteral("M 1"), 1, {});
  // The kind loaded from "3Y" stays YardstickPoints, so 0 points are stored as "0Y", not as an
  // empty value.
  details.time = QStringLiteral("11:00:00");
  details.yardstickPoints = 0;
  ASSERT_FALSE(ApplyResultDetails(store, QStringLiteral("M 1"), 1, details).has_value());
  EXPECT_EQ(key(store, QStringLiteral("M 1"), u"Zeitkorr", 1), QStringLiteral("0Y"));

  details.correctionKind = CorrectionKind::Seconds;
  // A decimal comma is stored as a point: "2,5" becomes "2.5".
  details.correctionNumber = QStringLiteral("2,5");
  ASSERT_FALSE(ApplyResultDetails(store, QStringLiteral("M 1"), 1, details).has_value());
  EXPECT_EQ(key(store, QStringLiteral("M 1"), u"Zeitkorr", 1), QStringLiteral("2.5"));
}

TEST(ResultCorrection, AStoredCodeTheListDoesNotOfferIsKeptUnlessAnotherIsChosen) {
  RegattaBuilder regatta(1);
  fourBoats(regatta);
  TData_RaceFile& store = regatta.store();
  store.Setkey(u"M 1", u"Zielzeit", 1, 0, QStringLiteral("11:00:00"));
  store.Setkey(u"M 1", u"Status", 1, 0, QStringLiteral("RET"));
  // RET is not in the offered list, so chosenCode loads empty while storedCode holds RET.
  ResultDetails details = LoadResultDetails(store, QStringLiteral("M 1"), 1, {});
  EXPECT_EQ(details.storedCode, QStringLiteral("RET"));
  EXPECT_TRUE(details.chosenCode.isEmpty());
  details.time = QStringLiteral("11:00:05");
  // With no code chosen the stored RET is kept while the time changes; choosing "-" clears it.
  ASSERT_FALSE(ApplyResultDetails(store, QStringLiteral("M 1"), 1, details).has_value());
  EXPECT_EQ(key(store, QStringLiteral("M 1"), u"Status", 1), QStringLiteral("RET"));
  EXPECT_EQ(key(store, QStringLiteral("M 1"), u"Zielzeit", 1), QStringLiteral("11:00:05"));

  details.chosenCode = QStringLiteral("-");
  ASSERT_FALSE(ApplyResultDetails(store, QStringLiteral("M 1"), 1, details).has_value());
  EXPECT_EQ(key(store, QStringLiteral("M 1"), u"Status", 1), QString());

  // The last argument is the code chosen when the boat has none: M 3 gets DPI, M 2 keeps its
  // stored DSQ.
  store.Setkey(u"M 2", u"Status", 1, 0, QStringLiteral("DSQ"));
  EXPECT_EQ(LoadResultDetails(store, QStringLiteral("M 2"), 1, QStringLiteral("DPI")).chosenCode,
            QStringLiteral("DSQ"));
  EXPECT_EQ(LoadResultDetails(store, QStringLiteral("M 3"), 1, QStringLiteral("DPI")).chosenCode,
            QStringLiteral("DPI"));
}

TEST(ResultCorrection, AMistypedTimeIsRefusedAndAnEmptyBoxDeletesTheFinish) {
  RegattaBuilder regatta(2);
  fourBoats(regatta).raceMaster(u"Zentral_EintaegigeWf", 2, QStringLiteral("N"));
  TData_RaceFile& store = regatta.store();
  store.Setkey(u"M 1", u"Zielzeit", 1, 0, QStringLiteral("11:00:00"));
  ResultDetails details = LoadResultDetails(store, QStringLiteral("M 1"), 1, QStringLiteral("DPI"));
  details.time = QStringLiteral("11:6x:00");
  // "11:6x:00" returns a message and writes nothing, not even the default code DPI.
  EXPECT_TRUE(ApplyResultDetails(store, QStringLiteral("M 1"), 1, details).has_value());
  EXPECT_EQ(key(store, QStringLiteral("M 1"), u"Zielzeit", 1), QStringLiteral("11:00:00"));
  EXPECT_EQ(key(store, QStringLiteral("M 1"), u"Status", 1), QString());  // nothing was written

  // Hours and minutes read as 11:05:00.
  details.time = QStringLiteral("11:05");
  EXPECT_FALSE(ApplyResultDetails(store, QStringLiteral("M 1"), 1, details).has_value());
  EXPECT_EQ(key(store, QStringLiteral("M 1"), u"Zielzeit", 1), QStringLiteral("11:05:00"));

  // A blank mask deletes the finish, and the default DPI is stored as the code.
  details.time = QStringLiteral("  :  :  ");
  EXPECT_FALSE(ApplyResultDetails(store, QStringLiteral("M 1"), 1, details).has_value());
  EXPECT_EQ(key(store, QStringLiteral("M 1"), u"Zielzeit", 1), QString());
  EXPECT_EQ(key(store, QStringLiteral("M 1"), u"Status", 1), QStringLiteral("DPI"));

  // Race 2 is not a one-day race, so the stored date is split into the date box (dd.mm.yyyy) and
  // the time box, and saving joins them back unchanged.
  store.Setkey(u"M 2", u"Zielzeit", 2, 0, QStringLiteral("2026-06-02 09:00:00"));
  details = LoadResultDetails(store, QStringLiteral("M 2"), 2, {});
  EXPECT_EQ(details.date, QStringLiteral("02.06.2026"));
  EXPECT_EQ(details.time, QStringLiteral("09:00:00"));
  ASSERT_FALSE(ApplyResultDetails(store, QStringLiteral("M 2"), 2, details).has_value());
  EXPECT_EQ(key(store, QStringLiteral("M 2"), u"Zielzeit", 2), QStringLiteral("2026-06-02 09:00:00"));
}

TEST(ResultCorrection, CodeDetailsAreStoredWithADecimalPoint) {
  RegattaBuilder regatta(1);
  fourBoats(regatta);
  TData_RaceFile& store = regatta.store();
  // DPI points typed with a comma are stored with a point and load back with two decimals and a
  // comma: "2,5" to "2.5" to "2,50".
  ResultDetails details = LoadResultDetails(store, QStringLiteral("M 1"), 1, QStringLiteral("DPI"));
  details.dpiPoints = QStringLiteral("2,5");
  ASSERT_FALSE(ApplyResultDetails(store, QStringLiteral("M 1"), 1, details).has_value());
  EXPECT_EQ(key(store, QStringLiteral("M 1"), u"DPI-Points", 1), QStringLiteral("2.5"));
  EXPECT_EQ(LoadResultDetails(store, QStringLiteral("M 1"), 1, {}).dpiPoints, QStringLiteral("2,50"));

  // RDG with individual redress and no points leaves the stored RDG-Type RDGa as it was.
  store.Setkey(u"M 2", u"RDG-Type", 1, 0, QStringLiteral("RDGa"));
  details = LoadResultDetails(store, QStringLiteral("M 2"), 1, {});
  details.chosenCode = QStringLiteral("RDG");
  details.redressKind = RedressKind::Individual;
  details.redressPoints = QString();
  ASSERT_FALSE(ApplyResultDetails(store, QStringLiteral("M 2"), 1, details).has_value());
  EXPECT_EQ(key(store, QStringLiteral("M 2"), u"RDG-Type", 1), QStringLiteral("RDGa"));

  // SCP with count 2 and 20 % loads back as typed, and the code text joins code and count as
  // "SCP2".
  details.chosenCode = QStringLiteral("SCP");
  details.penaltyCount = 2;
  details.penaltyPercent = QStringLiteral("20");
  ASSERT_FALSE(ApplyResultDetails(store, QStringLiteral("M 2"), 1, details).has_value());
  const ResultDetails reloaded = LoadResultDetails(store, QStringLiteral("M 2"), 1, {});
  EXPECT_EQ(reloaded.penaltyCount, 2);
  EXPECT_EQ(reloaded.penaltyPercent, QStringLiteral("20"));
  EXPECT_EQ(ResultCodeText(store, QStringLiteral("M 2"), 1), QStringLiteral("SCP2"));
}

TEST(ResultCorrection, APursuitRaceTakesPlacesAndClearsTheTimeCorrection) {
  RegattaBuilder regatta(1);
  // KanguruhStart Y marks race 1 as a pursuit race; its details load in place mode, and with no
  // boat placed yet maxPlace is 1.
  fourBoats(regatta).raceMaster(u"KanguruhStart", 1, QStringLiteral("Y"));
  TData_RaceFile& store = regatta.store();
  store.Setkey(u"M 1", u"Zeitkorr", 1, 0, QStringLiteral("-30"));
  ResultDetails details = LoadResultDetails(store, QStringLiteral("M 1"), 1, {});
  ASSERT_TRUE(details.placeMode);
  EXPECT_EQ(details.maxPlace, 1);
  details.newPlace = QStringLiteral("1");
  // Applying a place clears the stored Zeitkorr.
  ASSERT_FALSE(ApplyResultDetails(store, QStringLiteral("M 1"), 1, details).has_value());
  EXPECT_EQ(key(store, QStringLiteral("M 1"), u"Zeitkorr", 1), QString());
  EXPECT_EQ(key(store, QStringLiteral("M 1"), u"Zielplatz", 1), QStringLiteral("1"));
}

// ---- Race settings and the race definition grid ----

TEST(RaceSettings, SwitchCellsStoreOnlyYesNoOrEmpty) {
  // RaceDefinitionRows gives one row of cells per race; WriteRaceDefinitionCell stores one cell of
  // a race and returns the text it stored.
  RegattaBuilder regatta(1);
  TData_RaceFile& store = regatta.store();
  struct Case {
    int column;
    const char* typed;
    const char* stored;
  };
  // Day race reads "j" and "x" as Y and "n" as N; pursuit reads "x" as N and only "y" as Y; an
  // empty discard cell stays empty; "J" becomes Y; points factor "9.99" is stored as "9.9999".
  for (const Case& c :
       {Case{kDayRaceColumn, "j", "Y"}, Case{kDayRaceColumn, "x", "Y"}, Case{kDayRaceColumn, "n", "N"},
        Case{kPursuitColumn, "x", "N"}, Case{kPursuitColumn, "y", "Y"}, Case{kDiscardableColumn, "", ""},
        Case{kMarkScoringColumn, "J", "Y"}, Case{kPointsFactorColumn, "9.99", "9.9999"}}) {
    // The row is read afresh for each case, so only the one typed cell differs from the store.
    QStringList row = RaceDefinitionRows(store).front();
    row[c.column] = QString::fromUtf8(c.typed);
    EXPECT_EQ(WriteRaceDefinitionCell(store, 1, c.column, row), QString::fromUtf8(c.stored)) << c.typed;
  }
  // With every handicap switch set to N, and the second value of the Yardstick switch too, mark
  // scoring cannot be switched on: Y is stored as N.
  for (QStringView off :
       {u"Zentral_YSZFunktionen", u"Zentral_ORCFunktionen", u"Zentral_IMSFunktionen", u"Zentral_TCFFunktionen"}) {
    store.Setkey(u"STAMMDATEN", off, 0, 0, QStringLiteral("N"));
  }
  store.Setkey(u"STAMMDATEN", u"Zentral_YSZFunktionen", 0, 1, QStringLiteral("N"));
  QStringList row = RaceDefinitionRows(store).front();
  row[kMarkScoringColumn] = QStringLiteral("Y");
  EXPECT_EQ(WriteRaceDefinitionCell(store, 1, kMarkScoringColumn, row), QStringLiteral("N"));
}

// Date and time are separate cells joined into one wettfahrtstart value; an empty time stores the
// date alone.
TEST(RaceSettings, StartDatesAndTimesAreStoredByPartAndAnUnreadableDateBlocksClosing) {
  RegattaBuilder regatta(2);
  TData_RaceFile& store = regatta.store();
  std::vector<QStringList> rows = RaceDefinitionRows(store);
  // A new regatta's races start at 10:00:00.
  EXPECT_EQ(rows[0][kStartTimeColumn], QStringLiteral("10:00:00"));
  rows[0][kStartDateColumn] = QStringLiteral("01.06.2026");
  rows[0][kStartTimeColumn] = QString();
  WriteRaceDefinitionCell(store, 1, kStartTimeColumn, rows[0]);
  EXPECT_EQ(key(store, QStringLiteral("STAMMDATEN"), u"wettfahrtstart", 1), QStringLiteral("2026-06-01"));
  // A date with an empty time is a valid pair, so no cell is reported.
  EXPECT_FALSE(FirstInvalidStartCell(rows, u"dd.mm.yyyy").has_value());
  rows[0][kStartTimeColumn] = QStringLiteral("14:30");
  WriteRaceDefinitionCell(store, 1, kStartTimeColumn, rows[0]);
  EXPECT_EQ(key(store, QStringLiteral("STAMMDATEN"), u"wettfahrtstart", 1), QStringLiteral("2026-06-01 14:30:00"));
  EXPECT_FALSE(FirstInvalidStartCell(rows, u"dd.mm.yyyy").has_value());

  // 31.02.2026 is no real day; FirstInvalidStartCell reports row 2, counting races from one, and
  // the date column.
  rows[1][kStartDateColumn] = QStringLiteral("31.02.2026");
  const auto invalid = FirstInvalidStartCell(rows, u"dd.mm.yyyy");
  ASSERT_TRUE(invalid.has_value());
  EXPECT_EQ(invalid->row, 2);
  EXPECT_EQ(invalid->column, kStartDateColumn);

  // A time no clock shows is not stored wrapped round (25:61:00 as 02:01:00).
  rows[1][kStartDateColumn] = QString();
  rows[1][kStartTimeColumn] = QStringLiteral("25:61:00");
  // 25:61:00 leaves race 2's start at 10:00:00, and the cell is still reported as invalid.
  WriteRaceDefinitionCell(store, 2, kStartTimeColumn, rows[1]);
  EXPECT_EQ(key(store, QStringLiteral("STAMMDATEN"), u"wettfahrtstart", 2), QStringLiteral("10:00:00"));
  EXPECT_TRUE(FirstInvalidStartCell(rows, u"dd.mm.yyyy").has_value());
}

TEST(RaceRecord, DayRaceIsNormalisedAndGroupStartsShowWithTheirDateWhenPastMidnight) {
  RegattaBuilder regatta(1);
  fourBoats(regatta);
  TData_RaceFile& store = regatta.store();
  store.Setkey(u"G 1", u"freigabe", 1, 0, QStringLiteral("Y"));
  // G 1 is released for race 1 with an offset of 0:15:00, so its column starts at 10:00:00 + 15
  // min = 10:15:00.
  store.Setkey(u"G 1", u"RelStartzeit", 1, 0, QStringLiteral("0:15:00"));
  RaceRecord record = ReadRaceRecord(store, 1);
  EXPECT_EQ(record.start.time, QStringLiteral("10:00:00"));
  // "x" for day race is stored as Y, and the wind speed as typed.
  record.dayRace = QStringLiteral("x");
  record.windSpeed = QStringLiteral("12");
  WriteRaceRecord(store, 1, record);
  EXPECT_EQ(key(store, QStringLiteral("STAMMDATEN"), u"Zentral_EintaegigeWf", 1), QStringLiteral("Y"));
  EXPECT_EQ(key(store, QStringLiteral("STAMMDATEN"), u"wettfahrtwinds", 1), QStringLiteral("12"));
  std::vector<RaceGroupColumn> columns = RaceGroupColumns(store, 1);
  ASSERT_EQ(columns.size(), 1U);
  EXPECT_EQ(columns[0].start, QStringLiteral("10:15:00"));

  // 23:50:00 plus 15 minutes passes midnight; in a race over several days the group start is shown
  // with its date, 02.06.2026 00:05:00.
  store.Setkey(u"STAMMDATEN", u"wettfahrtstart", 1, 0, QStringLiteral("2026-06-01 23:50:00"));
  store.Setkey(u"STAMMDATEN", u"Zentral_EintaegigeWf", 1, 0, QStringLiteral("N"));
  columns = RaceGroupColumns(store, 1);
  EXPECT_EQ(columns[0].start, QStringLiteral("02.06.2026 00:05:00"));
}

TEST(RaceRecord, StartTimesThatDoNotReadAreNotStoredButNamed) {
  struct Case {
    const char* name;
    const char* date;
    const char* time;
    const char* stored;  // the start afterwards; it was 10:00:00
  };
  // "_" marks an unfilled place in the mask. A start that reads is stored (14:30 as 14:30:00, a
  // blank mask clears it); any other start leaves 10:00:00 in place.
  const Case cases[] = {
      {"time of day", "__.__.____", "10:30:00", "10:30:00"},
      {"hours and minutes", "__.__.____", "14:30", "14:30:00"},
      {"left blank", "__.__.____", "__:__:__", ""},
      {"hour 25", "__.__.____", "25:61:00", "10:00:00"},
      {"all nines", "", "99:99:99", "10:00:00"},
      {"half typed", "", "10:3_:__", "10:00:00"},
      {"a day that does not exist", "31.02.2026", "10:30:00", "10:00:00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RegattaBuilder regatta(1);
    fourBoats(regatta);
    TData_RaceFile& store = regatta.store();
    RaceRecord record = ReadRaceRecord(store, 1);
    record.start = {QString::fromUtf8(c.date), QString::fromUtf8(c.time)};
    WriteRaceRecord(store, 1, record);
    EXPECT_EQ(key(store, QStringLiteral("STAMMDATEN"), u"wettfahrtstart", 1), QString::fromUtf8(c.stored));
    const std::optional<QString> error = RaceRecordTimeError(store, 1, record);
    // An error is expected exactly when the start stayed 10:00:00, which here means it was
    // refused.
    EXPECT_EQ(error.has_value(), QString::fromUtf8(c.stored) == u"10:00:00");
  }
  RegattaBuilder regatta(1);
  fourBoats(regatta);
  RaceRecord record = ReadRaceRecord(regatta.store(), 1);
  record.start.time = QStringLiteral("25:61:00");
  // The message quotes the typed time and says that nothing was saved.
  EXPECT_EQ(RaceRecordTimeError(regatta.store(), 1, record),
            QStringLiteral("Keine gültige Startzeit: \"25:61:00\"\nEs wurde nichts gespeichert."));
}

TEST(RaceRecord, AGroupTimeThatDoesNotReadIsRefused) {
  RegattaBuilder regatta(1);
  fourBoats(regatta);
  TData_RaceFile& store = regatta.store();
  // A group's own start keeps the same rules: a valid time is stored and returns no message.
  EXPECT_EQ(WriteGroupRaceTime(store, 1, QStringLiteral("G 1"), GroupRaceTime::Start, QStringLiteral("10:20:00")),
            std::nullopt);
  EXPECT_EQ(key(store, QStringLiteral("G 1"), u"ClassWettfahrtstart", 1), QStringLiteral("10:20:00"));
  // A time no clock shows returns the message and keeps 10:20:00.
  EXPECT_EQ(WriteGroupRaceTime(store, 1, QStringLiteral("G 1"), GroupRaceTime::Start, QStringLiteral("25:61:00")),
            QStringLiteral("Keine gültige Startzeit: \"25:61:00\"\nEs wurde nichts gespeichert."));
  EXPECT_EQ(key(store, QStringLiteral("G 1"), u"ClassWettfahrtstart", 1), QStringLiteral("10:20:00"));
  // An empty time clears the key; hours and minutes get ":00" added.
  EXPECT_EQ(WriteGroupRaceTime(store, 1, QStringLiteral("G 1"), GroupRaceTime::Start, QString()), std::nullopt);
  EXPECT_EQ(key(store, QStringLiteral("G 1"), u"ClassWettfahrtstart", 1), QString());
  EXPECT_EQ(WriteGroupRaceTime(store, 1, QStringLiteral("G 1"), GroupRaceTime::Start, QStringLiteral("10:25")),
            std::nullopt);
  EXPECT_EQ(key(store, QStringLiteral("G 1"), u"ClassWettfahrtstart", 1), QStringLiteral("10:25:00"));
}

// ---- Exchange files ----

TEST(RaceExchange, ExportedBoatsReadBackWithTheirTimesAndLinesWithoutResultsAreLeftAlone) {
  RegattaBuilder regatta(1);
  fourBoats(regatta);
  TData_RaceFile& store = regatta.store();
  QStringList lines = ExportUnplacedLines(store, 1, UnplacedSort::NatSailNumber);
  ASSERT_EQ(lines.size(), 8);
  EXPECT_EQ(lines[0], QStringLiteral("#Importcode: TALVO ng V1.00"));
  EXPECT_EQ(lines[3], QStringLiteral("TRGID;Sailno;helmsman;Boatname;Result-Time;Result-Day"));
  ASSERT_TRUE(IsExchangeFile(lines));
  // The timing device filled in the Result-Time of three boats and left the others.
  const auto filled = [](const QString& line, const QString& result) {
    QStringList fields = line.split(u';');
    fields[4] = result;
    return fields.join(u';');
  };
  lines[4] = filled(lines[4], QStringLiteral("11:02:03"));
  lines[5] = filled(lines[5], QStringLiteral("DNF"));
  lines[6] = filled(lines[6], QStringLiteral("ZFP"));
  // Two boats are taken, the time and the DNF; ZFP cannot be imported and gives the one message.
  const ExchangeImport import = ImportExchangeLines(store, 1, lines, QDateTime(QDate(2026, 6, 1), QTime(12, 0, 0)));
  EXPECT_EQ(import.taken, 2);
  ASSERT_EQ(import.messages.size(), 1);
  EXPECT_TRUE(
      GermanText(import.messages[0]).startsWith(QStringLiteral("ACHTUNG Status ZFP kann nicht importiert werden!")));
  // The first field of each boat line is its TRGID.
  const QString first = lines[4].section(u';', 0, 0);
  const QString second = lines[5].section(u';', 0, 0);
  EXPECT_EQ(key(store, first, u"Zielzeit", 1), QStringLiteral("11:02:03"));
  EXPECT_EQ(key(store, second, u"Status", 1), QStringLiteral("DNF"));
  // The boat with no result gets no finish, and its line is returned unchanged; a taken line gets
  // ";Bib found - time asigned" appended.
  EXPECT_EQ(key(store, lines[7].section(u';', 0, 0), u"Zielzeit", 1), QString());
  EXPECT_TRUE(import.lines[4].endsWith(QStringLiteral(";Bib found - time asigned")));
  EXPECT_EQ(import.lines[7], lines[7]);
}

TEST(RaceExchange, AFinishOfHoursAndMinutesIsThatTimeOfDay) {
  RegattaBuilder regatta(1);
  fourBoats(regatta);
  TData_RaceFile& store = regatta.store();
  // "11:02" reads as the time of day 11:02:00, not as an offset from the start.
  const QStringList lines{QStringLiteral("#Importcode: TALVO ng V1.00"),
                          QStringLiteral("TRGID;Sailno;helmsman;Boatname;Result-Time;Result-Day"),
                          QStringLiteral("M 2;;;;11:02;")};
  const ExchangeImport import = ImportExchangeLines(store, 1, lines, QDateTime(QDate(2026, 6, 1), QTime(12, 0, 0)));
  EXPECT_EQ(import.taken, 1);
  EXPECT_EQ(key(store, QStringLiteral("M 2"), u"Zielzeit", 1), QStringLiteral("11:02:00"));
}

TEST(RaceExchange, AFileWithoutResultColumnsTimesEveryListedBoatByTheClock) {
  RegattaBuilder regatta(1);
  fourBoats(regatta);
  TData_RaceFile& store = regatta.store();
  const QStringList lines{QStringLiteral("#Importcode: TALVO ng V1.00"), QStringLiteral("TRGID;Sailno"),
                          QStringLiteral("M 2;AUT 7"), QStringLiteral("Bib 17 without separator")};
  const ExchangeImport import = ImportExchangeLines(store, 1, lines, QDateTime(QDate(2026, 6, 1), QTime(12, 0, 1)));
  EXPECT_EQ(import.taken, 1);
  EXPECT_EQ(key(store, QStringLiteral("M 2"), u"Zielzeit", 1), QStringLiteral("12:00:01"));
  ASSERT_EQ(import.messages.size(), 1);
  EXPECT_EQ(GermanText(import.messages[0]), QStringLiteral("Error in Line 4/4\rBib 17 without separator"));
}

TEST(RaceExchange, ALineThatCannotBeReadTakesNothingAndIsNamedByItsNumber) {
  struct Case {
    const char* name;
    QString line;  // line 5 of 6, between two good ones
    QString error;
  };
  const Case cases[] = {
      {"an unknown ID", QStringLiteral("M 9;;;;11:00:00;"), QStringLiteral("Unbekannte ID: M 9")},
      {"a time no clock shows", QStringLiteral("M 3;;;;25:99:00;"),
       QStringLiteral("Keine gültige Zielzeit: 25:99:00 (M 3)")},
      {"an unreadable time", QStringLiteral("M 3;;;;later;"), QStringLiteral("Keine gültige Zielzeit: later (M 3)")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RegattaBuilder regatta(1);
    fourBoats(regatta);
    TData_RaceFile& store = regatta.store();
    const QByteArray before = store.document().serialize();
    const QStringList lines{QStringLiteral("#Importcode: TALVO ng V1.00"),
                            QStringLiteral("#Comment"),
                            QStringLiteral("TRGID;Sailno;helmsman;Boatname;Result-Time;Result-Day"),
                            QStringLiteral("M 2;;;;11:02:03;"),
                            c.line,
                            QStringLiteral("M 4;;;;DNF;")};
    const ExchangeImport import = ImportExchangeLines(store, 1, lines, QDateTime(QDate(2026, 6, 1), QTime(12, 0, 0)));
    ASSERT_EQ(import.errors.size(), 1);
    EXPECT_EQ(import.errors[0].line, 5);
    EXPECT_EQ(import.errors[0].text(), c.error);
    EXPECT_EQ(import.taken, 0);
    EXPECT_EQ(import.lines, lines);
    EXPECT_EQ(store.document().serialize(), before);
  }
}

TEST(RaceExchange, ABoatWithAResultIsCountedAsAlreadyTimed) {
  RegattaBuilder regatta(1);
  fourBoats(regatta);
  TData_RaceFile& store = regatta.store();
  // M 2 already has DNS, and M 3's second line comes after its first was taken; both count as
  // already timed, and neither is overwritten.
  SetResultCode(store, 1, QStringLiteral("M 2"), QStringLiteral("DNS"));
  const QStringList lines{QStringLiteral("#Importcode: TALVO ng V1.00"),
                          QStringLiteral("TRGID;Sailno;helmsman;Boatname;Result-Time;Result-Day"),
                          QStringLiteral("M 2;;;;11:02:03;"), QStringLiteral("M 3;;;;11:02:04;"),
                          QStringLiteral("M 3;;;;11:09:09;")};
  const ExchangeImport import = ImportExchangeLines(store, 1, lines, QDateTime(QDate(2026, 6, 1), QTime(12, 0, 0)));
  EXPECT_TRUE(import.errors.isEmpty());
  EXPECT_EQ(import.taken, 1);
  EXPECT_EQ(import.alreadyTimed, 2);
  EXPECT_EQ(key(store, QStringLiteral("M 3"), u"Zielzeit", 1), QStringLiteral("11:02:04"));
  EXPECT_EQ(key(store, QStringLiteral("M 2"), u"Status", 1), QStringLiteral("DNS"));
}

// Only boats with a result are listed, so four lines: import code, column header, and one line
// each for M 2 and M 4.
TEST(RaceExchange, TheRaceExportListsPlacesOrCodes) {
  RegattaBuilder regatta(1);
  regatta.master(u"Zentral_TRGTyp", QStringLiteral("Klasse"));
  TData_RaceFile& store = regatta.store();
  fourBoats(regatta);
  TakeFinish(store, 1, QStringLiteral("M 2"), {});
  SetResultCode(store, 1, QStringLiteral("M 4"), QStringLiteral("DNF"));
  const QStringList lines = ExportRaceLines(store, 1);
  ASSERT_EQ(lines.size(), 4);
  EXPECT_EQ(lines[1], QStringLiteral("TRGID;Sailno;Result"));
  // Class-only, so a placed boat exports its place and a coded one its code.
  EXPECT_TRUE(lines.contains(QStringLiteral("M 2;AUT 7;1")));
  EXPECT_TRUE(lines.contains(QStringLiteral("M 4;ITA 3;DNF")));
}

// A ";" typed into a sail number or a name must not give a line more fields
// than its header: the file would not read back.
TEST(RaceExchange, ASemicolonInASailNumberOrNameStillReadsBack) {
  // Puts a ";" into M 2's sail number, boat name and helm.
  const auto boats = [](RegattaBuilder& regatta) -> TData_RaceFile& {
    regatta.master(u"Zentral_TRGTyp", QStringLiteral("Klasse"));
    fourBoats(regatta);
    regatta.store().Setkey(u"M 2", u"SegelNr", 0, 0, QStringLiteral("AUT 7;8"));
    regatta.store().Setkey(u"M 2", u"Bootsname", 0, 0, QStringLiteral("Wind;Welle"));
    regatta.store().Setkey(u"M 2", u"Steuermann", 0, 0, QStringLiteral("Meier;Hans"));
    return regatta.store();
  };
  // The count of ";" is the field count less one, so equal counts mean equal fields.
  const auto fieldsOf = [](const QString& line) { return line.count(u';'); };
  RegattaBuilder before(1);
  TData_RaceFile& store = boats(before);
  // Each sort order of the unplaced export is checked.
  for (const UnplacedSort sort : {UnplacedSort::NatSailNumber, UnplacedSort::SailNumber, UnplacedSort::StartNumber,
                                  UnplacedSort::BoatName, UnplacedSort::Helm}) {
    SCOPED_TRACE(static_cast<int>(sort));
    const QStringList lines = ExportUnplacedLines(store, 1, sort);
    const auto lineOf = [&](QStringView id) {
      return *std::find_if(lines.begin(), lines.end(), [&](const QString& line) { return line.startsWith(id); });
    };
    // M 2's line must split into as many fields as M 1's.
    EXPECT_EQ(fieldsOf(lineOf(u"M 2;")), fieldsOf(lineOf(u"M 1;"))) << lineOf(u"M 2;").toStdString();
  }
  TakeFinish(store, 1, QStringLiteral("M 2"), {});
  const QStringList results = ExportRaceLines(store, 1);
  // mid(2) skips the import code and the column header.
  for (const QString& line : results.mid(2)) {
    EXPECT_EQ(fieldsOf(line), fieldsOf(results[1])) << line.toStdString();
  }
  // A second store with the same boats reads the export back: it must parse without errors and
  // give M 2 place 1.
  RegattaBuilder after(1);
  TData_RaceFile& other = boats(after);
  const ExchangeImport import = ImportExchangeLines(other, 1, results, QDateTime(QDate(2026, 6, 1), QTime(12, 0, 0)));
  EXPECT_TRUE(import.errors.isEmpty());
  EXPECT_EQ(import.taken, 1);
  EXPECT_EQ(key(other, QStringLiteral("M 2"), u"Zielplatz", 1), QStringLiteral("1"));
}

}  // namespace
}  // namespace trg::core
