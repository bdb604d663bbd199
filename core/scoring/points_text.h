// Points as the score outputs show them: the engine keeps single-precision
// points, whose sums carry noise ("12.799999" for 12.8), so every output
// rounds them here. The printed lists keep their fixed form (PointsText in
// lists/result_cells.h); ties are decided on the engine's values.
#pragma once

#include <QChar>
#include <QString>

namespace trg::core {

// Decimals of points in text, CSV and the live pages, and in JSON.
inline constexpr int kShownPointDecimals = 2;
inline constexpr int kJsonPointDecimals = 4;

// `points` rounded to `decimals` (0 to 6; halves away from zero), never -0.
double RoundedPoints(float points, int decimals);

// `points` with at most two decimals, trailing zeros dropped, and
// `decimalMark`: "12.8", "7.33", "3" (the live pages pass ',').
QString PointsFigure(float points, QChar decimalMark = u'.');

}  // namespace trg::core
