// "Live-Ergebnisse" in the main window: the command starts serving the open
// regatta (its state in the status bar and the window with the addresses
// and the QR code), follows "Öffnen" of another regatta, and stops; showing
// writes nothing. "Ergebnis-Website" writes the site and keeps its folder
// and command in trg.ini, never in the regatta file.
#include "window_test.h"

#include "gui/app/TRG_LiveErgebnisse.h"
#include "gui/app/TRG_Main.h"
#include "gui/lists/TRG_ErgebnisWebsite.h"
#include "support/curl_client.h"

#include <QAction>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

namespace trg::test {

// Tests for the live-results server and the result-website dialog, each driving a real TTRGMain
// and checking the regatta file's bytes stay unchanged.
class LiveResultsTest : public WindowTest {
  Q_OBJECT

 private:
  // Takes the port from the status bar text, the first digits between a colon and a slash, and
  // builds the loopback results address. If the status holds no such address the port is empty and
  // the request that follows fails.
  static std::string apiUrl(const gui::TTRGMain& window) {
    const QString status = window.findChild<QLabel*>(QStringLiteral("statusLive"))->text();
    const QRegularExpressionMatch port = QRegularExpression(QStringLiteral(":(\\d+)/")).match(status);
    return "http://127.0.0.1:" + port.captured(1).toStdString() + "/api/results";
  }

 private Q_SLOTS:
  // At 4 pixels per module, pixel 2 lies in the white margin. Pixel 17 is just past a 16-pixel
  // margin, in the finder's black outer ring. Pixel 22 is one module further in, in its white
  // ring. The same offsets are mirrored from the right and bottom edges to reach the other two
  // finders.
  void qrCodeHasItsFinderPatternsAndQuietZone() {
    const QImage image = gui::TTRGLiveErgebnisse::QrImage(QStringLiteral("http://192.168.178.20:8080/"), 4);
    QVERIFY(!image.isNull());
    QCOMPARE(image.width(), image.height());
    QCOMPARE(image.pixelColor(2, 2), QColor(Qt::white));    // quiet zone
    QCOMPARE(image.pixelColor(17, 17), QColor(Qt::black));  // the top-left finder's outer ring
    QCOMPARE(image.pixelColor(image.width() - 18, 17), QColor(Qt::black));
    QCOMPARE(image.pixelColor(17, image.height() - 18), QColor(Qt::black));
    QCOMPARE(image.pixelColor(22, 22), QColor(Qt::white));  // the finder's inner ring
    QCOMPARE(image.pixelColor(image.width() - 2, image.height() - 2), QColor(Qt::white));
  }

  // Both files sit in the same program folder, so opening other.trg switches what the running
  // server reports.
  void theCommandServesFollowsOpenAndStops() {
    folder->write(QStringLiteral("r.trg"), kRegatta);
    folder->write(QStringLiteral("other.trg"), "[STAMMDATEN]\r\nregatta=Winterpokal\r\n");
    gui::TTRGMain window(context());
    auto* command = window.findChild<QAction*>(QStringLiteral("Live-Ergebnisse"));
    QVERIFY(command != nullptr);
    const QByteArray before = folder->read(QStringLiteral("r.trg"));

    // One trigger both checks the command and opens the child window that shows the addresses and
    // QR code.
    command->trigger();
    QVERIFY(command->isChecked());
    auto* shown = window.findChild<gui::TTRGLiveErgebnisse*>();
    QVERIFY(shown != nullptr);
    QVERIFY(shown->findChild<QLabel*>(QStringLiteral("addresses"))->text().contains(u"http://127.0.0.1:"));
    QVERIFY(!shown->findChild<QLabel*>(QStringLiteral("qrCode"))->pixmap().isNull());
    const std::string url = apiUrl(window);
    HttpAnswer answer = HttpRequest(url);
    QCOMPARE(answer.status, 200L);
    QCOMPARE(QJsonDocument::fromJson(QByteArray::fromStdString(answer.body)).object()[u"file"_qs].toString(),
             QStringLiteral("r.trg"));

    QVERIFY(window.openRegattaFile(folder->path(QStringLiteral("other.trg"))));
    // The server is not restarted by opening another regatta, so the port and thus the URL stay
    // the same.
    QCOMPARE(apiUrl(window), url);  // the same address
    answer = HttpRequest(url);
    QCOMPARE(QJsonDocument::fromJson(QByteArray::fromStdString(answer.body)).object()[u"file"_qs].toString(),
             QStringLiteral("other.trg"));

    command->trigger();
    QVERIFY(!command->isChecked());
    QVERIFY(window.findChild<QLabel*>(QStringLiteral("statusLive"))->text().isEmpty());
    // After stopping, the request has a 2000 ms limit and no answer; status 0 means no connection
    // was made.
    QCOMPARE(HttpRequest(url, {}, "GET", false, 2000).status, 0L);
    // Serving and showing only read the regatta, so its bytes must match those read before the
    // command ran.
    QCOMPARE(folder->read(QStringLiteral("r.trg")), before);
  }

  // The window is an ordinary child window; closed with its × it asks:
  // No keeps the server running and the status bar says so, Yes stops it.
  void closingTheWindowAsksWhetherTheServerStops() {
    folder->write(QStringLiteral("r.trg"), kRegatta);
    gui::TTRGMain window(context());
    auto* command = window.findChild<QAction*>(QStringLiteral("Live-Ergebnisse"));
    auto* status = window.findChild<QLabel*>(QStringLiteral("statusLive"));
    // The first round answers No and leaves the server running. That is why the second round first
    // triggers the still-checked command to stop it before starting afresh.
    for (const bool stop : {false, true}) {
      if (command->isChecked()) {
        command->trigger();  // without its window the command stops the server
      }
      command->trigger();
      auto* shown = window.findChild<gui::TTRGLiveErgebnisse*>();
      QVERIFY(shown != nullptr);
      QCOMPARE(window.mdiArea().subWindowList().size(), 1);
      QVERIFY(!shown->isWindow());
      const std::string url = apiUrl(window);
      // The scripted reply to the one question the close raises; true is Yes, stop the server.
      dialogs->yesNo = {stop};
      window.mdiArea().subWindowList().front()->close();
      QVERIFY2(dialogs->questions.last().startsWith(u"Live-Ergebnisse beenden?"_qs),
               qPrintable(dialogs->questions.last()));
      QCOMPARE(command->isChecked(), !stop);
      QCOMPARE(HttpRequest(url, {}, "GET", false, 2000).status, stop ? 0L : 200L);
      QVERIFY2(status->text().endsWith(stop ? u"Live-Ergebnisse beendet"_qs : u"(läuft weiter)"_qs),
               qPrintable(status->text()));
      // Flushes deferred deletions so the next round's findChild cannot return the window closed
      // here.
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
  }

  // Its own folder, dialogs and shell outlive both windows of the loop. So the second window reads
  // the trg.ini the first one wrote, as a later session would.
  void theWebsiteKeepsItsFolderAndCommandInTrgIniOnly() {
    ProgramFolder folder;
    ScriptedDialogs dialogs;
    RecordingShell shell;
    folder.write(QStringLiteral("r.trg"), kRegatta);
    const QByteArray before = folder.read(QStringLiteral("r.trg"));
    // The command runs in the site folder: its output is expected at site/synced.txt.
    const QString command = QStringLiteral("echo synced > synced.txt");
    for (const bool first : {true, false}) {
      gui::TTRGMain window(RegattaContext(folder, dialogs, shell));
      window.findChild<QAction*>(QStringLiteral("Ergebnis-Website"))->trigger();
      auto* site = window.findChild<gui::TTRGErgebnisWebsite*>();
      QVERIFY(site != nullptr);
      auto* folderEdit = site->findChild<QLineEdit*>(QStringLiteral("folder"));
      auto* commandEdit = site->findChild<QLineEdit*>(QStringLiteral("command"));
      if (first) {
        QVERIFY(folderEdit->text().isEmpty());
        folderEdit->setText(folder.path(QStringLiteral("site")));
        commandEdit->setText(command);
        site->findChild<QPushButton*>(QStringLiteral("write"))->click();
        auto* log = site->findChild<QPlainTextEdit*>(QStringLiteral("log"));
        // Writing the site is waited for up to 30 s, until the log reports written files.
        QTRY_VERIFY_WITH_TIMEOUT(log->toPlainText().contains(u"geschrieben: "_qs), 30000);
        QVERIFY2(log->toPlainText().contains(u"index.html"_qs), qPrintable(log->toPlainText()));
        QCOMPARE(folder.read(QStringLiteral("site/synced.txt")), QByteArray("synced\n"));
      } else {  // the next time, for the same file
        // A new window for the same regatta fills both fields from trg.ini, since the regatta file
        // was never changed.
        QCOMPARE(folderEdit->text(), folder.path(QStringLiteral("site")));
        QCOMPARE(commandEdit->text(), command);
      }
    }
    const QString ini = QString::fromUtf8(folder.read(QStringLiteral("trg.ini")));
    // The settings are kept in a trg.ini section named by the regatta's full path, so each regatta
    // file has its own.
    QVERIFY2(ini.contains(u"[Ergebnis-Website "_qs + folder.path(QStringLiteral("r.trg")) + u"]"_qs), qPrintable(ini));
    QVERIFY2(ini.contains(u"Befehl="_qs + command), qPrintable(ini));
    QCOMPARE(folder.read(QStringLiteral("r.trg")), before);
  }
};

TRG_GUI_TEST(LiveResultsTest);

}  // namespace trg::test

#include "test_live_results.moc"
