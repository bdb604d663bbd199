#include "core/scoring/score_explanation.h"

#include <algorithm>

namespace trg::core {

double ExplainStep::input(QStringView name) const {
  for (const ExplainInput& in : inputs) {
    if (in.name == name) {
      return in.value;
    }
  }
  return 0;
}

bool GivesTime(ExplainRule rule) { return rule <= ExplainRule::OrcWinnersWind; }

bool ScoreExplanation::worthTelling() const {
  return std::any_of(steps.begin(), steps.end(), [](const ExplainStep& step) {
    return step.rule != ExplainRule::Place || PointsKey(static_cast<float>(step.result)) !=
                                                  PointsKey(static_cast<float>(step.input(u"place")));
  });
}

bool ScoreExplanation::givesPoints() const {
  return std::any_of(steps.begin(), steps.end(), [](const ExplainStep& step) { return !GivesTime(step.rule); });
}

double ScoreExplanation::points() const {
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
      return step.code == BoatStatus::NimmtNichtTeil ? QStringLiteral("notSailing") : StatusText(step.code);
    case R::RdgPoints:
      return QStringLiteral("RDGc");
    case R::RdgAverage:
    case R::RdgNotAveraged:
      return step.kind == RDGModeType::_RDGa ? QStringLiteral("RDGa") : QStringLiteral("RDGb");
    case R::TimeCorrection:
      return QStringLiteral("timeCorrection");
    case R::TimePercent:
      return QStringLiteral("timePercent");
    case R::Yardstick:
      return QStringLiteral("yardstick");
    case R::YardstickAustrian:
      return QStringLiteral("yardstickOesv");
    case R::YardstickDistance:
      return QStringLiteral("yardstickDistance");
    case R::Baz:
      return QStringLiteral("baz");
    case R::Irc:
      return QStringLiteral("irc");
    case R::Tcf:
      return QStringLiteral("tcf");
    case R::DanishTime:
      return QStringLiteral("dhTime");
    case R::DanishDistance:
      return QStringLiteral("dhDistance");
    case R::Catstick:
      return QStringLiteral("catstick");
    case R::OrcTimeOnTime:
      return QStringLiteral("orcTimeOnTime");
    case R::OrcTimeOnDistance:
      return QStringLiteral("orcTimeOnDistance");
    case R::OrcPerformanceLine:
      return QStringLiteral("orcPerformanceLine");
    case R::OrcCourseTimeOnTime:
      return QStringLiteral("orcCourseTimeOnTime");
    case R::OrcWinnersWind:
      return QStringLiteral("orcWinnersWind");
    case R::Place:
      return QStringLiteral("place");
    case R::SharedPlaces:
      return QStringLiteral("sharedPlaces");
    case R::Weight:
      return QStringLiteral("weight");
    case R::Discard:
      return QStringLiteral("discard");
    case R::NotDiscardable:
      return QStringLiteral("notDiscardable");
  }
  return {};
}

}  // namespace trg::core
