/*
 * Replays a session's sets as two stacks of set IDs. A change, restore or revert goes on the undo
 * stack and empties the redo stack. An undo takes the set it refers to off the undo stack and goes
 * on the redo stack; a redo does the reverse. The top of each stack is the next choice. UndoSource
 * names the source of such sets.
 */
#include "core/journal/journal_undo.h"

#include <algorithm>

namespace trg::core {
namespace {

const QString kUndoPrefix = QStringLiteral("Rückgängig: ");
const QString kRedoPrefix = QStringLiteral("Wiederholen: ");

// Removes the last occurrence of `id`; an ID that is not there leaves the stack as it is.
void take(std::vector<int>& stack, int id) {
  const auto found = std::find(stack.rbegin(), stack.rend(), id);
  if (found != stack.rend()) {
    stack.erase(std::next(found).base());
  }
}

}  // namespace

// Example: Change 1, Change 2 and Undo 3 (ref 2) leave undo [1] and redo [3]. Redo 4 (ref 3) then
// gives undo [1, 4] and an empty redo stack, so the next undo targets 4.
UndoChoices UndoChoicesOf(const std::vector<ChangeSet>& session) {
  std::vector<int> undoable;
  std::vector<int> redoable;
  for (const ChangeSet& set : session) {
    switch (set.kind) {
      case ChangeKind::Change:
      case ChangeKind::Restore:
      case ChangeKind::Revert:
        undoable.push_back(set.id);
        redoable.clear();
        break;
      case ChangeKind::Undo:
        take(undoable, set.ref);
        redoable.push_back(set.id);
        break;
      case ChangeKind::Redo:
        take(redoable, set.ref);
        undoable.push_back(set.id);
        break;
      case ChangeKind::Start:
      case ChangeKind::Outside:
      case ChangeKind::Saved:
      case ChangeKind::Publish:
        break;
    }
  }
  UndoChoices choices;
  if (!undoable.empty()) {
    choices.undo = undoable.back();
  }
  if (!redoable.empty()) {
    choices.redo = redoable.back();
  }
  return choices;
}

// One leading undo prefix and then one leading redo prefix are stripped, so repeated undos do not
// pile up prefixes. Redoing "Rückgängig: Wettfahrt: Zielzeit" gives "Wiederholen: Wettfahrt:
// Zielzeit".
QString UndoSource(ChangeKind kind, const QString& source) {
  QString plain = source;
  for (const QString& prefix : {kUndoPrefix, kRedoPrefix}) {
    if (plain.startsWith(prefix)) {
      plain = plain.mid(prefix.size());
    }
  }
  return (kind == ChangeKind::Redo ? kRedoPrefix : kUndoPrefix) + plain;
}

}  // namespace trg::core
