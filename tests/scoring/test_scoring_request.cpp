// The scoring request that `trg-cli score` and the result lists share: what
// it scores for each kind of request, the races a series takes when none are
// given, and each boat's sail number beside its record.
#include "core/scoring/scoring_request.h"

#include "support/regatta_builder.h"

#include <gtest/gtest.h>

namespace trg::core {
namespace {

// A class regatta of three races: G 1 has sailed races 1 and 2, G 2 none.
test::RegattaBuilder threeRaces() {
  test::RegattaBuilder regatta(3);
  regatta.master(u"Zentral_TRGTyp", QStringLiteral("Klasse"));
  regatta.group(QStringLiteral("G 1"), QStringLiteral("Class")).group(QStringLiteral("G 2"), QStringLiteral("Class"));
  regatta.entry(QStringLiteral("M 1"), QStringLiteral("7")).results(QStringLiteral("M 1"), {u"2"_qs, u"1"_qs});
  regatta.entry(QStringLiteral("M 2"), QStringLiteral("12")).results(QStringLiteral("M 2"), {u"1"_qs, u"DNF"_qs});
  regatta.entry(QStringLiteral("M 3"), QStringLiteral("3"), QStringLiteral("G 2;"));
  regatta.set(u"M 1", u"Nation", 0, 0, QStringLiteral("GER"));
  return regatta;
}

TEST(ScoringRequest, ScoresWhatTheRequestAsks) {
  struct Case {
    const char* name;
    QString group;
    ScoringRequest request;
    const char* error;  // the start of the error text; empty for none
    Twettfahrtenliste seriesRaces;
    std::vector<const char*> boats;  // in result order
  };
  const auto series = [](std::optional<QString> races) {
    ScoringRequest request;
    request.races = std::move(races);
    return request;
  };
  const auto race = [](int number, bool preliminary) {
    ScoringRequest request;
    request.kind = ScoringKind::Race;
    request.race = number;
    request.preliminary = preliminary;
    return request;
  };
  ScoringRequest overall = race(1, true);
  overall.special = SpecialCalculation::ClassOverall;
  const Case cases[] = {
      {"a series without races takes those sailed so far", u"G 1"_qs, series({}), "", {1, 2}, {"M 1", "M 2"}},
      {"a group that has sailed nothing has an empty series", u"G 2"_qs, series({}), "", {}, {}},
      {"given races are scored as given", u"G 1"_qs, series(u"1-3"_qs), "[E:660]", {}, {}},
      {"an empty race list is the engine's error", u"G 1"_qs, series(u""_qs), "[E:702]", {}, {}},
      {"one race", u"G 1"_qs, race(1, false), "", {}, {"M 2", "M 1"}},
      {"a boat without a finish is an error", u"G 1"_qs, race(3, false), "[E:660]", {}, {}},
      {"preliminary: a boat without a finish is still racing", u"G 1"_qs, race(3, true), "", {}, {"M 1", "M 2"}},
      {"a special calculation over all entries", QString(), overall, "", {}, {"M 2", "M 1", "M 3"}},
  };
  const test::RegattaBuilder regatta = threeRaces();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ScoredGroup scored = ScoreGroup(regatta.store(), c.group, c.request);
    EXPECT_EQ(scored.group, c.group);
    const QString error = QString::fromLatin1(c.error);
    EXPECT_EQ(scored.error.left(error.size()), error);
    EXPECT_EQ(scored.error.isEmpty(), error.isEmpty()) << scored.error.toStdString();
    if (error.isEmpty()) {
      EXPECT_EQ(scored.series.wettfahrtnummern, c.seriesRaces);
    }
    // On an error the records are not to be used, and there are no sails.
    QStringList ids;
    QStringList sails;
    const auto take = [&](const auto& boats) {
      for (const auto& boat : scored.error.isEmpty() ? boats : std::decay_t<decltype(boats)>()) {
        ids.append(boat.ID);
        sails.append(regatta.store().Getkey(boat.ID, u"Nat+Segelnr"));
      }
    };
    if (c.request.kind == ScoringKind::Race) {
      take(scored.raceBoats);
    } else {
      take(scored.seriesBoats);
    }
    QStringList expected;
    for (const char* id : c.boats) {
      expected.append(QString::fromLatin1(id));
    }
    EXPECT_EQ(ids, expected);
    EXPECT_EQ(QStringList(scored.sails.begin(), scored.sails.end()), sails);
  }
}

}  // namespace
}  // namespace trg::core
