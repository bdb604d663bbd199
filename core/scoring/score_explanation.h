// Why a race score is what it is, as data: the steps the engine took from a
// boat's finish or code to its race points, each with its rule, the named
// numbers it used and what it arrived at. The engine fills them while it
// scores, and only when a caller asks (ScoringRequest::explain); the German
// wording is explanation_text.h, trg-cli's English cli/explanation_english.
#pragma once

#include "core/scoring/race_calculation_types.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace trg::core {

enum class ExplainRule : std::uint8_t {
  // Steps that arrive at a time in seconds.
  TimeCorrection,       // elapsed, seconds
  TimePercent,          // elapsed, percent
  Yardstick,            // elapsed, yardstick [, correction]: elapsed x 100 / yardstick
  YardstickAustrian,    // elapsed, yardstick [, correction]: elapsed x 600 / yardstick
  YardstickDistance,    // elapsed, length, largest, yardstick, factor [, correction]
  Baz,                  // elapsed, baz: elapsed x 100 / baz
  Irc,                  // elapsed, factor
  Tcf,                  // elapsed, factor
  DanishTime,           // elapsed, factor
  DanishDistance,       // elapsed, length, handicap, smallest
  Catstick,             // elapsed, then per wind period its seconds and number
  OrcTimeOnTime,        // elapsed, factor
  OrcTimeOnDistance,    // elapsed, length, gph
  OrcPerformanceLine,   // elapsed, plt, length, pld
  OrcCourseTimeOnTime,  // elapsed, wind, factor
  OrcWinnersWind,       // elapsed, length, wind, winnerPace, allowance
  // Steps that arrive at race points.
  Place,           // place
  SharedPlaces,    // place, boats: the mean of their places' points
  CodeEntries,     // (code) entries, place: one more than the boats entered
  CodeStartArea,   // (code) entries, dnc, place: one more than those that came to the start
  CodeAllListed,   // (code) listed, place: one more than every boat of the list
  CodeFixed,       // (code) fixedPoints: the race's fixed points
  CodeZurich,      // (code) zurichPoints: the point system's setting (0 for no race)
  CodeBsvb,        // (code): 10 for DNF, 11 otherwise
  PenaltyPlaces,   // (ZFP or SCP) place, entries, percent, count, addedPlaces, newPlace [, dnfPoints]
  PenaltyPoints,   // (ZFP or SCP) finishPoints, dnfPoints, percent, count, penalty
  Dpi,             // finishPoints, dpiPoints [, dnfPoints]
  RdgPoints,       // rdgPoints [, dnfPoints]: redress c)
  RdgAverage,      // (RDG, a or b in `kind`) "race N" per race averaged, sum, count
  RdgNotAveraged,  // (RDG, a or b): no race to average, the points stay
  Weight,          // racePoints, factor
  Discard,         // discard, discards: the discard's number and the series' count
  NotDiscardable,  // `bar`: why the race counts in any case
};

// Why a race may not be discarded.
enum class DiscardBar : std::uint8_t { None, Code, Race, Boat };

struct ExplainInput {
  QString name{};
  double value = 0;
};

struct ExplainStep {
  ExplainRule rule = ExplainRule::Place;
  BoatStatus code = BoatStatus::None;        // the code of a code, penalty or redress step
  RDGModeType kind = RDGModeType::_KeinRDG;  // the redress kind of an RDG step
  DiscardBar bar = DiscardBar::None;         // of NotDiscardable
  std::vector<ExplainInput> inputs{};
  double result = 0;  // seconds or points, as the rule says

  // The value of input `name`, 0 when the step has none.
  double input(QStringView name) const;
};

// The steps of one boat in one race, in the order the engine took them.
struct ScoreExplanation {
  std::vector<ExplainStep> steps{};
  DiscardBar bar = DiscardBar::None;  // set by the race; a series with discards tells it

  // Whether the score is more than the points of the boat's finishing place.
  bool worthTelling() const;
  // The points the steps arrive at (their last points step); nothing when no
  // step gives points.
  bool givesPoints() const;
  double points() const;
};

// Whether `rule` arrives at a time (else at points).
bool GivesTime(ExplainRule rule);

// The rule's name in JSON: the code for code, penalty and redress steps
// ("DNF", "ZFP", "RDGb"), else a fixed camelCase name ("yardstick").
QString ExplainRuleName(const ExplainStep& step);

// A series' explanations: per boat (in the order of its results) one per race.
using SeriesExplanations = std::vector<std::vector<ScoreExplanation>>;

// What the engine collects for the boats of one race, by their position in
// the list the race was scored from.
class RaceExplanations {
 public:
  void reset(std::size_t boats) { boats_.assign(boats, {}); }
  void add(int listIndex, ExplainStep step) {
    boats_[static_cast<std::size_t>(listIndex)].steps.push_back(std::move(step));
  }
  ScoreExplanation& of(int listIndex) { return boats_[static_cast<std::size_t>(listIndex)]; }

 private:
  std::vector<ScoreExplanation> boats_;
};

}  // namespace trg::core
