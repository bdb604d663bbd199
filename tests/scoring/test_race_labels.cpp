// Race names and labels, first and last finish, course speeds.
#include "core/scoring/race_labels.h"

#include "support/regatta_builder.h"

#include <gtest/gtest.h>

namespace trg::core {
namespace {

// Five races: race 1 gets its own name, races 2 and 4 the group mark Q, race 5 the mark F, and
// race 3 nothing.
TEST(RaceLabels, TitlesAndLabels) {
  test::RegattaBuilder regatta(5);
  regatta.raceMaster(u"wettfahrtname", 1, QStringLiteral("Eröffnung"));
  // The Q races are numbered in race order within their mark, so race 2 shows Q1 and race 4 shows
  // Q2.
  for (const int race : {2, 4}) {
    regatta.raceMaster(u"wettfahrtgruppenkennzeichen", race, QStringLiteral("Q"));
  }
  // The only race marked F shows the bare mark, with no number.
  regatta.raceMaster(u"wettfahrtgruppenkennzeichen", 5, QStringLiteral("F"));
  struct Case {
    int race;
    Language language;
    const char16_t* title;
    const char16_t* label;
  };
  // A race without a name keeps its number title in each language. Race -1 shows Pre as its label
  // and a Pre- title, while 0 and -2 fall back to the number as text for both title and label.
  const Case cases[] = {
      {1, Language::German, u"Eröffnung", u"1.Wf"},
      {3, Language::German, u"3. Wettfahrt", u"3.Wf"},
      {3, Language::English, u"3. Race", u"3.R."},
      {2, Language::German, u"2. Wettfahrt", u"Q1"},
      {4, Language::German, u"4. Wettfahrt", u"Q2"},
      {5, Language::German, u"5. Wettfahrt", u"F"},
      {-1, Language::German, u"Pre-. Wettfahrten", u"Pre"},
      {-1, Language::English, u"Pre-. Races", u"Pre"},
      {0, Language::German, u"0", u"0"},
      {-2, Language::German, u"-2", u"-2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.race);
    EXPECT_EQ(RaceTitle(regatta.store(), c.race, c.language), QString::fromUtf16(c.title));
    EXPECT_EQ(RaceLabel(regatta.store(), c.race, c.language), QString::fromUtf16(c.label));
  }
}

// M 3 finishes earliest, at 10:20, but has TonnenBisZumZiel 1; M 4 has no result at all.
TEST(RaceLabels, FirstLastFinishAndCourseSpeed) {
  test::RegattaBuilder regatta(1);
  regatta.group(QStringLiteral("G 1"), QStringLiteral("Class"));
  regatta.entry(QStringLiteral("M 1"), QStringLiteral("1"))
      .results(QStringLiteral("M 1"), {QStringLiteral("11:00:00")});
  regatta.entry(QStringLiteral("M 2"), QStringLiteral("2"))
      .results(QStringLiteral("M 2"), {QStringLiteral("10:30:00")});
  regatta.entry(QStringLiteral("M 3"), QStringLiteral("3"))
      .results(QStringLiteral("M 3"), {QStringLiteral("10:20:00")});
  regatta.set(u"M 3", u"TonnenBisZumZiel", 1, 0, QStringLiteral("1"));  // stopped at a mark
  regatta.entry(QStringLiteral("M 4"), QStringLiteral("4"));            // still racing
  // The first finish is M 2's 10:30, not M 3's earlier time, so a boat stopped at a mark does not
  // count as a finisher here.
  const FirstLastFinish finish = FirstAndLastFinish(regatta.store(), 1, QStringLiteral("G 1"));
  EXPECT_EQ(finish.first, u"10:30:00");
  EXPECT_EQ(finish.last, u"11:00:00");

  // Without a course length the statistics fail with an error that names the race by its German
  // label.
  EXPECT_EQ(CourseSpeedStatistics(regatta.store(), QStringLiteral("G 1"), 1, Language::German).error,
            u"Error: RO course length=\"\" in 1.Wf");
  regatta.raceMaster(u"wettfahrtbahnl", 1, QStringLiteral("3"));
  regatta.raceMaster(u"Zentral_Tonnenwertung", 1, QStringLiteral("Y"));
  const CourseSpeed speed = CourseSpeedStatistics(regatta.store(), QStringLiteral("G 1"), 1, Language::German);
  EXPECT_EQ(speed.error, u"");
  EXPECT_DOUBLE_EQ(speed.maximum, 6.0);  // 3 NM in 30 minutes
  // The slowest finisher takes 60 minutes for the same 3 NM.
  EXPECT_DOUBLE_EQ(speed.minimum, 3.0);
  // The mean of 6 and 3 alone: M 3, stopped at a mark, adds no speed.
  EXPECT_DOUBLE_EQ(speed.mean, 4.5);
  EXPECT_EQ(speed.notFinished, 1);
}

}  // namespace
}  // namespace trg::core
