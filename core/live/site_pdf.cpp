/*
 * Writes the PDF of each of the site's printed lists into the folder's "pdf/", printing a list
 * again only when its content changed. For each list it first builds the list's HTML page in a
 * temporary folder and fingerprints it. A list is printed and copied into place only when that
 * fingerprint differs from the one recorded in "pdf/.trg-lists" by the last run, or when the PDF
 * is gone. Lists recorded before but no longer in the site are removed, and the record is then
 * rewritten.
 */
#include "core/live/site_pdf.h"

#include "core/base/atomic_file.h"
#include "core/base/text_lines.h"
#include "core/lists/list_pdf.h"
#include "core/store/race_file_lists.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <map>

namespace trg::core {
namespace {

// "pdf/wettfahrt-3.pdf FINGERPRINT" per line: each list's page as last printed.
const QString kPrinted = QStringLiteral("pdf/.trg-lists");

// Each line splits at its last blank, so a path holding blanks stays whole; a line with no blank,
// or with one only at its start, is dropped.
std::map<QString, QString> readPrinted(const QDir& dir) {
  std::map<QString, QString> printed;
  for (const QString& line : TextLines(QString::fromUtf8(ReadWholeFile(dir.filePath(kPrinted)).bytes))) {
    const qsizetype blank = line.lastIndexOf(u' ');
    if (blank > 0) {
      printed[line.left(blank)] = line.mid(blank + 1);
    }
  }
  return printed;
}

// A race of 0 asks for the series list, any other for that race's results; `races` tells the
// series which races it covers.
ListRequest requestOf(const TData_RaceFile& store, const PrintedList& list, const QString& races) {
  ListRequest request;
  request.list = list.race == 0 ? QStringLiteral("series") : QStringLiteral("race");
  request.race = list.race;
  request.races = races;
  TData_Wertungsgruppenliste groups(store);
  groups.GetWertungsgruppenListe({}, {}, false, {}, 0, 0);
  request.groups = groups.ids();
  return request;
}

// The races of the series: every race some group scored.
QString seriesRaces(const LiveSite& site) {
  // Example: lists of the series, race 1 and race 3 give "1,3", since the series entry (race 0) is
  // skipped.
  QStringList races;
  for (const PrintedList& list : site.printedLists) {
    if (list.race != 0) {
      races.append(QString::number(list.race));
    }
  }
  return races.join(u',');
}

}  // namespace

void WritePrintedLists(const TData_RaceFile& store, const LiveSite& site, const QString& folder,
                       const QString& programFolder, const QDateTime& changed, SiteFolderResult& result,
                       Reporter& reporter, Language language) {
  const QDir dir(folder);
  QTemporaryDir work;
  if (!work.isValid() || !QDir().mkpath(dir.filePath(QStringLiteral("pdf")))) {
    result.error = QStringLiteral("Cannot make a folder for the printed lists");
    return;
  }
  const std::map<QString, QString> printedBefore = readPrinted(dir);
  std::map<QString, QString> printed;
  // The fingerprinted page is built with one fixed time, so only a change of content alters it;
  // the PDF itself shows `changed`.
  const ListEnvironment timeless{programFolder, QDateTime(QDate(2000, 1, 1), QTime(0, 0)), Language::German, language};
  const ListEnvironment shown{programFolder, changed, Language::German, language};
  const QString races = seriesRaces(site);
  for (const PrintedList& list : site.printedLists) {
    const QString name = QString::fromStdString(list.file);
    const ListRequest request = requestOf(store, list, races);
    const QString page = work.filePath(QStringLiteral("page.html"));
    const ListFileResult built = WriteRequestedList(store, request, timeless, page, reporter);
    if (!built.written) {
      result.error = name + QStringLiteral(": ") + built.error;
      return;
    }
    const QString fingerprint = QString::fromStdString(SiteFingerprint(ReadWholeFile(page).bytes.toStdString()));
    printed[name] = fingerprint;
    const auto before = printedBefore.find(name);
    // A PDF deleted from the folder is printed again even when its page is unchanged.
    if (before != printedBefore.end() && before->second == fingerprint && QFileInfo::exists(dir.filePath(name))) {
      continue;
    }
    const QString pdf = work.filePath(QStringLiteral("list.pdf"));
    const ListPdfResult done = WriteRequestedListPdf(store, request, shown, pdf, reporter);
    if (!done.list.written) {
      result.error = name + QStringLiteral(": ") + done.list.error;
      return;
    }
    // A failed copy ends the run with its error; the record keeps its old text then.
    if ((result.error = CopyFileAtomically(pdf, dir.filePath(name)))) {
      return;
    }
    result.written.append(name);
  }
  QString lines;
  // Only paths under "pdf/" without ".." are removed, so a damaged record cannot delete files
  // elsewhere.
  for (const auto& [name, fingerprint] : printedBefore) {
    if (!printed.contains(name) && name.startsWith(u"pdf/") && !name.contains(u"..") &&
        QFile::remove(dir.filePath(name))) {
      result.removed.append(name);
    }
  }
  for (const auto& [name, fingerprint] : printed) {
    lines += name + u' ' + fingerprint + u'\n';
  }
  // Written only when its text differs, so a run that changed nothing leaves the folder alone.
  if (ReadWholeFile(dir.filePath(kPrinted)).bytes != lines.toUtf8()) {
    result.error = WriteFileAtomically(dir.filePath(kPrinted), lines.toUtf8());
  }
}

}  // namespace trg::core
