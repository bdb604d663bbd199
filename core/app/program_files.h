// Checks and texts for files the main window opens besides the regatta data:
// whether a chosen file can be opened as a regatta file, and the news text
// "readme.txt" from the program folder.
#pragma once

#include <QString>

#include <optional>

namespace trg::core {

// What keeps `path` from being used as a regatta file. A regatta file ends in
// ".trg", is readable and looks like an INI file: blank (a new regatta), or
// its first non-blank line a "[section]", with no NUL byte in its text.
enum class RegattaFileFault {
  None,
  NotTrg,          // the name does not end in ".trg"
  FolderReadOnly,  // only checked when the file is to be written
  Missing,
  Directory,
  Unreadable,
  Binary,  // a NUL byte: a picture or a program, not text
  NotIni,  // text whose first non-blank line is no "[section]"
};
struct RegattaFileCheck {
  RegattaFileFault fault = RegattaFileFault::None;
  QString reason;  // for Unreadable, the system's reason
};
// `writing`: the folder must be writable (for the working copy or an atomic
// save); `mayCreate`: a missing file is fine.
RegattaFileCheck CheckRegattaFile(const QString& path, bool writing, bool mayCreate);

// The desktop program's text for CheckRegattaFile(path, true, mayCreate), or
// nothing when the file can be opened.
std::optional<QString> RegattaFileProblem(const QString& path, bool mayCreate);

struct NewsText {
  bool visible = false;  // the file exists and has at least one line
  QString text;
};
// The news box: "readme.txt" in the program folder (any case of the name),
// UTF-8 or else Windows-1252; a file that cannot be read shows a fixed line.
NewsText ReadNewsText(const QString& programFolder);

}  // namespace trg::core
