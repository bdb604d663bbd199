/*
 * Loads a filled receipt or waiver page into a hidden web view with JavaScript off. It then prints
 * the page on the printer kept across calls, either at once or through a preview. Every failure
 * leaves as std::runtime_error carrying the text to show.
 */
#include "gui/entries/receipt_printing.h"

#include "gui/base/html_printing.h"

#include <QApplication>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <stdexcept>

namespace trg::gui {

ReceiptPrinter::ReceiptPrinter(QWidget& window) : window_(window) {
  WebBrowserDialog = new QWebEngineView(&window);
  WebBrowserDialog->setObjectName(QStringLiteral("WebBrowserDialog"));
  // The page holds data from the regatta file: nothing in it may run.
  WebBrowserDialog->settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
  WebBrowserDialog->hide();
}

void ReceiptPrinter::print(const QString& pageFile, bool withoutPreview) {
  // The wait cursor is restored before a load failure throws, so it never stays stuck.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool loaded = LoadPageAndWait(*WebBrowserDialog, pageFile);
  QApplication::restoreOverrideCursor();
  if (!loaded) {
    throw std::runtime_error(("page not loaded: " + pageFile).toStdString());
  }
  if (withoutPreview) {
    // Said here: printing to no printer finishes without a word.
    if (printer_.printerName().isEmpty() && printer_.outputFileName().isEmpty()) {
      throw std::runtime_error("Kein Drucker eingerichtet.");
    }
    if (!PrintPageAndWait(*WebBrowserDialog, printer_)) {
      throw std::runtime_error(("Drucken fehlgeschlagen auf " + printer_.printerName()).toStdString());
    }
  } else {
    PreviewPage(*WebBrowserDialog, printer_, &window_);
  }
}

}  // namespace trg::gui
