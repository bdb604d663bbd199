/*
 * Works out, from a regatta's master-data switches, what the list window's selection panel offers:
 * the lists and groupings, the inputs each list shows, the data-field boxes it hides and the sort
 * items of the entry list. ComputeListSelectionView first enables lists and groupings from the
 * switches. It then moves a disabled grouping to an enabled one and sets the inputs from the list
 * and the grouping it settled on; OfferedList reuses it to fall back to the entry list. The sort
 * items all go through the table kSorts. EntrySortChoices builds the offered set from fixed items
 * plus the kHandicapSortItems whose switch is on, and ReadEntrySortOrder checks typed items
 * against that set.
 */
#include "core/lists/list_selection.h"

#include "core/lists/list_options.h"
#include "core/store/key_catalogue.h"
#include "core/store/master_data.h"
#include "core/store/packed_value.h"

#include <algorithm>
#include <variant>

namespace trg::core {
namespace {

// "(" r ") " race name for every race, with `open` mark `close` when the
// race has a group mark.
QStringList raceItems(const TData_RaceFile& store, QStringView open, QStringView close) {
  QStringList texts;
  // Races are numbered from 1 to AnzWf, so a regatta without races gives an empty list. Example:
  // race 2 named "Lauf" with mark "A", and `open` " (", gives "(2) Lauf (A)".
  for (int race = 1; race <= store.AnzWf(); ++race) {
    QString text = QStringLiteral("(%1) ").arg(race) + store.Getkey(kMasterDataSection, u"wettfahrtname", race, 0);
    const QString mark = store.Getkey(kMasterDataSection, u"wettfahrtgruppenkennzeichen", race, 0);
    if (!mark.isEmpty()) {
      text.append(open).append(mark).append(close);
    }
    texts.append(text);
  }
  return texts;
}

}  // namespace

// The positions of these items are the positions ComputeListSelectionView fills listEnabled by,
// and OfferedList indexes that array with the ListKind value.
QStringList ListItemTexts() {
  return {QStringLiteral("Meldeliste"),
          QStringLiteral("Zieldurchgang"),
          QStringLiteral("Wettfahrtergebnis"),
          QStringLiteral("Gesamtergebnis"),
          QStringLiteral("ORCint Handicapberechung"),
          QStringLiteral("Scratch Sheets"),
          QStringLiteral("Team Ergebnis")};
}

// An item's position is the Grouping value cast to int; groupingEnabled and the grouping step-down
// index by it.
QStringList GroupingItemTexts() {
  return {QStringLiteral("alle Meldungen"), QStringLiteral("nach Wertungsgruppen"), QStringLiteral("nach Startgruppen"),
          QStringLiteral("nach spez. Wettfahrt")};
}

Grouping DefaultGrouping(const TData_RaceFile& store) {
  // Any one of the three rating switches makes scoring groups the default.
  const bool handicapSystems = MasterSwitch(store, u"Zentral_IMSFunktionen") ||
                               MasterSwitch(store, u"Zentral_ORCFunktionen") ||
                               MasterSwitch(store, u"Zentral_DHFunktionen");
  return handicapSystems ? Grouping::Wertungsgruppen : Grouping::AlleMeldungen;
}

ListSelectionView ComputeListSelectionView(const TData_RaceFile& store, ListKind list, Grouping wanted) {
  ListSelectionView view;
  const bool races = store.AnzWf() > 0;
  const bool orcInt = MasterSwitch(store, u"Zentral_IMSFunktionen");
  // The entry list is always offered, lists 1 to 3 need at least one race, lists 4 and 5 the
  // ORCint switch, and list 6 the teams switch.
  view.listEnabled = {true, races, races, races, orcInt, orcInt, MasterSwitch(store, u"Zentral_Mannschaften")};

  const bool groups = MasterSwitch(store, u"Zentral_Gruppen");
  // "nach spez. Wettfahrt" starts off for every list; only the entry list turns it on, and then
  // only with groups and without the participation limit.
  view.groupingEnabled = {true, groups, groups, false};
  if (list == ListKind::Meldeliste) {
    view.groupingEnabled[3] = groups && MasterSwitch(store, u"keine teilnahmen Beschraenkung");
  }
  if (list == ListKind::Wettfahrtergebnis || list == ListKind::Gesamtergebnis || list == ListKind::TeamErgebnis) {
    // Race, series and team results never offer start groups, even with the groups switch on.
    view.groupingEnabled[2] = false;
  }

  view.allEntriesText = GroupingItemTexts().front();
  if ((list == ListKind::Wettfahrtergebnis || list == ListKind::Gesamtergebnis) && !store.NurKlassenwertungen()) {
    // The all-entries result of these lists is the yardstick result of all boats.
    view.allEntriesText += QStringLiteral(" (YS).");
  }

  // A disabled choice steps down one place at most, else to 0. With groups on, Wettfahrtergebnis
  // asking for Startgruppen (2) finds 2 off and 1 on, so it takes 1. Asking for SpezWettfahrt (3)
  // finds 3 and 2 off, so it goes straight to 0 without trying 1. The ORCint handicap list also
  // falls to 0 when groups are off.
  int grouping = static_cast<int>(list == ListKind::IMSHandicap ? Grouping::Wertungsgruppen : wanted);
  if (!view.groupingEnabled[static_cast<std::size_t>(grouping)]) {
    const bool above = grouping >= 2 && view.groupingEnabled[static_cast<std::size_t>(grouping - 1)];
    grouping = above ? grouping - 1 : 0;
  }
  view.grouping = static_cast<Grouping>(grouping);

  // Start groups and a specific race tie the list to one race. The entry, series and team lists
  // then show the race choice, and series and team lists lose their race selection and press
  // report.
  const bool byRace = view.grouping == Grouping::Startgruppen || view.grouping == Grouping::SpezWettfahrt;
  switch (list) {
    case ListKind::Meldeliste:
      view.raceChoice = byRace;
      view.sortPanel = true;
      view.signaturePanel = true;
      break;
    case ListKind::Zieldurchgang:
    case ListKind::Wettfahrtergebnis:
      view.raceChoice = true;
      view.vorgezogeneWertung = true;
      break;
    case ListKind::IMSHandicap:
    case ListKind::ScratchSheets:
      view.raceChoice = true;
      break;
    case ListKind::Gesamtergebnis:
    case ListKind::TeamErgebnis:
      view.raceChoice = byRace;
      view.raceSelection = !byRace;
      view.pressReport = list == ListKind::Gesamtergebnis && !byRace;
      break;
  }
  // The group list is shown for every grouping except all entries.
  view.groupList = view.grouping != Grouping::AlleMeldungen;
  return view;
}

ListKind OfferedList(const TData_RaceFile& store, ListKind list) {
  // listEnabled does not depend on the grouping, so any wanted grouping gives the same answer
  // here.
  const ListSelectionView view = ComputeListSelectionView(store, list, Grouping::AlleMeldungen);
  return view.listEnabled[static_cast<std::size_t>(list)] ? list : ListKind::Meldeliste;
}

SelectionRebuild RebuildAfterChange(SelectionChoice choice, Grouping wanted) {
  switch (choice) {
    case SelectionChoice::List:
      // The fields are {lists, panel, groups}.
      return {true, true, true};
    case SelectionChoice::Grouping:
      return {false, true, true};
    case SelectionChoice::GroupFilter:
    case SelectionChoice::Races:
      return {false, false, true};
    case SelectionChoice::Race:
      return {false, false, wanted != Grouping::AlleMeldungen};
  }
  // Reached only by a value outside the enum; it rebuilds nothing.
  return {};
}

std::vector<bool DataFields::*> HiddenFieldBoxes(const TData_RaceFile& store) {
  std::vector<bool DataFields::*> hidden;
  // Only options whose member is a bool box can be hidden; number and text options never appear in
  // the result.
  for (const ListOption& option : ListOptions()) {
    const auto* field = std::get_if<bool DataFields::*>(&option.member);
    if (field != nullptr && !IsOffered(store, option)) {
      hidden.push_back(*field);
    }
  }
  const auto hideUnless = [&hidden](bool offered, std::initializer_list<bool DataFields::*> boxes) {
    if (!offered) {
      hidden.insert(hidden.end(), boxes);
    }
  };
  // The ORC boxes show with either ORC club or ORCint.
  const bool orc = MasterSwitch(store, u"Zentral_ORCFunktionen") || MasterSwitch(store, u"Zentral_IMSFunktionen");
  hideUnless(orc, {&DataFields::imsRacerCruiser, &DataFields::racerCruiser, &DataFields::impwind,
                   &DataFields::referenceNo, &DataFields::handicapJeWertungsart});
  // A regatta of classes only hides the sailed and corrected times.
  hideUnless(!store.NurKlassenwertungen(),
             {&DataFields::gesegelteZeit, &DataFields::berechneteZeit, &DataFields::timesStacked});
  return hidden;
}

namespace {

// The sort items the list window offers when a rating system is in use,
// with the switch that turns it on and the system's name for messages.
struct HandicapSortItems {
  QStringView key;
  // The second index MasterSwitch reads `key` at: the yardstick switch gives "YS" at 0 and
  // "YS-ÖSV" at 1.
  int idx2;
  QStringView system;
  QStringList items;
};
// Entries are appended in this order by EntrySortChoices, so it sets the order of the handicap
// sort items.
const HandicapSortItems kHandicapSortItems[] = {
    {u"Zentral_YSZFunktionen", 0, u"Yardstick", {QStringLiteral("YS")}},
    {u"Zentral_YSZFunktionen", 1, u"Yardstick ÖSV", {QStringLiteral("YS-ÖSV")}},
    {u"Zentral_BAZFunktionen", 0, u"B.A.Z.", {QStringLiteral("B.A.Z.")}},
    {u"Zentral_TCFFunktionen", 0, u"TCF", {QStringLiteral("TCF")}},
    {u"Zentral_IMSFunktionen", 0, u"ORCint", {QStringLiteral("ORCInt GP"), QStringLiteral("ORCInt ILC")}},
    {u"Zentral_ORCFunktionen", 0, u"ORC club", {QStringLiteral("ORC GP"), QStringLiteral("TCC")}},
    {u"Zentral_DHFunktionen", 0, u"DH", {QStringLiteral("DH ToD"), QStringLiteral("DH ToT")}},
    {u"Zentral_CATFunktionen", 0, u"Catstick", {QStringLiteral("Catstick LW")}},
};

// `item` is the list window's text, `key` the key GetMeldeliste sorts on, and `idx1` the first
// index that key is read at.
struct Sort {
  QStringView item;
  QStringView key;
  int idx1;
};
// Every item EntrySortChoices can offer is listed here, so ReadEntrySortOrder can find each one.
// "ORCInt GP" and "ORC GP" sort on the same key.
constexpr Sort kSorts[] = {
    {u"Nat+Segelnr", u"Nat+Segelnr", 0},
    {u"Segelnr", u"SegelNr", 0},
    {u"Steuermann/-frau", u"Steuermann", 0},
    {u"Bootsklasse", u"Bootsklasse", 0},
    {u"Bootsname", u"Bootsname", 0},
    {u"Startnr", u"StartNr", 0},
    {u"Mclub", u"ClubKz", 0},
    {u"Meldedatum", u"Meldedatum", 0},
    {u"Ranglsitenpunkte", u"Qualiplatz", 0},
    {u"Team", u"Mannschaftskennung", 0},
    {u"YS", u"Yardstick", 0},
    {u"YS-ÖSV", u"Yardstick", 1},
    {u"B.A.Z.", u"B.A.Z.", 0},
    {u"TCF", u"TCFScoringFactor", 0},
    {u"ORCInt GP", u"Imsbrief_gp", 0},
    {u"ORC GP", u"Imsbrief_gp", 0},
    {u"ORCInt ILC", u"Imsbrief_ilcga", 0},
    {u"TCC", u"IRCbrief_TCC", 0},
    {u"DH ToD", u"Dansk-TOD", 0},
    {u"DH ToT", u"Dansk-TOT", 0},
    {u"Catstick LW", u"Catstick", 0},
};

// Returns a pointer into the static table, or nullptr for an unknown item; items are unique, so
// the first match is the only one.
const Sort* sortOf(QStringView item, Qt::CaseSensitivity sensitivity) {
  for (const Sort& sort : kSorts) {
    if (sort.item.compare(item, sensitivity) == 0) {
      return &sort;
    }
  }
  return nullptr;
}

// Why a sort item of the vocabulary is not offered for this regatta.
QString unavailableReason(const TData_RaceFile& store, QStringView item) {
  // "Team" depends only on the teams switch, so it is answered before the class-only check.
  if (item == u"Team") {
    return QStringLiteral("the regatta has no team scoring (\"Zentral_Mannschaften\")");
  }
  // Classes-only scoring hides every handicap item whatever its switch, so it is reported before
  // naming a rating system.
  if (store.NurKlassenwertungen()) {
    return QStringLiteral("the regatta scores classes only");
  }
  for (const HandicapSortItems& entry : kHandicapSortItems) {
    if (entry.items.contains(item.toString())) {
      return QStringLiteral("the regatta does not use %1 (\"%2\")").arg(entry.system, entry.key);
    }
  }
  return {};
}

}  // namespace

QStringList EntrySortChoices(const TData_RaceFile& store) {
  QStringList choices{QStringLiteral("Nat+Segelnr"), QStringLiteral("Segelnr"),    QStringLiteral("Steuermann/-frau"),
                      QStringLiteral("Bootsklasse"), QStringLiteral("Bootsname"),  QStringLiteral("Startnr"),
                      QStringLiteral("Mclub"),       QStringLiteral("Meldedatum"), QStringLiteral("Ranglsitenpunkte")};
  if (MasterSwitch(store, u"Zentral_Mannschaften")) {
    choices.append(QStringLiteral("Team"));
  }
  // A classes-only regatta gets no handicap items, even when rating switches are on.
  if (store.NurKlassenwertungen()) {
    return choices;
  }
  for (const HandicapSortItems& entry : kHandicapSortItems) {
    if (MasterSwitch(store, entry.key, 0, entry.idx2)) {
      choices.append(entry.items);
    }
  }
  return choices;
}

EntrySort EntrySortKey(const QString& items) {
  EntrySort sort;
  QStringList keys;
  // Items are matched case-sensitively and untrimmed, and unknown ones are dropped without notice.
  // Example: "Bootsname,YS-ÖSV" gives "Bootsname" and "Yardstick" joined by kSegmentSeparator,
  // with idx1 1.
  for (const QString& item : items.split(u',')) {
    if (const Sort* known = sortOf(item, Qt::CaseSensitive)) {
      keys.append(known->key.toString());
      sort.idx1 = std::max(sort.idx1, known->idx1);
    }
  }
  sort.key = keys.join(kSegmentSeparator);
  return sort;
}

// Stops at the first bad part and returns an order whose only filled field is `error`.
EntrySortOrder ReadEntrySortOrder(const TData_RaceFile& store, const QString& text, bool keyNames) {
  EntrySortOrder order;
  const QStringList offered = EntrySortChoices(store);
  for (const QString& part : text.split(u',', Qt::SkipEmptyParts)) {
    const QString name = part.trimmed();
    // A known item is stored with the table's spelling, so "segelnr" becomes "Segelnr".
    if (const Sort* known = sortOf(name, Qt::CaseInsensitive)) {
      const QString item = known->item.toString();
      if (!offered.contains(item)) {
        return {{},
                {},
                0,
                QStringLiteral("sort item \"%1\" is not available: %2").arg(item, unavailableReason(store, item))};
      }
      order.items.append(item);
      order.keys.append(known->key.toString());
      order.idx1 = std::max(order.idx1, known->idx1);
    } else if (const int id = keyNames ? GetKeyIDIgnoringCase(name) : 0; id != 0) {
      order.items.append(KeyCatalogueRowOf(id).name.toString());
      order.keys.append(order.items.last());
    } else {
      return {{},
              {},
              0,
              QStringLiteral("unknown sort item \"%1\": %2%3")
                  .arg(name, offered.join(QStringLiteral(", ")),
                       keyNames ? QStringLiteral(" (or a key name; trg-cli keys lists them)") : QString())};
    }
  }
  // Only "YS-ÖSV" has a nonzero idx1 in kSorts, so the message can name it. "YS-ÖSV" alone passes;
  // "YS-ÖSV,Bootsname" fails.
  if (order.idx1 != 0 && order.items.size() > 1) {
    // GetMeldeliste reads every key at one index, and this one's differs.
    return {{}, {}, 0, QStringLiteral("sort item \"YS-ÖSV\" sorts on its own, not with other items")};
  }
  return order;
}

// The race choice marks a group in round brackets, the selection dialog (397) in square ones.
QStringList RaceChoiceTexts(const TData_RaceFile& store) { return raceItems(store, u" (", u")"); }

QStringList RaceSelectionItems(const TData_RaceFile& store) { return raceItems(store, u" [", u"]"); }

}  // namespace trg::core
