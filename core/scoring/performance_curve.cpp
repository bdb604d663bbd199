// The spline has eight knots, 0 and the seven certificate winds; segment j
// runs from knot j to knot j + 1 and the speed at knot j is a of segment j.
// Speeds are in miles per second, so 1 / speed is seconds per mile.
#include "core/scoring/performance_curve.h"

#include <cmath>

namespace trg::core {
namespace {

constexpr std::size_t kSegments = 7;
constexpr double kHalleyTolerance = 0.000001;
// Halley's method takes a handful of steps on a sound curve; a broken one
// (a flat spot, a turn) falls back to halving the segment.
constexpr int kHalleySteps = 50;
constexpr int kBisectionSteps = 100;

}  // namespace

PerformanceCurve::PerformanceCurve(const WindAllowances& allowances) : allowances_(allowances) {
  std::array<double, kSegments + 1> knot{};
  std::array<double, kSegments + 1> speed{};
  for (std::size_t k = 0; k < kSegments; ++k) {
    knot[k + 1] = kOrcWindSpeeds[k];
    speed[k + 1] = 1.0 / allowances[k];
  }
  std::array<double, kSegments> h{};
  for (std::size_t j = 0; j < kSegments; ++j) {
    h[j] = knot[j + 1] - knot[j];
  }
  // Natural end conditions: c = 0 at the first and last knot; the inner c
  // solve a tridiagonal system (forward elimination, back substitution).
  std::array<double, kSegments + 1> c{};
  std::array<double, kSegments + 1> diagonal{};
  std::array<double, kSegments + 1> rhs{};
  for (std::size_t j = 1; j < kSegments; ++j) {
    diagonal[j] = 2 * (h[j - 1] + h[j]);
    rhs[j] = 3 * ((speed[j + 1] - speed[j]) / h[j] - (speed[j] - speed[j - 1]) / h[j - 1]);
    if (j > 1) {
      const double m = h[j - 1] / diagonal[j - 1];
      diagonal[j] -= m * h[j - 1];
      rhs[j] -= m * rhs[j - 1];
    }
  }
  for (std::size_t j = kSegments - 1; j >= 1; --j) {
    c[j] = (rhs[j] - h[j] * c[j + 1]) / diagonal[j];
  }
  for (std::size_t j = 0; j < kSegments; ++j) {
    segments_[j] = {knot[j], speed[j], (speed[j + 1] - speed[j]) / h[j] - h[j] * (2 * c[j] + c[j + 1]) / 3, c[j],
                    (c[j + 1] - c[j]) / (3 * h[j])};
  }
  speedAt20_ = speed[kSegments];
}

// The segment with start < wind <= end (the first for wind <= 0, the last
// beyond 20 knots).
std::size_t PerformanceCurve::segmentOf(double wind) const {
  std::size_t j = 0;
  while (j + 1 < kSegments && wind > segments_[j + 1].start) {
    ++j;
  }
  return j;
}

double PerformanceCurve::speedAt(double wind) const {
  const Segment& segment = segments_[segmentOf(wind)];
  return segment.value(wind - segment.start);
}

double PerformanceCurve::allowanceAt(double wind) const {
  if (wind <= kOrcWindSpeeds.front()) {
    return allowances_.front();
  }
  if (wind > kOrcWindSpeeds.back()) {
    return allowances_.back();
  }
  return 1.0 / speedAt(wind);
}

double PerformanceCurve::impliedWind(double secondsPerMile) const {
  if (!(secondsPerMile > 0)) {
    return kImpliedWindAboveCurve;
  }
  const double speed = 1.0 / secondsPerMile;
  if (speed < segments_[1].a) {
    return kImpliedWindBelowCurve;
  }
  if (speed > speedAt20_) {
    return kImpliedWindAboveCurve;
  }
  std::size_t j = 0;
  while (j + 1 < kSegments && segments_[j + 1].a < speed) {
    ++j;
  }
  const double wind = solveOnSegment(j, speed);
  if (wind < kOrcWindSpeeds.front()) {
    return kImpliedWindBelowCurve;
  }
  if (wind > kOrcWindSpeeds.back()) {
    return kImpliedWindAboveCurve;
  }
  return wind;
}

// Halley's method on the segment's cubic from its start; the step is taken
// once more after the speed matches within the tolerance. The segment
// brackets the speed (slower at its start, not slower at its end), so
// halving it always finds a wind when Halley's method does not.
double PerformanceCurve::solveOnSegment(std::size_t j, double speed) const {
  const Segment& segment = segments_[j];
  double wind = segment.start;
  for (int step = 0; step < kHalleySteps; ++step) {
    const double u = wind - segment.start;
    const double f = segment.value(u) - speed;
    const double f1 = segment.b + u * (2 * segment.c + u * 3 * segment.d);
    const double f2 = 2 * segment.c + 6 * segment.d * u;
    if (f1 == 0) {
      break;
    }
    const double denominator = f1 - f * (f2 / 2) / f1;
    if (denominator == 0 || !std::isfinite(denominator)) {
      break;
    }
    wind -= f / denominator;
    if (!std::isfinite(wind)) {
      break;
    }
    if (std::fabs(f) < kHalleyTolerance) {
      return wind;
    }
  }
  double low = segment.start;
  double high = j + 1 < kSegments ? segments_[j + 1].start : kOrcWindSpeeds.back();
  for (int step = 0; step < kBisectionSteps; ++step) {
    const double middle = (low + high) / 2;
    if (segment.value(middle - segment.start) < speed) {
      low = middle;
    } else {
      high = middle;
    }
  }
  return (low + high) / 2;
}

}  // namespace trg::core
