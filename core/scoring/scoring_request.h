// One scoring request for every caller that scores groups (`trg-cli score`
// and the result lists): a race, series or team result of a group, or a
// special calculation, returned with each boat's sail number from the
// decoded entries. The engine's entry points are single_race.h and
// series_calculation.h.
#pragma once

#include "core/scoring/race_calculation_types.h"
#include "core/scoring/score_explanation.h"
#include "core/store/race_file.h"

#include <QString>

#include <optional>
#include <vector>

namespace trg::core {

// The special calculations of the engine, read once where a caller names
// them (a command-line option, the kind of a list).
enum class SpecialCalculation { None, ClassOverall, YardOverall, HandicapsOnly, FinishingTimes, CourseSpeed };

// The engine's name of `special` (kSpecialClassOverall ...); empty for None.
QString SpecialCalculationName(SpecialCalculation special);

enum class ScoringKind { Race, Series, Team };

struct ScoringRequest {
  ScoringKind kind = ScoringKind::Series;
  SpecialCalculation special = SpecialCalculation::None;
  int race = 0;  // Race: the race scored
  // Series and Team: a race list text; none: the group's complete races,
  // and the races being timed scored beside them (ScoredGroup::running).
  std::optional<QString> races;
  bool preliminary = false;  // Race: a boat without a finish is still racing instead of an error
  bool explain = false;      // every race score explained (raceExplanations, seriesExplanations)
};

// One group scored. On an error the records must not be used.
struct ScoredGroup {
  QString group;       // empty: all entries
  QString error;       // the engine's error text; empty on success
  int raceNumber = 0;  // Race: the race scored, also on an error
  // A running race: how far it is, "4 of 10 finished" (a code counts).
  int finished = 0;
  int sailing = 0;
  wDataType race;  // Race
  wErgType raceBoats;
  gDataType series;  // Series and Team; left empty when the group has sailed no race yet
  gErgType seriesBoats;
  std::vector<QString> sails;  // each boat's "Nat+Segelnr", in the order of raceBoats or seriesBoats
  // When asked for: each boat's, in the order of raceBoats, and per boat of
  // seriesBoats one per race.
  std::vector<ScoreExplanation> raceExplanations;
  SeriesExplanations seriesExplanations;
  // A series without a race list: each race being timed (some boats of the
  // group have a result, others none yet), scored on its own as a
  // preliminary race (boats without a result "NochNichtDurchsZiel"). The
  // series leaves these races out.
  std::vector<ScoredGroup> running;
};

// Scores `group` (empty: all entries, for the overall calculations) as
// `request` asks. Never throws: every failure is the error text.
[[nodiscard]] ScoredGroup ScoreGroup(const TData_RaceFile& store, const QString& group, const ScoringRequest& request);

}  // namespace trg::core
