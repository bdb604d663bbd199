// The ORC performance curve of one boat: its speed over the true wind speed
// as a cubic spline through the seven allowances of a certificate or a
// course, and the implied wind read back from an elapsed time. ORCint
// scoring (orc_scoring.h) uses it for performance-curve scoring.
#pragma once

#include <array>

namespace trg::core {

// The wind speeds (knots) at which certificates give allowances.
inline constexpr std::array<double, 7> kOrcWindSpeeds = {6, 8, 10, 12, 14, 16, 20};
// Allowances (seconds per mile) of the standard scratch boat at those winds.
inline constexpr std::array<double, 7> kStandardScratchAllowances = {650, 510, 426, 370, 330, 300, 258};
// Implied winds outside the curve are reported as just outside it.
inline constexpr double kImpliedWindBelowCurve = 5.99;
inline constexpr double kImpliedWindAboveCurve = 20.01;

// Seconds per mile at each of kOrcWindSpeeds.
using WindAllowances = std::array<double, 7>;

// Which spline the curve is. Natural: through (0, 0) and the seven speeds,
// with no curvature at 0 and at 20 knots (the regatta's default). Orc: as
// the rating authority's own programs draw it, through (0, 0), the seven
// speeds and the 20-knot speed again at 10000 knots, each end interval a
// parabola; sailors compare our implied winds with theirs.
enum class OrcCurve { Natural, Orc };

class PerformanceCurve {
 public:
  // The spline through (0, 0) and (wind, 1 / allowance). Allowances should
  // not be 0 (the lists check them); odd values give an odd curve, never a
  // failure.
  explicit PerformanceCurve(const WindAllowances& allowances, OrcCurve kind = OrcCurve::Natural);

  // Speed in miles per second at `wind` knots (the end segments continue
  // beyond 0 and 20 knots).
  double speedAt(double wind) const;

  // The wind at which the curve sails one mile in `secondsPerMile`: 5.99
  // when that is slower than the curve at 6 knots, 20.01 when faster than at
  // 20 knots (or when no time passed at all); within 6..20 otherwise.
  double impliedWind(double secondsPerMile) const;

  // Seconds per mile at `wind`: the 6-knot allowance at or below 6 knots,
  // the 20-knot allowance above 20, the curve in between.
  double allowanceAt(double wind) const;

 private:
  // s(w) = a + b u + c u^2 + d u^3 with u = w - start.
  struct Segment {
    double start, a, b, c, d;
    double value(double u) const { return a + u * (b + u * (c + u * d)); }
  };
  std::size_t segmentOf(double wind) const;
  double solveOnSegment(std::size_t j, double speed) const;

  WindAllowances allowances_;
  // Seven segments up to 20 knots; the authority's curve has an eighth
  // beyond.
  std::array<Segment, 8> segments_;
  std::size_t segmentCount_;
  double speedAt20_;
};

}  // namespace trg::core
