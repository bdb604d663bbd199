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
#include <limits>
#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace trg::core {

// The entries a calculation of `group` (empty: overall) scores, in list
// order, with the races each sails in that group, read once for every race.
class ScoringEntryList {
 public:
  explicit ScoringEntryList(QString group = {}) : group_(std::move(group)) {}

  void append(const EntrySnapshot& entry);
  const QString& group() const { return group_; }
  std::size_t size() const { return entries_.size(); }
  const std::vector<const EntrySnapshot*>& entries() const { return entries_; }
  const EntrySnapshot& operator[](std::size_t i) const { return *entries_[i]; }
  // Whether entry i sails `race` in the group (`EntrySnapshot::takesPart`).
  bool sails(std::size_t i, int race) const {
    return race >= 0 && race < EntrySnapshot::kMaskedRaces ? (racesSailed_[i] >> race & 1) != 0
                                                          : entries_[i]->takesPart(group_, race);
  }

 private:
  QString group_;
  std::vector<const EntrySnapshot*> entries_;
  std::vector<std::uint64_t> racesSailed_;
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
  // The offset of each entry found so far, by its serial (kUnknownOffset
  // when not yet found): asked for every boat of every list that shows the
  // race.
  static constexpr std::int64_t kUnknownOffset = std::numeric_limits<std::int64_t>::min();
  std::vector<std::int64_t> offsetOf;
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
  // A race, group or regatta setting exactly as `Getkey` reads it, read
  // once: every group and race list reads the same settings again.
  const QString& setting(QStringView section, QStringView key, int idx1 = 0, int idx2 = 0);

 private:
  struct SettingAt {
    QStringView section;
    QStringView key;
    int idx1;
    int idx2;
  };
  struct StoredSetting {
    QString section;
    QString key;
    int idx1;
    int idx2;
    operator SettingAt() const { return {section, key, idx1, idx2}; }
  };
  // Found by the views, so that a look-up copies nothing.
  struct SettingHash {
    using is_transparent = void;
    std::size_t operator()(const SettingAt& at) const {
      return qHashMulti(0, at.section, at.key, at.idx1, at.idx2);
    }
    std::size_t operator()(const StoredSetting& stored) const { return (*this)(SettingAt(stored)); }
  };
  struct SettingEqual {
    using is_transparent = void;
    bool operator()(const SettingAt& a, const SettingAt& b) const {
      return a.idx1 == b.idx1 && a.idx2 == b.idx2 && a.key == b.key && a.section == b.section;
    }
  };

  const TData_RaceFile& store_;
  std::unordered_map<StoredSetting, QString, SettingHash, SettingEqual> settings_;
  std::unordered_map<QString, std::unique_ptr<EntrySnapshot>> snapshots_;
  std::map<std::tuple<QString, QString, QString>, ScoringEntryList> lists_;
  std::unordered_map<int, RaceStartGroups> startGroups_;
};

}  // namespace trg::core
