#include "core/scoring/race_calculation_types.h"

#include <cmath>

namespace trg::core {

std::int64_t RoundHalfEven(double value) {
  // Inputs are bounded where they are read; this only keeps a value no
  // integer can hold (or NaN) from being undefined.
  constexpr double kLimit = 9.0e18;
  if (!(std::fabs(value) < kLimit)) {
    return value < 0 ? -static_cast<std::int64_t>(kLimit) : static_cast<std::int64_t>(kLimit);
  }
  return static_cast<std::int64_t>(std::nearbyint(value));
}

std::int64_t PointsKey(float points) { return RoundHalfEven(static_cast<double>(points) * 10000.0); }

std::int64_t RoundTime(double seconds) { return RoundHalfEven(seconds + 1e-7); }

QString Quoted(const QString& text) { return u'"' + text + u'"'; }

}  // namespace trg::core
