// The file split window (trial and split, from the main window), the race
// copy/delete window and the regatta file list window.
#include "window_test.h"

#include "core/app/regatta_file_list.h"
#include "gui/app/TRG_Main.h"
#include "gui/app/TRG_trgFiles.h"
#include "gui/app/trg_filesplt.h"
#include "gui/races/TRG_copydeleteRace.h"

#include <QAction>
#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace trg::test {

class FileToolsTest : public WindowTest {
  Q_OBJECT

 public:
  // The base receives an empty byte array; the regatta file for these slots is written by init
  // instead.
  FileToolsTest() : WindowTest(QByteArray()) {}

 private:
  // Triggers the main window's "Datei teilen" action and returns the widget of the first MDI
  // subwindow cast to the split window. It returns nullptr when no subwindow opened or the first
  // one holds another type, which is why every caller checks the result with QVERIFY before using
  // it.
  static gui::TTRGFileSplit* openSplitWindow(gui::TTRGMain& window) {
    window.findChild<QAction*>(QStringLiteral("Datei teilen"))->trigger();
    const QList<QMdiSubWindow*> windows = window.mdiArea().subWindowList();
    return windows.isEmpty() ? nullptr : qobject_cast<gui::TTRGFileSplit*>(windows.front()->widget());
  }
  // Looks a child up by its object name. Callers dereference the result without a check, so each
  // name used in the slots must match a widget that exists.
  template <class T>
  static T* child(QObject& parent, const char* name) {
    return parent.findChild<T*>(QLatin1String(name));
  }

 private Q_SLOTS:
  // The base init runs first, then r.trg is written, so every slot starts from the same regatta.
  // splitWithoutGroups overwrites r.trg again before calling start().
  void init() {
    WindowTest::init();
    folder->write(QStringLiteral("r.trg"), kRegatta);
  }

  // Three clicks on "Testlauf" pass the trial run's checks in order: no group chosen, then a
  // target name equal to the open file, then a valid name that fills the counts.
  void splitTrial() {
    const auto window = start();
    gui::TTRGFileSplit* split = openSplitWindow(*window);
    QVERIFY(split != nullptr);
    // The target name field starts out holding the name of the file that is open.
    QCOMPARE(child<QLineEdit>(*split, "newFile")->text(), QStringLiteral("r.trg"));
    child<QPushButton>(*split, "Testlauf")->click();
    QCOMPARE(dialogs->messages, QStringList{QStringLiteral("No group selected")});
    // Row 1 of the group list is chosen. The trial below reports 3 participants in the regatta and
    // 2 in this group.
    child<QListWidget>(*split, "groups")->setCurrentRow(1);
    child<QPushButton>(*split, "Testlauf")->click();
    // The target is still r.trg, which exists, so the trial is refused and the message ends with
    // the full path.
    QCOMPARE(dialogs->messages.last(),
             QStringLiteral("Datei existiert bereits!\n") + folder->path(QStringLiteral("r.trg")));
    child<QLineEdit>(*split, "newFile")->setText(QStringLiteral("yardstick.trg"));
    child<QPushButton>(*split, "Testlauf")->click();
    QCOMPARE(child<QLabel>(*split, "total")->text(), QStringLiteral("Gesamt Teilnehmer: 3"));
    QCOMPARE(child<QLabel>(*split, "inGroup")->text(), QStringLiteral("Anzahl Teilnehmer: 2"));
    // The count labels are shown only once a trial has run.
    QVERIFY(!child<QLabel>(*split, "total")->isHidden());
  }

  void splitOpensTheNewFileAndKeepsTheOldOnesChanges() {
    const auto window = start();
    // This edit is made only in memory. The slot later finds it in r.trg on disk, because the
    // queued Yes answers the question about saving before the file is left.
    window->store().Setkey(u"M 2", u"SegelNr", 0, 0, QStringLiteral("222"));
    gui::TTRGFileSplit* split = openSplitWindow(*window);
    QVERIFY(split != nullptr);
    child<QListWidget>(*split, "groups")->setCurrentRow(1);
    // The name is given without an extension, and both the message and the store's file name end
    // in ".trg", so the window adds the extension.
    child<QLineEdit>(*split, "newFile")->setText(QStringLiteral("yardstick"));
    child<QCheckBox>(*split, "openAfterSplit")->setChecked(true);
    dialogs->threeWay = {gui::Answer::Yes};  // save the changes of r.trg before leaving it
    child<QPushButton>(*split, "StartSplit")->click();
    const QString original = folder->path(QStringLiteral("r.trg"));
    const QString splitFile = folder->path(QStringLiteral("yardstick.trg"));
    // The single message lists the original file, the split file and the file now opened, which is
    // the split file again.
    QCOMPARE(dialogs->messages, QStringList{QStringLiteral("Datei gesplitet!\nOrginaldatei: ") + original +
                                            QStringLiteral("\nSplittdatei: ") + splitFile +
                                            QStringLiteral("\nDatei wird geöffnet: ") + splitFile});
    // The store now points at the split file. M 1 is absent there because it is not in the chosen
    // group, while M 2 keeps its unsaved edit.
    QCOMPARE(window->store().filename(), splitFile);
    QVERIFY(!window->store().document().hasSection(u"M 1"));
    QCOMPARE(window->store().Getkey(u"M 2", u"SegelNr"), QStringLiteral("222"));
    // On disk the original keeps both M 1 and the edit that was saved before the switch.
    QVERIFY(folder->read(QStringLiteral("r.trg")).contains("SegelNr=222"));
    QVERIFY(folder->read(QStringLiteral("r.trg")).contains("[M 1]"));
    // No subwindow is left, so the split window closed itself after the file was switched.
    QCOMPARE(window->mdiArea().subWindowList().size(), 0);
  }

  void splitWithoutGroups() {
    // The file has only the STAMMDATEN section, so the window reports "keine Gruppen!" as soon as
    // it opens and hides its start button.
    folder->write(QStringLiteral("r.trg"), "[STAMMDATEN]\r\n");
    const auto window = start();
    gui::TTRGFileSplit* split = openSplitWindow(*window);
    QVERIFY(split != nullptr);
    QCOMPARE(dialogs->messages, QStringList{QStringLiteral("keine Gruppen!")});
    QVERIFY(child<QPushButton>(*split, "StartSplit")->isHidden());
  }

  void copyAndDeleteRaces() {
    const auto window = start();
    core::TData_RaceFile& store = window->store();
    // The dialog is built directly on the store and the dialog recorder. Its two radio buttons
    // switch between copy mode and delete mode.
    gui::TTRGcopydeleteRace dialog(store, *dialogs);
    auto* source = child<QListWidget>(dialog, "source");
    auto* target = child<QListWidget>(dialog, "target");
    // Before any mode is chosen, the panel holding the race lists is hidden.
    QVERIFY(source->parentWidget()->isHidden());
    // Each race is listed as "number:name". Row 1 is race 2.
    QCOMPARE(source->count(), 3);
    QCOMPARE(source->item(1)->text(), QStringLiteral("2:2. Wettfahrt"));

    child<QRadioButton>(dialog, "copy")->setChecked(true);
    QVERIFY(!source->parentWidget()->isHidden());
    QVERIFY(child<QPushButton>(dialog, "Loeschen")->isHidden());
    source->setCurrentRow(0);
    target->setCurrentRow(0);
    child<QPushButton>(dialog, "Kopieren")->click();
    // Source and target are both row 0, the same race, so the copy is refused without a question.
    QCOMPARE(dialogs->messages, QStringList{QStringLiteral("nicht möglich ?")});
    target->setCurrentRow(2);
    // Target row 2 is race 3. One Yes is queued for the confirmation, and the copy is then checked
    // through M 1's race-3 Zielzeit.
    dialogs->yesNo = {true};
    child<QPushButton>(dialog, "Kopieren")->click();
    QCOMPARE(dialogs->questions.last(), QStringLiteral("1:1. Wettfahrt\nKopieren \n3:3. Wettfahrt?"));
    QCOMPARE(store.Getkey(u"M 1", u"Zielzeit", 3, 0), QStringLiteral("10:40:00"));
    QCOMPARE(dialogs->messages.last(), QStringLiteral("Wettfahrt kopiert"));

    // Delete mode hides the copy button and the target list.
    child<QRadioButton>(dialog, "remove")->setChecked(true);
    QVERIFY(child<QPushButton>(dialog, "Kopieren")->isHidden());
    QVERIFY(target->isHidden());
    // With nothing selected, "Loeschen" only reports that no race is chosen.
    source->clearSelection();
    child<QPushButton>(dialog, "Loeschen")->click();
    QCOMPARE(dialogs->messages.last(), QStringLiteral("Keine Wettfahrt ausgewählt ?"));
    source->setCurrentRow(1);
    // Two answers are queued. The first click gets No, so M 1's race-2 status stays DNF; the
    // second click gets Yes and clears it.
    dialogs->yesNo = {false, true};
    child<QPushButton>(dialog, "Loeschen")->click();
    QCOMPARE(store.Getkey(u"M 1", u"Status", 2, 0), QStringLiteral("DNF"));
    child<QPushButton>(dialog, "Loeschen")->click();
    QCOMPARE(store.Getkey(u"M 1", u"Status", 2, 0), QString());
    QCOMPARE(dialogs->messages.last(), QStringLiteral("Wettfahrt gelöscht"));
  }

  void regattaFileList() {
    const core::IniFile settings(folder->path(QStringLiteral("trg.ini")));
    // The dialog edits the regatta file list kept in the trg.ini settings. The test folder is
    // passed in as its directory.
    gui::TTRGtrgFiles dialog(settings, *dialogs, shell, folder->path());
    auto* files = child<QListWidget>(dialog, "files");
    // The list stays disabled while it has no files.
    QVERIFY(!files->isEnabled());
    // The recorder hands back three paths to the file dialog that "Hinzufuegen" opens, and adding
    // them enables the list.
    dialogs->files = {{QStringLiteral("/r/a.trg"), QStringLiteral("/r/b.trg"), QStringLiteral("/r/c.trg")}};
    child<QPushButton>(dialog, "Hinzufuegen")->click();
    QVERIFY(files->isEnabled());
    child<QPushButton>(dialog, "Entfernen")->click();
    QCOMPARE(dialogs->messages, QStringList{QStringLiteral("Keine Datei markiert !")});
    // Rows 0 and 2 are removed together. The settings read back at once with only b.trg, without
    // any further save step.
    files->item(0)->setSelected(true);
    files->item(2)->setSelected(true);
    child<QPushButton>(dialog, "Entfernen")->click();
    QCOMPARE(core::ReadRegattaFileList(settings), QStringList{QStringLiteral("/r/b.trg")});
  }
};

TRG_GUI_TEST(FileToolsTest);

}  // namespace trg::test

#include "test_file_tool_windows.moc"
