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

TEST(RaceList, CountCommonValuesCountsEveryMatchingPair) {
  struct Case {
    const char* name;
    Twettfahrtenliste a;
    Twettfahrtenliste b;
    int expected;
  };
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
    EXPECT_EQ(CountCommonValues(c.b, c.a), c.expected);
  }
}

}  // namespace
}  // namespace trg::core
