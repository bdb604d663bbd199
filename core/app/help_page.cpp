#include "core/app/help_page.h"

#include "core/app/window_geometry.h"
#include "core/base/language.h"
#include "core/base/program_folder_files.h"

#include <QFileInfo>
#include <QUrl>

namespace trg::core {

namespace {

// "page.htm#anchor": the anchor is no part of the file name. The English
// set serves the English program where it has the page; German is complete.
QString helpPagePath(const QString& programFolder, const QString& page) {
  const QString file = page.section(u'#', 0, 0);
  const IniFile trgIni(FindPathIgnoringCase(programFolder, QStringLiteral("trg.ini")));
  if (ReadLanguageIndex(trgIni) == static_cast<int>(Language::English)) {
    const QString english = FindPathIgnoringCase(programFolder, QStringLiteral("documentation/english/") + file);
    if (QFileInfo(english).isFile()) {
      return english;
    }
  }
  return FindPathIgnoringCase(programFolder, QStringLiteral("documentation/german/") + file);
}

}  // namespace

QString HelpPageUrl(const QString& programFolder, const QString& page) {
  const QString anchor = page.contains(u'#') ? page.section(u'#', 1) : QString();
  const QString path = helpPagePath(programFolder, page);
  // fromLocalFile gives "file:///..." for an absolute path and encodes blanks
  // as "%20" in the encoded form.
  QUrl url = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
  if (!anchor.isEmpty()) {
    url.setFragment(anchor);
  }
  return url.toString(QUrl::FullyEncoded);
}

void ShowHelpPage(Shell& shell, Reporter& reporter, const QString& programFolder, const QString& page) {
  const QString path = helpPagePath(programFolder, page);
  if (!shell.hasHandlerFor(QStringLiteral("html"))) {
    // The path lets the user open the page by hand.
    reporter.message(QStringLiteral("No browser found to display help (Mozilla, Netscape or IExplorer)!\n") + path);
    return;
  }
  if (!QFileInfo(path).isFile()) {
    reporter.error(QStringLiteral("Hilfeseite nicht gefunden: ") + path);
    return;
  }
  if (!shell.openUrl(HelpPageUrl(programFolder, page))) {
    reporter.error(QStringLiteral("Hilfeseite kann nicht angezeigt werden: ") + path);
  }
}

}  // namespace trg::core
