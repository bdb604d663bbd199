// What the list window publishes: "Export > csv" (refused on the "Spezial"
// tab, the team result written as the entry list), the portal's send panel
// against the fake portal on 127.0.0.1, and "zum OeSV senden" handing its
// file to the federation window. Each reads the series the window built
// last; showing the window and its panel writes nothing.
#include "list_window_steps.h"
#include "window_test.h"

#include "core/base/base64_text.h"
#include "gui/app/TRG_Main.h"
#include "gui/federation/TRG_OeSV.h"
#include "gui/lists/TRG_view.h"
#include "support/fake_portal.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

namespace trg::test {

// Publishing tests of the list window. Init gives every test a fresh r.trg built from
// publishedRegatta and points HOME into the test folder; cleanup puts HOME back.
class ListPublishingTest : public WindowTest {
  Q_OBJECT

 public:
  ListPublishingTest() : WindowTest(QByteArray()) {}

 private:
  // HOME as it was before init changed it. Cleanup writes it back so the redirection does not
  // carry over into later tests.
  QByteArray savedHome;
  // Sixty seconds, the longest any wait on the browser's pageShown signal may take before the step
  // counts as failed.
  static constexpr int kBrowserWaitMs = 60000;

  // The sample regatta with its races started, "G 1" scored by places, the
  // portal's button and a federation club switched on.
  static QByteArray publishedRegatta() {
    // Each replace below finds an anchor text of kRegatta, CRLF line ends included, and puts new
    // keys after it. QByteArray::replace leaves the array as it is when the anchor is absent, so a
    // changed kRegatta would silently lose these keys.
    QByteArray regatta = kRegatta;
    // Group "G 1" gets Wertungsart=Class and a RelStartzeit key with three values, one per race.
    regatta.replace("[G 1]\r\nName=Laser\r\n",
                    "[G 1]\r\nName=Laser\r\nWertungsart=Class\r\nRelStartzeit=\xFF"
                    "00:00:00\xFF"
                    "00:00:00\xFF"
                    "00:00:00\r\n");
    // The boat whose finish time is 10:40:00 gets a Zielplatz key with the value 1, so a place is
    // stored for it.
    regatta.replace(
        "Zielzeit=\xFF"
        "10:40:00\r\n",
        "Zielzeit=\xFF"
        "10:40:00\r\nZielplatz=\xFF"
        "1\r\n");
    // Start times for the three races go after anzahl_wettfahrten, followed by the two Zentral_
    // keys.
    regatta.replace("anzahl_wettfahrten=3\r\n",
                    "anzahl_wettfahrten=3\r\nwettfahrtstart=\xFF"
                    "10:00:00\xFF"
                    "10:00:00\xFF"
                    "10:00:00\r\nZentral_VerbandID=SCM\xFFY\r\nZentral_Verbandsclub=42\r\n");
    return regatta;
  }

  // The series of group "G 1" alone, over the two races sailed.
  static void chooseSeriesOfFirstGroup(gui::TTRGView& view) {
    // Rows are picked by index, so reordering the list box breaks these steps. Row 3 is the list
    // whose window is titled "Gesamtergebnis".
    view.findChild<QListWidget*>(QStringLiteral("CheckListBoxlisten"))->setCurrentRow(3);
    // "1-2" limits the series to races one and two.
    view.findChild<QLineEdit*>(QStringLiteral("EditWfs"))->setText(QStringLiteral("1-2"));
    // Grouping row 1 is chosen, so the groups are picked in the tree below.
    view.findChild<QListWidget*>(QStringLiteral("CheckListBoxMeldungen"))->setCurrentRow(1);
    // All groups are unchecked first, so that after the next line only the first top-level item
    // stays checked.
    view.findChild<QPushButton*>(QStringLiteral("ButtonkeineGruppen"))->click();
    view.findChild<QTreeWidget*>(QStringLiteral("CheckListBoxgruppen"))->topLevelItem(0)->setCheckState(0, Qt::Checked);
  }
  // That series refreshed; true once the browser shows it.
  static bool showSeriesOfFirstGroup(gui::TTRGView& view) {
    chooseSeriesOfFirstGroup(view);
    // The spy is made before the refresh is triggered, so an emission during trigger() is recorded
    // too.
    QSignalSpy shown(&view, &gui::TTRGView::pageShown);
    view.findChild<QAction*>(QStringLiteral("Aktualisieren"))->trigger();
    // wait() is false on timeout. Otherwise the first argument of the first recorded emission must
    // be true as well.
    return shown.wait(kBrowserWaitMs) && shown.front().front().toBool();
  }
  // What a killed program would leave to be recovered.
  QByteArray workingCopy() const {
    // The full path only serves the existence check; read takes the name relative to the folder.
    const QString copy = folder->path(QStringLiteral("r.~trg"));
    // The "r.~trg" copy is read when it exists, else the regatta file itself.
    return folder->read(QFileInfo::exists(copy) ? QStringLiteral("r.~trg") : QStringLiteral("r.trg"));
  }
  // Clears the named edit and types the text key by key, so the edit gets key events as from a
  // user, which setText would not send.
  static void retype(gui::TTRGView& view, const QString& edit, const QString& text) {
    auto* line = view.findChild<QLineEdit*>(edit);
    line->clear();
    QTest::keyClicks(line, text);
  }

 private Q_SLOTS:
  // Runs before each test slot. r.trg must be on disk before the test calls start().
  void init() {
    WindowTest::init();
    folder->write(QStringLiteral("r.trg"), publishedRegatta());
    // The portal's result file goes into the home folder.
    savedHome = qgetenv("HOME");
    // The home folder is created first, since HOME will point at it.
    QDir().mkpath(folder->path(QStringLiteral("home")));
    qputenv("HOME", folder->path(QStringLiteral("home")).toUtf8());
  }
  // Runs after each test slot, a failed one included.
  void cleanup() { qputenv("HOME", savedHome); }

  // Tests the csv export of the chosen series, the overwrite question, the switch to the entry
  // list for the team result, and the refusal on "Spezial".
  void csvExportWritesTheChosenListAndRefusesTheSpecialTab() {
    const auto main = start();
    // OpenListWindow yields null when no list window appears, and the QVERIFY stops the test
    // there.
    gui::TTRGView* view = OpenListWindow(*main);
    QVERIFY(view != nullptr);
    auto* lists = view->findChild<QListWidget*>(QStringLiteral("CheckListBoxlisten"));
    // Only the choices are set; no refresh is triggered before the export.
    chooseSeriesOfFirstGroup(*view);
    // The regatta file chosen by mistake: the list goes beside it as ".csv".
    const QByteArray regatta = folder->read(QStringLiteral("r.trg"));
    // The file dialog's queued answer is the path of the regatta file itself.
    dialogs->files = {{folder->path(QStringLiteral("r.trg"))}};
    view->findChild<QAction*>(QStringLiteral("Actioncsv"))->trigger();
    QCOMPARE(dialogs->errors, QStringList());
    const QString csv = folder->path(QStringLiteral("r.csv"));
    // The success message names the ".csv" path, not the chosen ".trg".
    QCOMPARE(dialogs->messages, QStringList{QStringLiteral("Export erfolgreich: ") + csv});
    // The regatta file is byte for byte as before the export.
    QCOMPARE(folder->read(QStringLiteral("r.trg")), regatta);
    const QByteArray written = folder->read(QStringLiteral("r.csv"));
    // The whole written text is shown when the check fails.
    QVERIFY2(written.contains("Laser") && !written.contains("ERROR"), written.constData());
    // The heading row and the boat's row, every value followed by ";".
    const QList<QByteArray> rows = written.split('\n');
    // Returns the first row starting with the given text, trimmed so a trailing "\r" does not
    // spoil endsWith. When no row matches it returns an empty array, which makes the following
    // checks fail.
    const auto row = [&rows](const char* start) {
      const auto found =
          std::find_if(rows.begin(), rows.end(), [start](const QByteArray& r) { return r.startsWith(start); });
      return found == rows.end() ? QByteArray() : found->trimmed();
    };
    // The heading row ends in the group's points and place columns.
    QVERIFY2(row("G-PL;SEGELNR;").endsWith(";G-PKT;G-PL;"), written.constData());
    // The row of the boat placed first ends with 3,00 under G-PKT and 1 under G-PL.
    QVERIFY2(row("1;").endsWith(";3,00;1;"), written.constData());

    // The file is there: "No" keeps it; the team result writes the entry list instead.
    struct Case {
      const char* name;
      int list;
      bool overwrite;
      int listAfter;
    };
    // In "kept", series row 3 gets the answer No and the row stays 3. In "team result", row 6 gets
    // the answer Yes and the list box moves to row 0, the entry list.
    const Case cases[] = {{"kept", 3, false, 3}, {"team result", 6, true, 0}};
    for (const Case& c : cases) {
      lists->setCurrentRow(c.list);
      dialogs->files = {{csv}};
      dialogs->yesNo = {c.overwrite};
      // Emptied so that each case sees exactly its own overwrite question.
      dialogs->questions.clear();
      view->findChild<QAction*>(QStringLiteral("Actioncsv"))->trigger();
      // The question joins its text and the path with "\r".
      QVERIFY2(dialogs->questions == QStringList{QStringLiteral("Overwrite existing file:\r") + csv}, c.name);
      QCOMPARE(lists->currentRow(), c.listAfter);
    }
    // The first case kept the file, so this change and the word "Meldungen" come from the second
    // case writing the entry list.
    QVERIFY(folder->read(QStringLiteral("r.csv")) != written);
    QVERIFY(folder->read(QStringLiteral("r.csv")).contains("Meldungen"));

    auto* tabs = view->findChild<QTabWidget*>(QStringLiteral("PageControlSelect"));
    // The "Spezial" tab is made current, and the export is refused there.
    tabs->setCurrentWidget(view->findChild<QWidget*>(QStringLiteral("TabSheetSpezial")));
    // A path is queued, so an opened file dialog would have taken it; the size check below shows
    // that none was opened.
    dialogs->files = {{csv}};
    view->findChild<QAction*>(QStringLiteral("Actioncsv"))->trigger();
    QCOMPARE(dialogs->messages.last(), QStringLiteral("Export to csv for \"Special\" ist not possible"));
    QCOMPARE(dialogs->files.size(), std::size_t{1});  // no file was asked for
    QCOMPARE(dialogs->errors, QStringList());
  }

  // Tests sending to the fake portal: a refusal for the wrong list, a missing event ID, a
  // successful upload and a rejected password.
  void sendPanelSendsTheKeptSeriesToThePortal() {
    // A certificate for "portal" is made in the test folder. An empty optional fails the test.
    const std::optional<TestCertificate> certificate = MakeTestCertificate(folder->path(), QStringLiteral("portal"));
    QVERIFY(certificate);
    FakePortal portal(certificate);
    // trg.ini is written before start() and points the program at the fake portal and its
    // certificate, with both timeouts at 300 ms.
    folder->write(QStringLiteral("trg.ini"),
                  QStringLiteral("[Network]\r\nPortalUrl=%1\r\nCAFile=%2\r\nTimeoutMs=300\r\n"
                                 "ConnectTimeoutMs=300\r\n")
                      .arg(portal.url(), certificate->certificateFile)
                      .toUtf8());
    const auto main = start();
    gui::TTRGView* view = OpenListWindow(*main);
    QVERIFY(view != nullptr);
    QAction* portalAction = view->findChild<QAction*>(QStringLiteral("ActionSenttoRO"));
    QVERIFY(portalAction->isVisible());
    auto* panel = view->findChild<QGroupBox*>(QStringLiteral("GroupBoxSichtRO"));

    // Row 2 is not the overall result list, so the action only answers with a message naming the
    // host and leaves the panel hidden.
    view->findChild<QListWidget*>(QStringLiteral("CheckListBoxlisten"))->setCurrentRow(2);
    portalAction->trigger();
    QCOMPARE(dialogs->messages.last(),
             QStringLiteral("Bitte wähle Gesamtergebnisliste für die Übertragung zu 127.0.0.1!"));
    QVERIFY(panel->isHidden());

    // Once the series is shown, the same action opens the panel.
    QVERIFY(showSeriesOfFirstGroup(*view));
    portalAction->trigger();
    QVERIFY(!panel->isHidden());
    auto* log = view->findChild<QPlainTextEdit*>(QStringLiteral("MemoSend"));
    QCOMPARE(log->toPlainText(), QStringLiteral("HINWEIS:\n1.) Ein Abgleich der Meldedaten mit RO ist noch nicht "
                                                "möglich\n2.) Es wird nur die Ergebnisliste übertragen"));
    QCOMPARE(view->findChild<QLineEdit*>(QStringLiteral("EditPW"))->echoMode(), QLineEdit::Password);

    // Login, password and event ID come from UTF-16 test constants, and retype enters them like a
    // user.
    const QString password = QString::fromUtf16(kPortalPassword);
    retype(*view, QStringLiteral("EditLogin"), QString::fromUtf16(kPortalLogin));
    retype(*view, QStringLiteral("EditPW"), password);
    view->findChild<QPushButton*>(QStringLiteral("BitBtnSend"))->click();
    // Without an event ID the send stops with a log line, and the fake portal records no upload.
    QVERIFY(log->toPlainText().endsWith(QStringLiteral("Es gibt keine RaceOffice Event ID")));
    QVERIFY(portal.uploads().empty());

    retype(*view, QStringLiteral("EditEventID"), QString::fromUtf16(kPortalEventId));
    view->findChild<QPushButton*>(QStringLiteral("BitBtnSend"))->click();
    // No error dialog appears, the log ends with the success line and a message names the host.
    QCOMPARE(dialogs->errors, QStringList());
    QVERIFY2(log->toPlainText().endsWith(QStringLiteral("Ergebnisdatei ist übertragen!")),
             qPrintable(log->toPlainText()));
    QCOMPARE(dialogs->messages.last(),
             QStringLiteral("Connect To 127.0.0.1\n\nErgebnis erfolgreich zu RaceOffice übertragen!"));
    QCOMPARE(portal.uploads().size(), std::size_t{1});
    const FakePortal::Upload upload = portal.uploads()[0];
    // The fake portal recorded exactly the credentials and the event ID typed.
    QCOMPARE(upload.login, QString::fromUtf16(kPortalLogin));
    QCOMPARE(upload.password, password);
    QCOMPARE(upload.eventId, QString::fromUtf16(kPortalEventId));
    const QList<QByteArray> lines = upload.body.split('\n');
    // More than eight lines, so lines[3] below exists.
    QVERIFY(lines.size() > 8);
    // The event line names the group and the one starter of the kept series.
    const QList<QByteArray> event = lines[3].split(';');
    // event.size() > 9 is checked before event[9] is read, so a short line fails the check instead
    // of indexing out of range.
    QVERIFY2(lines[3].startsWith(";Herbstpreis;Laser (Class);") && event.size() > 9 && event[9] == "1",
             lines[3].constData());
    // A copy of the sent file is kept under HOME/RaceOffice, and one success leaves exactly one
    // file there.
    const QStringList sent = QDir(folder->path(QStringLiteral("home/RaceOffice"))).entryList(QDir::Files);
    QCOMPARE(sent.size(), 1);

    // With a wrong password the fake portal answers HTTP 401, which becomes the only error dialog.
    retype(*view, QStringLiteral("EditPW"), QStringLiteral("falsch"));
    view->findChild<QPushButton*>(QStringLiteral("BitBtnSend"))->click();
    QCOMPARE(dialogs->errors.size(), 1);
    QVERIFY2(dialogs->errors[0].contains(QStringLiteral("HTTP 401")), qPrintable(dialogs->errors[0]));
    // The log no longer ends with the success line from the earlier send.
    QVERIFY(!log->toPlainText().endsWith(QStringLiteral("Ergebnisdatei ist übertragen!")));
    // Messages, errors and the log are joined. Neither password may appear anywhere in them, in
    // plain text or in Base64.
    const QString seen = dialogs->messages.join(u'\n') + dialogs->errors.join(u'\n') + log->toPlainText();
    for (const QString& secret : {password, core::Base64EncodeText(password), QStringLiteral("falsch"),
                                  core::Base64EncodeText(QStringLiteral("falsch"))}) {
      QVERIFY2(!seen.contains(secret), qPrintable(secret));
    }
  }

  // Tests the federation send: a refusal before any list exists, then the file handed to the
  // federation window.
  void federationFileGoesToTheFederationWindow() {
    const auto main = start();
    gui::TTRGView* view = OpenListWindow(*main);
    QVERIFY(view != nullptr);
    QAction* federation = view->findChild<QAction*>(QStringLiteral("ActionSendtoOeSV"));
    QVERIFY(federation->isVisible());
    federation->trigger();
    // Before any list is built, the action only shows a message.
    QCOMPARE(dialogs->messages.last(), QStringLiteral("Bitte zuerste eine Ergebnisliste erzeugen!"));

    QVERIFY(showSeriesOfFirstGroup(*view));
    // What the window shows afterwards does not change what goes out.
    view->findChild<QListWidget*>(QStringLiteral("CheckListBoxlisten"))->setCurrentRow(0);
    // Yes answers the question of which group goes to the federation.
    dialogs->yesNo = {true};
    QString shownFile;
    QString shownText;
    // The handler is set up before the trigger. When the federation window comes up it records the
    // label's file name and the shown text, then reject() closes the modal window.
    answerModal<gui::TTRGOeSV>([&](gui::TTRGOeSV& window) {
      shownFile = window.findChild<QLabel*>(QStringLiteral("PanelSendenTop"))->text();
      shownText = window.findChild<QPlainTextEdit*>(QStringLiteral("WebBrowserOESV"))->toPlainText();
      window.reject();
    });
    federation->trigger();
    QCOMPARE(dialogs->questions.last(), QStringLiteral("Die Gruppe: Laser (Class) soll zum OeSV übertragen werden!"));
    // The file lies in the folder's "oesv" subfolder, and its name begins with "r_".
    QVERIFY2(shownFile.startsWith(folder->path(QStringLiteral("oesv/r_"))), qPrintable(shownFile));
    // The text holds RH_No with NULL and a single starter in RH_NoStarters.
    QVERIFY2(shownText.contains(QStringLiteral("<RH_No>NULL</RH_No>")) &&
                 shownText.contains(QStringLiteral("<RH_NoStarters>1</RH_NoStarters>")),
             qPrintable(shownText));
    QCOMPARE(dialogs->errors, QStringList());
  }

  // Bringing the window to the front again, its panel filled, stores nothing.
  void showingTheWindowAndItsPanelWritesNothing() {
    // The regatta name line gets a second value, 4711, which the panel later shows as the event
    // ID.
    QByteArray regatta = publishedRegatta();
    regatta.replace("regatta=Herbstpreis\r\n",
                    "regatta=Herbstpreis\xFF"
                    "4711\r\n");
    // The login's Base64 with stray bits in its last character: an edit that
    // stored what it is filled with would write "QW5uYQ==".
    regatta.replace("[G 1]", "TalvoUserName=\xFFQW5uYR==\xFF" +
                                 core::Base64EncodeText(QStringLiteral("geheim")).toLatin1() + "\r\n\r\n[G 1]");
    folder->write(QStringLiteral("r.trg"), regatta);
    const auto main = start();
    // The guard hides the main window when the test ends, a failed QVERIFY included.
    const auto hideFirst = qScopeGuard([&main] { main->hide(); });
    main->show();
    main->activateWindow();
    // qWaitForWindowActive is false when the window does not become active in time, and the test
    // stops here.
    QVERIFY(QTest::qWaitForWindowActive(main.get()));
    gui::TTRGView* view = OpenListWindow(*main);
    QVERIFY(view != nullptr);
    QVERIFY(showSeriesOfFirstGroup(*view));
    // Pending changes are written out, so the snapshot holds everything done so far, the refresh
    // included.
    main->store().flushfile();
    const QByteArray before = workingCopy();
    view->findChild<QAction*>(QStringLiteral("ActionSenttoRO"))->trigger();
    // The login edit shows "Anna" although the stored value differs in its last character. An edit
    // that stored its text would change the file.
    QCOMPARE(view->findChild<QLineEdit*>(QStringLiteral("EditLogin"))->text(), QStringLiteral("Anna"));
    // The event ID comes from the second value of the regatta name line.
    QCOMPARE(view->findChild<QLineEdit*>(QStringLiteral("EditEventID"))->text(), QStringLiteral("4711"));
    // Opening the settings window makes another subwindow active.
    main->findChild<QAction*>(QStringLiteral("Einstellungen"))->trigger();
    QMdiArea& area = main->mdiArea();
    // The list window's frame is the first subwindow.
    QMdiSubWindow* listFrame = area.subWindowList().first();
    // Twice, the last subwindow and then the list frame are activated, so the list window comes to
    // the front again each time.
    for (int i = 0; i < 2; ++i) {
      area.setActiveSubWindow(area.subWindowList().last());
      area.setActiveSubWindow(listFrame);
      QCOMPARE(area.activeSubWindow(), listFrame);
    }
    // The panel is filled a second time before the final flush.
    view->findChild<QAction*>(QStringLiteral("ActionSenttoRO"))->trigger();
    main->store().flushfile();
    // The working copy is unchanged byte for byte.
    QCOMPARE(workingCopy(), before);
    QCOMPARE(dialogs->errors, QStringList());
  }
};

TRG_BROWSER_GUI_TEST(ListPublishingTest);

}  // namespace trg::test

#include "test_list_publishing.moc"
