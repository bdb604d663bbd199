// A stored switch reads one way everywhere: as the engine reads it.
#include "core/store/master_data.h"

#include "core/base/edit_masks.h"
#include "core/courses/course_settings.h"
#include "core/races/race_settings.h"
#include "core/races/start_time_grid.h"
#include "core/scoring/single_race.h"

#include "support/regatta_builder.h"

#include <gtest/gtest.h>

namespace trg::core {
namespace {

TEST(MasterData, OnlyYIsOn) {
  struct Case {
    const char16_t* stored;
    bool on;
  };
  const Case cases[] = {{u"Y", true},  {u" Y\t", true}, {u"N", false},   {u"", false},
                        {u"y", false}, {u"J", false},   {u"YES", false}, {u"1", false}};
  for (const Case& c : cases) {
    EXPECT_EQ(IsYes(QStringView(c.stored)), c.on) << QString::fromUtf16(c.stored).toStdString();
  }
  EXPECT_EQ(YesNo(true), u"Y");
  EXPECT_EQ(YesNo(false), u"N");
}

// The two readers of a switch: on unless "N", and on only by "Y".
TEST(MasterData, TheTwoReadersOfASwitch) {
  struct Case {
    const char* stored;
    bool onUnlessN;
    bool onOnlyByY;
  };
  const Case cases[] = {{"N", false, false}, {"Y", true, true},   {"n", true, false},
                        {"J", true, false},  {"NO", true, false}, {"0", true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    EXPECT_EQ(!IsNo(QString::fromLatin1(c.stored)), c.onUnlessN);
    test::RegattaBuilder regatta(1);
    regatta.raceMaster(u"KanguruhStart", 1, QString::fromLatin1(c.stored));
    EXPECT_EQ(MasterSwitchOnUnlessN(regatta.store(), u"KanguruhStart", 1), c.onUnlessN);
    EXPECT_EQ(MasterSwitch(regatta.store(), u"KanguruhStart", 1), c.onOnlyByY);
  }
  EXPECT_TRUE(IsNo(u" N\t"));
  EXPECT_FALSE(IsNo(u""));
}

// A group's release for a race is a switch on only by "Y", for the engine,
// the course windows, the pick-up sources and the lists alike.
TEST(MasterData, AGroupSailsARaceOnlyByY) {
  struct Case {
    const char* stored;
    bool sails;
  };
  const Case cases[] = {{"Y", true}, {"N", false}, {"y", false}, {"J", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    test::RegattaBuilder regatta(2);
    regatta.group(QStringLiteral("G 1"), QStringLiteral("Yardstick"));
    regatta.set(u"G 1", u"freigabe", 2, 0, QString::fromLatin1(c.stored));
    EXPECT_EQ(GroupSailsRace(regatta.store(), u"G 1", 2), c.sails);
    const std::vector<int> sailed = c.sails ? std::vector<int>{1, 2} : std::vector<int>{1};
    EXPECT_EQ(SailedRaces(regatta.store(), QStringLiteral("G 1")), sailed);
  }
}

// A hand-edited "y": the race window, its grids and the lists take times
// with a date, and the engine refuses the value rather than guessing.
TEST(MasterData, AHandEditedOneDaySwitchReadsAlikeEverywhere) {
  test::RegattaBuilder regatta(2);
  regatta.group(QStringLiteral("G 1"), QStringLiteral("Class")).entry(QStringLiteral("M 1"), QStringLiteral("1"));
  regatta.results(QStringLiteral("M 1"), {QStringLiteral("11:00:00"), QStringLiteral("11:00:00")});
  regatta.raceMaster(u"Zentral_EintaegigeWf", 1, QStringLiteral("y"));
  const TData_RaceFile& store = regatta.store();

  EXPECT_FALSE(IsOneDayRace(store, 1));
  EXPECT_TRUE(IsOneDayRace(store, 2));  // the default
  EXPECT_FALSE(ReadRaceOptions(store, 1).oneDay);
  EXPECT_EQ(StartTimeEditMask(store, StartTimeGrid::kTimeRow, 1), QStringLiteral("999:99:99;_"));
  EXPECT_EQ(StartTimeEditMask(store, StartTimeGrid::kTimeRow, 2), TimeEditMask());

  wDataType race;
  wErgType results;
  const QString error =
      SingleRaceCalculation(store, QStringLiteral("G 1"), {}, QStringLiteral("1"), race, results, false);
  EXPECT_TRUE(error.startsWith(u"[E:626]")) << error.toStdString();
}

}  // namespace
}  // namespace trg::core
