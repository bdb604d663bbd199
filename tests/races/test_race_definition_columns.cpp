// The race definition grid shows the day-race column wherever finishing
// times are read and the mark-scoring column wherever a handicap method may
// score at a mark, whatever the B.A.Z. switch says.
#include "core/races/race_settings.h"

#include "support/regatta_builder.h"

#include <gtest/gtest.h>

namespace trg::core {
namespace {

TEST(RaceDefinitionColumns, DayRaceAndMarkScoringShowWhereTheyApply) {
  const struct {
    const char* name;
    const char* type;
    bool handicapsOn;
    bool baz;
    int dayRaceWidth;
    int markScoringWidth;
  } cases[] = {
      {"a yardstick regatta without B.A.Z.", "Mixed", true, false, 90, 100},
      {"a B.A.Z. regatta", "Mixed", false, true, 90, 100},
      {"every handicap method off", "Mixed", false, false, 90, 0},
      {"a class regatta", "Klasse", true, false, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::RegattaBuilder regatta(2);
    regatta.master(u"Zentral_TRGTyp", QString::fromUtf8(c.type));
    const QString handicaps = c.handicapsOn ? QStringLiteral("Y") : QStringLiteral("N");
    for (QStringView key :
         {u"Zentral_YSZFunktionen", u"Zentral_ORCFunktionen", u"Zentral_IMSFunktionen", u"Zentral_TCFFunktionen"}) {
      regatta.master(key, handicaps);
    }
    regatta.set(u"STAMMDATEN", u"Zentral_YSZFunktionen", 0, 1, handicaps);
    regatta.master(u"Zentral_BAZFunktionen", c.baz ? QStringLiteral("Y") : QStringLiteral("N"));
    const std::vector<RaceDefinitionHeader> headers = RaceDefinitionHeaders(regatta.store());
    ASSERT_EQ(headers.size(), 10U);
    EXPECT_EQ(headers[kDayRaceColumn].caption, u"Day-Race"_qs);
    EXPECT_EQ(headers[kDayRaceColumn].width, c.dayRaceWidth);
    EXPECT_EQ(headers[kMarkScoringColumn].caption, u"Tonnenwertung"_qs);
    EXPECT_EQ(headers[kMarkScoringColumn].width, c.markScoringWidth);
  }
}

}  // namespace
}  // namespace trg::core
