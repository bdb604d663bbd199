/*
 * Each noted write first hands the note to the store's journal, when the store has one, and then
 * calls the store's own write. The note is therefore set before flushfile or savefile runs.
 */
#include "core/store/change_note.h"

#include "core/store/store_journal.h"

#include <QStringList>

namespace trg::core {

namespace {

// The journal's note for the change: the hearing and the reason, when given.
void NoteNextWrite(const TData_RaceFile& store, const ChangeNote& note) {
  // Without a journal nothing is noted, and the write still happens.
  if (!store.journal()) {
    return;
  }
  QStringList parts;
  if (!note.hearing.isEmpty()) {
    parts << QStringLiteral("Verhandlung ") + note.hearing;
  }
  if (!note.reason.isEmpty()) {
    parts << QStringLiteral("Wiedereröffnet: ") + note.reason;
  }
  // The parts are joined by "; ". With neither a hearing nor a reason, the note passed on is an
  // empty text.
  store.journal()->noteNextWrite(parts.join(QStringLiteral("; ")));
}

}  // namespace

bool FlushNoted(TData_RaceFile& store, const ChangeNote& note) {
  NoteNextWrite(store, note);
  return store.flushfile(note.source);
}

bool SaveNoted(TData_RaceFile& store, const ChangeNote& note) {
  NoteNextWrite(store, note);
  return store.savefile();
}

}  // namespace trg::core
