// A series runs the single-race core once per race and merges each race into
// the boats' series records; the finish averages redress, applies discards
// and ranks with the tie-breaks.
#include "core/scoring/series_calculation.h"

#include "core/base/value_text.h"
#include "core/scoring/race_points.h"
#include "core/scoring/single_race.h"
#include "core/scoring/tie_text.h"
#include "core/store/master_data.h"
#include "core/store/race_list.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numeric>

namespace trg::core {
namespace {

bool isAveragedRedress(RDGModeType mode) { return mode == RDGModeType::_RDGa || mode == RDGModeType::_RDGb; }

class Series {
 public:
  Series(const TData_RaceFile& store, const QString& groupId, const QString& special, gDataType& data,
         gErgType& results, SeriesExplanations* explanations)
      : store_(store),
        groupId_(groupId),
        special_(special),
        data_(data),
        results_(results),
        explanations_(explanations) {}

  void run(const QString& wettfahrten, bool teamsOnly) {
    if (!special_.isEmpty() &&
        !((special_ == kSpecialClassOverall || special_ == kSpecialYardOverall) && groupId_.isEmpty())) {
      throw ERaceCalculationError(QStringLiteral("[E:701] Invalid parameters in call of SeriesCalculation."));
    }
    // Each race counts once, also when the text names it twice ("1,1-3").
    for (const int race : ParseRaceList(wettfahrten)) {
      if (std::find(races_.begin(), races_.end(), race) == races_.end()) {
        races_.push_back(race);
      }
    }
    if (races_.empty()) {
      throw ERaceCalculationError(QStringLiteral("[E:702] No races to calculate"));
    }
    readDiscards();
    entries_ = &scoring_->entries(groupId_, wettfahrten);
    if (teamsOnly) {
      ScoringEntryList withTeams(groupId_);
      for (const EntrySnapshot* entry : entries_->entries()) {
        if (!TrimControl(store_.Getkey(entry->id(), u"Mannschaftskennung")).isEmpty()) {
          withTeams.append(*entry);
        }
      }
      teamEntries_ = std::move(withTeams);
      entries_ = &teamEntries_;
    }
    const int raceCount = static_cast<int>(races_.size());
    data_.gesamtzahl = static_cast<int>(entries_->size());
    data_.wettfahrtanzahl = raceCount;
    data_.wettfahrtnummern = races_;
    data_.gemeldet.assign(races_.size(), 0);
    data_.gestartet.assign(races_.size(), 0);
    data_.gezeitet.assign(races_.size(), 0);
    data_.raceHandicapHeaders.assign(races_.size(), {});
    data_.lastSeriesEffectiveWfIdx = raceCount - 1;
    results_.clear();
    results_.reserve(entries_->size());
    const bool pickUp = !groupId_.isEmpty() && store_.Getkey(groupId_, u"Wertungsart") == u"PickUp";
    // Copying an ID counts a reference in its string's data, an atomic step
    // that waits for that cache line alone; asked for first, the lines of all
    // the IDs come together.
    for (const EntrySnapshot* entry : entries_->entries()) {
      __builtin_prefetch(entry->id().constData());
    }
    for (const EntrySnapshot* entry : entries_->entries()) {
      if (pickUp) {
        positionOf_.insert(entry->id(), static_cast<int>(results_.size()));
      }
      gErgInhType boat;
      boat.ID = entry->id();
      boat.wErgs.assign(races_.size(), gErgWfErg());
      results_.push_back(std::move(boat));
    }
    if (explaining()) {
      explained_.assign(results_.size(), std::vector<ScoreExplanation>(races_.size()));
    }
    // Kept over the races, so that each race reuses their memory.
    wDataType race;
    wErgType raceResults;
    for (int i = 0; i < raceCount; ++i) {
      pickUp ? scorePickUpRace(i, wettfahrten) : scoreOwnRace(i, race, raceResults);
    }
    // Boat by boat, while its races are at hand.
    const DiscardableRaces discardable = discardableRaces();
    std::vector<std::int64_t> keys;
    for (std::size_t b = 0; b < results_.size(); ++b) {
      averageRedress(b);
      applyDiscards(b, discardable, keys);
    }
    rank();
  }

 private:
  void readDiscards() {
    for (int i = 0; i < kDiscardDefinitions; ++i) {
      const QString text = store_.Getkey(kMasterDataSection, u"NumDiscards", i, 0);
      int count = 0;
      if (TryTextToInt(text, count) != 0) {
        throw ERaceCalculationError(QStringLiteral("[E:703] Error in definition of discards ") + Quoted(text) +
                                    QStringLiteral(" for series result."));
      }
      // More discards than a series can have races would only drive the
      // discard loop (and the total) for nothing.
      count = std::min(count, kMaxRaceCount);
      // A definition applies once the series has its number of completed
      // races ("one discard from 4 races"); before that it discards nothing.
      const QString from = store_.Getkey(kMasterDataSection, u"DiscardsFromRaces", i, 0);
      int fromRaces = 0;
      if (TryTextToInt(from, fromRaces) != 0) {
        throw ERaceCalculationError(QStringLiteral("[E:703] Error in definition of discards ") + Quoted(from) +
                                    QStringLiteral(" for series result."));
      }
      if (static_cast<int>(races_.size()) < fromRaces) {
        count = 0;
      }
      data_.streicherDetail_anz[i] = count;
      if (count <= 0) {
        data_.streicherDetail_wfanz[i] = 0;
        continue;
      }
      data_.streicherDetail_wf[i] =
          ParseRaceList(store_.Getkey(kMasterDataSection, u"DiscardsRacesRestrictions", i, 0));
      const Twettfahrtenliste& restriction = data_.streicherDetail_wf[i];
      data_.streicherDetail_wfanz[i] = static_cast<int>(restriction.size());
      if (restriction.empty()) {
        data_.anzstreicher += count;
      } else {
        data_.anzstreicher += std::min(count, CountCommonValues(restriction, races_));
      }
    }
  }

  // Race i of the series' own list, into the series.
  void scoreOwnRace(int i, wDataType& race, wErgType& raceResults) {
    CalculateRace(*scoring_, *entries_, groupId_, special_, race, raceResults, 0.0f, false, races_[i],
                  explaining() ? &raceExplanations_ : nullptr);
    merge(i, race, raceResults, nullptr);
  }

  // Adds race i to the series. A race of the series' own list has its boats
  // at their list positions; a race of a pick-up group's `source` group skips
  // boats the series does not hold and refuses a second result for a boat.
  void merge(int i, const wDataType& race, const wErgType& raceResults, const ScoringEntryList* source) {
    const bool pickUp = source != nullptr;
    data_.gemeldet[i] += race.gemeldet;
    data_.gestartet[i] += race.gestartet;
    data_.gezeitet[i] += race.gezeitet;
    data_.pktsystem = race.pktsystem;
    data_.pktsystemSign = race.pktsystemSign;
    data_.wertungsart = pickUp ? QStringLiteral("PickUp") : race.wertungsart;
    if (!race.orcCurve.isEmpty()) {
      data_.orcCurve = race.orcCurve;
    }
    if (!race.handicapheaders[0].isEmpty()) {
      data_.handicapheaders = race.handicapheaders;
      data_.raceHandicapHeaders[static_cast<std::size_t>(i)] = race.handicapheaders;
    }
    int merged = 0;
    for (const wErgInhType& result : raceResults) {
      int position = result.listIndex;
      if (pickUp) {
        const auto found = positionOf_.constFind((*source)[static_cast<std::size_t>(result.listIndex)].id());
        if (found == positionOf_.cend()) {
          continue;  // a pick-up source boat the series does not hold
        }
        position = *found;
      }
      gErgInhType& boat = results_[static_cast<std::size_t>(position)];
      ++merged;
      gErgWfErg& slot = boat.wErgs[static_cast<std::size_t>(i)];
      if (pickUp && slot.wPlatz >= 0) {
        throw ERaceCalculationError(QStringLiteral("[E:695] Yacht ") + Quoted(store_.Getkey(boat.ID, u"Nat+Segelnr")) +
                                    QStringLiteral(" should not receive results from more than 1 pick-up class."));
      }
      boat.gPunkte += result.punkte;
      slot.wGesZeit = result.gesZeit;
      slot.wBerZeit = result.berZeit;
      slot.wflag_StatusOnlyNoTimes = result.flag_StatusOnlyNoTimes;
      slot.wPunkte = result.punkte;
      slot.wPlatz = result.platz;
      slot.wStatus = result.status;
      slot.teilgenommen = result.status != BoatStatus::NimmtNichtTeil;
      slot.gestrichen = result.flag_discardable ? Streichung::_NeinDarf : Streichung::_NeinDarfNicht;
      slot.RDGMode = result.RDGMode;
      slot.handicaps = result.handicaps;
      slot.impwind = result.impwind;
      if (explaining()) {
        explained_[static_cast<std::size_t>(position)][static_cast<std::size_t>(i)] =
            std::move(raceExplanations_.of(result.listIndex));
      }
    }
    if (!pickUp && merged != static_cast<int>(results_.size())) {
      throw ERaceCalculationError(
          QStringLiteral("[E:694] Unexpected error: yachts race result required for series result not found."));
    }
  }

  // The source groups of a pick-up group for a race, expanding pick-up
  // groups that pick from others; each group once, and a pick-up group that
  // (directly or not) picks from itself is expanded only once.
  void sourceGroups(const QString& pickUpGroup, int race, QStringList& sources, QStringList& expanded) const {
    expanded.append(pickUpGroup);
    for (const QString& item : store_.Getkey(pickUpGroup, u"PickUp_Spez_GroupsToPick", race, 0).split(u';')) {
      const QString group = item.trimmed();
      if (group.isEmpty() || !GroupSailsRace(store_, group, race) || sources.contains(group)) {
        continue;
      }
      if (store_.Getkey(group, u"Wertungsart") != u"PickUp") {
        sources.append(group);
      } else if (!expanded.contains(group)) {
        sourceGroups(group, race, sources, expanded);
      }
    }
  }

  void scorePickUpRace(int i, const QString& wettfahrten) {
    const int race = races_[static_cast<std::size_t>(i)];
    QStringList sources;
    QStringList expanded;
    sourceGroups(groupId_, race, sources, expanded);
    for (const QString& source : sources) {
      const ScoringEntryList& sourceEntries = scoring_->entries(source, wettfahrten);
      wDataType raceData;
      wErgType raceResults;
      CalculateRace(*scoring_, sourceEntries, source, special_, raceData, raceResults, 0.0f, false, race,
                    explaining() ? &raceExplanations_ : nullptr);
      merge(i, raceData, raceResults, &sourceEntries);
    }
    for (const gErgInhType& boat : results_) {
      if (boat.wErgs[static_cast<std::size_t>(i)].wPlatz < 0) {
        throw ERaceCalculationError(QStringLiteral("[E:696] Yacht ") + Quoted(store_.Getkey(boat.ID, u"Nat+Segelnr")) +
                                    QStringLiteral(" did not receive any result in race ") + QString::number(race) +
                                    u'.');
      }
    }
  }

  bool explaining() const { return explanations_ != nullptr; }
  void explain(std::size_t b, std::size_t race, ExplainStep step) {
    explained_[b][race].steps.push_back(std::move(step));
  }

  void averageRedress(std::size_t b) {
    gErgInhType& boat = results_[b];
    for (std::size_t k = 0; k < boat.wErgs.size(); ++k) {
      const RDGModeType mode = boat.wErgs[k].RDGMode;
      if (!isAveragedRedress(mode)) {
        continue;
      }
      const std::size_t last = mode == RDGModeType::_RDGa ? boat.wErgs.size() : k;
      double sum = 0;
      int counted = 0;
      std::vector<ExplainInput> inputs;
      for (std::size_t j = 0; j < last; ++j) {
        if (!isAveragedRedress(boat.wErgs[j].RDGMode)) {
          sum += boat.wErgs[j].wPunkte;
          ++counted;
          if (explaining()) {
            inputs.push_back({QStringLiteral("race %1").arg(races_[j]), boat.wErgs[j].wPunkte});
          }
        }
      }
      if (counted == 0) {
        if (explaining()) {
          explain(b, k,
                  {.rule = ExplainRule::RdgNotAveraged,
                   .code = BoatStatus::RDG,
                   .kind = mode,
                   .result = boat.wErgs[k].wPunkte});
        }
        continue;
      }
      const float mean = static_cast<float>(RoundTime(sum / counted * 10) / 10.0);
      boat.gPunkte = boat.gPunkte + mean - boat.wErgs[k].wPunkte;
      boat.wErgs[k].wPunkte = mean;
      if (explaining()) {
        inputs.push_back({u"sum"_qs, sum});
        inputs.push_back({u"count"_qs, static_cast<double>(counted)});
        explain(b, k,
                {.rule = ExplainRule::RdgAverage,
                 .code = BoatStatus::RDG,
                 .kind = mode,
                 .inputs = std::move(inputs),
                 .result = mean});
      }
    }
  }

  // For each discard definition, whether it allows each race of the series.
  using DiscardableRaces = std::array<std::vector<bool>, kDiscardDefinitions>;
  DiscardableRaces discardableRaces() const {
    DiscardableRaces allowed;
    for (int d = 0; d < kDiscardDefinitions; ++d) {
      const Twettfahrtenliste& restriction = data_.streicherDetail_wf[d];
      for (const int race : races_) {
        allowed[d].push_back(data_.streicherDetail_wfanz[d] == 0 ||
                             std::find(restriction.begin(), restriction.end(), race) != restriction.end());
      }
    }
    return allowed;
  }

  // Each definition discards its count of the boat's worst races that it
  // allows and that are still discardable, worst first (the earlier race of
  // equal points first); later definitions see the earlier discards. `keys`
  // is room for the races' points keys.
  void applyDiscards(std::size_t b, const DiscardableRaces& allowed, std::vector<std::int64_t>& keys) {
    gErgInhType& boat = results_[b];
    int discarded = 0;
    // Below every points key: a race that cannot be discarded (any more).
    constexpr std::int64_t kKept = std::numeric_limits<std::int64_t>::min();
    for (int d = 0; d < kDiscardDefinitions; ++d) {
      if (data_.streicherDetail_anz[d] <= 0) {
        continue;
      }
      keys.clear();
      for (std::size_t i = 0; i < boat.wErgs.size(); ++i) {
        const gErgWfErg& result = boat.wErgs[i];
        keys.push_back(allowed[d][i] && result.gestrichen == Streichung::_NeinDarf ? pointsKey(result.wPunkte) : kKept);
      }
      for (int n = 0; n < data_.streicherDetail_anz[d]; ++n) {
        std::size_t worst = keys.size();
        std::int64_t worstKey = kKept;
        // Without branches on the points: they follow no pattern.
        for (std::size_t i = 0; i < keys.size(); ++i) {
          const bool worse = keys[i] > worstKey;
          worstKey = worse ? keys[i] : worstKey;
          worst = worse ? i : worst;
        }
        if (worst == keys.size()) {
          break;
        }
        boat.wErgs[worst].gestrichen = Streichung::_ja;
        boat.gPunkte -= boat.wErgs[worst].wPunkte;
        keys[worst] = kKept;
        if (explaining()) {
          explain(b, worst,
                  {.rule = ExplainRule::Discard,
                   .inputs = {{u"discard"_qs, ++discarded + 0.0}, {u"discards"_qs, data_.anzstreicher + 0.0}},
                   .result = boat.wErgs[worst].wPunkte});
        }
      }
    }
    if (explaining() && data_.anzstreicher > 0) {
      explainKept(b);
    }
  }

  // Races that count whatever their points, in a series that discards.
  void explainKept(std::size_t b) {
    const gErgInhType& boat = results_[b];
    for (std::size_t i = 0; i < boat.wErgs.size(); ++i) {
      const DiscardBar bar = explained_[b][i].bar;
      if (boat.wErgs[i].gestrichen == Streichung::_NeinDarfNicht && bar != DiscardBar::None) {
        explain(b, i,
                {.rule = ExplainRule::NotDiscardable,
                 .code = boat.wErgs[i].wStatus,
                 .bar = bar,
                 .result = boat.wErgs[i].wPunkte});
      }
    }
  }

  // What a boat is ranked by: its total, and only for a tie its kept races'
  // points best first (A8.1) and its races from the last back (A8.2), read
  // when first needed.
  struct RankKey {
    const gErgInhType* boat;
    std::int64_t total;
    std::vector<std::int64_t> kept;
    bool keptRead = false;
  };

  std::int64_t pointsKey(float points) const { return data_.pktsystemSign * PointsKey(points); }

  const std::vector<std::int64_t>& keptOf(RankKey& key) const {
    if (!key.keptRead) {
      for (const gErgWfErg& result : key.boat->wErgs) {
        if (result.gestrichen != Streichung::_ja) {
          key.kept.push_back(pointsKey(result.wPunkte));
        }
      }
      std::sort(key.kept.begin(), key.kept.end());
      key.keptRead = true;
    }
    return key.kept;
  }

  static int order(std::int64_t x, std::int64_t y) { return x < y ? -1 : x > y ? 1 : 0; }

  // Negative: a is better; 0: tied after every tie-break.
  int compare(RankKey& a, RankKey& b) const {
    if (const int total = order(a.total, b.total); total != 0 || a.boat == b.boat) {
      return total;
    }
    return breakTie(a, b).order;
  }

  struct TieDecision {
    int order = 0;  // negative: a is better
    TieRule rule = TieRule::StillTied;
    std::size_t at = 0;  // the position in the kept scores (A8.1) or of the race (A8.2) that decided
  };

  // Two boats with the same total.
  TieDecision breakTie(RankKey& a, RankKey& b) const {
    const std::vector<std::int64_t>& keptA = keptOf(a);
    const std::vector<std::int64_t>& keptB = keptOf(b);
    for (std::size_t i = 0; i < std::max(keptA.size(), keptB.size()); ++i) {
      if (i >= keptA.size()) {
        return {1, TieRule::KeptScores, i};
      }
      if (i >= keptB.size()) {
        return {-1, TieRule::KeptScores, i};
      }
      if (const int c = order(keptA[i], keptB[i]); c != 0) {
        return {c, TieRule::KeptScores, i};
      }
    }
    const std::vector<gErgWfErg>& racesA = a.boat->wErgs;
    const std::vector<gErgWfErg>& racesB = b.boat->wErgs;
    for (std::size_t i = racesA.size(); i-- > 0;) {
      if (const int c = order(pointsKey(racesA[i].wPunkte), pointsKey(racesB[i].wPunkte)); c != 0) {
        return {c, TieRule::LastRace, i};
      }
    }
    return {};
  }

  // Why `a` stands where it does against `b`, told from a's side.
  TieBreak explainTie(RankKey& a, RankKey& b) const {
    const TieDecision decision = breakTie(a, b);
    TieBreak tie{decision.rule, b.boat->ID, {}};
    const std::size_t i = decision.at;
    switch (decision.rule) {
      case TieRule::KeptScores: {
        const std::vector<std::int64_t>& keptA = keptOf(a);
        const std::vector<std::int64_t>& keptB = keptOf(b);
        const std::int64_t score = i >= keptA.size()   ? keptB[i]
                                   : i >= keptB.size() ? keptA[i]
                                                       : std::min(keptA[i], keptB[i]);
        tie.score = static_cast<float>(data_.pktsystemSign * score / 10000.0);
        tie.times = static_cast<int>(std::count(keptA.begin(), keptA.end(), score));
        tie.timesAgainst = static_cast<int>(std::count(keptB.begin(), keptB.end(), score));
        break;
      }
      case TieRule::LastRace:
        tie.race = data_.wettfahrtnummern[i];
        tie.lastRace = i + 1 == a.boat->wErgs.size();
        tie.points = a.boat->wErgs[i].wPunkte;
        tie.pointsAgainst = b.boat->wErgs[i].wPunkte;
        break;
      case TieRule::StillTied:
        break;
    }
    tie.detail = TieReasonText(tie, u',');
    return tie;
  }

  // Each boat whose total another boat has learns what decided between it
  // and its neighbour in the tie.
  void explainTies(std::vector<RankKey>& keys, const std::vector<std::size_t>& order) {
    for (gErgInhType& boat : results_) {
      boat.tieBreak.reset();
    }
    for (std::size_t first = 0; first < order.size();) {
      std::size_t end = first + 1;
      while (end < order.size() && keys[order[end]].total == keys[order[first]].total) {
        ++end;
      }
      for (std::size_t i = first; end - first > 1 && i < end; ++i) {
        const std::size_t neighbour = i + 1 < end ? i + 1 : i - 1;
        results_[order[i]].tieBreak = explainTie(keys[order[i]], keys[order[neighbour]]);
      }
      first = end;
    }
  }

  void rank() {
    std::vector<RankKey> keys;
    keys.reserve(results_.size());
    for (const gErgInhType& boat : results_) {
      keys.push_back({&boat, pointsKey(boat.gPunkte), {}, false});
    }
    std::vector<std::size_t> order(results_.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return compare(keys[a], keys[b]) < 0; });
    for (std::size_t i = 0; i < order.size(); ++i) {
      gErgInhType& boat = results_[order[i]];
      if (i == 0) {
        boat.gPlatz = 1;
      } else {
        const bool better = compare(keys[order[i - 1]], keys[order[i]]) < 0;
        boat.gPlatz = better ? static_cast<int>(i) + 1 : results_[order[i - 1]].gPlatz;
      }
    }
    explainTies(keys, order);
    // Moved only now: the keys point into the records.
    gErgType ranked;
    ranked.reserve(results_.size());
    for (const std::size_t index : order) {
      ranked.push_back(std::move(results_[index]));
      if (explaining()) {
        explanations_->push_back(std::move(explained_[index]));
      }
    }
    results_ = std::move(ranked);
  }

  const TData_RaceFile& store_;
  QString groupId_;
  QString special_;
  gDataType& data_;
  gErgType& results_;
  Twettfahrtenliste races_;
  std::shared_ptr<ScoringData> scoring_ = ScoringData::of(store_);
  // The group's entry list as the scoring data keeps it (its races' decoded
  // data then serves every later calculation), or the boats with a team.
  const ScoringEntryList* entries_ = nullptr;
  ScoringEntryList teamEntries_;
  QHash<QString, int> positionOf_;  // of a pick-up series: a boat's place in `results_` before ranking
  SeriesExplanations* explanations_;
  SeriesExplanations explained_;  // by the boats' places in `results_` before ranking
  RaceExplanations raceExplanations_;
};

void rankTeams(const TData_RaceFile& store, const gDataType& data, gErgType& results) {
  const QString minimumText = store.Getkey(kMasterDataSection, u"Zentral_MannschaftenYachtenProErgebnis");
  int required = 0;
  if (TryTextToInt(minimumText, required) != 0) {
    throw ERaceCalculationError(QStringLiteral("[E:711] Invalid setting for number of minumum yachts per team: \"") +
                                minimumText);
  }
  QHash<QString, QString> teamOf;
  for (const gErgInhType& boat : results) {
    const QString team = TrimControl(store.Getkey(boat.ID, u"Mannschaftskennung")).toUpper();
    if (team.isEmpty()) {
      throw ERaceCalculationError(QStringLiteral("[E:712] No team assigned to yacht ") +
                                  Quoted(store.Getkey(boat.ID, u"Nat+Segelnr")));
    }
    teamOf.insert(boat.ID, team);
  }
  QHash<QString, float> totals;
  QHash<QString, int> counts;
  QStringList teams;  // in series order, best boat first
  for (const gErgInhType& boat : results) {
    const QString& team = teamOf[boat.ID];
    const int count = ++counts[team];
    if (count == 1) {
      teams.append(team);
      totals[team] = boat.gPunkte;
    } else if (count <= required) {
      totals[team] += boat.gPunkte;
    }
  }
  for (const QString& team : teams) {
    if (counts[team] < required) {
      throw ERaceCalculationError(QStringLiteral("[E:713] Too few yachts in team %1 (%2/%3)")
                                      .arg(team, QString::number(counts[team]), QString::number(required)));
    }
  }
  for (gErgInhType& boat : results) {
    boat.tPunkte = totals.value(teamOf[boat.ID]);
  }
  const int sign = data.pktsystemSign;
  std::stable_sort(results.begin(), results.end(), [&](const gErgInhType& a, const gErgInhType& b) {
    const std::int64_t ta = sign * PointsKey(a.tPunkte);
    const std::int64_t tb = sign * PointsKey(b.tPunkte);
    if (ta != tb) {
      return ta < tb;
    }
    if (teamOf[a.ID] != teamOf[b.ID]) {
      return teamOf[a.ID] < teamOf[b.ID];
    }
    return sign * PointsKey(a.gPunkte) < sign * PointsKey(b.gPunkte);
  });
  for (std::size_t i = 0; i < results.size(); ++i) {
    const bool same = i > 0 && PointsKey(results[i].tPunkte) == PointsKey(results[i - 1].tPunkte);
    results[i].tPlatz = i == 0 ? 1 : same ? results[i - 1].tPlatz : results[i - 1].tPlatz + 1;
  }
}

}  // namespace

QString SeriesCalculation(const TData_RaceFile& store, const QString& groupId, const QString& special,
                          const QString& wettfahrten, gDataType& data, gErgType& results, bool teamsOnly,
                          SeriesExplanations* explanations) {
  data = gDataType();
  results.clear();
  if (explanations != nullptr) {
    explanations->clear();
  }
  return ErrorTextOf([&] { Series(store, groupId, special, data, results, explanations).run(wettfahrten, teamsOnly); });
}

QString TeamCalculation(const TData_RaceFile& store, const QString& groupId, const QString& special,
                        const QString& wettfahrten, gDataType& data, gErgType& results,
                        SeriesExplanations* explanations) {
  const QString error = SeriesCalculation(store, groupId, special, wettfahrten, data, results, true, explanations);
  if (!error.isEmpty()) {
    return error;
  }
  QHash<QString, std::vector<ScoreExplanation>> byId;
  for (std::size_t b = 0; explanations != nullptr && b < results.size(); ++b) {
    byId.insert(results[b].ID, std::move((*explanations)[b]));
  }
  const QString teamError = ErrorTextOf([&] { rankTeams(store, data, results); });
  // The teams' order is the boats' new order.
  for (std::size_t b = 0; explanations != nullptr && b < results.size(); ++b) {
    (*explanations)[b] = byId.take(results[b].ID);
  }
  return teamError;
}

bool HasRaceResult(const TData_RaceFile& store, const QString& entryId, int race) {
  return std::any_of(std::begin(kResultKeys), std::end(kResultKeys), [&](EntryKey key) {
    return !store.Getkey(entryId, EntryKeyName(key), race, 0).trimmed().isEmpty();
  });
}

Twettfahrtenliste RacesSailedSoFar(const TData_RaceFile& store, const QString& groupId) {
  return ScoringData::of(store)->racesSailedSoFar(groupId);
}

}  // namespace trg::core
