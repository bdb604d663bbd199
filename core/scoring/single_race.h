// One race of one scoring group: `SingleRaceCalculation` and the single-race
// core the series calculation runs for every race.
#pragma once

#include "core/scoring/race_calculation_types.h"
#include "core/scoring/score_explanation.h"
#include "core/scoring/scoring_data.h"
#include "core/store/race_file.h"

#include <QString>

#include <vector>

namespace trg::core {

// Scores race `wettfahrt` (a race list text naming exactly one race) of
// group `groupId` (empty for the overall calculations). Returns the error
// text, empty on success; on an error `data` and `results` must not be used.
// `explanations`, when given, receives each boat's, in the order of `results`.
QString SingleRaceCalculation(const TData_RaceFile& store, const QString& groupId, const QString& special,
                              const QString& wettfahrt, wDataType& data, wErgType& results, bool preliminary,
                              std::vector<ScoreExplanation>* explanations = nullptr);

// The single-race core: scores race `race` for the entries of `entries` (in
// list order) into `data` and `results`. A points factor below 1e-7 means
// "read it from the race". Boats are named by their `listIndex` only, their
// `ID` left empty: a series needs no names, and copying them for every boat
// of every race costs. `explanations`, when given, receives every boat's
// steps by its list position. Raises ERaceCalculationError.
void CalculateRace(ScoringData& scoring, const ScoringEntryList& entries, const QString& groupId,
                   const QString& special, wDataType& data, wErgType& results, float pointsFactor, bool preliminary,
                   int race, RaceExplanations* explanations = nullptr);

// Any failure inside an entry point, scoring error or not, as its error text:
// a damaged file must never end the program.
template <typename Calculation>
QString ErrorTextOf(Calculation&& calculation) {
  try {
    calculation();
  } catch (const ERaceCalculationError& error) {
    return error.message();
  } catch (const std::exception& error) {
    return QStringLiteral("Unexpected error: ") + QString::fromStdString(error.what());
  }
  return {};
}

}  // namespace trg::core
