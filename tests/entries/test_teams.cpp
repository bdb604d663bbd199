// Team names and membership as the team window sets them.
#include "core/entries/teams.h"

#include "support/regatta_builder.h"

#include <gtest/gtest.h>

namespace trg::core {
namespace {

// Team names are compared with case, so "Blau" and "BLAU" are two teams. They are listed sorted by
// code point, once each, and the empty name is left out. IsInTeam ignores case, so M 2 ("BLAU") is
// in "Blau".
TEST(Teams, NamesDifferingInCaseAreTwoTeamsWithTheSameBoats) {
  test::RegattaBuilder regatta(1);
  for (const auto& [id, team] :
       {std::pair{u"M 1", u"Blau"}, {u"M 2", u"BLAU"}, {u"M 3", u"Rot"}, {u"M 4", u"Blau"}, {u"M 5", u""}}) {
    regatta.set(id, u"SegelNr", 0, 0, QStringLiteral("1"));
    regatta.set(id, u"Mannschaftskennung", 0, 0, QString::fromUtf16(team));
  }
  TData_RaceFile& store = regatta.store();
  const QStringList entries = {QStringLiteral("M 1"), QStringLiteral("M 2"), QStringLiteral("M 3"),
                               QStringLiteral("M 4"), QStringLiteral("M 5")};
  EXPECT_EQ(TeamNames(store, entries),
            (QStringList{QStringLiteral("BLAU"), QStringLiteral("Blau"), QStringLiteral("Rot")}));
  EXPECT_TRUE(IsInTeam(store, QStringLiteral("M 2"), QStringLiteral("Blau")));
  EXPECT_TRUE(IsInTeam(store, QStringLiteral("M 1"), QStringLiteral("BLAU")));
  // An empty team name never counts as membership, even for M 5, whose team is empty.
  EXPECT_FALSE(IsInTeam(store, QStringLiteral("M 5"), QString()));

  // Taking M 1 out and then putting it back stores the name exactly as passed, "BLAU".
  SetTeamMember(store, QStringLiteral("M 1"), QStringLiteral("BLAU"), false);
  SetTeamMember(store, QStringLiteral("M 1"), QStringLiteral("BLAU"), true);
  EXPECT_EQ(store.Getkey(u"M 1", u"Mannschaftskennung"), QStringLiteral("BLAU"));
  // The last boat out: the team is gone.
  SetTeamMember(store, QStringLiteral("M 3"), QStringLiteral("Rot"), false);
  EXPECT_EQ(TeamNames(store, entries), (QStringList{QStringLiteral("BLAU"), QStringLiteral("Blau")}));

  // The boats-per-team count written is the count read back.
  WriteBoatsPerTeamResult(store, 3);
  EXPECT_EQ(BoatsPerTeamResult(store), 3);
  // M 3 now has no team, but its line still starts with its ID and holds its sail number 1.
  EXPECT_EQ(TeamEntryLine(store, QStringLiteral("M 3")), QStringLiteral("M 3;;1;, ;;;;;"));
}

}  // namespace
}  // namespace trg::core
