// The group tools' windows: the automatic assignment opened from the groups
// window with its group chosen, bounds typed and run, and from the main menu
// without a group; the pick-up window's check lists and what they store.
#include "window_test.h"

#include "gui/app/TRG_Main.h"
#include "gui/groups/TRG_Gruppen.h"
#include "gui/groups/TRG_GruppenAutoZuord.h"
#include "gui/groups/TRG_PickUpSpez.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace trg::test {
namespace {

// A yardstick group, a class group and a pick-up group; three boats in none.
const QByteArray kGroupsRegatta =
    "[STAMMDATEN]\r\nregatta=Sommerpreis\r\nanzahl_wettfahrten=2\r\n\r\n"
    "[G 1]\r\nName=Yardstick\r\nWertungsart=Yardstick\r\nfreigabe=\xFFY\xFFY\r\nGruppenSortierkriterium=0\r\n\r\n"
    "[G 2]\r\nName=Opti\r\nWertungsart=Class\r\nfreigabe=\xFFY\xFFN\r\nGruppenSortierkriterium=1\r\n\r\n"
    "[G 3]\r\nName=Alle\r\nWertungsart=PickUp\r\nfreigabe=\xFFY\xFFY\r\nGruppenSortierkriterium=2\r\n"
    "PickUp_Spez_GroupsToPick=\xFFG 2;\r\n\r\n"
    "[M 1]\r\nSegelNr=11\r\nYardstick=94\r\n\r\n"
    "[M 2]\r\nSegelNr=22\r\nYardstick=101\r\n\r\n"
    "[M 3]\r\nSegelNr=33\r\nYardstick=120\r\n\r\n"
    "[Counter]\r\nMeldungen=3\r\nGruppen=3\r\n\r\n"
    "[FormatConversions]\r\nClassAndParticipationAssignments=DONE\r\nCertificatesIMSORCunificationV2=DONE\r\n\r\n";

}  // namespace

// The regatta behind these slots has three groups: G 1 (yardstick), G 2 (class) and G 3 (pick-up,
// picking G 2). It has three boats, M 1 to M 3, with yardsticks 94, 101 and 120, and none of them
// is assigned to a group.
class GroupToolsWindowsTest : public WindowTest {
  Q_OBJECT

 public:
  // The base is given kGroupsRegatta. assignmentRefusedWhenItBreaksAStart writes its own r.trg
  // over it before building the main window.
  GroupToolsWindowsTest() : WindowTest(kGroupsRegatta) {}

 private:
 private Q_SLOTS:
  void assignmentFromTheGroupsWindow() {
    const auto main = start();
    core::TData_RaceFile& store = main->store();
    main->findChild<QAction*>(QStringLiteral("Gruppen"))->trigger();
    auto* groups = childWindow<gui::TTRGGruppen>(main->mdiArea());
    QVERIFY(groups != nullptr);
    // The groups window's button opens the assignment window with the groups window's current
    // group, here G 1, already chosen.
    child<QPushButton>(*groups, QStringLiteral("Auto. Gruppenzuordnung"))->click();
    auto* window = childWindow<gui::TTRGGruppenAutoZuord>(main->mdiArea());
    QVERIFY(window != nullptr);
    // The combo box's item data holds the group's section name, not its display name.
    QCOMPARE(child<QComboBox>(*window, QStringLiteral("Wertungsgruppe"))->currentData().toString(),
             QStringLiteral("G 1"));
    QCOMPARE(child<QLineEdit>(*window, QStringLiteral("Wertungsart"))->text(), QStringLiteral("Yardstick"));
    QCOMPARE(child<QLabel>(*window, QStringLiteral("Bereich"))->text(), QStringLiteral("Yardstick"));
    auto* low = child<QLineEdit>(*window, QStringLiteral("von"));
    // An empty grenzeLo is shown as "<all>". Typing writes each bound into the store as it
    // changes, as the check after the key clicks shows.
    QCOMPARE(low->text(), QStringLiteral("<all>"));
    QCOMPARE(store.Getkey(u"G 1", u"grenzeLo"), QString());  // showing wrote nothing
    low->clear();
    QTest::keyClicks(low, QStringLiteral("95"));
    QCOMPARE(store.Getkey(u"G 1", u"grenzeLo"), QStringLiteral("95"));
    child<QLineEdit>(*window, QStringLiteral("bis"))->clear();
    // The bounds are now 95 to 110. Only M 2 (101) falls inside; M 1 (94) is below and M 3 (120)
    // above, so the question names just M 2.
    QTest::keyClicks(child<QLineEdit>(*window, QStringLiteral("bis")), QStringLiteral("110"));
    // What the run will do is asked first; Yes runs it, into the working copy at once.
    dialogs->yesNo = {true};
    child<QPushButton>(*window, QStringLiteral("Jetzt Ausführen!"))->click();
    QCOMPARE(dialogs->questions.last(), QStringLiteral("Die Zuordnung ändert:\nIn die Gruppe (1): ") +
                                            store.Getkey(u"M 2", u"Nat+Segelnr") +
                                            QStringLiteral("\n\nJetzt ausführen?"));
    // The change flag is clear and the assignment is already in r.~trg, so the run flushes its
    // result right away.
    QVERIFY(!store.IsChangedSinceLastFlush());
    QVERIFY(folder->read(QStringLiteral("r.~trg")).contains("ClassesAssignedToYacht=G 1;"));
    QCOMPARE(store.Getkey(u"M 1", u"ClassesAssignedToYacht"), QString());
    QCOMPARE(store.Getkey(u"M 2", u"ClassesAssignedToYacht"), QStringLiteral("G 1;"));
    QCOMPARE(store.Getkey(u"M 3", u"ClassesAssignedToYacht"), QString());
    // The log opens with its header and ends with the number of yachts searched, which is all 3
    // entries.
    const QString log = child<QPlainTextEdit>(*window, QStringLiteral("Log"))->toPlainText();
    QVERIFY2(log.startsWith(u"Log data:\nAssigned:   "_qs) && log.endsWith(u"(Searched in 3 yachts)"_qs),
             qPrintable(log));

    // A class group has no range; with no text to limit it the run asks first, and No changes nothing.
    auto* group = child<QComboBox>(*window, QStringLiteral("Wertungsgruppe"));
    group->setCurrentIndex(group->findData(QStringLiteral("G 2")));
    // setCurrentIndex does not emit activated, which Qt sends only for user choices, so the signal
    // is emitted by hand to make the window react.
    Q_EMIT group->activated(group->currentIndex());
    // For a class group the bound fields and the ORC yacht panel are hidden.
    QVERIFY(!child<QLineEdit>(*window, QStringLiteral("von"))->isVisibleTo(window));
    QVERIFY(child<QWidget>(*window, QStringLiteral("ORCint / ORC Club Yachten"))->isHidden());
    child<QPushButton>(*window, QStringLiteral("Jetzt Ausführen!"))->click();
    QCOMPARE(dialogs->questions.last(), QStringLiteral("This will assign all yachts to this class! Continue?"));
    // M 1 stays unassigned after the question about assigning every yacht to the class.
    QCOMPARE(store.Getkey(u"M 1", u"ClassesAssignedToYacht"), QString());
  }

  // A class boat with a result starts ten minutes after the yardstick group:
  // putting it in as well would fail both groups' series (E:610), so the run
  // is refused with the reason and asks and writes nothing.
  void assignmentRefusedWhenItBreaksAStart() {
    // This regatta uses central groups with a race start at 10:00. G 1 starts at +0 and G 2 at +10
    // minutes, and G 1 has grenzeLo 90. M 1 (yardstick 100) fits G 1's bound but is already in G 2
    // and has a finish time.
    folder->write(QStringLiteral("r.trg"),
                  "[STAMMDATEN]\r\nregatta=Sommerpreis\r\nanzahl_wettfahrten=1\r\nZentral_Gruppen=Y\r\n"
                  "wettfahrtstart=\xFF"
                  "10:00:00\r\n\r\n"
                  "[G 1]\r\nName=Yardstick\r\nWertungsart=Yardstick\r\nGruppenSortierkriterium=0\r\n"
                  "RelStartzeit=\xFF"
                  "00:00:00\r\ngrenzeLo=90\r\n\r\n"
                  "[G 2]\r\nName=Opti\r\nWertungsart=Class\r\nGruppenSortierkriterium=1\r\n"
                  "RelStartzeit=\xFF"
                  "00:10:00\r\n\r\n"
                  "[M 1]\r\nSegelNr=11\r\nYardstick=100\r\nClassesAssignedToYacht=G 2;\r\n"
                  "ParticipationsOfYacht=\xFFG 2\r\nZielzeit=\xFF"
                  "10:50:00\r\n\r\n"
                  "[Counter]\r\nMeldungen=1\r\nGruppen=2\r\n\r\n"
                  "[FormatConversions]\r\nClassAndParticipationAssignments=DONE\r\n"
                  "CertificatesIMSORCunificationV2=DONE\r\n\r\n");
    // The main window is built directly from a RegattaContext on the test folder instead of
    // through start().
    const auto main = std::make_unique<gui::TTRGMain>(RegattaContext(*folder, *dialogs, shell));
    main->findChild<QAction*>(QStringLiteral("Automatische Gruppen Zuordnung"))->trigger();
    auto* window = childWindow<gui::TTRGGruppenAutoZuord>(main->mdiArea());
    QVERIFY(window != nullptr);
    // G 1 is chosen through the window's own method rather than through the combo box.
    window->selectGroup(QStringLiteral("G 1"));
    dialogs->yesNo = {true};
    child<QPushButton>(*window, QStringLiteral("Jetzt Ausführen!"))->click();
    // The queued Yes is never used: the refusal comes before any question and is reported as
    // exactly one error.
    QCOMPARE(dialogs->questions, QStringList());
    QCOMPARE(dialogs->errors.size(), 1);
    // The error names both groups with their relative start times.
    QVERIFY2(dialogs->errors[0].startsWith(u"Zuordnung abgelehnt: zwei verschiedene Startzeiten für "_qs) &&
                 dialogs->errors[0].contains(u"Yardstick[00:00:00], Opti[00:10:00]"_qs),
             qPrintable(dialogs->errors[0]));
    // M 1 keeps its G 2 assignment, and the log holds only its header, so nothing was run.
    QCOMPARE(main->store().Getkey(u"M 1", u"ClassesAssignedToYacht"), QStringLiteral("G 2;"));
    QCOMPARE(child<QPlainTextEdit>(*window, QStringLiteral("Log"))->toPlainText(), QStringLiteral("Log data:"));
  }

  // From the main menu no group is chosen yet: nothing to read, nothing to run.
  void assignmentFromTheMenuStartsWithoutAGroup() {
    const auto main = start();
    main->findChild<QAction*>(QStringLiteral("Automatische Gruppen Zuordnung"))->trigger();
    auto* window = childWindow<gui::TTRGGruppenAutoZuord>(main->mdiArea());
    QVERIFY(window != nullptr);
    // Opened from the menu, the combo box has no current item, the run button is disabled and the
    // bound fields are hidden, all without an error.
    QCOMPARE(child<QComboBox>(*window, QStringLiteral("Wertungsgruppe"))->currentIndex(), -1);
    QVERIFY(!child<QPushButton>(*window, QStringLiteral("Jetzt Ausführen!"))->isEnabled());
    QVERIFY(!child<QLineEdit>(*window, QStringLiteral("von"))->isVisibleTo(window));
    QCOMPARE(dialogs->errors, QStringList());
  }

  void pickUpChecksAreStored() {
    const auto main = start();
    core::TData_RaceFile& store = main->store();
    main->findChild<QAction*>(QStringLiteral("PickUp Wertung"))->trigger();
    auto* window = childWindow<gui::TTRGPickUpSpez>(main->mdiArea());
    QVERIFY(window != nullptr);
    auto* group = child<QComboBox>(*window, QStringLiteral("Gruppe"));
    // Besides the "<select class>" item the combo box holds one group, G 3, and no check lists
    // exist until a group is chosen.
    QCOMPARE(group->count(), 2);
    QCOMPARE(group->itemText(0), QStringLiteral("<select class>"));
    QVERIFY(window->findChildren<QListWidget*>().isEmpty());
    group->setCurrentIndex(1);
    Q_EMIT group->activated(1);
    // One check list is made per race, named with a zero-based suffix. The regatta has two races,
    // so there are "CheckListBox__0" and "CheckListBox__1".
    auto* race1 = child<QListWidget>(*window, QStringLiteral("CheckListBox__0"));
    auto* race2 = child<QListWidget>(*window, QStringLiteral("CheckListBox__1"));
    QVERIFY(race1 != nullptr && race2 != nullptr);
    // The header, then the groups released for the race, never the pick-up group itself.
    QCOMPARE(race1->count(), 3);
    QCOMPARE(race1->item(1)->text(), QStringLiteral("G 1; Yardstick"));
    // The race-2 list has one row fewer than race 1, showing that the rows depend on the race.
    QCOMPARE(race2->count(), 2);
    // G 2 starts out checked in race 1 because G 3's race-1 pick list already names it.
    QCOMPARE(race1->item(2)->checkState(), Qt::Checked);
    race1->item(1)->setCheckState(Qt::Checked);
    // Each check is written to the store at once, in list order, so checking G 1 gives "G 1;G 2;".
    QCOMPARE(store.Getkey(u"G 3", u"PickUp_Spez_GroupsToPick", 1, 0), QStringLiteral("G 1;G 2;"));
    race1->item(2)->setCheckState(Qt::Unchecked);
    race1->item(1)->setCheckState(Qt::Unchecked);
    // Unchecking both groups leaves the race-1 pick list empty.
    QCOMPARE(store.Getkey(u"G 3", u"PickUp_Spez_GroupsToPick", 1, 0), QString());
    QVERIFY(dialogs->errors.isEmpty());
  }
};

TRG_GUI_TEST(GroupToolsWindowsTest);

}  // namespace trg::test

#include "test_group_tools_windows.moc"
