// The list window's tab "Ansicht": the page of the list built last in the
// embedded browser, with the portal's send panel beside it; printing it (as
// PDF, its text kept as text, sheet by sheet for scratch sheets), its
// preview in the desktop's PDF viewer, and its export as html or csv.
#pragma once

#include "core/lists/list_view_settings.h"
#include "gui/lists/list_window_context.h"

#include <QPageLayout>
#include <QPrinter>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

namespace trg::gui {

class ListPageTab final : public QWidget {
  Q_OBJECT

 public:
  struct Hooks {
    std::function<bool()> landscape;             // the list's orientation chosen now
    std::function<void(bool ok)> pageShown;      // the browser has loaded the page file (or failed to)
    std::function<void(bool ok)> printFinished;  // a print, preview or PDF is done
  };
  // `besidePage` (the send panel) is laid out right of the page. `context`
  // outlives the tab.
  ListPageTab(const ListWindowContext& context, QWidget* besidePage, Hooks hooks, QWidget* parent);
  ~ListPageTab() override;

  // The page file of the list shown last; empty before the first list.
  QString pageFile() const { return pageFile_; }
  // Takes page file `path` of a list just built, with the logos it shows
  // and whether it prints sheet by sheet; showPage shows it.
  void takePage(const QString& path, bool sheetBySheet, const QStringList& logoFiles);
  void showPage();

  // "Drucken": the print dialog, then the page or its sheets printed.
  void print();
  // TTRGView::printTo.
  void printTo(QPrinter& printer);
  void preview();
  void exportHtml();
  // "Export > csv" of the list of `settings`.
  void exportCsv(const core::ListViewSettings& settings);

 private:
  // What the PDF the browser is writing is for: a file the user chose, the
  // printer (sent once written), or the preview.
  enum class PdfUse { File, Printer, Preview };

  void printScratchSheets();
  // The page shown as a PDF at `path`, text kept as text, laid out as the
  // list's orientation says on the paper of `layout`.
  void writePdf(const QString& path, PdfUse use, QPageLayout layout);
  void pdfFinished(const QString& path, bool ok);
  bool writePdfAndWait(const QString& path, const QPageLayout& layout);
  QPageLayout listLayout(QPageLayout layout) const;
  bool sendToPrinter(const QString& pdf);

  struct Controls;
  std::unique_ptr<Controls> ui;
  const ListWindowContext& c;
  Hooks hooks_;
  QString pageFile_;
  QStringList logoFiles;            // of the page shown
  bool scratchSheetsShown = false;  // the page holds scratch sheets, printed sheet by sheet
  QPrinter printer{QPrinter::HighResolution};
  bool printing = false;
  PdfUse pdfUse = PdfUse::File;
  QString printerName;
  int copies = 1;
};

}  // namespace trg::gui
