// The notes on ties under a series list: one per pair, in ranking order, in
// points (never places) with the list's decimal separator.
#include "core/lists/tie_notes.h"

#include <gtest/gtest.h>

namespace trg::core {
namespace {

// Builds a result row with its ID, its total points and, for a tied boat, the tie break it
// carries.
gErgInhType boat(const char* id, float points, std::optional<TieBreak> tie = std::nullopt) {
  gErgInhType row;
  row.ID = QString::fromLatin1(id);
  row.gPunkte = points;
  row.tieBreak = std::move(tie);
  return row;
}

// Builds a tie broken by one race: this boat's and the other boat's points in it, the race number
// (5 by default) and whether it was the last race.
TieBreak lastRace(const char* against, float own, float other, bool last = true, int race = 5) {
  TieBreak tie{TieRule::LastRace, QString::fromLatin1(against), {}};
  tie.race = race;
  tie.lastRace = last;
  tie.points = own;
  tie.pointsAgainst = other;
  return tie;
}

// Builds a tie broken by kept scores: the score and how many times each of the two boats kept it.
TieBreak keptScores(const char* against, float score, int times, int timesAgainst) {
  TieBreak tie{TieRule::KeptScores, QString::fromLatin1(against), {}};
  tie.score = score;
  tie.times = times;
  tie.timesAgainst = timesAgainst;
  return tie;
}

TEST(TieNotes, OneNotePerPairInPointsWithTheListsSeparator) {
  const struct {
    const char* name;
    gErgType boats;
    QChar decimalMark;
    QStringList notes;  // after the line that explains the mark
  } cases[] = {
      {"no tie, no notes", {boat("M 1", 3), boat("M 2", 4)}, u',', {}},
      {"the last race decides, told once",
       {boat("M 1", 6, lastRace("M 2", 5, 6)), boat("M 2", 6, lastRace("M 1", 6, 5))},
       u',',
       {u"AUT 201 vor AUT 202 (punktgleich 6): A8.2, letzte Wettfahrt 5 gegen 6 Punkte"_qs}},
      {"an earlier race, half points, a decimal comma",
       {boat("M 1", 7.5f, lastRace("M 2", 1.5f, 2, false, 3)), boat("M 2", 7.5f, lastRace("M 1", 2, 1.5f, false, 3))},
       u',',
       {u"AUT 201 vor AUT 202 (punktgleich 7,5): A8.2, Wettfahrt 3 (die späteren gleich): 1,5 gegen 2 Punkte"_qs}},
      {"a decimal point where the list has one",
       {boat("M 1", 7.5f, keptScores("M 2", 1, 2, 1)), boat("M 2", 7.5f, keptScores("M 1", 1, 1, 2))},
       u'.',
       {u"AUT 201 vor AUT 202 (punktgleich 7.5): A8.1, gewertete Ergebnisse: 2 × 1 Punkt gegen 1 × 1 Punkt"_qs}},
      {"three boats pair by pair down the ranking",
       {boat("M 1", 6, lastRace("M 2", 1, 2)), boat("M 2", 6, lastRace("M 3", 2, 3)),
        boat("M 3", 6, lastRace("M 2", 3, 2)), boat("M 4", 9)},
       u',',
       {u"AUT 201 vor AUT 202 (punktgleich 6): A8.2, letzte Wettfahrt 1 gegen 2 Punkte"_qs,
        u"AUT 202 vor AUT 203 (punktgleich 6): A8.2, letzte Wettfahrt 2 gegen 3 Punkte"_qs}},
      {"still tied: neither is ahead",
       {boat("M 1", 3, TieBreak{TieRule::StillTied, u"M 2"_qs, {}}),
        boat("M 2", 3, TieBreak{TieRule::StillTied, u"M 1"_qs, {}})},
       u',',
       {u"AUT 201 und AUT 202 (punktgleich 3): A8, gleichauf"_qs}},
  };
  // Sail numbers go by position, so the first boat of a case is AUT 201, and so on. The doubled
  // space of the second sail number comes out single in every expected note.
  const std::vector<QString> sails = {u"AUT 201"_qs, u"AUT  202"_qs, u"AUT 203"_qs, u"AUT 204"_qs};
  // Both boats of a tied pair carry a tie break, yet each pair gives one note, taken from the
  // higher-ranked boat. In the three-boat case, M 3's own break is never printed.
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    QStringList lines = TieNoteLines(row.boats, sails, row.decimalMark);
    if (row.notes.isEmpty()) {
      // No tie gives no lines at all, not even the explaining line.
      EXPECT_TRUE(lines.isEmpty());
      continue;
    }
    ASSERT_FALSE(lines.isEmpty());
    // The first line explains the notes and is removed before the rest are compared in order. 7.5
    // points print as 7,5 or 7.5, as the given mark says.
    EXPECT_TRUE(lines.takeFirst().startsWith(u"t) punktgleich"));
    EXPECT_EQ(lines, row.notes);
  }
}

}  // namespace
}  // namespace trg::core
