// A jury decision previewed without changing the regatta, then applied: the
// preview's standings are those the series has after applying it.
#include "core/races/jury_decision.h"

#include "core/scoring/scoring_request.h"
#include "support/regatta_builder.h"

#include <gtest/gtest.h>

namespace trg::core {
namespace {

// Four boats of one class over three races.
test::RegattaBuilder classRegatta() {
  // Three races with "Klasse" as the regatta type make this a class regatta, and all four boats
  // sit in the single group G 1.
  test::RegattaBuilder regatta(3);
  regatta.master(u"Zentral_TRGTyp", QStringLiteral("Klasse"));
  regatta.group(QStringLiteral("G 1"), QStringLiteral("Class"));
  // Row i holds the places of boat M i+1 in races one to three. Summed, M 1 has 4, M 2 has 6, M 3
  // has 8 and M 4 has 12, so M 2 ranks second before any decision, as DsqMovesTheRanks checks.
  const QStringList places[] = {{u"1"_qs, u"2"_qs, u"1"_qs},
                                {u"2"_qs, u"1"_qs, u"3"_qs},
                                {u"3"_qs, u"3"_qs, u"2"_qs},
                                {u"4"_qs, u"4"_qs, u"4"_qs}};
  for (int i = 0; i < 4; ++i) {
    const QString id = QStringLiteral("M %1").arg(i + 1);
    regatta.entry(id, QString::number(100 + i)).results(id, places[i]);
  }
  return regatta;
}

// Every case concerns hearing "3", boat M 1 and the number 3, and only kind, code, points and
// redress vary. The record's "before" is "1" in every case, matching M 1's place in race three.
JuryDecision decided(DecisionKind kind, const QString& code, const QString& points, RedressKind redress) {
  return {u"3"_qs, 3, u"M 1"_qs, kind, code, points, redress};
}

TEST(JuryDecision, PreviewIsTheSeriesAfterApplying) {
  // The cases are a scoring code, points given as text with a decimal comma, redress over all
  // races, redress with a value, and "-" as the code for reinstating.
  const std::pair<const char*, JuryDecision> cases[] = {
      {"DSQ", decided(DecisionKind::Code, u"DSQ"_qs, {}, RedressKind::Individual)},
      {"a penalty of points", decided(DecisionKind::Points, {}, u"2,5"_qs, RedressKind::Individual)},
      {"redress (a)", decided(DecisionKind::Redress, {}, {}, RedressKind::AllRaces)},
      {"redress (c)", decided(DecisionKind::Redress, {}, u"1"_qs, RedressKind::Individual)},
      {"reinstated", decided(DecisionKind::Code, u"-"_qs, {}, RedressKind::Individual)},
  };
  for (const auto& [name, decision] : cases) {
    SCOPED_TRACE(name);
    test::RegattaBuilder regatta = classRegatta();
    TData_RaceFile& store = regatta.store();
    // The store is serialised before previewing so that any write by PreviewDecision shows up as a
    // difference.
    const QByteArray before = store.document().serialize();
    const std::vector<GroupPreview> preview = PreviewDecision(store, decision);
    EXPECT_EQ(store.document().serialize(), before);  // showing never writes
    ASSERT_EQ(preview.size(), 1u);
    ASSERT_EQ(preview[0].error, QString());

    // A fixed time lets the record's "when" text be compared exactly, with seconds.
    ApplyDecision(store, decision, QDateTime(QDate(2026, 9, 20), QTime(18, 5)));
    const ScoredGroup after = ScoreGroup(store, u"G 1"_qs, ScoringRequest{});
    ASSERT_EQ(preview[0].rows.size(), after.seriesBoats.size());
    // Preview rows are compared by position, so they must come in the same order as the series
    // standings ScoreGroup returns.
    for (std::size_t i = 0; i < after.seriesBoats.size(); ++i) {
      SCOPED_TRACE(after.seriesBoats[i].ID.toStdString());
      EXPECT_EQ(preview[0].rows[i].entryId, after.seriesBoats[i].ID);
      EXPECT_EQ(preview[0].rows[i].rankAfter, after.seriesBoats[i].gPlatz);
      EXPECT_FLOAT_EQ(preview[0].rows[i].totalAfter, after.seriesBoats[i].gPunkte);
    }
    // Each case builds a fresh regatta, so exactly one record means applying wrote one.
    const std::vector<JuryRecord> records = JuryRecords(store);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].hearing, u"3");
    EXPECT_EQ(records[0].before, u"1");
    EXPECT_EQ(records[0].decision, DecisionText(decision));
    EXPECT_EQ(records[0].when, u"2026-09-20 18:05:00");
  }
}

TEST(JuryDecision, DsqMovesTheRanks) {
  test::RegattaBuilder regatta = classRegatta();
  const std::vector<GroupPreview> preview =
      PreviewDecision(regatta.store(), decided(DecisionKind::Code, u"DSQ"_qs, {}, RedressKind::Individual));
  ASSERT_EQ(preview.size(), 1u);
  // front() is the top of the new standings: with M 1 disqualified in race three, M 2 moves from
  // second to first.
  const PreviewRow& leader = preview[0].rows.front();
  EXPECT_EQ(leader.entryId, u"M 2");
  EXPECT_EQ(leader.rankBefore, 2);
  EXPECT_EQ(leader.rankAfter, 1);
  EXPECT_TRUE(leader.moved());
}

}  // namespace
}  // namespace trg::core
