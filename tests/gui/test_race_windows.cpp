// The road of a race office through the groups and race windows: a group,
// its start, finishes by the clock, a code, a corrected time, and the series
// the engine computes from the file afterwards; the race definition grid.
#include "window_test.h"

#include "core/scoring/series_calculation.h"
#include "core/scoring/single_race.h"
#include "gui/app/TRG_Main.h"
#include "gui/groups/TRG_Gruppen.h"
#include "gui/races/TRG_Wettfahrt.h"
#include "gui/races/TRG_WettfahrtDefinition.h"
#include "gui/races/TRG_wettf_korrektur.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <utility>

namespace trg::test {
namespace {

// Four boats of one group still to be created ("G 1"), two races.
const QByteArray kEmptyRegatta =
    "[STAMMDATEN]\r\nregatta=Sommerpreis\r\nanzahl_wettfahrten=2\r\n\r\n"
    "[M 1]\r\nSegelNr=11\r\nClassesAssignedToYacht=G 1;\r\nParticipationsOfYacht=\xFFG 1\xFFG 1\r\n\r\n"
    "[M 2]\r\nSegelNr=22\r\nClassesAssignedToYacht=G 1;\r\nParticipationsOfYacht=\xFFG 1\xFFG 1\r\n\r\n"
    "[M 3]\r\nSegelNr=33\r\nClassesAssignedToYacht=G 1;\r\nParticipationsOfYacht=\xFFG 1\xFFG 1\r\n\r\n"
    "[M 4]\r\nSegelNr=44\r\nClassesAssignedToYacht=G 1;\r\nParticipationsOfYacht=\xFFG 1\xFFG 1\r\n\r\n"
    "[Counter]\r\nMeldungen=4\r\nGruppen=0\r\n\r\n"
    "[FormatConversions]\r\nClassAndParticipationAssignments=DONE\r\nCertificatesIMSORCunificationV2=DONE\r\n\r\n";

// One group starting at 10:00, six boats whose sail numbers share digits.
const QByteArray kFinishLineRegatta =
    "[STAMMDATEN]\r\nregatta=Sommerpreis\r\nanzahl_wettfahrten=1\r\nwettfahrtstart=\xFF"
    "10:00:00\r\n\r\n"
    "[G 1]\r\nName=Opti\r\nWertungsart=Yardstick\r\nfreigabe=\xFFY\r\nRelStartzeit=\xFF"
    "00:00:00\r\n\r\n"
    "[M 1]\r\nNation=AUT\r\nSegelNr=466\r\nClassesAssignedToYacht=G 1;\r\nParticipationsOfYacht=\xFFG 1\r\n\r\n"
    "[M 2]\r\nNation=AUT\r\nSegelNr=4661\r\nClassesAssignedToYacht=G 1;\r\nParticipationsOfYacht=\xFFG 1\r\n\r\n"
    "[M 3]\r\nNation=GER\r\nSegelNr=102\r\nClassesAssignedToYacht=G 1;\r\nParticipationsOfYacht=\xFFG 1\r\n\r\n"
    "[M 4]\r\nNation=GER\r\nSegelNr=104\r\nClassesAssignedToYacht=G 1;\r\nParticipationsOfYacht=\xFFG 1\r\n\r\n"
    "[M 5]\r\nNation=GER\r\nSegelNr=12\r\nClassesAssignedToYacht=G 1;\r\nParticipationsOfYacht=\xFFG 1\r\n\r\n"
    "[M 6]\r\nNation=GER\r\nSegelNr=120\r\nClassesAssignedToYacht=G 1;\r\nParticipationsOfYacht=\xFFG 1\r\n\r\n"
    "[Counter]\r\nMeldungen=6\r\nGruppen=1\r\n\r\n"
    "[FormatConversions]\r\nClassAndParticipationAssignments=DONE\r\nCertificatesIMSORCunificationV2=DONE\r\n\r\n";

// Returns the UserRole data of the first selected row, the entry's section such as "M 4". Returns
// an empty string when nothing is selected.
QString selectedEntry(const QTableView& table) {
  const QModelIndexList rows = table.selectionModel()->selectedRows();
  return rows.isEmpty() ? QString() : rows.front().data(Qt::UserRole).toString();
}

// Counts the top-level rows of the view's model.
int rowCount(const QAbstractItemView& view) { return view.model()->rowCount(); }

// Makes column 0 of the row current, which is the row a Return key then acts on.
void setCurrentRow(QAbstractItemView& view, int row) { view.setCurrentIndex(view.model()->index(row, 0)); }

// The command must name an existing action. Callers check the returned window for null.
template <class Window>
Window* openWindow(gui::TTRGMain& main, const QString& command) {
  main.findChild<QAction*>(command)->trigger();
  return childWindow<Window>(main.mdiArea());
}

}  // namespace

// Race and group windows run against a clock the test sets, so every finish time is known in
// advance.
class RaceWindowsTest : public WindowTest {
  Q_OBJECT

 private:
  // The time the windows read as now. Tests move it forward before each finish.
  QDateTime now;

  // Hands the windows a clock that returns the member now. The lambda captures this, so the clock
  // follows every change a test makes.
  gui::MainWindowContext context() override {
    gui::MainWindowContext context = WindowTest::context();
    context.clock = [this] { return now; };
    return context;
  }

 private Q_SLOTS:
  void init() {
    WindowTest::init();
    // Each test starts at 11:00:00 on one fixed day.
    now = QDateTime(QDate(2026, 6, 1), QTime(11, 0, 0));
  }

  void raceOfficeRoad() {
    const auto main = start(kEmptyRegatta);
    core::TData_RaceFile& store = main->store();

    // Builds the race office's path step by step on one store, checking each write as it lands.
    auto* groups = openWindow<gui::TTRGGruppen>(*main, QStringLiteral("Gruppen"));
    QVERIFY(groups != nullptr);
    // The name answered to the text prompt that Neu shows.
    dialogs->texts = {QStringLiteral("Opti")};
    child<QPushButton>(*groups, QStringLiteral("Neu"))->click();
    QCOMPARE(dialogs->textCaptions, QStringList{QStringLiteral("TalvoNG ng Gruppe Neu")});
    QCOMPARE(store.Getkey(u"G 1", u"Name"), QStringLiteral("Opti"));
    auto* method = child<QComboBox>(*groups, QStringLiteral("Wertungsart"));
    // A new group starts with Yardstick scoring.
    QCOMPARE(method->currentText(), QStringLiteral("Yardstick"));
    const int classIndex = method->findText(QStringLiteral("Class"));
    method->setCurrentIndex(classIndex);
    // setCurrentIndex alone does not emit activated, which Qt sends only for a user's choice. The
    // test emits it to reach the handler that writes Wertungsart.
    Q_EMIT method->activated(classIndex);
    QCOMPARE(store.Getkey(u"G 1", u"Wertungsart"), QStringLiteral("Class"));

    groups->showStartTimes();
    auto* startTimes = child<QTableWidget>(*groups, QStringLiteral("startTimes"));
    // Five rows of start times. The cell at row 3, column 1 is written to wettfahrtstart of race
    // 1.
    QCOMPARE(startTimes->rowCount(), 5);
    startTimes->item(3, 1)->setText(QStringLiteral("10:30:00"));
    QCOMPARE(store.Getkey(u"STAMMDATEN", u"wettfahrtstart", 1, 0), QStringLiteral("10:30:00"));

    auto* race = openWindow<gui::TTRGWettfahrt>(*main, QStringLiteral("Wettfahrt"));
    QVERIFY(race != nullptr);
    auto* unplaced = child<QListView>(*race, QStringLiteral("unplaced"));
    // All four boats start unplaced.
    QCOMPARE(rowCount(*unplaced), 4);
    // Each pass moves the clock on a minute and presses Return on the top row, so M 1 to M 3
    // finish at 11:01, 11:02 and 11:03 as the list shrinks.
    for (int boat = 0; boat < 3; ++boat) {
      now = now.addSecs(60);
      setCurrentRow(*unplaced, 0);
      QTest::keyClick(unplaced, Qt::Key_Return);
    }
    QCOMPARE(store.Getkey(u"M 1", u"Zielzeit", 1, 0), QStringLiteral("11:01:00"));
    QCOMPARE(store.Getkey(u"M 3", u"Zielzeit", 1, 0), QStringLiteral("11:03:00"));
    // Each finish is in the working copy at once, so a crash now loses none.
    core::StandardErrorReporter reporter;
    // Reads the working copy from disk on its own, apart from the window's store.
    const auto workingCopy = core::TData_RaceFile::openDetached(store.workfilename(), reporter);
    QVERIFY(workingCopy.store != nullptr);
    QCOMPARE(workingCopy.store->Getkey(u"M 3", u"Zielzeit", 1, 0), QStringLiteral("11:03:00"));
    // Only M 4 is left.
    QCOMPARE(rowCount(*unplaced), 1);
    setCurrentRow(*unplaced, 0);
    child<QPushButton>(*race, QStringLiteral("DNF"))->click();
    QCOMPARE(store.Getkey(u"M 4", u"Status", 1, 0), QStringLiteral("DNF"));

    // The first boat's time was taken a minute late: corrected by hand.
    auto* placed = child<QTableView>(*race, QStringLiteral("placed"));
    // The DNF boat is counted among the placed rows.
    QCOMPARE(rowCount(*placed), 4);
    // The row for M 1 is found by its id, not by its position.
    for (int row = 0; row < rowCount(*placed); ++row) {
      if (placed->model()->index(row, 0).data(Qt::UserRole).toString() == u"M 1") {
        placed->selectRow(row);
      }
    }
    // The answer is prepared before COR opens the dialog, because that dialog runs modally.
    answerModal<gui::TTRGWf_Korrektur>([](gui::TTRGWf_Korrektur& dialog) {
      child<QLineEdit>(dialog, QStringLiteral("time"))->setText(QStringLiteral("11:04:00"));
      child<QPushButton>(dialog, QStringLiteral("Uebernehmen"))->click();
    });
    child<QPushButton>(*race, QStringLiteral("COR"))->click();
    QCOMPARE(store.Getkey(u"M 1", u"Zielzeit", 1, 0), QStringLiteral("11:04:00"));

    // A mistyped time is refused and the finish stays.
    answerModal<gui::TTRGWf_Korrektur>([](gui::TTRGWf_Korrektur& dialog) {
      // "11:9" does not read as a time. Übernehmen therefore leaves the dialog open, and Abbrechen
      // closes it.
      child<QLineEdit>(dialog, QStringLiteral("time"))->setText(QStringLiteral("11:9"));
      child<QPushButton>(dialog, QStringLiteral("Uebernehmen"))->click();
      QVERIFY(dialog.isVisible());
      child<QPushButton>(dialog, QStringLiteral("Abbrechen"))->click();
    });
    child<QPushButton>(*race, QStringLiteral("COR"))->click();
    // One error for the refused time; the corrected 11:04:00 stays.
    QCOMPARE(dialogs->errors.size(), 1);
    QCOMPARE(store.Getkey(u"M 1", u"Zielzeit", 1, 0), QStringLiteral("11:04:00"));

    core::gDataType data;
    core::gErgType results;
    // An empty string means the calculation succeeded. By time, M 2 (11:02) comes before M 3
    // (11:03) and M 1 (11:04), and the DNF M 4 comes last.
    QCOMPARE(core::SeriesCalculation(store, QStringLiteral("G 1"), QString(), QStringLiteral("1"), data, results),
             QString());
    QStringList order;
    for (const core::gErgInhType& boat : results) {
      order.append(boat.ID);
    }
    QCOMPARE(order, (QStringList{"M 2", "M 3", "M 1", "M 4"}));

    // Everything taken is in the working copy already.
    QVERIFY(!store.IsChangedSinceLastFlush());
  }

  // The keyboard alone at the finish line: number, Enter, five times, and
  // exactly the boats typed are timed, in that order.
  void sailNumbersTypedWithEnterTimeExactlyTheBoatsTyped() {
    // Six boats whose sail numbers overlap test the matching of typed text.
    const auto main = start(kFinishLineRegatta);
    // Hidden before it goes, as the program closes it: the windows let go of the regatta first.
    const auto hideFirst = qScopeGuard([&main] { main->hide(); });
    // The window must be active for focusWidget to report the search field.
    main->show();
    main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main.get()));
    const core::TData_RaceFile& store = main->store();
    auto* race = openWindow<gui::TTRGWettfahrt>(*main, QStringLiteral("Wettfahrt"));
    QVERIFY(race != nullptr);
    auto* search = child<QLineEdit>(*race, QStringLiteral("search"));
    auto* placed = child<QTableView>(*race, QStringLiteral("placed"));
    // Opening the race window puts focus in the search field.
    QCOMPARE(QApplication::focusWidget(), search);

    // Two boats match and neither is "10": nothing is timed, the text stays.
    QTest::keyClicks(search, QStringLiteral("10"));
    // "10" is part of both 102 and 104 without being either, so Return times nothing.
    QTest::keyClick(search, Qt::Key_Return);
    QCOMPARE(search->text(), QStringLiteral("10"));
    QCOMPARE(rowCount(*placed), 0);
    // Select all, then Backspace, empties the field the way a user would.
    QTest::keyClick(search, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(search, Qt::Key_Backspace);

    // Pairs of typed text and the entry it must time. "466" picks M 1 although 4661 contains it.
    // The nation prefix, with or without a space and in any case, still finds the boat. "12" picks
    // M 5 over 120.
    const std::pair<const char*, const char*> typedAndTimed[] = {
        {"104", "M 4"}, {"466", "M 1"}, {"aut 4661", "M 2"}, {"GER102", "M 3"}, {"12", "M 5"}};
    for (const auto& [typed, timed] : typedAndTimed) {
      QCOMPARE(QApplication::focusWidget(), search);
      now = now.addSecs(60);
      // Keys go to whatever has focus, so a lost focus shows up as a wrong or missing finish.
      QTest::keyClicks(QApplication::focusWidget(), QLatin1String(typed));
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
      // After each finish the field is empty for the next number.
      QCOMPARE(search->text(), QString());
      QCOMPARE(selectedEntry(*placed), QLatin1String(timed));
    }
    QStringList times;
    for (const char* entry : {"M 4", "M 1", "M 2", "M 3", "M 5", "M 6"}) {
      times.append(store.Getkey(QString::fromLatin1(entry), u"Zielzeit", 1, 0));
    }
    // One minute per boat from 11:00 in the order typed. M 6 was never typed and has no time.
    QCOMPARE(times, (QStringList{"11:01:00", "11:02:00", "11:03:00", "11:04:00", "11:05:00", ""}));

    // The boat just timed is the one a code acts on.
    child<QPushButton>(*race, QStringLiteral("DSQ"))->click();
    // DSQ applies to M 5, the last boat timed, and focus goes back to the search field.
    QCOMPARE(store.Getkey(u"M 5", u"Status", 1, 0), QStringLiteral("DSQ"));
    QCOMPARE(QApplication::focusWidget(), search);
    QVERIFY(dialogs->messages.isEmpty());
  }

  // The office types "102", Enter, "104", Enter within one second while the
  // window is still busy with the first: the second boat gets the time its
  // Enter went down, and the class group ranks them as typed, not tied.
  void finishesAreStampedWhenEnterWentDownAndKeepTheOrderTyped() {
    // Class scoring ranks by time, so equal times would tie unless the places break the tie.
    QByteArray regatta = kFinishLineRegatta;
    regatta.replace("Wertungsart=Yardstick", "Wertungsart=Class");
    const auto main = start(regatta);
    const core::TData_RaceFile& store = main->store();
    auto* race = openWindow<gui::TTRGWettfahrt>(*main, QStringLiteral("Wettfahrt"));
    QVERIFY(race != nullptr);
    auto* search = child<QLineEdit>(*race, QStringLiteral("search"));
    // Sends only a key press, carrying an explicit millisecond timestamp, as the event the window
    // reads its Enter time from.
    const auto enterStamped = [search](quint64 stamp) {
      QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
      press.setTimestamp(stamp);
      QApplication::sendEvent(search, &press);
    };
    // The clock shows 11:00:00.300 when the first Enter at stamp 50000 is handled.
    now = QDateTime(QDate(2026, 6, 1), QTime(11, 0, 0, 300));
    QTest::keyClicks(search, QStringLiteral("102"));
    enterStamped(50'000);
    // Handled 3.1 s late, pressed 0.4 s after the first.
    now = QDateTime(QDate(2026, 6, 1), QTime(11, 0, 3, 400));
    QTest::keyClicks(search, QStringLiteral("104"));
    enterStamped(50'400);
    QCOMPARE(store.Getkey(u"M 3", u"Zielzeit", 1, 0), QStringLiteral("11:00:00"));
    QCOMPARE(store.Getkey(u"M 4", u"Zielzeit", 1, 0), QStringLiteral("11:00:00"));
    // The places follow the order typed and break the tie in seconds.
    QCOMPARE(store.Getkey(u"M 3", u"Zielplatz", 1, 0), QStringLiteral("1"));
    QCOMPARE(store.Getkey(u"M 4", u"Zielplatz", 1, 0), QStringLiteral("2"));
    auto* placed = child<QTableView>(*race, QStringLiteral("placed"));
    QCOMPARE(rowCount(*placed), 2);
    QCOMPARE(placed->model()->index(0, 0).data(Qt::UserRole).toString(), QStringLiteral("M 3"));
    // The boat timed last is the selected one.
    QCOMPARE(selectedEntry(*placed), QStringLiteral("M 4"));

    core::wDataType data;
    core::wErgType results;
    QCOMPARE(core::SingleRaceCalculation(store, QStringLiteral("G 1"), {}, QStringLiteral("1"), data, results, true),
             QString());
    QStringList places;
    for (const core::wErgInhType& boat : results) {
      // Keeps only boats with a place and a time that are not status-only, which drops the four
      // untimed boats.
      if (boat.platz > 0 && !boat.flag_StatusOnlyNoTimes && boat.gesZeit >= 0) {
        places.append(boat.ID + u'=' + QString::number(boat.platz));
      }
    }
    // Ranked 1 and 2 as typed, not tied.
    QCOMPARE(places, (QStringList{"M 3=1", "M 4=2"}));
  }

  void aFinishBeforeTheStartIsTakenWithAWarning() {
    const auto main = start(kFinishLineRegatta);
    // Two minutes before the 10:00:00 start.
    now = QDateTime(QDate(2026, 6, 1), QTime(9, 58, 0));
    auto* race = openWindow<gui::TTRGWettfahrt>(*main, QStringLiteral("Wettfahrt"));
    auto* search = child<QLineEdit>(*race, QStringLiteral("search"));
    QTest::keyClicks(search, QStringLiteral("104"));
    QTest::keyClick(search, Qt::Key_Return);
    // The early time is still stored, and one message warns about it.
    QCOMPARE(main->store().Getkey(u"M 4", u"Zielzeit", 1, 0), QStringLiteral("09:58:00"));
    QCOMPARE(dialogs->messages.size(), 1);
    QVERIFY(dialogs->messages.front().contains(QStringLiteral("09:58:00 liegt vor dem Start 10:00:00")));
  }

  // Times no clock shows are refused where they are typed, and nothing is written.
  void timesThatDoNotReadAreRefused() {
    const auto main = start(kFinishLineRegatta);
    core::TData_RaceFile& store = main->store();
    // A finish for M 1 is set in advance, so the placed table has a row to correct.
    store.Setkey(u"M 1", u"Zielzeit", 1, 0, QStringLiteral("11:00:00"));
    auto* race = openWindow<gui::TTRGWettfahrt>(*main, QStringLiteral("Wettfahrt"));
    auto* search = child<QLineEdit>(*race, QStringLiteral("search"));
    // Prepares the time dialog: the time typed in must be refused, leaving the dialog open, and
    // Abbrechen then closes it.
    const auto typeInDetails = [](const QString& time) {
      answerModal<gui::TTRGWf_Korrektur>([time](gui::TTRGWf_Korrektur& dialog) {
        child<QLineEdit>(dialog, QStringLiteral("time"))->setText(time);
        child<QPushButton>(dialog, QStringLiteral("Uebernehmen"))->click();
        QVERIFY(dialog.isVisible());
        child<QPushButton>(dialog, QStringLiteral("Abbrechen"))->click();
      });
    };
    // A finish typed by hand.
    child<QCheckBox>(*race, QStringLiteral("pcTime"))->setChecked(false);
    // With pcTime off, Return asks for the time in the dialog, and the refused 25:61:00 leaves M 4
    // without a finish.
    typeInDetails(QStringLiteral("25:61:00"));
    QTest::keyClicks(search, QStringLiteral("104"));
    QTest::keyClick(search, Qt::Key_Return);
    QCOMPARE(store.Getkey(u"M 4", u"Zielzeit", 1, 0), QString());
    // A finish corrected.
    auto* placed = child<QTableView>(*race, QStringLiteral("placed"));
    // Row 0 is M 1, the only placed boat.
    placed->selectRow(0);
    typeInDetails(QStringLiteral("99:99:99"));
    child<QPushButton>(*race, QStringLiteral("COR"))->click();
    QCOMPARE(store.Getkey(u"M 1", u"Zielzeit", 1, 0), QStringLiteral("11:00:00"));
    // Each refusal quotes the text as typed and says that nothing was saved.
    QCOMPARE(dialogs->errors, (QStringList{"Keine gültige Zielzeit: \"25:61:00\"\nEs wurde nichts gespeichert.",
                                           "Keine gültige Zielzeit: \"99:99:99\"\nEs wurde nichts gespeichert."}));
    // The race start on the record page.
    child<QTabWidget>(*race, QStringLiteral("pages"))->setCurrentIndex(1);
    auto* startTime = child<QLineEdit>(*race, QStringLiteral("startTime"));
    // Typed over 10:00:00, passing through 20:00:00 and 25:00:00.
    startTime->setCursorPosition(0);
    // Typing from position 0 over 10:00:00 replaces six digits, giving 25:61:00.
    QTest::keyClicks(startTime, QStringLiteral("256100"));
    QTest::keyClick(startTime, Qt::Key_Return);
    // The refused start time is reported as a message, and both the store and the field return to
    // 10:00:00.
    QCOMPARE(dialogs->messages, QStringList{"Keine gültige Startzeit: \"25:61:00\"\nEs wurde nichts gespeichert."});
    QCOMPARE(store.Getkey(u"STAMMDATEN", u"wettfahrtstart", 1, 0), QStringLiteral("10:00:00"));
    QCOMPARE(startTime->text(), QStringLiteral("10:00:00"));
    startTime->setCursorPosition(0);
    // Four digits over 10:00:00 change only the hours and minutes, giving 10:30:00.
    QTest::keyClicks(startTime, QStringLiteral("1030"));
    QTest::keyClick(startTime, Qt::Key_Return);
    QCOMPARE(store.Getkey(u"STAMMDATEN", u"wettfahrtstart", 1, 0), QStringLiteral("10:30:00"));
    // The valid start time adds no message.
    QCOMPARE(dialogs->messages.size(), 1);
  }

  void placesInAPursuitRace() {
    const auto main = start(kEmptyRegatta);
    core::TData_RaceFile& store = main->store();
    // Marks race 2 as a pursuit race, and index 1 of the race box selects it.
    store.Setkey(u"STAMMDATEN", u"KanguruhStart", 2, 0, QStringLiteral("Y"));
    auto* race = openWindow<gui::TTRGWettfahrt>(*main, QStringLiteral("Wettfahrt"));
    QVERIFY(race != nullptr);
    child<QComboBox>(*race, QStringLiteral("races"))->setCurrentIndex(1);
    auto* unplaced = child<QListView>(*race, QStringLiteral("unplaced"));
    // Return is pressed on the last row each time, so M 4, M 3, M 2 and M 1 take places 1 to 4.
    for (int boat = 0; boat < 4; ++boat) {
      setCurrentRow(*unplaced, rowCount(*unplaced) - 1);
      QTest::keyClick(unplaced, Qt::Key_Return);
    }
    QCOMPARE(store.Getkey(u"M 4", u"Zielplatz", 2, 0), QStringLiteral("1"));
    QCOMPARE(store.Getkey(u"M 1", u"Zielplatz", 2, 0), QStringLiteral("4"));
    auto* placed = child<QTableView>(*race, QStringLiteral("placed"));
    placed->selectRow(1);
    // Deleting M 3 at place 2 moves each later boat up by one: M 2 goes from 3 to 2 and M 1 from 4
    // to 3.
    QTest::keyClick(placed, Qt::Key_Delete);
    QCOMPARE(store.Getkey(u"M 3", u"Zielplatz", 2, 0), QString());
    QCOMPARE(store.Getkey(u"M 2", u"Zielplatz", 2, 0), QStringLiteral("2"));
    QCOMPARE(store.Getkey(u"M 1", u"Zielplatz", 2, 0), QStringLiteral("3"));
  }

  void groupsAreRenamedMovedAndDeletedAndAGroupWithoutAMethodIsAskedAbout() {
    const auto main = start(kEmptyRegatta);
    core::TData_RaceFile& store = main->store();
    auto* groups = openWindow<gui::TTRGGruppen>(*main, QStringLiteral("Gruppen"));
    QVERIFY(groups != nullptr);
    // Three answers in order: two new group names, then the new name for Umbenennen.
    dialogs->texts = {QStringLiteral("Opti"), QStringLiteral("Laser"), QStringLiteral("ILCA 7")};
    child<QPushButton>(*groups, QStringLiteral("Neu"))->click();
    child<QPushButton>(*groups, QStringLiteral("Neu"))->click();
    // Renames the group just created, G 2, from Laser to ILCA 7.
    child<QPushButton>(*groups, QStringLiteral("Umbenennen"))->click();
    QCOMPARE(store.Getkey(u"G 2", u"Name"), QStringLiteral("ILCA 7"));
    auto* list = child<QListWidget>(*groups, QStringLiteral("groups"));
    // Moving it up puts ILCA 7 first and keeps it current.
    child<QPushButton>(*groups, QStringLiteral("up"))->click();
    QCOMPARE(list->item(0)->text(), QStringLiteral("ILCA 7"));
    QCOMPARE(list->currentItem()->text(), QStringLiteral("ILCA 7"));

    // Clears G 1's scoring method, so closing the window asks about it.
    store.Setkey(u"G 1", u"Wertungsart", 0, 0, QString());
    dialogs->yesNo = {false};
    // Declining keeps the window open, warns, and selects the group without a method.
    QVERIFY(!groups->close());
    QVERIFY(dialogs->messages.contains(QStringLiteral("ACHTUNG Gruppe hat keine  ? Opti!")));
    QCOMPARE(list->currentItem()->text(), QStringLiteral("Opti"));

    dialogs->yesNo = {true};
    child<QPushButton>(*groups, QStringLiteral("Löschen"))->click();
    // With Yes the current group, Opti, is deleted and its section removed.
    QCOMPARE(dialogs->questions.last(), QStringLiteral("Soll die Gruppe gelöscht werden ?\rOpti"));
    QVERIFY(!store.document().hasSection(u"G 1"));
    QCOMPARE(list->count(), 1);
    // With no group lacking a method, the window closes.
    QVERIFY(groups->close());
  }

  void groupsWindowButtonsKeepTheirCaptionsAtTheLargestFont() {
    const auto main = start(kEmptyRegatta);
    auto* groups = openWindow<gui::TTRGGruppen>(*main, QStringLiteral("Gruppen"));
    QVERIFY(groups != nullptr);
    // 18 pt is the largest size the font window offers.
    QFont large = groups->font();
    large.setPointSize(18);
    groups->setFont(large);
    for (const QString& caption : {QStringLiteral("Auto. Gruppenzuordnung"), QStringLiteral("PickUp Wertung")}) {
      auto* button = child<QPushButton>(*groups, caption);
      // Each button must be wider than its caption at that size.
      QVERIFY2(button->minimumWidth() > QFontMetrics(large).horizontalAdvance(caption), qPrintable(caption));
    }
  }

  void raceDefinitionGridRefusesToCloseOnAnInvalidDate() {
    const auto main = start(kEmptyRegatta);
    core::TData_RaceFile& store = main->store();
    auto* definition = openWindow<gui::TTRGWettfahrtDef>(*main, QStringLiteral("Wettfahrt Defintion"));
    QVERIFY(definition != nullptr);
    auto* grid = child<QTableWidget>(*definition, QStringLiteral("races"));
    QCOMPARE(grid->rowCount(), 2);
    // Column 9 of row 0 takes only the pursuit flag. "x" is refused, the store keeps N, and the
    // cell is reset to N.
    grid->item(0, 9)->setText(QStringLiteral("x"));
    QCOMPARE(store.Getkey(u"STAMMDATEN", u"KanguruhStart", 1, 0), QStringLiteral("N"));
    QCOMPARE(grid->item(0, 9)->text(), QStringLiteral("N"));
    // Column 5 holds the race date. An impossible day of the month makes the window refuse to
    // close.
    grid->item(1, 5)->setText(QStringLiteral("31.02.2026"));
    QVERIFY(!definition->close());
    QCOMPARE(dialogs->messages.last(), QStringLiteral("Kein gültiges Zeitformat!"));
    // A valid date is stored for race 2 in year-month-day form, and the window then closes.
    grid->item(1, 5)->setText(QStringLiteral("02.03.2026"));
    QCOMPARE(store.Getkey(u"STAMMDATEN", u"wettfahrtstart", 2, 0), QStringLiteral("2026-03-02"));
    QVERIFY(definition->close());
  }
};

TRG_GUI_TEST(RaceWindowsTest);

}  // namespace trg::test

#include "test_race_windows.moc"
