/*
 * Turns the embedded browser's asynchronous load and print into blocking calls. Each starts the
 * work, runs a local event loop until the finishing signal quits it, then disconnects and returns
 * the signal's result. The preview depends on this, because it expects each paint request to be
 * filled before the handler returns.
 */
#include "gui/base/html_printing.h"

#include <QEventLoop>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QUrl>
#include <QWebEngineView>

namespace trg::gui {

bool LoadPageAndWait(QWebEngineView& view, const QString& file) {
  bool loaded = false;
  QEventLoop loop;
  const QMetaObject::Connection done = QObject::connect(&view, &QWebEngineView::loadFinished, &loop, [&](bool ok) {
    loaded = ok;
    loop.quit();
  });
  const QUrl url = QUrl::fromLocalFile(file);
  // The page file keeps its name from print to print: the same address must be read anew.
  if (view.url() == url) {
    view.reload();
  } else {
    view.load(url);
  }
  loop.exec();
  QObject::disconnect(done);
  return loaded;
}

bool PrintPageAndWait(QWebEngineView& view, QPrinter& printer) {
  bool printed = false;
  QEventLoop loop;
  const QMetaObject::Connection done = QObject::connect(&view, &QWebEngineView::printFinished, &loop, [&](bool ok) {
    printed = ok;
    loop.quit();
  });
  view.print(&printer);
  loop.exec();
  QObject::disconnect(done);
  return printed;
}

void PreviewPage(QWebEngineView& view, QPrinter& printer, QWidget* parent) {
  QPrintPreviewDialog preview(&printer, parent);
  QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                   [&view](QPrinter* target) { PrintPageAndWait(view, *target); });
  preview.exec();
}

}  // namespace trg::gui
