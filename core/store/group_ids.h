// An entry's list of scoring groups ("ClassesAssignedToYacht": each group ID
// followed by ";"), read and changed entry by entry: the one place that
// decides whether an entry is in a group. The lists, the engine, the fees,
// the group tools and the store's own group delete read it here.
#pragma once

#include "core/store/race_file.h"

#include <QString>
#include <QStringList>
#include <QStringView>

namespace trg::core {

// The IDs a stored list holds, in its order: split at ";", each trimmed,
// empty ones dropped ("G 2;G 1" without its last ";" holds both).
QStringList GroupIdsIn(const QString& list);
// The groups of entry `entry`, as GroupIdsIn reads its list.
QStringList GroupIdsOf(const TData_RaceFile& store, QStringView entry);

// Whether `id` stands in `list` as a whole entry (not inside "G 11;").
bool HasGroupId(const QString& list, const QString& id);

// `list` with `id` appended, unless it is there already; every entry
// followed by one ";", empty entries dropped.
QString WithGroupId(const QString& list, const QString& id);

// `list` without every whole entry `id`, in the same form.
QString WithoutGroupId(const QString& list, const QString& id);

}  // namespace trg::core
