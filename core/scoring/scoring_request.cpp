/*
 * Turns a ScoringRequest into one call of the race, series or team engine and collects each boat's
 * sail number beside the result. A series or team request without a race list takes the group's
 * complete races from ScoringData. Each race still being timed is then scored separately as a
 * preliminary race request, through a recursive call.
 */
#include "core/scoring/scoring_request.h"

#include "core/scoring/scoring_data.h"
#include "core/scoring/series_calculation.h"
#include "core/scoring/single_race.h"
#include "core/store/race_list.h"

namespace trg::core {

QString SpecialCalculationName(SpecialCalculation special) {
  switch (special) {
    case SpecialCalculation::None:
      return {};
    case SpecialCalculation::ClassOverall:
      return kSpecialClassOverall.toString();
    case SpecialCalculation::YardOverall:
      return kSpecialYardOverall.toString();
    case SpecialCalculation::HandicapsOnly:
      return kSpecialHandicapsOnly.toString();
    case SpecialCalculation::FinishingTimes:
      return kSpecialFinishingTimes.toString();
    case SpecialCalculation::CourseSpeed:
      return kSpecialCourseSpeed.toString();
  }
  // Reached only for a value outside the enumerators.
  return {};
}

ScoredGroup ScoreGroup(const TData_RaceFile& store, const QString& group, const ScoringRequest& request) {
  ScoredGroup scored;
  scored.group = group;
  const QString special = SpecialCalculationName(request.special);
  const std::shared_ptr<ScoringData> scoring = ScoringData::of(store);
  // Adds sail numbers only on success, read from the cached snapshot for each boat's ID, in the
  // order of the engine's boat records.
  const auto takeSails = [&](const auto& boats) {
    if (scored.error.isEmpty()) {
      for (const auto& boat : boats) {
        scored.sails.push_back(scoring->entry(boat.ID).sail());
      }
    }
  };
  if (request.kind == ScoringKind::Race) {
    scored.raceNumber = request.race;
    // The race is passed as a list text of one number; explanations are collected only when the
    // request asks for them.
    scored.error =
        SingleRaceCalculation(store, group, special, QString::number(request.race), scored.race, scored.raceBoats,
                              request.preliminary, request.explain ? &scored.raceExplanations : nullptr);
    takeSails(scored.raceBoats);
    return scored;
  }
  QString races;
  if (request.races) {
    races = *request.races;
  } else {
    const ScoringData::RacesSoFar sailed = scoring->racesSoFar(group);
    races = RaceListText(sailed.complete);
    for (const ScoringData::RunningRace& race : sailed.running) {
      // Each running race is scored as its own Race request, so the recursion goes only one level
      // deep; the special calculation and explain setting are carried over.
      ScoringRequest running;
      running.kind = ScoringKind::Race;
      running.special = request.special;
      running.race = race.race;
      running.preliminary = true;
      running.explain = request.explain;
      scored.running.push_back(ScoreGroup(store, group, running));
      scored.running.back().finished = race.finished;
      scored.running.back().sailing = race.sailing;
    }
    if (races.isEmpty()) {
      // The running races scored above are still returned.
      return scored;  // no race complete yet: an empty series
    }
  }
  SeriesExplanations* explanations = request.explain ? &scored.seriesExplanations : nullptr;
  scored.error =
      request.kind == ScoringKind::Team
          ? TeamCalculation(store, group, special, races, scored.series, scored.seriesBoats, explanations)
          : SeriesCalculation(store, group, special, races, scored.series, scored.seriesBoats, false, explanations);
  takeSails(scored.seriesBoats);
  return scored;
}

}  // namespace trg::core
