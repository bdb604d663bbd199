/*
 * Covers race list texts: reading race numbers and ranges, turning a selection text into races and
 * back, and counting races two lists share. ParseRaceList keeps what the text says, in its order
 * and with repeats. SelectedRaces sorts, removes repeats and limits races to the regatta's count.
 * RaceSelectionText writes a sorted race list back as text.
 */
#include "core/store/race_list.h"

#include <gtest/gtest.h>

namespace trg::core {
namespace {

TEST(RaceList, ParseRaceListReadsRacesAndRanges) {
  struct Case {
    const char* name;
    const char* text;
    Twettfahrtenliste expected;
  };
  // Races run from 1 to 32. A range is dropped whole if it runs downwards, is open, starts at 0 or
  // reaches past 32. A number that is too long is skipped and the rest of the text is still read.
  const Case cases[] = {
      {"mixed separators", "1..3, 5;7-8", {1, 2, 3, 5, 7, 8}},
      {"blanks around range", "1 - 3", {1, 2, 3}},
      {"order of the text kept", "5-6 1", {5, 6, 1}},
      {"repeated race kept", "2 2", {2, 2}},
      {"overlapping ranges", "1-2,2-3", {1, 2, 2, 3}},
      {"one-race range", "3-3", {3}},
      {"descending range", "3-1", {}},
      {"range past last race", "30-33", {}},
      {"range from 0", "0-2", {}},
      {"open range", "4-", {}},
      {"last race", "32", {32}},
      {"beyond last race", "33 40", {}},
      {"zero", "0", {}},
      {"leading zeros", "007", {7}},
      {"long digit run", "99999999999999999999 4", {4}},
      {"empty separators", ",,5,,;6", {5, 6}},
      {"empty", "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ParseRaceList(QString::fromUtf8(c.text)), c.expected);
  }
}

// The race selection dialog ticks the races of the text and writes the
// ticked ones back; what it writes must pick the same races again.
TEST(RaceList, SelectionTextAndRacesConvertBothWays) {
  struct Case {
    const char* name;
    const char* text;
    int raceCount;
    Twettfahrtenliste races;  // what the text picks
    const char* written;      // the text of those races
  };
  // Blank text picks every race up to raceCount. Runs of three or more races are written as "a-b",
  // while two neighbours such as 2,3 stay separate.
  const Case cases[] = {
      {"run and single", "1-3,5", 6, {1, 2, 3, 5}, "1-3,5"},
      {"blank picks every race", "  ", 4, {1, 2, 3, 4}, "1-4"},
      {"two in a row stay apart", "2,3", 5, {2, 3}, "2,3"},
      {"unsorted with repeats", "5 1..2 2 3", 6, {1, 2, 3, 5}, "1-3,5"},
      {"races past the regatta's last dropped", "2-9", 4, {2, 3, 4}, "2-4"},
      {"two runs", "1-3;6..9", 9, {1, 2, 3, 6, 7, 8, 9}, "1-3,6-9"},
      {"nothing readable", "x", 3, {}, ""},
      {"regatta without races", "", 0, {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Twettfahrtenliste races = SelectedRaces(QString::fromUtf8(c.text), c.raceCount);
    EXPECT_EQ(races, c.races);
    const QString written = RaceSelectionText(races);
    EXPECT_EQ(written, QString::fromUtf8(c.written));
    // Only non-empty lists are read back, because an empty text would pick every race instead of
    // none.
    if (!races.empty()) {
      EXPECT_EQ(SelectedRaces(written, c.raceCount), races);
    }
  }
  // No regatta has more than 32 races.
  EXPECT_EQ(RaceSelectionText(SelectedRaces(QString(), 40)), QStringLiteral("1-32"));
}

TEST(RaceList, CountCommonValuesCountsEveryMatchingPair) {
  struct Case {
    const char* name;
    Twettfahrtenliste a;
    Twettfahrtenliste b;
    int expected;
  };
  // Each pair of equal values counts once, so {2, 2} against {2, 2} gives 2 × 2 = 4.
  const Case cases[] = {
      {"partial overlap", {1, 2, 3}, {2, 3, 4}, 2},
      {"disjoint", {1, 2}, {3}, 0},
      {"repeat on one side", {2, 2}, {2}, 2},
      {"repeats on both sides", {2, 2}, {2, 2}, 4},
      {"empty", {}, {1}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CountCommonValues(c.a, c.b), c.expected);
    // Swapping the arguments must not change the count.
    EXPECT_EQ(CountCommonValues(c.b, c.a), c.expected);
  }
}

}  // namespace
}  // namespace trg::core
