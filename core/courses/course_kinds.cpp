/*
 * Maps each course kind to the method names that select it and to the store keys of its course
 * settings. A flat table of kind, field and key backs CourseKey, which ReadCourseSetting and
 * WriteCourseSetting consult before touching the store. A kind and field pair with no row has no
 * key: reading it gives an empty text and writing it does nothing. CourseKindOfMethod goes the
 * other way, from a method name to the first kind whose list holds it.
 */
#include "core/courses/course_kinds.h"

#include <algorithm>

namespace trg::core {
namespace {

// One row per setting a kind keeps. A field a kind does not have gets no row.
struct CourseKeyRow {
  CourseKind kind;
  CourseField field;
  QStringView key;
};

// Each kind and field pair appears at most once, so the first match CourseKey finds is the only
// one.
constexpr CourseKeyRow kCourseKeys[] = {
    {CourseKind::OrcInt, CourseField::Handicap, u"IMS-Handicap"},
    {CourseKind::OrcInt, CourseField::Method, u"IMS_Calculation_Method"},
    {CourseKind::OrcInt, CourseField::Option, u"IMS_Calculation_Method_OPTION"},
    {CourseKind::OrcInt, CourseField::WindRange, u"IMS-TriNum-Wind"},
    {CourseKind::OrcInt, CourseField::WindSpeed, u"IMS_Spez_wind"},
    {CourseKind::OrcInt, CourseField::ScratchBoat, u"Scratch_Boat"},
    {CourseKind::OrcInt, CourseField::Length, u"IMS_Spez_Course_Length"},
    {CourseKind::OrcInt, CourseField::LegCount, u"IMS_Spez_schenkelanzahl"},
    {CourseKind::OrcClub, CourseField::Handicap, u"ORC_Handicap"},
    {CourseKind::OrcClub, CourseField::Method, u"ORC_Calculation_Method"},
    {CourseKind::OrcClub, CourseField::WindRange, u"ORC-TriNum-Wind"},
    {CourseKind::OrcClub, CourseField::Length, u"ORC_Course_Length"},
    {CourseKind::Yardstick, CourseField::Method, u"YS_Spez_Berechnungsart"},
    {CourseKind::Yardstick, CourseField::SeaMileFactor, u"YS_Seemeilenzeitfaktor"},
    {CourseKind::Yardstick, CourseField::Length, u"YS_Spez_Course_Length"},
    {CourseKind::Baz, CourseField::Method, u"BAZ_Spez_Berechnungsart"},
    {CourseKind::DanishHandicap, CourseField::Method, u"DH-Berechnungsart"},
    {CourseKind::DanishHandicap, CourseField::Length, u"DH_Course_Length"},
    {CourseKind::Irc, CourseField::Handicap, u"IRC-Berechnungsart"},
    {CourseKind::Catstick, CourseField::WindPeriods, u"Catstick-Berechnung"},
};

}  // namespace

QStringList CourseKindMethods(CourseKind kind) {
  switch (kind) {
    case CourseKind::OrcInt:
      return {QStringLiteral("IMS")};
    case CourseKind::OrcClub:
      return {QStringLiteral("ORC")};
    case CourseKind::Yardstick:
      // Yardstick has two methods, so two names lead back to one kind.
      return {QStringLiteral("Yardstick"), QStringLiteral("Yardstick ÖSV")};
    case CourseKind::Baz:
      return {QStringLiteral("B.A.Z.")};
    case CourseKind::DanishHandicap:
      return {QStringLiteral("DH")};
    case CourseKind::Irc:
      return {QStringLiteral("IRC")};
    case CourseKind::Catstick:
      return {QStringLiteral("Catstick")};
  }
  return {};
}

std::optional<CourseKind> CourseKindOfMethod(QStringView method) {
  // Kinds are tried in kCourseKinds order. The match is exact and case-sensitive, so a name
  // differing only in case finds no kind.
  for (const CourseKind kind : kCourseKinds) {
    if (CourseKindMethods(kind).contains(method)) {
      return kind;
    }
  }
  return std::nullopt;
}

QStringView CourseKey(CourseKind kind, CourseField field) {
  const auto* row = std::find_if(std::begin(kCourseKeys), std::end(kCourseKeys),
                                 [&](const CourseKeyRow& r) { return r.kind == kind && r.field == field; });
  // An empty view means the kind has no key for that field.
  return row == std::end(kCourseKeys) ? QStringView() : row->key;
}

QString ReadCourseSetting(const TData_RaceFile& store, const QString& groupId, CourseKind kind, CourseField field,
                          int race, int idx2) {
  const QStringView key = CourseKey(kind, field);
  // Without a key the store is not asked, and the text is empty.
  return key.isEmpty() ? QString() : store.Getkey(groupId, key, race, idx2);
}

void WriteCourseSetting(TData_RaceFile& store, const QString& groupId, CourseKind kind, CourseField field, int race,
                        const QString& value, int idx2) {
  // Without a key the value is dropped and the store is left unchanged.
  if (const QStringView key = CourseKey(kind, field); !key.isEmpty()) {
    store.Setkey(groupId, key, race, idx2, value);
  }
}

}  // namespace trg::core
