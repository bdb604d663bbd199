// Checks and texts for files the main window opens besides the regatta data:
// whether a chosen file can be opened as a regatta file, and the news text
// "readme.txt" from the program folder.
#pragma once

#include <QString>

#include <optional>

namespace trg::core {

// Why `path` cannot be opened as a regatta file, or nothing when it can: it
// must end in ".trg", be readable and look like an INI file (blank, or its
// first non-blank line a "[section]"), and its folder must be writable for
// the working copy. A missing file is fine when `mayCreate` is set.
std::optional<QString> RegattaFileProblem(const QString& path, bool mayCreate);

// The program folder of the desktop program: TRG_PROGRAM_FOLDER when set,
// else the executable's folder when it is writable, else `userFolder` (an
// installed program must not write beside its binary).
QString DesktopProgramFolder(const QString& executablePath, const QString& userFolder);

// Copies what an installation ships (`shippedFolder`: the help pages, the
// templates, the sample regatta) into the program folder: every file that
// is missing there or older than the shipped one, as "cp -ru" does, so a
// file the user changed since stays. Nothing happens when the shipped folder
// does not exist (a program run from its build tree). The first error, if any.
std::optional<QString> SeedProgramFolder(const QString& shippedFolder, const QString& programFolder);

struct NewsText {
  bool visible = false;  // the file exists and has at least one line
  QString text;
};
// The news box: "readme.txt" in the program folder (any case of the name),
// UTF-8 or else Windows-1252; a file that cannot be read shows a fixed line.
NewsText ReadNewsText(const QString& programFolder);

}  // namespace trg::core
