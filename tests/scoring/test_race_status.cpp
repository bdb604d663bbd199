// The protest time limit of a group's race: minutes after its last finisher,
// a clock time fixed for the race, none without a finisher; and how a race
// stands (provisional until marked final).
#include "core/scoring/race_status.h"

#include "support/regatta_builder.h"

#include <gtest/gtest.h>

namespace trg::core {
namespace {

// Seconds since midnight as an optional, the type ProtestDeadline returns, e.g. at(16, 42) = 57600
// + 2520 = 60120.
std::optional<std::int64_t> at(int h, int m, int s = 0) { return std::int64_t{h} * 3600 + m * 60 + s; }

TEST(RaceStatus, ProtestDeadlineFromItsRule) {
  struct Case {
    const char* name;
    ProtestTimeRule rule;
    std::optional<std::int64_t> deadline;
  };
  // Each rule gives the last finish, the minutes allowed and an optional fixed clock time.
  // 16:41:01 + 60 min is 17:41:01 and goes up to 17:42. 23:30:10 + 45 min is 00:15:10, which goes
  // up to 00:16. Without a last finish there is no limit, whatever else is set.
  const Case cases[] = {
      {"an hour after the last finisher", {at(16, 42), 60, std::nullopt}, at(17, 42)},
      {"rounded up to the whole minute as posted", {at(16, 41, 1), 60, std::nullopt}, at(17, 42)},
      {"the regatta's own minutes", {at(16, 42), 90, std::nullopt}, at(18, 12)},
      {"a fixed clock time replaces the minutes", {at(16, 42), 60, at(18, 0)}, at(18, 0)},
      {"past midnight the clock wraps", {at(23, 30, 10), 45, std::nullopt}, at(0, 16)},
      {"no finisher, no limit", {std::nullopt, 60, std::nullopt}, std::nullopt},
      {"no finisher, no limit even with a fixed time", {std::nullopt, 60, at(18, 0)}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ProtestDeadline(c.rule), c.deadline);
  }
}

// Group G 1 has finished race 1 (last boat 11:10:12) and race 2 (last boat
// 12:30:00, but the race has a fixed limit); G 2 has no finisher in race 1.
test::RegattaBuilder twoGroups() {
  // Two races and two groups, each boat on yardstick 100. M 3 belongs to G 2 through its group
  // list "G 2;" and has DNF in race 1.
  test::RegattaBuilder regatta(2);
  regatta.group(QStringLiteral("G 1"), QStringLiteral("Yardstick")).group(u"G 2"_qs, u"Yardstick"_qs);
  regatta.entry(QStringLiteral("M 1"), QStringLiteral("7")).results(u"M 1"_qs, {u"11:02:00"_qs, u"12:30:00"_qs});
  regatta.entry(QStringLiteral("M 2"), QStringLiteral("8")).results(u"M 2"_qs, {u"11:10:12"_qs, u"12:20:00"_qs});
  regatta.entry(QStringLiteral("M 3"), QStringLiteral("9"), QStringLiteral("G 2;")).results(u"M 3"_qs, {u"DNF"_qs});
  regatta.set(u"M 1", u"Yardstick", 0, 0, u"100"_qs).set(u"M 2", u"Yardstick", 0, 0, u"100"_qs);
  regatta.set(u"M 3", u"Yardstick", 0, 0, u"100"_qs);
  // The clock time fixed for race 2.
  regatta.raceMaster(u"ProtestfristZeit", 2, QStringLiteral("14:15:00"));
  return regatta;
}

TEST(RaceStatus, GroupProtestDeadlineAndLine) {
  test::RegattaBuilder regatta = twoGroups();
  const TData_RaceFile& store = regatta.store();
  // The last finisher's 11:10:12 plus 60 minutes, the default when the regatta sets none, gives
  // 12:10:12, rounded up to 12:11.
  EXPECT_EQ(GroupProtestDeadline(store, u"G 1"_qs, 1), at(12, 11));
  EXPECT_EQ(GroupProtestDeadline(store, u"G 1"_qs, 2), at(14, 15));
  // G 2's only result is a DNF, so there is no limit.
  EXPECT_EQ(GroupProtestDeadline(store, u"G 2"_qs, 1), std::nullopt);
  EXPECT_EQ(ProtestDeadlineLine(u"ILCA 7"_qs, *at(17, 42)), u"Protestfrist ILCA 7: bis 17:42");
  // Sets the regatta-wide minutes. store refers to the builder's data, so the next call already
  // sees 30: 11:40:12, rounded up to 11:41.
  regatta.master(u"Protestfrist", QStringLiteral("30"));
  EXPECT_EQ(GroupProtestDeadline(store, u"G 1"_qs, 1), at(11, 41));
}

TEST(RaceStatus, ProvisionalUntilMarkedFinal) {
  test::RegattaBuilder regatta = twoGroups();
  EXPECT_FALSE(AnyRaceFinal(regatta.store()));
  EXPECT_EQ(CurrentRaceState(regatta.store(), u"G 1"_qs, 1), RaceState::Provisional);
  // Finality is set per group and race: only race 1 of G 1 becomes final, and race 2 stays
  // provisional.
  regatta.set(u"G 1", u"WettfahrtEndgueltig", 1, 0, u"Y"_qs);
  EXPECT_TRUE(AnyRaceFinal(regatta.store()));
  EXPECT_EQ(CurrentRaceState(regatta.store(), u"G 1"_qs, 1), RaceState::Final);
  EXPECT_EQ(CurrentRaceState(regatta.store(), u"G 1"_qs, 2), RaceState::Provisional);
  EXPECT_EQ(RaceStateText(RaceState::Running), u"läuft");
}

}  // namespace
}  // namespace trg::core
