/*
 * Reads and writes the per-race source lists of pick-up groups. Groups are always taken in the
 * order of the group list. PickUpRaces offers, for each race, every other group that sails it and
 * checks those found in the stored "ID;ID;" text; StorePickUpSources writes that text back in the
 * same form.
 */
#include "core/groups/pickup_choices.h"

#include "core/store/master_data.h"
#include "core/store/race_file_lists.h"

namespace trg::core {
namespace {

QStringList GroupsInOrder(const TData_RaceFile& store) {
  TData_Wertungsgruppenliste groups(store);
  groups.GetWertungsgruppenListe({}, {}, false, {}, 0, 0);
  return groups.ids();
}

QString ItemText(const TData_RaceFile& store, const QString& group) {
  return group + QStringLiteral("; ") + store.Getkey(group, u"Name");
}

}  // namespace

QStringList PickUpGroupItems(const TData_RaceFile& store) {
  QStringList items;
  for (const QString& group : GroupsInOrder(store)) {
    if (store.Getkey(group, u"Wertungsart") == u"PickUp") {
      items.append(ItemText(store, group));
    }
  }
  return items;
}

std::vector<PickUpRace> PickUpRaces(const TData_RaceFile& store, const QString& pickUpGroup, Language language) {
  std::vector<PickUpRace> races;
  if (pickUpGroup.isEmpty()) {
    return races;
  }
  const QStringList groups = GroupsInOrder(store);
  for (int race = 1; race <= store.AnzWf(); ++race) {
    // The added ';' lets the last stored ID match even when the stored text lacks its final
    // separator.
    const QString stored = store.Getkey(pickUpGroup, u"PickUp_Spez_GroupsToPick", race, 0) + u';';
    PickUpRace list{race, RaceLabel(store, race, language), {}};
    for (const QString& group : groups) {
      if (group != pickUpGroup && GroupSailsRace(store, group, race)) {
        // A stored source that no longer sails this race is not listed.
        list.sources.push_back({group, ItemText(store, group), stored.contains(group + u';')});
      }
    }
    races.push_back(std::move(list));
  }
  return races;
}

// IDs are joined in the given order, each followed by ';'; an empty list stores "".
void StorePickUpSources(TData_RaceFile& store, const QString& pickUpGroup, int race, const QStringList& checked) {
  QString value;
  for (const QString& group : checked) {
    value += group + u';';
  }
  store.Setkey(pickUpGroup, u"PickUp_Spez_GroupsToPick", race, 0, value);
}

}  // namespace trg::core
