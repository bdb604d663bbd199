// Points are Single values as the published results have always been; sums
// and means are formed in double and stored as float where a result is kept.
#include "core/scoring/race_points.h"

#include "core/scoring/sort_by_key.h"

#include "core/base/value_text.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace trg::core {
namespace {

// Pairs each point-system name stored in a race header with its enum; a name must match exactly to
// be found.
struct PointSystemName {
  QStringView name;
  PointSystem system;
};
constexpr PointSystemName kPointSystems[] = {{u"Low-Point", PointSystem::LowPoint},
                                             {u"Low-Point[0.75]", PointSystem::LowPoint075},
                                             {u"Bonuspunkt", PointSystem::Bonuspunkt},
                                             {u"BSVb Formel", PointSystem::BSVbFormel},
                                             {u"Zurich-LC", PointSystem::ZurichLC}};

QString raceText(int race) { return QString::number(race); }

// "Regelwerk": empty or "2021" scores penalties in places, as the racing
// rules did until 2024; "2025" in points, as rule 44.3(c) does since.
bool penaltiesInPoints(const QString& rules) {
  if (rules.isEmpty() || rules == u"2021") {
    return false;
  }
  if (rules == u"2025") {
    return true;
  }
  // Any other text stops the calculation with E:721.
  throw ERaceCalculationError(QStringLiteral("[E:721] Invalid racing rules setting: ") + Quoted(rules));
}

// The nearest tenth of a point, 0.05 rounded upward; the small allowance
// keeps a product such as 0.15 x 11 = 1.65 from falling below its half.
double roundToTenthUp(double points) { return std::floor(points * 10 + 0.5 + 1e-9) / 10; }

}  // namespace

// Orders boats that have equal points in the final order: a regular finisher first, then a boat
// still racing, then the codes from DPI to UFD, and a non-participant last. DNF shares its rank
// with NSC, and RAF shares one with RET.
int StatusRank(BoatStatus status) {
  using S = BoatStatus;
  switch (status) {
    case S::None:
      return 0;
    case S::NochNichtDurchsZiel:
      return 1;
    case S::DPI:
      return 2;
    case S::RDG:
      return 3;
    case S::SCP:
      return 4;
    case S::RAF:
    case S::RET:
      return 5;
    case S::DNF:
    case S::NSC:
      return 6;
    case S::OCS:
      return 7;
    case S::ZFP:
      return 8;
    case S::BFD:
      return 9;
    case S::DGM:
      return 10;
    case S::DSQ:
      return 11;
    case S::DNE:
      return 12;
    case S::DNS:
      return 13;
    case S::DNC:
      return 14;
    case S::UFD:
      return 15;
    case S::NimmtNichtTeil:
      return 16;
  }
  // Reached only by a value outside the enum.
  return 0;
}

// Looks the name up in kPointSystems and stores it with a sign. The sign is -1 only for Zurich-LC,
// whose points fall as the place grows, so every comparison must be flipped. The DNF and DNC
// switches are copied as they stand.
void ReadPointSystem(const RaceSettingTexts& settings, wDataType& data) {
  const QString& name = settings.pointSystem;
  const auto found = std::find_if(std::begin(kPointSystems), std::end(kPointSystems),
                                  [&](const PointSystemName& p) { return p.name == name; });
  if (found == std::end(kPointSystems)) {
    throw ERaceCalculationError(QStringLiteral("[E:598] Invalid point system: ") + Quoted(name));
  }
  data.pktsystem = name;
  data.pktsystemSign = found->system == PointSystem::ZurichLC ? -1 : 1;
  data.DNFbetterDNS = settings.dnfBetterDns;
  data.DNCaccA9 = settings.dncA9;
}

// Reads the system back from the header's name, so a header that ReadPointSystem never filled
// throws E:598 here.
PointSystem PointSystemOf(const wDataType& data) {
  for (const PointSystemName& p : kPointSystems) {
    if (p.name == data.pktsystem) {
      return p.system;
    }
  }
  throw ERaceCalculationError(QStringLiteral("[E:598] Invalid point system: ") + Quoted(data.pktsystem));
}

namespace {

// P(n) of a point system already looked up: points are computed for every
// place of every race.
float pointsForPlace(PointSystem system, int place, const wDataType& data) {
  const double n = place;
  switch (system) {
    case PointSystem::LowPoint:
      return static_cast<float>(n);
    case PointSystem::LowPoint075:
      return place == 1 ? 0.75f : static_cast<float>(n);
    case PointSystem::Bonuspunkt: {
      // Places 1 to 6 take the table; from place 7 on the points are n + 6, so place 7 scores 13.
      constexpr float bonus[] = {0.0f, 3.0f, 5.7f, 8.0f, 10.0f, 11.7f};
      return place >= 1 && place <= 6 ? bonus[place - 1] : static_cast<float>(n + 6);
    }
    case PointSystem::BSVbFormel:
      // Places beyond the number of starters, or a race with no starters, fall back to low-point.
      if (place > data.gestartet || data.gestartet <= 0) {
        return static_cast<float>(n);
      }
      // The points are the square root of 100 n / starters. With 25 starters, place 1 scores 2 and
      // place 25 scores 10.
      return static_cast<float>(std::sqrt(100.0 * n / data.gestartet));
    case PointSystem::ZurichLC: {
      const double entered = data.gemeldet;
      // Fewer than three entries give 0 points.
      if (data.gemeldet < 3) {
        return 0.0f;
      }
      // With e entries this is Round(log10(e / 4 + 4) x (e + 1 - n) x 100 / e + 5). With 4
      // entries, place 1 gives Round(69.897 + 5) = 75 and place 4 gives Round(17.474 + 5) = 22.
      return static_cast<float>(RoundHalfEven(std::log10(entered / 4 + 4) * ((entered + 1 - n) * 100 / entered) + 5));
    }
  }
  return static_cast<float>(n);
}

}  // namespace

float PointsForPlace(int place, const wDataType& data) { return pointsForPlace(PointSystemOf(data), place, data); }

// Walks the places from 1 while the distance to their points keeps shrinking, and returns the last
// place before it stops growing closer. An equal distance also stops the walk, so of two equally
// near places the lower one wins. Under low-point, 5.4 points give 5 (0.4 away, against 0.6 for
// place 6), and 5.5 points give 5 as well.
int PlaceForPoints(float points, const wDataType& data) {
  double distance = 1e38;
  // Points grow (or, under Zurich-LC, shrink) with the place, so the nearest
  // place is found long before this bound; it only guards a damaged header.
  constexpr int kPlaceBound = 100000;
  for (int n = 1; n <= kPlaceBound; ++n) {
    const double e = std::fabs(static_cast<double>(points) - PointsForPlace(n, data));
    if (distance < e + 1e-7) {
      return std::max(1, n - 1);
    }
    distance = e;
  }
  // Reached only when the distance never starts to grow within the bound.
  return kPlaceBound;
}

namespace {

// Scores one race in place. The first n - statusOnly results must be the placed boats in place
// order, because scorePlaced scores exactly those positions; a boat's listIndex must index the
// entry list in the inputs.
class RacePointScorer {
 public:
  // The racing-rules setting is read before the system is checked, so an invalid setting throws
  // even under BSVb and Zurich-LC, where penalties are never in points.
  RacePointScorer(wErgType& results, wDataType& data, const RacePointInputs& inputs)
      : results_(results),
        data_(data),
        in_(inputs),
        system_(PointSystemOf(data)),
        sign_(data.pktsystemSign),
        penaltiesInPoints_(penaltiesInPoints(inputs.settings.rules) && system_ != PointSystem::BSVbFormel &&
                           system_ != PointSystem::ZurichLC) {}

  // The order is needed. Place points come first because penalties add to them, and DNF points
  // come next because penalties are capped at them and the code points use them. Penalties come
  // before the code points of the untimed boats, and the final order runs last, filling in the
  // places still missing.
  void run() {
    const int n = static_cast<int>(results_.size());
    const int statusOnly = static_cast<int>(
        std::count_if(results_.begin(), results_.end(), [](const wErgInhType& b) { return b.flag_StatusOnlyNoTimes; }));
    scorePlaced(n - statusOnly);
    readDnfPoints();
    for (wErgInhType& boat : results_) {
      applyPenalty(boat);
    }
    for (wErgInhType& boat : results_) {
      // RDG c) boats were given their points in applyPenalty and keep them.
      if (boat.flag_StatusOnlyNoTimes && !(boat.status == BoatStatus::RDG && boat.RDGMode == RDGModeType::_RDGc)) {
        if (explaining()) {
          ExplainStep step{.code = boat.status};
          boat.punkte = codePoints(boat, &step);
          step.result = boat.punkte;
          explain(boat, std::move(step));
        } else {
          boat.punkte = codePoints(boat, nullptr);
        }
      }
    }
    finalOrder();
  }

 private:
  float P(int place) const { return pointsForPlace(system_, place, data_); }

  bool explaining() const { return in_.explanations != nullptr; }
  void explain(const wErgInhType& boat, ExplainStep step) const {
    in_.explanations->add(boat.listIndex, std::move(step));
  }

  const EntrySnapshot& entry(const wErgInhType& boat) const {
    return *in_.entries[static_cast<std::size_t>(boat.listIndex)];
  }

  QString raceSuffix(const wErgInhType& boat) const {
    return Quoted(entry(boat).sail()) + QStringLiteral(" in race ") + raceText(in_.race);
  }

  // Tied boats share the mean of the points of the places they occupy.
  void scorePlaced(int placed) {
    for (int i = 0; i < placed;) {
      int g = 1;
      while (i + g < placed && results_[i + g].platz == results_[i].platz) {
        ++g;
      }
      if (g == 1) {
        results_[i].punkte = P(i + 1);  // the mean of one, without a division
        if (explaining()) {
          explain(results_[i],
                  {.rule = ExplainRule::Place, .inputs = {{u"place"_qs, i + 1.0}}, .result = results_[i].punkte});
        }
        ++i;
        continue;
      }
      double sum = 0;
      for (int k = 0; k < g; ++k) {
        sum += P(i + 1 + k);
      }
      for (int k = 0; k < g; ++k) {
        results_[i + k].punkte = static_cast<float>(sum / g);
        if (explaining()) {
          explain(results_[i + k], {.rule = ExplainRule::SharedPlaces,
                                    .inputs = {{u"place"_qs, i + 1.0}, {u"boats"_qs, static_cast<double>(g)}},
                                    .result = results_[i + k].punkte});
        }
      }
      i += g;
    }
  }

  // Sets the points that every DNF-like code and every penalty cap uses. Zurich-LC reads fixed DNF
  // and DSQ numbers and throws when either does not read; the other systems take a readable fixed
  // DNF number first.
  void readDnfPoints() {
    const int n = static_cast<int>(results_.size());
    if (system_ == PointSystem::ZurichLC) {
      dnf_ = readNumber(in_.settings.zlcDnfPoints,
                        QStringLiteral("[E:614] Invalid DNF point number for ZLC point system. "));
      dsq_ = readNumber(in_.settings.zlcDsqPoints,
                        QStringLiteral("[E:615] Invalid DSQ point number for ZLC point system. "));
      return;
    }
    double fixed = 0;
    const int entered = n - in_.nonParticipants;
    if (TryTextToFloat(in_.settings.fixedDnfPoints, fixed) == 0) {
      dnf_ = static_cast<float>(fixed);
      if (explaining()) dnfBase_ = {.rule = ExplainRule::CodeFixed, .inputs = {{u"fixedPoints"_qs, fixed}}};
    } else if (data_.DNCaccA9 == u"Y") {
      dnf_ = P(entered - in_.dnc + 1);
      if (explaining()) {
        dnfBase_ = {.rule = ExplainRule::CodeStartArea,
                    .inputs = {{u"entries"_qs, static_cast<double>(entered)},
                               {u"dnc"_qs, static_cast<double>(in_.dnc)},
                               {u"place"_qs, entered - in_.dnc + 1.0}}};
      }
    } else {
      dnf_ = P(entered + 1);
      if (explaining()) {
        dnfBase_ = {.rule = ExplainRule::CodeEntries,
                    .inputs = {{u"entries"_qs, static_cast<double>(entered)}, {u"place"_qs, entered + 1.0}}};
      }
    }
  }

  static float readNumber(const QString& text, const QString& error) {
    double value = 0;
    if (TryTextToFloat(text, value) != 0) {
      throw ERaceCalculationError(error + Quoted(text));
    }
    return static_cast<float>(value);
  }

  // A count must read as 1 to 10; the error code is 617 for ZFP and 621 for SCP.
  int readCount(const wErgInhType& boat, EntryKey key, const char* code) const {
    int count = 0;
    if (TryTextToInt(entry(boat).value(key, in_.race), count) != 0 || count < 1 || count > 10) {
      throw ERaceCalculationError(QStringLiteral("[E:%1] Invalid %2 count given for yacht ")
                                      .arg(QLatin1String(code[0] == 'Z' ? "617" : "621"), QLatin1String(code)) +
                                  raceSuffix(boat));
    }
    return count;
  }

  int readPercentage(const wErgInhType& boat, EntryKey key) const {
    const QString text = entry(boat).value(key, in_.race).toString();
    int percentage = 0;
    if (TryTextToInt(text, percentage) != 0) {
      throw ERaceCalculationError(QStringLiteral("[E:634] Invalid input for penalty calculation \"") + text);
    }
    return percentage;
  }

  float readPoints(const wErgInhType& boat, EntryKey key, const QString& what) const {
    double value = 0;
    if (TryTextToFloat(entry(boat).value(key, in_.race).toString(), value) != 0) {
      throw ERaceCalculationError(QStringLiteral("[E:625] Invalid points for %1 scoring given for yacht ").arg(what) +
                                  raceSuffix(boat));
    }
    return static_cast<float>(value);
  }

  // Worse means more points, or fewer under Zurich-LC, where sign_ is -1.
  bool worseThanDnf(float points) const { return sign_ * points > sign_ * dnf_; }

  // The count is read, and may throw, before the finishing place is checked, so a bad count is
  // reported ahead of a missing place.
  void placePenalty(wErgInhType& boat, EntryKey countKey, EntryKey percentageKey, const char* code) {
    const int count = readCount(boat, countKey, code);
    if (code[0] == 'S' && boat.platz < 0) {
      throw ERaceCalculationError(QStringLiteral("[E:622] SCP scoring needs regular finishing place. ") +
                                  raceSuffix(boat));
    }
    const int percentage = readPercentage(boat, percentageKey);
    if (code[0] == 'Z' && boat.platz < 0) {
      throw ERaceCalculationError(QStringLiteral("[E:618] ZFP scoring needs regular finishing place. ") +
                                  raceSuffix(boat));
    }
    const BoatStatus status = code[0] == 'Z' ? BoatStatus::ZFP : BoatStatus::SCP;
    if (penaltiesInPoints_) {
      // A share of the DNF points, added to the points of her finish and
      // never beyond them; the other boats keep theirs.
      const double penalty = roundToTenthUp(static_cast<double>(dnf_) * percentage / 100);
      const float finish = boat.punkte;
      boat.punkte =
          static_cast<float>(std::min(static_cast<double>(boat.punkte) + penalty * count, static_cast<double>(dnf_)));
      boat.platz = PlaceForPoints(boat.punkte, data_);
      if (explaining()) {
        explain(boat, {.rule = ExplainRule::PenaltyPoints,
                       .code = status,
                       .inputs = {{u"finishPoints"_qs, finish},
                                  {u"dnfPoints"_qs, dnf_},
                                  {u"percent"_qs, static_cast<double>(percentage)},
                                  {u"count"_qs, static_cast<double>(count)},
                                  {u"penalty"_qs, penalty}},
                       .result = boat.punkte});
      }
      return;
    }
    // In places, the penalty is the percentage of the entered boats, rounded to whole places with
    // halves going up, times the count. With 15 entered, 20 percent and a count of 1, 3 places are
    // added, so 4th becomes 7th and scores P(7) unless that is worse than DNF.
    const int entered = static_cast<int>(results_.size()) - in_.nonParticipants;
    const std::int64_t added = RoundTime(static_cast<double>(entered) * percentage / 100) * count;
    const int place = boat.platz;
    const std::int64_t newPlace = boat.platz + added;
    boat.platz = static_cast<int>(newPlace);
    // Only this boat moves; the others keep their places and points, so two boats can hold the
    // same place number.
    boat.punkte = P(boat.platz);
    const bool limited = worseThanDnf(boat.punkte);
    if (limited) {
      boat.punkte = dnf_;
      boat.platz = PlaceForPoints(boat.punkte, data_);
    }
    if (explaining()) {
      ExplainStep step{.rule = ExplainRule::PenaltyPlaces,
                       .code = status,
                       .inputs = {{u"place"_qs, static_cast<double>(place)},
                                  {u"entries"_qs, static_cast<double>(entered)},
                                  {u"percent"_qs, static_cast<double>(percentage)},
                                  {u"count"_qs, static_cast<double>(count)},
                                  {u"addedPlaces"_qs, static_cast<double>(added)},
                                  {u"newPlace"_qs, static_cast<double>(newPlace)}},
                       .result = boat.punkte};
      if (limited) {
        step.inputs.push_back({u"dnfPoints"_qs, dnf_});
      }
      explain(boat, std::move(step));
    }
  }

  void applyPenalty(wErgInhType& boat) {
    switch (boat.status) {
      case BoatStatus::ZFP:
        placePenalty(boat, EntryKey::ZFPCount, EntryKey::ZFPPlacesPercentage, "ZFP");
        break;
      case BoatStatus::SCP:
        placePenalty(boat, EntryKey::SCPCount, EntryKey::SCPPlacesPercentage, "SCP");
        break;
      case BoatStatus::DPI:
        // DPI needs a finishing place. The given points are added in the worse direction
        // (subtracted under Zurich-LC), then capped at DNF and turned into a place.
        if (boat.platz < 0) {
          throw ERaceCalculationError(QStringLiteral("[E:622] DPI scoring needs regular finishing place. ") +
                                      raceSuffix(boat));
        }
        {
          const float finish = boat.punkte;
          const float penalty = readPoints(boat, EntryKey::DPIPoints, QStringLiteral("DPI"));
          boat.punkte = boat.punkte + sign_ * penalty;
          const bool limited = limitAndPlace(boat);
          if (explaining()) {
            explainLimited(boat,
                           {.rule = ExplainRule::Dpi,
                            .code = BoatStatus::DPI,
                            .inputs = {{u"finishPoints"_qs, finish}, {u"dpiPoints"_qs, penalty}},
                            .result = boat.punkte},
                           limited);
          }
          break;
        }
      case BoatStatus::RDG:
        // RDG c) replaces the points with the given number; the other RDG modes pass through here
        // unchanged.
        if (boat.RDGMode == RDGModeType::_RDGc) {
          boat.punkte = readPoints(boat, EntryKey::RDGcPoints, QStringLiteral("RDG c)"));
          const float given = boat.punkte;
          const bool limited = limitAndPlace(boat);
          if (explaining()) {
            explainLimited(boat,
                           {.rule = ExplainRule::RdgPoints,
                            .code = BoatStatus::RDG,
                            .kind = RDGModeType::_RDGc,
                            .inputs = {{u"rdgPoints"_qs, given}},
                            .result = boat.punkte},
                           limited);
          }
        }
        break;
      default:
        break;
    }
  }

  // Whether the points were limited to the DNF points.
  bool limitAndPlace(wErgInhType& boat) {
    const bool limited = worseThanDnf(boat.punkte);
    if (limited) {
      boat.punkte = dnf_;
    }
    boat.platz = PlaceForPoints(boat.punkte, data_);
    return limited;
  }

  void explainLimited(const wErgInhType& boat, ExplainStep step, bool limited) const {
    if (limited) {
      step.inputs.push_back({u"dnfPoints"_qs, dnf_});
    }
    explain(boat, std::move(step));
  }

  // The points of a boat scored by its code; `step`, when given, receives
  // the rule and inputs they come from.
  float codePoints(const wErgInhType& boat, ExplainStep* step) const {
    // BSVb gives 10 to DNF and NSC and 11 to any other code. Zurich-LC gives 0 to
    // non-participants, RDG and A9 DNC, the read DNF points to DNF and NSC, and the DSQ points to
    // the rest. The other systems give P(n + 1) to the boats not scored here and the DNF points to
    // every other code.
    const int n = static_cast<int>(results_.size());
    const bool a9 = data_.DNCaccA9 == u"Y";
    const BoatStatus s = boat.status;
    // RDG is counted as not scored here in every mode; only RDG c) boats get their points
    // elsewhere in this class.
    const bool notScoredHere = s == BoatStatus::NimmtNichtTeil || (s == BoatStatus::DNC && a9) || s == BoatStatus::RDG;
    const bool dnfLike = s == BoatStatus::DNF || s == BoatStatus::NSC;
    switch (system_) {
      case PointSystem::BSVbFormel:
        if (step != nullptr) step->rule = ExplainRule::CodeBsvb;
        return dnfLike ? 10.0f : 11.0f;
      case PointSystem::ZurichLC: {
        const float points = notScoredHere ? 0.0f : dnfLike ? dnf_ : dsq_;
        if (step != nullptr) *step = {ExplainRule::CodeZurich, s, {}, {}, {{u"zurichPoints"_qs, points}}};
        return points;
      }
      case PointSystem::LowPoint:
      case PointSystem::LowPoint075:
      case PointSystem::Bonuspunkt:
        if (notScoredHere) {
          if (step != nullptr) {
            *step = {ExplainRule::CodeAllListed, s, {}, {}, {{u"listed"_qs, n + 0.0}, {u"place"_qs, n + 1.0}}};
          }
          // n counts every row, non-participants included, so 12 rows give P(13).
          return P(n + 1);
        }
        if (step != nullptr) {
          *step = dnfBase_;
          step->code = s;
        }
        return dnf_;
    }
    return dnf_;
  }

  // Points, then status rank, then entry number.
  struct FinalKey {
    std::int64_t points;
    // The status rank sits in the high 32 bits and the entry number, shifted by INT32_MIN to
    // 0..2^32-1, in the low bits, so a single comparison orders by rank and then by number.
    std::int64_t rankAndNumber;
    bool operator<(const FinalKey& b) const {
      return points != b.points ? points < b.points : rankAndNumber < b.rankAndNumber;
    }
  };

  void finalOrder() {
    // sign_ flips the points key, so under Zurich-LC higher points sort first; the loop reads
    // keys[i] as the key of results_[i].
    const std::vector<FinalKey> keys = StableSortByKey(results_, [this](const wErgInhType& boat) {
      return FinalKey{sign_ * PointsKey(boat.punkte),
                      (std::int64_t{StatusRank(boat.status)} << 32) +
                          (std::int64_t{entry(boat).number()} - std::numeric_limits<std::int32_t>::min())};
    });
    int counter = 1;
    for (std::size_t i = 0; i < results_.size(); ++i) {
      wErgInhType& boat = results_[i];
      // Boats that already hold a place keep it and set the counter. A boat without one gets the
      // counter again when its points equal the previous boat's, and the next number otherwise:
      // places 1 and 2 followed by two code boats with equal points give 3 and 3.
      if (boat.platz >= 0) {
        counter = boat.platz;
      } else if (i == 0) {
        boat.platz = 1;
        counter = 1;
      } else if (keys[i].points != keys[i - 1].points) {
        boat.platz = ++counter;
      } else {
        boat.platz = counter;
      }
    }
  }

  wErgType& results_;
  wDataType& data_;
  const RacePointInputs& in_;
  PointSystem system_;
  int sign_;
  bool penaltiesInPoints_;
  // Stays 0 until readDnfPoints runs; dsq_ is set only under Zurich-LC.
  float dnf_ = 0;
  float dsq_ = 0;
  ExplainStep dnfBase_;  // where the DNF points come from, for the explanations
};

}  // namespace

// The scorer lives only for this call, so no DNF points or explanations carry over between races.
void ScoreRacePoints(wErgType& results, wDataType& data, const RacePointInputs& inputs) {
  RacePointScorer(results, data, inputs).run();
}

}  // namespace trg::core
