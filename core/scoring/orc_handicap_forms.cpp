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
  boat.handicaps[0] = static_cast<float>(handicap.h0);
  if (handicap.form == OrcForm::PerformanceLine) {
    boat.handicaps[1] = static_cast<float>(handicap.h1);
  }
}

std::int64_t OrcCorrectedTime(RaceContext& race, QStringView courseKey, const EntrySnapshot& entry,
                              const wErgInhType& boat, const OrcHandicap& handicap) {
  const auto elapsed = static_cast<double>(boat.gesZeit);
  switch (handicap.form) {
    case OrcForm::TimeOnTime:
      return OrcRoundTime(elapsed * handicap.h0, race, entry);
    case OrcForm::TimeOnDistance:
      return boat.gesZeit +
             OrcRoundTime(race.courseLengthTo(courseKey, boat) * (kTimeOnDistanceReference - handicap.h0), race, entry);
    case OrcForm::PerformanceLine:
      return OrcRoundTime(elapsed * handicap.h0 - race.courseLengthTo(courseKey, boat) * handicap.h1, race, entry);
  }
  return boat.gesZeit;
}

std::int64_t OrcRoundTime(double seconds, const RaceContext& race, const EntrySnapshot& entry) {
  if (!(std::fabs(seconds) < kLargestTime)) {
    throw ERaceCalculationError(QStringLiteral("[E:691] Invalid course length to mark in race ") +
                                QString::number(race.race) + QStringLiteral(" for yacht ") + Quoted(entry.sail()));
  }
  return RoundTime(seconds);
}

void SetHandicapHeadings(wDataType& data, std::initializer_list<HandicapHeading> headings) {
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

QString SailAfterQuote(const EntrySnapshot& entry) { return u'"' + entry.sail(); }

OrcCurve ReadOrcCurve(RaceContext& race) {
  const QString text = race.store.Getkey(kMasterDataSection, u"ORCKurve");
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
