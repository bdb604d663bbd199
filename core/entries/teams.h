// Teams: a boat belongs to the team named in its "Mannschaftskennung"; a
// team exists while one entry carries its name. The team window is
// gui/entries/TRG_Team; team results are scored in core/scoring.
#pragma once

#include "core/store/race_file.h"

#include <QString>
#include <QStringList>

namespace trg::core {

// The sorts of the team window, in the order of its "Sortierung:" box.
QStringList TeamSortCaptions();
// The sort key for choice `index` ("SegelNr" for an index out of range).
QString TeamSortKey(int index);

// One entry line: ID, nation, sail number, "surname, first name", boat
// name, yardstick, boat class and club, each followed by ";".
QString TeamEntryLine(const TData_RaceFile& store, const QString& id);

// Every team name of `entries`, sorted, equal neighbours (same case)
// removed.
QStringList TeamNames(const TData_RaceFile& store, const QStringList& entries);

// The entry belongs to `team`, ignoring case.
bool IsInTeam(const TData_RaceFile& store, const QString& id, const QString& team);

// Checked: the entry joins `team` (leaving its old one); unchecked: it
// leaves every team.
void SetTeamMember(TData_RaceFile& store, const QString& id, const QString& team, bool member);

// "Zentral_MannschaftenYachtenProErgebnis": boats per team result (0 when unset).
int BoatsPerTeamResult(const TData_RaceFile& store);
void WriteBoatsPerTeamResult(TData_RaceFile& store, int boats);

}  // namespace trg::core
