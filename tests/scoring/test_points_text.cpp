// Points as the score outputs show them: the noise of the engine's Single
// sums never shows, at most two decimals in text and four in JSON.
#include "core/scoring/points_text.h"

#include <gtest/gtest.h>

namespace trg::core {
namespace {

TEST(PointsText, RoundsAwayTheNoiseOfSinglePrecision) {
  struct Case {
    float points;
    const char* shown;  // text, CSV
    const char* paged;  // the live pages' decimal mark
    double json;
  };
  const Case cases[] = {
      {12.799999f, "12.8", "12,8", 12.8},  // a Single sum one step below 12.8
      {32.1f - 10.1f, "22", "22", 22},     // 21.999998
      {22.0f / 3.0f, "7.33", "7,33", 7.3333},
      {3.0f, "3", "3", 3},
      {0.5f, "0.5", "0,5", 0.5},
      {0.125f, "0.13", "0,13", 0.125},  // a half rounds away from zero
      {-0.001f, "0", "0", -0.001},      // never "-0"
      {-2.25f, "-2.25", "-2,25", -2.25},
      {100000.0f, "100000", "100000", 100000},  // never an exponent
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    EXPECT_EQ(PointsFigure(c.points), QString::fromLatin1(c.shown));
    EXPECT_EQ(PointsFigure(c.points, u','), QString::fromLatin1(c.paged));
    EXPECT_EQ(RoundedPoints(c.points, kJsonPointDecimals), c.json);
  }
}

}  // namespace
}  // namespace trg::core
