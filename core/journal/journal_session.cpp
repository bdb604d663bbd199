/*
 * Tracks one session's change sets. begin remembers where the journal's complete sets end, and
 * each later call reads only what follows that point. apply asks UndoChoicesOf for its target and
 * tells RegattaJournal the next set's kind, reference and source. Only then does it edit the
 * store, so the store's write is journaled as that undo or redo.
 */
#include "core/journal/journal_session.h"

#include "core/journal/journal_diff.h"
#include "core/journal/journal_file.h"

#include <QFileInfo>

#include <algorithm>

namespace trg::core {

void JournalSession::begin(const QString& regattaFile) {
  regattaFile_ = regattaFile;
  // Up to the last complete set: a set cut short is dropped by the next write.
  offset_ = ReadJournal(JournalPath(regattaFile), 0, true).journal.validEnd;
}

std::vector<ChangeSet> JournalSession::sets() const {
  if (regattaFile_.isEmpty()) {
    return {};
  }
  JournalRead read = ReadJournal(JournalPath(regattaFile_), offset_);
  if (read.size < offset_) {
    return {};  // the journal was replaced meanwhile
  }
  return std::move(read.journal.sets);
}

bool JournalSession::apply(TData_RaceFile& store, RegattaJournal& journal, ChangeKind kind) const {
  const std::vector<ChangeSet> session = sets();
  const UndoChoices choices = UndoChoicesOf(session);
  const std::optional<int> target = kind == ChangeKind::Redo ? choices.redo : choices.undo;
  if (!target) {
    return false;
  }
  // The target came from these same sets, so it is always found.
  const auto set = std::find_if(session.begin(), session.end(), [&](const ChangeSet& s) { return s.id == *target; });
  journal.setNextChange(kind, *target, UndoSource(kind, set->source));
  // Both kinds apply old values. A redo's target is an undo set, whose old values are the state
  // before that undo.
  store.EditDocument([&](IniDocument& document) { ApplyChangeSet(document, *set, ApplyDirection::ToOld); });
  return store.flushfile();
}

}  // namespace trg::core
