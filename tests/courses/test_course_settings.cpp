// The course windows' rules over a regatta: lists, shown fields, the stored
// constructed course, the copies, and the stored settings described.
#include "core/courses/course_settings.h"

#include "core/scoring/single_race.h"

#include "support/regatta_builder.h"

#include <gtest/gtest.h>

namespace trg::core {
namespace {

// A list of methods gathers every group that scores with any of them, in group order. So the
// ORCint list finds only G 1, and the Yardstick and B.A.Z. list finds G 2 and G 3.
TEST(CourseSettings, GroupsAndTheRacesTheySail) {
  test::RegattaBuilder regatta(3);
  regatta.group(u"G 1"_qs, u"IMS"_qs).group(u"G 2"_qs, u"Yardstick"_qs).group(u"G 3"_qs, u"B.A.Z."_qs);
  // Setting "freigabe" to "N" for race 2 of G 2 takes that race out of the races the group sails,
  // which is why the sailed list below is {1, 3}. Naming race 3 "Final" feeds the entry text.
  regatta.set(u"G 2", u"freigabe", 2, 0, u"N"_qs).raceMaster(u"wettfahrtname", 3, u"Final"_qs);
  EXPECT_EQ(CourseGroups(regatta.store(), {u"IMS"_qs}), QStringList{u"G 1"_qs});
  EXPECT_EQ(CourseGroups(regatta.store(), {u"Yardstick"_qs, u"Yardstick ÖSV"_qs, u"B.A.Z."_qs}),
            (QStringList{u"G 2"_qs, u"G 3"_qs}));
  EXPECT_EQ(SailedRaces(regatta.store(), u"G 2"_qs), (std::vector<int>{1, 3}));
  // An entry text is the race number in brackets followed by the race name, and RaceOfEntry reads
  // that number back. A text without the bracketed number gives race 1.
  EXPECT_EQ(RaceEntryText(regatta.store(), 3), u"(3) Final");
  EXPECT_EQ(RaceOfEntry(u"(3) Final"_qs), 3);
  EXPECT_EQ(RaceOfEntry(u"Final"_qs), 1);
  // BoundedMark clamps a mark index into the range from zero to kMaxCourseMark, so 150 lands on
  // the upper bound and -1 on zero.
  EXPECT_EQ(BoundedMark(150), kMaxCourseMark);
  EXPECT_EQ(BoundedMark(-1), 0);
}

// ORCint stores other words than the window shows. The kind "Constructed Course" is kept as
// "Variable Course", and the stored method depends on both the kind and the method shown.
TEST(CourseSettings, OrcIntMethodsAndFields) {
  EXPECT_EQ(StoredOrcIntKind(u"Constructed Course"_qs), u"Variable Course");
  EXPECT_EQ(ShownOrcIntKind(u"Variable Course"_qs), u"Constructed Course");
  // "Simple Inshore" stores the shown "time-on-distance" with "fix-wind-speed" added. A
  // TripleNumber kind stores "time-on-time" even with no method shown, and no kind stores no
  // method at all.
  EXPECT_EQ(StoredOrcIntMethod(u"Simple Inshore"_qs, u"time-on-distance"_qs), u"time-on-distance fix-wind-speed");
  EXPECT_EQ(StoredOrcIntMethod(u"TripleNumber Inshore"_qs, QString()), u"time-on-time");
  EXPECT_EQ(StoredOrcIntMethod(QString(), u"time-on-time"_qs), QString());
  // Reading back drops the added suffix for "Doublehanded". A performance-curve method has no
  // shown form under "Ocean Course", so it reads empty.
  EXPECT_EQ(ShownOrcIntMethod(u"Doublehanded"_qs, u"time-on-distance fix-wind-speed"_qs), u"time-on-distance");
  EXPECT_EQ(ShownOrcIntMethod(u"Ocean Course"_qs, u"time-on-distance performance-curve"_qs), QString());

  // Each case gives the kind, the stored method and whether marks are scored, with the seven
  // expected flags in the order named on the field.
  struct Case {
    const char* kind;
    const char* method;
    bool markScoring;
    OrcIntFields shown;  // method, windRange, windSpeed, scratchBoat, courseLength, mark, legs
  };
  // Under "Ocean Course", fix-wind-speed adds scratch boat and course length to what time-on-time
  // shows, and mark scoring adds the mark. A TripleNumber kind shows only the wind range. A
  // constructed course shows legs instead of length and mark.
  const Case cases[] = {
      {"Ocean Course", "time-on-time", true, {true, false, true, false, false, false, false}},
      {"Ocean Course", "time-on-distance fix-wind-speed", true, {true, false, true, true, true, true, false}},
      {"Ocean Course", "time-on-distance fix-wind-speed", false, {true, false, true, true, true, false, false}},
      {"Simple Offshore", "time-on-distance", true, {true, false, false, false, true, true, false}},
      {"TripleNumber Offshore", "", false, {false, true, false, false, false, false, false}},
      {"Constructed Course", "time-on-distance fix-wind-speed", true, {true, false, true, true, false, false, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind << ", " << c.method << ", " << c.markScoring);
    // Both sides are packed into arrays, so a failing case prints all seven flags next to each
    // other.
    const OrcIntFields shown = OrcIntFieldsShown(QString::fromUtf8(c.kind), QString::fromUtf8(c.method), c.markScoring);
    EXPECT_EQ((std::array{shown.method, shown.windRange, shown.windSpeed, shown.scratchBoat, shown.courseLength,
                          shown.mark, shown.legs}),
              (std::array{c.shown.method, c.shown.windRange, c.shown.windSpeed, c.shown.scratchBoat,
                          c.shown.courseLength, c.shown.mark, c.shown.legs}));
  }
}

// A "PLS" handicap hides the method but shows the course length and, with mark scoring, the mark.
// A triple-number handicap shows method and wind range but neither length nor mark. No handicap
// shows no method.
TEST(CourseSettings, OrcClubAndYardstickFields) {
  const OrcClubFields pls = OrcClubFieldsShown(u"PLS doublehanded"_qs, u"time-on-time"_qs, true);
  EXPECT_FALSE(pls.method);
  EXPECT_TRUE(pls.courseLength);
  EXPECT_TRUE(pls.mark);
  const OrcClubFields triple = OrcClubFieldsShown(u"Triple Number Inshore"_qs, u"time-on-time"_qs, true);
  EXPECT_TRUE(triple.method && triple.windRange);
  EXPECT_FALSE(triple.courseLength || triple.mark);
  EXPECT_FALSE(OrcClubFieldsShown(QString(), QString(), true).method);
  // Yardstick hides the sea mile factor for time-on-time. Time-on-distance shows the mark field
  // only when marks are scored.
  EXPECT_FALSE(YardstickFieldsShown(u"time-on-time"_qs, true).factor);
  EXPECT_TRUE(YardstickFieldsShown(u"time-on-distance"_qs, true).mark);
  EXPECT_FALSE(YardstickFieldsShown(u"time-on-distance"_qs, false).mark);
}

// The stored leg count is capped when read: two billion reads as kMaxConstructedLegs legs, and a
// count that is not a number reads as no legs.
TEST(CourseSettings, StoredCourseIsBoundedAndWritesOnlyChanges) {
  test::RegattaBuilder regatta(1);
  regatta.group(u"G 1"_qs, u"IMS"_qs);
  TData_RaceFile& store = regatta.store();
  store.Setkey(u"G 1", u"IMS_Spez_schenkelanzahl", 1, 0, u"2000000000"_qs);
  EXPECT_EQ(ReadStoredCourse(store, u"G 1"_qs, 1).legs.size(), static_cast<std::size_t>(kMaxConstructedLegs));
  store.Setkey(u"G 1", u"IMS_Spez_schenkelanzahl", 1, 0, u"x"_qs);
  EXPECT_TRUE(ReadStoredCourse(store, u"G 1"_qs, 1).legs.empty());

  // ResizeCourse with two legs leaves room for points up to index 2. One point and one leg are
  // filled in, and the stored grid must read back equal, empty cells included.
  CourseGrid grid;
  ResizeCourse(grid, 2);
  grid.points[2] = {u"N 54°00.000'"_qs, u"E 010°00.000'"_qs};
  grid.legs[1] = {u"1.5"_qs, u"90"_qs, u"45"_qs, u"0.3"_qs, u"180"_qs};
  StoreCourse(store, u"G 1"_qs, 1, grid);
  EXPECT_EQ(ReadStoredCourse(store, u"G 1"_qs, 1), grid);
  // After the save the store is clean. Storing the very same grid again must leave it clean, so
  // StoreCourse writes only the values that differ.
  ASSERT_TRUE(store.savefile());
  StoreCourse(store, u"G 1"_qs, 1, grid);
  EXPECT_FALSE(store.IsChanged());
}

// A copy carries the course length of every mark the source holds, not only mark 0, for ORC club
// and for ORCint alike.
TEST(CourseSettings, CopiesCarryEveryMarksLength) {
  test::RegattaBuilder regatta(2);
  regatta.group(u"G 1"_qs, u"ORC"_qs)
      .group(u"G 2"_qs, u"ORC"_qs)
      .group(u"G 3"_qs, u"IMS"_qs)
      .group(u"G 4"_qs, u"IMS"_qs);
  TData_RaceFile& store = regatta.store();
  // Race 1 of G 1 (ORC club) and of G 3 (ORCint) get lengths at marks 0, 21 and 99.
  for (const auto& [mark, length] : {std::pair{0, "12.5"}, {21, "9"}, {99, "1.25"}}) {
    store.Setkey(u"G 1", u"ORC_Course_Length", 1, mark, QString::fromLatin1(length));
    store.Setkey(u"G 3", u"IMS_Spez_Course_Length", 1, mark, QString::fromLatin1(length));
  }
  store.Setkey(u"G 2", u"ORC_Course_Length", 2, 50, u"7"_qs);  // no length at mark 50 in the source
  // The ORC club settings of G 1 race 1 go to G 2 in races 1 and 2. The last argument names the
  // target groups and the target races.
  CopyOrcClubCourseSettings(store, u"G 1"_qs, 1, {u"PLS doublehanded"_qs, u"time-on-time"_qs, u"lo"_qs},
                            {{u"G 2"_qs}, {1, 2}});
  OrcIntCourseSettings orcInt{
      u"Ocean Course"_qs, u"time-on-distance fix-wind-speed"_qs, u"12"_qs, u"Real"_qs, u"lo"_qs, {}};
  // The ORCint settings go only to G 4 race 2, so G 4 race 1 must stay empty, as the last check
  // confirms.
  CopyOrcIntCourseSettings(store, u"G 3"_qs, 1, orcInt, {{u"G 4"_qs}, {2}});
  for (const int race : {1, 2}) {
    SCOPED_TRACE(race);
    EXPECT_EQ(store.Getkey(u"G 2", u"ORC_Handicap", race, 0), u"PLS doublehanded");
    EXPECT_EQ(store.Getkey(u"G 2", u"ORC_Course_Length", race, 21), u"9");
    EXPECT_EQ(store.Getkey(u"G 2", u"ORC_Course_Length", race, 99), u"1.25");
    // Mark 50 reads empty in both races: the copy clears marks the source leaves empty, which
    // removes the 7 set before.
    EXPECT_EQ(store.Getkey(u"G 2", u"ORC_Course_Length", race, 50), QString());
  }
  EXPECT_EQ(store.Getkey(u"G 4", u"IMS_Spez_Course_Length", 2, 0), u"12.5");
  EXPECT_EQ(store.Getkey(u"G 4", u"IMS_Spez_Course_Length", 2, 99), u"1.25");
  EXPECT_EQ(store.Getkey(u"G 4", u"IMS_Calculation_Method", 2, 0), u"time-on-distance fix-wind-speed");
  // The shown ORCint settings carry an empty constructed course, so the copied leg count is
  // written as "0".
  EXPECT_EQ(store.Getkey(u"G 4", u"IMS_Spez_schenkelanzahl", 2, 0), u"0");
  EXPECT_EQ(store.Getkey(u"G 4", u"IMS_Spez_Course_Length", 1, 0), QString());
}

// A constructed course copied to other groups can be described there without error, kind and legs
// intact.
TEST(CourseSettings, ConstructedCourseCopiedScores) {
  test::RegattaBuilder regatta(2);
  regatta.group(u"G 1"_qs, u"IMS"_qs).group(u"G 2"_qs, u"IMS"_qs).group(u"G 3"_qs, u"IMS"_qs);
  TData_RaceFile& store = regatta.store();
  CourseGrid grid;
  ResizeCourse(grid, 2);
  // There are two one-mile legs from a start point, the first heading 0° and the second 180°.
  // CalculateCoursePoints fills in the rest of the points and must return 2 before anything is
  // copied.
  grid.points[0] = {u"N 54°00.000'"_qs, u"E 010°00.000'"_qs};
  grid.legs[0] = {u"1.000"_qs, u"0"_qs, u"0"_qs, u"0.00"_qs, u"0"_qs};
  grid.legs[1] = {u"1.000"_qs, u"180"_qs, u"0"_qs, u"0.00"_qs, u"0"_qs};
  ASSERT_EQ(CalculateCoursePoints(grid), 2);
  const OrcIntCourseSettings shown{u"Constructed Course"_qs, u"time-on-time"_qs, QString(), u"Real"_qs, u"lo"_qs, grid};
  // The course is copied to G 2 and G 3 in races 1 and 2. The shown "Constructed Course" must be
  // described from there as the stored "Variable Course".
  CopyOrcIntCourseSettings(store, u"G 1"_qs, 1, shown, {{u"G 2"_qs, u"G 3"_qs}, {1, 2}});
  const CourseDescriptionResult described = DescribeCourse(store, u"G 3"_qs, 2);
  EXPECT_EQ(described.error, QString());
  EXPECT_EQ(described.course.kind, u"Variable Course");
  ASSERT_EQ(described.course.legs.size(), 2u);
  EXPECT_EQ(described.course.legs[1].course, 180);
  // The grid read from a target equals the shown one, including the points computed above.
  EXPECT_EQ(ReadStoredCourse(store, u"G 2"_qs, 1), grid);
}

// DescribeCourse reads a race's settings under the keys of its group's method and checks them,
// reporting the first bad value as the error.
TEST(CourseSettings, DescriptionByMethod) {
  test::RegattaBuilder regatta(1);
  regatta.group(u"G 1"_qs, u"Yardstick"_qs).group(u"G 2"_qs, u"Catstick"_qs).group(u"G 3"_qs, u"IMS"_qs);
  TData_RaceFile& store = regatta.store();
  store.Setkey(u"G 1", u"YS_Spez_Berechnungsart", 1, 0, u"time-on-distance"_qs);
  store.Setkey(u"G 1", u"YS_Spez_Course_Length", 1, 0, u"2,5"_qs);  // the store keeps "2.5"
  store.Setkey(u"G 1", u"YS_Spez_Course_Length", 1, 3, u"1.75"_qs);
  const CourseDescriptionResult yardstick = DescribeCourse(store, u"G 1"_qs, 1);
  EXPECT_EQ(yardstick.error, QString());
  EXPECT_EQ(yardstick.course.method, u"time-on-distance");
  // Lengths come back as pairs of mark and text, in mark order, only for marks that hold one. The
  // comma typed at mark 0 reads as a point.
  EXPECT_EQ(yardstick.course.lengths, (std::vector<std::pair<int, QString>>{{0, u"2.5"_qs}, {3, u"1.75"_qs}}));
  store.Setkey(u"G 1", u"YS_Spez_Course_Length", 1, 4, u"far"_qs);
  // A length that is not a number fails the description, naming its text and mark. The "%" in the
  // second text comes out just as typed.
  EXPECT_EQ(DescribeCourse(store, u"G 1"_qs, 1).error, u"invalid course length \"far\" at mark 4");
  store.Setkey(u"G 1", u"YS_Spez_Course_Length", 1, 4, u"a%2b"_qs);
  EXPECT_EQ(DescribeCourse(store, u"G 1"_qs, 1).error, u"invalid course length \"a%2b\" at mark 4");

  // Catstick periods alternate in the indices: wind class at 0, its end time at 1, the next class
  // at 2. The description joins them as "class until time", separated by commas.
  store.Setkey(u"G 2", u"Catstick-Berechnung", 1, 0, u"LW"_qs);
  store.Setkey(u"G 2", u"Catstick-Berechnung", 1, 1, u"12:00:00"_qs);
  store.Setkey(u"G 2", u"Catstick-Berechnung", 1, 2, u"MW"_qs);
  EXPECT_EQ(DescribeCourse(store, u"G 2"_qs, 1).course.wind, u"LW until 12:00:00, MW");
  // The default kind is a constructed course, which has no legs yet.
  EXPECT_TRUE(DescribeCourse(store, u"G 3"_qs, 1).error.startsWith(u"[E:648]"));
}

// A Catstick group fails on its missing wind periods until they are set;
// the last period holds until the finish whatever time was typed for it.
TEST(CourseSettings, CatstickGroupScoresOnceItsPeriodsAreSet) {
  // There is one entry with a finish time and Catstick values in rows 1 to 3. The group has no
  // wind periods yet.
  test::RegattaBuilder regatta(1);
  regatta.group(u"G 1"_qs, u"Catstick"_qs).entry(u"M 1"_qs, u"1"_qs).results(u"M 1"_qs, {u"11:00:00"_qs});
  regatta.set(u"M 1", u"Catstick", 1, 0, u"1000"_qs).set(u"M 1", u"Catstick", 2, 0, u"900"_qs);
  regatta.set(u"M 1", u"Catstick", 3, 0, u"800"_qs).set(u"M 1", u"MitSpi", 0, 0, u"N"_qs);
  TData_RaceFile& store = regatta.store();
  // score runs the single race calculation for race "1" and returns the computed time as text, or
  // the error text if there is one.
  const auto score = [&] {
    wDataType data;
    wErgType results;
    const QString error = SingleRaceCalculation(store, u"G 1"_qs, {}, u"1"_qs, data, results, false);
    return error.isEmpty() ? QString::number(results.front().berZeit) : error;
  };
  // Without stored periods the calculation fails with an error code.
  EXPECT_TRUE(score().startsWith(u"[E:638]")) << score().toStdString();
  // Two periods are stored. Reading back loses the time typed for the last one, because the last
  // period lasts until the finish.
  StoreCatstickPeriods(store, u"G 1"_qs, 1, {{u"LW"_qs, u"10:30:00"_qs}, {u"MW"_qs, u"12:00:00"_qs}});
  EXPECT_EQ(ReadCatstickPeriods(store, u"G 1"_qs, 1),
            (std::vector<CatstickPeriod>{{u"LW"_qs, u"10:30:00"_qs}, {u"MW"_qs, QString()}}));
  // With periods set, the same entry scores without an error code.
  EXPECT_FALSE(score().startsWith(u"[E:")) << score().toStdString();
  // Storing a shorter list clears what the longer one left behind, so index 2 reads empty
  // afterwards.
  StoreCatstickPeriods(store, u"G 1"_qs, 1, {{u"SW"_qs, QString()}});
  EXPECT_EQ(ReadCatstickPeriods(store, u"G 1"_qs, 1), (std::vector<CatstickPeriod>{{u"SW"_qs, QString()}}));
  EXPECT_EQ(store.Getkey(u"G 1", u"Catstick-Berechnung", 1, 2), QString());
  // A period's end typed as hours and minutes is that time of day.
  StoreCatstickPeriods(store, u"G 1"_qs, 1, {{u"LW"_qs, u"10:30"_qs}, {u"MW"_qs, QString()}});
  // An end typed as hours and minutes gains ":00" seconds when stored.
  EXPECT_EQ(store.Getkey(u"G 1", u"Catstick-Berechnung", 1, 1), u"10:30:00"_qs);
}

}  // namespace
}  // namespace trg::core
