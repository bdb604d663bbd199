// Series results: every race of a race list scored for one group (or all
// entries for the overall calculations), redress averages, discards and
// tie-breaks; pick-up groups take their boats' results from other groups.
// Team results build on it (below).
#pragma once

#include "core/scoring/race_calculation_types.h"
#include "core/scoring/score_explanation.h"
#include "core/store/race_file.h"
#include "core/store/race_list.h"

namespace trg::core {

// Returns the error text, empty on success; on an error the records must
// not be used. `teamsOnly` keeps only boats with a team mark.
// `explanations`, when given, receives every boat's race scores explained,
// in the order of `results`.
QString SeriesCalculation(const TData_RaceFile& store, const QString& groupId, const QString& special,
                          const QString& wettfahrten, gDataType& data, gErgType& results, bool teamsOnly = false,
                          SeriesExplanations* explanations = nullptr);

// Team results: boats in team order with team points and places.
QString TeamCalculation(const TData_RaceFile& store, const QString& groupId, const QString& special,
                        const QString& wettfahrten, gDataType& data, gErgType& results,
                        SeriesExplanations* explanations = nullptr);

// Whether an entry has a result in a race: a place, a finish time or a code.
bool HasRaceResult(const TData_RaceFile& store, const QString& entryId, int race);

// The series so far: the races, in order, in which a boat of the group ("":
// all entries) sailing that race has a result. Races not yet sailed would
// fail the whole series for want of finishes.
Twettfahrtenliste RacesSailedSoFar(const TData_RaceFile& store, const QString& groupId);

}  // namespace trg::core
