// What decided a tie in series points, in the words of the lists' notes and
// of the engine's `TieBreak::detail`: "A8.2, letzte Wettfahrt 5 gegen 6
// Punkte". Points are written as points, never as places ("5." reads as
// fifth).
#pragma once

#include "core/scoring/race_calculation_types.h"

#include <QChar>
#include <QString>

namespace trg::core {

// The reason of `tie` from its boat's side, its points with `decimalMark`.
QString TieReasonText(const TieBreak& tie, QChar decimalMark);

}  // namespace trg::core
