// ORCint scoring ("IMS"): the single-value kinds, course handicaps at a fixed
// wind and by performance curve (implied wind of a small fleet, the clamps,
// both options), constructed courses with wind and current, the scratch
// boat, and the numbered errors.
#include "core/scoring/performance_curve.h"
#include "test_orc_fleet.h"

#include <gtest/gtest.h>

namespace trg::core {
namespace {

using test::OrcFleet;
using test::OrcRace;

// Boats given this version text hold certificate data, as opposed to "" or "V1.1" in the
// required-certificate test.
const QString kImsData = QStringLiteral("IMS1.1");

// A group setting, written for race 1 at second index 0.
struct Setting {
  const char16_t* key;
  const char* value;
};

// An entry key written at (idx1, 0), as the certificate readers take it.
struct CertificateValue {
  const char16_t* key;
  int idx1;
  const char* value;
};

// A fleet of the group method "IMS", with the settings written in the order given.
OrcFleet imsFleet(const std::vector<Setting>& settings) {
  OrcFleet fleet(QStringLiteral("IMS"));
  for (const Setting& setting : settings) {
    fleet.setting(setting.key, QString::fromUtf8(setting.value));
  }
  return fleet;
}

// The elapsed-time forms as in ORC club scoring: time-on-time elapsed x ToT,
// fix-wind-speed elapsed + L x (650 - ToD), performance curve of a single
// number elapsed x PLT - L x PLD; by hand.
TEST(OrcIntScoring, SingleValueKinds) {
  // One case per handicap kind and method, with course length 5 NM. The expected times follow the
  // formulas above: 4000 x 1.0125 = 4050, 4000 + 5 x (650 - 600) = 4250, and 6000 x 1.05 - 5 x 80
  // = 5900.
  struct Case {
    const char* name;
    const char* handicap;
    const char* method;
    std::vector<CertificateValue> certificate;
    int elapsed;
    std::int64_t corrected;
    float h0;
    const char* heading;
  };
  // More traced numbers: 4000 x 0.9 = 3600, 5000 + 5 x (650 - 700) = 4750, 5000 x 1.02 - 5 x 50 =
  // 4850, 5000 x 0.93 = 4650, 5000 + 5 x (650 - 680) = 4850, 4000 x 1.013 = 4052. For the triple
  // number by performance curve, the medium ToD value at (5, 0) is applied like a fix wind: 4000 +
  // 5 x (650 - 610) = 4200.
  const Case cases[] = {
      {"simple offshore, time-on-time",
       "Simple Offshore",
       "time-on-time",
       {{u"Imsbrief_tmfoff", 0, "1.0125"}},
       4000,
       4050,
       1.0125f,
       "ToT"},
      {"simple inshore, fix wind",
       "Simple Inshore",
       "time-on-distance fix-wind-speed",
       {{u"Imsbrief_ilcga", 0, "600"}},
       4000,
       4250,
       600,
       "ToD"},
      {"simple offshore, performance curve",
       "Simple Offshore",
       "time-on-distance performance-curve",
       {{u"Imsbrief_pltO", 0, "1.05"}, {u"Imsbrief_pldO", 0, "80"}},
       6000,
       5900,
       1.05f,
       "PLS-A"},
      {"double-handed, time-on-time",
       "Doublehanded",
       "time-on-time",
       {{u"Imsbrief_DHToT", 0, "0.9"}},
       4000,
       3600,
       0.9f,
       "dhToT"},
      {"double-handed, fix wind",
       "Doublehanded",
       "time-on-distance fix-wind-speed",
       {{u"Imsbrief_DHToD", 0, "700"}},
       5000,
       4750,
       700,
       "dhToD"},
      // The double-handed performance line, as "Simple ..." uses its own.
      {"double-handed, performance curve",
       "Doublehanded",
       "time-on-distance performance-curve",
       {{u"Imsbrief_plt2h", 0, "1.02"}, {u"Imsbrief_pld2h", 0, "50"}},
       5000,
       4850,
       1.02f,
       "PLS-A"},
      {"non-spinnaker, time-on-time",
       "Non-Spi-NordseeWoche",
       "time-on-time",
       {{u"Imsbrief_HandicapNonSpi", 2, "0.93"}},
       5000,
       4650,
       0.93f,
       "ToT"},
      {"non-spinnaker, fix wind",
       "Non-Spi-NordseeWoche",
       "time-on-distance fix-wind-speed",
       {{u"Imsbrief_HandicapNonSpi", 1, "680"}},
       5000,
       4850,
       680,
       "ToD"},
      {"triple number offshore, time-on-time",
       "TripleNumber Offshore",
       "time-on-time",
       {{u"Imsbrief_TriNumOff", 2, "1.013"}},
       4000,
       4052,
       1.013f,
       "Tri-CR MED"},
      {"triple number inshore, fix wind",
       "TripleNumber Inshore",
       "time-on-distance fix-wind-speed",
       {{u"Imsbrief_TriNumIn", 5, "590"}},
       4000,
       4300,
       590,
       "Tri-WL MED"},
      {"triple number offshore, performance curve",
       "TripleNumber Offshore",
       "time-on-distance performance-curve",
       {{u"Imsbrief_TriNumOff", 5, "610"}},
       4000,
       4200,
       610,
       "Tri-WL MED"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The triple-number wind "med" picks (2, 0) for ToT and (5, 0) for ToD, and only the
    // TripleNumber kinds read it. The course length 5 enters the ToD and performance-curve
    // formulas.
    OrcFleet fleet = imsFleet({{u"IMS-Handicap", c.handicap},
                               {u"IMS_Calculation_Method", c.method},
                               {u"IMS-TriNum-Wind", "med"},
                               {u"IMS_Spez_Course_Length", "5"}});
    fleet.boat(1, kImsData, c.elapsed);
    for (const CertificateValue& value : c.certificate) {
      fleet.value(1, value.key, QString::fromUtf8(value.value), value.idx1);
    }
    const OrcRace race = fleet.score();
    ASSERT_EQ(race.error, u"");
    const wErgInhType& boat = race.boat(u"M 1"_qs);
    EXPECT_EQ(boat.berZeit, c.corrected);
    // For these single-value kinds, handicaps[0] holds the certificate value itself, not a derived
    // factor. The heading names the kind, e.g. "Tri-CR MED" for the medium ToT triple number.
    EXPECT_EQ(boat.handicaps[0], c.h0);
    EXPECT_EQ(race.data.handicapheaders[0], QString::fromUtf8(c.heading));
    // Flag_IMSunterClub stays false for every single-value kind. The data also echoes the kind and
    // method text as read from the group.
    EXPECT_FALSE(boat.Flag_IMSunterClub);
    EXPECT_EQ(race.data.IMSHandicap, QString::fromUtf8(c.handicap));
    EXPECT_EQ(race.data.IMSBerechnung, QString::fromUtf8(c.method));
  }
}

// Three boats on a circular-random course of 6 NM. Expected values from an
// independent computation (natural spline by its second derivatives, implied
// wind by bisection; see test_orc_performance_curve.cpp), then
// corrected = L x (t + t_winner - A(winner's wind)), rounded:
//   boat 1: t 483.333 s/NM, implied wind  9.894867082 kn, A(10.1586) 475.116584 -> 2829.300
//   boat 2: t 463.333 s/NM, implied wind 10.158559030 kn (the winner)             -> 2780.000
//   boat 3: t 516.667 s/NM, implied wind  9.387710113 kn, A(10.1586) 489.983872 -> 2940.097
const WindAllowances kBoat1 = {700, 560, 480, 430, 400, 380, 360};
// Seven allowances in s/NM per boat, stored at (0, 1) to (0, 7) by the fleet's `winds`, with index
// 0 the lowest wind. Boat 2 is the fastest at every wind, which makes it the winner by the curve.
const WindAllowances kBoat2 = {680, 545, 468, 420, 390, 371, 352};
const WindAllowances kBoat3 = {720, 580, 495, 445, 413, 392, 372};

// Three boats on a 6 NM circular-random course, fix wind 10 and the standard scratch boat.
// `elapsed` gives each boat's seconds from the 10:00:00 start, and `method` and `option` are left
// to the caller.
OrcFleet circularRandomFleet(const char* method, const char* option, std::array<int, 3> elapsed) {
  OrcFleet fleet = imsFleet({{u"IMS-Handicap", "Circular-Random"},
                             {u"IMS_Calculation_Method", method},
                             {u"IMS_Calculation_Method_OPTION", option},
                             {u"IMS_Spez_Course_Length", "6"},
                             {u"IMS_Spez_wind", "10"},
                             {u"Scratch_Boat", "Standard"}});
  // Pointers, so the loop can pick boat n's constants by index.
  const WindAllowances* allowances[] = {&kBoat1, &kBoat2, &kBoat3};
  for (int n = 1; n <= 3; ++n) {
    fleet.boat(n, kImsData, elapsed[n - 1]);
    const WindAllowances& a = *allowances[n - 1];
    // Passes all seven values, so idx2 1 to 7 are all set and the spline has a value at each wind.
    fleet.winds(n, u"Imsbrief_HandicapCircularRandom", {a[0], a[1], a[2], a[3], a[4], a[5], a[6]});
  }
  return fleet;
}

// Both PCS options give the same corrected times, winds and places for this fleet. The data
// reports "PCS-Option: WindOfWinner" whichever option was set.
TEST(OrcIntScoring, PerformanceCurveScoresAtTheWinnersImpliedWindWithEitherOption) {
  for (const char* option : {"PCS-Option: WindOfWinner", "PCS-Option: VariableWinds"}) {
    SCOPED_TRACE(option);
    const OrcRace race = circularRandomFleet("time-on-distance performance-curve", option, {2900, 2780, 3100}).score();
    ASSERT_EQ(race.error, u"");
    const struct {
      const char* id;
      std::int64_t corrected;
      double wind;
      int place;
    } expected[] = {{"M 1", 2829, 9.894867082, 2}, {"M 2", 2780, 10.158559030, 1}, {"M 3", 2940, 9.387710113, 3}};
    // The places follow the corrected times: 2780 for M 2, then 2829 for M 1, then 2940 for M 3.
    for (const auto& e : expected) {
      SCOPED_TRACE(e.id);
      const wErgInhType& boat = race.boat(QString::fromUtf8(e.id));
      EXPECT_EQ(boat.berZeit, e.corrected);
      EXPECT_NEAR(boat.impwind, e.wind, 1e-5);
      EXPECT_EQ(boat.platz, e.place);
    }
    // handicaps holds the boat's own allowances in wind order. [2] is 480, the value the fix-wind
    // test uses as the 10-knot allowance.
    EXPECT_EQ(race.boat(u"M 1"_qs).handicaps[2], 480.0f);
    EXPECT_EQ(race.data.handicapheaders[0], u" 6 kn");
    EXPECT_EQ(race.data.handicapheaders[6], u"20 kn");
    EXPECT_EQ(race.data.handicapFormatB[3], 1);
    EXPECT_NEAR(race.data.maxwindspeed, 10.158559030, 1e-5);
    // maxTAFreal is the winner's elapsed time per mile, 2780 / 6 = 463.333 s/NM, and maxwindspeed
    // is the winner's implied wind.
    EXPECT_NEAR(race.data.maxTAFreal, 2780.0 / 6, 1e-4);
    EXPECT_EQ(race.data.IMSPCSOption, u"PCS-Option: WindOfWinner");
    // The standard scratch boat's line is a fixed set of allowances. It does not depend on the
    // boats of the fleet, as the scratch-boat test shows with the same values.
    EXPECT_EQ(race.data.NullBootHandicaps, (IMSHandicapLineType{650, 510, 426, 370, 330, 300, 258}));
  }
}

// The same fleet on the rating authority's curve ("ORCKurve" "ORC"), from
// the independent computation of that curve: implied winds 9.894669080,
// 10.158817547 (the winner) and 9.386228464; A(10.1588) 475.116166 and
// 489.984903, so corrected 2829.303, 2780 and 2940.091. The race names the
// curve; an unknown setting is an error.
TEST(OrcIntScoring, TheAuthoritysCurveWhenTheRegattaAsksForIt) {
  // Same fleet, times and option as above; only the regatta-wide "ORCKurve" setting differs. The
  // rounded corrected times come out the same, while the implied winds move slightly.
  OrcFleet fleet =
      circularRandomFleet("time-on-distance performance-curve", "PCS-Option: WindOfWinner", {2900, 2780, 3100});
  fleet.regattaSetting(u"ORCKurve", QStringLiteral("ORC"));
  const OrcRace race = fleet.score();
  ASSERT_EQ(race.error, u"");
  const struct {
    const char* id;
    std::int64_t corrected;
    double wind;
  } expected[] = {{"M 1", 2829, 9.894669080}, {"M 2", 2780, 10.158817547}, {"M 3", 2940, 9.386228464}};
  for (const auto& e : expected) {
    SCOPED_TRACE(e.id);
    const wErgInhType& boat = race.boat(QString::fromUtf8(e.id));
    EXPECT_EQ(boat.berZeit, e.corrected);
    EXPECT_NEAR(boat.impwind, e.wind, 1e-5);
  }
  EXPECT_EQ(race.data.orcCurve, u"ORC");
  // A fresh fleet without the setting reports an empty curve name.
  EXPECT_EQ(circularRandomFleet("time-on-distance performance-curve", "PCS-Option: WindOfWinner", {2900, 2780, 3100})
                .score()
                .data.orcCurve,
            u"");
  // The same fleet, set to an unknown curve name after a successful score, fails with E:720 naming
  // the text.
  fleet.regattaSetting(u"ORCKurve", QStringLiteral("Spline"));
  EXPECT_EQ(fleet.score().error, u"[E:720] Invalid ORC performance curve setting: \"Spline\"");
}

// Clamped implied winds, by hand: boat 2 sails 350 s/NM, faster than its
// 20-knot allowance (352), so its wind is 20.01 and every boat is corrected
// with its 20-knot allowance: 6 x (483.333 + 350 - 360) = 2840,
// 6 x (350 + 350 - 352) = 2088, 6 x (750 + 350 - 372) = 4368. Boat 3 is
// slower than its 6-knot allowance (720): 5.99.
TEST(OrcIntScoring, ImpliedWindsAreClampedOutsideTheCurve) {
  // Boat 2 is faster than its 20-knot allowance and boat 3 slower than its 6-knot one. The
  // corrected times in the header use each boat's 20-knot allowance, the end of the curve at boat
  // 2's clamped wind.
  const OrcRace race =
      circularRandomFleet("time-on-distance performance-curve", "PCS-Option: WindOfWinner", {2900, 2100, 4500}).score();
  ASSERT_EQ(race.error, u"");
  EXPECT_EQ(race.boat(u"M 1"_qs).berZeit, 2840);
  EXPECT_EQ(race.boat(u"M 2"_qs).berZeit, 2088);
  EXPECT_EQ(race.boat(u"M 3"_qs).berZeit, 4368);
  // The clamped winds lie 0.01 knot outside the curve's 6 to 20 knot range. The data's
  // maxwindspeed takes the winner's clamped 20.01.
  EXPECT_EQ(race.boat(u"M 2"_qs).impwind, 20.01f);
  EXPECT_EQ(race.boat(u"M 3"_qs).impwind, 5.99f);
  EXPECT_EQ(race.data.maxwindspeed, 20.01f);
}

// Fix wind 10 knots, by hand: every boat gets its 10-knot allowance (480,
// 468, 495) and the first boat of the list sets the reference time per mile
// (2900 / 6): 6 x (t + 483.333 - A) = 2920, 2872, 3030.
TEST(OrcIntScoring, FixWindSpeedRefersToTheFirstBoatOfTheList) {
  // At a fix wind, the option is left empty and no implied wind is searched.
  const OrcRace race = circularRandomFleet("time-on-distance fix-wind-speed", "", {2900, 2780, 3100}).score();
  ASSERT_EQ(race.error, u"");
  // Worked for M 1: 6 x (483.333 + 483.333 - 480) = 2920. M 2 is 6 x (463.333 + 483.333 - 468) =
  // 2872, which is lower than M 1 although the reference is M 1's pace.
  EXPECT_EQ(race.boat(u"M 1"_qs).berZeit, 2920);
  EXPECT_EQ(race.boat(u"M 2"_qs).berZeit, 2872);
  EXPECT_EQ(race.boat(u"M 3"_qs).berZeit, 3030);
  EXPECT_EQ(race.boat(u"M 3"_qs).impwind, 10.0f);
  EXPECT_EQ(race.data.maxwindspeed, 10.0f);
  // The reference is 2900 / 6, from M 1, the first boat of the list, not from the fastest boat M 2
  // (2780 / 6).
  EXPECT_NEAR(race.data.maxTAFreal, 2900.0 / 6, 1e-4);
}

// Time-on-time at 10 knots: the factor is 600 / A(10); 3100 x 600 / 495 is
// 3757.58, 2780 x 600 / 468 is 3564.10.
TEST(OrcIntScoring, CourseHandicapsTimeOnTime) {
  // M 1 corrects to 2900 x 600 / 480 = 3625. For time-on-time, handicaps[0] holds a factor: 600
  // divided by the 6-knot allowance of 700.
  const OrcRace race = circularRandomFleet("time-on-time", "", {2900, 2780, 3100}).score();
  ASSERT_EQ(race.error, u"");
  EXPECT_EQ(race.boat(u"M 1"_qs).berZeit, 3625);
  EXPECT_EQ(race.boat(u"M 2"_qs).berZeit, 3564);
  EXPECT_EQ(race.boat(u"M 3"_qs).berZeit, 3758);
  EXPECT_EQ(race.boat(u"M 1"_qs).handicaps[0], static_cast<float>(600.0 / 700));
  // impwind reports the fixed 10 knots even though no wind is implied.
  EXPECT_EQ(race.boat(u"M 1"_qs).impwind, 10.0f);
  EXPECT_EQ(race.data.handicapFormatB[0], 4);
}

// A polar whose allowances are the same shape at every wind, scaled per wind.
constexpr std::array<double, 7> kWindScale = {1.5, 1.3, 1.15, 1.05, 1.0, 0.96, 0.9};

// Each polar allowance at angle k is the given base times the seven kWindScale factors, so the
// fourth wind (scale 1.0) holds the base values. The beat angle is the same at every wind and the
// run angle is 160. `reach90` lets a case change only the 90-degree allowance.
void setPolar(OrcFleet& fleet, int n, double reach90, double beatAngle = 42) {
  const std::pair<const char16_t*, double> polar[] = {
      {u"Imsbrief_HandicapVariable52", 800},    {u"Imsbrief_HandicapVariable60", 740},
      {u"Imsbrief_HandicapVariable75", 690},    {u"Imsbrief_HandicapVariable90", reach90},
      {u"Imsbrief_HandicapVariable110", 670},   {u"Imsbrief_HandicapVariable120", 690},
      {u"Imsbrief_HandicapVariable135", 750},   {u"Imsbrief_HandicapVariable150", 850},
      {u"Imsbrief_HandicapVariableBeat", 1100}, {u"Imsbrief_HandicapVariableRun", 1000}};
  // Each key gets all seven winds through `winds`, so every series fills idx2 1 to 7.
  for (const auto& [key, allowance] : polar) {
    fleet.winds(
        n, key,
        {allowance * kWindScale[0], allowance * kWindScale[1], allowance * kWindScale[2], allowance * kWindScale[3],
         allowance * kWindScale[4], allowance * kWindScale[5], allowance * kWindScale[6]});
  }
  fleet.winds(n, u"Imsbrief_AngleVariableUp",
              {beatAngle, beatAngle, beatAngle, beatAngle, beatAngle, beatAngle, beatAngle});
  fleet.winds(n, u"Imsbrief_AngleVariableDown", {160, 160, 160, 160, 160, 160, 160});
}

// The text of one leg's settings. A null currentSpeed leaves both current keys unset for that leg.
struct Leg {
  const char* length;
  const char* course;
  const char* wind;
  const char* currentSpeed;  // null: no current
  const char* currentDirection;
};

// A variable course at fix wind 10 with the standard scratch boat. It writes the number of legs,
// then each leg's settings at idx2 1, 2, and so on.
OrcFleet constructedCourse(const std::vector<Leg>& legs) {
  OrcFleet fleet = imsFleet({{u"IMS-Handicap", "Variable Course"},
                             {u"IMS_Calculation_Method", "time-on-distance fix-wind-speed"},
                             {u"IMS_Spez_wind", "10"},
                             {u"Scratch_Boat", "Standard"}});
  fleet.setting(u"IMS_Spez_schenkelanzahl", QString::number(legs.size()));
  int l = 0;
  for (const Leg& leg : legs) {
    ++l;
    fleet.setting(u"IMS_Spez_schenkel_laenge", QString::fromUtf8(leg.length), l);
    fleet.setting(u"IMS_Spez_schenkel_kursdir", QString::fromUtf8(leg.course), l);
    fleet.setting(u"IMS_Spez_schenkel_winddir", QString::fromUtf8(leg.wind), l);
    if (leg.currentSpeed != nullptr) {
      fleet.setting(u"IMS_Spez_schenkel_stromges", QString::fromUtf8(leg.currentSpeed), l);
      fleet.setting(u"IMS_Spez_schenkel_stromdir", QString::fromUtf8(leg.currentDirection), l);
    }
  }
  return fleet;
}

// Each case's allowance is per unit of kWindScale; by hand unless noted:
// a beat at 0 degrees is sailed at the beat VMG (1100 s/NM), a run at 180
// beyond the run angle at the run VMG (1000), a reach at exactly 90 degrees
// at the 90-degree speed (680); 100 degrees interpolates through 75, 90,
// 110 and 120 with the Lagrange weights -2000/23625, 5000/9000, 5000/7000,
// -2500/13500 (speed 5.371262067 kn, Python); a current of 1 knot setting
// along a reach adds a knot: 3600 / (3600 / 680 + 1).
TEST(OrcIntScoring, ConstructedCourseAllowancesFromThePolar) {
  // `allowance` is the course allowance at scale 1. The test multiplies it by kWindScale[k] for
  // each wind k when no current is set.
  struct Case {
    const char* name;
    std::vector<Leg> legs;
    double allowance;
  };
  // The three-leg case weighs each leg's allowance by its length: (2 x 1100 + 680 + 2 x 1000) / 5
  // = 976. In the 720-degree case, wind 750 minus course 30 is 720, so the angle to the wind is 0,
  // a beat. At 100 degrees, 3600 / 5.371262067 kn = 670.2335 s/NM.
  const Case cases[] = {
      {"beat", {{"2", "0", "0", nullptr, nullptr}}, 1100},
      {"beat, course and wind turned by 720 degrees", {{"2", "30", "750", nullptr, nullptr}}, 1100},
      {"reach at 90 degrees", {{"1", "90", "0", nullptr, nullptr}}, 680},
      {"run", {{"3", "180", "0", nullptr, nullptr}}, 1000},
      {"beat, reach and run",
       {{"2", "0", "0", nullptr, nullptr}, {"1", "270", "0", nullptr, nullptr}, {"2", "180", "0", nullptr, nullptr}},
       (2 * 1100 + 680 + 2 * 1000) / 5.0},
      {"interpolated at 100 degrees", {{"1", "100", "0", nullptr, nullptr}}, 670.233541911},
      {"current along the reach", {{"1", "90", "0", "1", "90"}}, 3600 / (3600 / 680.0 + 1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OrcFleet fleet = constructedCourse(c.legs);
    fleet.boat(1, kImsData, 4000);
    setPolar(fleet, 1, 680);
    const OrcRace race = fleet.score();
    ASSERT_EQ(race.error, u"");
    for (std::size_t k = 0; k < 7; ++k) {
      // The choice rests on the first leg only. Every case with current has a single leg.
      const bool scaled = c.legs.front().currentSpeed == nullptr;
      // With current the course allowance no longer scales with the polar.
      const double expected = scaled ? c.allowance * kWindScale[k] : 3600 / (3600 / (680.0 * kWindScale[k]) + 1);
      EXPECT_NEAR(race.boat(u"M 1"_qs).handicaps[k], expected, 1e-3) << k;
    }
  }
}

// Three legs of 2, 1 and 2 NM (5 NM overall), with mark scoring switched on for race 1 in the race
// master. The boat has one mark still to round, so only the first two legs, 3 NM, are counted.
TEST(OrcIntScoring, ConstructedCourseToAMark) {
  OrcFleet fleet = constructedCourse(
      {{"2", "0", "0", nullptr, nullptr}, {"1", "90", "0", nullptr, nullptr}, {"2", "180", "0", nullptr, nullptr}});
  fleet.master(u"Zentral_Tonnenwertung", QStringLiteral("Y"));
  // TonnenBisZumZiel is set for race 1 at idx1 1.
  fleet.boat(1, kImsData, 4000).value(1, u"TonnenBisZumZiel", QStringLiteral("1"), 1);
  setPolar(fleet, 1, 680);
  OrcRace race = fleet.score();
  ASSERT_EQ(race.error, u"");
  // One mark before the finish: the beat and the reach, (2 x 1100 + 680) / 3.
  EXPECT_NEAR(race.boat(u"M 1"_qs).handicaps[2], 960 * kWindScale[2], 1e-3);
  EXPECT_EQ(race.data.IMSschenkelanzahl, 3);
  EXPECT_EQ(race.data.IMSVariableCourseOverAllLength, 5.0f);
  EXPECT_EQ(race.data.IMSvblSpez[1].kursdir, 90.0f);
  // Alone at 10 knots: L x (2t - A(10)) = 3 x (2 x 4000 / 3) - 3 x 960 x 1.15.
  EXPECT_EQ(race.boat(u"M 1"_qs).berZeit, 8000 - 3312);

  // Asking for 3 marks on a course of 3 legs is refused with E:592, which names the mark and the
  // yacht.
  fleet.value(1, u"TonnenBisZumZiel", QStringLiteral("3"), 1);
  EXPECT_EQ(fleet.score().error, u"[E:592] Mark 3 is not possible for 3 legs at yacht \"GER      1\"");
}

TEST(OrcIntScoring, ConstructedCourseErrors) {
  struct Case {
    const char* name;
    std::vector<Leg> legs;
    double reach90;
    double beatAngle;
    const char* error;
  };
  // Each case fails a different check of the constructed course. A beat angle of 75 leaves no
  // polar to build, giving E:586-14. A 90-degree allowance of 0 gives E:560-8. The head-current
  // case sails at 0 degrees with 4 knots of current setting to 180.
  const Case cases[] = {
      // The reach at 1440 s/NM (2.5 knots where the polar's scale is 1, slower
      // at lighter winds) against 3 knots across it.
      {"cross current stronger than the boat",
       {{"1", "90", "0", "3", "0"}},
       1440,
       42,
       "[E:594] Yacht cannot compensate for cross-current speed at leg 1, yacht \"GER      1\"."},
      {"head current stronger than the boat",
       {{"1", "0", "90", "4", "180"}},
       680,
       42,
       "[E:596] Yacht cannot proceed against longitudinal-current speed at leg 1, yacht \"GER      1\""},
      {"no beat angle the polar can be built with",
       {{"1", "0", "0", nullptr, nullptr}},
       680,
       75,
       "[E:586-14] No valid angles for Variable Course calculation of yacht \"GER      1\""},
      {"a zero reach allowance",
       {{"1", "0", "0", nullptr, nullptr}},
       0,
       42,
       "[E:560-8] No valid handicaps for Variable Course calculation of yacht \"GER      1\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OrcFleet fleet = constructedCourse(c.legs);
    fleet.boat(1, kImsData, 4000);
    setPolar(fleet, 1, c.reach90, c.beatAngle);
    EXPECT_EQ(fleet.score().error, QString::fromUtf8(c.error));
  }
}

// "Real": the lowest GPH among all entries of the regatta, in any group;
// an entry whose GPH does not read is passed over.
TEST(OrcIntScoring, ScratchBoat) {
  // "Real" takes the lowest readable GPH among all entries: 600, 580 and 575 for M 9 in G 2. M 2's
  // 9 is below the readable minimum of 10, so it is passed over. The scratch line is therefore M
  // 9's allowances, although M 9 belongs to another group and is not scored here.
  for (const char* setting : {"Real", "Standard"}) {
    SCOPED_TRACE(setting);
    OrcFleet fleet =
        circularRandomFleet("time-on-distance performance-curve", "PCS-Option: WindOfWinner", {2900, 2780, 3100});
    fleet.setting(u"Scratch_Boat", QString::fromUtf8(setting));
    fleet.value(1, u"Imsbrief_gp", u"600"_qs).value(2, u"Imsbrief_gp", u"9"_qs).value(3, u"Imsbrief_gp", u"580"_qs);
    fleet.regatta().group(u"G 2"_qs, u"IMS"_qs);
    // The third argument assigns M 9 to G 2 only, so M 9 is not one of the boats scored in G 1.
    fleet.regatta().entry(u"M 9"_qs, u"9"_qs, u"G 2;"_qs);
    fleet.value(9, u"Imsbrief_Version", kImsData).value(9, u"Imsbrief_gp", u"575"_qs);
    fleet.winds(9, u"Imsbrief_HandicapCircularRandom", {600, 480, 420, 380, 350, 330, 310});
    const OrcRace race = fleet.score();
    ASSERT_EQ(race.error, u"");
    const IMSHandicapLineType expected = QByteArray(setting) == "Real"
                                             ? IMSHandicapLineType{600, 480, 420, 380, 350, 330, 310}
                                             : IMSHandicapLineType{650, 510, 426, 370, 330, 300, 258};
    EXPECT_EQ(race.data.NullBootHandicaps, expected);
    // Corrected times refer to the winner, not to the scratch boat.
    EXPECT_EQ(race.boat(u"M 2"_qs).berZeit, 2780);
  }
}

// Ocean Course by time-on-time at 6 knots reads the first allowance. An allowance of 9 s/NM is
// refused with E:686, while -15 is accepted. handicaps[0] then holds 600 / -15 = -40, the same
// factor as in the course time-on-time test.
TEST(OrcIntScoring, CourseAllowancesBelowTenSecondsPerMile) {
  for (const double low : {9.0, -15.0}) {
    SCOPED_TRACE(low);
    OrcFleet fleet = imsFleet(
        {{u"IMS-Handicap", "Ocean Course"}, {u"IMS_Calculation_Method", "time-on-time"}, {u"IMS_Spez_wind", "6"}});
    fleet.boat(1, kImsData, 3000).winds(1, u"Imsbrief_HandicapOceanCourse", {low, 500, 450, 420, 400, 380, 360});
    const OrcRace race = fleet.score();
    if (low == 9) {
      EXPECT_EQ(race.error, u"[E:686] Bad ORCint certificate data of yacht \"GER      1\"");
    } else {
      ASSERT_EQ(race.error, u"");
      EXPECT_EQ(race.boat(u"M 1"_qs).handicaps[0], -40.0f);
    }
  }
}

// Each case builds a one-boat fleet with 3000 s elapsed and, in most cases, no certificate values.
// The error therefore comes from the settings, or from allowances the boat lacks. The "fix wind"
// case refuses 9, while the Windward/Leeward allowance case passes 8 and fails only on the missing
// allowances.
TEST(OrcIntScoring, NumberedErrors) {
  struct Case {
    const char* name;
    std::vector<Setting> settings;
    std::vector<CertificateValue> certificate;
    const char* error;
  };
  // Shorthand for the method text the performance-line case needs.
  const char* pcs = "time-on-distance performance-curve";
  const Case cases[] = {
      {"handicap kind",
       {{u"IMS-Handicap", "Simple"}},
       {},
       "[E:645] Invalid ORCint Handicap Type: \"Simple\" in race 1"},
      {"method",
       {{u"IMS-Handicap", "Simple Inshore"}, {u"IMS_Calculation_Method", "time-on-distance"}},
       {},
       "[E:646] Invalid ORCint Calculation Method: \"time-on-distance\" in race 1"},
      {"option",
       {{u"IMS-Handicap", "Simple Inshore"}, {u"IMS_Calculation_Method_OPTION", "Winner"}},
       {},
       "[E:646] Invalid ORCint Option: \"Winner\" in race 1"},
      {"triple-number wind",
       {{u"IMS-Handicap", "TripleNumber Inshore"}, {u"IMS-TriNum-Wind", "high"}},
       {},
       "[E:647] Invalid ORCint Triple Number Wind Setting: \"high\" in race 1"},
      {"no legs", {{u"IMS_Spez_schenkelanzahl", "0"}}, {}, "[E:648] Invalid ORCint # of Legs: \"0\" in race 1"},
      {"too many legs",
       {{u"IMS_Spez_schenkelanzahl", "1000000"}},
       {},
       "[E:648] Invalid ORCint # of Legs: \"1000000\" in race 1"},
      {"fix wind",
       {{u"IMS-Handicap", "Windward/Leeward"}, {u"IMS_Calculation_Method", "time-on-time"}, {u"IMS_Spez_wind", "9"}},
       {},
       "[E:656] Invalid ORCint windspeed \"9\" in race 1"},
      {"scratch boat",
       {{u"IMS-Handicap", "Windward/Leeward"}, {u"Scratch_Boat", "Best"}},
       {},
       "[E:655] Invalid ORCint scratch boat setting: \"Best\" in race 1"},
      {"performance line without time factor",
       {{u"IMS-Handicap", "Simple Offshore"}, {u"IMS_Calculation_Method", pcs}},
       {{u"Imsbrief_pltO", 0, "0"}, {u"Imsbrief_pldO", 0, "80"}},
       "[E:682] Bad ORCint certificate data (PLSA=0) of yacht \"GER      1"},
      {"non-spinnaker performance curve",
       {{u"IMS-Handicap", "Non-Spi-NordseeWoche"}},
       {},
       "[E:682-1] Bad ORCint certificate data (NONSpi=0) of yacht \"GER      1"},
      {"circular-random allowance missing",
       {{u"IMS-Handicap", "Circular-Random"}, {u"Scratch_Boat", "Standard"}},
       {},
       "[E:560-1] No valid handicaps for Circular-Random calculation of yacht \"GER      1\""},
      {"windward/leeward allowance missing",
       {{u"IMS-Handicap", "Windward/Leeward"}, {u"IMS_Calculation_Method", "time-on-time"}, {u"IMS_Spez_wind", "8"}},
       {},
       "[E:560-2] No valid handicaps for Windward/Leeward calculation of yacht \"GER      1\""},
      {"ocean course allowance missing",
       {{u"IMS-Handicap", "Ocean Course"}, {u"Scratch_Boat", "Standard"}},
       {},
       "[E:560-4] No valid handicaps for Ocean Course calculation of yacht \"GER      1\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OrcFleet fleet = imsFleet(c.settings);
    fleet.boat(1, kImsData, 3000);
    for (const CertificateValue& value : c.certificate) {
      fleet.value(1, value.key, QString::fromUtf8(value.value), value.idx1);
    }
    // The setting errors name the race, while the certificate errors name the yacht "GER 1".
    EXPECT_EQ(fleet.score().error, QString::fromUtf8(c.error));
  }
}

// Each case starts from two valid legs with current and overwrites one setting of leg 1 or 2. Only
// the length error names the leg as well as the race.
TEST(OrcIntScoring, LegErrors) {
  struct Case {
    const char* name;
    int idx2;
    const char16_t* key;
    const char* value;
    const char* error;
  };
  const Case cases[] = {
      {"length", 2, u"IMS_Spez_schenkel_laenge", "-1",
       "[E:649] Invalid ORCint leg length \"-1\" of ORCint leg 2 in race 1"},
      {"heading", 1, u"IMS_Spez_schenkel_kursdir", "N", "[E:650] Invalid ORCint leg heading: \"N\" in race 1"},
      {"wind", 2, u"IMS_Spez_schenkel_winddir", "", "[E:651] Invalid ORCint leg wind direction: \"\" in race 1"},
      {"current speed", 1, u"IMS_Spez_schenkel_stromges", "-1",
       "[E:652] Invalid ORCint leg current speed: \"-1\" in race 1"},
      {"current direction", 2, u"IMS_Spez_schenkel_stromdir", "x",
       "[E:653] Invalid ORCint leg current direction: \"x\" in race 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OrcFleet fleet = constructedCourse({{"1", "0", "0", "1", "90"}, {"1", "90", "0", "1", "0"}});
    fleet.setting(c.key, QString::fromUtf8(c.value), c.idx2);
    fleet.boat(1, kImsData, 3000);
    EXPECT_EQ(fleet.score().error, QString::fromUtf8(c.error));
  }
  // A single leg of length 0 passes the leg checks but makes the overall length 0, which is
  // refused with E:654.
  OrcFleet empty = constructedCourse({{"0", "0", "0", nullptr, nullptr}});
  empty.boat(1, kImsData, 3000);
  EXPECT_EQ(empty.score().error, u"[E:654] Invalid ORCint overall course length (variable course) in race 1");
}

TEST(OrcIntScoring, CertificatesAndCourseLengthAreRequired) {
  OrcFleet withoutCertificate = imsFleet({{u"IMS-Handicap", "Simple Offshore"}});
  // Boat 2 has no finish and is scored DNS, yet its version "V1.1" still fails the certificate
  // check with E:655.
  withoutCertificate.boat(1, kImsData, 3000).boat(2, QStringLiteral("V1.1"), -1).code(2, u"DNS"_qs);
  EXPECT_EQ(withoutCertificate.score().error, u"[E:655] No valid certificate for yacht \"GER      2\"");

  // The implied wind needs miles sailed; a course of 0 would divide by zero.
  OrcFleet noCourse =
      circularRandomFleet("time-on-distance performance-curve", "PCS-Option: WindOfWinner", {2900, 2780, 3100});
  // Setting the course length to 0 on the otherwise valid circular-random fleet gives E:691, which
  // names the first boat.
  noCourse.setting(u"IMS_Spez_Course_Length", QStringLiteral("0"));
  EXPECT_EQ(noCourse.score().error, u"[E:691] Invalid course length to mark in race 1 for yacht \"GER      1\"");
}

// An explained correction holds the boat's numbers and arrives at its
// corrected time: at the fixed wind by its factor, by the performance curve
// at the winner's implied wind (the fleet above).
TEST(OrcIntScoring, ExplanationsCarryTheNumbersOfEachCorrection) {
  // M 1 at time-on-time: the explained factor is 600 / 480 = 1.25, and 2900 x 1.25 = 3625 is the
  // step's result.
  const OrcRace fixed = circularRandomFleet("time-on-time", "", {2900, 2780, 3100}).scoreExplained();
  ASSERT_EQ(fixed.error, u"");
  const ExplainStep& tot = fixed.explanation(u"M 1"_qs).steps.front();
  EXPECT_EQ(tot.rule, ExplainRule::OrcCourseTimeOnTime);
  EXPECT_EQ(tot.input(u"wind"), 10);
  EXPECT_DOUBLE_EQ(tot.input(u"factor"), 1.25);
  EXPECT_EQ(tot.result, 3625);

  const OrcRace curve =
      circularRandomFleet("time-on-distance performance-curve", "PCS-Option: WindOfWinner", {2900, 2780, 3100})
          .scoreExplained();
  ASSERT_EQ(curve.error, u"");
  for (const wErgInhType& boat : curve.results) {
    SCOPED_TRACE(boat.ID.toStdString());
    // Every boat's first step uses the winner's wind and pace with the 6 NM length. The result,
    // cast to an integer, equals the boat's corrected time.
    const ExplainStep& step = curve.explanation(boat.ID).steps.front();
    EXPECT_EQ(step.rule, ExplainRule::OrcWinnersWind);
    EXPECT_EQ(static_cast<std::int64_t>(step.result), boat.berZeit);
    EXPECT_NEAR(step.input(u"wind"), 10.158559030, 1e-5);
    EXPECT_NEAR(step.input(u"winnerPace"), 2780.0 / 6, 1e-9);
    EXPECT_EQ(step.input(u"length"), 6);
  }
  // M 1's allowance at the winner's wind gives 6 x (483.333 + 463.333 - 475.116584) = 2829.3, and
  // 2829 is the corrected time.
  EXPECT_NEAR(curve.explanation(u"M 1"_qs).steps.front().input(u"allowance"), 475.116584, 1e-5);
}

}  // namespace
}  // namespace trg::core
