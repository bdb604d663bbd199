// Which races an entry sails, overall and in one of its groups, from its
// participation key read once: entry lists ask this of every entry for
// every race of a race list.
#pragma once

#include "core/store/packed_items.h"
#include "core/store/race_file.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstdint>
#include <vector>

namespace trg::core {

class EntryParticipation {
 public:
  EntryParticipation(const TData_RaceFile& store, QStringView entryId);

  // The entry's participation list of `group` (1, 2, ...), 0 when it has
  // none or the group is empty.
  int assignmentOf(QStringView group) const;
  // The group of participation list `assignment`; empty past the last one.
  QStringView groupOf(int assignment) const { return items_.at(assignment, 0); }
  // Whether the entry sails `race` at all and, for a participation list
  // `assignment` > 0, in that list.
  bool sails(int race, int assignment = 0) const;
  // The races 0..races-1 (at most 64) that participation list `assignment`
  // (0: the overall one) does not mark "N", as bits (bit r for race r).
  std::uint64_t racesNotRefused(int assignment, int races) const;
  bool sailsInGroup(QStringView group, int race) const;

 private:
  PackedItems items_;
};

// Whether an entry belongs in a list for `races` (empty: any) and the groups
// of `groupListing` ("G 1;G 3;", empty: any group): it sails one of the
// races, in a group of the listing when there is one.
bool SailsInListedGroup(const EntryParticipation& participation, const QStringList& assignedGroups,
                        const std::vector<int>& races, const QString& groupListing);

}  // namespace trg::core
