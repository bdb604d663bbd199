#include "core/scoring/scoring_data.h"

#include "core/base/trg_datetime.h"
#include "core/base/value_text.h"
#include "core/store/entry_participation.h"
#include "core/store/master_data.h"
#include "core/store/race_file_lists.h"
#include "core/store/race_list.h"

namespace trg::core {
namespace {

constexpr std::int64_t kDay = 86400;

}  // namespace

const std::vector<BoatRaceInput>& ScoringEntryList::raceInputs(int race) const {
  const auto [slot, added] = raceInputs_.try_emplace(race);
  std::vector<BoatRaceInput>& inputs = slot->second;
  if (!added) {
    return inputs;
  }
  inputs.reserve(entries_.size());
  for (const EntrySnapshot* entry : entries_) {
    BoatRaceInput input;
    input.sails = entry->takesPart(group_, race);
    const QStringView status = entry->value(EntryKey::Status, race);
    input.knownStatus = status.isEmpty() || ReadResultCode(status, input.status);
    const QStringView discardable = entry->value(EntryKey::StreichenErlaubt, race);
    input.discardable = static_cast<std::int8_t>(discardable == u"Y" ? 1 : discardable == u"N" ? 0 : -1);
    if (const auto clock = ReadStrictTimeOfDay(entry->value(EntryKey::Zielzeit, race)); clock && *clock < kDay) {
      input.clock = static_cast<std::int32_t>(*clock);
    }
    input.finished = entry->value(EntryKey::TonnenBisZumZiel, race) == u"0";
    input.uncorrected = entry->value(EntryKey::Zeitkorr, race).isEmpty();
    inputs.push_back(input);
  }
  return inputs;
}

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
  ScoringEntryList& entries = lists_.try_emplace(key, groupId).first->second;
  if (!sortKey.isEmpty()) {
    TData_Meldeliste list(store_);
    list.GetMeldeliste(groupId, races, {}, {}, false, sortKey, 0, 0);
    for (const QString& id : list.ids()) {
      entries.append(entry(id));
    }
    return entries;
  }
  // In file order, by the entry list's own rule, from the decoded entries.
  QString groupListing;
  if (!groupId.isEmpty()) {
    store_.AddGroupListingRecursive(groupId, groupListing);
  }
  const Twettfahrtenliste raceList = ParseRaceList(races);
  for (const QString& id : store_.document().sectionNames(u"M ")) {
    const EntrySnapshot& snapshot = entry(id);
    if (SailsInListedGroup(snapshot.participation(), snapshot.assignedGroups(), raceList, groupListing)) {
      entries.append(snapshot);
    }
  }
  return entries;
}

RaceStartGroups& ScoringData::startGroups(int race) {
  if (const auto found = startGroups_.find(race); found != startGroups_.end()) {
    return found->second;
  }
  RaceStartGroups& starts = startGroups_[race];
  TData_Wertungsgruppenliste groups(store_);
  groups.GetWertungsgruppenListe({}, {}, false, {}, 0, 0);
  for (const QString& group : groups.ids()) {
    const QString time = TrimControl(store_.Getkey(group, u"RelStartzeit", race, 0));
    std::int64_t offset = 0;
    if (time.isEmpty() || TimeTextToSeconds(time, offset) != 0) {
      continue;
    }
    QString listing;
    store_.AddGroupListingRecursive(group, listing);
    const int index = static_cast<int>(starts.groups.size());
    for (const QString& member : listing.split(u';', Qt::SkipEmptyParts)) {
      std::vector<int>& of = starts.startGroupsOf[member];
      if (of.empty() || of.back() != index) {
        of.push_back(index);
      }
    }
    starts.groups.push_back({store_.Getkey(group, u"Name") + u'[' + time + u']', offset});
  }
  return starts;
}

RaceSettingTexts& ScoringData::raceSettings(int race) {
  if (const auto found = raceSettings_.find(race); found != raceSettings_.end()) {
    return found->second;
  }
  const auto raceKey = [&](QStringView key) { return store_.Getkey(kMasterDataSection, key, race, 0); };
  const auto regattaKey = [&](QStringView key) { return store_.Getkey(kMasterDataSection, key); };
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
                                                std::nullopt};
}

}  // namespace trg::core
