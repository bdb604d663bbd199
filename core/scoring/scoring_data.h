// What the engine reads from a regatta file, decoded once for each content of
// the file: entries, the entry lists of groups and the start groups of races.
// Every calculation until the next change of the file reuses it, so a result
// list over all groups and races decodes each entry once.
#pragma once

#include "core/scoring/entry_snapshot.h"
#include "core/store/race_file.h"

#include <QHash>
#include <QString>

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace trg::core {

// The entries a calculation scores, in list order, and the same by ID.
struct ScoringEntryList {
  std::vector<const EntrySnapshot*> entries;
  QHash<QString, const EntrySnapshot*> byId;

  void append(const EntrySnapshot& entry);
};

// A group with a valid start offset in one race.
struct StartGroup {
  QString label;  // Name "[" time "]", for E:610
  std::int64_t offset;
};

// The start groups of one race in group order, and for each group the start
// groups it belongs to (its own and those of the groups that include it).
struct RaceStartGroups {
  std::vector<StartGroup> groups;
  QHash<QString, std::vector<int>> startGroupsOf;
  // The offset of each entry found so far: asked for every boat of every
  // list that shows the race.
  std::unordered_map<const EntrySnapshot*, std::int64_t> offsetOf;
};

class ScoringData {
 public:
  explicit ScoringData(const TData_RaceFile& store) : store_(store) {}

  // The data of the store's current content.
  static std::shared_ptr<ScoringData> of(const TData_RaceFile& store) { return store.derived<ScoringData>(); }

  const TData_RaceFile& store() const { return store_; }

  const EntrySnapshot& entry(const QString& id);
  // The entries of a group (all entries without one) that sail one of the
  // races of `races`, in file order or by `sortKey`.
  const ScoringEntryList& entries(const QString& groupId, const QString& races, const QString& sortKey = {});
  RaceStartGroups& startGroups(int race);

 private:
  const TData_RaceFile& store_;
  std::unordered_map<QString, std::unique_ptr<EntrySnapshot>> snapshots_;
  std::map<std::tuple<QString, QString, QString>, ScoringEntryList> lists_;
  std::unordered_map<int, RaceStartGroups> startGroups_;
};

}  // namespace trg::core
