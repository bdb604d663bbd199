// Taking another writer's changes into the regatta held in memory: a
// three-way merge of two INI documents by section and key against the one
// both started from. The store runs it before the desktop program writes
// (race_file.cpp), so a change made meanwhile by `trg-cli --force` is kept.
#pragma once

#include "core/store/ini_document.h"

#include <QList>
#include <QString>

#include <optional>

namespace trg::core {

// A place both sides changed differently. For a key, the two raw values
// (none: the key is absent); for a whole section (empty `key`), one side
// removed it or both made it with different contents, and the values say
// whether each side has it ("" present, none absent).
struct MergeConflict {
  QString section;
  QString key;
  std::optional<QString> ours;
  std::optional<QString> theirs;
};

// The places where `ours` and `theirs` both changed `base` differently, in
// the order of the documents. The ID counters (section "Counter") are never
// a conflict: the higher number wins.
QList<MergeConflict> MergeConflicts(const IniDocument& ours, const IniDocument& base, const IniDocument& theirs);

// The question the desktop program asks before it writes over such conflicts:
// yes takes the file's values, no keeps its own.
QString OtherWriterQuestion(const QList<MergeConflict>& conflicts);

// Takes into `ours` every change `theirs` made to `base` where `ours` left the
// place as in `base`; at a conflict theirs only when `theirsWinConflicts`.
// Returns whether `ours` changed.
bool MergeOtherWriter(IniDocument& ours, const IniDocument& base, const IniDocument& theirs, bool theirsWinConflicts);

}  // namespace trg::core
