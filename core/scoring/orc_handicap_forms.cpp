/*
 * Turns an ORC handicap into a corrected time by one of three forms: time on time, time on
 * distance or performance line. When the race explains, it hands the form's numbers to the race's
 * explanation. Every rounded time passes a magnitude check in OrcRoundTime before RoundTime.
 * Helpers store a handicap into a result row, set the handicap column headings once per data,
 * quote a sail number and read the "ORCKurve" master-data setting into the race data.
 */
#include "core/scoring/orc_handicap_forms.h"

#include "core/base/value_text.h"
#include "core/store/master_data.h"

#include <cmath>

namespace trg::core {
namespace {

// Far beyond any race, well inside the integers a double holds exactly.
constexpr double kLargestTime = 1e15;

}  // namespace

void StoreOrcHandicap(wErgInhType& boat, const OrcHandicap& handicap) {
  // The factor or allowance always goes to slot 0, narrowed to float. Only the performance line
  // also writes PLD to slot 1; other forms leave slot 1 as it was.
  boat.handicaps[0] = static_cast<float>(handicap.h0);
  if (handicap.form == OrcForm::PerformanceLine) {
    boat.handicaps[1] = static_cast<float>(handicap.h1);
  }
}

std::int64_t OrcCorrectedTime(RaceContext& race, QStringView courseKey, const EntrySnapshot& entry,
                              const wErgInhType& boat, const OrcHandicap& handicap) {
  const auto elapsed = static_cast<double>(boat.gesZeit);
  // The numbers of a form, named only when the race explains.
  const auto explained = [&](std::int64_t corrected, ExplainRule rule, double h0, double length = -1) {
    if (race.explaining()) {
      std::vector<ExplainInput> inputs{{u"elapsed"_qs, elapsed}};
      if (rule == ExplainRule::OrcTimeOnTime) {
        inputs.push_back({u"factor"_qs, h0});
      } else if (rule == ExplainRule::OrcTimeOnDistance) {
        inputs.insert(inputs.end(), {{u"length"_qs, length}, {u"gph"_qs, h0}});
      } else {
        inputs.insert(inputs.end(), {{u"plt"_qs, h0}, {u"length"_qs, length}, {u"pld"_qs, handicap.h1}});
      }
      race.explain(boat, {.rule = rule, .inputs = std::move(inputs), .result = static_cast<double>(corrected)});
    }
    return corrected;
  };
  switch (handicap.form) {
    case OrcForm::TimeOnTime:
      // Time on time: elapsed times factor, e.g. 3600 s × 0.95 gives 3420 s.
      return explained(OrcRoundTime(elapsed * handicap.h0, race, entry), ExplainRule::OrcTimeOnTime, handicap.h0);
    case OrcForm::TimeOnDistance: {
      const double length = race.courseLengthTo(courseKey, boat);
      // Time on distance: only the allowance term, length × (reference − allowance), is rounded
      // and checked. It is then added to the integer elapsed time.
      return explained(boat.gesZeit + OrcRoundTime(length * (kTimeOnDistanceReference - handicap.h0), race, entry),
                       ExplainRule::OrcTimeOnDistance, handicap.h0, length);
    }
    case OrcForm::PerformanceLine: {
      const double length = race.courseLengthTo(courseKey, boat);
      // Performance line: elapsed times PLT, minus length times PLD, rounded as one value.
      return explained(OrcRoundTime(elapsed * handicap.h0 - length * handicap.h1, race, entry),
                       ExplainRule::OrcPerformanceLine, handicap.h0, length);
    }
  }
  // This is reached only for a form outside the three enumerators.
  return boat.gesZeit;
}

std::int64_t OrcRoundTime(double seconds, const RaceContext& race, const EntrySnapshot& entry) {
  // The negated test also refuses NaN and infinities, whose rounding would be meaningless.
  if (!(std::fabs(seconds) < kLargestTime)) {
    throw ERaceCalculationError(QStringLiteral("[E:691] Invalid course length to mark in race ") +
                                QString::number(race.race) + QStringLiteral(" for yacht ") + Quoted(entry.sail()));
  }
  return RoundTime(seconds);
}

void SetHandicapHeadings(wDataType& data, std::initializer_list<HandicapHeading> headings) {
  // A non-empty first heading makes the call a no-op, so the first caller's headings stay for the
  // whole data.
  if (!data.handicapheaders[0].isEmpty()) {
    return;
  }
  std::size_t i = 0;
  for (const HandicapHeading& heading : headings) {
    data.handicapheaders[i] = heading.text;
    data.handicapFormatA[i] = heading.formatA;
    data.handicapFormatB[i] = heading.formatB;
    ++i;
  }
}

// Only the opening quote is added before the sail number.
QString SailAfterQuote(const EntrySnapshot& entry) { return u'"' + entry.sail(); }

OrcCurve ReadOrcCurve(RaceContext& race) {
  const QString text = race.store.Getkey(kMasterDataSection, u"ORCKurve");
  // An empty setting means the natural curve and leaves race.data.orcCurve untouched. Exactly
  // "ORC" records the text; anything else raises E:720.
  if (text.isEmpty()) {
    return OrcCurve::Natural;
  }
  if (text != u"ORC") {
    throw ERaceCalculationError(QStringLiteral("[E:720] Invalid ORC performance curve setting: ") + Quoted(text));
  }
  race.data.orcCurve = text;
  return OrcCurve::Orc;
}

}  // namespace trg::core
