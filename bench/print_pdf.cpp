// trg-print-pdf: prints a list page to PDF the way the list window does
// (the page as printed, through the web view's own PDF output, A4 with 10 mm
// margins) and reports how long the browser took and how large the PDF is.
// Not a test: the figures go to the notes of a change.
#include "core/base/atomic_file.h"
#include "core/lists/list_files.h"
#include "core/lists/list_page.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <cstdio>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QStringList arguments = app.arguments();
  if (arguments.size() < 3) {
    std::fprintf(stderr, "usage: trg-print-pdf PAGE.html OUT.pdf [--landscape]\n");
    return 2;
  }
  QWebEngineView view;
  view.settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
  QEventLoop loop;
  bool ok = false;
  QObject::connect(&view, &QWebEngineView::loadFinished, &loop, [&](bool loaded) {
    ok = loaded;
    loop.quit();
  });
  QElapsedTimer timer;
  timer.start();
  QFile page(arguments[1]);
  const QString printed = trg::core::PrintRenditionPath(arguments[1]);
  if (!page.open(QIODevice::ReadOnly) ||
      trg::core::WriteFileAtomically(printed, trg::core::PrintRendition(page.readAll()))) {
    std::fprintf(stderr, "trg-print-pdf: cannot read %s or write %s\n", qPrintable(arguments[1]), qPrintable(printed));
    return 1;
  }
  view.load(QUrl::fromLocalFile(printed));
  loop.exec();
  const qint64 loadMs = timer.elapsed();
  if (!ok) {
    std::fprintf(stderr, "trg-print-pdf: cannot load %s\n", qPrintable(arguments[1]));
    return 1;
  }
  const bool landscape = arguments.contains(QStringLiteral("--landscape"));
  const QPageLayout layout(QPageSize(QPageSize::A4), landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                           QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
  QObject::connect(view.page(), &QWebEnginePage::pdfPrintingFinished, &loop, [&](const QString&, bool written) {
    ok = written;
    loop.quit();
  });
  timer.restart();
  view.page()->printToPdf(arguments[2], layout);
  loop.exec();
  const qint64 printMs = timer.elapsed();
  std::printf("%s: load %.2f s, printToPdf %.2f s, %lld bytes\n", qPrintable(arguments[2]), loadMs / 1000.0,
              printMs / 1000.0, static_cast<long long>(QFileInfo(arguments[2]).size()));
  return ok ? 0 : 1;
}
