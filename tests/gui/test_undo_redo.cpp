// "Bearbeiten" > "Rückgängig" and "Wiederholen" act on the last change sets
// since the file was opened, whichever window made them, and every open
// window shows the result at once; each undo and redo is a change set of
// the journal itself.
#include "window_test.h"

#include "core/journal/journal_file.h"
#include "gui/app/TRG_Main.h"
#include "gui/groups/TRG_Gruppen.h"
#include "gui/races/TRG_Wettfahrt.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QMdiArea>
#include <QTest>

namespace trg::test {
namespace {

// One group starting at 10:00, three boats.
const QByteArray kStartedRegatta =
    "[STAMMDATEN]\r\nregatta=Sommerpreis\r\nanzahl_wettfahrten=1\r\nwettfahrtstart=\xFF"
    "10:00:00\r\n\r\n"
    "[G 1]\r\nName=Opti\r\nWertungsart=Yardstick\r\nfreigabe=\xFFY\r\nRelStartzeit=\xFF"
    "00:00:00\r\n\r\n"
    "[M 1]\r\nNation=AUT\r\nSegelNr=466\r\nClassesAssignedToYacht=G 1;\r\nParticipationsOfYacht=\xFFG 1\r\n\r\n"
    "[M 2]\r\nNation=GER\r\nSegelNr=102\r\nClassesAssignedToYacht=G 1;\r\nParticipationsOfYacht=\xFFG 1\r\n\r\n"
    "[M 3]\r\nNation=GER\r\nSegelNr=12\r\nClassesAssignedToYacht=G 1;\r\nParticipationsOfYacht=\xFFG 1\r\n\r\n"
    "[Counter]\r\nMeldungen=3\r\nGruppen=1\r\n\r\n"
    "[FormatConversions]\r\nClassAndParticipationAssignments=DONE\r\nCertificatesIMSORCunificationV2=DONE\r\n\r\n";

// Triggers the main window's action whose object name is `command`, then looks up the child window
// of type `Window` in the MDI area. The action must exist. The window may be null, so each caller
// checks it with QVERIFY before using it.
template <class Window>
Window* openWindow(gui::TTRGMain& main, const QString& command) {
  main.findChild<QAction*>(command)->trigger();
  return childWindow<Window>(main.mdiArea());
}

// Counts how many of the three entries M 1 to M 3 hold a non-empty "Zielzeit" at indices 1 and 0.
// For example, it is 1 right after one boat is finished, and 0 again once that finish is undone.
int finishedBoats(const core::TData_RaceFile& store) {
  int finished = 0;
  for (const QString& id : {u"M 1"_qs, u"M 2"_qs, u"M 3"_qs}) {
    finished += store.Getkey(id, u"Zielzeit", 1, 0).isEmpty() ? 0 : 1;
  }
  return finished;
}

}  // namespace

class UndoRedoTest : public WindowTest {
  Q_OBJECT

 private:
  // Fixes the clock at 11:00:00, so any time that finishing a boat records is known in advance;
  // the working-copy check for "11:00:00" relies on this.
  gui::MainWindowContext context() override {
    gui::MainWindowContext context = WindowTest::context();
    context.clock = [] { return QDateTime(QDate(2026, 6, 1), QTime(11, 0, 0)); };
    return context;
  }

 private Q_SLOTS:
  // Makes two changes in two windows, undoes both in reverse order, redoes one, and then checks
  // the store, both windows, the working copy and the journal.
  void undoAndRedoActAcrossWindows() {
    const auto main = start(kStartedRegatta);
    core::TData_RaceFile& store = main->store();
    auto* race = openWindow<gui::TTRGWettfahrt>(*main, QStringLiteral("Wettfahrt"));
    QVERIFY(race != nullptr);
    auto* unplaced = child<QListView>(*race, QStringLiteral("unplaced"));
    // Saved before finishing, so the undo can be checked against the full number of unplaced
    // boats.
    const int boats = unplaced->model()->rowCount();
    // Selecting the first unplaced boat and pressing Return finishes it, which writes one
    // "Zielzeit".
    unplaced->setCurrentIndex(unplaced->model()->index(0, 0));
    QTest::keyClick(unplaced, Qt::Key_Return);
    QCOMPARE(finishedBoats(store), 1);

    auto* groups = openWindow<gui::TTRGGruppen>(*main, QStringLiteral("Gruppen"));
    QVERIFY(groups != nullptr);
    auto* method = child<QComboBox>(*groups, QStringLiteral("Wertungsart"));
    // Setting the index alone does not emit `activated` in Qt, so the test emits it to act like a
    // user's choice of "Class".
    const int classIndex = method->findText(QStringLiteral("Class"));
    method->setCurrentIndex(classIndex);
    Q_EMIT method->activated(classIndex);
    QCOMPARE(store.Getkey(u"G 1", u"Wertungsart"), QStringLiteral("Class"));

    QAction* undo = main->findChild<QAction*>(QStringLiteral("Rückgängig"));
    QAction* redo = main->findChild<QAction*>(QStringLiteral("Wiederholen"));
    QVERIFY(undo != nullptr && redo != nullptr);
    QCOMPARE(undo->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    QCOMPARE(redo->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Y));

    undo->trigger();  // the groups window's change, the last one
    QCOMPARE(store.Getkey(u"G 1", u"Wertungsart"), QStringLiteral("Yardstick"));
    // The combo box in the groups window shows the restored value without being reloaded.
    QCOMPARE(method->currentText(), QStringLiteral("Yardstick"));
    QCOMPARE(finishedBoats(store), 1);

    undo->trigger();  // then the race window's finish, shown there at once
    QCOMPARE(finishedBoats(store), 0);
    QCOMPARE(unplaced->model()->rowCount(), boats);

    // Redo restores only the most recently undone change, the finish, so the scoring method stays
    // "Yardstick".
    redo->trigger();
    QCOMPARE(finishedBoats(store), 1);
    QCOMPARE(unplaced->model()->rowCount(), boats - 1);
    QCOMPARE(store.Getkey(u"G 1", u"Wertungsart"), QStringLiteral("Yardstick"));

    // Each step is in the working copy and the journal at once.
    QVERIFY(folder->read(QStringLiteral("r.~trg")).contains("11:00:00"));
    // The journal is read back from its file beside the regatta file, not from memory.
    const core::JournalRead read = core::ReadJournal(core::JournalPath(store.filename()));
    const std::vector<core::ChangeSet>& sets = read.journal.sets;
    // At least five sets: the finish, the method change, two undos and one redo.
    QVERIFY(sets.size() >= 5);
    // The last three sets are in the order the actions were triggered: Undo, Undo, Redo.
    QCOMPARE(sets[sets.size() - 3].kind, core::ChangeKind::Undo);
    QCOMPARE(sets[sets.size() - 2].kind, core::ChangeKind::Undo);
    QCOMPARE(sets.back().kind, core::ChangeKind::Redo);
    // The first undo's source names the command and ends with the key it reset; the message shows
    // the actual source if the check fails.
    QVERIFY2(sets[sets.size() - 3].source.startsWith(u"Rückgängig: "_qs) &&
                 sets[sets.size() - 3].source.endsWith(u": Wertungsart"_qs),
             qPrintable(sets[sets.size() - 3].source));
    QVERIFY2(sets.back().source.startsWith(u"Wiederholen: "_qs) && sets.back().source.contains(u": Zielzeit"_qs),
             qPrintable(sets.back().source));
  }

  // While a line edit has focus, the main window's "Rückgängig" takes back the typed text and
  // leaves the journal alone.
  void aTextFieldKeepsItsOwnUndo() {
    const auto main = start(kStartedRegatta);
    auto* groups = openWindow<gui::TTRGGruppen>(*main, QStringLiteral("Gruppen"));
    QVERIFY(groups != nullptr);
    auto* field = groups->findChild<QLineEdit*>();
    QVERIFY(field != nullptr);
    field->setFocus();
    const QString before = field->text();
    field->insert(QStringLiteral("xyz"));
    main->findChild<QAction*>(QStringLiteral("Rückgängig"))->trigger();
    QCOMPARE(field->text(), before);
  }
};

TRG_GUI_TEST(UndoRedoTest);

}  // namespace trg::test

#include "test_undo_redo.moc"
