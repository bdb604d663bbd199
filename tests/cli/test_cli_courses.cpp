// trg-cli end to end: a course set with `set` and shown with
// `course`, and the GPS geometry commands.
#include "support/cli_runner.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace trg::test {
namespace {

// Checks trg-cli's course and GPS commands end to end. Course tests start from kRegatta, which has
// two races, an IMS-scored G 1 and a yardstick-scored G 2. They write course values with trg-cli
// set through the fixture's set helper and read them back with course, as text and JSON. Bad
// arguments exit 2, and a course that cannot be worked out exits 1. The GPS tests need no file.
// Their commands take positions in decimal degrees or as hemisphere, degrees and minutes, accept
// decimal commas and refuse values out of range.
const QByteArray kRegatta =
    "[STAMMDATEN]\r\nanzahl_wettfahrten=2\r\n\r\n"
    "[G 1]\r\nName=ORCint\r\nWertungsart=IMS\r\n\r\n"
    "[G 2]\r\nName=Yardstick\r\nWertungsart=Yardstick\r\n\r\n"
    "[Counter]\r\nGruppen=2\r\n\r\n"
    "[FormatConversions]\r\nClassAndParticipationAssignments=DONE\r\nCertificatesIMSORCunificationV2=DONE\r\n\r\n";

// Each test starts from a fresh copy of kRegatta in its own TempFolder.
class CliCourses : public ::testing::Test {
 protected:
  void SetUp() override { folder.write(u"r.trg"_qs, kRegatta); }
  QString regatta() const { return folder.path(u"r.trg"_qs); }
  // Runs trg-cli set with the race and index passed as numbers and asserts success. Being a void
  // helper, a failed ASSERT here ends only the helper, and the calling test goes on.
  void set(const QString& group, const QString& key, int race, int index, const QString& value) {
    const CliRun run = runCli({u"set"_qs, regatta(), group, key, QString::number(race), QString::number(index), value});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  }

  TempFolder folder;
};

TEST_F(CliCourses, ConstructedCourseSetAndShown) {
  set(u"G 1"_qs, u"IMS-Handicap"_qs, 2, 0, u"Variable Course"_qs);
  set(u"G 1"_qs, u"IMS_Spez_schenkelanzahl"_qs, 2, 0, u"2"_qs);
  // Legs are addressed from index 1. Both are 1,5 NM long with wind 10°, the first on course 0°
  // and the second on 180°.
  for (const int leg : {1, 2}) {
    set(u"G 1"_qs, u"IMS_Spez_schenkel_laenge"_qs, 2, leg, u"1,5"_qs);
    set(u"G 1"_qs, u"IMS_Spez_schenkel_kursdir"_qs, 2, leg, leg == 1 ? u"0"_qs : u"180"_qs);
    set(u"G 1"_qs, u"IMS_Spez_schenkel_winddir"_qs, 2, leg, u"10"_qs);
  }
  set(u"G 1"_qs, u"IMS_Spez_schenkel_stromges"_qs, 2, 2, u"0.5"_qs);
  set(u"G 1"_qs, u"IMS_Spez_schenkel_stromdir"_qs, 2, 2, u"90"_qs);
  // Text output lists the race's kind and method, then one line per leg. A leg with no current set
  // prints 0.00 kn to 0°.
  const CliRun text = runCli({u"course"_qs, regatta(), u"--group"_qs, u"G 1"_qs, u"--race"_qs, u"2"_qs});
  ASSERT_EQ(text.exitCode, 0) << text.err.toStdString();
  EXPECT_EQ(text.out,
            u"group: G 1\nrace: 2\nscoring: IMS\nkind: Variable Course\nmethod: time-on-distance performance-curve\n"
            "wind: \nleg 1: 1.500 NM, course 0°, wind 10°, current 0.00 kn to 0°\n"
            "leg 2: 1.500 NM, course 180°, wind 10°, current 0.50 kn to 90°\n"_qs);

  const CliRun json =
      runCli({u"course"_qs, regatta(), u"--group"_qs, u"G 1"_qs, u"--race"_qs, u"2"_qs, u"--format"_qs, u"json"_qs});
  ASSERT_EQ(json.exitCode, 0) << json.err.toStdString();
  const QJsonObject course = QJsonDocument::fromJson(json.out.toUtf8()).object();
  EXPECT_EQ(course[u"group"].toString(), u"G 1");
  EXPECT_EQ(course[u"race"].toInt(), 2);
  EXPECT_EQ(course[u"kind"].toString(), u"Variable Course");
  const QJsonArray legs = course[u"legs"].toArray();
  ASSERT_EQ(legs.size(), 2);
  // JSON gives lengths and angles as numbers, so the 1,5 typed with a decimal comma comes back as
  // 1.5.
  EXPECT_EQ(legs[1].toObject()[u"length"].toDouble(), 1.5);
  EXPECT_EQ(legs[1].toObject()[u"angle"].toDouble(), 180);
  EXPECT_EQ(legs[1].toObject()[u"current"].toObject()[u"speed"].toDouble(), 0.5);
}

// Lengths are set at index 0 and 2 only, so the JSON lists two of them, the second tagged mark 2,
// and the unset index 1 is left out.
TEST_F(CliCourses, YardstickLengthsPerMark) {
  set(u"G 2"_qs, u"YS_Spez_Berechnungsart"_qs, 1, 0, u"time-on-distance"_qs);
  set(u"G 2"_qs, u"YS_Spez_Course_Length"_qs, 1, 0, u"8,5"_qs);
  set(u"G 2"_qs, u"YS_Spez_Course_Length"_qs, 1, 2, u"6.25"_qs);
  const CliRun run =
      runCli({u"course"_qs, regatta(), u"--group"_qs, u"G 2"_qs, u"--race"_qs, u"1"_qs, u"--format"_qs, u"json"_qs});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  const QJsonObject course = QJsonDocument::fromJson(run.out.toUtf8()).object();
  EXPECT_EQ(course[u"method"].toString(), u"time-on-distance");
  const QJsonArray lengths = course[u"lengths"].toArray();
  ASSERT_EQ(lengths.size(), 2);
  EXPECT_EQ(lengths[0].toObject()[u"length"].toDouble(), 8.5);
  EXPECT_EQ(lengths[1].toObject()[u"mark"].toInt(), 2);
  EXPECT_EQ(lengths[1].toObject()[u"length"].toDouble(), 6.25);
}

TEST_F(CliCourses, ExitStatus) {
  struct Case {
    const char* name;
    QStringList arguments;
    int exitCode;
    QString error;
  };
  // Argument errors exit 2. Race 1 of G 1 has no legs set, so its arguments pass but the course
  // cannot be worked out, and the run exits 1 with E:648. Minutes must stay below 60, and a course
  // must be a number from 0 to 360.
  const Case cases[] = {
      {"no group", {u"course"_qs, regatta(), u"--race"_qs, u"1"_qs}, 2, u"exactly one --group"_qs},
      {"two groups",
       {u"course"_qs, regatta(), u"--group"_qs, u"G 1"_qs, u"--group"_qs, u"G 2"_qs, u"--race"_qs, u"1"_qs},
       2,
       u"exactly one --group"_qs},
      {"no race", {u"course"_qs, regatta(), u"--group"_qs, u"G 1"_qs}, 2, u"--race"_qs},
      {"a race the file does not have",
       {u"course"_qs, regatta(), u"--group"_qs, u"G 1"_qs, u"--race"_qs, u"3"_qs},
       2,
       u"--race"_qs},
      {"a constructed course without legs",
       {u"course"_qs, regatta(), u"--group"_qs, u"G 1"_qs, u"--race"_qs, u"1"_qs},
       1,
       u"E:648"_qs},
      {"a latitude beyond the pole",
       {u"gps-distance"_qs, u"91"_qs, u"0"_qs, u"0"_qs, u"0"_qs},
       2,
       u"bad latitude \"91\""_qs},
      {"the same point", {u"gps-bearing"_qs, u"54"_qs, u"10"_qs, u"54"_qs, u"10"_qs}, 2, u"the same"_qs},
      {"a negative distance", {u"gps-destination"_qs, u"54"_qs, u"10"_qs, u"-1"_qs, u"0"_qs}, 2, u"bad distance"_qs},
      {"60 minutes",
       {u"gps-distance"_qs, u"N 54°60.000'"_qs, u"0"_qs, u"0"_qs, u"0"_qs},
       2,
       u"bad latitude \"N 54°60.000'\""_qs},
      {"a course of 1e308°", {u"gps-destination"_qs, u"54"_qs, u"10"_qs, u"1"_qs, u"1e308"_qs}, 2, u"bad course"_qs},
      {"a course below 0°", {u"gps-destination"_qs, u"54"_qs, u"10"_qs, u"1"_qs, u"-90"_qs}, 2, u"bad course"_qs},
      {"a course beyond 360°", {u"gps-destination"_qs, u"54"_qs, u"10"_qs, u"1"_qs, u"360.5"_qs}, 2, u"bad course"_qs},
      {"an endless course", {u"gps-destination"_qs, u"54"_qs, u"10"_qs, u"1"_qs, u"inf"_qs}, 2, u"bad course"_qs},
      {"no number", {u"gps-destination"_qs, u"54"_qs, u"10"_qs, u"1"_qs, u"nan"_qs}, 2, u"bad course"_qs},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CliRun run = runCli(c.arguments);
    EXPECT_EQ(run.exitCode, c.exitCode);
    EXPECT_TRUE(run.err.contains(c.error)) << run.err.toStdString();
  }
}

// One minute of latitude is one nautical mile, so points 1/60° apart on the same meridian are
// 1.000 NM apart.
TEST(CliGps, Commands) {
  const CliRun distance =
      runCli({u"gps-distance"_qs, u"N 54°00.000'"_qs, u"E 010°00.000'"_qs, u"54.0166667"_qs, u"10"_qs});
  ASSERT_EQ(distance.exitCode, 0) << distance.err.toStdString();
  EXPECT_EQ(distance.out, u"1.000 NM\n");
  // Going from longitude 10 to 9 along the equator is due west, course 270.
  const CliRun bearing = runCli({u"gps-bearing"_qs, u"0"_qs, u"10"_qs, u"0"_qs, u"9"_qs, u"--format"_qs, u"json"_qs});
  ASSERT_EQ(bearing.exitCode, 0) << bearing.err.toStdString();
  EXPECT_EQ(bearing.out, u"{\"course\":270}");
  // A course of 360 is accepted and points north like 0, so one mile from 54°N reaches 54°01.000'.
  const CliRun destination = runCli({u"gps-destination"_qs, u"54"_qs, u"10"_qs, u"1"_qs, u"360"_qs});
  ASSERT_EQ(destination.exitCode, 0) << destination.err.toStdString();
  EXPECT_EQ(destination.out, u"54.016667 10.000000  N 54°01.000' E 010°00.000'\n");
  // Zero distance returns the start, printed both in decimal degrees and as hemisphere, degrees
  // and minutes.
  const CliRun noLeg = runCli({u"gps-destination"_qs, u"N 54°30.000'"_qs, u"10"_qs, u"0"_qs, u"0"_qs});
  ASSERT_EQ(noLeg.exitCode, 0) << noLeg.err.toStdString();
  EXPECT_EQ(noLeg.out, u"54.500000 10.000000  N 54°30.000' E 010°00.000'\n");
  // S gives a negative decimal latitude. 12 NM toward 225° moves south-west, to about 34.04°S,
  // still east of Greenwich.
  const CliRun json =
      runCli({u"gps-destination"_qs, u"S 33°54.000'"_qs, u"18.4"_qs, u"12"_qs, u"225"_qs, u"--format"_qs, u"json"_qs});
  ASSERT_EQ(json.exitCode, 0) << json.err.toStdString();
  const QJsonObject end = QJsonDocument::fromJson(json.out.toUtf8()).object();
  EXPECT_NEAR(end[u"latitude"].toDouble(), -34.0414, 1e-3);
  EXPECT_EQ(end[u"latitudeText"].toString().left(5), u"S 34°");
  EXPECT_TRUE(end[u"longitudeText"].toString().startsWith(u"E 018°"));
}

// Positions and numbers as people type them; JSON numbers as the course
// windows show them (miles to thousandths, courses in whole degrees).
TEST(CliGps, TypedFormsAndTheWindowsPrecision) {
  struct Case {
    const char* name;
    QStringList arguments;
    QString out;
  };
  // Hemisphere letters are read with no blank after them and after the numbers, and 54,0166667
  // uses a decimal comma.
  const Case cases[] = {
      {"letters first without a blank, and last",
       {u"gps-distance"_qs, u"N54°00.000'"_qs, u"010°00.000'E"_qs, u"54,0166667"_qs, u"10"_qs},
       u"1.000 NM\n"_qs},
      {"distance in JSON",
       {u"gps-distance"_qs, u"54"_qs, u"10"_qs, u"54.1234"_qs, u"10.1"_qs, u"--format"_qs, u"json"_qs},
       u"{\"distance\":8.199}"_qs},
      {"course in JSON",
       {u"gps-bearing"_qs, u"54"_qs, u"10"_qs, u"54.1234"_qs, u"10.1"_qs, u"--format"_qs, u"json"_qs},
       u"{\"course\":25}"_qs},
      {"course in text", {u"gps-bearing"_qs, u"54"_qs, u"10"_qs, u"54.1234"_qs, u"10.1"_qs}, u"25°\n"_qs},
      {"decimal commas for distance and course",
       {u"gps-destination"_qs, u"54"_qs, u"10"_qs, u"1,0"_qs, u"0,0"_qs},
       u"54.016667 10.000000  N 54°01.000' E 010°00.000'\n"_qs},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CliRun run = runCli(c.arguments);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, c.out);
  }
  // A decimal comma is read the same way in an out-of-range course, so 360,5 is refused with the
  // allowed range in the message.
  const CliRun refused = runCli({u"gps-destination"_qs, u"54"_qs, u"10"_qs, u"1"_qs, u"360,5"_qs});
  EXPECT_EQ(refused.exitCode, 2);
  EXPECT_TRUE(refused.err.contains(u"bad course \"360,5\": degrees from 0 to 360"_qs)) << refused.err.toStdString();
}

}  // namespace
}  // namespace trg::test
