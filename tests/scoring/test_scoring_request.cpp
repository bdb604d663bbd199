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
  // Only M 1 gets a nation, so the sail texts read through "Nat+Segelnr" below are not all built
  // from the sail number alone.
  regatta.set(u"M 1", u"Nation", 0, 0, QStringLiteral("GER"));
  return regatta;
}

// Each case scores the same regatta with a different request and checks the error prefix, the
// series races, the boats in result order and one sail text per boat.
TEST(ScoringRequest, ScoresWhatTheRequestAsks) {
  struct Case {
    const char* name;
    QString group;
    ScoringRequest request;
    const char* error;  // the start of the error text; empty for none
    // The race numbers the series ends up with; compared only when no error is expected.
    Twettfahrtenliste seriesRaces;
    std::vector<const char*> boats;  // in result order
  };
  // Builds a series request: an empty optional means no race list was given, which is not the same
  // as an empty string (see the E:702 case).
  const auto series = [](std::optional<QString> races) {
    ScoringRequest request;
    request.races = std::move(races);
    return request;
  };
  // Builds a single-race request; preliminary lets boats without a finish appear as still racing
  // instead of failing with E:660.
  const auto race = [](int number, bool preliminary) {
    ScoringRequest request;
    request.kind = ScoringKind::Race;
    request.race = number;
    request.preliminary = preliminary;
    return request;
  };
  // The class-overall calculation runs on race 1 and is scored with an empty group name, so it
  // covers all three entries, M 3 of G 2 included.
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
  // Built once and shared by every case; the cases only read its store.
  const test::RegattaBuilder regatta = threeRaces();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ScoredGroup scored = ScoreGroup(regatta.store(), c.group, c.request);
    EXPECT_EQ(scored.group, c.group);
    const QString error = QString::fromLatin1(c.error);
    // A prefix check, because the engine's message goes on after the code; with an expected empty
    // error it compares two empty strings, so the next line is what demands that no error came
    // back.
    EXPECT_EQ(scored.error.left(error.size()), error);
    EXPECT_EQ(scored.error.isEmpty(), error.isEmpty()) << scored.error.toStdString();
    if (error.isEmpty()) {
      EXPECT_EQ(scored.series.wettfahrtnummern, c.seriesRaces);
    }
    // On an error the records are not to be used, and there are no sails.
    QStringList ids;
    QStringList sails;
    // On an error the loop runs over a default-made container of the same type, so ids and sails
    // stay empty; decay_t strips the const reference from the deduced type so it can be
    // constructed.
    const auto take = [&](const auto& boats) {
      for (const auto& boat : scored.error.isEmpty() ? boats : std::decay_t<decltype(boats)>()) {
        ids.append(boat.ID);
        // The sail is looked up per boat in result order, so the comparison below checks that
        // scored.sails lines up with the records one to one.
        sails.append(regatta.store().Getkey(boat.ID, u"Nat+Segelnr"));
      }
    };
    // The class-overall case is a race request too, so it is read from raceBoats.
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
    // scored.sails is copied into a QStringList so the two sequences compare element by element.
    EXPECT_EQ(QStringList(scored.sails.begin(), scored.sails.end()), sails);
  }
}

// Race 3 is being timed: M 1 has its place, M 2 and M 3 nothing yet.
test::RegattaBuilder aRaceBeingTimed() {
  test::RegattaBuilder regatta(3);
  regatta.master(u"Zentral_TRGTyp", QStringLiteral("Klasse"));
  regatta.group(QStringLiteral("G 1"), QStringLiteral("Class"));
  regatta.entry(QStringLiteral("M 1"), QStringLiteral("7")).results(QStringLiteral("M 1"), {u"2"_qs, u"1"_qs, u"1"_qs});
  regatta.entry(QStringLiteral("M 2"), QStringLiteral("12")).results(QStringLiteral("M 2"), {u"1"_qs, u"DNF"_qs});
  regatta.entry(QStringLiteral("M 3"), QStringLiteral("3")).results(QStringLiteral("M 3"), {u"3"_qs, u"2"_qs});
  return regatta;
}

// M 1 has a result in race 3 while M 2 and M 3 have none, so race 3 counts as running unless boats
// without a result are taken as not started.
TEST(ScoringRequest, ARaceBeingTimedIsScoredBesideTheSeriesOfTheCompleteRaces) {
  struct Case {
    const char* name;
    std::optional<QString> races;
    // Written to the AssumeA9ifNotScored master value: "Y" in the last case, empty otherwise.
    const char* assumeA9;
    const char* error;
    Twettfahrtenliste seriesRaces;
    // Race numbers of the running races scored beside the series.
    Twettfahrtenliste running;
  };
  const Case cases[] = {
      {"without a race list", std::nullopt, "", "", {1, 2}, {3}},
      {"a race list naming it keeps the engine's error", u"1-3"_qs, "", "[E:660]", {}, {}},
      {"a boat without a result did not take part", std::nullopt, "Y", "", {1, 2, 3}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh regatta per case, because each case writes its own master value on the next line.
    test::RegattaBuilder regatta = aRaceBeingTimed();
    regatta.master(u"AssumeA9ifNotScored", QString::fromLatin1(c.assumeA9));
    ScoringRequest request;
    request.races = c.races;
    const ScoredGroup scored = ScoreGroup(regatta.store(), u"G 1"_qs, request);
    const QString error = QString::fromLatin1(c.error);
    EXPECT_EQ(scored.error.left(error.size()), error);
    EXPECT_EQ(scored.error.isEmpty(), error.isEmpty()) << scored.error.toStdString();
    if (error.isEmpty()) {
      EXPECT_EQ(scored.series.wettfahrtnummern, c.seriesRaces);
    }
    Twettfahrtenliste running;
    // Collects the race number of every running-race result to compare the whole list at once.
    for (const ScoredGroup& race : scored.running) {
      running.push_back(race.raceNumber);
    }
    EXPECT_EQ(running, c.running);
  }

  // The running race: the places so far and the boats still racing.
  const test::RegattaBuilder regatta = aRaceBeingTimed();
  // A default request: a series with no race list, the first case above.
  const ScoredGroup scored = ScoreGroup(regatta.store(), u"G 1"_qs, ScoringRequest{});
  ASSERT_EQ(scored.running.size(), 1U);
  const ScoredGroup& race = scored.running.front();
  ASSERT_TRUE(race.error.isEmpty()) << race.error.toStdString();
  ASSERT_EQ(race.raceBoats.size(), 3U);
  EXPECT_EQ(race.raceBoats[0].ID, u"M 1"_qs);
  EXPECT_EQ(race.raceBoats[0].platz, 1);
  // The two boats without a result are listed after M 1, as still racing.
  EXPECT_EQ(race.raceBoats[1].status, BoatStatus::NochNichtDurchsZiel);
  EXPECT_EQ(race.raceBoats[2].status, BoatStatus::NochNichtDurchsZiel);
  EXPECT_EQ(race.sails.size(), 3U);
  // One boat finished out of three sailing, matching the single place entered for race 3.
  EXPECT_EQ(race.finished, 1);
  EXPECT_EQ(race.sailing, 3);

  // Only one race, and that one running: an empty series beside it.
  test::RegattaBuilder first(1);
  first.master(u"Zentral_TRGTyp", QStringLiteral("Klasse"));
  first.group(QStringLiteral("G 1"), QStringLiteral("Class"));
  first.entry(QStringLiteral("M 1"), QStringLiteral("7")).results(QStringLiteral("M 1"), {u"1"_qs});
  first.entry(QStringLiteral("M 2"), QStringLiteral("12"));
  const ScoredGroup alone = ScoreGroup(first.store(), u"G 1"_qs, ScoringRequest{});
  EXPECT_TRUE(alone.error.isEmpty()) << alone.error.toStdString();
  EXPECT_TRUE(alone.series.wettfahrtnummern.empty());
  ASSERT_EQ(alone.running.size(), 1U);
  EXPECT_EQ(alone.running.front().raceNumber, 1);
}

}  // namespace
}  // namespace trg::core
