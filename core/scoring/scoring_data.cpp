/*
 * Decodes what scoring reads from the regatta file on first use and keeps each result, so a later
 * call with the same group, race list, sort key or race number returns the stored object. Entry
 * snapshots are made the first time their id is asked for and are numbered in that order. Those
 * serials index the sort positions that order entry lists. Group members come from the listing
 * texts of AddGroupListingRecursive and are gathered for all groups in one pass over the entries.
 * Per-race boat inputs, start groups and settings texts are likewise built once per race number.
 */
#include "core/scoring/scoring_data.h"

#include "core/base/trg_datetime.h"
#include "core/base/value_text.h"
#include "core/store/entry_participation.h"
#include "core/store/master_data.h"
#include "core/store/race_file_lists.h"
#include "core/store/race_list.h"

#include <algorithm>

namespace trg::core {
namespace {

// Seconds in a day: a finish clock reading of 86400 or more is not kept in the compact input,
// which then stays at kNoClock, while 86399 is kept.
constexpr std::int64_t kDay = 86400;

}  // namespace

// Const, yet it fills the mutable races_: try_emplace hands back an existing Race untouched, and
// only a newly added one is decoded here, once per race.
ScoringEntryList::Race& ScoringEntryList::raceOf(int race) const {
  const auto [slot, added] = races_.try_emplace(race);
  Race& of = slot->second;
  if (!added) {
    return of;
  }
  // One offset per entry in list order, all unknown until the race core stores what it found.
  of.startOffsets.assign(entries_.size(), kUnknownOffset);
  std::vector<BoatRaceInput>& inputs = of.inputs;
  inputs.reserve(entries_.size());
  for (const EntrySnapshot* entry : entries_) {
    BoatRaceInput input;
    input.sails = entry->takesPart(group_, race);
    const QStringView status = entry->value(EntryKey::Status, race);
    // An empty status counts as known and leaves `status` at None; otherwise ReadResultCode's
    // success decides.
    input.knownStatus = status.isEmpty() || ReadResultCode(status, input.status);
    const QStringView discardable = entry->value(EntryKey::StreichenErlaubt, race);
    input.discardable = static_cast<std::int8_t>(discardable == u"Y" ? 1 : discardable == u"N" ? 0 : -1);
    if (const auto clock = ReadStrictTimeOfDay(entry->value(EntryKey::Zielzeit, race)); clock && *clock < kDay) {
      input.clock = static_cast<std::int32_t>(*clock);
    }
    // Only the exact text "0" marks a finish; an empty or other value leaves it false.
    input.finished = entry->value(EntryKey::TonnenBisZumZiel, race) == u"0";
    input.uncorrected = entry->value(EntryKey::Zeitkorr, race).isEmpty();
    inputs.push_back(input);
  }
  return of;
}

// The subscript inserts an empty slot for an unseen id, so size() - 1 is the new snapshot's
// serial: the third distinct id asked for gets serial 2.
const EntrySnapshot& ScoringData::entry(const QString& id) {
  std::unique_ptr<EntrySnapshot>& slot = snapshots_[id];
  if (!slot) {
    slot = std::make_unique<EntrySnapshot>(store_, id, snapshots_.size() - 1);
  }
  return *slot;
}

const ScoringEntryList& ScoringData::entries(const QString& groupId, const QString& races, const QString& sortKey) {
  const auto key = std::make_tuple(groupId, races, sortKey);
  if (const auto found = lists_.find(key); found != lists_.end()) {
    return found->second;
  }
  // The list is put into the cache before it is filled, keyed by group, race list and sort key
  // together.
  ScoringEntryList& entries = lists_.try_emplace(key, groupId).first->second;
  // Overall lists use an empty listing and every entry as candidates.
  const QString& listing = groupId.isEmpty() ? QString() : listingOf(groupId);
  std::vector<const EntrySnapshot*> candidates = groupId.isEmpty() ? allEntries() : assignedTo(groupId);
  if (!sortKey.isEmpty()) {
    // The sort puts each entry at its place in the whole sorted list.
    const std::vector<int>& positions = sortedPositions(sortKey);
    // Each serial has its own position, so the order is total even though std::sort is not stable.
    std::sort(candidates.begin(), candidates.end(), [&](const EntrySnapshot* a, const EntrySnapshot* b) {
      return positions[a->serial()] < positions[b->serial()];
    });
  }
  const Twettfahrtenliste raceList = ParseRaceList(races);
  for (const EntrySnapshot* candidate : candidates) {
    if (SailsInListedGroup(candidate->participation(), candidate->assignedGroups(), raceList, listing)) {
      entries.append(*candidate);
    }
  }
  return entries;
}

std::vector<ScoringData::RaceResults> ScoringData::raceResults(const QString& groupId, bool missingToo) {
  const QString& listing = groupId.isEmpty() ? QString() : listingOf(groupId);
  const std::vector<const EntrySnapshot*>& candidates = groupId.isEmpty() ? allEntries() : assignedTo(groupId);
  std::vector<RaceResults> results(static_cast<std::size_t>(std::max(0, store_.AnzWf())));
  for (int race = 1; race <= store_.AnzWf(); ++race) {
    // A one-race list makes the sailing test check this race alone.
    const Twettfahrtenliste raceList = {race};
    RaceResults& of = results[static_cast<std::size_t>(race - 1)];
    for (const EntrySnapshot* entry : candidates) {
      if (!SailsInListedGroup(entry->participation(), entry->assignedGroups(), raceList, listing)) {
        continue;
      }
      // Adds the entry to `with` or to `without`, depending on whether it has a result in this
      // race.
      ++(entry->hasResult(race) ? of.with : of.without);
      // Without missingToo, a race stops at its first result, so `with` is at most 1 and `without`
      // counts only the boats before it; that is enough to tell whether the race was sailed at
      // all.
      if (of.with > 0 && !missingToo) {
        break;
      }
    }
  }
  return results;
}

Twettfahrtenliste ScoringData::racesSailedSoFar(const QString& groupId) {
  Twettfahrtenliste sailed;
  // The early-stopping count is enough here because only with > 0 is tested.
  const std::vector<RaceResults> results = raceResults(groupId, false);
  for (std::size_t i = 0; i < results.size(); ++i) {
    if (results[i].with > 0) {
      sailed.push_back(static_cast<int>(i) + 1);
    }
  }
  return sailed;
}

ScoringData::RacesSoFar ScoringData::racesSoFar(const QString& groupId) {
  RacesSoFar races;
  // The full count is needed, because `without` decides whether a race is still running.
  const std::vector<RaceResults> results = raceResults(groupId, true);
  for (std::size_t i = 0; i < results.size(); ++i) {
    const int race = static_cast<int>(i) + 1;
    const RaceResults& of = results[i];
    // A race where no boat has a result yet is neither complete nor running.
    if (of.with == 0) {
      continue;
    }
    if (of.without > 0 && !IsYes(raceSettings(race).assumeA9)) {
      // For example, 4 boats with a result and 6 without give {race, 4, 10} unless
      // AssumeA9ifNotScored is yes, in which case the race is complete.
      races.running.push_back({race, of.with, of.with + of.without});
    } else {
      races.complete.push_back(race);
    }
  }
  return races;
}

const std::vector<const EntrySnapshot*>& ScoringData::allEntries() {
  if (!allEntriesRead_) {
    // Entry sections are the ones named with the "M " prefix; their order here is the file order
    // of allEntries_.
    const QStringList ids = store_.document().sectionNames(u"M ");
    snapshots_.reserve(static_cast<std::size_t>(ids.size()));
    allEntries_.reserve(static_cast<std::size_t>(ids.size()));
    for (const QString& id : ids) {
      allEntries_.push_back(&entry(id));
    }
    allEntriesRead_ = true;
  }
  return allEntries_;
}

const std::vector<const EntrySnapshot*>& ScoringData::assignedTo(const QString& groupId) {
  // Every group's members in one pass over the entries when the first is
  // asked for: the results of all groups then walk the entries once, not
  // once per group.
  if (!assignedRead_) {
    collectMembers(store_.document().sectionNames(u"G "));
    assignedRead_ = true;
  }
  // A group that is not among the "G " sections is collected on its own the first time it is asked
  // for.
  if (const auto found = assigned_.find(groupId); found != assigned_.end()) {
    return found->second;
  }
  collectMembers({groupId});
  return assigned_[groupId];
}

void ScoringData::collectMembers(const QStringList& groups) {
  for (const QString& group : groups) {
    // Creates an empty list for each group, so a group without members is still found later and is
    // not collected again.
    assigned_[group];
  }
  // An assigned group counts where a listing holds its text followed by ";",
  // as the entry list checks it; each distinct text is matched once.
  std::unordered_map<QString, std::vector<std::vector<const EntrySnapshot*>*>> membersOf;
  for (const EntrySnapshot* entry : allEntries()) {
    for (const QString& assigned : entry->assignedGroups()) {
      // The groups an assigned text matches are worked out once per distinct text; the stored
      // pointers into assigned_ stay valid as further keys are added, because an unordered_map
      // never moves its elements.
      const auto [slot, added] = membersOf.try_emplace(assigned);
      if (added) {
        for (const QString& group : groups) {
          if (listingOf(group).contains(assigned + u';')) {
            slot->second.push_back(&assigned_[group]);
          }
        }
      }
      for (std::vector<const EntrySnapshot*>* members : slot->second) {
        // Entries arrive one at a time, so comparing with the last member is enough to keep an
        // entry from being added twice when two of its assigned texts match the same group.
        if (members->empty() || members->back() != entry) {
          members->push_back(entry);
        }
      }
    }
  }
}

const QString& ScoringData::listingOf(const QString& groupId) {
  const auto [slot, added] = listings_.try_emplace(groupId);
  if (added) {
    // Built once per group; later calls return the same stored text.
    store_.AddGroupListingRecursive(groupId, slot->second);
  }
  return slot->second;
}

const std::vector<int>& ScoringData::sortedPositions(const QString& sortKey) {
  const auto [slot, added] = sortedPositions_.try_emplace(sortKey);
  std::vector<int>& positions = slot->second;
  if (added) {
    // The entry list, sorted by the key, supplies the order; each listed id is turned into a
    // snapshot (creating it if needed) to find its serial.
    TData_Meldeliste list(store_);
    list.GetMeldeliste({}, {}, {}, {}, false, sortKey, 0, 0);
    for (int position = 0; position < list.anzahl(); ++position) {
      const std::size_t serial = entry(list.id(position)).serial();
      // Grows the vector to the highest serial seen; serials the list does not reach keep position
      // 0.
      positions.resize(std::max(positions.size(), serial + 1));
      positions[serial] = position;
    }
  }
  return positions;
}

const RaceStartGroups& ScoringData::startGroups(int race) {
  if (const auto found = startGroups_.find(race); found != startGroups_.end()) {
    return found->second;
  }
  RaceStartGroups& starts = startGroups_[race];
  for (const ListedGroup& group : listedGroups()) {
    const QString time = TrimControl(store_.Getkey(group.id, u"RelStartzeit", race, 0));
    std::int64_t offset = 0;
    // A group whose RelStartzeit is empty or fails to parse adds no start group, so indexes count
    // only groups with a valid start.
    if (time.isEmpty() || TimeTextToSeconds(time, offset) != 0) {
      continue;
    }
    // The index is the position the group is about to take in `groups`.
    const int index = static_cast<int>(starts.groups.size());
    for (const QString& member : group.members) {
      std::vector<int>& of = starts.startGroupsOf[member];
      if (of.empty() || of.back() != index) {
        of.push_back(index);
      }
    }
    // For example, a group named Laser with start time 0:10 gets the label "Laser[0:10]".
    starts.groups.push_back({group.name + u'[' + time + u']', offset});
  }
  return starts;
}

const std::vector<ScoringData::ListedGroup>& ScoringData::listedGroups() {
  if (!listedGroupsRead_) {
    TData_Wertungsgruppenliste groups(store_);
    groups.GetWertungsgruppenListe({}, {}, false, {}, 0, 0);
    // Groups are kept in the order of the group list; members come from splitting the listing at
    // ";".
    for (const QString& group : groups.ids()) {
      listedGroups_.push_back({group, store_.Getkey(group, u"Name"), listingOf(group).split(u';', Qt::SkipEmptyParts)});
    }
    listedGroupsRead_ = true;
  }
  return listedGroups_;
}

// Returns a mutable reference so the race core can store startSeconds in the cached texts.
RaceSettingTexts& ScoringData::raceSettings(int race) {
  if (const auto found = raceSettings_.find(race); found != raceSettings_.end()) {
    return found->second;
  }
  const auto raceKey = [&](QStringView key) { return store_.Getkey(kMasterDataSection, key, race, 0); };
  const auto regattaKey = [&](QStringView key) { return store_.Getkey(kMasterDataSection, key); };
  // startSeconds starts empty and is set later by the race core.
  return raceSettings_[race] = RaceSettingTexts{raceKey(u"Zentral_EintaegigeWf"),
                                                raceKey(u"Zentral_Tonnenwertung"),
                                                raceKey(u"Zentral_RaceDiscardable"),
                                                raceKey(u"wettfahrtpunktefak"),
                                                raceKey(u"wettfahrtstart"),
                                                raceKey(u"KanguruhStart"),
                                                raceKey(u"fixDNFpoints"),
                                                regattaKey(u"AssumeA9ifNotScored"),
                                                regattaKey(u"Zentral_Gruppen"),
                                                regattaKey(u"wertungssystem"),
                                                regattaKey(u"DNFbetterDNS"),
                                                regattaKey(u"DNCA9"),
                                                regattaKey(u"WertungZLC_PointsDNF"),
                                                regattaKey(u"WertungZLC_PointsDSQ"),
                                                regattaKey(u"Regelwerk"),
                                                std::nullopt};
}

}  // namespace trg::core
