// The main window: start without trg.ini, the file commands with their
// questions answered by the test, the recent files, geometry fitted to the
// screen, closing with unsaved changes.
#include "window_test.h"

#include "core/app/program_files.h"
#include "core/app/recent_files.h"
#include "core/base/program_folder.h"
#include "core/store/ini_file.h"
#include "gui/app/TRG_Main.h"
#include "gui/app/TRG_Scale.h"
#include "gui/app/trg_filesplt.h"
#include "support/file_size_limit.h"

#include <QAction>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QSlider>
#include <QTest>

Q_DECLARE_METATYPE(trg::gui::Answer)

namespace trg::test {

class MainWindowTest : public WindowTest {
  Q_OBJECT

 public:
  MainWindowTest() : WindowTest(QByteArray()) {}

 private:
  // Finds the action by object name and fires it at once. On a failed lookup, QVERIFY2 records the
  // failure with the command name and returns only from this helper, so the calling test runs on.
  static void trigger(gui::TTRGMain& window, const QString& command) {
    auto* action = window.findChild<QAction*>(command);
    QVERIFY2(action != nullptr, qPrintable(command));
    action->trigger();
  }
  // Reads the recent-file list back from trg.ini in the test folder. Each check therefore sees
  // what the window wrote to disk, not what its menu shows.
  core::RecentFiles recentFiles() const {
    return core::ReadRecentFiles(core::IniFile(folder->path(QStringLiteral("trg.ini"))));
  }
  // Writes sail number 111 for M 1 straight into the store, which leaves the regatta with unsaved
  // changes. Later checks look for "SegelNr=111" in a file to tell whether a save reached it.
  void typeIntoRegatta(gui::TTRGMain& window) {
    window.store().Setkey(u"M 1", u"SegelNr", 0, 0, QStringLiteral("111"));
  }

 private Q_SLOTS:
  // Runs before each test. The base is set up first, then two regattas are written: r.trg, which
  // start() opens as the window title shows, and other.trg, which holds only a club name.
  void init() {
    WindowTest::init();
    folder->write(QStringLiteral("r.trg"), kRegatta);
    folder->write(QStringLiteral("other.trg"), "[STAMMDATEN]\r\nyachtclub=YC Lindenufer\r\n");
  }

  // No trg.ini exists here, so every setting comes from the window's own start values.
  void startsWithoutTrgIni() {
    const auto window = start();
    QCOMPARE(window->windowTitle(), QStringLiteral("Talvo Regatta Scoring: ") + folder->path(QStringLiteral("r.trg")));
    QCOMPARE(window->languageIndex(), 0);
    QCOMPARE(window->font().pointSize(), 10);
    // Slots recent1 to recent4 all stay hidden while the list in trg.ini is empty.
    for (int i = 1; i <= 4; ++i) {
      QVERIFY(!window->findChild<QAction*>(QStringLiteral("recent%1").arg(i))->isVisible());
    }
    // Both labels are filled from r.trg as it was loaded: three entries and its club.
    QCOMPARE(window->findChild<QLabel*>(QStringLiteral("entries"))->text(), QStringLiteral("gemeldete Teilnehmer: 3"));
    QCOMPARE(window->findChild<QLabel*>(QStringLiteral("club"))->text(), QStringLiteral("SC Mühlsee"));
    QVERIFY(window->findChild<QAction*>(QStringLiteral("PickUp Wertung"))->isEnabled());
    QVERIFY(window->findChild<QAction*>(QStringLiteral("Automatische Gruppen Zuordnung"))->isEnabled());
    QVERIFY(window->findChild<QAction*>(QStringLiteral("Meldungen"))->isEnabled());
    QVERIFY(window->findChild<QAction*>(QStringLiteral("Datei teilen"))->isEnabled());
    // A plain start neither informs nor warns.
    QVERIFY(dialogs->messages.isEmpty());
    QVERIFY(dialogs->errors.isEmpty());
  }

  // A Yes to the save question writes r.trg before the new regatta replaces it in the window.
  void newAsksToSaveAndStartsANewRegatta() {
    const auto window = start();
    typeIntoRegatta(*window);
    const QString name = folder->path(QStringLiteral("neu.trg"));
    // One Yes for the three-way question, then one name for the file dialog, consumed in that
    // order.
    dialogs->threeWay = {gui::Answer::Yes};
    dialogs->files = {{name}};
    trigger(*window, QStringLiteral("Neu"));
    QCOMPARE(dialogs->questions, QStringList{QStringLiteral("Möchten Sie die Änderungen speichern? \n") +
                                             folder->path(QStringLiteral("r.trg"))});
    QCOMPARE(dialogs->fileTitles, QStringList{QStringLiteral("TALVO ng Neue Datei")});
    QCOMPARE(dialogs->fileFolders, QStringList{folder->path()});  // no trg.ini: the program folder
    // The typed sail number reached r.trg, so the save happened before the switch.
    QVERIFY(folder->read(QStringLiteral("r.trg")).contains("SegelNr=111"));
    QCOMPARE(window->store().filename(), name);
    QCOMPARE(dialogs->messages, QStringList{QStringLiteral("Neue Regatta eröffnet: ") + name});
    // The new file goes to the top of the recent list, and slot recent1 becomes visible.
    QCOMPARE(recentFiles()[0], name);
    QVERIFY(window->findChild<QAction*>(QStringLiteral("recent1"))->isVisible());
    // A new regatta starts with no entries.
    QCOMPARE(window->findChild<QLabel*>(QStringLiteral("entries"))->text(), QStringLiteral("gemeldete Teilnehmer: 0"));
  }

  // Each row pairs a command with the question it asks. New puts the file name after the question
  // and Open puts it inside; %1 is filled with the path of r.trg.
  void newAndOpenAskOnlyWhenSomethingIsUnsaved_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("question");
    QTest::newRow("Neu") << QStringLiteral("Neu") << QStringLiteral("Möchten Sie die Änderungen speichern? \n%1");
    QTest::newRow("Öffnen") << QStringLiteral("Öffnen")
                            << QStringLiteral("Möchten Sie die Änderungen in \n%1 speichern?");
  }
  void newAndOpenAskOnlyWhenSomethingIsUnsaved() {
    QFETCH(QString, command);
    QFETCH(QString, question);
    const auto window = start();
    trigger(*window, command);  // nothing unsaved: straight to the file dialog, which is cancelled
    QCOMPARE(dialogs->questions, QStringList());
    // fileTitles counts the file dialogs shown so far. The count is still 1 after the second
    // trigger, which proves Cancel stopped the command before any file dialog.
    QCOMPARE(dialogs->fileTitles.size(), 1);

    typeIntoRegatta(*window);
    dialogs->threeWay = {gui::Answer::Cancel};
    trigger(*window, command);
    QCOMPARE(dialogs->questions, QStringList{question.arg(folder->path(QStringLiteral("r.trg")))});
    QCOMPARE(dialogs->fileTitles.size(), 1);  // cancelled: no file dialog
    // After Cancel the window keeps the file name and the typed value, and r.trg on disk is
    // untouched.
    QCOMPARE(window->store().filename(), folder->path(QStringLiteral("r.trg")));
    QCOMPARE(window->store().Getkey(u"M 1", u"SegelNr"), QStringLiteral("111"));
    QCOMPARE(folder->read(QStringLiteral("r.trg")), kRegatta);
  }

  // Opening the same file twice fills two recent slots with it instead of merging them.
  void openTwiceListsTheFileTwice() {
    const auto window = start();
    const QString other = folder->path(QStringLiteral("other.trg"));
    dialogs->files = {{other}, {other}};
    // The first Open asks nothing because r.trg is unchanged. Only the second Open uses this No.
    dialogs->threeWay = {gui::Answer::No};  // opening other.trg converted its format: unsaved
    trigger(*window, QStringLiteral("Öffnen"));
    trigger(*window, QStringLiteral("Öffnen"));
    QCOMPARE(window->store().filename(), other);
    QCOMPARE(recentFiles()[0], other);
    QCOMPARE(recentFiles()[1], other);
    QCOMPARE(window->findChild<QLabel*>(QStringLiteral("club"))->text(), QStringLiteral("YC Lindenufer"));
    // Opening also records the file's folder as the working path under [Pfade] Arbeit in trg.ini.
    QCOMPARE(core::IniFile(folder->path(QStringLiteral("trg.ini")))
                 .readString(QStringLiteral("Pfade"), QStringLiteral("Arbeit")),
             QFileInfo(other).absolutePath());
  }

  // Answering No discards the typed value. r.trg keeps its bytes, and no r.~trg working copy is
  // left behind.
  void openAnsweredNoKeepsTheFileAsSaved() {
    const auto window = start();
    typeIntoRegatta(*window);
    dialogs->threeWay = {gui::Answer::No};
    dialogs->files = {{folder->path(QStringLiteral("other.trg"))}};
    trigger(*window, QStringLiteral("Öffnen"));
    QCOMPARE(dialogs->questions, QStringList{QStringLiteral("Möchten Sie die Änderungen in \n") +
                                             folder->path(QStringLiteral("r.trg")) + QStringLiteral(" speichern?")});
    QCOMPARE(folder->read(QStringLiteral("r.trg")), kRegatta);
    QVERIFY(!QFileInfo::exists(folder->path(QStringLiteral("r.~trg"))));
  }

  // Two kinds of file to refuse: bytes that are no regatta under the .trg extension, and regatta
  // text under another extension.
  void openRefusesWhatIsNoRegattaFile_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    // The length 10 is passed explicitly because the bytes end in zeros, which a plain C string
    // would cut off.
    QTest::newRow("binary") << QStringLiteral("bild.trg") << QByteArray("\x89PNG\r\n\x1A\n\0\0", 10);
    QTest::newRow("other extension") << QStringLiteral("notes.txt") << QByteArray("[STAMMDATEN]\r\n");
  }
  void openRefusesWhatIsNoRegattaFile() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    folder->write(name, bytes);
    const auto window = start();
    typeIntoRegatta(*window);
    dialogs->threeWay = {gui::Answer::No};
    dialogs->files = {{folder->path(name)}};
    trigger(*window, QStringLiteral("Öffnen"));
    // Each refusal raises exactly one error.
    QCOMPARE(dialogs->errors.size(), 1);
    // Still on the regatta, with what was typed.
    QCOMPARE(window->store().filename(), folder->path(QStringLiteral("r.trg")));
    QCOMPARE(window->store().Getkey(u"M 1", u"SegelNr"), QStringLiteral("111"));
    // The window still counts its regatta as changed, so the typed value can still be saved.
    QVERIFY(window->store().IsChanged());
    // A refused file never enters the recent list; slot 0 stays an empty string.
    QVERIFY(recentFiles()[0].isEmpty());
  }

  // The trailing underscore keeps this slot apart from the helper recentFiles().
  void recentFiles_() {
    const QString other = folder->path(QStringLiteral("other.trg"));
    const QString gone = folder->path(QStringLiteral("gone.trg"));
    // Seeds the [File] section with gone.trg, which is never written, in slot 1 and other.trg in
    // slot 2.
    folder->write(QStringLiteral("trg.ini"), ("[File]\r\n1=" + gone + "\r\n2=" + other + "\r\n").toUtf8());
    const auto window = start();
    QVERIFY(window->findChild<QAction*>(QStringLiteral("recent2"))->isVisible());
    QVERIFY(!window->findChild<QAction*>(QStringLiteral("recent3"))->isVisible());
    // Choosing a missing file reports it and leaves the list order alone.
    trigger(*window, QStringLiteral("recent1"));
    QCOMPARE(dialogs->messages,
             QStringList{QStringLiteral("Datei: ") + gone + QStringLiteral(" existiert nicht mehr !")});
    QCOMPARE(recentFiles()[0], gone);
    // Opening other.trg from slot 2 moves it to the front and pushes gone.trg down to the second
    // slot.
    trigger(*window, QStringLiteral("recent2"));
    QCOMPARE(window->store().filename(), other);
    QCOMPARE(recentFiles()[0], other);
    QCOMPARE(recentFiles()[1], gone);
  }

  void saveAsAsksBeforeOverwriting() {
    const auto window = start();
    typeIntoRegatta(*window);
    const QString other = folder->path(QStringLiteral("other.trg"));
    // First answer: the existing other.trg. Second answer: "kopie" without an extension.
    dialogs->files = {{other}, {folder->path(QStringLiteral("kopie"))}};
    // A single No, for the overwrite question about other.trg.
    dialogs->yesNo = {false};
    trigger(*window, QStringLiteral("Speichern unter"));
    QCOMPARE(dialogs->questions, QStringList{QStringLiteral("Soll Datei überschrieben werden ?\n") + other});
    // Refusing to overwrite leaves other.trg byte for byte as it was written in init.
    QCOMPARE(folder->read(QStringLiteral("other.trg")), QByteArray("[STAMMDATEN]\r\nyachtclub=YC Lindenufer\r\n"));
    // kopie.trg does not exist yet, so this Save As asks nothing and uses the second queued name.
    trigger(*window, QStringLiteral("Speichern unter"));
    // The window adds .trg to a name typed without an extension.
    const QString copy = folder->path(QStringLiteral("kopie.trg"));
    QCOMPARE(window->store().filename(), copy);
    QCOMPARE(dialogs->messages, QStringList{QStringLiteral("Datei gespeichert als :") + copy});
    QVERIFY(folder->read(QStringLiteral("kopie.trg")).contains("SegelNr=111"));
    // Save As writes only the new file; r.trg keeps its original bytes.
    QCOMPARE(folder->read(QStringLiteral("r.trg")), kRegatta);
  }

  // Each row gives the answer, whether close() returns true, and whether r.trg receives the typed
  // value.
  void closeWithUnsavedChanges_data() {
    QTest::addColumn<gui::Answer>("answer");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("saved");
    QTest::newRow("cancel keeps running") << gui::Answer::Cancel << false << false;
    QTest::newRow("no discards") << gui::Answer::No << true << false;
    QTest::newRow("yes saves") << gui::Answer::Yes << true << true;
  }
  void closeWithUnsavedChanges() {
    QFETCH(gui::Answer, answer);
    QFETCH(bool, closed);
    QFETCH(bool, saved);
    const auto window = start();
    window->show();
    typeIntoRegatta(*window);
    dialogs->threeWay = {answer};
    // close() reports whether the window actually closed, so Cancel shows up as false.
    QCOMPARE(window->close(), closed);
    QCOMPARE(dialogs->questions,
             QStringList{QStringLiteral("Talvo wird geschlossen\nMöchten Sie die Änderungen speichern ? \n") +
                         folder->path(QStringLiteral("r.trg"))});
    QCOMPARE(folder->read(QStringLiteral("r.trg")).contains("SegelNr=111"), saved);
    // The r.~trg working copy remains only while the window stays open; both No and Yes remove it
    // on closing.
    QCOMPARE(QFileInfo::exists(folder->path(QStringLiteral("r.~trg"))), !closed);
    if (!closed) {
      // Cancel keeps the typed value in the store.
      QCOMPARE(window->store().Getkey(u"M 1", u"SegelNr"), QStringLiteral("111"));
    }
  }

  // A save on a full disk once replaced the regatta with an empty file and
  // said nothing; a value written by `trg-cli set --force` meanwhile was lost
  // at the next save.
  void saveKeepsTheFileOnAFullDiskAndWhatAnotherWriterWrote() {
    const auto window = start();
    window->show();
    typeIntoRegatta(*window);
    {
      // A second, detached opener of r.trg has its own reporter. It writes a boat name for M 2 and
      // saves while the window still holds its own unsaved change.
      ScriptedDialogs reporter;
      auto other = core::TData_RaceFile::openDetached(folder->path(QStringLiteral("r.trg")), reporter,
                                                      core::TData_RaceFile::DetachedUse::Change);
      QVERIFY(other.store);
      other.store->Setkey(u"M 2", u"Bootsname", 0, 0, QStringLiteral("Forced"));
      QVERIFY(other.store->savefile());
    }
    // This is the file as the other writer left it, the reference for the failed save.
    const QByteArray before = folder->read(QStringLiteral("r.trg"));
    {
      // Room for a lock file, not for the regatta.
      const FileSizeLimit full(400);
      // The limit lasts only until the closing brace, so the second Speichern below runs without
      // it.
      trigger(*window, QStringLiteral("Speichern"));
    }
    // The failed save leaves every byte in place, and the error names the failed write.
    QCOMPARE(folder->read(QStringLiteral("r.trg")), before);
    QVERIFY2(!dialogs->errors.isEmpty() && dialogs->errors.front().contains(QStringLiteral("Cannot write")),
             qPrintable(dialogs->errors.join(u'\n')));
    trigger(*window, QStringLiteral("Speichern"));
    const QByteArray saved = folder->read(QStringLiteral("r.trg"));
    // The next save keeps both the window's typed value and the other writer's value, and it asks
    // no question about the other writer.
    QVERIFY2(saved.contains("SegelNr=111") && saved.contains("Bootsname=Forced"), saved.constData());
    QCOMPARE(dialogs->questions, QStringList());
  }

  void endingWithoutQuestionsKeepsUnsavedWorkForTheNextStart() {
    {
      // The window is scoped so that it is gone before the second start below.
      const auto window = start();
      window->show();
      trigger(*window, QStringLiteral("Gruppen"));  // its closing asks about groups without a scoring method
      QCOMPARE(window->mdiArea().subWindowList().size(), 1);
      typeIntoRegatta(*window);
      // Ends without the groups window's question and without the save question. The typed value
      // goes to r.~trg only.
      window->endWithoutQuestions();
      QVERIFY(!window->isVisible());
    }
    QCOMPARE(dialogs->questions, QStringList());
    // r.trg is left exactly as before.
    QCOMPARE(folder->read(QStringLiteral("r.trg")), kRegatta);
    QVERIFY(folder->read(QStringLiteral("r.~trg")).contains("SegelNr=111"));
    // One Yes, for the single question the next start asks about the leftover working copy.
    dialogs->yesNo = {true};
    const auto again = start();
    QCOMPARE(dialogs->questions.size(), 1);
    // Answering Yes restores the unsaved value from r.~trg.
    QCOMPARE(again->store().Getkey(u"M 1", u"SegelNr"), QStringLiteral("111"));
  }

  void aWindowThatRefusesToCloseKeepsTheProgramOpen() {
    const auto window = start();
    window->show();
    trigger(*window, QStringLiteral("Gruppen"));             // its closing asks about groups without a scoring method
    dialogs->threeWay = {gui::Answer::No, gui::Answer::No};  // in case opening counts as a change
    // One No, which the groups window's question uses to refuse closing.
    dialogs->yesNo = {false};
    // A child window that refuses makes the main window refuse as well. The child stays open, and
    // the regatta stays loaded.
    QVERIFY(!window->close());
    QCOMPARE(window->mdiArea().subWindowList().size(), 1);
    QCOMPARE(window->store().filename(), folder->path(QStringLiteral("r.trg")));
    // With Yes the child closes, and so does the main window.
    dialogs->yesNo = {true};
    QVERIFY(window->close());
  }

  void handedOverFileOpensHere() {
    const auto window = start();
    typeIntoRegatta(*window);
    const QString neu = folder->path(QStringLiteral("neu.trg"));
    // The first handed-over file does not exist, and the offer to create it is declined.
    dialogs->yesNo = {false};
    window->openHandedOverFile(neu);
    QCOMPARE(dialogs->questions,
             QStringList{QStringLiteral("Datei existiert nicht: ") + neu + QStringLiteral("\nNeue Regatta anlegen?")});
    // Declining leaves r.trg loaded.
    QCOMPARE(window->store().filename(), folder->path(QStringLiteral("r.trg")));

    dialogs->yesNo = {true};
    // Yes creates neu.trg, and the three-way Yes saves r.trg with the typed value first.
    dialogs->threeWay = {gui::Answer::Yes};
    window->openHandedOverFile(neu);
    QCOMPARE(window->store().filename(), neu);
    QVERIFY(folder->read(QStringLiteral("r.trg")).contains("SegelNr=111"));
    QCOMPARE(recentFiles()[0], neu);

    // Opening other.trg from here goes through the same save question as Öffnen.
    dialogs->threeWay = {gui::Answer::No};  // the new regatta's format conversions are unsaved
    window->openHandedOverFile(folder->path(QStringLiteral("other.trg")));
    QCOMPARE(window->store().filename(), folder->path(QStringLiteral("other.trg")));
    // A missing file with another extension is reported under its .trg name, and the current
    // regatta stays.
    window->openHandedOverFile(folder->path(QStringLiteral("gone.txt")));
    QCOMPARE(dialogs->errors,
             QStringList{QStringLiteral("Datei existiert nicht: ") + folder->path(QStringLiteral("gone.trg"))});
    QCOMPARE(window->store().filename(), folder->path(QStringLiteral("other.trg")));
  }

  void helpShowsThePageOfTheWindowInFront() {
    const auto window = start();
    window->show();
    // Before any help pages exist, the window reports the missing index page.
    trigger(*window, QStringLiteral("Hilfe"));
    QCOMPARE(dialogs->errors, QStringList{QStringLiteral("Hilfeseite nicht gefunden: ") +
                                          folder->path(QStringLiteral("documentation/german/index.htm"))});
    // The pages as an installation brings them.
    QCOMPARE(core::SeedProgramFolder(QStringLiteral(TRG_SAMPLE_DIR), folder->path()), std::nullopt);
    // shell.opened records each page handed to the shell. With no child window open, the index
    // page is chosen.
    trigger(*window, QStringLiteral("Hilfe"));
    QVERIFY2(shell.opened.last().endsWith(u"/documentation/german/index.htm"), qPrintable(shell.opened.last()));
    // With the fees window in front, Help jumps to its anchor in settings.htm.
    trigger(*window, QStringLiteral("Meldegeld"));
    trigger(*window, QStringLiteral("Hilfe"));
    QVERIFY2(shell.opened.last().endsWith(u"/documentation/german/settings.htm#registrationfee"),
             qPrintable(shell.opened.last()));
    trigger(*window, QStringLiteral("Wettfahrt Defintion"));
    trigger(*window, QStringLiteral("Hilfe"));
    QVERIFY2(shell.opened.last().endsWith(u"/documentation/german/settings.htm#race"), qPrintable(shell.opened.last()));
    // Only the first Help, before the pages were seeded, raised an error.
    QCOMPARE(dialogs->errors.size(), 1);
  }

  // A fees window opened over a maximised entries window comes up in normal state.
  void windowOpenedOverAMaximisedOneHasItsFrame() {
    const auto window = start();
    window->show();
    trigger(*window, QStringLiteral("Meldungen"));
    window->mdiArea().subWindowList().front()->showMaximized();
    trigger(*window, QStringLiteral("Meldegeld"));
    QMdiSubWindow* fees = window->mdiArea().subWindowList().last();
    QVERIFY(!fees->isMaximized());
    // boundedTo takes the smaller value of each side, so an 800x600 viewport gives a window of
    // 800x420.
    QCOMPARE(fees->size(), QSize(900, 420).boundedTo(window->mdiArea().viewport()->size()));
  }

  // A child window closed while minimised or maximised keeps the size and
  // place it had before, not the title strip or the whole area.
  void minimisedOrMaximisedWindowKeepsItsNormalGeometry() {
    const auto window = start();
    window->show();
    // The first pass minimises and the second maximises.
    for (const bool minimise : {true, false}) {
      trigger(*window, QStringLiteral("Meldegeld"));
      QMdiSubWindow* frame = window->mdiArea().subWindowList().last();
      // The move gives the normal rectangle a known place that both states must differ from.
      frame->move(30, 40);
      const QRect normal = frame->geometry();
      if (minimise) {
        frame->showMinimized();
      } else {
        frame->showMaximized();
      }
      // Without this check a state change that left the geometry alone would pass trivially.
      QVERIFY(frame->geometry() != normal);
      frame->close();
      // The window name is the key in each of the four Screen sections, and -1 makes a missing key
      // fail the comparison.
      const core::IniFile trgIni(folder->path(QStringLiteral("trg.ini")));
      const QString name = QStringLiteral("TRGMeldegeld");
      QCOMPARE(QRect(trgIni.readInteger(QStringLiteral("ScreenLEFT"), name, -1),
                     trgIni.readInteger(QStringLiteral("ScreenTOP"), name, -1),
                     trgIni.readInteger(QStringLiteral("ScreenWIDTH"), name, -1),
                     trgIni.readInteger(QStringLiteral("ScreenHIGH"), name, -1)),
               normal);
    }
  }

  void fontSizeWindowShowsTheSize() {
    // Started with 12, the window shows 11 pt; slider value 5 shows 18 pt.
    gui::TTRGScale scale(12);
    auto* size = child<QLabel>(scale, QStringLiteral("size"));
    QCOMPARE(size->text(), QStringLiteral("11 pt"));
    child<QSlider>(scale, QStringLiteral("slider"))->setValue(5);
    QCOMPARE(size->text(), QStringLiteral("18 pt"));
  }

  void geometryIsFittedToTheScreen() {
    // The position is taken from the primary screen's available area, so the same ini misfits on
    // any screen.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The window's left edge is set 100 px inside the right edge, so a width of 500 would leave
    // 400 px off screen.
    folder->write(QStringLiteral("trg.ini"),
                  QStringLiteral("[ScreenLEFT]\r\nTRGMain=%1\r\n[ScreenWIDTH]\r\nTRGMain=500\r\n"
                                 "[ScreenTOP]\r\nTRGMain=10\r\n[ScreenHIGH]\r\nTRGMain=300\r\n")
                      .arg(screen.right() - 100)
                      .toUtf8());
    const auto window = start();
    // The top and the height are kept. On a 1920 px screen starting at 0, the stored 1819/500
    // becomes 0/1920.
    QCOMPARE(window->geometry(), QRect(screen.left(), 10, screen.width(), 300));
  }

  void fileSplitWindowOpensOnce() {
    const auto window = start();
    trigger(*window, QStringLiteral("Datei teilen"));
    // A second trigger brings up no second window.
    trigger(*window, QStringLiteral("Datei teilen"));
    QCOMPARE(window->mdiArea().subWindowList().size(), 1);
    // The only child window holds the file-split widget.
    QVERIFY(qobject_cast<gui::TTRGFileSplit*>(window->mdiArea().subWindowList().front()->widget()) != nullptr);
  }
};

TRG_GUI_TEST(MainWindowTest);

}  // namespace trg::test

#include "test_main_window.moc"
