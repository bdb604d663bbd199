// The import is planned whole (groups, entries with their results, master
// data) from the gathered series before anything is written, so that a fault
// anywhere in the file changes nothing. Group IDs are handed out only when
// writing; a planned entry names its groups by their place in the plan.
#include "core/imports/blw_import.h"

#include "core/imports/blw_codes.h"
#include "core/imports/blw_plan.h"
#include "core/scoring/race_calculation_types.h"
#include "core/store/master_data.h"

#include <algorithm>

namespace trg::core {

namespace {

// The master data the file's settings give: name, venue, dates, races.
QList<EntryValue> masterValues(const BlwSeries& series, const BlwPlan& plan) {
  // Each value is keyed by name and index; the event name goes to index 0 of "regatta", and the
  // venue is written separately by writeMaster.
  QList<EntryValue> values;
  PutValue(values, u"regatta"_qs, 0, series.setting(u"serevent"));
  // Only race dates that BlwDate can read are collected. Each is in "yyyy-MM-dd" form, so sorting
  // the text sorts by time: "2024-05-01" and "2024-04-28" give a first day of 2024-04-28 and a
  // last day of 2024-05-01.
  QStringList dates;
  for (const BlwRace& race : series.races) {
    if (const std::optional<QString> date = BlwDate(race.date, series.setting(u"serdatespec"))) {
      dates.append(*date);
    }
  }
  std::sort(dates.begin(), dates.end());
  if (!dates.isEmpty()) {
    PutValue(values, u"ueberschrift"_qs, 1, dates.first());
    PutValue(values, u"ueberschrift"_qs, 2, dates.last());
  }
  PutValue(values, u"wertungssystem"_qs, 0, QStringLiteral("Low-Point"));
  // The regatta-wide DNF rule comes from the root system's codes: "Y" counts the boats that came
  // to the start, "N" the boats of the series.
  PutValue(values, u"DNCA9"_qs, 0, plan.dnfByStarters ? QStringLiteral("Y") : QStringLiteral("N"));
  PutValue(values, u"Zentral_TRGTyp"_qs, 0, plan.classOnly ? QStringLiteral("Klasse") : QStringLiteral("Mixed"));
  // An unnamed race is called "R" plus its rank, or plus its position when the rank is not
  // positive. For example, the third race with rank 0 becomes "R3". A race with no planned start
  // gets an empty "wettfahrtstart".
  for (qsizetype r = 0; r < series.races.size(); ++r) {
    const BlwRace& race = series.races[r];
    const int number = static_cast<int>(r) + 1;
    PutValue(values, u"wettfahrtname"_qs, number,
             race.name.isEmpty() ? QStringLiteral("R%1").arg(race.rank > 0 ? race.rank : number) : race.name);
    PutValue(values, u"wettfahrtstart"_qs, number, plan.raceStarts.value(number));
  }
  return values;
}

// The venue is the name's second line.
void writeMaster(TData_RaceFile& store, const BlwSeries& series, const BlwPlan& plan, bool adding) {
  // When entries are being added, the race count never shrinks below what the regatta already has.
  // It is always at least 1, so a file with no races still yields one race.
  const int races = std::max(plan.raceCount, adding ? store.AnzWf() : 0);
  store.Setkey(kMasterDataSection, u"anzahl_wettfahrten", 0, 0, QString::number(std::max(races, 1)));
  // A regatta that already holds entries keeps its own master data and discards; only the race
  // count above is changed.
  if (adding) {
    return;
  }
  store.Setkey(kMasterDataSection, u"regatta", 0, 1, series.setting(u"servenue"));
  for (const EntryValue& value : masterValues(series, plan)) {
    store.Setkey(kMasterDataSection, value.key, value.idx1, 0, value.value);
  }
  // Every discard definition slot is written. Slots beyond the plan's list are cleared so that
  // older definitions do not remain alongside the file's.
  for (int i = 0; i < kDiscardDefinitions; ++i) {
    const bool used = i < plan.discards.size();
    store.Setkey(kMasterDataSection, u"NumDiscards", i, 0, used ? QString::number(plan.discards[i].count) : QString());
    store.Setkey(kMasterDataSection, u"DiscardsFromRaces", i, 0,
                 used ? QString::number(plan.discards[i].fromRaces) : QString());
    store.Setkey(kMasterDataSection, u"DiscardsRacesRestrictions", i, 0, QString());
  }
}

// The IDs come back in plan order, so a planned entry's group place g names ids[g].
QStringList writeGroups(TData_RaceFile& store, const BlwPlan& plan) {
  QStringList ids;
  for (const BlwPlannedGroup& group : plan.groups) {
    const QString id = store.NewWertungsgruppeID();
    std::vector<KeyWrite> writes{{u"Name", 0, 0, group.name}, {u"Wertungsart", 0, 0, group.method}};
    for (const auto& [race, offset] : group.offsets.asKeyValueRange()) {
      writes.push_back({u"RelStartzeit", race, 0, offset});
    }
    store.Setkeys(id, writes);
    ids.append(id);
  }
  return ids;
}

}  // namespace

// Entries are counted as the document's sections listed under "M ".
int EntryCount(const TData_RaceFile& store) { return static_cast<int>(store.document().sectionNames(u"M ").size()); }

BlwImported ImportBlwSeries(TData_RaceFile& store, const BlwSeries& series, const QString& fileName) {
  BlwPlan plan = PlanBlwSeries(series, fileName);
  BlwImported imported;
  if (plan.error) {
    imported.error = plan.error;
    return imported;
  }
  // This must be decided before anything is written, because writing the entries would make every
  // later check true.
  const bool adding = EntryCount(store) > 0;
  writeMaster(store, series, plan, adding);
  const QStringList groupIds = writeGroups(store, plan);
  for (BlwPlannedEntry& entry : plan.entries) {
    QString assigned;
    // Each group ID is followed by ';'. For example, places {1, 0} give "<id1>;<id0>;", with the
    // standing group first.
    for (const int group : entry.groups) {
      assigned += groupIds[group] + u';';
    }
    PutValue(entry.entry.values, u"ClassesAssignedToYacht"_qs, 0, assigned);
    const QString id = store.NewMeldungID();
    std::vector<KeyWrite> writes;
    writes.reserve(static_cast<std::size_t>(entry.entry.values.size()));
    for (const EntryValue& value : entry.entry.values) {
      writes.push_back({value.key, value.idx1, 0, value.value});
    }
    store.Setkeys(id, writes);
    imported.entryOf.insert(entry.handle, id);
    // The standing is in the entry's first group, even when an alias also placed it in others.
    imported.groupOf.insert(entry.handle, groupIds[entry.groups.first()]);
  }
  for (qsizetype g = 0; g < plan.groups.size(); ++g) {
    imported.scorable.insert(groupIds[g], plan.groups[g].scorable);
  }
  imported.report = plan.report;
  if (adding) {
    imported.report.notes.append(
        QStringLiteral("the regatta held entries: its master data and discards were kept, the file's were not taken"));
  }
  return imported;
}

// A read or gather error returns before the store is opened for writing, so the regatta is left as
// it was.
BlwImported ImportBlwFile(TData_RaceFile& store, const QString& path) {
  const BlwRows rows = ReadBlwFile(path);
  if (rows.error) {
    return {rows.error, {}, {}, {}, {}};
  }
  const BlwSeriesRead read = GatherBlwSeries(path, rows.rows);
  if (read.error) {
    return {read.error, {}, {}, {}, {}};
  }
  return ImportBlwSeries(store, read.series, path);
}

}  // namespace trg::core
