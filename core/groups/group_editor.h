// What the scoring groups window does with the store: the scoring methods it
// offers, creating, renaming and deleting groups, released races, linked
// groups, the place offset, and the group's entries page.
#pragma once

#include "core/store/race_file.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace trg::core {

// The methods the window offers, as shown: "Class", those the master data
// switches on or a group is scored by (GroupMethodSwitch; none for a
// class-only regatta), "PickUp".
QStringList ScoringMethodChoices(const TData_RaceFile& store);
// Every method the window may offer, as shown, in its order.
QStringList ScoringMethodNames();
// The master-data switch ("STAMMDATEN" key (0, idx2)) that offers a
// handicap method, in the window's order.
struct ScoringMethodSwitch {
  QString method;  // as shown
  QString key;
  int idx2 = 0;
};
std::vector<ScoringMethodSwitch> ScoringMethodSwitches();
// The method a new group gets ("Neu"): "Class" in a class-only regatta,
// else "Yardstick".
QString DefaultScoringMethod(const TData_RaceFile& store);
// Shown and stored names differ for "ORC-Club" ("ORC") and "ORCint" ("IMS").
QString StoredScoringMethod(const QString& shown);
QString ShownScoringMethod(const QString& stored);

// The group's line in the group list: its name, with the federation
// calendar number when one was taken over.
QString GroupListText(const TData_RaceFile& store, const QString& groupId);
// "OeSV-ID: ..." of the info panel; empty when the group has none.
QString GroupFederationInfo(const TData_RaceFile& store, const QString& groupId);

struct GroupChange {
  QString groupId;  // the group created or changed; empty on error
  QString error;    // the message to show; empty on success
};
// A new group named `name` (trimmed) that sails every race, starting with
// the race start, scored by `method` as shown (default: DefaultScoringMethod).
GroupChange CreateGroup(TData_RaceFile& store, const QString& name, const QString& method = {});
GroupChange RenameGroup(TData_RaceFile& store, const QString& groupId, const QString& name);

struct ReleasedRace {
  QString text;  // "(3) name [mark]"
  bool released = false;
};
std::vector<ReleasedRace> ReleasedRaces(const TData_RaceFile& store, const QString& groupId);
void SetRaceReleased(TData_RaceFile& store, const QString& groupId, int race, bool released);

// The IDs of the groups the group includes ("includes" (1..n, 0)).
QStringList LinkedGroups(const TData_RaceFile& store, const QString& groupId);
// Rewrites the links from 1 with `linkedIds` (the group itself is skipped).
void WriteLinkedGroups(TData_RaceFile& store, const QString& groupId, const QStringList& linkedIds);

// A negative or unreadable offset is stored as 0; returns what was stored.
QString WritePlaceOffset(TData_RaceFile& store, const QString& groupId, const QString& text);

struct GroupEntryLine {
  QString entryId;
  QString number;  // the running number, right-aligned to three characters, ") "
  QString sailNumber;
  QString helm;
  QString boatClass;
  QString handicap;  // of the group's method, when it has a per-boat value here
};
// The entries assigned to the group, by sail number.
std::vector<GroupEntryLine> GroupEntryLines(const TData_RaceFile& store, const QString& groupId);

// The groups whose scoring method is not set, in group order.
QStringList GroupsWithoutScoringMethod(const TData_RaceFile& store);

}  // namespace trg::core
