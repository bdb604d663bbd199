// The selection panel of the list window: a list the regatta does not offer
// gives way, and a change of a choice rebuilds only what depends on it.
#include "core/lists/list_selection.h"

#include "support/regatta_builder.h"

#include <gtest/gtest.h>

namespace trg::core {
namespace {

// OfferedList keeps a list the regatta supports and otherwise returns the entry list. With the
// ORCint switch at N, scratch sheets and the handicap list fall back. The team result stays
// because teams are switched on, and the series stays for a regatta with races.
TEST(ListSelection, AListTheRegattaDoesNotOfferGivesWayToTheEntryList) {
  test::RegattaBuilder regatta(2);
  // master() returns the builder, which lets the two switches be chained.
  regatta.master(u"Zentral_IMSFunktionen", QStringLiteral("N")).master(u"Zentral_Mannschaften", QStringLiteral("Y"));
  const struct {
    const char* name;
    ListKind list;
    ListKind offered;
  } cases[] = {
      {"the series of a regatta with races", ListKind::Gesamtergebnis, ListKind::Gesamtergebnis},
      {"scratch sheets without ORCint", ListKind::ScratchSheets, ListKind::Meldeliste},
      {"the ORCint handicap list without ORCint", ListKind::IMSHandicap, ListKind::Meldeliste},
      {"the team result with teams", ListKind::TeamErgebnis, ListKind::TeamErgebnis},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(OfferedList(regatta.store(), c.list), c.offered);
  }
  // A builder made with 0 offers no Zieldurchgang list, so the entry list takes its place.
  test::RegattaBuilder noRaces(0);
  EXPECT_EQ(OfferedList(noRaces.store(), ListKind::Zieldurchgang), ListKind::Meldeliste);
}

// RebuildAfterChange reports three parts to rebuild, in the order lists, panel, groups. A new list
// rebuilds all three, and a new grouping rebuilds panel and groups. The filter and the race
// choices rebuild only groups, and a race change with all entries rebuilds nothing.
TEST(ListSelection, AChangeRebuildsOnlyWhatDependsOnIt) {
  const struct {
    const char* name;
    SelectionChoice choice;
    Grouping wanted;
    SelectionRebuild rebuild;
  } cases[] = {
      {"a list", SelectionChoice::List, Grouping::AlleMeldungen, {true, true, true}},
      {"a grouping", SelectionChoice::Grouping, Grouping::Startgruppen, {false, true, true}},
      {"the method filter", SelectionChoice::GroupFilter, Grouping::Wertungsgruppen, {false, false, true}},
      {"the races of a series", SelectionChoice::Races, Grouping::Wertungsgruppen, {false, false, true}},
      {"the race of a list by groups", SelectionChoice::Race, Grouping::Wertungsgruppen, {false, false, true}},
      {"the race of a list by start groups", SelectionChoice::Race, Grouping::Startgruppen, {false, false, true}},
      {"the race of a list of all entries", SelectionChoice::Race, Grouping::AlleMeldungen, {false, false, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const SelectionRebuild rebuild = RebuildAfterChange(c.choice, c.wanted);
    EXPECT_EQ(rebuild.lists, c.rebuild.lists);
    EXPECT_EQ(rebuild.panel, c.rebuild.panel);
    EXPECT_EQ(rebuild.groups, c.rebuild.groups);
  }
}

}  // namespace
}  // namespace trg::core
