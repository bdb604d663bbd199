// Planning runs in three steps: the groups and entries from the competitors;
// per race the starts and each entry's result, classified by blw_codes; then
// the redress points of codes scored by "boats in ... + n", which need the
// counts of the whole race of the group.
#include "core/imports/blw_plan.h"

#include "core/base/trg_datetime.h"
#include "core/imports/blw_codes.h"
#include "core/scoring/race_calculation_types.h"

#include <algorithm>

namespace trg::core {

namespace {

// Only the exact value "1" excludes a competitor.
bool excluded(const BlwCompetitor& c) { return c.field(u"compexclude") == u"1"; }
// An alias of "0" counts as no alias.
QString aliasOf(const BlwCompetitor& c) {
  const QString alias = c.field(u"compalias");
  return alias == u"0" ? QString() : alias;
}

// The competitor field the groups are made by: fleets, else classes.
QString splitKey(const BlwSeries& series) {
  // Fleets take precedence: a single non-excluded competitor with a fleet makes every group a
  // fleet. With neither fleets nor classes, the key is empty and everyone lands in one group.
  for (const QStringView key : {u"compfleet", u"compclass"}) {
    for (const BlwCompetitor& c : series.competitors) {
      if (!excluded(c) && !c.field(key).isEmpty()) {
        return key.toString();
      }
    }
  }
  return {};
}

// A child system scores the competitors whose field it names ("scrfield",
// such as "Class") holds its value; the others are scored by the root.
const BlwScoringSystem* systemFor(const BlwSeries& series, const BlwCompetitor& c) {
  // Child systems are tried in file order and the first match wins; the comparison ignores case,
  // so value "Laser" matches a class of "laser". A system naming no field matches on the fleet.
  for (const BlwScoringSystem& system : series.systems) {
    // A parent that is empty or "0" marks the root system, which is never matched here.
    const bool child = !system.parent.isEmpty() && system.parent != u"0";
    const QString field = system.field.isEmpty() ? QStringLiteral("Fleet") : system.field;
    if (child && !system.value.isEmpty() &&
        c.field(u"comp"_qs + field.toLower()).compare(system.value, Qt::CaseInsensitive) == 0) {
      return &system;
    }
  }
  return series.rootSystem();
}

// What redress by "boats in ... + n" counts, per group of one race.
struct RaceCounts {
  // Each list is indexed by group place; the lists are sized in planRace.
  QList<int> series, race, finishers;
  // Pending is a redress by points whose base count is known only after the whole race is planned.
  // `entry` is an index into plan.entries, and `byHand` holds the file's own points.
  struct Pending {
    qsizetype entry;
    BlwCodeMapping mapping;
    QString code;
    int line;
    double byHand;
  };
  QList<Pending> pending;
};

// Contexts run parallel to plan.groups. The competitor that created a group decides that group's
// scoring system, codes and start.
struct GroupContext {
  const BlwCompetitor* first = nullptr;
  const BlwScoringSystem* system = nullptr;
  QMap<QString, BlwCode> codes;
  QString value;
};

// State shared by the planning steps. groupByValue maps a group's shown name to its place, and
// entryByHandle maps a competitor handle to its index in plan.entries.
struct Planner {
  const BlwSeries& series;
  const QString& fileName;
  BlwPlan plan;
  QString key;
  QList<GroupContext> contexts;
  QHash<QString, int> groupByValue;
  QHash<QString, qsizetype> entryByHandle;

  int groupFor(const QString& value, const BlwCompetitor& c);
  void planEntries();
  void placeScoredGroups();
  void portsmouthGroups();
  void planRace(int number, const BlwRace& race);
  bool planResult(BlwPlannedEntry& entry, int number, const BlwRace& race, const QString& start, RaceCounts& counts);
  void planFinish(BlwPlannedEntry& entry, int number, const BlwResult& result, const std::optional<QString>& time,
                  const std::optional<int>& place, const QString& start);
  bool planCode(BlwPlannedEntry& entry, int number, const BlwResult& result, const QString& code, bool finished,
                RaceCounts& counts);
};

// An empty or "Low point" points system is scorable. The rating system picks the method: empty or
// "None" gives Class, "PY" gives Yardstick, and "TCF" or "IRC" gives TCF. Any other rating falls
// back to TCF and is marked not scorable.
QString methodOf(const BlwScoringSystem* system, bool& scorable, QString& note) {
  const QString rating = system != nullptr ? system->ratingSystem : QString();
  const QString points = system != nullptr ? system->pointsSystem : QString();
  scorable = points.isEmpty() || points.compare(u"Low point", Qt::CaseInsensitive) == 0;
  if (!scorable) {
    note = QStringLiteral("points system \"%1\" is not one this program has: scored Low-Point").arg(points);
  }
  if (rating.isEmpty() || rating.compare(u"None", Qt::CaseInsensitive) == 0) {
    return QStringLiteral("Class");
  }
  if (rating.compare(u"PY", Qt::CaseInsensitive) == 0) {
    return QStringLiteral("Yardstick");
  }
  if (rating.compare(u"TCF", Qt::CaseInsensitive) != 0 && rating.compare(u"IRC", Qt::CaseInsensitive) != 0) {
    scorable = false;
    note = QStringLiteral("rating system \"%1\" is not one this program has: its ratings are taken as TCF factors")
               .arg(rating);
  }
  return QStringLiteral("TCF");
}

int Planner::groupFor(const QString& value, const BlwCompetitor& c) {
  // Groups are keyed by the name they show: the value, else the event name, else "Alle". An empty
  // value and a fleet named like the event therefore share one group.
  const QString name = value.isEmpty() ? series.setting(u"serevent") : value;
  const QString shown = name.isEmpty() ? QStringLiteral("Alle") : name;
  if (const auto found = groupByValue.constFind(shown); found != groupByValue.cend()) {
    return *found;
  }
  GroupContext context{&c, systemFor(series, c), {}, value};
  context.codes = BlwCodesFor(series, context.system);
  // A group starts as scorable; methodOf then decides.
  BlwPlannedGroup group{shown, {}, true, {}};
  QString note;
  group.method = methodOf(context.system, group.scorable, note);
  if (!note.isEmpty()) {
    plan.report.notes.append(QStringLiteral("group %1: %2").arg(shown, note));
  }
  plan.groups.append(group);
  contexts.append(context);
  groupByValue.insert(shown, static_cast<int>(plan.groups.size() - 1));
  return static_cast<int>(plan.groups.size() - 1);
}

// Empty values are skipped, so a blank field in the file writes no key at all.
void put(BlwPlannedEntry& entry, QStringView key, int idx1, const QString& value) {
  if (!value.isEmpty()) {
    PutValue(entry.entry.values, key.toString(), idx1, value);
  }
}

// A rating accepts a decimal comma. A yardstick is rounded to a whole number ("105,6" gives 106),
// while a TCF factor is stored as written, with the comma turned into a point.
void planRating(BlwPlannedEntry& entry, const QString& method, const BlwCompetitor& c, QStringList& notes) {
  const QString rating = c.field(u"comprating");
  if (rating.isEmpty() || method == u"Class") {
    return;
  }
  bool ok = false;
  const double value = QString(rating).replace(u',', u'.').toDouble(&ok);
  if (!ok) {
    notes.append(QStringLiteral("line %1: rating \"%2\" is no number and was left out").arg(c.line).arg(rating));
  } else if (method == u"Yardstick") {
    put(entry, u"Yardstick", 0, QString::number(static_cast<int>(std::lround(value))));
  } else {
    // The number as written: a factor keeps every digit it was given.
    put(entry, u"TCFScoringFactor", 0, QString(rating).replace(u',', u'.'));
  }
}

void Planner::planEntries() {
  for (const BlwCompetitor& c : series.competitors) {
    // Excluded competitors are only counted; they get no entry and no results.
    if (excluded(c)) {
      ++plan.report.excluded;
      continue;
    }
    const QString value = key.isEmpty() ? QString() : c.field(key);
    // An alias adds its group to the entry of the competitor it names, but only if that competitor
    // is already planned, i.e. earlier in the file and not excluded. Otherwise the alias row
    // yields nothing.
    if (const QString primary = aliasOf(c); !primary.isEmpty()) {
      // Scored a second time in another fleet: the same boat in one more group.
      if (const auto at = entryByHandle.constFind(primary); at != entryByHandle.cend()) {
        const int group = groupFor(value, c);
        if (!plan.entries[*at].groups.contains(group)) {
          plan.entries[*at].groups.append(group);
        }
      }
      continue;
    }
    BlwPlannedEntry entry{c.handle, {groupFor(value, c)}, {}};
    entry.entry.line = c.line;
    put(entry, u"SegelNr", 0, c.field(u"compsailno"));
    put(entry, u"Nation", 0, c.field(u"compnat"));
    put(entry, u"Steuermann", 0, c.field(u"comphelmname"));
    // Crew names are split on commas, with empty pieces dropped; they are numbered from 1 in the
    // order given.
    const QStringList crew = c.field(u"compcrewname").split(u',', Qt::SkipEmptyParts);
    for (qsizetype n = 0; n < crew.size(); ++n) {
      put(entry, u"Vorschoter", static_cast<int>(n) + 1, crew[n].trimmed());
    }
    put(entry, u"ClubKz", 0, c.field(u"compclub"));
    put(entry, u"Bootsklasse", 0, c.field(u"compclass"));
    put(entry, u"Bootsname", 0, c.field(u"compboat"));
    // The rating is read against the method of the group just found or created for this
    // competitor.
    planRating(entry, plan.groups[entry.groups.first()].method, c, plan.report.notes);
    // The size before appending is the index the entry is about to take.
    entryByHandle.insert(c.handle, plan.entries.size());
    plan.entries.append(entry);
  }
}

// Portsmouth numbers (around 1000) are beyond a yardstick's range here (10 to
// 300): such a group is scored by the time-on-time factor 1000 / PY, as the
// file scores them.
void Planner::portsmouthGroups() {
  QList<bool> portsmouth(plan.groups.size(), false);
  for (const BlwPlannedEntry& entry : plan.entries) {
    const int ys = PlannedValue(entry.entry.values, u"Yardstick"_qs, 0).toInt();
    // One entry is enough to mark its group: a yardstick above 300, or from 1 to 9. A yardstick of
    // 0 means none and marks nothing.
    portsmouth[entry.groups.first()] = portsmouth[entry.groups.first()] || ys > 300 || (ys != 0 && ys < 10);
  }
  for (BlwPlannedEntry& entry : plan.entries) {
    if (!portsmouth[entry.groups.first()]) {
      continue;
    }
    if (const int py = PlannedValue(entry.entry.values, u"Yardstick"_qs, 0).toInt(); py > 0) {
      // For example, PY 1050 gives a factor of 1000 / 1050, about 0.952. An entry without a
      // positive yardstick gets no factor.
      PutValue(entry.entry.values, u"TCFScoringFactor"_qs, 0, QString::number(1000.0 / py, 'g', 17));
    }
    PutValue(entry.entry.values, u"Yardstick"_qs, 0, QString());
  }
  for (qsizetype g = 0; g < plan.groups.size(); ++g) {
    if (portsmouth[g]) {
      // This runs before placeScoredGroups, so a Portsmouth group without any times can still end
      // up as Class.
      plan.groups[g].method = QStringLiteral("TCF");
      plan.report.notes.append(QStringLiteral("group %1: Portsmouth numbers taken as time-on-time factors 1000 / PY")
                                   .arg(plan.groups[g].name));
    }
  }
}

// A group whose results are places alone is scored by place whatever its
// rating system: the file scores it so ("Place" starts).
void Planner::placeScoredGroups() {
  QList<bool> timed(plan.groups.size(), false);
  for (const BlwPlannedEntry& entry : plan.entries) {
    for (const BlwRace& race : series.races) {
      const BlwResult result = series.results.value(BlwResultKey(entry.handle, race.handle));
      const QString type = result.field(u"rrestyp");
      // A result counts as timed when its finish time reads and its type is empty or "4". Only the
      // entry's standing group is marked.
      if (BlwTime(result.field(u"rft")) && (type.isEmpty() || type == u"4")) {
        timed[entry.groups.first()] = true;
      }
    }
  }
  for (qsizetype g = 0; g < plan.groups.size(); ++g) {
    // Class groups are left as they are; any other group without a single timed result is switched
    // to Class.
    if (!timed[g] && plan.groups[g].method != u"Class") {
      plan.report.notes.append(QStringLiteral("group %1: no finish times, so scored by place as the file scores it")
                                   .arg(plan.groups[g].name));
      plan.groups[g].method = QStringLiteral("Class");
    }
  }
}

// Text that is not a number, zero and negative numbers all give nullopt.
std::optional<int> positive(const QString& text) {
  bool ok = false;
  const int value = text.toInt(&ok);
  return ok && value > 0 ? std::optional<int>(value) : std::nullopt;
}

void Planner::planFinish(BlwPlannedEntry& entry, int number, const BlwResult& result,
                         const std::optional<QString>& time, const std::optional<int>& place, const QString& start) {
  // A time is stored only when the regatta scores times and the group has a start for this race;
  // in every other case the place must carry the result.
  if (time && !plan.classOnly && !start.isEmpty()) {
    put(entry, u"Zielzeit", number, *time);
  } else if (!place) {
    plan.report.notes.append(
        QStringLiteral("line %1: a finish without its place, which a class-only regatta needs").arg(result.line));
  } else if (!plan.classOnly) {
    plan.report.notes.append(
        QStringLiteral("line %1: a place without a finish time, which a regatta with handicap groups cannot score")
            .arg(result.line));
  }
  if (place) {
    put(entry, u"Zielplatz", number, QString::number(*place));
  }
}

bool Planner::planResult(BlwPlannedEntry& entry, int number, const BlwRace& race, const QString& start,
                         RaceCounts& counts) {
  const int group = entry.groups.first();
  const BlwResult result = series.results.value(BlwResultKey(entry.handle, race.handle));
  const QString code = result.field(u"rcod");
  const std::optional<QString> time = BlwTime(result.field(u"rft"));
  // The place comes from the recorded position when that is positive, else from the alternative
  // position field.
  const std::optional<int> place = positive(result.field(u"rpos")).has_value() ? positive(result.field(u"rpos"))
                                                                               : positive(result.field(u"rrecpos"));
  const QString type = result.field(u"rrestyp");
  // The result type decides: "1" a place, "4" a finish time, "3" a code
  // alone, "0" nothing (a DNC); a code beside a finish is only a penalty on it.
  const bool finished = (time || place) && (type.isEmpty() ? code.isEmpty() : type != u"3" && type != u"0");
  if (finished) {
    planFinish(entry, number, result, time, place, start);
    // Finishers also count as boats in the race, in their standing group only.
    ++counts.finishers[group];
    ++counts.race[group];
  }
  // A result with no code and no finish is taken as DNC; a finish without a code needs no code
  // planning.
  const QString shown = code.isEmpty() ? (finished ? QString() : QStringLiteral("DNC")) : code;
  return shown.isEmpty() || planCode(entry, number, result, shown, finished, counts);
}

// The engine's own SCP, ZFP, DPI and RDG where the file leaves them undefined:
// Sailwave's 20 % penalties, and the points the file gives the result.
BlwCodeMapping completed(BlwCodeMapping mapping) {
  // SCP and ZFP default to a 20 % penalty. RDG and DPI take the points the file gives the result.
  if (mapping.kind == BlwCodeKind::Code && (mapping.code == u"SCP" || mapping.code == u"ZFP")) {
    mapping.kind = BlwCodeKind::PercentPenalty;
    mapping.value = 20;
  } else if (mapping.kind == BlwCodeKind::Code && (mapping.code == u"RDG" || mapping.code == u"DPI")) {
    mapping.kind = mapping.code == u"RDG" ? BlwCodeKind::Points : BlwCodeKind::PointsPenalty;
    mapping.base = BlwPointsBase::ByHand;
  }
  return mapping;
}

bool Planner::planCode(BlwPlannedEntry& entry, int number, const BlwResult& result, const QString& code, bool finished,
                       RaceCounts& counts) {
  const int group = entry.groups.first();
  // The code is mapped by the codes of the entry's standing group.
  const BlwCodeMapped mapped = MapBlwCode(contexts[group].codes, code, plan.dnfByStarters);
  if (!mapped.mapping) {
    // The error points to the code's own line when it has one, else to the result's line.
    plan.error = ImportError{fileName, result.codeLine > 0 ? result.codeLine : result.line, mapped.fault};
    return false;
  }
  const BlwCodeMapping mapping = completed(*mapped.mapping);
  const bool penalty = mapping.kind == BlwCodeKind::PointsPenalty || mapping.kind == BlwCodeKind::PercentPenalty;
  // A penalty needs a finish to apply to. Any other code beside a finish is dropped with a note,
  // and the finish is kept.
  if (penalty != finished) {
    if (penalty) {
      plan.error = ImportError{fileName, result.codeLine, QStringLiteral("penalty %1 without a finish").arg(code)};
      return false;
    }
    plan.report.notes.append(QStringLiteral("line %1: code %2 beside a finish left out, as the file scores the finish")
                                 .arg(result.codeLine)
                                 .arg(code));
    return true;
  }
  // A non-finisher that came to start still counts toward "boats in race".
  if (!finished && mapping.cameToStart) {
    ++counts.race[group];
  }
  put(entry, u"Status", number, mapping.code);
  if (!mapping.discardable) {
    put(entry, u"StreichenErlaubt", number, QStringLiteral("N"));
  }
  // A decimal comma is accepted; missing or unreadable points give 0.
  const double byHand = QString(result.field(u"rpts")).replace(u',', u'.').toDouble();
  switch (mapping.kind) {
    case BlwCodeKind::Code:
      break;
    case BlwCodeKind::AverageAll:
    case BlwCodeKind::AverageBefore:
      put(entry, u"RDG-Type", number, mapping.kind == BlwCodeKind::AverageAll ? u"RDGa"_qs : u"RDGb"_qs);
      break;
    case BlwCodeKind::Points:
      put(entry, u"RDG-Type", number, u"RDGc"_qs);
      // The redress points wait in pending until every entry of the race is counted.
      counts.pending.append({entryByHandle.value(entry.handle), mapping, code, result.line, byHand});
      break;
    case BlwCodeKind::PointsPenalty:
      // With ByHand, the penalty points are the file's own points; otherwise they are the code's
      // fixed value.
      put(entry, u"DPI-Points", number,
          QString::number(mapping.base == BlwPointsBase::ByHand ? byHand : mapping.value, 'g', 10));
      break;
    case BlwCodeKind::PercentPenalty:
      // One penalty of the code's percentage, stored under the ZFP or SCP keys.
      put(entry, mapping.code == u"ZFP" ? u"ZFP-Count" : u"SCP-Count", number, QStringLiteral("1"));
      put(entry, mapping.code == u"ZFP" ? u"ZFP-PlacesPercentage" : u"SCP-PlacesPercentage", number,
          QString::number(mapping.value, 'g', 10));
      break;
  }
  return true;
}

// A start names the competitors it starts by a field and value, as a child
// scoring system does; the group's first competitor decides.
QString groupStart(const BlwRace& race, const BlwCompetitor& c) {
  // A start whose field and value match the competitor wins. Failing that, the start that names no
  // field is used, or a race's only start even if it names one. With none of these, the group has
  // no start.
  for (const BlwStart& start : race.starts) {
    if (!start.field.isEmpty() &&
        c.field(u"comp"_qs + start.field.toLower()).compare(start.value, Qt::CaseInsensitive) == 0) {
      return start.gun;
    }
  }
  for (const BlwStart& start : race.starts) {
    if (start.field.isEmpty() || race.starts.size() == 1) {
      return start.gun;
    }
  }
  return {};
}

// Any other result from TimeTextToSeconds gives 0 seconds.
std::int64_t seconds(const QString& time) {
  std::int64_t s = 0;
  return TimeTextToSeconds(time, s) == 0 ? s : 0;
}

void Planner::planRace(int number, const BlwRace& race) {
  QList<QString> starts;
  QString first;
  // Contexts share their order with plan.groups, so starts[g] is the start of group g.
  for (const GroupContext& context : contexts) {
    QString gun = groupStart(race, *context.first);
    starts.append(gun);
    // The earliest gun by its seconds becomes the race start.
    if (!gun.isEmpty() && (first.isEmpty() || seconds(gun) < seconds(first))) {
      first = gun;
    }
  }
  plan.raceStarts.insert(number, first);
  for (qsizetype g = 0; g < starts.size(); ++g) {
    if (!starts[g].isEmpty()) {
      // Offsets are measured from the earliest gun. For example, guns at 10:00:00 and 10:05:00
      // give offsets of 0 and 5 minutes. They are recorded even for races not sailed.
      plan.groups[g].offsets.insert(number, SecondsToTimeText(seconds(starts[g]) - seconds(first)));
    }
  }
  // An unsailed race keeps its starts but gets no results.
  if (!race.sailed) {
    return;
  }
  RaceCounts counts;
  counts.series.fill(0, plan.groups.size());
  counts.race.fill(0, plan.groups.size());
  counts.finishers.fill(0, plan.groups.size());
  for (BlwPlannedEntry& entry : plan.entries) {
    // "Boats in series" counts every entry of the group, whatever its result.
    ++counts.series[entry.groups.first()];
    // A failed result has already set plan.error; PlanBlwSeries stops at the next race.
    if (!planResult(entry, number, race, starts[entry.groups.first()], counts)) {
      return;
    }
    ++plan.report.results;
  }
  // By now the counts cover the whole race. For example, a Race base with 12 counted and value 2
  // gives 14 points.
  for (const RaceCounts::Pending& p : counts.pending) {
    BlwPlannedEntry& entry = plan.entries[p.entry];
    const int g = entry.groups.first();
    const int base = p.mapping.base == BlwPointsBase::Series      ? counts.series[g]
                     : p.mapping.base == BlwPointsBase::Race      ? counts.race[g]
                     : p.mapping.base == BlwPointsBase::Finishers ? counts.finishers[g]
                                                                  : 0;
    const double points = p.mapping.base == BlwPointsBase::ByHand ? p.byHand : base + p.mapping.value;
    put(entry, u"RDGc-Points", number, QString::number(points, 'g', 10));
    // These are the DNF points by the regatta's rule: starters plus one, or series boats plus one.
    // The note says when the redress exceeds them.
    const int dnf = (plan.dnfByStarters ? counts.race[g] : counts.series[g]) + 1;
    plan.report.notes.append(
        QStringLiteral("race %1, %2: %3 (%4) as redress of %5 points%6")
            .arg(number)
            .arg(PlannedValue(entry.entry.values, u"SegelNr"_qs, 0), p.code, p.mapping.method)
            .arg(points)
            .arg(points > dnf ? QStringLiteral(", scored here as the DNF points %1").arg(dnf) : QString()));
  }
}

}  // namespace

BlwPlan PlanBlwSeries(const BlwSeries& series, const QString& fileName) {
  // The split key is fixed once, before any group is made.
  Planner planner{series, fileName, {}, splitKey(series), {}, {}, {}};
  BlwPlan& plan = planner.plan;
  // The error points to the line of the first race beyond the limit.
  if (series.races.size() > kMaxRaceCount) {
    plan.error = ImportError{fileName, series.races[kMaxRaceCount].line,
                             QStringLiteral("more than %1 races, the most a regatta holds").arg(kMaxRaceCount)};
    return plan;
  }
  const BlwScoringSystem* root = series.rootSystem();
  // The DNF rule is regatta-wide, so it is taken from the root system alone.
  plan.dnfByStarters = BlwDnfByStarters(BlwCodesFor(series, root));
  // Order matters: entries create the groups first, Portsmouth factors come before the place
  // check, and classOnly is read after both have changed methods.
  planner.planEntries();
  planner.portsmouthGroups();
  planner.placeScoredGroups();
  plan.classOnly = std::all_of(plan.groups.cbegin(), plan.groups.cend(),
                               [](const BlwPlannedGroup& group) { return group.method == u"Class"; });
  plan.raceCount = static_cast<int>(series.races.size());
  // Planning stops at the first race that sets an error.
  for (qsizetype r = 0; r < series.races.size() && !plan.error; ++r) {
    planner.planRace(static_cast<int>(r) + 1, series.races[r]);
  }
  int sailed = 0;
  for (const BlwRace& race : series.races) {
    // Each sailed race adds 1, since the bool converts to 0 or 1.
    sailed += race.sailed;
  }
  // Discards follow the root system's profile and count only the races sailed.
  plan.discards = BlwDiscards(root != nullptr ? root->discardList : QString(), sailed, plan.report.notes);
  plan.report.entries = static_cast<int>(plan.entries.size());
  plan.report.groups = static_cast<int>(plan.groups.size());
  plan.report.races = plan.raceCount;
  return plan;
}

std::optional<QString> BlwDate(QStringView text, QStringView order) {
  // The text is split into runs of digits; all other characters only separate them.
  const QList<QStringView> parts = [&] {
    QList<QStringView> found;
    qsizetype begin = -1;
    for (qsizetype i = 0; i <= text.size(); ++i) {
      const bool digit = i < text.size() && text[i].isDigit();
      if (digit && begin < 0) {
        begin = i;
      } else if (!digit && begin >= 0) {
        found.append(text.mid(begin, i - begin));
        begin = -1;
      }
    }
    return found;
  }();
  // Exactly three numbers are needed, or there is no date.
  if (parts.size() != 3) {
    return std::nullopt;
  }
  // Only the d, m and y letters of the order count.
  QString letters;
  for (const QChar c : order) {
    if (c == u'd' || c == u'm' || c == u'y') {
      letters += c;
    }
  }
  // A four-digit first number always means year first. For example, "5/3/24" with order "d/m/y"
  // gives dmy and 2024-03-05, a two-digit year being taken as 2000 plus it.
  const bool yearFirst = parts[0].size() == 4 || letters.startsWith(u'y');
  const QString form = yearFirst ? u"ymd"_qs : letters.startsWith(u'm') ? u"mdy"_qs : u"dmy"_qs;
  int y = parts[static_cast<qsizetype>(form.indexOf(u'y'))].toInt();
  const int m = parts[static_cast<qsizetype>(form.indexOf(u'm'))].toInt();
  const int d = parts[static_cast<qsizetype>(form.indexOf(u'd'))].toInt();
  if (y < 100) {
    y += 2000;
  }
  const QDate date(y, m, d);
  // An impossible day or month gives nullopt.
  return date.isValid() ? std::optional<QString>(date.toString(u"yyyy-MM-dd")) : std::nullopt;
}

QList<BlwDiscard> BlwDiscards(QStringView profile, int races, QStringList& notes) {
  QList<int> counts;
  for (const QStringView part : profile.tokenize(u',')) {
    // Counts that are negative or not numbers become 0. An empty profile yields no discards.
    counts.append(std::max(0, part.trimmed().toInt()));
  }
  QList<BlwDiscard> discards;
  int held = 0;
  // For example, "0,0,1,1,2" over 6 races gives {1 from 3 races} and {1 from 5 races}; race 6
  // keeps the last count, 2, so nothing more is added.
  for (int sailed = 1; sailed <= races && !counts.isEmpty(); ++sailed) {
    // Beyond its end a profile keeps its last count.
    const int count = counts[std::min<qsizetype>(sailed, counts.size()) - 1];
    // A falling count is noted, and the discards already held stand.
    if (count < held) {
      notes.append(QStringLiteral("the discard profile falls from %1 to %2 discards at %3 races: %1 kept")
                       .arg(held)
                       .arg(count)
                       .arg(sailed));
    } else if (count > held) {
      // Once every definition slot is taken, later rises are dropped along with all that follows.
      if (discards.size() == kDiscardDefinitions) {
        notes.append(QStringLiteral("the discard profile rises more than %1 times: the discards from %2 races on "
                                    "are not taken")
                         .arg(kDiscardDefinitions)
                         .arg(sailed));
        break;
      }
      discards.append({count - held, sailed});
      held = count;
    }
  }
  return discards;
}

}  // namespace trg::core
