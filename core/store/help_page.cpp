#include "core/store/help_page.h"

#include "core/store/program_folder_files.h"

#include <QFileInfo>
#include <QUrl>

namespace trg::core {

QString HelpPageUrl(const QString& programFolder, const QString& page) {
  const QString path =
      findPathIgnoringCase(programFolder, QStringLiteral("documentation/german/") + page);
  // fromLocalFile gives "file:///..." for an absolute path and encodes blanks
  // as "%20" in the encoded form.
  return QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString(QUrl::FullyEncoded);
}

void ShowHelpPage(Shell& shell, Reporter& reporter, const QString& programFolder,
                  const QString& page) {
  if (!shell.hasHandlerFor(QStringLiteral("html"))) {
    reporter.message(
        QStringLiteral("No browser found to display help (Mozilla, Netscape or IExplorer)!"));
    return;
  }
  shell.openUrl(HelpPageUrl(programFolder, page));
}

}  // namespace trg::core
