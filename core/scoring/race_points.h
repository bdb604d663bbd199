// Race points and result codes: the point systems, the points of every code,
// penalties and redress c, and the final order and places of one race. The
// single-race core (single_race.cpp) calls this once per race.
#pragma once

#include "core/scoring/race_calculation_types.h"
#include "core/scoring/score_explanation.h"
#include "core/scoring/scoring_data.h"
#include "core/store/race_file.h"

#include <QHash>

namespace trg::core {

enum class PointSystem { LowPoint, LowPoint075, Bonuspunkt, BSVbFormel, ZurichLC };

// Reads "wertungssystem" (E:598 for an unknown name), "DNFbetterDNS" and
// "DNCA9" into the race header and sets its sign.
void ReadPointSystem(const RaceSettingTexts& settings, wDataType& data);

// The point system named in the header; the header must have been read.
PointSystem PointSystemOf(const wDataType& data);

// P(n) under the header's point system (read first when still empty).
float PointsForPlace(int place, const wDataType& data);

// The place whose points are nearest to `points`; of two equally near places
// the better one; at least 1.
int PlaceForPoints(float points, const wDataType& data);

// The status rank of the ranking key: 1 "NochNichtDurchsZiel", 2 DPI ... 16
// "NimmtNichtTeil"; 0 for a regular finisher.
int StatusRank(BoatStatus status);

struct RacePointInputs {
  const RaceSettingTexts& settings;
  const std::vector<const EntrySnapshot*>& entries;  // the list the race was scored from
  int race;
  int nonParticipants;                       // X
  int dnc;                                   // C
  RaceExplanations* explanations = nullptr;  // filled with every boat's points steps when given
};

// Points and final places of a race whose boats are ordered by ranking key
// and have their first places; raises the penalty errors.
void ScoreRacePoints(wErgType& results, wDataType& data, const RacePointInputs& inputs);

}  // namespace trg::core
