#include "core/lists/list_files.h"

#include "core/base/atomic_file.h"
#include "core/base/program_folder_files.h"
#include "core/lists/entry_lists.h"
#include "core/lists/scratch_sheet_pieces.h"

#include <QFileInfo>

namespace trg::core {
namespace {

QString besidePage(const QString& page, const QString& suffix) {
  const QFileInfo file(page);
  return file.absolutePath() + u'/' + file.completeBaseName() + suffix;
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
  return FindPathIgnoringCase(programFolder, PageFileName(IsEntryList(settings) ? 0 : 1));
}

CsvExportChoice CsvExportOf(ListKind list, bool specialTab) {
  if (specialTab) {
    return {QStringLiteral("Export to csv for \"Special\" ist not possible")};
  }
  if (list <= ListKind::ScratchSheets) {
    return {std::nullopt, list, false};
  }
  return {std::nullopt, ListKind::Meldeliste, true};
}

bool PrintsSheetBySheet(const ListViewSettings& settings) {
  return !IsEntryList(settings) && settings.list == ListKind::ScratchSheets;
}

QString PreviewPdfPath(const QString& page) { return besidePage(page, QStringLiteral(".pdf")); }

QString PrinterPdfPath(const QString& page) { return besidePage(page, QStringLiteral("-druck.pdf")); }

QString PrintRenditionPath(const QString& page) { return besidePage(page, QStringLiteral("-druck.html")); }

QString SheetPdfPath(const QString& page, const QString& printedTo, int sheet) {
  return printedTo.isEmpty() ? PrinterPdfPath(page) : NumberedPiecePath(printedTo, sheet);
}

QStringList CopyLogosBeside(const QString& page, const QStringList& logoFiles, Reporter& reporter) {
  const QString folder = QFileInfo(page).absolutePath() + u'/';
  QStringList copies;
  for (const QString& logo : logoFiles) {
    const QString copy = folder + QFileInfo(logo).fileName();
    if (const std::optional<QString> error = CopyFileAtomically(logo, copy)) {
      reporter.error(*error);
    } else {
      copies.append(copy);
    }
  }
  return copies;
}

QString ExportTarget(const QString& chosen, QStringView suffix) {
  if (QFileInfo(chosen).suffix().compare(u"trg", Qt::CaseInsensitive) == 0) {
    return chosen.left(chosen.size() - 3) + suffix.toString();
  }
  return chosen;
}

std::optional<QString> ExportPage(const QString& page, const QString& chosen, const QStringList& logoFiles,
                                  const QString& programFolder, Reporter& reporter) {
  const QString target = ExportTarget(chosen, u"html");
  if (const std::optional<QString> error = CopyFileAtomically(page, target)) {
    reporter.error(*error);
    return std::nullopt;
  }
  QString note = QStringLiteral(
                     "HINWEIS:\nZur Weitergabe der fehlerfreien html-Seite\nmüssen folgende Dateien übergeben "
                     "werden:\n") +
                 target + u'\n' + programFolder + QStringLiteral("Flaggen/*.jpg");
  for (const QString& copy : CopyLogosBeside(target, logoFiles, reporter)) {
    note += u'\n' + copy;
  }
  return note;
}

}  // namespace trg::core
