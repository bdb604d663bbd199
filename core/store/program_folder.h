// Where the program keeps trg.ini, the page files, logos and documentation:
// the folder of the executable, unless an option or the environment variable
// TRG_PROGRAM_FOLDER names another one (tests and installed copies).
#pragma once

#include <QString>

namespace trg::core {

inline constexpr char kProgramFolderVariable[] = "TRG_PROGRAM_FOLDER";

// The program folder with "/" separators and a trailing "/". `optionValue`
// (from a command-line option) wins over the environment variable, which
// wins over the folder of `executablePath`.
QString resolveProgramFolder(const QString& executablePath, const QString& optionValue = {});

}  // namespace trg::core
