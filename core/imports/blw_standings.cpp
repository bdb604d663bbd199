// Nett points are compared to the decimals the file writes them with; ranks
// within the group the competitor's standing is in. Each group is scored
// once, over its complete races, as `trg-cli score` scores it.
#include "core/imports/blw_standings.h"

#include "core/scoring/scoring_request.h"

#include <cmath>

namespace trg::core {

namespace {

// Rounds both values to the number of decimals after the dot in the file's text. For "12.5" the
// scale is 10, so 12.49 and 12.5 both round to 125 and agree; text without a dot compares whole
// numbers.
bool samePoints(double ours, const QString& theirs) {
  const qsizetype dot = theirs.indexOf(u'.');
  const int decimals = dot < 0 ? 0 : static_cast<int>(theirs.size() - dot - 1);
  const double scale = std::pow(10.0, decimals);
  return std::llround(ours * scale) == std::llround(theirs.toDouble() * scale);
}

// The 'g' format with at most eight significant digits, trailing zeros dropped.
QString points(double value) { return QString::number(value, 'g', 8); }

// The races whose points or discards differ: the reason of a difference.
QString raceDifferences(const BlwSeries& series, const QString& handle, const gErgInhType& boat,
                        const gDataType& data) {
  QStringList races;
  // wErgs and wettfahrtnummern run in parallel: position k holds the race numbered
  // wettfahrtnummern[k], a 1-based index into series.races as sorted by rank. Numbers outside the
  // file's races are skipped.
  for (std::size_t k = 0; k < boat.wErgs.size() && k < data.wettfahrtnummern.size(); ++k) {
    const int number = data.wettfahrtnummern[k];
    if (number < 1 || number > static_cast<int>(series.races.size())) {
      continue;
    }
    const BlwResult result = series.results.value(BlwResultKey(handle, series.races[number - 1].handle));
    const gErgWfErg& ours = boat.wErgs[k];
    const bool discarded = ours.gestrichen == Streichung::_ja;
    const bool theirsDiscarded = result.field(u"rdisc") == u"1";
    // A race differs when its points differ at the file's decimals or when only one side discards
    // it.
    if (!samePoints(ours.wPunkte, result.field(u"rpts")) || discarded != theirsDiscarded) {
      const QString code = result.field(u"rcod");
      races.append(QStringLiteral("race %1%2: file %3%4, here %5%6")
                       .arg(number)
                       .arg(code.isEmpty() ? QString() : u" ("_qs + code + u')')
                       .arg(result.field(u"rpts"), theirsDiscarded ? u" discarded"_qs : QString())
                       .arg(points(ours.wPunkte), discarded ? u" discarded"_qs : QString()));
    }
  }
  // When no race differs, the totals can still rank apart, which leaves the tie-break.
  return races.isEmpty() ? QStringLiteral("every race scores the same; the tie-break differs") : races.join(u"; ");
}

}  // namespace

BlwAgreement CompareBlwStandings(const TData_RaceFile& store, const BlwSeries& series, const BlwImported& imported) {
  BlwAgreement agreement;
  // Each group is scored at most once, on the first competitor met in it; the cached result, error
  // included, serves the group's other competitors.
  QHash<QString, ScoredGroup> scored;
  for (const BlwCompetitor& c : series.competitors) {
    const QString rank = c.field(u"comprank");
    const QString entry = imported.entryOf.value(c.handle);
    // Competitors without a stored rank, or not taken in as an entry, are not counted.
    if (rank.isEmpty() || entry.isEmpty()) {
      continue;
    }
    const QString group = imported.groupOf.value(c.handle);
    if (!imported.scorable.value(group)) {
      continue;
    }
    auto it = scored.find(group);
    if (it == scored.end()) {
      it = scored.insert(group, ScoreGroup(store, group, ScoringRequest{}));
      if (!it->error.isEmpty()) {
        // The error is noted only when the group is first scored, so it appears once per group.
        agreement.notCompared.append(store.Getkey(group, u"Name") + u": "_qs + it->error);
      }
    }
    if (!it->error.isEmpty()) {
      continue;
    }
    // A competitor counts as compared even when it then turns out to be missing from the series
    // result.
    ++agreement.compared;
    const auto boat = std::find_if(it->seriesBoats.begin(), it->seriesBoats.end(),
                                   [&](const gErgInhType& b) { return b.ID == entry; });
    if (boat == it->seriesBoats.end()) {
      agreement.differences.append(QStringLiteral("%1: not in the series result").arg(c.field(u"compsailno")));
      continue;
    }
    const QString nett = c.field(u"compnett");
    // Agreement needs the same rank; nett points are checked only when the file holds them.
    if (boat->gPlatz == rank.toInt() && (nett.isEmpty() || samePoints(boat->gPunkte, nett))) {
      ++agreement.agreed;
      continue;
    }
    agreement.differences.append(QStringLiteral("%1: file rank %2 with %3, here %4 with %5: %6")
                                     .arg(c.field(u"compsailno"), rank, nett)
                                     .arg(boat->gPlatz)
                                     .arg(points(boat->gPunkte))
                                     .arg(raceDifferences(series, c.handle, *boat, it->series)));
  }
  // Lists every group marked unscorable, whether or not any of its competitors had standings.
  for (auto it = imported.scorable.cbegin(); it != imported.scorable.cend(); ++it) {
    if (!it.value()) {
      agreement.notCompared.append(store.Getkey(it.key(), u"Name") +
                                   QStringLiteral(": its scoring system is not one this program has"));
    }
  }
  return agreement;
}

}  // namespace trg::core
