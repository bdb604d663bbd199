// The performance curve: the natural spline through the allowances, the
// implied wind with its clamps, the allowance at a wind, and a search that
// ends on curves no certificate should have.
//
// Expected values come from an independent computation (Python, not this
// code): the natural cubic spline set up by its second derivatives ("moments",
// M0 = M7 = 0, a dense linear solve) through (0, 0) and (w, 1/A), evaluated as
//   s(w) = M_i (t1 - w)^3 / 6h + M_i+1 (w - t0)^3 / 6h
//          + (y_i / h - M_i h / 6)(t1 - w) + (y_i+1 / h - M_i+1 h / 6)(w - t0),
// and the implied wind by 200 bisections of the segment whose end speed is
// the first not below 1 / (seconds per mile). The authority's curve the same
// way in knots (v = 3600 / allowance) through (0, 0), the seven points and
// (10000, v at 20 kt), with M0 = M1 and M8 = M7 in place of the natural ends.
#include "core/scoring/performance_curve.h"

#include <gtest/gtest.h>

#include <cmath>

namespace trg::core {
namespace {

const WindAllowances kCurveA = {700, 560, 480, 430, 400, 380, 360};

TEST(OrcPerformanceCurve, SplinePassesTheAllowancesAndMatchesAnIndependentSolution) {
  const PerformanceCurve curve(kCurveA);
  EXPECT_EQ(curve.speedAt(0), 0.0);
  for (std::size_t k = 0; k < kCurveA.size(); ++k) {
    SCOPED_TRACE(kOrcWindSpeeds[k]);
    EXPECT_NEAR(curve.speedAt(kOrcWindSpeeds[k]), 1 / kCurveA[k], 1e-15);
  }
  struct Case {
    double wind;
    double speed;  // miles per second
  };
  const Case cases[] = {{3, 7.605265628395168e-04},  {7, 1.615820609854979e-03},  {9, 1.941087724081940e-03},
                        {11, 2.212609501569199e-03}, {15, 2.571027443879275e-03}, {18, 2.718031846066170e-03}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wind);
    EXPECT_NEAR(curve.speedAt(c.wind), c.speed, 1e-14);
  }
}

TEST(OrcPerformanceCurve, ImpliedWindAndItsClamps) {
  const PerformanceCurve curve(kCurveA);
  struct Case {
    const char* name;
    double secondsPerMile;
    double wind;
  };
  const Case cases[] = {
      {"between 6 and 8 knots", 650, 6.5745461308},
      {"between 8 and 10 knots", 2900.0 / 6, 9.8948670824},
      {"exactly the 14-knot allowance", 400, 14},
      {"between 16 and 20 knots", 365, 18.6709238473},
      {"slower than at 6 knots", 700.5, kImpliedWindBelowCurve},
      {"faster than at 20 knots", 359.5, kImpliedWindAboveCurve},
      {"no time at all", 0, kImpliedWindAboveCurve},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(curve.impliedWind(c.secondsPerMile), c.wind, 1e-9);
  }
  EXPECT_EQ(kImpliedWindBelowCurve, 5.99);
  EXPECT_EQ(kImpliedWindAboveCurve, 20.01);
}

TEST(OrcPerformanceCurve, AllowanceAtAWindIsTheCurveBetweenItsEnds) {
  const PerformanceCurve curve(kCurveA);
  struct Case {
    const char* name;
    double wind;
    double allowance;
  };
  const Case cases[] = {
      {"below 6 knots", 5.99, 700},    {"at 6 knots", 6, 700},   {"9 knots", 9, 515.175067872},
      {"15 knots", 15, 388.949562705}, {"at 20 knots", 20, 360}, {"above 20 knots", 20.01, 360},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(curve.allowanceAt(c.wind), c.allowance, 1e-8);
  }
  // The implied wind read back gives the boat's own time per mile (within a
  // microsecond: the search stops one step after 1e-6 miles per second).
  EXPECT_NEAR(curve.allowanceAt(curve.impliedWind(2900.0 / 6)), 2900.0 / 6, 1e-6);
}

TEST(OrcPerformanceCurve, SearchEndsOnCurvesNoBoatHas) {
  const struct {
    const char* name;
    WindAllowances allowances;
  } curves[] = {
      {"flat", {500, 500, 500, 500, 500, 500, 500}},
      {"zig-zag", {500, 700, 450, 650, 400, 600, 380}},
      {"slower with more wind", {300, 350, 400, 450, 500, 550, 600}},
      {"negative allowances", {-15, -20, 480, 430, -400, 380, 360}},
      {"a zero allowance", {700, 0, 480, 430, 400, 380, 360}},
  };
  for (const auto& c : curves) {
    SCOPED_TRACE(c.name);
    const PerformanceCurve curve(c.allowances);
    for (double secondsPerMile = 250; secondsPerMile <= 800; secondsPerMile += 12.5) {
      const double wind = curve.impliedWind(secondsPerMile);
      EXPECT_TRUE(wind == kImpliedWindBelowCurve || wind == kImpliedWindAboveCurve || (wind >= 6 && wind <= 20))
          << secondsPerMile << " s/NM gave " << wind;
    }
  }
}

// Two boats' course allowances on a constructed course of 8.43 NM, with the
// implied winds the rating authority's own programs give for them (inputs
// rounded to 0.1 s, so both curves land near them, the straight lines
// between the winds do not).
const WindAllowances kBoatA = {675.2, 539.5, 473.1, 437.6, 412.7, 388.8, 350.8};
const WindAllowances kBoatB = {775.7, 627.5, 549.9, 512.4, 493.3, 473.1, 435.0};
constexpr double kCourseMiles = 8.43;

TEST(OrcPerformanceCurve, BothCurvesMeetThePublishedImpliedWinds) {
  struct Case {
    const char* name;
    const WindAllowances& allowances;
    double elapsed;
    double published;  // 0: none published
    double orc;        // the independent computation of the authority's curve
    double natural;    // and of the natural one
  };
  const Case cases[] = {
      {"boat A, 1:00:00", kBoatA, 3600, 12.80881, 12.81055, 12.81084},
      {"boat B, 1:30:00", kBoatB, 5400, 7.76218, 7.76147, 7.75961},
      // Near 6.7 knots the two curves differ most.
      {"boat B, 1:40:00", kBoatB, 6000, 0, 6.708955, 6.701604},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const double secondsPerMile = c.elapsed / kCourseMiles;
    const double orc = PerformanceCurve(c.allowances, OrcCurve::Orc).impliedWind(secondsPerMile);
    const double natural = PerformanceCurve(c.allowances, OrcCurve::Natural).impliedWind(secondsPerMile);
    EXPECT_NEAR(orc, c.orc, 1e-5);
    EXPECT_NEAR(natural, c.natural, 1e-5);
    if (c.published > 0) {
      EXPECT_NEAR(orc, c.published, 0.01);
      EXPECT_NEAR(natural, c.published, 0.01);
    }
  }
  EXPECT_GT(PerformanceCurve(kBoatB, OrcCurve::Orc).impliedWind(6000 / kCourseMiles) -
                PerformanceCurve(kBoatB, OrcCurve::Natural).impliedWind(6000 / kCourseMiles),
            0.004);
}

TEST(OrcPerformanceCurve, TheAuthoritysCurvePassesTheAllowancesAndKeepsTheClamps) {
  const PerformanceCurve curve(kBoatA, OrcCurve::Orc);
  for (std::size_t k = 0; k < kBoatA.size(); ++k) {
    SCOPED_TRACE(kOrcWindSpeeds[k]);
    EXPECT_NEAR(curve.allowanceAt(kOrcWindSpeeds[k]), kBoatA[k], 1e-9);
  }
  EXPECT_EQ(curve.impliedWind(kBoatA.front() + 1), kImpliedWindBelowCurve);
  EXPECT_EQ(curve.impliedWind(kBoatA.back() - 1), kImpliedWindAboveCurve);
  EXPECT_EQ(curve.allowanceAt(25), kBoatA.back());
  EXPECT_NEAR(curve.allowanceAt(curve.impliedWind(450)), 450, 1e-6);
}

}  // namespace
}  // namespace trg::core
