// The text forms of positions and directions, and the geometry between
// positions, against values worked by hand.
#include "core/courses/trg_gpscalculation.h"

#include <gtest/gtest.h>

#include <cmath>

namespace trg::core {
namespace {

// Pi to the precision of a double, used to turn the radians returned into degrees for the checks.
constexpr double kPi = 3.1415926535897932385;

// The text form is strict. It is a letter, a blank, degrees with two digits for latitude and three
// for longitude, "°", minutes with three decimals after a point, and "'".
TEST(GpsCalculation, CoordinateTexts) {
  struct Case {
    const char* name;
    QString text;
    bool latitude;
    std::optional<double> degrees;  // none: the text fails
  };
  // A lower-case letter passes. A comma, a missing minute sign, a blank among the digits, the
  // other axis's letter, 60 minutes or more, and anything past 90° latitude or 180° longitude all
  // fail.
  const Case cases[] = {
      {"a lower-case n", u"n 47°30.000'"_qs, true, 47.5},
      {"south", u"S 47°30.000'"_qs, true, -47.5},
      {"a comma for the minutes' point", u"N 47°30,000'"_qs, true, std::nullopt},
      {"eleven characters", u"N 47°30.000"_qs, true, std::nullopt},
      {"a blank among the digits", u"N 4 °30.000'"_qs, true, std::nullopt},
      {"E for a latitude", u"E 47°30.000'"_qs, true, std::nullopt},
      {"the pole", u"N 90°00.000'"_qs, true, 90},
      {"beyond the pole", u"N 90°00.001'"_qs, true, std::nullopt},
      {"99 degrees", u"N 99°99.999'"_qs, true, std::nullopt},
      {"west", u"W 009°15.000'"_qs, false, -9.25},
      {"minutes past 60", u"E 009°75.000'"_qs, false, std::nullopt},
      {"60 minutes, which are no way of writing a whole degree", u"N 54°60.000'"_qs, true, std::nullopt},
      {"the last thousandth of a minute", u"N 54°59.999'"_qs, true, 54 + 59.999 / 60},
      {"the date line", u"E 180°00.000'"_qs, false, 180},
      {"beyond the date line", u"W 180°00.060'"_qs, false, std::nullopt},
      {"a latitude text as a longitude", u"E 47°30.000'"_qs, false, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The output starts at 1234, so a failure can be shown to leave it untouched.
    double degrees = 1234;
    const int result = c.latitude ? LatitudeFromText(c.text, degrees) : LongitudeFromText(c.text, degrees);
    if (c.degrees) {
      EXPECT_EQ(result, 0);
      EXPECT_NEAR(degrees, *c.degrees, 1e-12);
    } else {
      EXPECT_NE(result, 0);
      EXPECT_EQ(degrees, 1234);
    }
  }
}

// Positions typed on the command line: the text form, degrees and minutes
// written the other ways people write them, decimal degrees with "." or ",".
TEST(GpsCalculation, TypedPositions) {
  struct Case {
    const char* name;
    QString text;
    bool latitude;
    std::optional<double> degrees;  // none: the text fails
  };
  // Typed positions are looser: the letter may come first or last, with blanks around it, and
  // minutes may use a comma or drop their sign. For example "E13°02.4" is 13 + 2.4 / 60 = 13.04.
  // Plain decimal degrees carry the hemisphere in their sign.
  const Case cases[] = {
      {"the text form", u"N 47°51.000'"_qs, true, 47.85},
      {"no blank after the letter", u"N47°51.000'"_qs, true, 47.85},
      {"the letter last", u"47°51.000'N"_qs, true, 47.85},
      {"the letter last with blanks", u" 47° 51.5' s "_qs, true, -(47 + 51.5 / 60)},
      {"a decimal comma in the minutes", u"47°51,5'N"_qs, true, 47 + 51.5 / 60},
      {"no minute sign", u"E13°02.4"_qs, false, 13.04},
      {"a decimal comma", u"47,5"_qs, true, 47.5},
      {"a decimal point", u"-13.25"_qs, false, -13.25},
      {"two letters", u"N 47°51.000'N"_qs, true, std::nullopt},
      {"no letter", u"47°51.000'"_qs, true, std::nullopt},
      {"a longitude letter for a latitude", u"47°51.000'E"_qs, true, std::nullopt},
      {"minutes past 60", u"47°61.000'N"_qs, true, std::nullopt},
      {"beyond the pole", u"91°00.000'N"_qs, true, std::nullopt},
      {"two commas", u"47,5,1"_qs, true, std::nullopt},
      {"a comma and a point", u"4,7.5"_qs, true, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The same 1234 guard shows that failing input writes nothing.
    double degrees = 1234;
    const int result = c.latitude ? ReadLatitude(c.text, degrees) : ReadLongitude(c.text, degrees);
    if (c.degrees) {
      EXPECT_EQ(result, 0);
      EXPECT_NEAR(degrees, *c.degrees, 1e-12);
    } else {
      EXPECT_NE(result, 0);
      EXPECT_EQ(degrees, 1234);
    }
  }
}

// Writing rounds to a thousandth of a minute. -1e-7 rounds to zero and is written "N", not "S".
TEST(GpsCalculation, CoordinatesWritten) {
  EXPECT_EQ(LatitudeToText(-47.5), u"S 47°30.000'");
  EXPECT_EQ(LatitudeToText(90), u"N 90°00.000'");
  EXPECT_EQ(LatitudeToText(-1e-7), u"N 00°00.000'");
  EXPECT_EQ(LongitudeToText(9.25), u"E 009°15.000'");
  EXPECT_EQ(LongitudeToText(-180), u"W 180°00.000'");
  // Counts of thousandths of a minute that end in exactly one half go to the
  // even count.
  EXPECT_EQ(LatitudeToText(0.5 / 60000), u"N 00°00.000'");
  // The counts round half to even. 1.5 thousandths become 2, and 2820000.5 thousandths become
  // 2820000, which is exactly 47°.
  EXPECT_EQ(LatitudeToText(1.5 / 60000), u"N 00°00.002'");
  EXPECT_EQ(LatitudeToText(2820000.5 / 60000), u"N 47°00.000'");
  // Out of range, or what a 32-bit count could not hold: no text at all.
  EXPECT_EQ(LatitudeToText(100), QString());
  EXPECT_EQ(LatitudeToText(-90.001), QString());
  EXPECT_EQ(LongitudeToText(1e12), QString());
  EXPECT_EQ(LongitudeToText(std::nan("")), QString());
  // The text keeps a thousandth of a minute, so reading it back lands within half of one, 0.5 /
  // 60000 degrees, of the value written.
  for (const double degrees : {-89.999991, -33.3333, 0.0, 12.3456789, 89.9995}) {
    SCOPED_TRACE(degrees);
    double back = 0;
    ASSERT_EQ(LatitudeFromText(LatitudeToText(degrees), back), 0);
    EXPECT_NEAR(back, degrees, 0.5 / 60000 + 1e-12);
  }
}

// Directions are read in degrees and returned in radians, reduced into one turn. 725 gives 725 -
// 720 = 5 and -90 gives 270. A whole number of turns gives 360 when positive and 0 when negative.
// Huge values still reduce; letters, empty text and infinity fail.
TEST(GpsCalculation, DirectionsAndDistances) {
  struct Case {
    const char* name;
    QString text;
    std::optional<double> degrees;
  };
  const Case cases[] = {
      {"-90", u"-90"_qs, 270},
      {"360 stays 360", u"360"_qs, 360},
      {"725", u"725"_qs, 5},
      {"720", u"720"_qs, 360},
      {"-360", u"-360"_qs, 0},
      {"blanks around", u" 45.5 "_qs, 45.5},
      {"1e300, a whole number of turns", u"1e300"_qs, 360},
      {"-1e300", u"-1e300"_qs, 0},
      {"1e20", u"1e20"_qs, 280},
      {"-1e20", u"-1e20"_qs, 80},
      {"letters", u"NW"_qs, std::nullopt},
      {"empty", QString(), std::nullopt},
      {"infinity", u"1e999"_qs, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    double radians = -1;
    if (c.degrees) {
      ASSERT_EQ(DirectionFromText(c.text, radians), 0);
      EXPECT_NEAR(radians * 180 / kPi, *c.degrees, 1e-9);
    } else {
      EXPECT_NE(DirectionFromText(c.text, radians), 0);
    }
  }
  // A negative distance fails and keeps the value from the earlier read.
  double value = -1;
  EXPECT_EQ(DistanceFromText(u"2.5"_qs, value), 0);
  EXPECT_EQ(value, 2.5);
  EXPECT_NE(DistanceFromText(u"-0.1"_qs, value), 0);
  EXPECT_EQ(value, 2.5);
  // CompassDegrees reduces into 0 to under 360. For the 32-bit minimum: 2147483648 = 5965232 × 360
  // + 128, so the result is 360 - 128 = 232.
  EXPECT_EQ(CompassDegrees(370), 10);
  EXPECT_EQ(CompassDegrees(-2147483648.0), 232);
  EXPECT_EQ(CompassDegrees(360), 0);
  EXPECT_EQ(CompassDegrees(-90), 270);
}

// The same point gives distance 0 and course 0. One minute of latitude north is one nautical mile
// at course 0. One degree west along the equator is 60 miles at exactly 270.
TEST(GpsCalculation, CourseAndDistance) {
  const CourseAndDistanceResult same = CourseAndDistance({54.5, 10.2}, {54.5, 10.2});
  EXPECT_EQ(same.distance, 0);
  EXPECT_EQ(same.course, 0);
  const CourseAndDistanceResult north = CourseAndDistance({54, 10}, {54 + 1.0 / 60, 10});
  EXPECT_NEAR(north.distance, 1.0, 1e-4);
  EXPECT_NEAR(north.course, 0, 1e-6);
  const CourseAndDistanceResult west = CourseAndDistance({0, 10}, {0, 9});
  EXPECT_NEAR(west.distance, 60.0, 1e-3);
  EXPECT_EQ(west.course, 270);
}

// A latitude change of only 5e-9 must not tilt the bearing: eastward is exactly pi/2 and the way
// back exactly 3pi/2. The same point twice has no bearing and fails.
TEST(GpsCalculation, BearingOfANearlyEastwardLegIsExact) {
  double bearing = 0;
  ASSERT_EQ(BearingBetween({1.0, 0.1}, {1.0 + 5e-9, 0.2}, bearing), 0);
  EXPECT_EQ(bearing, kPi / 2);
  ASSERT_EQ(BearingBetween({1.0, 0.2}, {1.0 - 5e-9, 0.1}, bearing), 0);
  EXPECT_EQ(bearing, 3 * kPi / 2);
  EXPECT_NE(BearingBetween({1.0, 0.2}, {1.0, 0.2}, bearing), 0);
}

// A leg sailed out and measured back gives its length and course again.
TEST(GpsCalculation, DestinationAndBackAgree) {
  struct Case {
    GeoPosition start;
    double distance;
    double course;
  };
  const Case cases[] = {
      {{54.5, 10.25}, 1.0, 0},  {{54.5, 10.25}, 2.5, 45},  {{54.5, 10.25}, 0.8, 135}, {{54.5, 10.25}, 3, 180},
      {{-33.9, 18.4}, 12, 225}, {{-33.9, 18.4}, 0.2, 270}, {{47.6, -122.3}, 25, 315}, {{0, 0}, 5, 359},
      {{60.1, 24.9}, 100, 90},  {{43.2, 5.3}, 0.05, 10},
  };
  // Each leg is sailed with DestinationPoint, its course given in radians, and then measured back.
  // The length must agree to 1e-3 miles, or relatively for legs over one mile.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.distance << " NM at " << c.course);
    GeoPosition end;
    ASSERT_EQ(DestinationPoint(c.start, c.distance, c.course * kPi / 180, end), 0);
    const CourseAndDistanceResult back = CourseAndDistance(c.start, end);
    EXPECT_NEAR(back.distance, c.distance, 1e-3 * std::max(1.0, c.distance));
    // The course is compared across the wrap at 360, so 359.9995 against 0 counts as 0.0005 apart.
    const double turn = std::fabs(back.course - c.course);
    EXPECT_LT(std::min(turn, 360 - turn), 1e-3);
  }
}

// A leg of zero length ends exactly at the start.
TEST(GpsCalculation, DestinationOfNoLegIsTheStartAndEndsForAnyCourse) {
  GeoPosition end{1, 2};
  EXPECT_EQ(DestinationPoint({54.5, 10.25}, 0, 1, end), 0);
  EXPECT_EQ(end.latitude, 54.5);
  EXPECT_EQ(end.longitude, 10.25);
  // A pole, a leg round half the earth, a course of 1e300 radians: each ends,
  // found or failed.
  (void)DestinationPoint({90, 0}, 10, 1, end);
  (void)DestinationPoint({54, 10}, 10000, 1, end);
  (void)DestinationPoint({54, 10}, 1, 1e300, end);
}

}  // namespace
}  // namespace trg::core
