// Series results: discards, redress averages and the tie-breaks, worked out
// by hand from the racing rules' scoring appendix; then pick-up groups and
// teams.
#include "core/scoring/series_calculation.h"

#include "support/regatta_builder.h"

#include <gtest/gtest.h>

namespace trg::core {
namespace {

using test::RegattaBuilder;

// A class-only regatta: results are entered as places ("0" stays empty).
RegattaBuilder placesRegatta(int races, const QList<QStringList>& boats, int discards) {
  // Boat i of the list gets ID "M i+1" and sail number i+1, all in the one class group G 1;
  // NumDiscards is written as text.
  RegattaBuilder regatta(races);
  regatta.master(u"Zentral_TRGTyp", QStringLiteral("Klasse"));
  regatta.master(u"NumDiscards", QString::number(discards));
  regatta.group(QStringLiteral("G 1"), QStringLiteral("Class"));
  for (qsizetype i = 0; i < boats.size(); ++i) {
    const QString id = QStringLiteral("M %1").arg(i + 1);
    regatta.entry(id, QString::number(i + 1)).results(id, boats[i]);
  }
  return regatta;
}

// One expected row of a series result, in result order.
struct SeriesRow {
  const char* id;
  int place;
  float total;
  // Of a boat whose total another has: the rule that decided against the
  // boat next to it in the tie, that boat, and the footnote.
  const char* tieRule = nullptr;
  const char* against = nullptr;
  const char* detail = nullptr;
};

// Turns a list of places into the texts the builder stores, e.g. {1, 4, 5} into "1", "4", "5".
QStringList places(std::initializer_list<int> list) {
  QStringList texts;
  for (const int place : list) {
    texts.append(QString::number(place));
  }
  return texts;
}

TEST(Series, DiscardsAndTieBreaks) {
  // A regatta given as places per boat, a discard count and the expected rows in result order.
  struct Case {
    const char* name;
    int races;
    QList<QStringList> boats;
    int discards;
    std::vector<SeriesRow> expected;
  };
  const Case cases[] = {
      // Every boat 10 points with its 4 discarded: all keep 1, 2, 3, so the
      // last race decides, even where it was the discard.
      {"ties broken by the last race (A8.2)",
       4,
       {places({1, 2, 3, 4}), places({2, 1, 4, 3}), places({3, 4, 1, 2}), places({4, 3, 2, 1})},
       1,
       {{"M 4", 1, 6, "A8.2", "M 3", "A8.2, letzte Wettfahrt 1 gegen 2 Punkte"},
        {"M 3", 2, 6, "A8.2", "M 2", "A8.2, letzte Wettfahrt 2 gegen 3 Punkte"},
        {"M 2", 3, 6, "A8.2", "M 1", "A8.2, letzte Wettfahrt 3 gegen 4 Punkte"},
        {"M 1", 4, 6, "A8.2", "M 2", "A8.2, letzte Wettfahrt 4 gegen 3 Punkte"}}},
      // 1+4+5 against 2+3+5: the better best score wins (A8.1).
      {"ties broken by the best scores (A8.1)",
       3,
       {places({1, 4, 5}), places({2, 5, 3}), places({3, 1, 1}), places({4, 2, 2}), places({5, 3, 4})},
       0,
       {{"M 3", 1, 5},
        {"M 4", 2, 8},
        {"M 1", 3, 10, "A8.1", "M 2", "A8.1, gewertete Ergebnisse: 1 × 1 Punkt gegen 0 × 1 Punkt"},
        {"M 2", 4, 10, "A8.1", "M 1", "A8.1, gewertete Ergebnisse: 0 × 1 Punkt gegen 1 × 1 Punkt"},
        {"M 5", 5, 12}}},
      {"the worst result goes; of equal worst the earlier",
       5,
       {places({3, 1, 3, 1, 1}), places({1, 2, 1, 2, 3}), places({2, 3, 2, 3, 2})},
       1,
       {{"M 1", 1, 6, "A8.1", "M 2", "A8.1, gewertete Ergebnisse: 3 × 1 Punkt gegen 2 × 1 Punkt"},
        {"M 2", 2, 6, "A8.1", "M 1", "A8.1, gewertete Ergebnisse: 2 × 1 Punkt gegen 3 × 1 Punkt"},
        {"M 3", 3, 9}}},
      {"equal after every tie-break: shared place",
       2,
       {places({1, 1}), places({1, 1}), places({3, 3})},
       0,
       {{"M 1", 1, 3, "tied", "M 2", "A8, gleichauf"}, {"M 2", 1, 3, "tied", "M 1", "A8, gleichauf"}, {"M 3", 3, 6}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RegattaBuilder regatta = placesRegatta(c.races, c.boats, c.discards);
    gDataType data;
    gErgType results;
    // The race list "1-N" covers every race of the case; an empty returned string means success.
    ASSERT_EQ(SeriesCalculation(regatta.store(), QStringLiteral("G 1"), {}, QStringLiteral("1-%1").arg(c.races), data,
                                results),
              u"");
    ASSERT_EQ(results.size(), c.expected.size());
    for (std::size_t i = 0; i < results.size(); ++i) {
      SCOPED_TRACE(c.expected[i].id);
      EXPECT_EQ(results[i].gPlatz, c.expected[i].place);
      // Totals are compared through PointsKey, not as raw floats.
      EXPECT_EQ(PointsKey(results[i].gPunkte), PointsKey(c.expected[i].total));
      // The ID is checked unless the next row shares the place; min keeps the index in range, and
      // on the last row it compares the row with itself, hence the extra clause. In the
      // shared-place case row 0 (M 1, place 1) is skipped since row 1 also has place 1, while row
      // 1 (M 2) is checked.
      if (c.expected[i].place != c.expected[std::min(i + 1, results.size() - 1)].place || i + 1 == results.size()) {
        EXPECT_EQ(results[i].ID, QString::fromUtf8(c.expected[i].id));
      }
      const std::optional<TieBreak>& tie = results[i].tieBreak;
      // A tie-break must be present exactly where the row expects a rule name; ASSERT stops this
      // row before dereferencing a missing one.
      ASSERT_EQ(tie.has_value(), c.expected[i].tieRule != nullptr);
      if (tie) {
        EXPECT_EQ(TieRuleName(tie->rule), QString::fromUtf8(c.expected[i].tieRule));
        EXPECT_EQ(tie->against, QString::fromUtf8(c.expected[i].against));
        EXPECT_EQ(tie->detail, QString::fromUtf8(c.expected[i].detail));
      }
    }
  }
}

TEST(Series, ADiscardCountFarBeyondTheRacesEndsAtOnce) {
  // The largest int as discard count with two races: every result is discarded, the total is 0,
  // and the call still returns without error.
  const RegattaBuilder regatta = placesRegatta(2, {places({1, 2}), places({2, 1})}, 2147483647);
  gDataType data;
  gErgType results;
  ASSERT_EQ(SeriesCalculation(regatta.store(), QStringLiteral("G 1"), {}, QStringLiteral("1-2"), data, results), u"");
  ASSERT_EQ(results.size(), 2U);
  for (const gErgInhType& boat : results) {
    SCOPED_TRACE(boat.ID.toStdString());
    EXPECT_EQ(boat.wErgs[0].gestrichen, Streichung::_ja);
    EXPECT_EQ(boat.wErgs[1].gestrichen, Streichung::_ja);
    EXPECT_EQ(PointsKey(boat.gPunkte), PointsKey(0));
  }
}

TEST(Series, DiscardRestrictionsAndUndiscardableResults) {
  // Boat M 1: 5, 1, 4, 6 (DNE), 2 in five races.
  QList<QStringList> boats = {places({5, 1, 4, 6, 2}), places({1, 2, 1, 1, 1}), places({2, 3, 2, 2, 3}),
                              places({3, 4, 3, 3, 4}), places({4, 5, 5, 4, 5}), places({6, 6, 6, 5, 6})};
  RegattaBuilder regatta = placesRegatta(5, boats, 1);
  // Race 4 is M 1's 6 marked DNE, which the assertions below treat as worth 7 and not discardable.
  regatta.set(u"M 1", u"Status", 4, 0, QStringLiteral("DNE"));
  // Definition 0: one discard from races 1..3; definition 1: one from any race;
  // definition 2 restricted to races not calculated.
  regatta.master(u"DiscardsRacesRestrictions", QString());
  regatta.set(u"STAMMDATEN", u"DiscardsRacesRestrictions", 0, 0, QStringLiteral("1..3"));
  regatta.set(u"STAMMDATEN", u"NumDiscards", 1, 0, QStringLiteral("1"));
  regatta.set(u"STAMMDATEN", u"NumDiscards", 2, 0, QStringLiteral("1"));
  // Races 7 and 8 are outside the five calculated, so definition 2 adds no discard and the count
  // stays at 2.
  regatta.set(u"STAMMDATEN", u"DiscardsRacesRestrictions", 2, 0, QStringLiteral("7,8"));
  gDataType data;
  gErgType results;
  ASSERT_EQ(SeriesCalculation(regatta.store(), QStringLiteral("G 1"), {}, QStringLiteral("1-5"), data, results), u"");
  EXPECT_EQ(data.anzstreicher, 2);
  const auto m1 = std::find_if(results.begin(), results.end(), [](const gErgInhType& b) { return b.ID == u"M 1"; });
  // DNE scores 7 and may not be discarded; race 1 (5) goes by definition 0,
  // race 3 (4) by definition 1.
  EXPECT_EQ(m1->wErgs[3].gestrichen, Streichung::_NeinDarfNicht);
  EXPECT_EQ(m1->wErgs[0].gestrichen, Streichung::_ja);
  EXPECT_EQ(m1->wErgs[2].gestrichen, Streichung::_ja);
  // M 1 keeps race 2 (1), race 4 (7) and race 5 (2): 1 + 7 + 2 = 10.
  EXPECT_EQ(PointsKey(m1->gPunkte), PointsKey(1 + 7 + 2));

  // A race that may not be discarded keeps even the worst result.
  regatta.raceMaster(u"Zentral_RaceDiscardable", 1, QStringLiteral("N"));
  ASSERT_EQ(SeriesCalculation(regatta.store(), QStringLiteral("G 1"), {}, QStringLiteral("1-5"), data, results), u"");
  const auto again = std::find_if(results.begin(), results.end(), [](const gErgInhType& b) { return b.ID == u"M 1"; });
  EXPECT_EQ(again->wErgs[0].gestrichen, Streichung::_NeinDarfNicht);
  EXPECT_EQ(PointsKey(again->gPunkte), PointsKey(5 + 1 + 7));
}

TEST(Series, ADiscardAppliesFromItsNumberOfCompletedRaces) {
  // M 1: 1, 2, 2, 1, 2; M 2: 2, 1, 1, 2, 1. Definition 0: one discard from
  // 4 races; definition 1: a second one from 5 races.
  const QList<QStringList> boats = {places({1, 2, 2, 1, 2}), places({2, 1, 1, 2, 1})};
  RegattaBuilder regatta = placesRegatta(5, boats, 1);
  regatta.set(u"STAMMDATEN", u"DiscardsFromRaces", 0, 0, QStringLiteral("4"));
  regatta.set(u"STAMMDATEN", u"NumDiscards", 1, 0, QStringLiteral("1"));
  regatta.set(u"STAMMDATEN", u"DiscardsFromRaces", 1, 0, QStringLiteral("5"));
  struct Case {
    const char* races;
    int discards;
    float m1Total;
  };
  // M 1 totals: "1-3" is 1 + 2 + 2 = 5; "1-4" is 6 less the race-2 discard = 4; "1-5" is 8 less
  // two discards = 4.
  const Case cases[] = {
      {"1", 0, 1},
      {"1-3", 0, 5},
      {"1-4", 1, 4},  // the 2 of race 2 goes
      {"1-5", 2, 4},  // and the 2 of race 3
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.races);
    gDataType data;
    gErgType results;
    ASSERT_EQ(SeriesCalculation(regatta.store(), QStringLiteral("G 1"), {}, QString::fromUtf8(c.races), data, results),
              u"");
    EXPECT_EQ(data.anzstreicher, c.discards);
    const auto m1 = std::find_if(results.begin(), results.end(), [](const gErgInhType& b) { return b.ID == u"M 1"; });
    EXPECT_EQ(PointsKey(m1->gPunkte), PointsKey(c.m1Total));
    const auto discarded = std::count_if(m1->wErgs.begin(), m1->wErgs.end(),
                                         [](const gErgWfErg& r) { return r.gestrichen == Streichung::_ja; });
    EXPECT_EQ(discarded, c.discards);
  }
  // Without the key, as every stored regatta: the discard from the first race.
  RegattaBuilder plain = placesRegatta(1, {places({1}), places({2})}, 1);
  gDataType data;
  gErgType results;
  ASSERT_EQ(SeriesCalculation(plain.store(), QStringLiteral("G 1"), {}, QStringLiteral("1"), data, results), u"");
  EXPECT_EQ(data.anzstreicher, 1);
  EXPECT_EQ(results[0].wErgs[0].gestrichen, Streichung::_ja);

  // A non-numeric race count for the definition makes the calculation fail with E:703.
  plain.set(u"STAMMDATEN", u"DiscardsFromRaces", 0, 0, QStringLiteral("vier"));
  EXPECT_TRUE(SeriesCalculation(plain.store(), QStringLiteral("G 1"), {}, QStringLiteral("1"), data, results)
                  .startsWith(u"[E:703]"));
}

TEST(Series, RedressAverages) {
  struct Case {
    const char* name;
    const char* kind;
    int race;
    float expected;
  };
  // M 1 places 2, 4, 3, 6 around the redress race.
  const Case cases[] = {
      {"kind a: all other races (3.75 -> 3.8)", "RDGa", 3, 3.8f},
      {"kind b: the races before (2, 4 -> 3)", "RDGb", 3, 3.0f},
      {"kind b in the first race stays as scored", "RDGb", 1, 7.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QList<QStringList> boats;
    QStringList m1;
    const int m1Places[] = {2, 4, 3, 6};
    // M 1 has no place in the redress race; its other races take 2, 4, 3, 6 in order, so race
    // c.race is skipped in the list.
    for (int race = 1, k = 0; race <= 5; ++race) {
      m1.append(race == c.race ? QString() : QString::number(m1Places[k++]));
    }
    boats.append(m1);
    for (int boat = 2; boat <= 6; ++boat) {
      QStringList row;
      for (int race = 1; race <= 5; ++race) {
        // The other boats fill the remaining places of each race in order.
        const int taken = race == c.race ? 0 : m1[race - 1].toInt();
        // Boat b takes place b - 1, moved up one where M 1 holds that place or a better one. Where
        // M 1 is 2: boat 2 gets 1, boat 3 gets 2 + 1 = 3, boat 6 gets 5 + 1 = 6. In the redress
        // race nothing is taken, so boats 2 to 6 get 1 to 5.
        const int place = boat - 1 + (taken != 0 && taken <= boat - 1 ? 1 : 0);
        row.append(QString::number(place));
      }
      boats.append(row);
    }
    RegattaBuilder regatta = placesRegatta(5, boats, 0);
    // The status goes to the redress race's column and RDG-Type picks how the average is formed.
    regatta.set(u"M 1", u"Status", c.race, 0, QStringLiteral("RDG"));
    regatta.set(u"M 1", u"RDG-Type", c.race, 0, QString::fromUtf8(c.kind));
    gDataType data;
    gErgType results;
    ASSERT_EQ(SeriesCalculation(regatta.store(), QStringLiteral("G 1"), {}, QStringLiteral("1-5"), data, results), u"");
    const auto boat = std::find_if(results.begin(), results.end(), [](const gErgInhType& b) { return b.ID == u"M 1"; });
    // wErgs holds one entry per race, race 1 at index 0.
    EXPECT_EQ(PointsKey(boat->wErgs[static_cast<std::size_t>(c.race - 1)].wPunkte), PointsKey(c.expected));
  }
}

TEST(Series, ZurichHigherIsBetter) {
  RegattaBuilder regatta = placesRegatta(2, {places({1, 3}), places({2, 1}), places({3, 2}), places({4, 4})}, 1);
  regatta.master(u"wertungssystem", QStringLiteral("Zurich-LC"));
  gDataType data;
  gErgType results;
  ASSERT_EQ(SeriesCalculation(regatta.store(), QStringLiteral("G 1"), {}, QStringLiteral("1-2"), data, results), u"");
  // gemeldet 4: places 1..4 score 75, 57, 40, 22; the lowest score is
  // discarded; M 2 beats M 1 on 75 by the last race.
  EXPECT_EQ(data.pktsystemSign, -1);
  QStringList order;
  for (const gErgInhType& boat : results) {
    // One line per boat as ID:place:points, so order, places and totals are checked together.
    order.append(QStringLiteral("%1:%2:%3").arg(boat.ID).arg(boat.gPlatz).arg(boat.gPunkte));
  }
  EXPECT_EQ(order, (QStringList{u"M 2:1:75"_qs, u"M 1:2:75"_qs, u"M 3:3:57"_qs, u"M 4:4:22"_qs}));
}

// A race named twice in the race selection counts once: the series of
// "1,1-2" is the series of "1-2".
TEST(Series, ARaceNamedTwiceCountsOnce) {
  RegattaBuilder regatta = placesRegatta(2, {places({1, 3}), places({2, 1}), places({3, 2})}, 0);
  const auto scored = [&regatta](const QString& races) {
    gDataType data;
    gErgType results;
    EXPECT_EQ(SeriesCalculation(regatta.store(), QStringLiteral("G 1"), {}, races, data, results), u"");
    // The first row records the race count, so "1,1-2" must also give 2 races and not 3.
    QStringList rows{QStringLiteral("races %1").arg(data.wettfahrtanzahl)};
    for (const gErgInhType& boat : results) {
      rows.append(QStringLiteral("%1:%2:%3").arg(boat.ID).arg(boat.gPlatz).arg(boat.gPunkte));
    }
    return rows;
  };
  const QStringList once = scored(QStringLiteral("1-2"));
  // M 2 has 2 + 1 = 3, M 1 has 1 + 3 = 4, M 3 has 3 + 2 = 5.
  EXPECT_EQ(once, (QStringList{u"races 2"_qs, u"M 2:1:3"_qs, u"M 1:2:4"_qs, u"M 3:3:5"_qs}));
  // Repeats written with commas, semicolons and "..", each naming a race again.
  for (const char* races : {"1,1-2", "1;2;2;1", "1..2, 2"}) {
    SCOPED_TRACE(races);
    EXPECT_EQ(scored(QString::fromUtf8(races)), once);
  }
}

TEST(Series, ParametersAndDiscardDefinitionsAreChecked) {
  RegattaBuilder regatta = placesRegatta(2, {places({1, 2})}, 0);
  gDataType data;
  gErgType results;
  // A group name together with the class-overall special parameter is rejected as an invalid call.
  EXPECT_EQ(SeriesCalculation(regatta.store(), QStringLiteral("G 1"), kSpecialClassOverall.toString(), u"1"_qs, data,
                              results),
            u"[E:701] Invalid parameters in call of SeriesCalculation.");
  // Race 40 does not exist in a two-race regatta, so nothing is left to calculate.
  EXPECT_EQ(SeriesCalculation(regatta.store(), QStringLiteral("G 1"), {}, u"40"_qs, data, results),
            u"[E:702] No races to calculate");
  // A discard count that is not a number is reported with the text as entered.
  regatta.master(u"NumDiscards", QStringLiteral("x"));
  EXPECT_EQ(SeriesCalculation(regatta.store(), QStringLiteral("G 1"), {}, u"1-2"_qs, data, results),
            u"[E:703] Error in definition of discards \"x\" for series result.");
}

TEST(Series, PickUpGroupsTakeResultsFromTheirSources) {
  RegattaBuilder regatta(2);
  regatta.master(u"Zentral_TRGTyp", QStringLiteral("Klasse"));
  regatta.group(QStringLiteral("G 1"), QStringLiteral("Class"));
  regatta.group(QStringLiteral("G 2"), QStringLiteral("Class"));
  regatta.group(QStringLiteral("G 3"), QStringLiteral("PickUp"));
  regatta.group(QStringLiteral("G 4"), QStringLiteral("PickUp"));
  for (int race = 1; race <= 2; ++race) {
    // G 3 picks from G 4 and, named twice, G 1; G 4 picks back from G 3, so the groups refer to
    // each other. Written for both races, because the setting is stored per race.
    regatta.set(u"G 3", u"PickUp_Spez_GroupsToPick", race, 0, QStringLiteral("G 4;G 1;G 1;"));
    regatta.set(u"G 4", u"PickUp_Spez_GroupsToPick", race, 0, QStringLiteral("G 2;G 3;"));
  }
  regatta.entry(QStringLiteral("M 1"), QStringLiteral("1"), QStringLiteral("G 1;G 3;"))
      .results(QStringLiteral("M 1"), places({2, 1}));
  regatta.entry(QStringLiteral("M 2"), QStringLiteral("2"), QStringLiteral("G 1;"))
      .results(QStringLiteral("M 2"), places({1, 2}));
  regatta.entry(QStringLiteral("M 3"), QStringLiteral("3"), QStringLiteral("G 2;G 3;"))
      .results(QStringLiteral("M 3"), places({1, 1}));
  gDataType data;
  gErgType results;
  ASSERT_EQ(SeriesCalculation(regatta.store(), QStringLiteral("G 3"), {}, u"1-2"_qs, data, results), u"");
  EXPECT_EQ(data.wertungsart, u"PickUp");
  ASSERT_EQ(results.size(), 2u);
  // M 3 scores 1 + 1 = 2 through G 2 and ranks first; M 1 has 3 and comes second.
  EXPECT_EQ(results[0].ID, u"M 3");                        // 1 + 1 from G 2
  EXPECT_EQ(PointsKey(results[1].gPunkte), PointsKey(3));  // 2 + 1 from G 1

  // Not released in race 2: M 3 gets no result there.
  regatta.set(u"G 2", u"freigabe", 2, 0, QStringLiteral("N"));
  EXPECT_EQ(SeriesCalculation(regatta.store(), QStringLiteral("G 3"), {}, u"1-2"_qs, data, results),
            u"[E:696] Yacht \"         3\" did not receive any result in race 2.");
  // Released again, so the next failure comes only from the double assignment.
  regatta.set(u"G 2", u"freigabe", 2, 0, QStringLiteral("Y"));
  // A boat in two source groups gets two results.
  regatta.set(u"M 3", u"ClassesAssignedToYacht", 0, 0, QStringLiteral("G 1;G 2;G 3;"));
  EXPECT_EQ(SeriesCalculation(regatta.store(), QStringLiteral("G 3"), {}, u"1-2"_qs, data, results),
            u"[E:695] Yacht \"         3\" should not receive results from more than 1 pick-up class.");
}

TEST(Series, TeamResults) {
  RegattaBuilder regatta =
      placesRegatta(1, {places({1}), places({2}), places({3}), places({4}), places({5}), places({6})}, 0);
  // "alpha", "ALPHA " and "alpha" end up as one team (M 1, M 3, M 6) and the error names the team
  // in capitals; gamma has only M 4.
  const char* teams[] = {"alpha", "beta", "ALPHA ", "gamma", "beta", "alpha"};
  for (int i = 0; i < 6; ++i) {
    regatta.set(QStringLiteral("M %1").arg(i + 1), u"Mannschaftskennung", 0, 0, QString::fromUtf8(teams[i]));
  }
  // At least two yachts per team, and the error below reports gamma with 1 of 2.
  regatta.master(u"Zentral_MannschaftenYachtenProErgebnis", QStringLiteral("2"));
  gDataType data;
  gErgType results;
  EXPECT_EQ(TeamCalculation(regatta.store(), QStringLiteral("G 1"), {}, u"1"_qs, data, results),
            u"[E:713] Too few yachts in team GAMMA (1/2)");
  // Moving M 4 to beta gives three boats in each of two teams.
  regatta.set(u"M 4", u"Mannschaftskennung", 0, 0, QStringLiteral("beta"));
  ASSERT_EQ(TeamCalculation(regatta.store(), QStringLiteral("G 1"), {}, u"1"_qs, data, results), u"");
  // ALPHA: 1 + 3 (the third boat does not count); BETA: 2 + 4.
  QStringList order;
  for (const gErgInhType& boat : results) {
    order.append(QStringLiteral("%1:%2:%3").arg(boat.ID).arg(boat.tPlatz).arg(boat.tPunkte));
  }
  // Every boat of a team carries the team's place and points, listed by team in boat order.
  EXPECT_EQ(order,
            (QStringList{u"M 1:1:4"_qs, u"M 3:1:4"_qs, u"M 6:1:4"_qs, u"M 2:2:6"_qs, u"M 4:2:6"_qs, u"M 5:2:6"_qs}));
  // A non-numeric yachts-per-team setting is reported with E:711.
  regatta.master(u"Zentral_MannschaftenYachtenProErgebnis", QStringLiteral("zwei"));
  EXPECT_EQ(TeamCalculation(regatta.store(), QStringLiteral("G 1"), {}, u"1"_qs, data, results),
            u"[E:711] Invalid setting for number of minumum yachts per team: \"zwei");
}

}  // namespace
}  // namespace trg::core
