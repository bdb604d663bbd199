/*
 * Marks races final for their groups and finds which final races a change to the race file
 * touches. A final mark is the "WettfahrtEndgueltig" item of a group section for one race.
 * FinalRacesChanged compares a before and an after copy of the file: boat by boat over the result
 * keys, plus each group's start offset and the race's start. ReopenRaces clears the marks it
 * finds. The file also writes the protest time settings and names races for messages.
 */
#include "core/races/final_races.h"

#include "core/base/trg_datetime.h"
#include "core/scoring/race_status.h"
#include "core/store/group_ids.h"
#include "core/store/master_data.h"
#include "core/store/race_file_lists.h"

#include <algorithm>
#include <array>
#include <set>

namespace trg::core {
namespace {

// An entry's keys of one race that make its result.
constexpr std::array<QStringView, 13> kResultKeys = {u"Zielzeit",
                                                     u"Zielplatz",
                                                     u"Status",
                                                     u"SCP-PlacesPercentage",
                                                     u"ZFP-PlacesPercentage",
                                                     u"RDG-Type",
                                                     u"RDGc-Points",
                                                     u"DPI-Points",
                                                     u"Zeitkorr",
                                                     u"SCP-Count",
                                                     u"ZFP-Count",
                                                     u"TonnenBisZumZiel",
                                                     u"StreichenErlaubt"};

// Builds the scoring-group list unfiltered and returns its ids in the list's order.
QStringList groupsInOrder(const TData_RaceFile& store) {
  TData_Wertungsgruppenliste list(store);
  list.GetWertungsgruppenListe({}, {}, false, {}, 0, 0);
  return list.ids();
}

// A boat whose section is gone from `after` counts as changed. Otherwise any one of the thirteen
// result keys that differs for that race does.
bool resultDiffers(const TData_RaceFile& before, const TData_RaceFile& after, const QString& entry, int race) {
  if (!after.document().hasSection(entry)) {
    return true;
  }
  return std::any_of(kResultKeys.begin(), kResultKeys.end(), [&](QStringView key) {
    return before.Getkey(entry, key, race, 0) != after.Getkey(entry, key, race, 0);
  });
}

// Either the group's relative start of that race or the race's start in master data differing
// counts as a change.
bool raceSettingsDiffer(const TData_RaceFile& before, const TData_RaceFile& after, const FinalRace& final) {
  return before.Getkey(final.groupId, u"RelStartzeit", final.race, 0) !=
             after.Getkey(final.groupId, u"RelStartzeit", final.race, 0) ||
         before.Getkey(kMasterDataSection, u"wettfahrtstart", final.race, 0) !=
             after.Getkey(kMasterDataSection, u"wettfahrtstart", final.race, 0);
}

}  // namespace

QStringList GroupsOfRace(const TData_RaceFile& store, int race, const QString& only) {
  QStringList groups;
  for (const QString& group : groupsInOrder(store)) {
    // An empty `only` keeps every group that sails the race.
    if ((only.isEmpty() || group == only) && GroupSailsRace(store, group, race)) {
      groups.append(group);
    }
  }
  return groups;
}

void SetRaceFinal(TData_RaceFile& store, int race, const QStringList& groups, bool final) {
  for (const QString& group : groups) {
    // Unmarking writes the same item with YesNo(false).
    store.Setkey(group, u"WettfahrtEndgueltig", race, 0, YesNo(final));
  }
}

std::vector<FinalRace> FinalRacesOfEntry(const TData_RaceFile& store, const QString& entry, int race) {
  std::vector<FinalRace> finals;
  for (const QString& group : GroupIdsOf(store, entry)) {
    // Race 0 walks races 1 to AnzWf. Any other race walks just itself, for example race 3 runs r
    // from 3 to 3.
    for (int r = race == 0 ? 1 : race; r <= (race == 0 ? store.AnzWf() : race); ++r) {
      // Only races in which the boat takes part for that group count.
      if (IsRaceFinal(store, group, r) && store.MeldungNimmtTeilanGruppeBeiWettfahrt(entry, group, r)) {
        finals.push_back({group, r});
      }
    }
  }
  return finals;
}

std::vector<FinalRace> FinalRacesOfRace(const TData_RaceFile& store, int race) {
  std::vector<FinalRace> finals;
  // Reads the final mark of each section the document lists for "G ", without asking whether the
  // group sails the race.
  for (const QString& group : store.document().sectionNames(u"G ")) {
    if (IsRaceFinal(store, group, race)) {
      finals.push_back({group, race});
    }
  }
  return finals;
}

std::vector<FinalRace> FinalRacesChanged(const TData_RaceFile& before, const TData_RaceFile& after) {
  // Returns at once when no race of `before` is final.
  if (!AnyRaceFinal(before)) {
    return {};
  }
  std::vector<FinalRace> finals;
  // Collects every final mark of `before`, race by race. The result keeps this order.
  for (int race = 1; race <= before.AnzWf(); ++race) {
    for (const FinalRace& final : FinalRacesOfRace(before, race)) {
      finals.push_back(final);
    }
  }
  // The set collapses several changed boats of one group and race into one entry.
  std::set<std::pair<QString, int>> changed;
  for (const QString& entry : before.document().sectionNames(u"M ")) {
    // Race 0 asks for all of the boat's races that are final in `before`.
    for (const FinalRace& final : FinalRacesOfEntry(before, entry, 0)) {
      if (resultDiffers(before, after, entry, final.race)) {
        changed.insert({final.groupId, final.race});
      }
    }
  }
  std::vector<FinalRace> touched;
  for (const FinalRace& final : finals) {
    // A final race also counts as touched when only its start settings changed and no boat's
    // result did.
    if (changed.count({final.groupId, final.race}) != 0 || raceSettingsDiffer(before, after, final)) {
      touched.push_back(final);
    }
  }
  return touched;
}

void ReopenRaces(TData_RaceFile& store, const std::vector<FinalRace>& races) {
  for (const FinalRace& race : races) {
    SetRaceFinal(store, race.race, {race.groupId}, false);
  }
}

void WriteProtestMinutes(TData_RaceFile& store, int minutes) {
  // Clamped to 0 through 1440 minutes, so 2000 is stored as 1440 and -5 as 0.
  store.Setkey(kMasterDataSection, u"Protestfrist", 0, 0, QString::number(std::clamp(minutes, 0, 24 * 60)));
}

bool WriteFixedProtestTime(TData_RaceFile& store, int race, const QString& typed) {
  // A blank entry clears the race's fixed time and always succeeds.
  if (typed.trimmed().isEmpty()) {
    store.Setkey(kMasterDataSection, u"ProtestfristZeit", race, 0, {});
    return true;
  }
  const std::optional<QString> stored = TypedTimeOfDayToFileForm(typed.trimmed());
  // A time that does not convert, or whose stored form holds a blank, is refused with nothing
  // written.
  if (!stored || stored->contains(u' ')) {
    return false;
  }
  store.Setkey(kMasterDataSection, u"ProtestfristZeit", race, 0, *stored);
  return true;
}

QString FinalRacesText(const TData_RaceFile& store, const std::vector<FinalRace>& races, bool german) {
  QStringList parts;
  for (const FinalRace& race : races) {
    // Names the group by its Name item, or by its id when that is empty.
    const QString name = store.Getkey(race.groupId, u"Name");
    parts.append((german ? QStringLiteral("Wettfahrt %1 von %2") : QStringLiteral("race %1 of %2"))
                     .arg(race.race)
                     .arg(name.isEmpty() ? race.groupId : name));
  }
  return parts.join(QStringLiteral(", "));
}

}  // namespace trg::core
