// The help pages in the program folder's "documentation/german", or
// "documentation/english" when the program speaks English (trg.ini
// [Language] "Select"), shown with whatever program the desktop opens HTML
// files with.
#pragma once

#include "core/base/services.h"

#include <QString>

namespace trg::core {

// The file URL of a help page: program folder + "documentation/german/" (or
// "english/", see above) + page, the folder names matched without regard to case, blanks (and any
// other character a URL cannot hold) percent-encoded.
QString HelpPageUrl(const QString& programFolder, const QString& page);

// Opens the help page through the shell when a program handles ".html";
// otherwise tells the user that no browser was found. A missing page, or one
// the shell could not open, is reported with its path.
void ShowHelpPage(Shell& shell, Reporter& reporter, const QString& programFolder,
                  const QString& page = QStringLiteral("index.htm"));

}  // namespace trg::core
