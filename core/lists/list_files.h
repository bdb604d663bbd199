// A list and its files: the builder a list takes, the page file the list
// window writes it to and the PDFs printed from that page, and a page
// copied elsewhere with the logos it shows (the CLI's pages take their logos
// the same way, list_request.h).
#pragma once

#include "core/base/services.h"
#include "core/lists/list_page.h"
#include "core/lists/list_view_settings.h"
#include "core/lists/result_lists.h"
#include "core/store/ini_document.h"
#include "core/store/race_file.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace trg::core {

// The entry list builder (entry_lists.h) takes the entry list and the
// kangaroo list, whichever list is chosen beside it; the result list builder
// (result_lists.h) takes every other list.
bool IsEntryList(const ListViewSettings& settings);
ResultListBuild BuildList(const TData_RaceFile& store, const ListViewSettings& settings,
                          const ListEnvironment& environment, const IniDocument& trgIni, bool csv, Reporter& reporter);

// The page file the list window writes the list of `settings` to: its
// PageFileName in `programFolder`, found without regard to case.
QString WindowPageFile(const QString& programFolder, const ListViewSettings& settings);

// What "Export > csv" of the list window writes for the list `list`, chosen
// with the "Spezial" tab in front or not (`specialTab`): the kangaroo list of
// that tab is refused; the entry list and the result lists up to the scratch
// sheets are written as chosen; any other list (the team result) writes the
// entry list instead and puts the window's choice back on it.
struct CsvExportChoice {
  std::optional<QString> refusal;
  ListKind list = ListKind::Meldeliste;
  bool resetsChoice = false;
};
CsvExportChoice CsvExportOf(ListKind list, bool specialTab);

// What the list window keeps of a list it built, once its page is written:
// the entry order of the entry list (dealt by the fleet split) and the
// series of the series list (dealt by the fleet split, published to the
// portal and the federation). A kangaroo list, built from either tab, and
// the press report keep neither.
bool KeepsEntryOrder(const ListViewSettings& settings);
bool KeepsSeries(const ListViewSettings& settings);

// Scratch sheets are printed sheet by sheet (scratch_sheet_pieces.h), every
// other list as one page.
bool PrintsSheetBySheet(const ListViewSettings& settings);

// The PDFs beside page file `page` ("…/tempE.html"): the preview
// ("…/tempE.pdf") and the one handed to the print system ("…/tempE-druck.pdf").
QString PreviewPdfPath(const QString& page);
QString PrinterPdfPath(const QString& page);
// The page as printed (PrintRendition), beside it ("…/tempE-druck.html").
QString PrintRenditionPath(const QString& page);
// The PDF of scratch sheet `sheet` (counted from 1) of page file `page`:
// printed to PDF file `printedTo`, one file per sheet numbered as the pieces
// are (NumberedPiecePath); printed on paper (`printedTo` empty), each in turn
// as PrinterPdfPath.
QString SheetPdfPath(const QString& page, const QString& printedTo, int sheet);

// A logo copied beside a page: the logo's path as the page names it, and
// the copy's path in the page's folder.
struct LogoCopy {
  QString logo;
  QString copy;
};

// Copies `logoFiles` into the folder of `page`, so that the page shows them
// from there. A copy takes the logo's own name unless a file of that name
// holds other bytes, or the name is the page's or one of a regatta's files
// (".trg", ".~trg", ".lock"): then the first free name of "NAME-2.EXT",
// "NAME-3.EXT", ... (a regatta's kind of name gets ".logo" added first).
// A file that holds the logo's bytes already is the copy. Returns the
// copies; a logo that cannot be read or copied is reported and left out.
// No file there is ever replaced.
QList<LogoCopy> CopyLogosBeside(const QString& page, const QStringList& logoFiles, Reporter& reporter);

// The page's bytes (either code page) with each copied logo linked by the
// name of its copy, relative to the page, instead of the logo's own path.
QByteArray LinkLogoCopies(QByteArray page, const QList<LogoCopy>& copies);

// The name a save dialog gave for an export (`chosen`), its ".trg" (in any
// case) turned into "." + `suffix`, so that an export never replaces a
// regatta file.
QString ExportTarget(const QString& chosen, QStringView suffix);

// "Export > html": copies page file `page` to `chosen`, the name the save
// dialog gave (which adds ".trg" to a bare name: that becomes ".html", so
// that a page never replaces a regatta file), with its logos beside it and
// linked there (CopyLogosBeside, LinkLogoCopies).
// Returns the note naming every file to pass on with the page (the flag
// pictures of `programFolder` among them); nothing when the page could not
// be copied (reported).
std::optional<QString> ExportPage(const QString& page, const QString& chosen, const QStringList& logoFiles,
                                  const QString& programFolder, Reporter& reporter);

}  // namespace trg::core
