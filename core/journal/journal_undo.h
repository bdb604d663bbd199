// Undo and redo over the change sets of one session (those since the file
// was opened, whichever window or program made them), as plain data: an
// undo applies the old values of the last change not yet undone, a redo
// the old values of the last undo not yet redone; both are new change sets.
#pragma once

#include "core/journal/change_set.h"

#include <optional>
#include <vector>

namespace trg::core {

struct UndoChoices {
  std::optional<int> undo;  // the set whose old values an undo applies
  std::optional<int> redo;  // the undo whose old values a redo applies
};

// From the session's sets in journal order.
UndoChoices UndoChoicesOf(const std::vector<ChangeSet>& session);

// The source of the undo (or redo) of a set made by `source`:
// "Rückgängig: Wettfahrt: Zielzeit", "Wiederholen: Wettfahrt: Zielzeit".
QString UndoSource(ChangeKind kind, const QString& source);

}  // namespace trg::core
