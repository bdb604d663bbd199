/*
 * Reads an entry's "ParticipationsOfYacht" key once into PackedItems and answers every question
 * from it. List 0 is the overall participation, and lists 1 and up are per group, their item 0
 * naming the group. A race item counts as refused only when it is exactly "N".
 */
#include "core/store/entry_participation.h"

#include <algorithm>

namespace trg::core {

EntryParticipation::EntryParticipation(const TData_RaceFile& store, QStringView entryId)
    : items_(store, entryId, u"ParticipationsOfYacht") {}

int EntryParticipation::assignmentOf(QStringView group) const {
  if (group.isEmpty()) {
    return 0;
  }
  // Lists are tried from 1 until one has no group, so the first list whose group equals `group`
  // wins.
  for (int k = 1;; ++k) {
    const QStringView listed = groupOf(k);
    if (listed.isEmpty()) {
      return 0;
    }
    if (listed == group) {
      return k;
    }
  }
}

namespace {

// "N" marks a race not sailed; compared by hand, as this runs for every
// entry and race of every list.
bool isNo(QStringView item) { return item.size() == 1 && item.front() == u'N'; }

}  // namespace

bool EntryParticipation::sails(int race, int assignment) const {
  if (isNo(items_.at(0, race))) {
    return false;
  }
  // An overall "N" refuses the race whatever the list. With a list, its own item must not be "N"
  // either.
  return assignment == 0 || !isNo(items_.at(assignment, race));
}

std::uint64_t EntryParticipation::racesNotRefused(int assignment, int races) const {
  std::uint64_t mask = 0;
  for (int race = 0; race < races; ++race) {
    // Each race not marked "N" sets its bit: race 2 adds 4.
    mask |= std::uint64_t{!isNo(items_.at(assignment, race))} << race;
  }
  return mask;
}

bool EntryParticipation::sailsInGroup(QStringView group, int race) const { return sails(race, assignmentOf(group)); }

bool SailsInListedGroup(const EntryParticipation& participation, const QStringList& assignedGroups,
                        const std::vector<int>& races, const QString& groupListing) {
  // The overall check comes first, so an entry sailing none of the races is out whatever its
  // groups.
  if (!races.empty() && std::none_of(races.begin(), races.end(), [&](int race) { return participation.sails(race); })) {
    return false;
  }
  if (groupListing.isEmpty()) {
    return true;
  }
  for (const QString& group : assignedGroups) {
    // A group counts as listed when its ID followed by ";" appears in the listing.
    if (!groupListing.contains(group + u';')) {
      continue;
    }
    if (races.empty()) {
      return true;
    }
    const int assignment = participation.assignmentOf(group);
    if (std::any_of(races.begin(), races.end(), [&](int race) { return participation.sails(race, assignment); })) {
      return true;
    }
  }
  return false;
}

}  // namespace trg::core
