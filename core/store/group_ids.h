// An entry's list of scoring groups ("ClassesAssignedToYacht": each group ID
// followed by ";"), read and changed entry by entry: the one place that
// decides whether an entry is in a group. Used by the group assignment and
// the fleet split (group_assignment.h, fleet_split.h).
#pragma once

#include <QString>

namespace trg::core {

// Whether `id` stands in `list` as a whole entry (not inside "G 11;").
bool HasGroupId(const QString& list, const QString& id);

// `list` with `id` appended, unless it is there already; every entry
// followed by one ";", empty entries dropped.
QString WithGroupId(const QString& list, const QString& id);

// `list` without every whole entry `id`, in the same form.
QString WithoutGroupId(const QString& list, const QString& id);

}  // namespace trg::core
