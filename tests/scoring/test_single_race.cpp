// One race of one group: places, ties, codes, counts, time corrections,
// preliminary scoring and the numbered errors.
#include "core/scoring/single_race.h"

#include "support/regatta_builder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string_view>
#include <tuple>
#include <vector>

namespace trg::core {
namespace {

using test::RegattaBuilder;

// One expected row of a race result, in the order the rows must appear; finishers are listed here
// with an empty code.
struct Expected {
  const char* id;
  int place;
  float points;
  const char* code;
};

// Checks the row count with ASSERT first so that results[i] below stays in bounds. It then walks
// both lists in step, so the order of the rows is checked as well as their contents.
void expectRace(const wErgType& results, std::initializer_list<Expected> expected) {
  ASSERT_EQ(results.size(), expected.size());
  std::size_t i = 0;
  for (const Expected& e : expected) {
    SCOPED_TRACE(e.id);
    EXPECT_EQ(results[i].ID, QString::fromUtf8(e.id));
    EXPECT_EQ(results[i].platz, e.place);
    // Points are compared through PointsKey, an integer at ten-thousandths, rather than as floats.
    // Sums such as 2.5 + 2.2 then match the literal 4.7f.
    EXPECT_EQ(PointsKey(results[i].punkte), PointsKey(e.points));
    EXPECT_EQ(StatusText(results[i].status), QString::fromUtf8(e.code));
    ++i;
  }
}

// RoundHalfEven rounds halves to the even neighbour, so 2.5 gives 2 and -1.5 gives -2. RoundTime
// rounds halves upward, so 2.5 gives 3 and -1.5 gives -1. Both saturate at plus or minus 9·10^18
// instead of overflowing std::int64_t.
TEST(Rounding, HalvesToEvenAndCorrectedTimesUp) {
  struct Case {
    double value;
    std::int64_t halfEven;
    std::int64_t time;
  };
  // The values below the halves show that only an exact .5 is treated as a tie: 2.4999 gives 2
  // under both functions and -0.4 gives 0. The value 2^52 + 1 is an exact double and must come
  // back unchanged.
  const Case cases[] = {
      {0.5, 0, 1},
      {1.5, 2, 2},
      {2.5, 2, 3},
      {2.4999, 2, 2},
      {-0.5, 0, 0},
      {-1.5, -2, -1},
      {-2.5, -2, -2},
      {-0.4, 0, 0},
      {3605.0, 3605, 3605},
      {4503599627370497.0, 4503599627370497, 4503599627370497},
      {1e300, 9000000000000000000, 9000000000000000000},
      {-1e300, -9000000000000000000, -9000000000000000000},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RoundHalfEven(c.value), c.halfEven) << c.value;
    EXPECT_EQ(RoundTime(c.value), c.time) << c.value;
  }
  // 3.8f is not exact as a float, so its key of 38000 shows PointsKey rounds to the nearest
  // ten-thousandth rather than truncating.
  EXPECT_EQ(PointsKey(3.8f), 38000);
  EXPECT_EQ(PointsKey(0.75f), 7500);
}

TEST(SingleRace, APointsFactorOfMinusZeroGivesZeroPointsNotMinusZero) {
  RegattaBuilder regatta(1);
  regatta.group(QStringLiteral("G 1"), QStringLiteral("Class"));
  regatta.entry(QStringLiteral("M 1"), QStringLiteral("1"))
      .results(QStringLiteral("M 1"), {QStringLiteral("10:30:00")});
  regatta.entry(QStringLiteral("M 2"), QStringLiteral("2")).results(QStringLiteral("M 2"), {QStringLiteral("DNF")});
  // Sets the points factor of race 1 to minus zero, so every boat's points are multiplied by -0.
  regatta.raceMaster(u"wettfahrtpunktefak", 1, QStringLiteral("-0"));
  wDataType data;
  wErgType results;
  ASSERT_EQ(
      SingleRaceCalculation(regatta.store(), QStringLiteral("G 1"), {}, QStringLiteral("1"), data, results, false),
      u"");
  for (const wErgInhType& boat : results) {
    SCOPED_TRACE(boat.ID.toStdString());
    EXPECT_EQ(boat.punkte, 0.0F);
    // EXPECT_EQ above cannot catch a sign, because -0.0F == 0.0F. signbit checks that the product
    // was normalised to plus zero.
    EXPECT_FALSE(std::signbit(boat.punkte));
  }
}

// Six entries: four timed finishers, one DNF and one DNC. The test also checks the counters that
// SingleRaceCalculation fills into data.
TEST(SingleRace, LowPointWithATieACodeAndAnAbsentBoat) {
  RegattaBuilder regatta(1);
  regatta.group(QStringLiteral("G 1"), QStringLiteral("Class"));
  regatta.entry(QStringLiteral("M 1"), QStringLiteral("1"))
      .results(QStringLiteral("M 1"), {QStringLiteral("10:30:00")});
  regatta.entry(QStringLiteral("M 2"), QStringLiteral("2"))
      .results(QStringLiteral("M 2"), {QStringLiteral("10:25:00")});
  regatta.entry(QStringLiteral("M 3"), QStringLiteral("3"))
      .results(QStringLiteral("M 3"), {QStringLiteral("10:30:00")});
  regatta.entry(QStringLiteral("M 4"), QStringLiteral("4")).results(QStringLiteral("M 4"), {QStringLiteral("DNF")});
  regatta.entry(QStringLiteral("M 5"), QStringLiteral("5")).results(QStringLiteral("M 5"), {QStringLiteral("DNC")});
  regatta.entry(QStringLiteral("M 6"), QStringLiteral("6"))
      .results(QStringLiteral("M 6"), {QStringLiteral("10:40:00")});
  wDataType data;
  wErgType results;
  ASSERT_EQ(
      SingleRaceCalculation(regatta.store(), QStringLiteral("G 1"), {}, QStringLiteral("1"), data, results, false),
      u"");
  // A tie shares the points of the places it takes; codes score entries + 1.
  expectRace(results, {{"M 2", 1, 1, ""},
                       {"M 1", 2, 2.5, ""},
                       {"M 3", 2, 2.5, ""},
                       {"M 6", 4, 4, ""},
                       {"M 4", 5, 7, "DNF"},
                       {"M 5", 5, 7, "DNC"}});
  // 10:25:00 gives 1500 seconds, so the default race start is 10:00:00. With no correction, the
  // corrected time equals the elapsed time.
  EXPECT_EQ(results[0].gesZeit, 1500);
  EXPECT_EQ(results[0].berZeit, 1500);
  // The DNF boat carries no elapsed time and is marked with -1.
  EXPECT_EQ(results[4].gesZeit, -1);
  // Six entries were made, five came to the start (all but the DNC), and four have a finishing
  // time.
  EXPECT_EQ(data.gesamtzahl, 6);
  EXPECT_EQ(data.gemeldet, 6);
  EXPECT_EQ(data.gestartet, 5);
  EXPECT_EQ(data.gezeitet, 4);
  EXPECT_EQ(data.pktsystem, u"Low-Point");
}

// Seven entries score under each point system. DNCA9 "Y" changes only the Low-Point code points,
// as the second row shows.
TEST(SingleRace, PointSystemsAndCodePoints) {
  struct Case {
    const char* system;
    const char* dncA9;
    std::vector<float> finisherPoints;  // places 1..4 of the four finishers
    // Low-Point with DNCA9 "N" scores every code with 7 entries + 1 = 8. With "Y", DNF and DSQ get
    // 7, which is the six boats that started plus one, while DNC keeps 8. Bonuspunkt's 14 is eight
    // places plus 6, and Zurich-LC gives the codes fewer points than any finisher.
    float dnf, dsq, dnc;
  };
  // Seven entries: four finish, one DNF, one DSQ, one DNC.
  const Case cases[] = {
      {"Low-Point", "N", {1, 2, 3, 4}, 8, 8, 8},
      {"Low-Point", "Y", {1, 2, 3, 4}, 7, 7, 8},
      {"Low-Point[0.75]", "N", {0.75f, 2, 3, 4}, 8, 8, 8},
      {"Bonuspunkt", "N", {0, 3, 5.7f, 8}, 14, 14, 14},
      {"BSVb Formel",
       "N",
       {std::sqrt(100.0f / 6), std::sqrt(200.0f / 6), std::sqrt(300.0f / 6), std::sqrt(400.0f / 6)},
       10,
       11,
       11},
      {"Zurich-LC", "N", {81, 70, 59, 48}, 5, 3, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.system) + " DNCA9=" + c.dncA9);
    RegattaBuilder regatta(1);
    // master returns the builder, so regatta-wide keys can be chained.
    regatta.master(u"wertungssystem", QString::fromUtf8(c.system)).master(u"DNCA9", QString::fromUtf8(c.dncA9));
    regatta.group(QStringLiteral("G 1"), QStringLiteral("Class"));
    // M 1 to M 4 finish ten minutes apart in that order. M 5, M 6 and M 7 get DNF, DSQ and DNC.
    const QStringList outcomes = {u"10:10:00"_qs, u"10:20:00"_qs, u"10:30:00"_qs, u"10:40:00"_qs,
                                  u"DNF"_qs,      u"DSQ"_qs,      u"DNC"_qs};
    for (int i = 1; i <= 7; ++i) {
      const QString id = QStringLiteral("M %1").arg(i);
      regatta.entry(id, QString::number(i)).results(id, {outcomes[i - 1]});
    }
    wDataType data;
    wErgType results;
    ASSERT_EQ(
        SingleRaceCalculation(regatta.store(), QStringLiteral("G 1"), {}, QStringLiteral("1"), data, results, false),
        u"");
    // Points are keyed by ID so the checks below do not depend on the order of the rows, which
    // differs under Zurich-LC.
    QHash<QString, float> points;
    for (const wErgInhType& boat : results) {
      points.insert(boat.ID, boat.punkte);
    }
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(PointsKey(points.value(QStringLiteral("M %1").arg(i + 1))), PointsKey(c.finisherPoints[i])) << i + 1;
    }
    EXPECT_EQ(PointsKey(points.value(u"M 5"_qs)), PointsKey(c.dnf));
    EXPECT_EQ(PointsKey(points.value(u"M 6"_qs)), PointsKey(c.dsq));
    EXPECT_EQ(PointsKey(points.value(u"M 7"_qs)), PointsKey(c.dnc));
    // Under Zurich-LC more points are better; the order follows.
    EXPECT_EQ(results.front().ID, u"M 1");
  }
}

// Each case sets the keys of one boat, M 3, and checks only that boat's place and points.
TEST(SingleRace, PenaltiesAndRedressByPoints) {
  struct Case {
    const char* name;
    std::vector<std::pair<QStringView, QString>> keys;  // keys of M 3 in race 1
    int place;
    float points;
  };
  // 25 entries, 2 not taking part; M 3 finishes third.
  const Case cases[] = {
      {"ZFP 20 %", {{u"Status", u"ZFP"_qs}, {u"ZFP-Count", u"1"_qs}, {u"ZFP-PlacesPercentage", u"20"_qs}}, 8, 8},
      {"ZFP 20 % twice",
       {{u"Status", u"ZFP"_qs}, {u"ZFP-Count", u"2"_qs}, {u"ZFP-PlacesPercentage", u"20"_qs}},
       13,
       13},
      {"SCP beyond DNF points",
       {{u"Status", u"SCP"_qs}, {u"SCP-Count", u"1"_qs}, {u"SCP-PlacesPercentage", u"100"_qs}},
       24,
       24},
      {"DPI 2.5", {{u"Status", u"DPI"_qs}, {u"DPI-Points", u"2.5"_qs}}, 5, 5.5},
      {"RDG c", {{u"Status", u"RDG"_qs}, {u"RDG-Type", u"RDGc"_qs}, {u"RDGc-Points", u"4.3"_qs}}, 4, 4.3f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RegattaBuilder regatta(1);
    regatta.group(QStringLiteral("G 1"), QStringLiteral("Class"));
    for (int i = 1; i <= 25; ++i) {
      const QString id = QStringLiteral("M %1").arg(i);
      // arg(i, 2, 10, '0') pads to two digits, so M 3 finishes at 11:03:00 and M i finishes i-th.
      regatta.entry(id, QString::number(i)).results(id, {QStringLiteral("11:%1:00").arg(i, 2, 10, QChar(u'0'))});
    }
    // Marks M 24 and M 25 as not taking part, leaving 23 boats. DNF then scores 24, which is where
    // SCP at 100 % is capped.
    regatta.set(u"M 24", u"ParticipationsOfYacht", 0, 1, QStringLiteral("N"));
    regatta.set(u"M 25", u"ParticipationsOfYacht", 0, 1, QStringLiteral("N"));
    // The penalty cases show a fixed number of places added per count: 8 is 3 + 5 and twice is 3 +
    // 10. DPI adds 2.5 points (3 + 2.5 = 5.5), and RDG c replaces the points with 4.3. The place
    // then follows the points among the unchanged boats: 5.5 sorts behind 1, 2, 4 and 5.
    for (const auto& [key, value] : c.keys) {
      regatta.set(u"M 3", key, 1, 0, value);
    }
    wDataType data;
    wErgType results;
    ASSERT_EQ(
        SingleRaceCalculation(regatta.store(), QStringLiteral("G 1"), {}, QStringLiteral("1"), data, results, false),
        u"");
    // find_if assumes M 3 is listed; it is dereferenced without a check against end.
    const auto boat = std::find_if(results.begin(), results.end(), [](const wErgInhType& b) { return b.ID == u"M 3"; });
    EXPECT_EQ(boat->platz, c.place);
    EXPECT_EQ(PointsKey(boat->punkte), PointsKey(c.points));
  }
}

// Scoring penalties under the racing rules of 2025 ("Regelwerk" "2025"): a
// share of the DNF points, rounded to the nearest tenth (0.05 upward), added
// to the points of the finish, never beyond the DNF points, the other boats
// unchanged; until 2024 ("" or "2021") a penalty in places. Worked by hand.
TEST(SingleRace, ScoringPenaltiesInPointsUnderTheRulesOf2025) {
  // Each case is scored three times: under the rules settings "" and "2021", which must give
  // until2024, and under "2025", which must give since2025 and placeSince2025.
  struct Case {
    const char* name;
    int entries;  // M i finishes i-th
    const char* system;
    // Keys are written after the defaults that score sets for every boat, so a case only names
    // what it changes.
    std::vector<std::tuple<const char16_t*, QStringView, const char*>> keys;  // entry, key, value in race 1
    const char16_t* boat;
    float until2024;  // points under "" and "2021"
    float since2025;
    int placeSince2025;
  };
  // Worked under 2025 with 23 entries, where DNF is 24: 20 % of 24 is 4.8, giving 3 + 4.8 = 7.8,
  // or 2 + 4.8 = 6.8 after the DSQ ahead. The 20th boat gets 20 + 4.8, capped at 24; two counts
  // give 3 + 9.6 = 12.6. Of 5 entries, where DNF is 6: 1 + 1.2 = 2.2, and 30 % gives 2 + 1.8 =
  // 3.8. The tie gives 2.5 + 2.2 = 4.7.
  const Case cases[] = {
      {"3rd with ZFP", 23, "Low-Point", {{u"M 3", u"Status", "ZFP"}}, u"M 3", 8, 7.8f, 8},
      {"3rd with ZFP, the boat in 2nd DSQ",
       23,
       "Low-Point",
       {{u"M 3", u"Status", "ZFP"}, {u"M 2", u"Status", "DSQ"}},
       u"M 3",
       7,
       6.8f,
       7},
      {"20th with ZFP: capped at DNF", 23, "Low-Point", {{u"M 20", u"Status", "ZFP"}}, u"M 20", 24, 24, 24},
      {"3rd with two penalties",
       23,
       "Low-Point",
       {{u"M 3", u"Status", "ZFP"}, {u"M 3", u"ZFP-Count", "2"}},
       u"M 3",
       13,
       12.6f,
       13},
      {"1st with ZFP of 5", 5, "Low-Point", {{u"M 1", u"Status", "ZFP"}}, u"M 1", 2, 2.2f, 2},
      {"2nd with SCP 30 % of 5",
       5,
       "Low-Point",
       {{u"M 2", u"Status", "SCP"}, {u"M 2", u"SCP-PlacesPercentage", "30"}},
       u"M 2",
       4,
       3.8f,
       4},
      {"tied for 2nd of 10, one with ZFP",
       10,
       "Low-Point",
       {{u"M 3", u"Zielzeit", "11:02:00"}, {u"M 3", u"Status", "ZFP"}},
       u"M 3",
       4,
       4.7f,
       5},
      {"the tied boat without penalty keeps her points",
       10,
       "Low-Point",
       {{u"M 3", u"Zielzeit", "11:02:00"}, {u"M 3", u"Status", "ZFP"}},
       u"M 2",
       2.5f,
       2.5f,
       2},
      {"Low-Point[0.75]: 1st with ZFP of 5", 5, "Low-Point[0.75]", {{u"M 1", u"Status", "ZFP"}}, u"M 1", 2, 1.95f, 2},
      // DNF scores 30 (24 + 6); 20 % of it is 6.
      {"Bonuspunkt: 3rd with ZFP", 23, "Bonuspunkt", {{u"M 3", u"Status", "ZFP"}}, u"M 3", 14, 11.7f, 6},
      {"15 % of 11 is 1.65, rounded up",
       10,
       "Low-Point",
       {{u"M 4", u"Status", "ZFP"}, {u"M 4", u"ZFP-PlacesPercentage", "15"}},
       u"M 4",
       6,
       5.7f,
       6},
  };
  // Builds a fresh regatta for each call, so no state carries over between the rules settings.
  const auto score = [](const Case& c, const QString& rules, const char16_t* boat) {
    RegattaBuilder regatta(1);
    regatta.master(u"wertungssystem", QString::fromUtf8(c.system)).master(u"Regelwerk", rules);
    regatta.group(QStringLiteral("G 1"), QStringLiteral("Class"));
    for (int i = 1; i <= c.entries; ++i) {
      const QString id = QStringLiteral("M %1").arg(i);
      regatta.entry(id, QString::number(i)).results(id, {QStringLiteral("11:%1:00").arg(i, 2, 10, QChar(u'0'))});
      // Every boat gets a count of 1 and 20 % for both ZFP and SCP. A bare Status of ZFP in a case
      // is then enough to score, where a missing percentage would fail with E:634.
      regatta.set(id, u"ZFP-Count", 1, 0, QStringLiteral("1")).set(id, u"ZFP-PlacesPercentage", 1, 0, u"20"_qs);
      regatta.set(id, u"SCP-Count", 1, 0, QStringLiteral("1")).set(id, u"SCP-PlacesPercentage", 1, 0, u"20"_qs);
    }
    for (const auto& [id, key, value] : c.keys) {
      regatta.set(id, key, 1, 0, QString::fromUtf8(value));
    }
    wDataType data;
    wErgType results;
    EXPECT_EQ(
        SingleRaceCalculation(regatta.store(), QStringLiteral("G 1"), {}, QStringLiteral("1"), data, results, false),
        u"");
    const auto found = std::find_if(results.begin(), results.end(), [&](const wErgInhType& b) { return b.ID == boat; });
    // A missing boat yields a default-constructed row, so its expectations fail instead of
    // dereferencing end.
    return found == results.end() ? wErgInhType{} : *found;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // An empty setting and "2021" are both the rules up to 2024 and must agree.
    for (const QString& rules : {QString(), QStringLiteral("2021")}) {
      EXPECT_EQ(PointsKey(score(c, rules, c.boat).punkte), PointsKey(c.until2024)) << rules.toStdString();
    }
    const wErgInhType boat = score(c, QStringLiteral("2025"), c.boat);
    EXPECT_EQ(PointsKey(boat.punkte), PointsKey(c.since2025));
    EXPECT_EQ(boat.platz, c.placeSince2025);
  }
}

// Under the two other point systems a penalty stays in places; an unknown
// rules setting is an error.
TEST(SingleRace, PenaltiesStayInPlacesUnderBsvbAndZurichAndUnknownRulesFail) {
  // Low-Point is included as a control, showing that the same setup does change under 2025. It
  // also carries the check for an unknown setting.
  for (const char* system : {"BSVb Formel", "Zurich-LC", "Low-Point"}) {
    SCOPED_TRACE(system);
    // Eight boats finish in order, and M 2 has one ZFP of 20 %.
    const auto score = [system](const QString& rules, wErgType& results) {
      RegattaBuilder regatta(1);
      regatta.master(u"wertungssystem", QString::fromUtf8(system)).master(u"Regelwerk", rules);
      regatta.group(QStringLiteral("G 1"), QStringLiteral("Class"));
      for (int i = 1; i <= 8; ++i) {
        const QString id = QStringLiteral("M %1").arg(i);
        regatta.entry(id, QString::number(i)).results(id, {QStringLiteral("11:%1:00").arg(i, 2, 10, QChar(u'0'))});
      }
      regatta.set(u"M 2", u"Status", 1, 0, u"ZFP"_qs).set(u"M 2", u"ZFP-Count", 1, 0, u"1"_qs);
      regatta.set(u"M 2", u"ZFP-PlacesPercentage", 1, 0, u"20"_qs);
      wDataType data;
      return SingleRaceCalculation(regatta.store(), QStringLiteral("G 1"), {}, QStringLiteral("1"), data, results,
                                   false);
    };
    wErgType before;
    wErgType after;
    ASSERT_EQ(score(QString(), before), u"");
    ASSERT_EQ(score(QStringLiteral("2025"), after), u"");
    // The string_view comparison compares text; comparing the const char* directly would compare
    // pointers.
    if (std::string_view(system) == "Low-Point") {
      const auto pointsOfM2 = [](const wErgType& results) {
        return std::find_if(results.begin(), results.end(), [](const wErgInhType& b) { return b.ID == u"M 2"; })
            ->punkte;
      };
      // Under the old rules, 8 × 20 % is 1.6 and rounds to 2 places. Under 2025, DNF is 8 + 1 = 9
      // points, and 20 % of that is 1.8.
      EXPECT_EQ(PointsKey(pointsOfM2(before)), PointsKey(4.0f));  // 2 + round(8 x 20 %) places
      EXPECT_EQ(PointsKey(pointsOfM2(after)), PointsKey(3.8f));   // 2 + 20 % of 9 points
      wErgType failed;
      EXPECT_EQ(score(QStringLiteral("2030"), failed), u"[E:721] Invalid racing rules setting: \"2030\"");
      // The Low-Point results differ by design, so the equality check below is skipped for it.
      continue;
    }
    // Under BSVb Formel and Zurich-LC, the rows must match one for one in order and points,
    // whatever the rules setting.
    ASSERT_EQ(before.size(), after.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
      EXPECT_EQ(before[i].ID, after[i].ID);
      EXPECT_EQ(PointsKey(before[i].punkte), PointsKey(after[i].punkte));
    }
  }
}

// Five of eight boats finish one second apart. The last flag, true, asks for preliminary scoring,
// so the three boats without a time are still ranked.
TEST(SingleRace, TimeCorrectionsAndPreliminaryScoring) {
  RegattaBuilder regatta(1);
  regatta.group(QStringLiteral("G 1"), QStringLiteral("Class"));
  for (int i = 1; i <= 8; ++i) {
    const QString id = QStringLiteral("M %1").arg(i);
    regatta.entry(id, QString::number(i));
    if (i <= 5) {
      regatta.results(id, {QStringLiteral("11:00:0%1").arg(i)});
    }
  }
  // Replaces M 1's time, so it finishes at 11:00:00 with 3600 s elapsed.
  regatta.results(QStringLiteral("M 1"), {QStringLiteral("11:00:00")});
  // A percentage factor: 98 % of 3600 gives 3528, and the letter '%' is kept on the row.
  regatta.set(u"M 1", u"Zeitkorr", 1, 0, QStringLiteral("98%"));
  // A plain seconds offset: 3602 − 30 gives 3572.
  regatta.set(u"M 2", u"Zeitkorr", 1, 0, QStringLiteral("-30"));
  regatta.set(u"M 3", u"Zeitkorr", 1, 0, QStringLiteral("Y3"));
  wDataType data;
  wErgType results;
  ASSERT_EQ(SingleRaceCalculation(regatta.store(), QStringLiteral("G 1"), {}, QStringLiteral("1"), data, results, true),
            u"");
  EXPECT_EQ(results[0].ID, u"M 1");
  EXPECT_EQ(results[0].gesZeit, 3528);
  EXPECT_EQ(results[0].timecorrectionLetter, u'%');
  EXPECT_EQ(results[1].ID, u"M 2");
  EXPECT_EQ(results[1].gesZeit, 3572);
  EXPECT_EQ(results[2].gesZeit, 3603);  // a yardstick correction leaves a Class time alone
  // Rows 5 to 7 are M 6 to M 8. They are marked as not yet finished and share place 6, behind the
  // five timed boats.
  for (int i = 5; i < 8; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(results[i].status, BoatStatus::NochNichtDurchsZiel);
    EXPECT_EQ(results[i].platz, 6);
  }
  EXPECT_EQ(data.gezeitet, 5);

  // Without preliminary scoring a boat without a time stops the race...
  EXPECT_EQ(
      SingleRaceCalculation(regatta.store(), QStringLiteral("G 1"), {}, QStringLiteral("1"), data, results, false),
      u"[E:661] Invalid finishing time \"\" of yacht \"         6\" in race 1");
  // ... unless such boats count as not taking part.
  regatta.master(u"AssumeA9ifNotScored", QStringLiteral("Y"));
  // With AssumeA9ifNotScored set, the three untimed boats count as not taking part, so only 8 − 3
  // = 5 are counted as entered.
  ASSERT_EQ(
      SingleRaceCalculation(regatta.store(), QStringLiteral("G 1"), {}, QStringLiteral("1"), data, results, false),
      u"");
  EXPECT_EQ(data.gemeldet, 5);
  EXPECT_EQ(results.back().status, BoatStatus::NimmtNichtTeil);
}

TEST(SingleRace, StartOffsetsMarksAndOneDayRaces) {
  RegattaBuilder regatta(1);
  // The third argument is the group's start offset after the race start. G 2 starts ten minutes
  // later, at 10:10.
  regatta.group(QStringLiteral("G 1"), QStringLiteral("Class"), QStringLiteral("00:00:00"));
  regatta.group(QStringLiteral("G 2"), QStringLiteral("Class"), QStringLiteral("00:10:00"));
  // Mark scoring is empty at the regatta level and "Y" for race 1 only, so it is enabled just for
  // this race.
  regatta.master(u"Zentral_Tonnenwertung", QString()).raceMaster(u"Zentral_Tonnenwertung", 1, QStringLiteral("Y"));
  regatta.entry(QStringLiteral("M 1"), QStringLiteral("1"), QStringLiteral("G 2;"))
      .results(QStringLiteral("M 1"), {QStringLiteral("10:40:00")});
  regatta.entry(QStringLiteral("M 2"), QStringLiteral("2"), QStringLiteral("G 2;"))
      .results(QStringLiteral("M 2"), {QStringLiteral("10:35:00")});
  // M 2 has the earliest clock time but is scored at mark 1.
  regatta.set(u"M 2", u"TonnenBisZumZiel", 1, 0, QStringLiteral("1"));
  regatta.entry(QStringLiteral("M 3"), QStringLiteral("3"), QStringLiteral("G 2;"))
      .results(QStringLiteral("M 3"), {QStringLiteral("10:50:00")});
  wDataType data;
  wErgType results;
  ASSERT_EQ(
      SingleRaceCalculation(regatta.store(), QStringLiteral("G 2"), {}, QStringLiteral("1"), data, results, false),
      u"");
  // Elapsed from the group's start at 10:10; a boat scored at a mark ranks
  // behind every finisher.
  EXPECT_EQ(results[0].ID, u"M 1");
  // 10:40:00 − 10:10:00 gives 1800 seconds.
  EXPECT_EQ(results[0].gesZeit, 1800);
  EXPECT_EQ(results[1].ID, u"M 3");
  EXPECT_EQ(results[2].ID, u"M 2");
  EXPECT_EQ(results[2].tonne, 1);
  EXPECT_EQ(results[2].platz, 3);

  // One-day race: times are taken modulo a day.
  regatta.raceMaster(u"wettfahrtstart", 1, QStringLiteral("23:50:00"));
  // Clears G 2's offset so its start is exactly 23:50:00.
  regatta.set(u"G 2", u"RelStartzeit", 1, 0, QStringLiteral("00:00:00"));
  regatta.results(QStringLiteral("M 1"), {QStringLiteral("00:10:00")});
  // A finish at 00:10:00 after a 23:50:00 start is reported as a negative elapsed time for M 1.
  EXPECT_EQ(
      SingleRaceCalculation(regatta.store(), QStringLiteral("G 2"), {}, QStringLiteral("1"), data, results, false),
      u"[E:662] Elapsed time is negative for yacht \"         1\" in race 1");
}

// Values stored in other accepted forms than the usual one score alike.
TEST(SingleRace, StoredValuesInEveryAcceptedFormScoreAlike) {
  // Scores a small race after applying change and renders each row as text. Two setups can then be
  // compared whole.
  const auto scored = [](const std::function<void(RegattaBuilder&)>& change) {
    RegattaBuilder regatta(1);
    regatta.group(QStringLiteral("G 1"), QStringLiteral("Class"));
    regatta.entry(QStringLiteral("M 1"), QStringLiteral("1"))
        .results(QStringLiteral("M 1"), {QStringLiteral("10:40:00")});
    regatta.entry(QStringLiteral("M 2"), QStringLiteral("2"))
        .results(QStringLiteral("M 2"), {QStringLiteral("10:35:00")});
    regatta.entry(QStringLiteral("M 3"), QStringLiteral("3"))
        .results(QStringLiteral("M 3"), {QStringLiteral("10:50:00")});
    // M 3's result may not be discarded, which shows up as the 0 in the last column of its row.
    regatta.set(u"M 3", u"StreichenErlaubt", 1, 0, QStringLiteral("N"));
    change(regatta);
    wDataType data;
    wErgType results;
    EXPECT_EQ(
        SingleRaceCalculation(regatta.store(), QStringLiteral("G 1"), {}, QStringLiteral("1"), data, results, false),
        u"");
    QStringList rows;
    for (const wErgInhType& boat : results) {
      rows.append(QStringLiteral("%1 %2 %3 %4 %5 %6")
                      .arg(boat.ID)
                      .arg(boat.platz)
                      .arg(boat.punkte)
                      .arg(boat.gesZeit)
                      .arg(boat.tonne)
                      .arg(boat.flag_discardable));
    }
    return rows;
  };
  const QStringList usual = scored([](RegattaBuilder&) {});
  // Columns are ID, place, points, elapsed seconds, mark and discardable. M 2's 2100 is 10:35 −
  // 10:00.
  ASSERT_EQ(usual, (QStringList{u"M 2 1 1 2100 0 1"_qs, u"M 1 2 2 2400 0 1"_qs, u"M 3 3 3 3000 0 0"_qs}));
  struct Case {
    const char* name;
    std::function<void(RegattaBuilder&)> change;
  };
  // A finish with a date on the race day reads like the bare time. A mark of "00" reads as no
  // mark, so it neither raises E:665 nor moves M 2 behind.
  const Case cases[] = {
      {"finish with a date",
       [](RegattaBuilder& r) { r.results(QStringLiteral("M 1"), {QStringLiteral("01.06.2026 10:40:00")}); }},
      {"mark with a leading zero",
       [](RegattaBuilder& r) { r.set(u"M 2", u"TonnenBisZumZiel", 1, 0, QStringLiteral("00")); }},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(scored(c.change), usual) << c.name;
  }
}

// Each case changes one thing in a one-boat race, or the call parameters, and expects the exact
// error text that SingleRaceCalculation returns.
TEST(SingleRace, NumberedErrors) {
  struct Case {
    const char* name;
    std::function<void(RegattaBuilder&)> change;
    QString group, special, race;
    QString error;
  };
  // In the messages, the entry number appears right-aligned in ten characters, which is why it has
  // leading spaces.
  const Case cases[] = {
      {"group with an overall calculation",
       {},
       u"G 1"_qs,
       kSpecialClassOverall.toString(),
       u"1"_qs,
       u"[E:698] Invalid parameters in call of SingleRaceCalculation.G 1specialcalculation_classoverall"_qs},
      {"no group, no special calculation",
       {},
       {},
       {},
       u"1"_qs,
       u"[E:698] Invalid parameters in call of SingleRaceCalculation."_qs},
      {"two races", {}, u"G 1"_qs, {}, u"3-4"_qs, u"[E:700] Invalid race number"_qs},
      {"pick-up group",
       [](RegattaBuilder& r) { r.set(u"G 1", u"Wertungsart", 0, 0, u"PickUp"_qs); },
       u"G 1"_qs,
       {},
       u"1"_qs,
       u"[E:699] PickUp results must be calculated using the SERIES result function."_qs},
      {"unknown code",
       [](RegattaBuilder& r) { r.set(u"M 1", u"Status", 1, 0, u"XYZ"_qs); },
       u"G 1"_qs,
       {},
       u"1"_qs,
       u"[E:657] Invalid status value \"XYZ\" of yacht \"         1\" in race 1"_qs},
      {"mark without mark scoring",
       [](RegattaBuilder& r) { r.set(u"M 1", u"TonnenBisZumZiel", 1, 0, u"2"_qs); },
       u"G 1"_qs,
       {},
       u"1"_qs,
       u"[E:665] There is a mark \"2\" noted for yacht \"         1\" in race 1. Change the race settings to allow scoring at marks."_qs},
      {"unknown method",
       [](RegattaBuilder& r) { r.set(u"G 1", u"Wertungsart", 0, 0, u"Handicap"_qs); },
       u"G 1"_qs,
       {},
       u"1"_qs,
       u"[E:632] Invalid scoring type: \"Handicap\""_qs},
      {"unknown point system",
       [](RegattaBuilder& r) { r.master(u"wertungssystem", u"High-Point"_qs); },
       u"G 1"_qs,
       {},
       u"1"_qs,
       u"[E:598] Invalid point system: \"High-Point\""_qs},
      {"bad switch",
       [](RegattaBuilder& r) { r.raceMaster(u"KanguruhStart", 1, u"J"_qs); },
       u"G 1"_qs,
       {},
       u"1"_qs,
       u"[E:633] Invalid boolean data for Australian start option: \"J\" in race 1"_qs},
      {"two start times",
       [](RegattaBuilder& r) {
         // G 2 starts five minutes after G 1.
         r.group(u"G 2"_qs, u"Class"_qs, u"00:05:00"_qs);
         // Putting M 1 in both groups gives it two start times, which is E:610.
         r.set(u"M 1", u"ClassesAssignedToYacht", 0, 0, u"G 1;G 2;"_qs);
       },
       u"G 1"_qs,
       {},
       u"1"_qs,
       u"[E:610] Various starting times assigned to yacht \"         1\" in race 1: Gruppe G 1[00:00:00], Gruppe G 2[00:05:00]"_qs},
      {"finish no clock shows",
       [](RegattaBuilder& r) { r.results(u"M 1"_qs, {u"25:61:61"_qs}); },
       u"G 1"_qs,
       {},
       u"1"_qs,
       u"[E:661] Invalid finishing time \"25:61:61\" of yacht \"         1\" in race 1"_qs},
      {"finish on a day that does not exist",
       [](RegattaBuilder& r) { r.results(u"M 1"_qs, {u"31.02.2026 10:40:00"_qs}); },
       u"G 1"_qs,
       {},
       u"1"_qs,
       u"[E:661] Invalid finishing time \"31.02.2026 10:40:00\" of yacht \"         1\" in race 1"_qs},
      {"race start no clock shows",
       [](RegattaBuilder& r) { r.raceMaster(u"wettfahrtstart", 1, u"25:61:61"_qs); },
       u"G 1"_qs,
       {},
       u"1"_qs,
       u"[E:608] Invalid time of race start: \"25:61:61\" in race 1"_qs},
      {"penalty without percentage",
       [](RegattaBuilder& r) { r.set(u"M 1", u"Status", 1, 0, u"ZFP"_qs).set(u"M 1", u"ZFP-Count", 1, 0, u"1"_qs); },
       u"G 1"_qs,
       {},
       u"1"_qs,
       u"[E:634] Invalid input for penalty calculation \""_qs},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RegattaBuilder regatta(1);
    regatta.group(QStringLiteral("G 1"), QStringLiteral("Class"));
    regatta.entry(QStringLiteral("M 1"), QStringLiteral("1"))
        .results(QStringLiteral("M 1"), {QStringLiteral("10:40:00")});
    // Cases that only vary the call parameters leave change empty.
    if (c.change) {
      c.change(regatta);
    }
    wDataType data;
    wErgType results;
    // The group, special calculation and race are passed exactly as each case gives them, so empty
    // values reach the parameter checks.
    EXPECT_EQ(SingleRaceCalculation(regatta.store(), c.group, c.special, c.race, data, results, false), c.error);
  }
}

TEST(SingleRace, CodeOnlyBoatsKeepTheirOrderForAnyEntryNumber) {
  // The ranking compares status rank and entry number as a pair, so entry
  // numbers beyond 8191 cannot spill into the rank; "NSC" scores as DNF.
  RegattaBuilder regatta(1);
  regatta.group(QStringLiteral("G 1"), QStringLiteral("Class"));
  regatta.entry(QStringLiteral("M 1"), QStringLiteral("1")).results(QStringLiteral("M 1"), {QStringLiteral("OCS")});
  regatta.entry(QStringLiteral("M 16384"), QStringLiteral("2"))
      .results(QStringLiteral("M 16384"), {QStringLiteral("DNF")});
  regatta.entry(QStringLiteral("M 3"), QStringLiteral("3")).results(QStringLiteral("M 3"), {QStringLiteral("NSC")});
  regatta.entry(QStringLiteral("M 4"), QStringLiteral("4"))
      .results(QStringLiteral("M 4"), {QStringLiteral("10:40:00")});
  wDataType data;
  wErgType results;
  ASSERT_EQ(
      SingleRaceCalculation(regatta.store(), QStringLiteral("G 1"), {}, QStringLiteral("1"), data, results, false),
      u"");
  // The three coded boats all score 4 entries + 1 = 5 and share place 2. expectRace also pins
  // their relative order.
  expectRace(results, {{"M 4", 1, 1, ""}, {"M 3", 2, 5, "NSC"}, {"M 16384", 2, 5, "DNF"}, {"M 1", 2, 5, "OCS"}});
}

TEST(SingleRace, CorrectedTimesAsFarApartAsTheyGoRankAlike) {
  // A factor of 10^16 seconds a mile gives the smaller yardsticks corrected
  // times at the very end of the range: ranking still orders and ties them
  // as usual.
  RegattaBuilder regatta(1);
  regatta.group(QStringLiteral("G 1"), QStringLiteral("Yardstick"));
  // Time-on-distance with a factor of 10^16 and a course of 100 miles drives corrected times
  // toward the limit.
  regatta.set(u"G 1", u"YS_Spez_Berechnungsart", 1, 0, QStringLiteral("time-on-distance"));
  regatta.set(u"G 1", u"YS_Seemeilenzeitfaktor", 1, 0, QStringLiteral("10000000000000000"));
  regatta.set(u"G 1", u"YS_Spez_Course_Length", 1, 0, QStringLiteral("100"));
  // Yardstick and finishing time for M 1 to M 4. M 2 and M 3 are identical, so they must tie.
  const std::pair<const char*, const char*> boats[] = {
      {"110", "11:00:00"}, {"100", "10:50:00"}, {"100", "10:50:00"}, {"100", "DNF"}};
  for (int i = 0; i < 4; ++i) {
    const QString id = QStringLiteral("M %1").arg(i + 1);
    regatta.entry(id, QString::number(i + 1)).results(id, {QString::fromLatin1(boats[i].second)});
    regatta.set(id, u"Yardstick", 0, 0, QString::fromLatin1(boats[i].first));
  }
  wDataType data;
  wErgType results;
  ASSERT_EQ(
      SingleRaceCalculation(regatta.store(), QStringLiteral("G 1"), {}, QStringLiteral("1"), data, results, false),
      u"");
  expectRace(results, {{"M 1", 1, 1, ""}, {"M 2", 2, 2.5, ""}, {"M 3", 2, 2.5, ""}, {"M 4", 3, 5, "DNF"}});
  // M 1 with yardstick 110 keeps a corrected time of 3600 s. The others exceed 2^62 yet still rank
  // behind it and tie with each other.
  EXPECT_EQ(results[0].berZeit, 3600);
  EXPECT_GT(results[1].berZeit, std::int64_t{1} << 62);
}

// Boats of a class group timed in one second keep the order typed
// ("Zielplatz" beside the time); without it they tie, and a handicap group
// ranks by corrected time alone.
TEST(SingleRace, EqualTimesOfAClassGroupRankInTheOrderTyped) {
  struct Boat {
    const char* time;
    const char* order;
  };
  struct Case {
    const char* name;
    const char* method;
    std::vector<Boat> boats;  // M 1, M 2, ...
    std::vector<Expected> expected;
  };
  // The rows give each boat's time and its typed order in the same second. The expected lists show
  // a typed order applies only within one second and only to a Class group.
  const std::vector<Case> cases = {
      {"typed second before first",
       "Class",
       {{"10:30:00", "2"}, {"10:30:00", "1"}, {"10:29:00", ""}},
       {{"M 3", 1, 1, ""}, {"M 2", 2, 2, ""}, {"M 1", 3, 3, ""}}},
      {"three in one second",
       "Class",
       {{"10:30:00", "3"}, {"10:30:00", "1"}, {"10:30:00", "2"}},
       {{"M 2", 1, 1, ""}, {"M 3", 2, 2, ""}, {"M 1", 3, 3, ""}}},
      {"no order typed ties",
       "Class",
       {{"10:30:00", ""}, {"10:30:00", ""}, {"10:31:00", "1"}},
       {{"M 1", 1, 1.5, ""}, {"M 2", 1, 1.5, ""}, {"M 3", 3, 3, ""}}},
      {"an order that is no number counts as none",
       "Class",
       {{"10:30:00", "x"}, {"10:30:00", ""}, {"10:31:00", ""}},
       {{"M 1", 1, 1.5, ""}, {"M 2", 1, 1.5, ""}, {"M 3", 3, 3, ""}}},
      {"the time ranks before the order",
       "Class",
       {{"10:31:00", "1"}, {"10:30:00", "2"}, {"10:30:00", "3"}},
       {{"M 2", 1, 1, ""}, {"M 3", 2, 2, ""}, {"M 1", 3, 3, ""}}},
      {"a handicap group ties",
       "Yardstick",
       {{"10:30:00", "2"}, {"10:30:00", "1"}, {"10:29:00", ""}},
       {{"M 3", 1, 1, ""}, {"M 1", 2, 2.5, ""}, {"M 2", 2, 2.5, ""}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RegattaBuilder regatta(1);
    regatta.group(QStringLiteral("G 1"), QString::fromLatin1(c.method));
    for (std::size_t i = 0; i < c.boats.size(); ++i) {
      const QString id = QStringLiteral("M %1").arg(i + 1);
      // Entry numbers start at 103, so they differ from the positions in the list.
      regatta.entry(id, QString::number(103 + i)).results(id, {QString::fromLatin1(c.boats[i].time)});
      // An empty or non-numeric Zielplatz counts as no typed order.
      regatta.set(id, u"Zielplatz", 1, 0, QString::fromLatin1(c.boats[i].order));
      // Every boat has yardstick 100, so in the Yardstick case the corrected times stay equal and
      // the boats tie.
      regatta.set(id, u"Yardstick", 0, 0, QStringLiteral("100"));
    }
    wDataType data;
    wErgType results;
    ASSERT_EQ(
        SingleRaceCalculation(regatta.store(), QStringLiteral("G 1"), {}, QStringLiteral("1"), data, results, false),
        u"");
    ASSERT_EQ(results.size(), c.expected.size());
    for (std::size_t i = 0; i < results.size(); ++i) {
      SCOPED_TRACE(c.expected[i].id);
      EXPECT_EQ(results[i].ID, QString::fromUtf8(c.expected[i].id));
      EXPECT_EQ(results[i].platz, c.expected[i].place);
      EXPECT_EQ(PointsKey(results[i].punkte), PointsKey(c.expected[i].points));
    }
  }
}

// The engine keeps what it decoded from the file between calculations: each
// kind of change must still reach the next one.
TEST(SingleRace, EveryChangeOfTheFileReachesTheNextCalculation) {
  // One regatta is changed step by step and scored again after each change. A result cached from
  // an earlier call would then show up as a failure.
  RegattaBuilder regatta(1);
  regatta.group(QStringLiteral("G 1"), QStringLiteral("Class"));
  regatta.entry(QStringLiteral("M 1"), QStringLiteral("1"))
      .results(QStringLiteral("M 1"), {QStringLiteral("10:30:00")});
  regatta.entry(QStringLiteral("M 2"), QStringLiteral("2"))
      .results(QStringLiteral("M 2"), {QStringLiteral("10:25:00")});
  // The lambda captures regatta by reference, so each call reads the current state of the store.
  const auto score = [&] {
    wDataType data;
    wErgType results;
    EXPECT_EQ(
        SingleRaceCalculation(regatta.store(), QStringLiteral("G 1"), {}, QStringLiteral("1"), data, results, false),
        u"");
    return results;
  };
  expectRace(score(), {{"M 2", 1, 1, ""}, {"M 1", 2, 2, ""}});

  // M 1 now finishes at 10:20, ahead of M 2's 10:25.
  regatta.set(u"M 1", u"Zielzeit", 1, 0, QStringLiteral("10:20:00"));
  EXPECT_EQ(score().front().ID, u"M 1");

  // Moving G 1's start to 10:05 gives M 1 10:20 − 10:05 = 900 seconds.
  regatta.set(u"G 1", u"RelStartzeit", 1, 0, QStringLiteral("00:05:00"));
  EXPECT_EQ(score().front().gesZeit, 900);

  // A boat that sails none of the races is not listed at all.
  regatta.set(u"M 1", u"ParticipationsOfYacht", 0, 1, QStringLiteral("N"));
  // M 1 is no longer listed at all, so M 2 is alone and first with 1 point.
  expectRace(score(), {{"M 2", 1, 1, ""}});

  regatta.set(u"M 1", u"ParticipationsOfYacht", 0, 1, QString());
  // Clears the participation flag again and removes M 2 from the store. Only M 1 must remain.
  regatta.store().DeleteID(u"M 2");
  expectRace(score(), {{"M 1", 1, 1, ""}});
}

}  // namespace
}  // namespace trg::core
