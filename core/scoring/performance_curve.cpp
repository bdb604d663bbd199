// The spline has a knot at 0, the seven certificate winds and, for the
// authority's curve, one at 10000 knots; segment j runs from knot j to knot
// j + 1 and the speed at knot j is a of segment j. Speeds are in miles per
// second, so 1 / speed is seconds per mile.
#include "core/scoring/performance_curve.h"

#include <cmath>

namespace trg::core {
namespace {

// The segments up to 20 knots, where implied winds are read.
constexpr std::size_t kCertificateSegments = 7;
constexpr std::size_t kMaxKnots = 9;
constexpr double kFarWind = 10000;
constexpr double kHalleyTolerance = 0.000001;
// Halley's method takes a handful of steps on a sound curve; a broken one
// (a flat spot, a turn) falls back to halving the segment.
constexpr int kHalleySteps = 50;
constexpr int kBisectionSteps = 100;

}  // namespace

PerformanceCurve::PerformanceCurve(const WindAllowances& allowances, OrcCurve kind)
    : allowances_(allowances), segmentCount_(kind == OrcCurve::Orc ? 8 : 7) {
  const std::size_t n = segmentCount_;
  std::array<double, kMaxKnots> knot{};
  std::array<double, kMaxKnots> speed{};
  for (std::size_t k = 0; k < kCertificateSegments; ++k) {
    knot[k + 1] = kOrcWindSpeeds[k];
    speed[k + 1] = 1.0 / allowances[k];
  }
  if (kind == OrcCurve::Orc) {
    knot[n] = kFarWind;
    speed[n] = speed[n - 1];
  }
  std::array<double, kMaxKnots> h{};
  for (std::size_t j = 0; j < n; ++j) {
    h[j] = knot[j + 1] - knot[j];
  }
  // c is half the second derivative at each knot. The inner c solve a
  // tridiagonal system (forward elimination, back substitution). Natural
  // ends have c = 0 at the first and last knot; parabolic ends have the end
  // knots' c equal to their neighbours', which folds into the first and last
  // rows.
  const bool parabolic = kind == OrcCurve::Orc;
  std::array<double, kMaxKnots> c{};
  std::array<double, kMaxKnots> diagonal{};
  std::array<double, kMaxKnots> rhs{};
  for (std::size_t j = 1; j < n; ++j) {
    diagonal[j] = 2 * (h[j - 1] + h[j]);
    if (parabolic && j == 1) {
      diagonal[j] += h[0];
    }
    if (parabolic && j == n - 1) {
      diagonal[j] += h[n - 1];
    }
    rhs[j] = 3 * ((speed[j + 1] - speed[j]) / h[j] - (speed[j] - speed[j - 1]) / h[j - 1]);
    if (j > 1) {
      const double m = h[j - 1] / diagonal[j - 1];
      diagonal[j] -= m * h[j - 1];
      rhs[j] -= m * rhs[j - 1];
    }
  }
  for (std::size_t j = n - 1; j >= 1; --j) {
    c[j] = (rhs[j] - h[j] * c[j + 1]) / diagonal[j];
  }
  if (parabolic) {
    c[0] = c[1];
    c[n] = c[n - 1];
  }
  for (std::size_t j = 0; j < n; ++j) {
    segments_[j] = {knot[j], speed[j], (speed[j + 1] - speed[j]) / h[j] - h[j] * (2 * c[j] + c[j + 1]) / 3, c[j],
                    (c[j + 1] - c[j]) / (3 * h[j])};
  }
  speedAt20_ = speed[kCertificateSegments];
}

// The segment with start < wind <= end (the first for wind <= 0, the last
// beyond the last knot).
std::size_t PerformanceCurve::segmentOf(double wind) const {
  std::size_t j = 0;
  while (j + 1 < segmentCount_ && wind > segments_[j + 1].start) {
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
  while (j + 1 < kCertificateSegments && segments_[j + 1].a < speed) {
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
  double high = j + 1 < kCertificateSegments ? segments_[j + 1].start : kOrcWindSpeeds.back();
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
