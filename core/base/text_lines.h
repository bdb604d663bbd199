// Cutting a text file into lines: every reader of the program's text files
// ends a line at CR LF, LF or CR alone (old Mac files, some spreadsheets).
#pragma once

#include <QStringList>
#include <QStringView>

namespace trg::core {

// The lines of `text` without their ends; an end at the very end of the text
// opens no further line. An empty text has no lines.
QStringList TextLines(QStringView text);

// Where the line starting at `start` ends (the index of its CR or LF, or the
// text's size), and where the next one starts.
struct LineEnd {
  qsizetype end;
  qsizetype next;
};
LineEnd FindLineEnd(QStringView text, qsizetype start);

// The 1-based line of `text` that holds the character at `at`.
int LineNumberAt(QStringView text, qsizetype at);

}  // namespace trg::core
