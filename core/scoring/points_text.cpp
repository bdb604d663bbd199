#include "core/scoring/points_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace trg::core {

double RoundedPoints(float points, int decimals) {
  constexpr std::array<double, 7> kScales = {1, 10, 100, 1e3, 1e4, 1e5, 1e6};
  const double scale = kScales[static_cast<std::size_t>(std::clamp(decimals, 0, 6))];
  // Adding 0 turns a rounded -0.001 (-0) into 0.
  return std::round(static_cast<double>(points) * scale) / scale + 0.0;
}

QString PointsFigure(float points, QChar decimalMark) {
  const double rounded = RoundedPoints(points, kShownPointDecimals);
  if (!std::isfinite(rounded)) {
    return QString::number(rounded);
  }
  // The shortest fixed form of the rounded double: its digits are those of
  // the two-decimal number, without trailing zeros, and never an exponent.
  char buffer[400];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, rounded, std::chars_format::fixed);
  QString text = QString::fromLatin1(buffer, static_cast<qsizetype>(written.ptr - buffer));
  if (decimalMark != u'.') {
    text.replace(u'.', decimalMark);
  }
  return text;
}

}  // namespace trg::core
