// ORC club scoring ("ORC"): corrected times of every handicap kind and
// method, the values and headings a boat shows, and the numbered errors.
//
// Expected corrected times are worked by hand from the ORC club forms:
// time-on-time   elapsed x ToT;
// time-on-distance  elapsed + L x (650 - ToD), i.e. elapsed - L x ToD with a
//                   constant 650 s/NM added for every boat;
// performance line  elapsed x PLT - L x PLD;
// each rounded to the second with halves going up.
#include "test_orc_fleet.h"

#include "core/scoring/explanation_text.h"

#include <gtest/gtest.h>

namespace trg::core {
namespace {

using test::OrcFleet;
using test::OrcRace;

// One certificate entry written on boat 1. key names the certificate field. idx1 is passed
// unchanged as the last argument of OrcFleet::value. value is the text exactly as the certificate
// holds it. Some fields are read at more than one index: the non-spinnaker cases put their
// time-on-time allowance at 2 and their time-on-distance allowance at 1, and each triple-number
// case reads the index that goes with its wind setting.
struct CertificateValue {
  const char16_t* key;
  int idx1;
  const char* value;
};

// Expected heading of one handicap slot with its two format numbers. They are compared with
// race.data.handicapheaders, handicapFormatA and handicapFormatB at the same index. Every slot
// past the listed headings must be an empty string with 0 and 0.
struct Heading {
  const char* text;
  int formatA;
  int formatB;
};

// One corrected-time case for a one-boat fleet. Null settings are left out of the fleet entirely,
// so the scorer's own defaults apply. elapsed and corrected are whole seconds. handicaps lists
// what the boat must show in its first slots, and every slot after them must be -1.
struct TimeCase {
  const char* name;
  const char* handicap;
  const char* method;  // null: not set
  const char* wind;    // "ORC-TriNum-Wind", null: not set
  // The values of boat 1's certificate, written in this order.
  std::vector<CertificateValue> certificate;
  int elapsed;
  const char* courseLength;  // null: not set
  std::int64_t corrected;
  // Compared with exact float equality, so each entry must be the float nearest the certificate
  // text, e.g. 0.95f for "0.95".
  std::vector<float> handicaps;
  std::vector<Heading> headings;
};

// Builds the fleet for one TimeCase. The handicap kind is always set; the method, wind and course
// length only when the case gives them. Then boat 1 is added with certificate type ORC1.1 and the
// case's elapsed time, and last its certificate values, which address that boat by its number.
OrcFleet clubFleet(const TimeCase& c) {
  OrcFleet fleet(QStringLiteral("ORC"));
  fleet.setting(u"ORC_Handicap", QString::fromUtf8(c.handicap));
  if (c.method != nullptr) {
    fleet.setting(u"ORC_Calculation_Method", QString::fromUtf8(c.method));
  }
  if (c.wind != nullptr) {
    fleet.setting(u"ORC-TriNum-Wind", QString::fromUtf8(c.wind));
  }
  if (c.courseLength != nullptr) {
    fleet.setting(u"ORC_Course_Length", QString::fromUtf8(c.courseLength));
  }
  // Results name this boat "M 1", which is how the checks look it up.
  fleet.boat(1, QStringLiteral("ORC1.1"), c.elapsed);
  for (const CertificateValue& value : c.certificate) {
    fleet.value(1, value.key, QString::fromUtf8(value.value), value.idx1);
  }
  return fleet;
}

TEST(OrcClubScoring, CorrectedTimesOfEveryKindAndMethod) {
  // Worked by the forms in the file heading. PLS offshore: 6000 x 1.05 - 10 x 80 = 6300 - 800 =
  // 5500. PLS inshore: 4000 x 0.98 - 5 x 60.5 = 3920 - 302.5 = 3617.5, up to 3618. Double-handed
  // time-on-distance: 5000 + 4 x (650 - 700) = 4800. Non-spinnaker time-on-distance: 5000 + 5 x
  // (650 - 680) = 4850. Triple inshore: 4000 + 3 x (650 - 590) = 4180. Performance-line cases
  // expect two headings, one per certificate value; all others expect one.
  const TimeCase cases[] = {
      {"single number offshore, time-on-distance",
       "Single Number Offshore",
       "time-on-distance",
       nullptr,
       {{u"Imsbrief_gp", 0, "620"}},
       6000,
       "10",
       6300,
       {620},
       {{"ToD", 6, 1}}},
      // 3810 x 0.95 is 3619.5 exactly and goes up; the Single nearest 0.95
      // would make it 3619.49995 and a second less.
      {"single number offshore, time-on-time, an exact half",
       "Single Number Offshore",
       "time-on-time",
       nullptr,
       {{u"Imsbrief_tmfoff", 0, "0.95"}},
       3810,
       nullptr,
       3620,
       {0.95f},
       {{"ToT", 6, 4}}},
      {"single number inshore, time-on-time",
       "Single Number Inshore",
       "time-on-time",
       nullptr,
       {{u"Imsbrief_tmf", 0, "1.1"}},
       3600,
       nullptr,
       3960,
       {1.1f},
       {{"ToT", 6, 4}}},
      // 2.1 NM x (650 - 625) is 52.5 exactly: the course length as read,
      // not its Single 2.0999999, makes it 53.
      {"single number inshore, time-on-distance, an exact half",
       "Single Number Inshore",
       "time-on-distance",
       nullptr,
       {{u"Imsbrief_ilcga", 0, "625"}},
       3000,
       "2.1",
       3053,
       {625},
       {{"ToD", 6, 1}}},
      {"PLS offshore",
       "PLS Offshore",
       nullptr,
       nullptr,
       {{u"Imsbrief_pltO", 0, "1.05"}, {u"Imsbrief_pldO", 0, "80"}},
       6000,
       "10",
       5500,
       {1.05f, 80},
       {{"PLS-A", 6, 3}, {"PLS-B", 5, 1}}},
      {"PLS inshore, an exact half",
       "PLS Inshore",
       "time-on-distance",
       nullptr,
       {{u"Imsbrief_pltI", 0, "0.98"}, {u"Imsbrief_pldI", 0, "60.5"}},
       4000,
       "5",
       3618,
       {0.98f, 60.5f},
       {{"PLS-A", 6, 3}, {"PLS-B", 5, 1}}},
      // 6000 x 1.04 - 8 NM x 75 = 5640: the double-handed line, as the
      // double-handed kind's performance-line method reads it.
      {"PLS doublehanded",
       "PLS doublehanded",
       nullptr,
       nullptr,
       {{u"Imsbrief_plt2h", 0, "1.04"}, {u"Imsbrief_pld2h", 0, "75"}},
       6000,
       "8",
       5640,
       {1.04f, 75},
       {{"PLS-A", 6, 3}, {"PLS-B", 5, 1}}},
      {"double-handed, time-on-time",
       "Doublehanded",
       "time-on-time",
       nullptr,
       {{u"Imsbrief_DHToT", 0, "0.9"}},
       4000,
       nullptr,
       3600,
       {0.9f},
       {{"dhToT", 6, 4}}},
      {"double-handed, time-on-distance",
       "Doublehanded",
       "time-on-distance",
       nullptr,
       {{u"Imsbrief_DHToD", 0, "700"}},
       5000,
       "4",
       4800,
       {700},
       {{"dhToD", 6, 1}}},
      {"double-handed, performance line",
       "Doublehanded",
       "performance-line",
       nullptr,
       {{u"Imsbrief_plt2h", 0, "1.02"}, {u"Imsbrief_pld2h", 0, "50"}},
       5000,
       "4",
       4900,
       {1.02f, 50},
       {{"PLS-A", 6, 3}, {"PLS-B", 5, 1}}},
      {"non-spinnaker, time-on-time",
       "Non-Spi-NordseeWoche",
       "time-on-time",
       nullptr,
       {{u"Imsbrief_HandicapNonSpi", 2, "0.93"}},
       5000,
       nullptr,
       4650,
       {0.93f},
       {{"ToT", 6, 4}}},
      {"non-spinnaker, time-on-distance",
       "Non-Spi-NordseeWoche",
       "time-on-distance",
       nullptr,
       {{u"Imsbrief_HandicapNonSpi", 1, "680"}},
       5000,
       "5",
       4850,
       {680},
       {{"ToD", 6, 1}}},
      {"triple number offshore, time-on-time, medium wind",
       "Triple Number Offshore",
       "time-on-time",
       "med",
       {{u"Imsbrief_TriNumOff", 2, "1.013"}},
       4000,
       nullptr,
       4052,
       {1.013f},
       {{"TriOff ToT MED", 6, 4}}},
      // Triple-number allowances score like the single numbers' time-on-distance.
      {"triple number inshore, time-on-distance, high wind",
       "Triple Number Inshore",
       "time-on-distance",
       "hi",
       {{u"Imsbrief_TriNumIn", 6, "590"}},
       4000,
       "3",
       4180,
       {590},
       {{"TriIn ToD HI", 6, 4}}},
  };
  // Each case scores its own fresh fleet, and the trace puts the case name on any failure.
  for (const TimeCase& c : cases) {
    SCOPED_TRACE(c.name);
    const OrcRace race = clubFleet(c).score();
    // An ASSERT returns from the whole test, so a scoring error in one case also skips every case
    // after it.
    ASSERT_EQ(race.error, u"");
    const wErgInhType& boat = race.boat(QStringLiteral("M 1"));
    // The elapsed time comes back unchanged as gesZeit; only berZeit carries the correction.
    EXPECT_EQ(boat.gesZeit, c.elapsed);
    EXPECT_EQ(boat.berZeit, c.corrected);
    // Seven slots are checked in every case. A kind that fills one slot too many, or leaves a
    // heading or format behind, fails just like one that gets a value wrong.
    for (std::size_t i = 0; i < 7; ++i) {
      EXPECT_EQ(boat.handicaps[i], i < c.handicaps.size() ? c.handicaps[i] : -1.0f) << "handicaps[" << i << "]";
      const bool shown = i < c.headings.size();
      // Headings and formats belong to the race data, not to the boat.
      EXPECT_EQ(race.data.handicapheaders[i], shown ? QString::fromUtf8(c.headings[i].text) : QString());
      EXPECT_EQ(race.data.handicapFormatA[i], shown ? c.headings[i].formatA : 0);
      EXPECT_EQ(race.data.handicapFormatB[i], shown ? c.headings[i].formatB : 0);
    }
    // The handicap kind is echoed as the exact setting text, spaces and case included.
    EXPECT_EQ(race.data.ORCHandicap, QString::fromUtf8(c.handicap));
    // A boat on an ORC1.1 certificate is not flagged here; the ranking test shows an IMS1.1 boat
    // that is.
    EXPECT_FALSE(boat.Flag_IMSunterClub);
    // Every club case expects impwind to stay at -1.
    EXPECT_EQ(boat.impwind, -1.0f);
  }
}

// Three finishers are ranked by time-on-distance over 8 NM, plus one coded boat. M 1 has the
// shortest elapsed time (4000 s) yet ranks last of the three, because its allowance is the
// smallest. The coded boat follows them all, even though its berZeit of -1 is the smallest number.
TEST(OrcClubScoring, BoatsRankByCorrectedTimeAndMarkOrcintCertificates) {
  OrcFleet fleet(QStringLiteral("ORC"));
  fleet.setting(u"ORC_Handicap", QStringLiteral("Single Number Offshore"))
      .setting(u"ORC_Calculation_Method", QStringLiteral("time-on-distance"))
      .setting(u"ORC_Course_Length", QStringLiteral("8"));
  // 4000 + 8 x (650 - 600) = 4400; 4300 + 8 x (650 - 640) = 4380;
  // 4150 + 8 x (650 - 620) = 4390.
  fleet.boat(1, QStringLiteral("ORC1.1"), 4000).value(1, u"Imsbrief_gp", QStringLiteral("600"));
  // The only boat on an IMS1.1 certificate. The checks below expect it to carry Flag_IMSunterClub,
  // while the ORC1.1 boats do not.
  fleet.boat(2, QStringLiteral("IMS1.1"), 4300).value(2, u"Imsbrief_gp", QStringLiteral("640"));
  fleet.boat(3, QStringLiteral("ORC1.1"), 4150).value(3, u"Imsbrief_gp", QStringLiteral("620"));
  // Elapsed time -1 with the code DNF. The boat stays in the results, with berZeit -1.
  fleet.boat(4, QStringLiteral("ORC1.1"), -1).code(4, QStringLiteral("DNF")).value(4, u"Imsbrief_gp", u"605"_qs);
  const OrcRace race = fleet.score();
  ASSERT_EQ(race.error, u"");
  // All four entries appear in results, the coded one included.
  ASSERT_EQ(race.results.size(), 4u);
  // Expected order of results with each boat's berZeit. The three corrected times are worked in
  // the comment above the boats.
  const std::pair<const char*, std::int64_t> order[] = {{"M 2", 4380}, {"M 3", 4390}, {"M 1", 4400}, {"M 4", -1}};
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(order[i].first);
    EXPECT_EQ(race.results[i].ID, QString::fromUtf8(order[i].first));
    EXPECT_EQ(race.results[i].berZeit, order[i].second);
  }
  // platz follows the order: first place for M 2, third for M 1.
  EXPECT_EQ(race.results[0].platz, 1);
  EXPECT_EQ(race.results[2].platz, 3);
  EXPECT_TRUE(race.boat(u"M 2"_qs).Flag_IMSunterClub);
  EXPECT_FALSE(race.boat(u"M 1"_qs).Flag_IMSunterClub);
  // A boat with a code still shows its handicap.
  EXPECT_EQ(race.boat(u"M 4"_qs).handicaps[0], 605.0f);
}

// With neither a handicap kind nor a method set, the fleet scores as Single Number Offshore
// time-on-time and reads Imsbrief_tmfoff: 3000 x 1.2 = 3600. The race data also records both
// defaults as their setting texts.
TEST(OrcClubScoring, DefaultsScoreSingleNumberOffshoreTimeOnTime) {
  OrcFleet fleet(QStringLiteral("ORC"));
  fleet.boat(1, QStringLiteral("ORC1.1"), 3000).value(1, u"Imsbrief_tmfoff", QStringLiteral("1.2"));
  const OrcRace race = fleet.score();
  ASSERT_EQ(race.error, u"");
  EXPECT_EQ(race.boat(u"M 1"_qs).berZeit, 3600);
  EXPECT_EQ(race.data.ORCHandicap, u"Single Number Offshore");
  EXPECT_EQ(race.data.ORCBerechnungsMethode, u"time-on-time");
}

// One failing configuration. settings holds key and value pairs written onto the fleet in order.
// certificate values go onto boat 1. error is the full message expected, code and race number
// included.
struct ErrorCase {
  const char* name;
  std::vector<std::pair<const char16_t*, const char*>> settings;
  std::vector<CertificateValue> certificate;
  const char* error;
};

TEST(OrcClubScoring, NumberedErrors) {
  // Each case trips one check. E:642-1 is an unknown kind; E:642-2 a method the double-handed or
  // non-spinnaker kind does not take; E:642-3 and E:642-4 a performance line for triple or single
  // numbers. E:6-1 to E:6-4 flag a wind text one triple kind and method rejects, case-sensitively:
  // "MED" fails where "med" scores. E:683 is the non-spinnaker performance line. E:678 reports a
  // PLS time factor of 0.0009 as PLSA=0. E:600 is time-on-distance without a course length, and
  // E:503 a zero offshore factor under the defaults.
  const ErrorCase cases[] = {
      {"unknown handicap kind",
       {{u"ORC_Handicap", "Single Number"}},
       {},
       "[E:642-1] Invalid ORC setting: \"Single Number\" in race 1"},
      {"double-handed with a curve",
       {{u"ORC_Handicap", "Doublehanded"}, {u"ORC_Calculation_Method", "performance-curve"}},
       {},
       "[E:642-2] Invalid ORC setting: \"performance-curve\" in race 1"},
      {"non-spinnaker with no method",
       {{u"ORC_Handicap", "Non-Spi-NordseeWoche"}, {u"ORC_Calculation_Method", "-"}},
       {},
       "[E:642-2] Invalid ORC setting: \"-\" in race 1"},
      {"triple number with a performance line",
       {{u"ORC_Handicap", "Triple Number Inshore"}, {u"ORC_Calculation_Method", "performance-line"}},
       {},
       "[E:642-3] Invalid ORC TriNum setting: \"performance-line\" in race 1"},
      {"single number with a performance line",
       {{u"ORC_Handicap", "Single Number Inshore"}, {u"ORC_Calculation_Method", "performance-line"}},
       {},
       "[E:642-4] Invalid ORC setting: \"performance-line\" in race 1"},
      {"triple offshore time-on-time, wind \"high\"",
       {{u"ORC_Handicap", "Triple Number Offshore"}, {u"ORC-TriNum-Wind", "high"}},
       {{u"Imsbrief_TriNumOff", 1, "1"}},
       "[E:6-1] Invalid ORC Triple Number Wind Setting: \"high\" in race 1"},
      {"triple offshore time-on-distance, wind \"high\"",
       {{u"ORC_Handicap", "Triple Number Offshore"},
        {u"ORC_Calculation_Method", "time-on-distance"},
        {u"ORC-TriNum-Wind", "high"}},
       {},
       "[E:6-2] Invalid ORC Triple Number Wind Setting: \"high\" in race 1"},
      {"triple inshore time-on-time, wind \"high\"",
       {{u"ORC_Handicap", "Triple Number Inshore"}, {u"ORC-TriNum-Wind", "high"}},
       {},
       "[E:6-3] Invalid ORC Triple Number Wind Setting: \"high\" in race 1"},
      {"triple inshore time-on-distance, wind \"MED\"",
       {{u"ORC_Handicap", "Triple Number Inshore"},
        {u"ORC_Calculation_Method", "time-on-distance"},
        {u"ORC-TriNum-Wind", "MED"}},
       {},
       "[E:6-4] Invalid ORC Triple Number Wind Setting: \"MED\" in race 1"},
      {"non-spinnaker performance line has no certificate value",
       {{u"ORC_Handicap", "Non-Spi-NordseeWoche"}, {u"ORC_Calculation_Method", "performance-line"}},
       {{u"Imsbrief_HandicapNonSpi", 2, "0.9"}},
       "[E:683] Invalid ORC setting: \"performance-line\" in race 1"},
      {"performance line without time factor",
       {{u"ORC_Handicap", "PLS Offshore"}},
       {{u"Imsbrief_pltO", 0, "0.0009"}, {u"Imsbrief_pldO", 0, "80"}},
       "[E:678] Bad ORC certificate data (PLSA=0) of yacht \"GER      1"},
      {"time-on-distance without course length",
       {{u"ORC_Calculation_Method", "time-on-distance"}},
       {{u"Imsbrief_gp", 0, "600"}},
       "[E:600] Invalid course length: \"\" in race 1"},
      {"offshore factor out of range",
       {},
       {{u"Imsbrief_tmfoff", 0, "0"}},
       "[E:503] Invalid TMF offshore for yacht \"GER      1\""},
  };
  // Every case starts from a fresh fleet, so one case's settings never reach the next.
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.name);
    OrcFleet fleet(QStringLiteral("ORC"));
    for (const auto& [key, value] : c.settings) {
      fleet.setting(key, QString::fromUtf8(value));
    }
    // Boat 1 sails 3000 s on an ORC1.1 certificate in every case; only the settings and
    // certificate values differ.
    fleet.boat(1, QStringLiteral("ORC1.1"), 3000);
    for (const CertificateValue& value : c.certificate) {
      fleet.value(1, value.key, QString::fromUtf8(value.value), value.idx1);
    }
    // The message is compared whole, so the code, the quoted value and the race number must all
    // match.
    EXPECT_EQ(fleet.score().error, QString::fromUtf8(c.error));
  }
}

// Boat 2 is DNC, has a V1.1 certificate and no certificate values. Scoring still fails with E:644
// naming it, so an entry without usable ORC handicaps stops the race even though it would not be
// scored.
TEST(OrcClubScoring, EveryEntryNeedsACertificateEvenOneNotScored) {
  OrcFleet fleet(QStringLiteral("ORC"));
  fleet.boat(1, QStringLiteral("ORC1.1"), 3000).value(1, u"Imsbrief_tmfoff", QStringLiteral("1"));
  fleet.boat(2, QStringLiteral("V1.1"), -1).code(2, QStringLiteral("DNC"));
  EXPECT_EQ(fleet.score().error, u"[E:644] No valid ORC calculation handicaps for yacht \"GER      2\" in race 1");
}

// With the handicaps-only special, neither boat has a time (-1), and the list is ordered by the
// first handicap value, the PLT. M 2's 0.9 comes before M 1's 1.1, and the PLD stays in the second
// slot.
TEST(OrcClubScoring, HandicapsOnlyOrdersByTheFirstValue) {
  OrcFleet fleet(QStringLiteral("ORC"));
  fleet.setting(u"ORC_Handicap", QStringLiteral("PLS Inshore"));
  fleet.boat(1, QStringLiteral("ORC1.1"), -1)
      .value(1, u"Imsbrief_pltI", u"1.1"_qs)
      .value(1, u"Imsbrief_pldI", u"70"_qs);
  fleet.boat(2, QStringLiteral("ORC1.1"), -1)
      .value(2, u"Imsbrief_pltI", u"0.9"_qs)
      .value(2, u"Imsbrief_pldI", u"75"_qs);
  // The special is passed to score as its text.
  const OrcRace race = fleet.score(kSpecialHandicapsOnly.toString());
  ASSERT_EQ(race.error, u"");
  EXPECT_EQ(race.results[0].ID, u"M 2");
  EXPECT_EQ(race.results[0].handicaps[1], 75.0f);
  EXPECT_EQ(race.results[1].ID, u"M 1");
}

// The three club forms explained with the boat's numbers, each arriving at
// its corrected time (the values of the table above).
TEST(OrcClubScoring, ExplanationsOfTheThreeForms) {
  // Pairs a TimeCase with the rule the first explanation step must carry and that step's German
  // text. handicaps and headings are left empty because they are not checked here. Example: 3810 s
  // is 01:03:30, and 3810 x 0.95 = 3619.5 rounds up to 3620 s, shown as 01:00:20.
  const struct {
    TimeCase time;
    ExplainRule rule;
    const char* text;
  } cases[] = {
      {{"time-on-time",
        "Single Number Offshore",
        "time-on-time",
        nullptr,
        {{u"Imsbrief_tmfoff", 0, "0.95"}},
        3810,
        nullptr,
        3620,
        {},
        {}},
       ExplainRule::OrcTimeOnTime,
       "ORC ToT 0,95: 01:03:30 × 0,95 = 01:00:20"},
      {{"time-on-distance",
        "Single Number Offshore",
        "time-on-distance",
        nullptr,
        {{u"Imsbrief_gp", 0, "620"}},
        6000,
        "10",
        6300,
        {},
        {}},
       ExplainRule::OrcTimeOnDistance,
       "ORC ToD 620: 01:40:00 + 10 sm × (650 − 620) s = 01:45:00"},
      {{"performance line",
        "PLS Offshore",
        nullptr,
        nullptr,
        {{u"Imsbrief_pltO", 0, "1.05"}, {u"Imsbrief_pldO", 0, "80"}},
        6000,
        "10",
        5500,
        {},
        {}},
       ExplainRule::OrcPerformanceLine,
       "ORC PLT 1,05 / PLD 80: 01:40:00 × 1,05 − 10 sm × 80 s = 01:31:40"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.time.name);
    // scoreExplained scores the same fleet and also gives each boat an explanation.
    const OrcRace race = clubFleet(c.time).scoreExplained();
    ASSERT_EQ(race.error, u"");
    // Only the first step is checked; for these club forms it carries the corrected time.
    const ExplainStep& step = race.explanation(u"M 1"_qs).steps.front();
    EXPECT_EQ(step.rule, c.rule);
    // The step's result must equal the corrected time the scorer gave the boat, so the explanation
    // and the score cannot drift apart.
    EXPECT_EQ(static_cast<std::int64_t>(step.result), c.time.corrected);
    EXPECT_EQ(race.boat(u"M 1"_qs).berZeit, c.time.corrected);
    // The German wording writes decimals with a comma, the course length in "sm" and times as
    // hh:mm:ss.
    EXPECT_EQ(ExplanationStepText(step, GermanExplanationWording()), QString::fromUtf8(c.text));
  }
}

}  // namespace
}  // namespace trg::core
