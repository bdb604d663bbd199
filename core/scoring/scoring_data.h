// What the engine reads from a regatta file, decoded once for each content of
// the file: entries, the entry lists of groups and the start groups of races.
// Every calculation until the next change of the file reuses it, so a result
// list over all groups and races decodes each entry once, and finds the
// members of every group in one pass over the entries.
#pragma once

#include "core/scoring/entry_snapshot.h"
#include "core/scoring/race_calculation_types.h"
#include "core/store/race_file.h"
#include "core/store/race_list.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace trg::core {

// One boat's stored data for one race in the forms it nearly always has,
// decoded once. The race core reads a value in any other form from the
// entry's text, with the same rules and errors. Eight bytes: a series of
// many groups reads one for every boat and race.
struct BoatRaceInput {
  static constexpr std::int32_t kNoClock = -1;
  std::int32_t clock = kNoClock;  // "Zielzeit" as a time of day without a date, in seconds
  BoatStatus status = BoatStatus::None;
  std::int8_t discardable = -1;  // "StreichenErlaubt": 1 for "Y", 0 for "N", -1 for another text
  bool sails : 1 = false;        // the boat sails the race in the list's group
  bool knownStatus : 1 = true;   // "Status" is empty or a known code (then in `status`)
  bool finished : 1 = false;     // "TonnenBisZumZiel" is "0"
  bool uncorrected : 1 = false;  // "Zeitkorr" is empty
};
static_assert(sizeof(BoatRaceInput) == 8);

// The entries a calculation of `group` (empty: overall) scores, in list
// order.
class ScoringEntryList {
 public:
  explicit ScoringEntryList(QString group = {}) : group_(std::move(group)) {}

  void append(const EntrySnapshot& entry) { entries_.push_back(&entry); }
  std::size_t size() const { return entries_.size(); }
  const std::vector<const EntrySnapshot*>& entries() const { return entries_; }
  const EntrySnapshot& operator[](std::size_t i) const { return *entries_[i]; }
  // The boats' data for `race` in list order, decoded on first use: a race
  // then reads its boats in one sweep through memory.
  const std::vector<BoatRaceInput>& raceInputs(int race) const { return raceOf(race).inputs; }
  // Each boat's start offset in `race` once the race core has found it
  // (kUnknownOffset until then), in list order beside the inputs. Offsets
  // beyond 32 bits (not found in a real file) are not kept.
  static constexpr std::int32_t kUnknownOffset = std::numeric_limits<std::int32_t>::min();
  std::vector<std::int32_t>& startOffsets(int race) const { return raceOf(race).startOffsets; }

 private:
  struct Race {
    std::vector<BoatRaceInput> inputs;
    std::vector<std::int32_t> startOffsets;
  };
  Race& raceOf(int race) const;

  QString group_;
  std::vector<const EntrySnapshot*> entries_;
  mutable std::unordered_map<int, Race> races_;
};

// A group with a valid start offset in one race.
struct StartGroup {
  QString label;  // Name "[" time "]", for E:610
  std::int64_t offset;
};

// The start groups of one race in group order, and for each group the start
// groups it belongs to (its own and those of the groups that include it).
// Not a QHash: its seeded string hash costs more than the rest of a boat's
// start, and every boat's start is looked up in every race.
struct RaceStartGroups {
  std::vector<StartGroup> groups;
  std::unordered_map<QString, std::vector<int>> startGroupsOf;
};

// What a race calculation reads of the regatta's and the race's settings,
// exactly as `Getkey` reads it.
struct RaceSettingTexts {
  // Of the race.
  QString oneDay;          // "Zentral_EintaegigeWf"
  QString markScoring;     // "Zentral_Tonnenwertung"
  QString discardable;     // "Zentral_RaceDiscardable"
  QString pointsFactor;    // "wettfahrtpunktefak"
  QString start;           // "wettfahrtstart"
  QString pursuit;         // "KanguruhStart"
  QString fixedDnfPoints;  // "fixDNFpoints"
  // Of the regatta.
  QString assumeA9;      // "AssumeA9ifNotScored"
  QString startGroups;   // "Zentral_Gruppen"
  QString pointSystem;   // "wertungssystem"
  QString dnfBetterDns;  // "DNFbetterDNS"
  QString dncA9;         // "DNCA9"
  QString zlcDnfPoints;  // "WertungZLC_PointsDNF"
  QString zlcDsqPoints;  // "WertungZLC_PointsDSQ"
  QString rules;         // "Regelwerk"
  // The race start in seconds, once the race core has read it: reading a
  // date and time is slow, and every group's calculation needs it.
  std::optional<std::int64_t> startSeconds;
};

class ScoringData {
 public:
  explicit ScoringData(const TData_RaceFile& store) : store_(store) {}

  // The data of the store's current content.
  static std::shared_ptr<ScoringData> of(const TData_RaceFile& store) { return store.derived<ScoringData>(); }

  const TData_RaceFile& store() const { return store_; }

  const EntrySnapshot& entry(const QString& id);
  // The entries of a group (all entries without one) that sail one of the
  // races of `races`, in file order or by `sortKey`: the entry list's own
  // rule (TData_Meldeliste) applied to the decoded entries.
  const ScoringEntryList& entries(const QString& groupId, const QString& races, const QString& sortKey = {});
  // The races, in order, in which a boat of the group (all entries without
  // one) sailing that race has a result: a place, a finish time or a code.
  Twettfahrtenliste racesSailedSoFar(const QString& groupId);
  // The same races split: those complete, and those being timed, where
  // other boats sailing the race have no result yet. With
  // "AssumeA9ifNotScored" a boat without a result did not take part, so
  // every race sailed is complete.
  struct RunningRace {
    int race = 0;
    int finished = 0;  // boats with a result (a code counts)
    int sailing = 0;   // boats of the group sailing the race
  };
  struct RacesSoFar {
    Twettfahrtenliste complete;
    std::vector<RunningRace> running;
  };
  RacesSoFar racesSoFar(const QString& groupId);
  const RaceStartGroups& startGroups(int race);
  // Read once: every group and race list reads the same settings again.
  RaceSettingTexts& raceSettings(int race);

 private:
  // Per race (index 0 is race 1): the boats of the group sailing it with a
  // result and without one; unless `missingToo`, the count stops at the
  // first result.
  struct RaceResults {
    int with = 0;
    int without = 0;
  };
  std::vector<RaceResults> raceResults(const QString& groupId, bool missingToo);
  // Every entry in file order.
  const std::vector<const EntrySnapshot*>& allEntries();
  // The entries assigned to the group or to a group it includes, in file
  // order: a superset of each of its lists.
  const std::vector<const EntrySnapshot*>& assignedTo(const QString& groupId);
  // Adds every entry to the members of each of `groups` it is assigned to,
  // in one pass over the entries.
  void collectMembers(const QStringList& groups);
  // The group and the groups it includes, "G 1;G 3;" (AddGroupListingRecursive).
  const QString& listingOf(const QString& groupId);
  // The position of each entry (by serial) in the list of all entries sorted
  // by `sortKey`.
  const std::vector<int>& sortedPositions(const QString& sortKey);
  // Every group in group order, with what a race's start groups are made of:
  // the same in every race, only the start times differ.
  struct ListedGroup {
    QString id;
    QString name;         // "Name"
    QStringList members;  // the group and the groups it includes
  };
  const std::vector<ListedGroup>& listedGroups();

  const TData_RaceFile& store_;
  std::unordered_map<QString, std::unique_ptr<EntrySnapshot>> snapshots_;
  std::vector<const EntrySnapshot*> allEntries_;
  bool allEntriesRead_ = false;
  std::unordered_map<QString, std::vector<const EntrySnapshot*>> assigned_;
  bool assignedRead_ = false;
  std::unordered_map<QString, QString> listings_;
  std::unordered_map<QString, std::vector<int>> sortedPositions_;
  std::map<std::tuple<QString, QString, QString>, ScoringEntryList> lists_;
  std::vector<ListedGroup> listedGroups_;
  bool listedGroupsRead_ = false;
  std::unordered_map<int, RaceStartGroups> startGroups_;
  std::unordered_map<int, RaceSettingTexts> raceSettings_;
};

}  // namespace trg::core
