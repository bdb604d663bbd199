// Finishes typed by sail number in a race scored by places: the next place
// without one, a given place unless another boat holds it, all or none.
#include "core/races/typed_results.h"
#include "support/regatta_builder.h"

#include <gtest/gtest.h>

namespace trg::core {
namespace {

using test::RegattaBuilder;

// Each test starts from one group "G 1" whose race master "KanguruhStart" is set to "Y" for race
// 1, and four entries "M 1" to "M 4". The header places this race among those scored by places.
class TypedPlaces : public ::testing::Test {
 protected:
  void SetUp() override {
    regatta.group(u"G 1"_qs, u"Class"_qs).raceMaster(u"KanguruhStart", 1, u"Y"_qs);
    for (int boat = 1; boat <= 4; ++boat) {
      // Entry "M n" gets sail number 100 + n, so the finishes typed below name boats 101 to 104.
      regatta.entry(u"M "_qs + QString::number(boat), QString::number(100 + boat));
    }
  }
  // Types the finishes into race 1 with the current time. With `replace` true, a boat that already
  // has a result may take a new one, as the last block of the test shows.
  FinishTaking take(const std::vector<TypedFinish>& finishes, bool replace = false) {
    return TakeTypedFinishes(regatta.store(), 1, finishes, QDateTime::currentDateTime(), replace);
  }
  // The stored place of an entry in race 1, or an empty string while it has none.
  QString place(const QString& id) { return RaceValue(regatta.store(), id, u"Zielplatz", 1); }

  RegattaBuilder regatta{1};
};

TEST_F(TypedPlaces, PlacesComeInTurnOrAsGivenAndATakenPlaceIsRefused) {
  // Finishes without a given place take the next free places in the order of the call: 101 gets 1
  // and 102 gets 2.
  ASSERT_TRUE(take({{u"101"_qs, {}}, {u"102"_qs, {}}}).refused.empty());
  EXPECT_EQ(place(u"M 1"_qs), u"1");
  EXPECT_EQ(place(u"M 2"_qs), u"2");

  struct Case {
    const char* name;
    std::vector<TypedFinish> finishes;
    FinishProblem problem;
    QString value;
  };
  // Each case holds exactly one refused finish. `value` is the text the refusal reports: the typed
  // place or time, or the place the boat already holds ("1" for 101).
  const Case cases[] = {
      {"a place another boat holds", {{u"103"_qs, u"2"_qs}}, FinishProblem::PlaceTaken, u"2"_qs},
      {"the same place twice in one call",
       {{u"103"_qs, u"3"_qs}, {u"104"_qs, u"3"_qs}},
       FinishProblem::PlaceTaken,
       u"3"_qs},
      {"the next place, then that place given",
       {{u"103"_qs, {}}, {u"104"_qs, u"3"_qs}},
       FinishProblem::PlaceTaken,
       u"3"_qs},
      {"a time where places count", {{u"103"_qs, u"14:00"_qs}}, FinishProblem::TimeInPlacedRace, u"14:00"_qs},
      {"a boat placed already", {{u"101"_qs, u"4"_qs}}, FinishProblem::AlreadyHasResult, u"1"_qs},
  };
  // The checks after each case show that a refusal keeps the whole call out. M 3 and M 4 stay
  // unplaced even in the cases whose first finish alone would have been taken. Every case
  // therefore starts from the same two placed boats.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const FinishTaking taking = take(c.finishes);
    ASSERT_EQ(taking.refused.size(), 1u);
    EXPECT_EQ(taking.refused.front().problem, c.problem);
    EXPECT_EQ(taking.refused.front().value, c.value);
    EXPECT_TRUE(taking.taken.empty());
    EXPECT_EQ(place(u"M 3"_qs), QString());
    EXPECT_EQ(place(u"M 4"_qs), QString());
  }

  // Replaced, the boat takes its new place and the others stay where they are.
  const FinishTaking replaced = take({{u"101"_qs, u"4"_qs}, {u"103"_qs, u"DNF"_qs}}, true);
  // With replace, 101 moves from place 1 to 4 while M 2 keeps place 2. The DNF typed for 103 lands
  // in "Status", not in the place key.
  ASSERT_TRUE(replaced.refused.empty());
  EXPECT_EQ(place(u"M 1"_qs), u"4");
  EXPECT_EQ(place(u"M 2"_qs), u"2");
  EXPECT_EQ(RaceValue(regatta.store(), u"M 3"_qs, u"Status", 1), u"DNF");
  EXPECT_EQ(replaced.taken.front().result, u"4");
}

}  // namespace
}  // namespace trg::core
