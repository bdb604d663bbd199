// The inputs of the kangaroo list as the regatta offers them: the
// federation's yardstick choice and the zero boat it puts in.
#include "core/lists/kangaroo_start.h"

#include "support/regatta_builder.h"

#include <gtest/gtest.h>

namespace trg::core {
namespace {

TEST(KangarooInputs, TheProvisionalZeroBoatIsTheGreatestFederationYardstick) {
  test::RegattaBuilder regatta(1);
  EXPECT_EQ(ProvisionalZeroYardstick(regatta.store()), QString()) << "no entries";
  regatta.entry(QStringLiteral("M 1"), QStringLiteral("1"))
      .entry(QStringLiteral("M 2"), QStringLiteral("2"))
      .entry(QStringLiteral("M 3"), QStringLiteral("3"));
  regatta.set(u"M 1", u"Yardstick", 0, 1, QStringLiteral("95"));
  regatta.set(u"M 2", u"Yardstick", 0, 1, QStringLiteral("112"));
  regatta.set(u"M 3", u"Yardstick", 0, 0, QStringLiteral("130"));  // the regatta's own yardstick does not count
  EXPECT_EQ(ProvisionalZeroYardstick(regatta.store()), u"112"_qs);
}

TEST(KangarooInputs, WithoutTheFederationsChoiceTheListTakesOwnYardsticksAndMinutes) {
  const struct {
    const char* name;
    const char* club;
    const char* federation;
    bool offered;
  } cases[] = {
      {"a federation club", "SCX", "12", true},
      {"no federation", "SCX", "", false},
      {"no club", " ", "12", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::RegattaBuilder regatta(1);
    regatta.master(u"Zentral_Verbandsclub", QString::fromLatin1(c.club))
        .master(u"Zentral_VerbandID", QString::fromLatin1(c.federation));
    KangarooInputs inputs;
    inputs.duration = QStringLiteral("60");
    inputs.race = 1;
    inputs.provisional = true;
    inputs.seconds = true;
    const KangarooInputs offered = OfferedKangarooInputs(regatta.store(), inputs);
    EXPECT_EQ(offered.provisional, c.offered);
    EXPECT_EQ(offered.seconds, c.offered);
    EXPECT_EQ(offered.duration, inputs.duration);
    EXPECT_EQ(offered.race, inputs.race);
  }
}

}  // namespace
}  // namespace trg::core
