// Where the program keeps trg.ini, the page files, logos and documentation.
// A program run from its build tree keeps them beside itself; an installed
// one in the user's data folder, seeded from the installed data, because the
// folder of an installed binary belongs to the system.
#pragma once

#include <QString>

#include <optional>

namespace trg::core {

inline constexpr char kProgramFolderVariable[] = "TRG_PROGRAM_FOLDER";
// CMake writes this file beside the programs it builds.
inline constexpr char kBuildTreeMarker[] = "trg-build-tree";

// The program folder with "/" separators and a trailing "/": `optionValue`
// (from a command-line option), else TRG_PROGRAM_FOLDER, else the folder of
// `executablePath` when it holds the build-tree marker and is writable, else
// "trg" in the user's data folder ($XDG_DATA_HOME, default ~/.local/share).
QString ResolveProgramFolder(const QString& executablePath, const QString& optionValue = {});

// Copies what an installation ships (`shippedFolder`: the help pages, the
// templates, the news, the sample regatta) into the program folder: every
// file that is missing there or older than the shipped one, as "cp -ru"
// does, so a file the user changed since stays and an update brings its
// pages; and makes the folders for the race office's pictures. Nothing
// happens when the shipped folder does not exist (a program run from its
// build tree). The first error, if any.
std::optional<QString> SeedProgramFolder(const QString& shippedFolder, const QString& programFolder);

struct PreparedProgramFolder {
  QString path;     // as ResolveProgramFolder gives it
  QString problem;  // what could not be seeded, else empty
};
// The program folder both programs use, created and seeded from the
// installed data when there is installed data beside the executable.
PreparedProgramFolder PrepareProgramFolder(const QString& executablePath);

}  // namespace trg::core
