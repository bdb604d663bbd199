// Course settings per scoring group and race, as the course windows
// and trg-cli course handle them: the groups and races they list, which
// fields show for a kind and method, the constructed course read and
// stored, the copies to other groups and races, and the stored settings
// described. The keys are those of course_kinds.h, which the scoring engine
// reads too (core/scoring); the grid's computations and file are in
// course_grid.h.
#pragma once

#include "core/courses/course_grid.h"
#include "core/courses/course_kinds.h"
#include "core/scoring/orc_course.h"
#include "core/store/race_file.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

namespace trg::core {

// The mark field goes from 0 (the finish) to this mark.
inline constexpr int kMaxCourseMark = 99;
int BoundedMark(int mark);

// The groups whose "Wertungsart" is one of `methods`, in group order.
QStringList CourseGroups(const TData_RaceFile& store, const QStringList& methods);
// The races 1..number of races the group sails ("freigabe" (r, 0) "Y").
std::vector<int> SailedRaces(const TData_RaceFile& store, const QString& groupId);
// "(r) race name", as the race lists show a race.
QString RaceEntryText(const TData_RaceFile& store, int race);
// The number between "(" and ")" of a race entry; 1 when none reads.
int RaceOfEntry(const QString& text);
// "Zentral_Tonnenwertung" (r, 0) is "Y": boats may be scored at a mark.
bool MarkScoring(const TData_RaceFile& store, int race);

// ORCint ("IMS"). The kinds in list order; "Constructed Course" is stored as
// "Variable Course".
QStringList OrcIntKinds();
QString StoredOrcIntKind(const QString& shown);
QString ShownOrcIntKind(const QString& stored);
bool IsTripleNumberKind(const QString& kind);
// The methods offered for a kind (none for the triple numbers).
QStringList OrcIntMethods(const QString& kind);
// What a shown method stores ("time-on-distance" of the simple kinds stores
// "time-on-distance fix-wind-speed"; a triple number kind "time-on-time"),
// and the method a stored value shows ("" when it matches none).
QString StoredOrcIntMethod(const QString& kind, const QString& shown);
QString ShownOrcIntMethod(const QString& kind, const QString& stored);
struct OrcIntFields {
  bool method = false;
  bool windRange = false;
  bool windSpeed = false;
  bool scratchBoat = false;
  bool courseLength = false;
  bool mark = false;
  bool legs = false;
};
OrcIntFields OrcIntFieldsShown(const QString& kind, const QString& method, bool markScoring);

// ORC club ("ORC").
QStringList OrcClubKinds();
QStringList OrcClubMethods();
struct OrcClubFields {
  bool method = false;
  bool windRange = false;
  bool courseLength = false;
  bool mark = false;
};
OrcClubFields OrcClubFieldsShown(const QString& kind, const QString& method, bool markScoring);

// Yardstick ("Yardstick", "Yardstick ÖSV", "B.A.Z.").
QStringList YardstickCourseMethods();
struct YardstickFields {
  bool factor = false;  // with the course length and the note
  bool mark = false;
};
YardstickFields YardstickFieldsShown(const QString& method, bool markScoring);

// The calculation kinds no course window sets, one per method, set in one
// small window of their own.
enum class RatingKind { Irc, DanishHandicap, Catstick, Baz, OrcInt };
struct RatingSetting {
  QString method;                       // the groups' "Wertungsart"
  CourseKind course = CourseKind::Irc;  // whose keys
  std::optional<CourseField> field;     // the setting the window chooses; none for Catstick
  QStringList values;
};
RatingSetting RatingSettingOf(RatingKind kind);
std::optional<RatingKind> RatingKindOfMethod(const QString& method);
// The groups of every rating kind, in group order.
QStringList RatingGroups(const TData_RaceFile& store);

// Catstick wind periods: the wind kind ("LW", "MW", "SW") and the time of
// day until which it held; the last period holds until the finish.
struct CatstickPeriod {
  QString wind;
  QString until;
  bool operator==(const CatstickPeriod&) const = default;
};
QStringList CatstickWinds();
std::vector<CatstickPeriod> ReadCatstickPeriods(const TData_RaceFile& store, const QString& groupId, int race);
// Stores the periods ("Catstick-Berechnung" (r, 2p - 2) and (r, 2p - 1));
// the last one's time is stored empty, so that the scoring ends there.
void StoreCatstickPeriods(TData_RaceFile& store, const QString& groupId, int race,
                          const std::vector<CatstickPeriod>& periods);

// The constructed course of a group's race as its grid: the leg count
// ("IMS_Spez_schenkelanzahl", 0 when it does not read, bounded by
// kMaxConstructedLegs) and the leg and point keys.
CourseGrid ReadStoredCourse(const TData_RaceFile& store, const QString& groupId, int race);
// Stores the grid: the leg count, leg l's five keys at (r, l) and point p's
// two at (r, p). The store keeps each text trimmed; a value it holds
// already leaves the file unchanged.
void StoreCourse(TData_RaceFile& store, const QString& groupId, int race, const CourseGrid& grid);

// Where a copy goes: every listed group, every listed race.
struct CourseCopyTargets {
  QStringList groups;
  std::vector<int> races;
};
// The message that stops a copy, or none: no copy option (ORCint only), no
// current race entry, no current class entry.
std::optional<QString> CourseCopyRefusal(bool optionChosen, bool raceCurrent, bool classCurrent);

// What the ORCint window shows, copied as a whole.
struct OrcIntCourseSettings {
  QString kind;  // as shown
  QString method;
  QString windSpeed;
  QString scratchBoat;
  QString windRange;
  CourseGrid course;  // no legs: the course lengths of the source are copied
};
void CopyOrcIntCourseSettings(TData_RaceFile& store, const QString& sourceGroup, int sourceRace,
                              const OrcIntCourseSettings& shown, const CourseCopyTargets& targets);
// The ORC club copy: kind, method and wind range as shown, the source race's
// course length of every mark.
struct OrcClubCourseSettings {
  QString kind;
  QString method;
  QString windRange;
};
void CopyOrcClubCourseSettings(TData_RaceFile& store, const QString& sourceGroup, int sourceRace,
                               const OrcClubCourseSettings& shown, const CourseCopyTargets& targets);

// The stored course settings of a group's race, by the group's method.
struct CourseDescription {
  QString scoring;  // "Wertungsart"
  QString kind;
  QString method;
  QString wind;
  std::vector<std::pair<int, QString>> lengths;  // mark, stored length; the marks that hold one
  std::vector<ConstructedCourseLeg> legs;        // a constructed course only
};
struct CourseDescriptionResult {
  CourseDescription course;
  QString error;  // a stored value that does not read; empty when all do
};
CourseDescriptionResult DescribeCourse(const TData_RaceFile& store, const QString& groupId, int race);

}  // namespace trg::core
