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

const QString& NimmtNichtTeilStatus() {
  static const QString status = kNimmtNichtTeil.toString();
  return status;
}

const QString& NochNichtDurchsZielStatus() {
  static const QString status = kNochNichtDurchsZiel.toString();
  return status;
}

QString Quoted(QStringView text) {
  QString quoted;
  quoted.reserve(text.size() + 2);
  quoted += u'"';
  quoted += text;
  quoted += u'"';
  return quoted;
}

}  // namespace trg::core
