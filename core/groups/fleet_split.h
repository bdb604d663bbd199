// The fleet split ("Gruppensegeln"): the entries of a source list (the list
// window's last entry list, or the order of its last series result) dealt
// into two to six scoring groups, zigzag, in a loop, or gold and silver by
// place. The list window's tab (gui/lists/fleet_split_tab.cpp) and
// `trg-cli split-fleets` fill the options; the groups are written to each
// entry's "ClassesAssignedToYacht" (group_ids.h).
#pragma once

#include "core/base/core_message.h"
#include "core/scoring/race_calculation_types.h"
#include "core/store/race_file.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace trg::core {

enum class SplitSource { EntryList, SeriesResult, GoldSilver };  // "Einteilung der Gruppen in "
enum class SplitOrder { ZigZag, Loop };                          // "Richtung"

struct FleetSplitOptions {
  SplitSource source = SplitSource::EntryList;
  SplitOrder order = SplitOrder::ZigZag;
  QStringList targets;  // "Gruppe 1:" ... in order, a group ID each; empty where none is chosen
  int gold = 0;         // gold and silver: places 1 to `gold` sail in the first group
};

// The number of groups the split deals into: the targets, two for gold and silver.
int SplitGroupCount(const FleetSplitOptions& options);

// The page "Gruppensegeln" of the list window as its controls decide it.
struct FleetSplitPage {
  bool shown = false;  // only with the regatta's switch "Gruppensegeln"
  int groupCount = 2;  // "Anz. Gruppen:": the group boxes shown; two for gold and silver
  bool goldShown = false;
  bool orderShown = false;  // "Richtung"
  bool sortShown = false;   // the sort item of the entry list, for an entry list source
  QString sortLabel;        // "Sort:  " and the item
};
// `count` is the number of groups asked for (kept within 2 to 6), `sortItem`
// the entry list's sort item.
FleetSplitPage FleetSplitPageOf(const TData_RaceFile& store, SplitSource source, int count, const QString& sortItem);

// What the group boxes offer: every scoring group in file order, as its ID,
// ";" and its name.
QStringList FleetSplitGroupItems(const TData_RaceFile& store);

// The source rows of a series result: its boats' entry IDs in list order.
QStringList SeriesOrder(const gDataType& series, const gErgType& boats);

// The target (1-based) of each of `rows` source rows, in source order.
std::vector<int> SplitTargets(int rows, const FleetSplitOptions& options);

// Why the split cannot run, checked before anything is written: no source
// rows ("Bitte zuerste eine Meldeliste erzeugen!" / "... Ergebnisliste ..."),
// else the first target without a group ("Gruppe2 ist nicht belegt").
std::optional<CoreMessage> FleetSplitProblem(int rows, const FleetSplitOptions& options);

// The question asked before the split, answered by `cleanUp`.
QString FleetSplitQuestion();

// Deals `source` (entry IDs in order) into the targets and writes each
// entry's group list: with `cleanUp` every target group is taken out first,
// so each entry ends in exactly one of them; an entry never gets a group it
// already has. Returns the log, a line per row. Call only when
// FleetSplitProblem finds none.
QStringList SplitFleet(TData_RaceFile& store, const QStringList& source, const FleetSplitOptions& options,
                       bool cleanUp);

}  // namespace trg::core
