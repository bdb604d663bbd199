// The notes under a series list on boats with the same series points: the
// mark their rank carries, and one note per pair of neighbours in a tie, in
// ranking order, saying who is ahead and why (a tie of three is told pair
// by pair down the ranking), in the page's language (page_texts.h); the
// reasons of the rule are German.
#pragma once

#include "core/base/language.h"
#include "core/scoring/race_calculation_types.h"

#include <QChar>
#include <QString>
#include <QStringList>

#include <vector>

namespace trg::core {

// Appended to the series rank of a boat in a tie.
inline constexpr QStringView kTieMark = u" t)";

// The notes for the series `boats` (in ranking order) with their sail
// numbers `sails`: the line that explains the mark, then one line per pair,
// "AUT 201 vor AUT 202 (punktgleich 6): A8.2, letzte Wettfahrt 5 gegen 6
// Punkte", points with `decimalMark`. Nothing when no boat is tied.
QStringList TieNoteLines(const gErgType& boats, const std::vector<QString>& sails, QChar decimalMark,
                         Language language = Language::German);

}  // namespace trg::core
