// Undo and redo in a program that keeps a regatta open: the change sets
// since the file was opened, and an undo or redo made through the store as
// a new change set (journal_undo.h decides which).
#pragma once

#include "core/journal/journal_undo.h"
#include "core/journal/regatta_journal.h"
#include "core/store/race_file.h"

#include <QString>

#include <vector>

namespace trg::core {

class JournalSession {
 public:
  // The session of `regattaFile` begins with the journal as it is now.
  void begin(const QString& regattaFile);
  const QString& regattaFile() const { return regattaFile_; }
  // The change sets since then, whoever made them.
  std::vector<ChangeSet> sets() const;
  UndoChoices choices() const { return UndoChoicesOf(sets()); }
  // Applies the next undo (kind Undo) or redo (Redo) to the store and
  // flushes it, journaled as a set of that kind. False when there is none
  // or the flush failed (the store has reported it).
  bool apply(TData_RaceFile& store, RegattaJournal& journal, ChangeKind kind) const;

 private:
  QString regattaFile_;
  qsizetype offset_ = 0;
};

}  // namespace trg::core
