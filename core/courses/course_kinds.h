// The course settings a scoring group keeps per race, by course kind: one
// table names every key, so that the course windows, the copies and trg-cli
// course read and write the same ones. The scoring engine reads them on its
// own (core/scoring), below this folder.
#pragma once

#include "core/store/race_file.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace trg::core {

// A kind of course settings, named by the scoring methods whose groups keep
// them.
enum class CourseKind { OrcInt, OrcClub, Yardstick, Baz, DanishHandicap, Irc, Catstick };
inline constexpr CourseKind kCourseKinds[] = {CourseKind::OrcInt,  CourseKind::OrcClub,        CourseKind::Yardstick,
                                              CourseKind::Baz,     CourseKind::DanishHandicap, CourseKind::Irc,
                                              CourseKind::Catstick};

// What a setting says. Each is kept at (r, 0) but the course length, kept
// per mark at (r, m), and the Catstick wind periods, at (r, 2p - 2) and
// (r, 2p - 1).
enum class CourseField {
  Handicap,       // which number of the certificate ("IMS-Handicap", ...)
  Method,         // time-on-time or time-on-distance
  Option,         // the ORCint performance-curve option
  WindRange,      // the triple number's "lo", "med", "hi"
  WindSpeed,      // the ORCint fixed wind speed
  ScratchBoat,    // "Real" or "Standard"
  SeaMileFactor,  // seconds per nautical mile
  Length,         // the course length in nautical miles
  LegCount,       // the legs of a constructed course
  WindPeriods,
};
inline constexpr CourseField kCourseFields[] = {
    CourseField::Handicap,  CourseField::Method,      CourseField::Option,        CourseField::WindRange,
    CourseField::WindSpeed, CourseField::ScratchBoat, CourseField::SeaMileFactor, CourseField::Length,
    CourseField::LegCount,  CourseField::WindPeriods};

// The groups' "Wertungsart" of the kind.
QStringList CourseKindMethods(CourseKind kind);
std::optional<CourseKind> CourseKindOfMethod(QStringView method);

// The key of a kind's field; empty when the kind keeps no such setting.
QStringView CourseKey(CourseKind kind, CourseField field);
// A group's setting for race `race`; `idx2` is the mark of a course length.
// A field the kind does not keep reads empty and is not written.
QString ReadCourseSetting(const TData_RaceFile& store, const QString& groupId, CourseKind kind, CourseField field,
                          int race, int idx2 = 0);
void WriteCourseSetting(TData_RaceFile& store, const QString& groupId, CourseKind kind, CourseField field, int race,
                        const QString& value, int idx2 = 0);

// The constructed course of an ORCint race: leg l's keys at (r, l), the
// position of point p at (r, p).
struct ConstructedCourseKeys {
  QStringView length;
  QStringView course;
  QStringView wind;
  QStringView currentSpeed;
  QStringView currentDirection;
  QStringView latitude;
  QStringView longitude;
};
inline constexpr ConstructedCourseKeys kConstructedCourseKeys{
    u"IMS_Spez_schenkel_laenge",   u"IMS_Spez_schenkel_kursdir",  u"IMS_Spez_schenkel_winddir",
    u"IMS_Spez_schenkel_stromges", u"IMS_Spez_schenkel_stromdir", u"IMS_Spez_gpsbreite",
    u"IMS_Spez_gpslaenge"};

}  // namespace trg::core
