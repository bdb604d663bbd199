// The course kinds' table of keys: every kind's settings are kept under the
// keys the scoring engine and older files read, and are read back from
// where they were written.
#include "core/courses/course_kinds.h"

#include "core/courses/course_settings.h"

#include "support/regatta_builder.h"

#include <gtest/gtest.h>

#include <map>

namespace trg::core {
namespace {

struct KindCase {
  CourseKind kind;
  const char* name;
  QStringList methods;
  std::map<CourseField, QString> keys;  // every field the kind keeps
};

const KindCase kKinds[] = {
    {CourseKind::OrcInt,
     "ORCint",
     {u"IMS"_qs},
     {{CourseField::Handicap, u"IMS-Handicap"_qs},
      {CourseField::Method, u"IMS_Calculation_Method"_qs},
      {CourseField::Option, u"IMS_Calculation_Method_OPTION"_qs},
      {CourseField::WindRange, u"IMS-TriNum-Wind"_qs},
      {CourseField::WindSpeed, u"IMS_Spez_wind"_qs},
      {CourseField::ScratchBoat, u"Scratch_Boat"_qs},
      {CourseField::Length, u"IMS_Spez_Course_Length"_qs},
      {CourseField::LegCount, u"IMS_Spez_schenkelanzahl"_qs}}},
    {CourseKind::OrcClub,
     "ORC club",
     {u"ORC"_qs},
     {{CourseField::Handicap, u"ORC_Handicap"_qs},
      {CourseField::Method, u"ORC_Calculation_Method"_qs},
      {CourseField::WindRange, u"ORC-TriNum-Wind"_qs},
      {CourseField::Length, u"ORC_Course_Length"_qs}}},
    {CourseKind::Yardstick,
     "Yardstick",
     {u"Yardstick"_qs, u"Yardstick ÖSV"_qs},
     {{CourseField::Method, u"YS_Spez_Berechnungsart"_qs},
      {CourseField::SeaMileFactor, u"YS_Seemeilenzeitfaktor"_qs},
      {CourseField::Length, u"YS_Spez_Course_Length"_qs}}},
    {CourseKind::Baz, "B.A.Z.", {u"B.A.Z."_qs}, {{CourseField::Method, u"BAZ_Spez_Berechnungsart"_qs}}},
    {CourseKind::DanishHandicap,
     "DH",
     {u"DH"_qs},
     {{CourseField::Method, u"DH-Berechnungsart"_qs}, {CourseField::Length, u"DH_Course_Length"_qs}}},
    {CourseKind::Irc, "IRC", {u"IRC"_qs}, {{CourseField::Handicap, u"IRC-Berechnungsart"_qs}}},
    {CourseKind::Catstick, "Catstick", {u"Catstick"_qs}, {{CourseField::WindPeriods, u"Catstick-Berechnung"_qs}}},
};

TEST(CourseKinds, EveryKindHasItsMethods) {
  ASSERT_EQ(std::size(kKinds), std::size(kCourseKinds));
  for (const KindCase& c : kKinds) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CourseKindMethods(c.kind), c.methods);
    for (const QString& method : c.methods) {
      EXPECT_EQ(CourseKindOfMethod(method), c.kind);
    }
  }
  EXPECT_EQ(CourseKindOfMethod(u"Klasse"), std::nullopt);
  EXPECT_EQ(CourseKindOfMethod(u""), std::nullopt);
}

// Each field is written where the engine reads it and read back from there:
// the course length per mark, the others at (r, 0) (the wind periods at
// their own index); a field the kind does not keep reads empty and writes
// nothing.
TEST(CourseKinds, EveryKeyRoundTrips) {
  for (const KindCase& c : kKinds) {
    test::RegattaBuilder regatta(3);
    regatta.group(u"G 1"_qs, c.methods.front());
    TData_RaceFile& store = regatta.store();
    ASSERT_TRUE(store.savefile());
    for (const CourseField field : kCourseFields) {
      SCOPED_TRACE(testing::Message() << c.name << ", field " << static_cast<int>(field));
      const auto key = c.keys.find(field);
      const int idx2 = field == CourseField::Length ? 7 : field == CourseField::WindPeriods ? 1 : 0;
      // A number, so that every key type keeps it as written.
      const QString value = QString::number(static_cast<int>(field) + 2);
      WriteCourseSetting(store, u"G 1"_qs, c.kind, field, 2, value, idx2);
      if (key == c.keys.end()) {
        EXPECT_TRUE(CourseKey(c.kind, field).isEmpty());
        EXPECT_EQ(ReadCourseSetting(store, u"G 1"_qs, c.kind, field, 2, idx2), QString());
        EXPECT_FALSE(store.IsChanged());
        continue;
      }
      EXPECT_EQ(CourseKey(c.kind, field), key->second);
      EXPECT_EQ(store.Getkey(u"G 1", key->second, 2, idx2), value);
      EXPECT_EQ(ReadCourseSetting(store, u"G 1"_qs, c.kind, field, 2, idx2), value);
      // Only that race and index.
      EXPECT_NE(store.Getkey(u"G 1", key->second, 1, idx2), value);
      EXPECT_NE(store.Getkey(u"G 1", key->second, 2, idx2 + 1), value);
      ASSERT_TRUE(store.savefile());
    }
    EXPECT_EQ(regatta.reporter().errors, QStringList());
  }
}

// The rating window chooses one setting per method, kept under the kind's key.
TEST(CourseKinds, RatingKindsKeepTheirSettingUnderTheKindsKey) {
  struct Case {
    RatingKind kind;
    const char* method;
    const char* key;  // "" for none
  };
  const Case cases[] = {
      {RatingKind::Irc, "IRC", "IRC-Berechnungsart"},
      {RatingKind::DanishHandicap, "DH", "DH-Berechnungsart"},
      {RatingKind::Catstick, "Catstick", ""},
      {RatingKind::Baz, "B.A.Z.", "BAZ_Spez_Berechnungsart"},
      {RatingKind::OrcInt, "IMS", "IMS_Calculation_Method_OPTION"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    const RatingSetting setting = RatingSettingOf(c.kind);
    EXPECT_EQ(setting.method, QString::fromUtf8(c.method));
    EXPECT_EQ(RatingKindOfMethod(setting.method), c.kind);
    EXPECT_EQ(setting.field ? CourseKey(setting.course, *setting.field).toString() : QString(),
              QString::fromUtf8(c.key));
  }
}

}  // namespace
}  // namespace trg::core
