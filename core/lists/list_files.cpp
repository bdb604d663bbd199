/*
 * Sends a list to the entry or the result builder, names the files beside a page, and copies a
 * page elsewhere with its logos. An export runs in a fixed order: the page is read, each logo is
 * read and given a place beside the target by copyPlace, written only where no file stands yet,
 * and then every logo reference in the page bytes is pointed at its copy before the page is
 * written atomically. A logo that fails is reported and dropped on its own; a page that cannot be
 * read or written ends the export.
 */
#include "core/lists/list_files.h"

#include "core/base/atomic_file.h"
#include "core/base/codepages.h"
#include "core/base/html_text.h"
#include "core/base/program_folder_files.h"
#include "core/lists/entry_lists.h"
#include "core/lists/scratch_sheet_pieces.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace trg::core {
namespace {

// Enough for every logo of a page beside any number of other files.
constexpr int kCopyNameChoices = 100;

// Keeps the folder and the name up to its last dot, so "…/tempE.html" with "-druck.pdf" gives
// "…/tempE-druck.pdf"; inner dots stay, as in "a.b.html" giving "a.b-druck.pdf".
QString besidePage(const QString& page, const QString& suffix) {
  const QFileInfo file(page);
  return file.absolutePath() + u'/' + file.completeBaseName() + suffix;
}

// The bytes of file `path`; nothing when it is missing or does not read
// (reported).
std::optional<QByteArray> readFile(const QString& path, Reporter& reporter) {
  // Checked first so that a missing path, or a folder, gets its own message before ReadWholeFile
  // is tried.
  if (!QFileInfo(path).isFile()) {
    reporter.error(QStringLiteral("Cannot read \"") + path + QStringLiteral("\": no such file"));
    return std::nullopt;
  }
  FileBytes file = ReadWholeFile(path);
  if (file.error) {
    reporter.error(*file.error);
    return std::nullopt;
  }
  return std::move(file.bytes);
}

// A regatta file, its working copy or a lock: never a logo's name.
bool regattasKindOfName(const QString& name) {
  const QString suffix = QFileInfo(name).suffix();
  return suffix.compare(u"trg", Qt::CaseInsensitive) == 0 || suffix.compare(u"~trg", Qt::CaseInsensitive) == 0 ||
         suffix.compare(u"lock", Qt::CaseInsensitive) == 0;
}

// The name of choice `choice` (from 1) for the copy of a logo named `name`.
QString copyName(const QString& name, int choice) {
  // A logo named "x.trg" becomes "x.trg.logo", so even choice 1 never takes a regatta file's name.
  const QString base = regattasKindOfName(name) ? name + QStringLiteral(".logo") : name;
  if (choice == 1) {
    return base;
  }
  const QFileInfo info(base);
  const QString number = u'-' + QString::number(choice);
  // The number goes before the suffix: "logo.png" at choice 3 gives "logo-3.png", a bare "logo"
  // gives "logo-3", and "a.b.png" gives "a.b-3.png".
  return info.suffix().isEmpty() ? base + number : info.completeBaseName() + number + u'.' + info.suffix();
}

// Where the logo of `bytes` named `name` goes beside `page`: a free name, or
// one that holds these bytes already; nothing when every choice is taken.
std::optional<QString> copyPlace(const QString& page, const QString& name, const QByteArray& bytes) {
  const QDir folder = QFileInfo(page).absoluteDir();
  const QString pageFile = QFileInfo(page).absoluteFilePath();
  // The first name that is free, or whose file already holds these very bytes, wins; every other
  // name is passed over.
  for (int choice = 1; choice <= kCopyNameChoices; ++choice) {
    const QString candidate = folder.absoluteFilePath(copyName(name, choice));
    const QFileInfo there(candidate);
    // The page itself is never a candidate, even when a logo has the page's name.
    if (candidate == pageFile) {
      continue;
    }
    // exists() follows a link, so a dangling link reads as missing; isSymLink keeps such a name
    // from being chosen and written through.
    if (!there.exists() && !there.isSymLink()) {
      return candidate;
    }
    // A folder, an unreadable file or a file with other bytes under the name falls through to the
    // next choice.
    if (there.isFile()) {
      const FileBytes held = ReadWholeFile(candidate);
      if (!held.error && held.bytes == bytes) {
        return candidate;
      }
    }
  }
  return std::nullopt;
}

}  // namespace

bool IsEntryList(const ListViewSettings& settings) {
  return settings.kangaroo || settings.list == ListKind::Meldeliste;
}

ResultListBuild BuildList(const TData_RaceFile& store, const ListViewSettings& settings,
                          const ListEnvironment& environment, const IniDocument& trgIni, bool csv, Reporter& reporter) {
  return IsEntryList(settings) ? BuildEntryList(store, settings, environment, trgIni, csv, reporter)
                               : BuildResultList(store, settings, environment, trgIni, csv, reporter);
}

QString WindowPageFile(const QString& programFolder, const ListViewSettings& settings) {
  // PageFileName takes 0 for the entry list's page and 1 for every other list.
  return FindPathIgnoringCase(programFolder, PageFileName(IsEntryList(settings) ? 0 : 1));
}

CsvExportChoice CsvExportOf(ListKind list, bool specialTab) {
  if (specialTab) {
    return {QStringLiteral("Export to csv for \"Special\" ist not possible")};
  }
  // Relies on the order of ListKind: each kind up to ScratchSheets is written as chosen.
  if (list <= ListKind::ScratchSheets) {
    return {std::nullopt, list, false};
  }
  return {std::nullopt, ListKind::Meldeliste, true};
}

bool KeepsEntryOrder(const ListViewSettings& settings) {
  return settings.list == ListKind::Meldeliste && !settings.kangaroo;
}

bool KeepsSeries(const ListViewSettings& settings) {
  return settings.list == ListKind::Gesamtergebnis && !IsEntryList(settings) && !settings.pressReport;
}

bool PrintsSheetBySheet(const ListViewSettings& settings) {
  return !IsEntryList(settings) && settings.list == ListKind::ScratchSheets;
}

QString PreviewPdfPath(const QString& page) { return besidePage(page, QStringLiteral(".pdf")); }

QString PrinterPdfPath(const QString& page) { return besidePage(page, QStringLiteral("-druck.pdf")); }

QString PrintRenditionPath(const QString& page) { return besidePage(page, QStringLiteral("-druck.html")); }

QString SheetPdfPath(const QString& page, const QString& printedTo, int sheet) {
  // Printed on paper, every sheet goes through the same printer PDF in turn, so `sheet` is not
  // used.
  return printedTo.isEmpty() ? PrinterPdfPath(page) : NumberedPiecePath(printedTo, sheet);
}

QList<LogoCopy> CopyLogosBeside(const QString& page, const QStringList& logoFiles, Reporter& reporter) {
  QList<LogoCopy> copies;
  for (const QString& logo : logoFiles) {
    const std::optional<QByteArray> bytes = readFile(logo, reporter);
    if (!bytes) {
      continue;
    }
    const std::optional<QString> place = copyPlace(page, QFileInfo(logo).fileName(), *bytes);
    if (!place) {
      reporter.error(QStringLiteral("No name is free beside \"") + page + QStringLiteral("\" for the logo \"") + logo +
                     u'"');
      continue;
    }
    // A place that exists already holds the same bytes (copyPlace), so it is used as it stands.
    if (!QFileInfo::exists(*place)) {
      if (const std::optional<QString> error = WriteFileAtomically(*place, *bytes)) {
        reporter.error(*error);
        continue;
      }
    }
    copies.append({logo, *place});
  }
  return copies;
}

QByteArray LinkLogoCopies(QByteArray page, const QList<LogoCopy>& copies) {
  for (const LogoCopy& copy : copies) {
    // The search text is the attribute with the logo path HTML-escaped; the replacement is the
    // copy's bare file name, percent-encoded and so pure ASCII, which reads the same in either
    // code page.
    const QString from = QStringLiteral("src=\"") + HtmlEscape(copy.logo) + u'"';
    const QString to =
        QStringLiteral("src=\"") + QString::fromLatin1(QUrl::toPercentEncoding(QFileInfo(copy.copy).fileName())) + u'"';
    const QByteArray utf8 = from.toUtf8();
    // The page may be in UTF-8 or Windows-1252, so both encodings of the attribute are replaced;
    // the second only when it differs, as it does for a path with "ü" but not for a pure-ASCII
    // one.
    const QByteArray windows1252 = EncodeWindows1252(from);
    page.replace(utf8, to.toLatin1());
    if (windows1252 != utf8) {
      page.replace(windows1252, to.toLatin1());
    }
  }
  return page;
}

QString ExportTarget(const QString& chosen, QStringView suffix) {
  if (QFileInfo(chosen).suffix().compare(u"trg", Qt::CaseInsensitive) == 0) {
    // Drops the three suffix letters and keeps the dot: "Lauf.TRG" with "html" gives "Lauf.html".
    return chosen.left(chosen.size() - 3) + suffix.toString();
  }
  return chosen;
}

std::optional<QString> ExportPage(const QString& page, const QString& chosen, const QStringList& logoFiles,
                                  const QString& programFolder, Reporter& reporter) {
  const QString target = ExportTarget(chosen, u"html");
  const std::optional<QByteArray> bytes = readFile(page, reporter);
  if (!bytes) {
    return std::nullopt;
  }
  // The logos go beside the target, not the page file, so that the links rewritten next resolve
  // from the export's folder.
  const QList<LogoCopy> copies = CopyLogosBeside(target, logoFiles, reporter);
  if (const std::optional<QString> error = WriteFileAtomically(target, LinkLogoCopies(*bytes, copies))) {
    reporter.error(*error);
    return std::nullopt;
  }
  QString note = QStringLiteral(
                     "HINWEIS:\nZur Weitergabe der fehlerfreien html-Seite\nmüssen folgende Dateien übergeben "
                     "werden:\n") +
                 target + u'\n' + programFolder + QStringLiteral("Flaggen/*.jpg");
  for (const LogoCopy& copy : copies) {
    note += u'\n' + copy.copy;
  }
  return note;
}

}  // namespace trg::core
