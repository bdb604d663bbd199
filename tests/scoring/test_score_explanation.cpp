// Explained scores: every code under every point system, penalties, redress,
// weights, discards and the time-allowance corrections, each explanation
// held to the score the engine gave; and on whole regattas (the fixtures and
// the benchmarks' generator) every explanation ends where the score does.
#include "core/scoring/explanation_text.h"
#include "core/scoring/scoring_request.h"
#include "core/scoring/series_calculation.h"
#include "core/scoring/single_race.h"

#include "bench/generate_regatta.h"
#include "core/base/trg_datetime.h"
#include "core/store/race_file_lists.h"
#include "support/recording_services.h"
#include "support/regatta_builder.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <map>

namespace trg::core {
namespace {

using test::RegattaBuilder;

// Holds everything SingleRaceCalculation returns for one race: the error text, the race data, the
// result rows, and one explanation per row, why[i] belonging to results[i].
struct ExplainedRace {
  QString error;
  wDataType data;
  wErgType results;
  std::vector<ScoreExplanation> why;

  // Index of the result row with this ID, by linear search. A missing boat records a failure and
  // returns 0, so the test goes on but checks the first row.
  std::size_t at(QStringView id) const {
    for (std::size_t i = 0; i < results.size(); ++i) {
      if (results[i].ID == id) return i;
    }
    ADD_FAILURE() << "no boat " << id.toString().toStdString();
    return 0;
  }
};

// Scores group "G 1" in the given race, passed as its number in text; the last argument asks for
// explanations.
ExplainedRace scoreRace(const TData_RaceFile& store, int race = 1) {
  ExplainedRace scored;
  scored.error = SingleRaceCalculation(store, QStringLiteral("G 1"), {}, QString::number(race), scored.data,
                                       scored.results, false, &scored.why);
  return scored;
}

// Every boat's explanation arrives at its points, its time steps at its
// corrected time.
void expectExplanationsMatch(const ExplainedRace& race) {
  // One explanation per result row, in the same order.
  ASSERT_EQ(race.why.size(), race.results.size());
  for (std::size_t i = 0; i < race.results.size(); ++i) {
    const wErgInhType& boat = race.results[i];
    const ScoreExplanation& why = race.why[i];
    SCOPED_TRACE(boat.ID.toStdString());
    ASSERT_TRUE(why.givesPoints());
    // Points are compared through PointsKey after the explanation's double is narrowed to float,
    // the type of punkte.
    EXPECT_EQ(PointsKey(static_cast<float>(why.points())), PointsKey(boat.punkte));
    for (const ExplainStep& step : why.steps) {
      // Every step that gives a time must end at the boat's corrected time. TimeCorrection and
      // TimePercent steps are left out of this check.
      if (GivesTime(step.rule) && step.rule != ExplainRule::TimeCorrection && step.rule != ExplainRule::TimePercent) {
        EXPECT_EQ(static_cast<std::int64_t>(step.result), boat.berZeit);
      }
    }
  }
}

// First step carrying the code, or null when no step does.
const ExplainStep* stepWithCode(const ScoreExplanation& why, BoatStatus code) {
  for (const ExplainStep& step : why.steps) {
    if (step.code == code) return &step;
  }
  return nullptr;
}

// Nine boats finishing one minute apart from 10:30, and M 10 with `code`:
// the codes that keep a finish finish first (at 10:29).
void codeFleet(RegattaBuilder& regatta, const QString& system, const QString& code) {
  // M 1 to M 9 finish from 10:30 to 10:38 in number order; M 10 is entered with no result yet.
  regatta.master(u"wertungssystem", system);
  regatta.group(QStringLiteral("G 1"), QStringLiteral("Class"));
  for (int n = 1; n <= 9; ++n) {
    const QString id = QStringLiteral("M %1").arg(n);
    regatta.entry(id, QString::number(n)).results(id, {QStringLiteral("10:%1:00").arg(29 + n)});
  }
  regatta.entry(u"M 10"_qs, u"10"_qs);
  // AssumeA9ifNotScored scores the boat without any result as not sailing. None of the penalty
  // settings below are written in this case.
  if (code == u"not sailing") {
    // Without a finish it is taken as not sailing and stays in the list.
    regatta.master(u"AssumeA9ifNotScored", u"Y"_qs);
    return;
  }
  regatta.results(u"M 10"_qs, {code});
  BoatStatus status = BoatStatus::None;
  // A code that keeps the finish also gets 10:29, ahead of M 1. A text ReadResultCode rejects gets
  // no finish time.
  if (ReadResultCode(code, status) && KeepsFinish(status)) {
    regatta.set(u"M 10", u"Zielzeit", 1, 0, u"10:29:00"_qs);
  }
  // Written on M 10 whatever its code, so each penalty or redress code finds the values its step
  // uses: one ZFP at 20 %, two SCP at 20 %, 2 DPI points, and RDG of type c worth 4.3.
  const std::pair<QStringView, QString> penalties[] = {{u"ZFP-Count", u"1"_qs},    {u"ZFP-PlacesPercentage", u"20"_qs},
                                                       {u"SCP-Count", u"2"_qs},    {u"SCP-PlacesPercentage", u"20"_qs},
                                                       {u"DPI-Points", u"2"_qs},   {u"RDG-Type", u"RDGc"_qs},
                                                       {u"RDGc-Points", u"4.3"_qs}};
  for (const auto& [key, value] : penalties) {
    regatta.set(u"M 10", key, 1, 0, value);
  }
}

TEST(ScoreExplanation, EveryCodeUnderEveryPointSystemEndsAtItsPoints) {
  // Every point system runs against every result code name plus the not-sailing case.
  const QStringList systems = {u"Low-Point"_qs, u"Low-Point[0.75]"_qs, u"Bonuspunkt"_qs, u"Zurich-LC"_qs,
                               u"BSVb Formel"_qs};
  const QStringList codes = ResultCodeNames() << u"not sailing"_qs;
  for (const QString& system : systems) {
    for (const QString& code : codes) {
      SCOPED_TRACE((system + u' ' + code).toStdString());
      RegattaBuilder regatta(1);
      codeFleet(regatta, system, code);
      const ExplainedRace race = scoreRace(regatta.store());
      ASSERT_EQ(race.error, u"");
      expectExplanationsMatch(race);
      const ScoreExplanation& why = race.why[race.at(u"M 10")];
      // Preset to the status the not-sailing case looks for, since its text is not among the
      // result code names.
      BoatStatus status = BoatStatus::NimmtNichtTeil;
      ReadResultCode(code, status);
      // The boat's explanation must contain a step for its own code.
      const ExplainStep* step = stepWithCode(why, status);
      ASSERT_NE(step, nullptr);
      // A coded boat's explanation must be worth telling and must not render to an empty German
      // text.
      EXPECT_TRUE(why.worthTelling());
      EXPECT_FALSE(ExplanationText(why, GermanExplanationWording()).isEmpty());
    }
  }
}

// The rule and inputs of the code's step, worked by hand (ten boats listed).
TEST(ScoreExplanation, CodeStepsNameTheirRuleAndBase) {
  // One coded boat from codeFleet. It gives the rule and named inputs of the boat's last step, the
  // points that step ends at, and the step's German text. Inputs are compared as floats.
  struct Case {
    const char* system;
    const char* code;
    ExplainRule rule;
    std::map<QString, double> inputs;
    float points;
    const char* text;  // German
  };
  // Ten boats are listed. DNF under Low-Point scores 10 + 1 = 11, and under Bonuspunkt place 11
  // gives 17 points. SCP takes 20 % twice: 4 added places from place 1 gives place 5. DPI under
  // Low-Point[0.75] adds 2 to the 0.75 of a first place. RDG c takes the 4.3 written for M 10.
  const Case cases[] = {
      {"Low-Point",
       "DNF",
       ExplainRule::CodeEntries,
       {{u"entries"_qs, 10}, {u"place"_qs, 11}},
       11,
       "DNF: 11 = 10 Meldungen + 1, A5.2"},
      {"Bonuspunkt",
       "DSQ",
       ExplainRule::CodeEntries,
       {{u"entries"_qs, 10}, {u"place"_qs, 11}},
       17,
       "DSQ: 11 = 10 Meldungen + 1, A5.2 = 17 Punkte"},
      {"Low-Point",
       "not sailing",
       ExplainRule::CodeAllListed,
       {{u"listed"_qs, 10}, {u"place"_qs, 11}},
       11,
       "nicht gesegelt: 11 = 10 Boote der Liste + 1"},
      {"Zurich-LC", "DNF", ExplainRule::CodeZurich, {{u"zurichPoints"_qs, 5}}, 5, "DNF: 5 (Zurich-LC)"},
      {"Zurich-LC", "UFD", ExplainRule::CodeZurich, {{u"zurichPoints"_qs, 3}}, 3, "UFD: 3 (Zurich-LC)"},
      {"BSVb Formel", "NSC", ExplainRule::CodeBsvb, {}, 10, "NSC: 10 (BSVb Formel)"},
      {"BSVb Formel", "RAF", ExplainRule::CodeBsvb, {}, 11, "RAF: 11 (BSVb Formel)"},
      // Place 1 plus 20 % of the ten entries: place 3.
      {"Low-Point",
       "ZFP",
       ExplainRule::PenaltyPlaces,
       {{u"place"_qs, 1},
        {u"entries"_qs, 10},
        {u"percent"_qs, 20},
        {u"count"_qs, 1},
        {u"addedPlaces"_qs, 2},
        {u"newPlace"_qs, 3}},
       3,
       "ZFP 20 %: 1 + 2 = 3"},
      {"Low-Point[0.75]",
       "SCP",
       ExplainRule::PenaltyPlaces,
       {{u"place"_qs, 1}, {u"addedPlaces"_qs, 4}, {u"newPlace"_qs, 5}},
       5,
       "SCP 20 % × 2: 1 + 4 = 5"},
      {"Low-Point[0.75]",
       "DPI",
       ExplainRule::Dpi,
       {{u"finishPoints"_qs, 0.75}, {u"dpiPoints"_qs, 2}},
       2.75f,
       "DPI: 0,75 + 2 = 2,75"},
      {"Low-Point", "RDG", ExplainRule::RdgPoints, {{u"rdgPoints"_qs, 4.3}}, 4.3f, "RDG c: 4,3 Punkte"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.system) + " " + c.code);
    RegattaBuilder regatta(1);
    codeFleet(regatta, QString::fromUtf8(c.system), QString::fromUtf8(c.code));
    const ExplainedRace race = scoreRace(regatta.store());
    ASSERT_EQ(race.error, u"");
    const std::size_t i = race.at(u"M 10");
    const ScoreExplanation& why = race.why[i];
    ASSERT_FALSE(why.steps.empty());
    // The code's step is the last one in the boat's explanation.
    const ExplainStep& step = why.steps.back();
    EXPECT_EQ(step.rule, c.rule);
    for (const auto& [name, value] : c.inputs) {
      EXPECT_EQ(static_cast<float>(step.input(name)), static_cast<float>(value)) << name.toStdString();
    }
    // Both the step's result and the boat's points must equal the expected points.
    EXPECT_EQ(PointsKey(static_cast<float>(step.result)), PointsKey(c.points));
    EXPECT_EQ(PointsKey(race.results[i].punkte), PointsKey(c.points));
    EXPECT_EQ(ExplanationStepText(step, GermanExplanationWording()), QString::fromUtf8(c.text));
  }
}

// M 9 gets DNC and DNCA9 is on. M 10's DNF then counts the entries less the DNC boat (10 - 1 + 1 =
// 10, A5.3), while the DNC itself is scored from all listed boats.
TEST(ScoreExplanation, StartAreaFixedPointsAndRaceWeight) {
  RegattaBuilder regatta(1);
  codeFleet(regatta, u"Low-Point"_qs, u"DNF"_qs);
  regatta.master(u"DNCA9", u"Y"_qs).results(u"M 9"_qs, {u"DNC"_qs});
  ExplainedRace race = scoreRace(regatta.store());
  ASSERT_EQ(race.error, u"");
  expectExplanationsMatch(race);
  const ExplainStep& dnf = race.why[race.at(u"M 10")].steps.back();
  EXPECT_EQ(dnf.rule, ExplainRule::CodeStartArea);
  EXPECT_EQ(ExplanationStepText(dnf, GermanExplanationWording()), u"DNF: 10 = 10 Meldungen − 1 DNC + 1, A5.3");
  EXPECT_EQ(race.why[race.at(u"M 9")].steps.back().rule, ExplainRule::CodeAllListed);

  // A fixed 25 points for DNF in race 1 and a race weight of 2. The DNF explanation becomes two
  // steps, the fixed points and then the weight, ending at 50.
  regatta.raceMaster(u"fixDNFpoints", 1, u"25"_qs).raceMaster(u"wettfahrtpunktefak", 1, u"2"_qs);
  race = scoreRace(regatta.store());
  ASSERT_EQ(race.error, u"");
  expectExplanationsMatch(race);
  const ScoreExplanation& why = race.why[race.at(u"M 10")];
  ASSERT_EQ(why.steps.size(), 2u);
  EXPECT_EQ(why.steps[0].rule, ExplainRule::CodeFixed);
  EXPECT_EQ(why.steps[1].rule, ExplainRule::Weight);
  EXPECT_EQ(ExplanationText(why, GermanExplanationWording()),
            u"DNF: 25, feste Punkte der Wettfahrt; Gewichtung 2: 25 × 2 = 50");
  // A weighted race explains every boat, the winner too.
  EXPECT_TRUE(race.why[race.at(u"M 1")].worthTelling());
}

// M 1 sails six races among seven boats; `places` are its places (0: the
// race's code from `codes`), the others finish in their order.
struct SeriesFleet {
  // Six races and seven boats, M 1 to M 7, all in the class group G 1; each boat's results are
  // added afterwards.
  RegattaBuilder regatta{6};
  SeriesFleet() {
    regatta.group(QStringLiteral("G 1"), QStringLiteral("Class"));
    for (int n = 1; n <= 7; ++n) {
      regatta.entry(QStringLiteral("M %1").arg(n), QString::number(n));
    }
  }
  // One result text per race, in race order, for boat M n.
  void boat(int n, const QStringList& perRace) { regatta.results(QStringLiteral("M %1").arg(n), perRace); }
};

// Clock times of a race started at 10:00; the other boats finish every ten
// minutes from 10:10, so M 1 at finishAt(p) takes place p.
QString clock(int minutes) { return SecondsToTimeText(36000 + minutes * 60); }
// p x 10 - 5 minutes after 10:00 falls between two of the other boats. finishAt(2) is 10:15, after
// M 2 at 10:10 and before M 3 at 10:20, so place 2.
QString finishAt(int place) { return clock(place * 10 - 5); }

// Redress b averages M 1's other races. Race 4 takes races 1 to 3: (2 + 4 + 5) / 3 = 3.67, shown
// as 3,7. Race 6 also takes race 5: (2 + 4 + 5 + 4) / 4 = 3.75, shown as 3,8. With one discard,
// the 5 of race 3 is struck.
TEST(ScoreExplanation, RedressAveragesDiscardsAndRacesThatCount) {
  SeriesFleet fleet;
  // M 1: places 2, 4, 5, RDG b, 4, RDG b; race 4 averages races 1-3, race 6
  // races 1-3 and 5.
  fleet.boat(1, {finishAt(2), finishAt(4), finishAt(5), finishAt(1), finishAt(4), finishAt(1)});
  // In races 4 and 6 the finish gives place 1, and the RDG status of type RDGb replaces it with
  // the average.
  fleet.regatta.set(u"M 1", u"Status", 4, 0, u"RDG"_qs).set(u"M 1", u"RDG-Type", 4, 0, u"RDGb"_qs);
  fleet.regatta.set(u"M 1", u"Status", 6, 0, u"RDG"_qs).set(u"M 1", u"RDG-Type", 6, 0, u"RDGb"_qs);
  // The others fill the remaining places; M 7, last anyway, is DNE in race 3.
  for (int n = 2; n <= 7; ++n) {
    // Each other boat finishes at the same time in all six races, M n at (n - 1) x 10 minutes
    // after 10:00.
    fleet.boat(n, QStringList(6, clock((n - 1) * 10)));
  }
  // DNE in race 3 scores 7 + 1 = 8 and cannot be discarded.
  fleet.regatta.set(u"M 7", u"Status", 3, 0, u"DNE"_qs);
  // One discard for the whole series.
  fleet.regatta.set(u"STAMMDATEN", u"NumDiscards", 0, 0, u"1"_qs);
  gDataType data;
  gErgType boats;
  SeriesExplanations why;
  // Races 1 to 6 scored as a series with explanations: one list per boat, one entry per race.
  ASSERT_EQ(SeriesCalculation(fleet.regatta.store(), u"G 1"_qs, {}, u"1-6"_qs, data, boats, false, &why), u"");
  ASSERT_EQ(why.size(), boats.size());
  int checked = 0;
  for (std::size_t b = 0; b < boats.size(); ++b) {
    for (std::size_t i = 0; i < boats[b].wErgs.size(); ++i) {
      EXPECT_EQ(PointsKey(static_cast<float>(why[b][i].points())), PointsKey(boats[b].wErgs[i].wPunkte));
      ++checked;
    }
    if (boats[b].ID == u"M 1") {
      const auto text = [&](int race) { return ExplanationText(why[b][race - 1], GermanExplanationWording()); };
      EXPECT_EQ(text(4), u"Platz 1; RDG b: Mittel der Wettfahrten 1–3 = 3,7");
      EXPECT_EQ(text(6), u"Platz 1; RDG b: Mittel der Wettfahrten 1–3, 5 = 3,8");
      EXPECT_EQ(text(3), u"Platz 5; Streichergebnis 1 von 1");
      // A plain finish with nothing added explains to an empty text.
      EXPECT_EQ(text(1), u"");
      // The stored points of race 6 match the 3,8 the text shows.
      EXPECT_EQ(PointsKey(boats[b].wErgs[5].wPunkte), PointsKey(3.8f));
    }
    if (boats[b].ID == u"M 7") {
      EXPECT_EQ(ExplanationText(why[b][2], GermanExplanationWording()),
                u"DNE: 8 = 7 Meldungen + 1, A5.2; nicht streichbar: DNE");
    }
  }
  // 7 boats x 6 races.
  EXPECT_EQ(checked, 42);
}

// One boat of group G 1 with `method` sailing 3600 s from 10:00; its race's
// explanation.
struct HandicapCase {
  // One boat's handicap case. boat entries are key, idx1, idx2 and value, written on M 1. group
  // entries are key, idx2 and value, written on G 1 for race 1. inputs name the step inputs to
  // check.
  const char* name;
  QString method;
  std::vector<std::tuple<QStringView, int, int, QString>> boat;  // key, idx1, idx2, value
  std::vector<std::tuple<QStringView, int, QString>> group;      // key, idx2 of race 1, value
  ExplainRule rule;
  std::map<QString, double> inputs;
  std::int64_t corrected;
  const char* text;
};

TEST(ScoreExplanation, HandicapCorrectionsWithTheBoatsNumbers) {
  // Worked for 3600 s. Yardstick: 3600 x 100 / 108 = 3333.3, so 3333. The Y5 correction raises 105
  // to 110: 3600 x 100 / 110 = 3272.7, so 3273. ÖSV: 3600 x 600 / 480 = 4500. B.A.Z.: 3600 x 100 /
  // 104.5 = 3444.98, so 3445. Catstick splits the race at 10:30 into 1800 s each: 2000 + 1894.7 =
  // 3894.7, so 3895. The only DH boat also has the smallest handicap, so its correction is 0.
  const HandicapCase cases[] = {
      {"yardstick",
       u"Yardstick"_qs,
       {{u"Yardstick", 0, 0, u"108"_qs}},
       {},
       ExplainRule::Yardstick,
       {{u"yardstick"_qs, 108}, {u"elapsed"_qs, 3600}},
       3333,
       "Yardstick 108: 01:00:00 × 100 / 108 = 00:55:33"},
      {"yardstick with a correction",
       u"Yardstick"_qs,
       {{u"Yardstick", 0, 0, u"105"_qs}, {u"Zeitkorr", 1, 0, u"Y5"_qs}},
       {},
       ExplainRule::Yardstick,
       {{u"yardstick"_qs, 110}, {u"correction"_qs, 5}},
       3273,
       "Yardstick 110 (mit Korrektur +5): 01:00:00 × 100 / 110 = 00:54:33"},
      {"Austrian yardstick",
       u"Yardstick ÖSV"_qs,
       {{u"Yardstick", 0, 1, u"480"_qs}},
       {},
       ExplainRule::YardstickAustrian,
       {{u"yardstick"_qs, 480}},
       4500,
       "Yardstick ÖSV 480: 01:00:00 × 600 / 480 = 01:15:00"},
      {"B.A.Z.",
       u"B.A.Z."_qs,
       {{u"B.A.Z.", 0, 0, u"104.5"_qs}},
       {},
       ExplainRule::Baz,
       {{u"baz"_qs, 104.5}},
       3445,
       "B.A.Z. 104,5: 01:00:00 × 100 / 104,5 = 00:57:25"},
      {"IRC",
       u"IRC"_qs,
       {{u"IRCbrief_TCC", 0, 0, u"0.95"_qs}},
       {{u"IRC-Berechnungsart", 0, u"normal"_qs}},
       ExplainRule::Irc,
       {{u"factor"_qs, 0.95}},
       3420,
       "IRC 0,95: 01:00:00 × 0,95 = 00:57:00"},
      {"TCF",
       u"TCF"_qs,
       {{u"TCFScoringFactor", 0, 0, u"1.1"_qs}},
       {},
       ExplainRule::Tcf,
       {{u"factor"_qs, 1.1}},
       3960,
       "TCF 1,1: 01:00:00 × 1,1 = 01:06:00"},
      {"DH time on time",
       u"DH"_qs,
       {{u"Dansk-TOT", 0, 0, u"0.9"_qs}},
       {{u"DH-Berechnungsart", 0, u"time-on-time"_qs}},
       ExplainRule::DanishTime,
       {{u"factor"_qs, 0.9}},
       3240,
       "DH 0,9: 01:00:00 × 0,9 = 00:54:00"},
      {"DH time on distance",
       u"DH"_qs,
       {{u"Dansk-TOD", 0, 0, u"600"_qs}},
       {{u"DH-Berechnungsart", 0, u"time-on-distance"_qs}, {u"DH_Course_Length", 0, u"10"_qs}},
       ExplainRule::DanishDistance,
       {{u"length"_qs, 10}, {u"handicap"_qs, 600}, {u"smallest"_qs, 600}},
       3600,
       "DH 600: 01:00:00 − 10 sm × (600 − 600) s = 01:00:00"},
      {"Catstick",
       u"Catstick"_qs,
       {{u"Catstick", 1, 0, u"900"_qs},
        {u"Catstick", 2, 0, u"950"_qs},
        {u"Catstick", 3, 0, u"1000"_qs},
        {u"MitSpi", 0, 0, u"N"_qs}},
       {{u"Catstick-Berechnung", 0, u"LW"_qs},
        {u"Catstick-Berechnung", 1, u"10:30:00"_qs},
        {u"Catstick-Berechnung", 2, u"MW"_qs}},
       ExplainRule::Catstick,
       {{u"seconds1"_qs, 1800}, {u"number1"_qs, 900}, {u"seconds2"_qs, 1800}, {u"number2"_qs, 950}},
       3895,
       "Catstick: 1800 s × 1000 / 900 + 1800 s × 1000 / 950 = 01:04:55"},
  };
  for (const HandicapCase& c : cases) {
    SCOPED_TRACE(c.name);
    RegattaBuilder regatta(1);
    regatta.group(u"G 1"_qs, c.method);
    // Finishing at 11:00 in a race from 10:00 gives 3600 s elapsed.
    regatta.entry(u"M 1"_qs, u"1"_qs).results(u"M 1"_qs, {u"11:00:00"_qs});
    for (const auto& [key, idx1, idx2, value] : c.boat) {
      regatta.set(u"M 1", key, idx1, idx2, value);
    }
    for (const auto& [key, idx2, value] : c.group) {
      // Group values go to race 1 at the case's idx2.
      regatta.set(u"G 1", key, 1, idx2, value);
    }
    const ExplainedRace race = scoreRace(regatta.store());
    ASSERT_EQ(race.error, u"");
    expectExplanationsMatch(race);
    // The only boat's first step carries the handicap correction.
    const ExplainStep& step = race.why.front().steps.front();
    EXPECT_EQ(step.rule, c.rule);
    for (const auto& [name, value] : c.inputs) {
      // Inputs are doubles, compared with a small tolerance.
      EXPECT_NEAR(step.input(name), value, 1e-9) << name.toStdString();
    }
    EXPECT_EQ(static_cast<std::int64_t>(step.result), c.corrected);
    EXPECT_EQ(race.results.front().berZeit, c.corrected);
    EXPECT_EQ(ExplanationStepText(step, GermanExplanationWording()), QString::fromUtf8(c.text));
  }
}

// Every race score of every group, as the series and as single races; the
// count of race scores checked.
int expectRegattaExplained(const TData_RaceFile& store) {
  // Scores every group of the store twice, as a series and race by race, both with explanations,
  // and counts every race score checked.
  int checked = 0;
  TData_Wertungsgruppenliste groups(store);
  groups.GetWertungsgruppenListe({}, {}, false, {}, 0, 0);
  for (const QString& group : groups.ids()) {
    SCOPED_TRACE(group.toStdString());
    ScoringRequest series;
    series.explain = true;
    const ScoredGroup scored = ScoreGroup(store, group, series);
    EXPECT_EQ(scored.error, u"");
    for (std::size_t b = 0; b < scored.seriesBoats.size(); ++b) {
      const gErgInhType& boat = scored.seriesBoats[b];
      for (std::size_t i = 0; i < boat.wErgs.size(); ++i) {
        const ScoreExplanation& why = scored.seriesExplanations[b][i];
        SCOPED_TRACE((boat.ID + QStringLiteral(" race %1").arg(scored.series.wettfahrtnummern[i])).toStdString());
        EXPECT_TRUE(why.givesPoints());
        EXPECT_EQ(PointsKey(static_cast<float>(why.points())), PointsKey(boat.wErgs[i].wPunkte));
        // The last step is a discard exactly when the race is struck out.
        EXPECT_EQ(!why.steps.empty() && why.steps.back().rule == ExplainRule::Discard,
                  boat.wErgs[i].gestrichen == Streichung::_ja);
        ++checked;
      }
    }
    for (const int race : scored.series.wettfahrtnummern) {
      ScoringRequest one;
      // A single-race scoring of the same group, once for each race of the series.
      one.kind = ScoringKind::Race;
      one.race = race;
      one.explain = true;
      ExplainedRace explained;
      const ScoredGroup raceScored = ScoreGroup(store, group, one);
      // Only the rows and explanations are taken over; the race's error text is not checked.
      explained.results = raceScored.raceBoats;
      explained.why = raceScored.raceExplanations;
      expectExplanationsMatch(explained);
      checked += static_cast<int>(explained.results.size());
    }
  }
  return checked;
}

TEST(ScoreExplanation, EveryScoreOfTheFixturesAndGeneratedRegattasIsExplainedToItsPoints) {
  test::RecordingReporter reporter;
  // The sample regatta and the command-line tests' generated data; each must give more than 100
  // checked race scores.
  for (const char* path : {TRG_SAMPLE_DIR "/sample-regatta.trg", TRG_CLI_TEST_DATA_DIR "/generated.trg"}) {
    SCOPED_TRACE(path);
    // The store must be there before anything is checked.
    const auto store = TData_RaceFile::openDetached(QString::fromUtf8(path), reporter).store;
    ASSERT_NE(store, nullptr);
    EXPECT_GT(expectRegattaExplained(*store), 100);
  }
  test::TempFolder folder;
  for (std::uint64_t seed = 1; seed <= 3; ++seed) {
    SCOPED_TRACE(seed);
    const QString path = folder.path(QStringLiteral("g%1.trg").arg(seed));
    // Three generated regattas of 120 entries in 4 groups over 8 races, one per seed. Writing
    // succeeds when no error comes back.
    ASSERT_EQ(bench::writeGeneratedRegatta(path, {.entries = 120, .groups = 4, .races = 8, .seed = seed}),
              std::nullopt);
    const auto store = TData_RaceFile::openDetached(path, reporter).store;
    ASSERT_NE(store, nullptr);
    EXPECT_GT(expectRegattaExplained(*store), 100);
  }
}

}  // namespace
}  // namespace trg::core
