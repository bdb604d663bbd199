// The selection panel of the list window as data: which lists and grouping
// choices it offers for a regatta, which inputs a list shows, and the texts of
// its race choice. The window's tab "Listen" (gui/lists/list_selection_tab)
// only applies them; the settings they select are list_view_settings.h.
#pragma once

#include "core/lists/list_view_settings.h"
#include "core/store/race_file.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace trg::core {

struct ListSelectionView {
  std::array<bool, kListKindCount> listEnabled{};
  std::array<bool, 4> groupingEnabled{};
  QString allEntriesText;                       // grouping item 0
  Grouping grouping = Grouping::AlleMeldungen;  // the choice in force
  bool raceChoice = false;                      // `ComboBoxWettfahrt`
  bool raceSelection = false;                   // `EditWfs` and the discards
  bool pressReport = false;                     // the press report's command and its "Teilnehmer"
  bool vorgezogeneWertung = false;
  bool groupList = false;       // `CheckListBoxgruppen` and its buttons
  bool sortPanel = false;       // the entry list's sort items
  bool signaturePanel = false;  // "Unterschriften-Liste" with "Haftungsausschluß"
};

// The items of the list selection and of the grouping choice, in order.
QStringList ListItemTexts();
QStringList GroupingItemTexts();

// The panel for list `list` when the user asks for grouping `wanted`: a
// disabled grouping choice gives way to the one above it when that one is
// enabled, else to "alle Meldungen"; the ORCint handicap list is always by
// scoring groups. Lists 1 to 3 need a race, lists 4 and 5 the ORCint
// switch, list 6 the teams switch.
ListSelectionView ComputeListSelectionView(const TData_RaceFile& store, ListKind list, Grouping wanted);

// A list the regatta does not offer (ListSelectionView::listEnabled) gives
// way to the entry list.
ListKind OfferedList(const TData_RaceFile& store, ListKind list);

// The choices of the selection panel whose change rebuilds more than
// themselves, and what a change of each rebuilds while grouping `wanted` is
// asked for: a list rebuilds everything below it, a grouping the panel and
// the group list, the method filter and the races of a series the group
// list, the race the group list unless "alle Meldungen" is asked for.
enum class SelectionChoice { List, Grouping, GroupFilter, Race, Races };
struct SelectionRebuild {
  bool lists = false;   // which list items are offered and ticked, and the window's caption
  bool panel = false;   // the grouping items and the inputs shown (ComputeListSelectionView)
  bool groups = false;  // the group list (list_groups.h)
};
SelectionRebuild RebuildAfterChange(SelectionChoice choice, Grouping wanted);

// The grouping a list starts with when none is chosen: by scoring groups
// when the regatta scores ORCint, ORC club or DH, else all entries.
Grouping DefaultGrouping(const TData_RaceFile& store);

// The boxes of the "Datenfelder" tab the regatta does not offer: those
// whose switch is off (ListOption::offeredWith: a handicap box without its
// rating system, "Jahrgang" and the crew boxes when the regatta keeps none,
// "Wettfahrten" while participation is restricted), the ORC boxes without
// ORC club or ORCint, the times of a regatta of classes only. The window
// hides them and leaves them unticked.
std::vector<bool DataFields::*> HiddenFieldBoxes(const TData_RaceFile& store);

// The sort items of the entry list: "Nat+Segelnr" ... "Ranglsitenpunkte",
// "Team" with teams, and the handicap items of the regatta's rating systems
// unless it scores classes only.
QStringList EntrySortChoices(const TData_RaceFile& store);

// The sort key of GetMeldeliste for a sort item, read at (`idx1`, 0); an
// empty key (an unknown item) keeps file order. "YS-ÖSV" sorts by the
// federation's yardstick, "TCF" by the scoring factor.
struct EntrySort {
  QString key;
  int idx1 = 0;
};
// Several items separated by "," sort by each in turn.
EntrySort EntrySortKey(const QString& items);

// A sort order typed by a user: sort items separated by ",", in any letter
// case; with `keyNames` a key name of the catalogue is taken as a key too.
// `error` names an unknown item, or an item this regatta does not offer and
// why.
struct EntrySortOrder {
  QStringList items;  // as the list window names them (key names as the catalogue does)
  QStringList keys;   // the keys of GetMeldeliste, in order
  int idx1 = 0;
  QString error;
};
EntrySortOrder ReadEntrySortOrder(const TData_RaceFile& store, const QString& text, bool keyNames);

// The race choice items: "(" r ") " race name, and " (" mark ")" when the
// race has a group mark, for every race of the regatta.
QStringList RaceChoiceTexts(const TData_RaceFile& store);

// The items of the race selection dialog: "(" r ") " race name, and " ["
// mark "]" when the race has a group mark, for every race of the regatta.
QStringList RaceSelectionItems(const TData_RaceFile& store);

}  // namespace trg::core
