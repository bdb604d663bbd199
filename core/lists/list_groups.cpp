/*
 * Builds the scoring group list of the list window. groupFilter turns the settings into a method
 * wildcard, a race selection and, for the entry list by start groups, an order by start time;
 * groupIds hands these to TData_Wertungsgruppenliste and returns its IDs in its order.
 * ListGroupItems labels each ID and checks it from the saved selection, while GroupsNotOfferedText
 * runs the same query with and without the races to name the groups that drop out.
 */
#include "core/lists/list_groups.h"

#include "core/store/master_data.h"
#include "core/store/race_file_lists.h"

namespace trg::core {
namespace {

// The stored method of a filter choice; empty for "Alle" (no filter).
QString filterMethod(const QString& choice) {
  // Two choices show a method under another name than the stored one; shownMethod maps the stored
  // names back for the labels.
  if (choice == u"ORC-Club") {
    return QStringLiteral("ORC");
  }
  if (choice == u"ORCint") {
    return QStringLiteral("IMS");
  }
  // "Class" and the other choices are stored under the text they show.
  return choice == u"Alle" ? QString() : choice;
}

QString shownMethod(const QString& method) {
  if (method == u"ORC") {
    return QStringLiteral("ORC-Club");
  }
  return method == u"IMS" ? QStringLiteral("ORCint") : method;
}

}  // namespace

QStringList GroupFilterChoices(const TData_RaceFile& store) {
  QStringList choices{QStringLiteral("Alle"), QStringLiteral("Class")};
  // A regatta scored by class alone offers no handicap method.
  if (store.NurKlassenwertungen()) {
    return choices;
  }
  struct Switch {
    QStringView choice, key;
    int idx2;
  };
  constexpr Switch kSwitches[] = {
      {u"Yardstick", u"Zentral_YSZFunktionen", 0}, {u"Yardstick ÖSV", u"Zentral_YSZFunktionen", 1},
      {u"B.A.Z.", u"Zentral_BAZFunktionen", 0},    {u"TCF", u"Zentral_TCFFunktionen", 0},
      {u"IRC", u"Zentral_IRCFunktionen", 0},       {u"Catstick", u"Zentral_CATFunktionen", 0},
      {u"DH", u"Zentral_DHFunktionen", 0},         {u"ORC-Club", u"Zentral_ORCFunktionen", 0},
      {u"ORCint", u"Zentral_IMSFunktionen", 0}};
  for (const Switch& entry : kSwitches) {
    // "Yardstick" and "Yardstick ÖSV" read the same switch, at second index 0 and 1.
    if (MasterSwitch(store, entry.key, 0, entry.idx2)) {
      choices.append(entry.choice.toString());
    }
  }
  return choices;
}

namespace {

// The group filter of `settings`: the method wildcard and the races the
// groups must be released for.
struct GroupFilter {
  QString wildcard;
  QString races;
  QString order;
  int orderRace = 0;
};

GroupFilter groupFilter(const TData_RaceFile& store, const ListViewSettings& settings) {
  QString method;
  if (settings.list == ListKind::IMSHandicap) {
    // The ORCint handicap list always filters to its own method, whatever filter is chosen.
    method = QStringLiteral("IMS");
  } else {
    const QStringList choices = GroupFilterChoices(store);
    // An index outside the current choices, such as a saved 5 when the regatta now offers only
    // "Alle" and "Class", falls back to 0, "Alle", which means no filter.
    const int index = settings.filterIndex >= 0 && settings.filterIndex < choices.size() ? settings.filterIndex : 0;
    method = filterMethod(choices[index]);
  }
  GroupFilter filter;
  // Key and method are joined by the character 0x00FF; an empty wildcard filters no method.
  filter.wildcard = method.isEmpty() ? QString() : QStringLiteral("Wertungsart") + QChar(0x00FF) + method;
  const bool raceChoice = settings.list == ListKind::Zieldurchgang || settings.list == ListKind::Wettfahrtergebnis ||
                          settings.list == ListKind::IMSHandicap || settings.list == ListKind::ScratchSheets;
  // Lists of one race filter by the single race, the others by their race selection; the entry
  // list filters by a race only when grouped by start groups, and then orders the groups by their
  // start time in that race.
  if (settings.list != ListKind::Meldeliste) {
    filter.races = raceChoice ? QString::number(settings.race) : settings.races;
  } else if (settings.grouping == Grouping::Startgruppen) {
    filter.races = QString::number(settings.race);
    filter.order = QStringLiteral("RelStartzeit");
    filter.orderRace = settings.race;
  }
  return filter;
}

QStringList groupIds(const TData_RaceFile& store, const GroupFilter& filter) {
  TData_Wertungsgruppenliste groups(store);
  groups.GetWertungsgruppenListe(filter.races, filter.wildcard, false, filter.order, filter.orderRace, 0);
  return groups.ids();
}

}  // namespace

std::vector<ListGroupItem> ListGroupItems(const TData_RaceFile& store, const ListViewSettings& settings) {
  const QStringList ids = groupIds(store, groupFilter(store, settings));
  std::vector<ListGroupItem> items;
  items.reserve(static_cast<std::size_t>(ids.size()));
  for (const QString& id : ids) {
    ListGroupItem item;
    item.id = id;
    item.name = store.Getkey(id, u"Name");
    item.text = id + QStringLiteral(";") + item.name + QStringLiteral(" (") +
                shownMethod(store.Getkey(id, u"Wertungsart")) + QStringLiteral(")");
    item.checked = settings.selectedGroups.contains(id);
    items.push_back(std::move(item));
  }
  return items;
}

QString GroupsNotOfferedText(const TData_RaceFile& store, const ListViewSettings& settings) {
  const GroupFilter filter = groupFilter(store, settings);
  // The entry list, or a list with no races chosen, filters nothing by race, so no group can drop
  // out.
  if (settings.list == ListKind::Meldeliste || filter.races.trimmed().isEmpty()) {
    return {};
  }
  GroupFilter everyRace = filter;
  // The same method filter without races gives every group of the method; the ones missing from
  // the offered list are named.
  everyRace.races.clear();
  const QStringList offered = groupIds(store, filter);
  QStringList names;
  for (const QString& id : groupIds(store, everyRace)) {
    if (!offered.contains(id)) {
      names.append(store.Getkey(id, u"Name"));
    }
  }
  if (names.isEmpty()) {
    return {};
  }
  return QStringLiteral("Nicht angeboten (nicht in jeder Wettfahrt ") + filter.races +
         QStringLiteral(" freigegeben): ") + names.join(QStringLiteral(", "));
}

// The empty filter: no method, no races, no order.
QStringList AllGroupIds(const TData_RaceFile& store) { return groupIds(store, GroupFilter{}); }

}  // namespace trg::core
