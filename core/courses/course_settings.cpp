// Every rule reads the keys afresh: the course windows, the race window and
// the lists show the same values because nothing is cached here.
#include "core/courses/course_settings.h"

#include "core/base/trg_datetime.h"
#include "core/base/value_text.h"
#include "core/courses/course_kinds.h"
#include "core/courses/trg_gpscalculation.h"
#include "core/scoring/race_calculation_types.h"
#include "core/store/master_data.h"
#include "core/store/race_file_lists.h"

#include <algorithm>
#include <array>

namespace trg::core {
namespace {

// The name the ORCint kind list shows; StoredOrcIntKind writes it as kVariableCourse and
// ShownOrcIntKind turns that back, so the file never holds this text as a kind.
const QString kConstructedCourse = QStringLiteral("Constructed Course");
const QString kVariableCourse = QStringLiteral("Variable Course");
const QString kTimeOnTime = QStringLiteral("time-on-time");
const QString kTimeOnDistance = QStringLiteral("time-on-distance");
// The stored method of the fixed-wind ORCint kinds; for the simple kinds it is also what a shown
// plain kTimeOnDistance becomes.
const QString kFixWindSpeed = QStringLiteral("time-on-distance fix-wind-speed");

// The ORCint kinds that offer plain time-on-distance instead of the fixed-wind method and show no
// fixed wind speed field.
bool simpleKind(const QString& kind) {
  return kind == u"Simple Inshore" || kind == u"Simple Offshore" || kind == u"Doublehanded";
}

// The ORC club kinds that show no method field yet always show the course length.
bool plsKind(const QString& kind) {
  return kind == u"PLS Inshore" || kind == u"PLS Offshore" || kind == u"PLS doublehanded";
}

// Copies a kind's course lengths of marks 0..kMaxCourseMark from the source race.
void copyLengths(TData_RaceFile& store, CourseKind kind, const QString& sourceGroup, int sourceRace,
                 const QString& group, int race) {
  // Marks 0 through kMaxCourseMark inclusive, so 100 writes per target race; a mark the source
  // leaves empty is written empty to the target as well, not skipped.
  for (int mark = 0; mark <= kMaxCourseMark; ++mark) {
    WriteCourseSetting(store, group, kind, CourseField::Length, race,
                       ReadCourseSetting(store, sourceGroup, kind, CourseField::Length, sourceRace, mark), mark);
  }
}

// The Catstick wind periods as "LW until 12:00, MW".
QString catstickPeriods(const TData_RaceFile& store, const QString& groupId, int race) {
  QStringList periods;
  for (const CatstickPeriod& period : ReadCatstickPeriods(store, groupId, race)) {
    // A period with no time is the last one and shows its wind alone: periods {LW, "12:00"} and
    // {MW, ""} give "LW until 12:00" and "MW".
    periods.append(period.until.isEmpty() ? period.wind : period.wind + u" until "_qs + period.until);
  }
  return periods.join(QStringLiteral(", "));
}

// Bounds the read loop, so the period keys reach at most idx2 196 and 197.
constexpr int kMaxCatstickPeriods = 99;
constexpr CourseKind kPeriods = CourseKind::Catstick;
constexpr CourseField kPeriodsField = CourseField::WindPeriods;

}  // namespace

// Keeps a typed mark within the mark field's range: -3 becomes 0 and 150 becomes kMaxCourseMark.
int BoundedMark(int mark) { return std::clamp(mark, 0, kMaxCourseMark); }

QStringList CourseGroups(const TData_RaceFile& store, const QStringList& methods) {
  TData_Wertungsgruppenliste groups(store);
  // The list is filled first; ids() below walks it in its own order, which the result keeps.
  groups.GetWertungsgruppenListe({}, {}, false, {}, 0, 0);
  QStringList found;
  for (const QString& id : groups.ids()) {
    // The group's method is read without a race index and must equal one of `methods` exactly.
    if (methods.contains(store.Getkey(id, u"Wertungsart"))) {
      found.append(id);
    }
  }
  return found;
}

std::vector<int> SailedRaces(const TData_RaceFile& store, const QString& groupId) {
  std::vector<int> races;
  // Races are numbered from 1 up to AnzWf inclusive; a store with no races gives an empty list.
  for (int race = 1; race <= store.AnzWf(); ++race) {
    if (GroupSailsRace(store, groupId, race)) {
      races.push_back(race);
    }
  }
  return races;
}

QString RaceEntryText(const TData_RaceFile& store, int race) {
  // Race 3 named "Kiel" gives "(3) Kiel"; RaceOfEntry reads the 3 back out.
  return u'(' + QString::number(race) + u") "_qs + store.Getkey(kMasterDataSection, u"wettfahrtname", race, 0);
}

int RaceOfEntry(const QString& text) {
  const qsizetype open = text.indexOf(u'(');
  // The ")" is searched only after the "(", so "x) (12) y" still finds "(12)".
  const qsizetype close = text.indexOf(u')', open + 1);
  // "(12) Spring" gives open 0 and close 3, so the 2 characters from 1 read 12; a text with no
  // parentheses, or none holding a number, gives 1.
  return open < 0 || close < 0 ? 1 : TextToIntDef(text.mid(open + 1, close - open - 1), 1);
}

bool MarkScoring(const TData_RaceFile& store, int race) { return MasterSwitch(store, u"Zentral_Tonnenwertung", race); }

QStringList OrcIntKinds() {
  // Offered in this order; the last entry is the shown form kConstructedCourse, never
  // kVariableCourse.
  return {QStringLiteral("Simple Inshore"),       QStringLiteral("Simple Offshore"),
          QStringLiteral("Doublehanded"),         QStringLiteral("TripleNumber Offshore"),
          QStringLiteral("TripleNumber Inshore"), QStringLiteral("Circular-Random"),
          QStringLiteral("Windward/Leeward"),     QStringLiteral("Non-Spi-NordseeWoche"),
          QStringLiteral("Ocean Course"),         kConstructedCourse};
}

// Only the constructed course differs between shown and stored form; every other kind, the empty
// one included, passes through unchanged both ways.
QString StoredOrcIntKind(const QString& shown) { return shown == kConstructedCourse ? kVariableCourse : shown; }
QString ShownOrcIntKind(const QString& stored) { return stored == kVariableCourse ? kConstructedCourse : stored; }

bool IsTripleNumberKind(const QString& kind) {
  return kind == u"TripleNumber Offshore" || kind == u"TripleNumber Inshore";
}

QStringList OrcIntMethods(const QString& kind) {
  // Triple number kinds store kTimeOnTime without offering a choice, so their method field is
  // hidden.
  if (IsTripleNumberKind(kind)) {
    return {};
  }
  // "Simple Inshore" offers time-on-time and time-on-distance; "Ocean Course" offers time-on-time
  // and the fixed-wind method.
  return {kTimeOnTime, simpleKind(kind) ? kTimeOnDistance : kFixWindSpeed};
}

QString StoredOrcIntMethod(const QString& kind, const QString& shown) {
  // With no kind chosen nothing is stored, whatever the method field says.
  if (kind.isEmpty()) {
    return {};
  }
  if (IsTripleNumberKind(kind)) {
    return kTimeOnTime;
  }
  // "Simple Offshore" with shown time-on-distance stores kFixWindSpeed; any other pair stores the
  // shown text unchanged.
  return simpleKind(kind) && shown == kTimeOnDistance ? kFixWindSpeed : shown;
}

QString ShownOrcIntMethod(const QString& kind, const QString& stored) {
  // Undoes StoredOrcIntMethod for the simple kinds, then keeps the result only if the kind offers
  // it: "Ocean Course" with stored "time-on-distance" shows empty, and a triple number kind always
  // shows empty because it offers none.
  const QString shown = simpleKind(kind) && stored == kFixWindSpeed ? kTimeOnDistance : stored;
  return OrcIntMethods(kind).contains(shown) ? shown : QString();
}

OrcIntFields OrcIntFieldsShown(const QString& kind, const QString& method, bool markScoring) {
  const bool triple = IsTripleNumberKind(kind);
  const bool constructed = kind == kConstructedCourse;
  // True for Circular-Random, Windward/Leeward, Ocean Course and the constructed course, compared
  // in its shown form.
  const bool fixedWind = !simpleKind(kind) && !triple && kind != u"Non-Spi-NordseeWoche";
  OrcIntFields fields;
  fields.method = !triple;
  fields.windRange = triple;
  fields.windSpeed = fixedWind;
  fields.scratchBoat = fixedWind && method != kTimeOnTime;
  // An empty method counts as not time-on-time, so a non-triple, non-constructed kind with no
  // method chosen still shows the course length.
  fields.courseLength = method != kTimeOnTime && !triple && !constructed;
  // Unlike the course length, the mark needs a distance method named, in shown or stored form;
  // "Ocean Course" with kFixWindSpeed and mark scoring on shows method, wind speed, scratch boat,
  // course length and mark, but no wind range or legs.
  fields.mark = !constructed && (method == kTimeOnDistance || method == kFixWindSpeed) && markScoring;
  fields.legs = constructed;
  return fields;
}

QStringList OrcClubKinds() {
  return {QStringLiteral("Single Number Inshore"),  QStringLiteral("Single Number Offshore"),
          QStringLiteral("Doublehanded"),           QStringLiteral("PLS Inshore"),
          QStringLiteral("PLS Offshore"),           QStringLiteral("PLS doublehanded"),
          QStringLiteral("Triple Number Offshore"), QStringLiteral("Triple Number Inshore"),
          QStringLiteral("Non-Spi-NordseeWoche")};
}

// Unlike ORCint, the club kinds store these texts as shown, with no mapping.
QStringList OrcClubMethods() { return {kTimeOnTime, kTimeOnDistance}; }

OrcClubFields OrcClubFieldsShown(const QString& kind, const QString& method, bool markScoring) {
  OrcClubFields fields;
  // An empty kind shows no method; PLS kinds show none either, so their length depends on the kind
  // alone.
  fields.method = !kind.isEmpty() && !plsKind(kind);
  fields.windRange = kind == u"Triple Number Offshore" || kind == u"Triple Number Inshore";
  // "PLS Offshore" shows the length with any method; "Single Number Inshore" shows it only with
  // time-on-distance.
  fields.courseLength = plsKind(kind) || (fields.method && method == kTimeOnDistance);
  fields.mark = fields.courseLength && markScoring;
  return fields;
}

QStringList YardstickCourseMethods() { return {kTimeOnTime, kTimeOnDistance}; }

YardstickFields YardstickFieldsShown(const QString& method, bool markScoring) {
  // Any method other than time-on-time, the empty one included, shows the factor and length; the
  // mark also needs mark scoring on.
  const bool distance = method != kTimeOnTime;
  return {distance, distance && markScoring};
}

RatingSetting RatingSettingOf(RatingKind kind) {
  const auto setting = [](CourseKind course, std::optional<CourseField> field, QStringList values) {
    // The method is the first name CourseKindMethods gives, so a group using another name of the
    // same kind is not found by RatingKindOfMethod or RatingGroups.
    return RatingSetting{CourseKindMethods(course).front(), course, field, std::move(values)};
  };
  switch (kind) {
    case RatingKind::Irc:
      return setting(CourseKind::Irc, CourseField::Handicap,
                     {QStringLiteral("normal"), QStringLiteral("non spi"), QStringLiteral("short handed")});
    case RatingKind::DanishHandicap:
      return setting(CourseKind::DanishHandicap, CourseField::Method, {kTimeOnTime, kTimeOnDistance});
    case RatingKind::Catstick:
      return setting(CourseKind::Catstick, std::nullopt, {});
    case RatingKind::Baz:
      return setting(CourseKind::Baz, CourseField::Method, {kTimeOnTime});
    case RatingKind::OrcInt:
      return setting(CourseKind::OrcInt, CourseField::Option,
                     {QStringLiteral("PCS-Option: VariableWinds"), QStringLiteral("PCS-Option: WindOfWinner")});
  }
  // Reached only for a value outside the enumerators; the empty setting then has an empty method.
  return {};
}

std::optional<RatingKind> RatingKindOfMethod(const QString& method) {
  // The first kind whose method matches wins; a method matching none gives nullopt.
  for (const RatingKind kind :
       {RatingKind::Irc, RatingKind::DanishHandicap, RatingKind::Catstick, RatingKind::Baz, RatingKind::OrcInt}) {
    if (RatingSettingOf(kind).method == method) {
      return kind;
    }
  }
  return std::nullopt;
}

QStringList RatingGroups(const TData_RaceFile& store) {
  QStringList methods;
  for (const RatingKind kind :
       {RatingKind::Irc, RatingKind::DanishHandicap, RatingKind::Catstick, RatingKind::Baz, RatingKind::OrcInt}) {
    methods.append(RatingSettingOf(kind).method);
  }
  // CourseGroups keeps the store's group order, not the order of kinds here.
  return CourseGroups(store, methods);
}

QStringList CatstickWinds() { return {QStringLiteral("LW"), QStringLiteral("MW"), QStringLiteral("SW")}; }

std::vector<CatstickPeriod> ReadCatstickPeriods(const TData_RaceFile& store, const QString& groupId, int race) {
  std::vector<CatstickPeriod> periods;
  // Period p's wind is at idx2 2p - 2 and its time at 2p - 1, so period 1 uses 0 and 1.
  for (int period = 1; period <= kMaxCatstickPeriods; ++period) {
    const QString wind = ReadCourseSetting(store, groupId, kPeriods, kPeriodsField, race, 2 * period - 2);
    // An empty wind ends the list; with none at idx2 0 the result is empty.
    if (wind.isEmpty()) {
      break;
    }
    periods.push_back(
        {wind, TrimControl(ReadCourseSetting(store, groupId, kPeriods, kPeriodsField, race, 2 * period - 1))});
    // A period with no time is the last; keys after it are not read, whatever they hold.
    if (periods.back().until.isEmpty()) {
      break;
    }
  }
  return periods;
}

void StoreCatstickPeriods(TData_RaceFile& store, const QString& groupId, int race,
                          const std::vector<CatstickPeriod>& periods) {
  // The count now stored, so that keys of former periods beyond the new list are overwritten with
  // empty text.
  const std::size_t stored = ReadCatstickPeriods(store, groupId, race).size();
  for (std::size_t p = 0; p < std::max(stored, periods.size()); ++p) {
    // Zero-based here, so period p sits at 2p and 2p + 1, the keys ReadCatstickPeriods reads as 2p
    // - 2 and 2p - 1 counting from 1.
    const int at = 2 * static_cast<int>(p);
    const bool kept = p < periods.size();
    WriteCourseSetting(store, groupId, kPeriods, kPeriodsField, race, kept ? periods[p].wind : QString(), at);
    // Typed "14:30" is 14:30:00; a text that does not read is kept for the
    // engine to name.
    const QString& until = periods[p].until;
    // Only a kept period that is not the last gets its time; one stored period and a new list {LW,
    // "14:30"}, {MW, ""} write LW, the file form of 14:30, MW and empty at idx2 0 to 3.
    WriteCourseSetting(store, groupId, kPeriods, kPeriodsField, race,
                       kept && p + 1 < periods.size() ? TypedTimeOfDayToFileForm(until).value_or(until) : QString(),
                       at + 1);
  }
}

CourseGrid ReadStoredCourse(const TData_RaceFile& store, const QString& groupId, int race) {
  CourseGrid grid;
  const ConstructedCourseKeys& keys = kConstructedCourseKeys;
  // A leg count that does not read as a number gives 0; ResizeCourse sets the sizes of both legs
  // and points from it.
  ResizeCourse(grid,
               TextToIntDef(ReadCourseSetting(store, groupId, CourseKind::OrcInt, CourseField::LegCount, race), 0));
  // Legs and points sit at idx2 l and p counted from 1 in the file, and from 0 in the grid.
  for (std::size_t l = 1; l <= grid.legs.size(); ++l) {
    const int at = static_cast<int>(l);
    grid.legs[l - 1] = {store.Getkey(groupId, keys.length, race, at), store.Getkey(groupId, keys.course, race, at),
                        store.Getkey(groupId, keys.wind, race, at), store.Getkey(groupId, keys.currentSpeed, race, at),
                        store.Getkey(groupId, keys.currentDirection, race, at)};
  }
  for (std::size_t p = 1; p <= grid.points.size(); ++p) {
    const int at = static_cast<int>(p);
    grid.points[p - 1] = {store.Getkey(groupId, keys.latitude, race, at),
                          store.Getkey(groupId, keys.longitude, race, at)};
  }
  return grid;
}

void StoreCourse(TData_RaceFile& store, const QString& groupId, int race, const CourseGrid& grid) {
  const ConstructedCourseKeys& keys = kConstructedCourseKeys;
  // The leg count goes first; keys of legs beyond it stay in the file, and ReadStoredCourse does
  // not read them because it stops at the count.
  WriteCourseSetting(store, groupId, CourseKind::OrcInt, CourseField::LegCount, race,
                     QString::number(grid.legs.size()));
  for (std::size_t l = 1; l <= grid.legs.size(); ++l) {
    const int at = static_cast<int>(l);
    const CourseLegCells& leg = grid.legs[l - 1];
    store.Setkey(groupId, keys.length, race, at, leg.length);
    store.Setkey(groupId, keys.course, race, at, leg.course);
    store.Setkey(groupId, keys.wind, race, at, leg.wind);
    store.Setkey(groupId, keys.currentSpeed, race, at, leg.currentSpeed);
    store.Setkey(groupId, keys.currentDirection, race, at, leg.currentDirection);
  }
  for (std::size_t p = 1; p <= grid.points.size(); ++p) {
    const int at = static_cast<int>(p);
    store.Setkey(groupId, keys.latitude, race, at, grid.points[p - 1].latitude);
    store.Setkey(groupId, keys.longitude, race, at, grid.points[p - 1].longitude);
  }
}

std::optional<QString> CourseCopyRefusal(bool optionChosen, bool raceCurrent, bool classCurrent) {
  // The checks run in this order, so with neither option nor race chosen the option message is the
  // one returned.
  if (!optionChosen) {
    return QStringLiteral("No copy-function choosen");
  }
  if (!raceCurrent) {
    return QStringLiteral("Error: No race selected");
  }
  if (!classCurrent) {
    return QStringLiteral("Error: No class selected");
  }
  return std::nullopt;
}

void CopyOrcIntCourseSettings(TData_RaceFile& store, const QString& sourceGroup, int sourceRace,
                              const OrcIntCourseSettings& shown, const CourseCopyTargets& targets) {
  for (const QString& group : targets.groups) {
    for (const int race : targets.races) {
      const auto write = [&](CourseField field, const QString& value) {
        WriteCourseSetting(store, group, CourseKind::OrcInt, field, race, value);
      };
      // The kind and method go in their stored forms; the ORCint option field is not copied.
      write(CourseField::Handicap, StoredOrcIntKind(shown.kind));
      write(CourseField::Method, StoredOrcIntMethod(shown.kind, shown.method));
      write(CourseField::WindSpeed, shown.windSpeed);
      write(CourseField::ScratchBoat, shown.scratchBoat);
      write(CourseField::WindRange, shown.windRange);
      // Only a course without legs copies the source race's lengths; a constructed course brings
      // its own legs instead.
      if (shown.course.legs.empty()) {
        copyLengths(store, CourseKind::OrcInt, sourceGroup, sourceRace, group, race);
      }
      // Runs even with no legs, storing a leg count of 0 for the target.
      StoreCourse(store, group, race, shown.course);
    }
  }
}

void CopyOrcClubCourseSettings(TData_RaceFile& store, const QString& sourceGroup, int sourceRace,
                               const OrcClubCourseSettings& shown, const CourseCopyTargets& targets) {
  for (const QString& group : targets.groups) {
    for (const int race : targets.races) {
      const auto write = [&](CourseField field, const QString& value) {
        WriteCourseSetting(store, group, CourseKind::OrcClub, field, race, value);
      };
      write(CourseField::Handicap, shown.kind);
      write(CourseField::Method, shown.method);
      write(CourseField::WindRange, shown.windRange);
      // Every target race gets the source race's length of each mark, whatever the method.
      copyLengths(store, CourseKind::OrcClub, sourceGroup, sourceRace, group, race);
    }
  }
}

CourseDescriptionResult DescribeCourse(const TData_RaceFile& store, const QString& groupId, int race) {
  CourseDescriptionResult result;
  CourseDescription& course = result.course;
  // Read from the group without a race index; a method no course kind keeps returns the
  // description with only this field filled.
  course.scoring = store.Getkey(groupId, u"Wertungsart");
  const std::optional<CourseKind> kind = CourseKindOfMethod(course.scoring);
  if (!kind) {
    return result;
  }
  const auto setting = [&](CourseField field, int idx2 = 0) {
    return ReadCourseSetting(store, groupId, *kind, field, race, idx2);
  };
  // The kind keeps its stored form, so a constructed course reads kVariableCourse here.
  course.kind = setting(CourseField::Handicap);
  course.method = setting(CourseField::Method);
  if (*kind == CourseKind::Catstick) {
    course.wind = catstickPeriods(store, groupId, race);
  } else {
    // The fixed wind speed of a course number; the triple numbers' wind range.
    const bool windSpeed = !CourseKey(*kind, CourseField::WindSpeed).isEmpty() && !IsTripleNumberKind(course.kind);
    course.wind = setting(windSpeed ? CourseField::WindSpeed : CourseField::WindRange);
  }
  const bool lengths = !CourseKey(*kind, CourseField::Length).isEmpty();
  for (int mark = 0; lengths && mark <= kMaxCourseMark; ++mark) {
    const QString text = setting(CourseField::Length, mark);
    if (text.isEmpty()) {
      continue;
    }
    double length = 0;
    // Only the first length that does not read sets the error, e.g. "abc" at mark 3 gives "invalid
    // course length "abc" at mark 3"; that mark and later ones are still listed.
    if (result.error.isEmpty() && DistanceFromText(text, length) != 0) {
      result.error = QStringLiteral("invalid course length \"%1\" at mark %2").arg(text, QString::number(mark));
    }
    course.lengths.emplace_back(mark, text);
  }
  // Compared with the stored form, since course.kind was read from the file.
  if (*kind == CourseKind::OrcInt && course.kind == kVariableCourse) {
    try {
      course.legs = ReadConstructedCourse(store, groupId, race).legs;
    } catch (const ERaceCalculationError& error) {
      // A length error found earlier keeps its place; the thrown message is kept only when there
      // was none.
      if (result.error.isEmpty()) {
        result.error = error.message();
      }
    }
  }
  return result;
}

}  // namespace trg::core
