// The list window's way to paper for trg-cli (core/lists/list_pdf.h): a page
// loaded into the web engine with scripts off and printed to PDF, as the
// window prints it. Built as the module the CLI loads when a PDF is asked
// for; it makes the program's application object, which the engine needs.
#include "core/lists/pdf_module.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QTimer>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineSettings>

#include <unistd.h>

namespace {

// A page that never loads or prints would hold the command for ever.
constexpr int kWaitMs = 30 * 60 * 1000;

// Runs `loop` until it is quit or the wait is over; false when it was over.
bool waitFor(QEventLoop& loop) {
  bool timedOut = false;
  QTimer timer;
  timer.setSingleShot(true);
  QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
    timedOut = true;
    loop.quit();
  });
  timer.start(kWaitMs);
  loop.exec();
  return !timedOut;
}

QtMessageHandler previousHandler = nullptr;

// The engine tells standard error of graphics it does without and of its
// sandbox; a command's standard error is for what went wrong with it. The
// program's own code reports through its reporter, never through Qt's log.
void keepOnlyFailures(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if ((type == QtCriticalMsg || type == QtFatalMsg) && previousHandler != nullptr) {
    previousHandler(type, context, message);
  }
}

}  // namespace

extern "C" __attribute__((visibility("default"))) QCoreApplication* TrgMakePrintingApplication(int version, int& argc,
                                                                                               char** argv) {
  if (version != trg::core::kPdfModuleVersion) {
    return nullptr;
  }
  // Nothing is shown: no display is needed, and none is used when there is one.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // The engine refuses to start its sandbox for root; the page is our own,
  // with scripts off.
  if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX")) {
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  }
  previousHandler = qInstallMessageHandler(keepOnlyFailures);
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  return new QGuiApplication(argc, argv);
}

extern "C" __attribute__((visibility("default"))) bool TrgPrintPageToPdf(int version, const trg::core::PdfPrintJob& job,
                                                                         QString& error) {
  if (version != trg::core::kPdfModuleVersion) {
    error = QStringLiteral("the PDF module was built from other sources than this program");
    return false;
  }
  QWebEnginePage page;
  page.settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
  QEventLoop loop;
  bool ok = false;
  QObject::connect(&page, &QWebEnginePage::loadFinished, &loop, [&](bool loaded) {
    ok = loaded;
    loop.quit();
  });
  page.load(QUrl::fromLocalFile(job.page));
  if (!waitFor(loop) || !ok) {
    error = QStringLiteral("cannot load the page %1").arg(job.page);
    return false;
  }
  ok = false;
  QObject::connect(&page, &QWebEnginePage::pdfPrintingFinished, &loop, [&](const QString&, bool written) {
    ok = written;
    loop.quit();
  });
  const QPageLayout layout(QPageSize(job.letter ? QPageSize::Letter : QPageSize::A4),
                           job.landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                           QPageLayout::Millimeter);
  page.printToPdf(job.pdf, layout);
  if (!waitFor(loop) || !ok) {
    error = QStringLiteral("cannot write the PDF %1").arg(job.pdf);
    return false;
  }
  return true;
}
