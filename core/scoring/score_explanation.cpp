/*
 * Reads back the scoring steps recorded for a boat. It finds their inputs by name and tells
 * whether the steps say more than the plain place. It also gives the points of the last points
 * step and each step's rule name for output. Time steps and points steps are told apart only by
 * where the rule stands in ExplainRule.
 */
#include "core/scoring/score_explanation.h"

#include <algorithm>
#include <iterator>

namespace trg::core {

// Linear search; the first input of that name wins, and an unknown name yields 0, the same as a
// stored zero.
double ExplainStep::input(QStringView name) const {
  for (const ExplainInput& in : inputs) {
    if (in.name == name) {
      return in.value;
    }
  }
  return 0;
}

// Relies on ExplainRule's order: every rule up to OrcWinnersWind gives a corrected time, every
// later one points; a new rule must keep this split.
bool GivesTime(ExplainRule rule) { return rule <= ExplainRule::OrcWinnersWind; }

bool ScoreExplanation::worthTelling() const {
  // A lone Place step whose result equals its "place" input under PointsKey, e.g. place 3 scored
  // as 3 points, is not worth telling; any other step is.
  return std::any_of(steps.begin(), steps.end(), [](const ExplainStep& step) {
    return step.rule != ExplainRule::Place ||
           PointsKey(static_cast<float>(step.result)) != PointsKey(static_cast<float>(step.input(u"place")));
  });
}

bool ScoreExplanation::givesPoints() const {
  return std::any_of(steps.begin(), steps.end(), [](const ExplainStep& step) { return !GivesTime(step.rule); });
}

double ScoreExplanation::points() const {
  // Walks backwards, so the last points step's result counts; with no points step the result is 0.
  for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
    if (!GivesTime(step->rule)) {
      return step->result;
    }
  }
  return 0;
}

QString ExplainRuleName(const ExplainStep& step) {
  using R = ExplainRule;
  switch (step.rule) {
    case R::CodeEntries:
    case R::CodeStartArea:
    case R::CodeAllListed:
    case R::CodeFixed:
    case R::CodeZurich:
    case R::CodeBsvb:
    case R::PenaltyPlaces:
    case R::PenaltyPoints:
    case R::Dpi:
      // Code and penalty steps are named by their status text, except a non-participant, named
      // "notSailing".
      return step.code == BoatStatus::NimmtNichtTeil ? QStringLiteral("notSailing") : StatusText(step.code);
    case R::RdgPoints:
      return QStringLiteral("RDGc");
    case R::RdgAverage:
    case R::RdgNotAveraged:
      // Any mode other than RDGa is named RDGb.
      return step.kind == RDGModeType::_RDGa ? QStringLiteral("RDGa") : QStringLiteral("RDGb");
    default:
      break;
  }
  // The other rules by their order in ExplainRule.
  static constexpr QStringView kNames[] = {u"timeCorrection",
                                           u"timePercent",
                                           u"yardstick",
                                           u"yardstickOesv",
                                           u"yardstickDistance",
                                           u"baz",
                                           u"irc",
                                           u"tcf",
                                           u"dhTime",
                                           u"dhDistance",
                                           u"catstick",
                                           u"orcTimeOnTime",
                                           u"orcTimeOnDistance",
                                           u"orcPerformanceLine",
                                           u"orcCourseTimeOnTime",
                                           u"orcWinnersWind",
                                           u"place",
                                           u"sharedPlaces"};
  // Ties the table's length to SharedPlaces + 1, so kNames must follow the enum's order from its
  // first rule up to SharedPlaces.
  static_assert(std::size(kNames) == static_cast<std::size_t>(ExplainRule::SharedPlaces) + 1);
  const auto index = static_cast<std::size_t>(step.rule);
  // Rules past SharedPlaces fall outside the table and are named below; any unnamed one gives an
  // empty text.
  if (index < std::size(kNames)) {
    return kNames[index].toString();
  }
  return step.rule == R::Weight           ? QStringLiteral("weight")
         : step.rule == R::Discard        ? QStringLiteral("discard")
         : step.rule == R::NotDiscardable ? QStringLiteral("notDiscardable")
                                          : QString();
}

}  // namespace trg::core
