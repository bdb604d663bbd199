/*
 * Turns a built list page into PDFs through a module that is loaded by name at run time.
 * WriteRequestedListPdf builds the page into a temporary folder with WriteRequestedList, reads its
 * bytes back and writes the pieces to print: either the whole print rendition or one file per
 * scratch sheet. It then hands each piece to the module's print entry. Every entry is looked up
 * through symbol and called with kPdfModuleVersion. Printing works only after
 * MakePrintingApplication has made the application object, because print refuses when the current
 * one is not a QGuiApplication.
 */
#include "core/lists/list_pdf.h"

#include "core/base/atomic_file.h"
#include "core/base/loadable_module.h"
#include "core/lists/list_files.h"
#include "core/lists/print_fit.h"
#include "core/lists/scratch_sheet_pieces.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace trg::core {
namespace {

// Names the module in every error text, so lookup failures and the checks here read alike.
const QString kWhat = QStringLiteral("the PDF module");

ModuleSymbol symbol(const char* entry) {
  return LoadModuleSymbol(QStringLiteral(TRG_MODULE_DIR), QLatin1StringView(kPdfModuleFile), entry, kWhat);
}

// Looks up the print entry again for each piece and returns the module's verdict, with its error
// text written into `error`.
bool print(const PdfPrintJob& job, QString& error) {
  // The web engine runs only in the application the module made.
  if (QCoreApplication::instance() == nullptr || !QCoreApplication::instance()->inherits("QGuiApplication")) {
    error = kWhat + QStringLiteral(" needs its own application object (MakePrintingApplication)");
    return false;
  }
  const ModuleSymbol printing = symbol(kPdfModulePrint);
  if (printing.address == nullptr) {
    error = printing.error;
    return false;
  }
  return reinterpret_cast<PdfPrintEntry>(printing.address)(kPdfModuleVersion, job, error);
}

// On failure returns empty bytes and sets `error`. The caller tests `error`, not the bytes,
// because an empty page is still a successful read.
QByteArray readPage(const QString& page, QString& error) {
  QFile file(page);
  if (!file.open(QIODevice::ReadOnly)) {
    error = QStringLiteral("cannot read %1: %2").arg(page, file.errorString());
    return {};
  }
  return file.readAll();
}

// The pieces to print and the PDF each goes to.
struct Piece {
  QString html;
  QString pdf;
};

// Without sheetBySheet there is one piece: the print rendition beside the page, printed to `path`.
// With it, sheet i (counted from 0) is numbered i + 1 in both its HTML name and its PDF name, so
// the third sheet is number 3. Pieces are appended as they are written, and the first write error
// is returned. No sheets means no pieces, and the caller then reports success without any PDF.
std::optional<QString> writePieces(const QString& page, const QByteArray& bytes, bool sheetBySheet, const QString& path,
                                   std::vector<Piece>& pieces) {
  if (!sheetBySheet) {
    pieces.push_back({PrintRenditionPath(page), path});
    return WriteFileAtomically(pieces.back().html, PrintRendition(bytes));
  }
  const std::vector<QByteArray> sheets = ScratchSheetPieces(bytes);
  for (std::size_t i = 0; i < sheets.size(); ++i) {
    const int sheet = static_cast<int>(i) + 1;
    pieces.push_back({NumberedPiecePath(page, sheet), SheetPdfPath(page, path, sheet)});
    if (const std::optional<QString> error = WriteFileAtomically(pieces.back().html, sheets[i])) {
      return error;
    }
  }
  return std::nullopt;
}

}  // namespace

// A null application from the entry is taken to mean the module was built from other sources, and
// that is the reason reported.
std::unique_ptr<QCoreApplication> MakePrintingApplication(int& argc, char** argv, QString& error) {
  const ModuleSymbol application = symbol(kPdfModuleApplication);
  if (application.address == nullptr) {
    error = application.error;
    return nullptr;
  }
  std::unique_ptr<QCoreApplication> app(
      reinterpret_cast<PdfApplicationEntry>(application.address)(kPdfModuleVersion, argc, argv));
  if (!app) {
    error = kWhat +
            QStringLiteral(" %1 was built from other sources than this program").arg(QLatin1StringView(kPdfModuleFile));
    return nullptr;
  }
  return app;
}

// The temporary folder and everything in it is removed when this returns; only the PDFs outside it
// remain. When WriteRequestedList succeeds, RequestSettings has found the list, which is what
// makes the later dereferences of `settings` valid.
ListPdfResult WriteRequestedListPdf(const TData_RaceFile& store, const ListRequest& request,
                                    const ListEnvironment& environment, const QString& path, Reporter& reporter) {
  ListPdfResult result;
  const QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/trg-pdf-XXXXXX"));
  if (!folder.isValid()) {
    result.list.error = QStringLiteral("cannot create a folder for the page: ") + folder.errorString();
    return result;
  }
  const IniDocument trgIni = ReadProgramSettings(environment.programFolder);
  const std::optional<ListViewSettings> settings = RequestSettings(store, trgIni, request);
  const QString page = folder.filePath(PageFileName(settings && IsEntryList(*settings) ? 0 : 1));
  result.list = WriteRequestedList(store, request, environment, page, reporter);
  if (!result.list.written) {
    return result;
  }
  // Written stays false through reading and printing, so any failure below reports the list as
  // unwritten.
  result.list.written = false;
  const QByteArray bytes = readPage(page, result.list.error);
  std::vector<Piece> pieces;
  if (!result.list.error.isEmpty()) {
    return result;
  }
  if (const std::optional<QString> error = writePieces(page, bytes, PrintsSheetBySheet(*settings), path, pieces)) {
    result.list.error = *error;
    return result;
  }
  // Only Letter paper is passed as such; every other paper reaches the module as not Letter.
  const bool letter = PaperOf(trgIni) == Paper::Letter;
  for (const Piece& piece : pieces) {
    // The module receives the absolute path, while result.pdfs keeps the path as SheetPdfPath or
    // the caller gave it.
    const QString pdf = QFileInfo(piece.pdf).absoluteFilePath();
    if (!print({piece.html, pdf, settings->page.landscape, letter}, result.list.error)) {
      return result;
    }
    // If a later piece fails, the PDFs already made stay listed here and written stays false.
    result.pdfs.append(piece.pdf);
  }
  result.list.written = true;
  return result;
}

}  // namespace trg::core
