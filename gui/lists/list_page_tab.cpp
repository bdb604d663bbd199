#include "gui/lists/list_page_tab.h"

#include "core/base/atomic_file.h"
#include "core/base/held_messages.h"
#include "core/journal/regatta_journal.h"
#include "core/lists/list_files.h"
#include "core/lists/scratch_sheet_pieces.h"
#include "gui/base/html_printing.h"

#include <QApplication>
#include <QDateTime>
#include <QDebug>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPrintDialog>
#include <QProcess>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <vector>

namespace trg::gui {
namespace {

// The file a printer set to print to PDF writes; empty for a real printer.
QString pdfFileOf(const QPrinter& printer) {
  return printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName() : QString();
}

}  // namespace

struct ListPageTab::Controls {
  QWebEngineView* browser = nullptr;
  // Loads the page as printed (core::PrintRendition); never shown.
  QWebEngineView* printView = nullptr;
};

ListPageTab::ListPageTab(const ListWindowContext& context, QWidget* besidePage, Hooks hooks, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Controls>()), c(context), hooks_(std::move(hooks)) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  ui->browser = new QWebEngineView(this);
  ui->browser->setObjectName(QStringLiteral("WebBrowserTalvo"));
  // A list page is data from the regatta file: nothing in it may run.
  ui->browser->settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
  connect(ui->browser, &QWebEngineView::loadStarted, this, [] { QApplication::setOverrideCursor(Qt::WaitCursor); });
  connect(ui->browser, &QWebEngineView::loadFinished, this, [this](bool ok) {
    QApplication::restoreOverrideCursor();
    hooks_.pageShown(ok);
  });
  layout->addWidget(ui->browser, 1);
  layout->addWidget(besidePage);
}

ListPageTab::~ListPageTab() = default;

void ListPageTab::takePage(const QString& path, bool sheetBySheet, const QStringList& logos) {
  pageFile_ = path;
  scratchSheetsShown = sheetBySheet;
  logoFiles = logos;
}

void ListPageTab::showPage() {
  if (pageFile_.isEmpty()) {
    return;
  }
  const QUrl url = QUrl::fromLocalFile(pageFile_);
  // The page file keeps its name from list to list: the same address must be read anew.
  if (ui->browser->url() == url) {
    ui->browser->reload();
  } else {
    ui->browser->load(url);
  }
}

void ListPageTab::print() {
  if (pageFile_.isEmpty() || printing) {
    return;
  }
  printer.setPageOrientation(hooks_.landscape() ? QPageLayout::Landscape : QPageLayout::Portrait);
  QPrintDialog dialog(&printer, parentWidget());
  if (dialog.exec() != QDialog::Accepted) {
    return;
  }
  if (scratchSheetsShown) {
    printScratchSheets();
  } else {
    printTo(printer);
  }
}

void ListPageTab::printTo(QPrinter& target) {
  if (const QString printedTo = pdfFileOf(target); !printedTo.isEmpty()) {
    writePdf(printedTo, PdfUse::File, target.pageLayout());
    return;
  }
  printerName = target.printerName();
  copies = target.copyCount();
  writePdf(core::PrinterPdfPath(pageFile_), PdfUse::Printer, target.pageLayout());
}

// Each sheet is a print of its own, so that every boat's sheet starts on a
// new page: the page is cut at its rules into numbered files beside it.
void ListPageTab::printScratchSheets() {
  QFile file(pageFile_);
  if (!file.open(QIODevice::ReadOnly)) {
    c.dialogs.error(QObject::tr("Error by creating Scratch Sheets"));
    return;
  }
  const std::vector<QByteArray> pieces = core::ScratchSheetPieces(file.readAll());
  const QString printedTo = pdfFileOf(printer);
  printing = true;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const int sheet = static_cast<int>(i) + 1;
    const QString piece = core::NumberedPiecePath(pageFile_, sheet);
    const QString pdf = core::SheetPdfPath(pageFile_, printedTo, sheet);
    if (core::WriteFileAtomically(piece, pieces[i]) || !LoadPageAndWait(*ui->browser, piece) ||
        !writePdfAndWait(pdf, printer.pageLayout()) || (printedTo.isEmpty() && !sendToPrinter(pdf))) {
      c.dialogs.error(QObject::tr("Error by creating Scratch Sheets"));
      break;
    }
  }
  printing = false;
  showPage();
}

// The preview is the PDF the printer would get, shown by the desktop's PDF
// viewer: the same pages, with text that can be searched and copied.
void ListPageTab::preview() {
  if (pageFile_.isEmpty() || printing) {
    return;
  }
  writePdf(core::PreviewPdfPath(pageFile_), PdfUse::Preview, printer.pageLayout());
}

// Printed from the page without the screen forms of tables too wide for
// paper (their printed blocks stay), in a view of its own, so that the list
// shown stays as it is.
void ListPageTab::writePdf(const QString& path, PdfUse use, QPageLayout layout) {
  printing = true;
  pdfUse = use;
  if (ui->printView == nullptr) {
    // Made on the first print: most list windows never print.
    ui->printView = new QWebEngineView(this);
    ui->printView->hide();
    ui->printView->settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    connect(ui->printView->page(), &QWebEnginePage::pdfPrintingFinished, this,
            [this](const QString& done, bool ok) { pdfFinished(done, ok); });
  }
  QFile page(pageFile_);
  const QString printed = core::PrintRenditionPath(pageFile_);
  if (!page.open(QIODevice::ReadOnly) || core::WriteFileAtomically(printed, core::PrintRendition(page.readAll())) ||
      !LoadPageAndWait(*ui->printView, printed)) {
    pdfFinished(path, false);
    return;
  }
  ui->printView->page()->printToPdf(path, listLayout(layout));
}

// The paper the printer has, in the list's orientation, with the 10 mm
// margins the pages are laid out for.
QPageLayout ListPageTab::listLayout(QPageLayout layout) const {
  layout.setOrientation(hooks_.landscape() ? QPageLayout::Landscape : QPageLayout::Portrait);
  layout.setUnits(QPageLayout::Millimeter);
  layout.setMargins(QMarginsF(10, 10, 10, 10));
  return layout;
}

void ListPageTab::pdfFinished(const QString& path, bool ok) {
  if (!printing) {
    return;  // a sheet of the scratch sheets, waited for where it was asked
  }
  printing = false;
  switch (pdfUse) {
    case PdfUse::File:
      break;
    case PdfUse::Printer:
      ok = ok && sendToPrinter(path);
      if (ok) {
        // "What changed since the list went up" starts here.
        static_cast<void>(core::MarkJournal(c.store.filename(), core::ChangeKind::Publish, tr("Liste gedruckt")));
      }
      QFile::remove(path);
      break;
    case PdfUse::Preview:
      if (ok && !c.shell.openUrl(QUrl::fromLocalFile(path).toString())) {
        c.dialogs.message(QObject::tr("Kein Programm zum Anzeigen von PDF gefunden: ") + path);
      }
      break;
  }
  if (!ok) {
    c.dialogs.error(QObject::tr("Drucken fehlgeschlagen: ") + path);
  }
  hooks_.printFinished(ok);
}

bool ListPageTab::writePdfAndWait(const QString& path, const QPageLayout& layout) {
  QEventLoop loop;
  bool written = false;
  const QMetaObject::Connection done =
      connect(ui->browser->page(), &QWebEnginePage::pdfPrintingFinished, &loop, [&](const QString&, bool ok) {
        written = ok;
        loop.quit();
      });
  ui->browser->page()->printToPdf(path, listLayout(layout));
  loop.exec();
  disconnect(done);
  return written;
}

// The print system takes PDF as it is; the printed text stays text.
bool ListPageTab::sendToPrinter(const QString& pdf) {
  QStringList arguments;
  if (!printerName.isEmpty()) {
    arguments << QStringLiteral("-d") << printerName;
  }
  arguments << QStringLiteral("-n") << QString::number(qMax(1, copies)) << pdf;
  QProcess lp;
  lp.start(QStringLiteral("lp"), arguments);
  if (!lp.waitForFinished(30000) || lp.exitStatus() != QProcess::NormalExit || lp.exitCode() != 0) {
    qWarning().noquote() << "lp" << arguments.join(u' ') << ":" << lp.errorString() << lp.readAllStandardError();
    return false;
  }
  return true;
}

void ListPageTab::exportHtml() {
  if (pageFile_.isEmpty() || !QFileInfo::exists(pageFile_)) {
    return;
  }
  const QStringList chosen = c.dialogs.chooseFiles({FileRequest::Mode::Save, QObject::tr("Save to"),
                                                    QFileInfo(c.store.filename()).absolutePath(),
                                                    QStringLiteral("WEB; html (*.html)|*.html")});
  if (chosen.isEmpty()) {
    return;
  }
  if (const std::optional<QString> note =
          core::ExportPage(pageFile_, chosen.front(), logoFiles, c.programFolder, c.dialogs)) {
    c.dialogs.message(*note);
  }
}

void ListPageTab::exportCsv(const core::ListViewSettings& settings) {
  try {
    const QStringList chosen = c.dialogs.chooseFiles({FileRequest::Mode::Save, QObject::tr("CSV-Export"),
                                                      QFileInfo(c.store.filename()).absolutePath(),
                                                      QStringLiteral("CSV-Export (*.csv)|*.csv")});
    if (chosen.isEmpty()) {
      return;
    }
    const QString file = core::ExportTarget(chosen.front(), u"csv");
    if (QFileInfo::exists(file) && !c.dialogs.askYesNo(QObject::tr("Overwrite existing file:\r") + file)) {
      return;
    }
    const core::ListEnvironment environment = PageEnvironment(c);
    core::HeldMessages held(c.dialogs);
    const core::ResultListBuild build = core::BuildList(c.store, settings, environment, TrgIniDocument(c), true, held);
    if (!build.built) {
      held.release();
      return;
    }
    if (const std::optional<QString> error = core::WriteFileAtomically(file, core::PageBytes(build.output))) {
      c.dialogs.error(QObject::tr("Fehler beim Erzeugen des Exports csv !\n") + *error);
      return;
    }
    held.release(file);
  } catch (const std::exception& error) {
    qWarning().noquote() << "csv export:" << error.what();
    c.dialogs.error(QObject::tr("Fehler beim Erzeugen des Exports csv !"));
  }
}

}  // namespace trg::gui
