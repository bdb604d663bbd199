// The journal as text: one UTF-8 line per change set header, section and key,
// fields separated by tabs (tabs, line ends and backslashes in a value
// escaped), so that it reads without the program:
//   set  17  change  UTC  LOCAL  USER  HOST  SOURCE  NOTE  REF  FINGERPRINT  FILE-FINGERPRINT  FORMAT  LINES
//   section  M 12  -  40                         (created at place 40)
//   key  M 3  Zielzeit  4.0  3  3  OLD  NEW      (items 4.0 changed; places before and after)
//   void  17                                     (set 17 never reached the file)
// A value that is absent is written "\-". LINES counts the lines that follow
// the header, so that a set cut short by a crash is recognised.
#pragma once

#include "core/journal/change_set.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QStringList>

#include <vector>

namespace trg::core {

// The lines of `set`, each ending in "\n".
QByteArray JournalText(const ChangeSet& set);
// The line that marks set `id` as never written to the file.
QByteArray VoidLine(int id);

struct ParsedJournal {
  std::vector<ChangeSet> sets;  // complete sets, in order, those voided left out
  QStringList warnings;         // a torn or unreadable end, naming its line
  qsizetype validEnd = 0;       // the bytes up to the end of the last complete set
  int lastId = 0;               // the highest ID read, voided sets included (IDs are never used twice)
};

// Reads journal text; `firstLine` numbers the first line for warnings.
// With `headersOnly` the sets come without their sections and keys (their
// lines are counted, not read): what a writer needs to know, fast.
ParsedJournal ParseJournal(QByteArrayView text, int firstLine = 1, bool headersOnly = false);

}  // namespace trg::core
