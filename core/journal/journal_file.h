// The journal file beside a regatta file ("FILE.trg.journal"): read whole or
// from a place on, appended to with a flush to disk, and the regatta as it
// stood after any of its change sets.
#pragma once

#include "core/journal/journal_text.h"
#include "core/store/ini_document.h"

#include <QString>

#include <optional>

namespace trg::core {

QString JournalPath(const QString& regattaFile);

struct JournalRead {
  ParsedJournal journal;
  qsizetype size = 0;  // of the file as read
  std::optional<QString> error;
};
// The journal from byte `offset` on (a place where a set begins); a missing
// file reads as empty. Warnings name the file.
JournalRead ReadJournal(const QString& path, qsizetype offset = 0, bool headersOnly = false);

// Appends `text` after the first `validEnd` bytes (what follows, a set cut
// short by a crash, is dropped) and flushes it to disk.
[[nodiscard]] std::optional<QString> AppendToJournal(const QString& path, qsizetype validEnd, const QByteArray& text);

// The regatta after change set `id` (the last one when 0): every set up to
// it applied in turn to an empty document. None when there is no such set.
std::optional<IniDocument> ReplayJournal(const std::vector<ChangeSet>& sets, int id = 0);

// The regatta file's state as the journal knows it: consistent when the
// file is the state after the last set (or the last one written to the
// file), `pending` when the last set was recorded but never reached the file
// (a crash between the two), else changed outside the program.
enum class FileAgreement { Consistent, Pending, Outside, NoJournal };
FileAgreement AgreementOf(const std::vector<ChangeSet>& sets, const QString& fileFingerprint);

}  // namespace trg::core
