// Every rule reads the keys afresh: the course windows, the race window and
// the lists show the same values because nothing is cached here.
#include "core/courses/course_settings.h"

#include "core/base/trg_datetime.h"
#include "core/base/value_text.h"
#include "core/courses/trg_gpscalculation.h"
#include "core/scoring/race_calculation_types.h"
#include "core/store/master_data.h"
#include "core/store/race_file_lists.h"

#include <algorithm>
#include <array>

namespace trg::core {
namespace {

const QString kConstructedCourse = QStringLiteral("Constructed Course");
const QString kVariableCourse = QStringLiteral("Variable Course");
const QString kTimeOnTime = QStringLiteral("time-on-time");
const QString kTimeOnDistance = QStringLiteral("time-on-distance");
const QString kFixWindSpeed = QStringLiteral("time-on-distance fix-wind-speed");

bool simpleKind(const QString& kind) {
  return kind == u"Simple Inshore" || kind == u"Simple Offshore" || kind == u"Doublehanded";
}

bool plsKind(const QString& kind) {
  return kind == u"PLS Inshore" || kind == u"PLS Offshore" || kind == u"PLS doublehanded";
}

// The course length key of a group's method, if it has one.
QString lengthKeyOf(const QString& scoring) {
  if (scoring == u"IMS") {
    return QStringLiteral("IMS_Spez_Course_Length");
  }
  if (scoring == u"ORC") {
    return QStringLiteral("ORC_Course_Length");
  }
  if (scoring == u"Yardstick" || scoring == u"Yardstick ÖSV") {
    return QStringLiteral("YS_Spez_Course_Length");
  }
  if (scoring == u"DH") {
    return QStringLiteral("DH_Course_Length");
  }
  return {};
}

// Copies a course length key's marks 0..kMaxCourseMark from the source race.
void copyLengths(TData_RaceFile& store, QStringView key, const QString& sourceGroup, int sourceRace,
                 const QString& group, int race) {
  for (int mark = 0; mark <= kMaxCourseMark; ++mark) {
    store.Setkey(group, key, race, mark, store.Getkey(sourceGroup, key, sourceRace, mark));
  }
}

// The Catstick wind periods as "LW until 12:00, MW".
QString catstickPeriods(const TData_RaceFile& store, const QString& groupId, int race) {
  QStringList periods;
  for (const CatstickPeriod& period : ReadCatstickPeriods(store, groupId, race)) {
    periods.append(period.until.isEmpty() ? period.wind : period.wind + u" until "_qs + period.until);
  }
  return periods.join(QStringLiteral(", "));
}

constexpr int kMaxCatstickPeriods = 99;

}  // namespace

int BoundedMark(int mark) { return std::clamp(mark, 0, kMaxCourseMark); }

QStringList CourseGroups(const TData_RaceFile& store, const QStringList& methods) {
  TData_Wertungsgruppenliste groups(store);
  groups.GetWertungsgruppenListe({}, {}, false, {}, 0, 0);
  QStringList found;
  for (const QString& id : groups.ids()) {
    if (methods.contains(store.Getkey(id, u"Wertungsart"))) {
      found.append(id);
    }
  }
  return found;
}

std::vector<int> SailedRaces(const TData_RaceFile& store, const QString& groupId) {
  std::vector<int> races;
  for (int race = 1; race <= store.AnzWf(); ++race) {
    if (GroupSailsRace(store, groupId, race)) {
      races.push_back(race);
    }
  }
  return races;
}

QString RaceEntryText(const TData_RaceFile& store, int race) {
  return u'(' + QString::number(race) + u") "_qs + store.Getkey(kMasterDataSection, u"wettfahrtname", race, 0);
}

int RaceOfEntry(const QString& text) {
  const qsizetype open = text.indexOf(u'(');
  const qsizetype close = text.indexOf(u')', open + 1);
  return open < 0 || close < 0 ? 1 : TextToIntDef(text.mid(open + 1, close - open - 1), 1);
}

bool MarkScoring(const TData_RaceFile& store, int race) { return MasterSwitch(store, u"Zentral_Tonnenwertung", race); }

QStringList OrcIntKinds() {
  return {QStringLiteral("Simple Inshore"),       QStringLiteral("Simple Offshore"),
          QStringLiteral("Doublehanded"),         QStringLiteral("TripleNumber Offshore"),
          QStringLiteral("TripleNumber Inshore"), QStringLiteral("Circular-Random"),
          QStringLiteral("Windward/Leeward"),     QStringLiteral("Non-Spi-NordseeWoche"),
          QStringLiteral("Ocean Course"),         kConstructedCourse};
}

QString StoredOrcIntKind(const QString& shown) { return shown == kConstructedCourse ? kVariableCourse : shown; }
QString ShownOrcIntKind(const QString& stored) { return stored == kVariableCourse ? kConstructedCourse : stored; }

bool IsTripleNumberKind(const QString& kind) {
  return kind == u"TripleNumber Offshore" || kind == u"TripleNumber Inshore";
}

QStringList OrcIntMethods(const QString& kind) {
  if (IsTripleNumberKind(kind)) {
    return {};
  }
  return {kTimeOnTime, simpleKind(kind) ? kTimeOnDistance : kFixWindSpeed};
}

QString StoredOrcIntMethod(const QString& kind, const QString& shown) {
  if (kind.isEmpty()) {
    return {};
  }
  if (IsTripleNumberKind(kind)) {
    return kTimeOnTime;
  }
  return simpleKind(kind) && shown == kTimeOnDistance ? kFixWindSpeed : shown;
}

QString ShownOrcIntMethod(const QString& kind, const QString& stored) {
  const QString shown = simpleKind(kind) && stored == kFixWindSpeed ? kTimeOnDistance : stored;
  return OrcIntMethods(kind).contains(shown) ? shown : QString();
}

OrcIntFields OrcIntFieldsShown(const QString& kind, const QString& method, bool markScoring) {
  const bool triple = IsTripleNumberKind(kind);
  const bool constructed = kind == kConstructedCourse;
  const bool fixedWind = !simpleKind(kind) && !triple && kind != u"Non-Spi-NordseeWoche";
  OrcIntFields fields;
  fields.method = !triple;
  fields.windRange = triple;
  fields.windSpeed = fixedWind;
  fields.scratchBoat = fixedWind && method != kTimeOnTime;
  fields.courseLength = method != kTimeOnTime && !triple && !constructed;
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

QStringList OrcClubMethods() { return {kTimeOnTime, kTimeOnDistance}; }

OrcClubFields OrcClubFieldsShown(const QString& kind, const QString& method, bool markScoring) {
  OrcClubFields fields;
  fields.method = !kind.isEmpty() && !plsKind(kind);
  fields.windRange = kind == u"Triple Number Offshore" || kind == u"Triple Number Inshore";
  fields.courseLength = plsKind(kind) || (fields.method && method == kTimeOnDistance);
  fields.mark = fields.courseLength && markScoring;
  return fields;
}

QStringList YardstickCourseMethods() { return {kTimeOnTime, kTimeOnDistance}; }

YardstickFields YardstickFieldsShown(const QString& method, bool markScoring) {
  const bool distance = method != kTimeOnTime;
  return {distance, distance && markScoring};
}

RatingSetting RatingSettingOf(RatingKind kind) {
  switch (kind) {
    case RatingKind::Irc:
      return {QStringLiteral("IRC"),
              QStringLiteral("IRC-Berechnungsart"),
              {QStringLiteral("normal"), QStringLiteral("non spi"), QStringLiteral("short handed")},
              {}};
    case RatingKind::DanishHandicap:
      return {QStringLiteral("DH"),
              QStringLiteral("DH-Berechnungsart"),
              {kTimeOnTime, kTimeOnDistance},
              QStringLiteral("DH_Course_Length")};
    case RatingKind::Catstick:
      return {QStringLiteral("Catstick"), {}, {}, {}};
    case RatingKind::Baz:
      return {QStringLiteral("B.A.Z."), QStringLiteral("BAZ_Spez_Berechnungsart"), {kTimeOnTime}, {}};
    case RatingKind::OrcInt:
      return {QStringLiteral("IMS"),
              QStringLiteral("IMS_Calculation_Method_OPTION"),
              {QStringLiteral("PCS-Option: VariableWinds"), QStringLiteral("PCS-Option: WindOfWinner")},
              {}};
  }
  return {};
}

std::optional<RatingKind> RatingKindOfMethod(const QString& method) {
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
  return CourseGroups(store, methods);
}

QStringList CatstickWinds() { return {QStringLiteral("LW"), QStringLiteral("MW"), QStringLiteral("SW")}; }

std::vector<CatstickPeriod> ReadCatstickPeriods(const TData_RaceFile& store, const QString& groupId, int race) {
  std::vector<CatstickPeriod> periods;
  for (int period = 1; period <= kMaxCatstickPeriods; ++period) {
    const QString wind = store.Getkey(groupId, u"Catstick-Berechnung", race, 2 * period - 2);
    if (wind.isEmpty()) {
      break;
    }
    periods.push_back({wind, TrimControl(store.Getkey(groupId, u"Catstick-Berechnung", race, 2 * period - 1))});
    if (periods.back().until.isEmpty()) {
      break;
    }
  }
  return periods;
}

void StoreCatstickPeriods(TData_RaceFile& store, const QString& groupId, int race,
                          const std::vector<CatstickPeriod>& periods) {
  const std::size_t stored = ReadCatstickPeriods(store, groupId, race).size();
  for (std::size_t p = 0; p < std::max(stored, periods.size()); ++p) {
    const int at = 2 * static_cast<int>(p);
    const bool kept = p < periods.size();
    store.Setkey(groupId, u"Catstick-Berechnung", race, at, kept ? periods[p].wind : QString());
    // Typed "14:30" is 14:30:00; a text that does not read is kept for the
    // engine to name.
    const QString& until = periods[p].until;
    store.Setkey(groupId, u"Catstick-Berechnung", race, at + 1,
                 kept && p + 1 < periods.size() ? TypedTimeOfDayToFileForm(until).value_or(until) : QString());
  }
}

CourseGrid ReadStoredCourse(const TData_RaceFile& store, const QString& groupId, int race) {
  CourseGrid grid;
  ResizeCourse(grid, TextToIntDef(store.Getkey(groupId, u"IMS_Spez_schenkelanzahl", race, 0), 0));
  for (std::size_t l = 1; l <= grid.legs.size(); ++l) {
    const int at = static_cast<int>(l);
    grid.legs[l - 1] = {store.Getkey(groupId, u"IMS_Spez_schenkel_laenge", race, at),
                        store.Getkey(groupId, u"IMS_Spez_schenkel_kursdir", race, at),
                        store.Getkey(groupId, u"IMS_Spez_schenkel_winddir", race, at),
                        store.Getkey(groupId, u"IMS_Spez_schenkel_stromges", race, at),
                        store.Getkey(groupId, u"IMS_Spez_schenkel_stromdir", race, at)};
  }
  for (std::size_t p = 1; p <= grid.points.size(); ++p) {
    const int at = static_cast<int>(p);
    grid.points[p - 1] = {store.Getkey(groupId, u"IMS_Spez_gpsbreite", race, at),
                          store.Getkey(groupId, u"IMS_Spez_gpslaenge", race, at)};
  }
  return grid;
}

void StoreCourse(TData_RaceFile& store, const QString& groupId, int race, const CourseGrid& grid) {
  store.Setkey(groupId, u"IMS_Spez_schenkelanzahl", race, 0, QString::number(grid.legs.size()));
  for (std::size_t l = 1; l <= grid.legs.size(); ++l) {
    const int at = static_cast<int>(l);
    const CourseLegCells& leg = grid.legs[l - 1];
    store.Setkey(groupId, u"IMS_Spez_schenkel_laenge", race, at, leg.length);
    store.Setkey(groupId, u"IMS_Spez_schenkel_kursdir", race, at, leg.course);
    store.Setkey(groupId, u"IMS_Spez_schenkel_winddir", race, at, leg.wind);
    store.Setkey(groupId, u"IMS_Spez_schenkel_stromges", race, at, leg.currentSpeed);
    store.Setkey(groupId, u"IMS_Spez_schenkel_stromdir", race, at, leg.currentDirection);
  }
  for (std::size_t p = 1; p <= grid.points.size(); ++p) {
    const int at = static_cast<int>(p);
    store.Setkey(groupId, u"IMS_Spez_gpsbreite", race, at, grid.points[p - 1].latitude);
    store.Setkey(groupId, u"IMS_Spez_gpslaenge", race, at, grid.points[p - 1].longitude);
  }
}

std::optional<QString> CourseCopyRefusal(bool optionChosen, bool raceCurrent, bool classCurrent) {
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
      store.Setkey(group, u"IMS-Handicap", race, 0, StoredOrcIntKind(shown.kind));
      store.Setkey(group, u"IMS_Calculation_Method", race, 0, StoredOrcIntMethod(shown.kind, shown.method));
      store.Setkey(group, u"IMS_Spez_wind", race, 0, shown.windSpeed);
      store.Setkey(group, u"Scratch_Boat", race, 0, shown.scratchBoat);
      store.Setkey(group, u"IMS-TriNum-Wind", race, 0, shown.windRange);
      if (shown.course.legs.empty()) {
        copyLengths(store, u"IMS_Spez_Course_Length", sourceGroup, sourceRace, group, race);
      }
      StoreCourse(store, group, race, shown.course);
    }
  }
}

void CopyOrcClubCourseSettings(TData_RaceFile& store, const QString& sourceGroup, int sourceRace,
                               const OrcClubCourseSettings& shown, const CourseCopyTargets& targets) {
  for (const QString& group : targets.groups) {
    for (const int race : targets.races) {
      store.Setkey(group, u"ORC_Handicap", race, 0, shown.kind);
      store.Setkey(group, u"ORC_Calculation_Method", race, 0, shown.method);
      store.Setkey(group, u"ORC-TriNum-Wind", race, 0, shown.windRange);
      copyLengths(store, u"ORC_Course_Length", sourceGroup, sourceRace, group, race);
    }
  }
}

CourseDescriptionResult DescribeCourse(const TData_RaceFile& store, const QString& groupId, int race) {
  CourseDescriptionResult result;
  CourseDescription& course = result.course;
  course.scoring = store.Getkey(groupId, u"Wertungsart");
  const auto setting = [&](QStringView key) { return store.Getkey(groupId, key, race, 0); };
  if (course.scoring == u"IMS") {
    course.kind = setting(u"IMS-Handicap");
    course.method = setting(u"IMS_Calculation_Method");
    course.wind = IsTripleNumberKind(course.kind) ? setting(u"IMS-TriNum-Wind") : setting(u"IMS_Spez_wind");
  } else if (course.scoring == u"ORC") {
    course.kind = setting(u"ORC_Handicap");
    course.method = setting(u"ORC_Calculation_Method");
    course.wind = setting(u"ORC-TriNum-Wind");
  } else if (course.scoring == u"Yardstick" || course.scoring == u"Yardstick ÖSV") {
    course.method = setting(u"YS_Spez_Berechnungsart");
  } else if (course.scoring == u"B.A.Z.") {
    course.method = setting(u"BAZ_Spez_Berechnungsart");
  } else if (course.scoring == u"DH") {
    course.method = setting(u"DH-Berechnungsart");
  } else if (course.scoring == u"IRC") {
    course.kind = setting(u"IRC-Berechnungsart");
  } else if (course.scoring == u"Catstick") {
    course.wind = catstickPeriods(store, groupId, race);
  }
  const QString lengthKey = lengthKeyOf(course.scoring);
  for (int mark = 0; !lengthKey.isEmpty() && mark <= kMaxCourseMark; ++mark) {
    const QString text = store.Getkey(groupId, lengthKey, race, mark);
    if (text.isEmpty()) {
      continue;
    }
    double length = 0;
    if (result.error.isEmpty() && DistanceFromText(text, length) != 0) {
      result.error = QStringLiteral("invalid course length \"%1\" at mark %2").arg(text, QString::number(mark));
    }
    course.lengths.emplace_back(mark, text);
  }
  if (course.scoring == u"IMS" && course.kind == kVariableCourse) {
    try {
      course.legs = ReadConstructedCourse(store, groupId, race).legs;
    } catch (const ERaceCalculationError& error) {
      if (result.error.isEmpty()) {
        result.error = error.message();
      }
    }
  }
  return result;
}

}  // namespace trg::core
