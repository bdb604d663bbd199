// The course windows as a race office uses them: a course typed as marks in
// the GPS window, its legs computed, rotated, saved and loaded; an ORCint
// constructed course loaded from that file and copied to other races; a
// yardstick race scored at a mark once its length there is set; the openers
// and their switches; every committed edit in the working copy at once.
#include "window_test.h"

#include "core/courses/course_settings.h"
#include "core/scoring/single_race.h"
#include "gui/courses/TRG_DHYST_Course.h"
#include "gui/courses/TRG_IMSCourse.h"
#include "gui/courses/TRG_ORCCourse.h"
#include "gui/courses/TRG_RatingSpez.h"
#include "gui/courses/TRG_gpsberechnung.h"
#include "gui/courses/course_grid_table.h"
#include "gui/races/TRG_Wettfahrt.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

namespace trg::test {
namespace {

// ORCint groups "ORCi" and "IMS 2", yardstick groups "Fahrten" (not in race
// 2) and "Jollen"; boat 1 of "Fahrten" is scored two marks before the finish
// of race 1, which is scored at marks.
const QByteArray kCourseRegatta =
    "[STAMMDATEN]\r\nregatta=Kurse\r\nanzahl_wettfahrten=3\r\n"
    "wettfahrtname=\xFF"
    "Auftakt\xFF"
    "Mitte\xFF"
    "Finale\r\n"
    "wettfahrtstart=\xFF"
    "10:00:00\xFF"
    "10:00:00\xFF"
    "10:00:00\r\nZentral_Tonnenwertung=\xFFY\r\n\r\n"
    "[G 1]\r\nName=ORCi\r\nWertungsart=IMS\r\nGruppenSortierkriterium=0\r\n\r\n"
    "[G 2]\r\nName=IMS 2\r\nWertungsart=IMS\r\nGruppenSortierkriterium=1\r\n\r\n"
    "[G 3]\r\nName=Fahrten\r\nWertungsart=Yardstick\r\nGruppenSortierkriterium=2\r\nfreigabe=\xFFY\xFFN\xFFY\r\n"
    "RelStartzeit=\xFF"
    "00:00:00\r\n\r\n"
    "[G 4]\r\nName=Jollen\r\nWertungsart=Yardstick\r\nGruppenSortierkriterium=3\r\n\r\n"
    "[G 5]\r\nName=Club\r\nWertungsart=ORC\r\nGruppenSortierkriterium=4\r\n\r\n"
    "[G 6]\r\nName=Club 2\r\nWertungsart=ORC\r\nGruppenSortierkriterium=5\r\n\r\n"
    "[M 1]\r\nSegelNr=1\r\nYardstick=100\r\nClassesAssignedToYacht=G 3;\r\nParticipationsOfYacht=\xFFG 3\r\n"
    "Zielzeit=\xFF"
    "11:00:00\r\nTonnenBisZumZiel=\xFF"
    "2\r\n\r\n"
    "[Counter]\r\nMeldungen=1\r\nGruppen=6\r\n\r\n"
    "[FormatConversions]\r\nClassAndParticipationAssignments=DONE\r\nCertificatesIMSORCunificationV2=DONE\r\n\r\n";

// Triggers the main window's action whose object name is `command`, then asks childWindow for the
// MDI subwindow of type Window that the action opened; callers check the result against nullptr.
template <class Window>
Window* openWindow(gui::TTRGMain& main, const QString& command) {
  main.findChild<QAction*>(command)->trigger();
  return childWindow<Window>(main.mdiArea());
}

// Selects the entry by its visible text and then emits activated itself, because setCurrentIndex
// only emits currentIndexChanged and the windows react to activated, the signal of a user's
// choice.
void choose(QComboBox& box, const QString& text) {
  const int index = box.findText(text);
  // A missing entry fails the test and the message names the text that was not found.
  QVERIFY2(index >= 0, qPrintable(text));
  box.setCurrentIndex(index);
  Q_EMIT box.activated(index);
}

// Makes the first row whose text matches exactly the current one; the windows follow currentItem
// changes, so this drives the group and race lists as a click would.
void chooseRow(QListWidget& list, const QString& text) {
  const QList<QListWidgetItem*> found = list.findItems(text, Qt::MatchExactly);
  QVERIFY2(!found.isEmpty(), qPrintable(text));
  list.setCurrentItem(found.front());
}

// Scores race "1" of `group` straight from the store and returns the computed time of the first
// result as text, or the calculation's error string when it fails, so a test can compare either
// one.
QString scoreOf(core::TData_RaceFile& store, const QString& group) {
  core::wDataType data;
  core::wErgType results;
  const QString error = core::SingleRaceCalculation(store, group, {}, QStringLiteral("1"), data, results, false);
  return error.isEmpty() ? QString::number(results.front().berZeit) : error;
}

}  // namespace

// Each test starts the program on kCourseRegatta through WindowTest, so every slot begins from the
// same six groups, three races and one boat.
class CourseWindowsTest : public WindowTest {
  Q_OBJECT

 public:
  CourseWindowsTest() : WindowTest(kCourseRegatta) {}

 private:
  // A square of four legs of 1 NM typed as its first mark and its legs,
  // its marks computed, turned by 90 degrees and saved as "square.csv".
  void typeSquare(gui::TTRGMain& main) {
    // The GPS window works on its own course file; the regatta store is not touched by anything in
    // this helper.
    auto* gps = openWindow<gui::TTRGGPSBerechnung>(main, QStringLiteral("GPS Berechnung"));
    QVERIFY(gps != nullptr);
    // Four legs give 11 grid rows: rows 0 and 1, the first mark in row 2, then a leg row and a
    // mark row per leg, 3 + 2 x 4 = 11.
    child<QSpinBox>(*gps, QStringLiteral("Anzahl Schenkel"))->setValue(4);
    auto* grid = child<gui::CourseGridTable>(*gps, QStringLiteral("courseGrid"));
    QCOMPARE(grid->rowCount(), 11);
    // The first mark's latitude goes in column 1 and its longitude in column 2.
    grid->item(2, 1)->setText(QStringLiteral("N 54°00.000'"));
    grid->item(2, 2)->setText(QStringLiteral("E 010°00.000'"));
    const QStringList courses{QStringLiteral("0"), QStringLiteral("90"), QStringLiteral("180"), QStringLiteral("270")};
    for (int leg = 0; leg < 4; ++leg) {
      // Leg rows are 3, 5, 7 and 9: length in NM in column 1, course in degrees in column 2.
      grid->item(3 + 2 * leg, 1)->setText(QStringLiteral("1"));
      grid->item(3 + 2 * leg, 2)->setText(courses[leg]);
    }
    // The total sums the leg lengths with three decimals: 4 x 1 NM = "4.000".
    QCOMPARE(child<QLineEdit>(*gps, QStringLiteral("total"))->text(), QStringLiteral("4.000"));
    child<QPushButton>(*gps, QStringLiteral("Berechne GPS"))->click();
    // One NM due north is one arc minute of latitude, so the second mark lands at 54°01.000';
    // after north, east, south and west the last mark in row 10 is back at 54°00.000'.
    QCOMPARE(grid->item(4, 1)->text(), QStringLiteral("N 54°01.000'"));
    QCOMPARE(grid->item(10, 1)->text(), QStringLiteral("N 54°00.000'"));
    // The rotation angle is the scripted answer to the text prompt that "Drehe Kurs" raises.
    dialogs->texts = {QStringLiteral("90")};
    child<QPushButton>(*gps, QStringLiteral("Drehe Kurs"))->click();
    // Every leg course is turned by the angle and shown three characters wide: 0 + 90 gives " 90".
    QCOMPARE(grid->item(3, 2)->text(), QStringLiteral(" 90"));
    QCOMPARE(grid->item(4, 2)->text().left(6), QStringLiteral("E 010°"));
    // The first leg now runs east, so the second mark keeps the first mark's latitude and only its
    // longitude moves.
    QCOMPARE(grid->item(4, 1)->text(), QStringLiteral("N 54°00.000'"));
    dialogs->files = {{folder->path(QStringLiteral("square.csv"))}};
    child<QPushButton>(*gps, QStringLiteral("Speichere Kurs"))->click();
    QVERIFY(QFile::exists(folder->path(QStringLiteral("square.csv"))));
    // Dropping to one leg before loading makes the load prove that it restores the count of 4 from
    // the file.
    child<QSpinBox>(*gps, QStringLiteral("Anzahl Schenkel"))->setValue(1);
    dialogs->files = {{folder->path(QStringLiteral("square.csv"))}};
    child<QPushButton>(*gps, QStringLiteral("Lade Kurs"))->click();
    QCOMPARE(child<QSpinBox>(*gps, QStringLiteral("Anzahl Schenkel"))->value(), 4);
    // The fourth leg was 270 degrees; 270 + 90 = 360 wraps to "  0".
    QCOMPARE(grid->item(9, 2)->text(), QStringLiteral("  0"));
    // The folder of the last file dialog is the test folder's path minus its final character.
    QCOMPARE(dialogs->fileFolders.back(), folder->path().chopped(1));
  }

 private Q_SLOTS:
  void gpsWindowKeepsItsLastCourse() {
    {
      const auto main = start();
      typeSquare(*main);
      QVERIFY(!main->store().IsChanged());
      main->mdiArea().closeAllSubWindows();
      // Closing the GPS window writes its current course to gps_coursedata.csv in the program
      // folder, which is what the next start reads.
      QVERIFY(QFile::exists(folder->path(QStringLiteral("gps_coursedata.csv"))));
    }
    const auto main = start();
    // The reopened window shows the four legs and their 4.000 NM total without any file being
    // loaded.
    auto* gps = openWindow<gui::TTRGGPSBerechnung>(*main, QStringLiteral("GPS Berechnung"));
    QCOMPARE(child<QSpinBox>(*gps, QStringLiteral("Anzahl Schenkel"))->value(), 4);
    QCOMPARE(child<QLineEdit>(*gps, QStringLiteral("total"))->text(), QStringLiteral("4.000"));
  }

  void orcIntConstructedCourseLoadedAndCopied() {
    const auto main = start();
    typeSquare(*main);
    core::TData_RaceFile& store = main->store();
    // Opening the window and only looking at it must leave the store unchanged.
    auto* window = openWindow<gui::TTRGIMSCourseSpez>(*main, QStringLiteral("ORCint"));
    QVERIFY(window != nullptr);
    QVERIFY(!store.IsChanged());
    chooseRow(*child<QListWidget>(*window, QStringLiteral("groups")), QStringLiteral("ORCi"));
    chooseRow(*child<QListWidget>(*window, QStringLiteral("races")), QStringLiteral("(1) Auftakt"));
    // The combo's text "Constructed Course" is stored under IMS-Handicap as "Variable Course", so
    // the checks read the stored value, not the label.
    choose(*child<QComboBox>(*window, QStringLiteral("Handicap")), QStringLiteral("Constructed Course"));
    QCOMPARE(store.Getkey(u"G 1", u"IMS-Handicap", 1, 0), QStringLiteral("Variable Course"));
    // The legs panel is shown only for the kind that sails legs; "Ocean Course" below hides it
    // again.
    QVERIFY(!child<QWidget>(*window, QStringLiteral("legsPanel"))->isHidden());
    dialogs->files = {{folder->path(QStringLiteral("square.csv"))}};
    // Loading square.csv writes the rotated square into the IMS_Spez keys of group G 1, race 1:
    // four legs, the first leg at 90 degrees, and mark 5 closing the square at the first mark's
    // latitude.
    child<QPushButton>(*window, QStringLiteral("Load Course"))->click();
    QCOMPARE(store.Getkey(u"G 1", u"IMS_Spez_schenkelanzahl", 1, 0), QStringLiteral("4"));
    QCOMPARE(store.Getkey(u"G 1", u"IMS_Spez_schenkel_kursdir", 1, 1), QStringLiteral("90"));
    QCOMPARE(store.Getkey(u"G 1", u"IMS_Spez_gpsbreite", 1, 5), QStringLiteral("N 54°00.000'"));
    // The GPS window's file has no wind and current: typed here.
    auto* grid = child<gui::CourseGridTable>(*window, QStringLiteral("courseGrid"));
    // Each leg row gets 45 in column 3 and 0 in columns 4 and 5; leg 4 is row 9, which shows up as
    // index 4 of IMS_Spez_schenkel_winddir.
    for (int leg = 0; leg < 4; ++leg) {
      grid->item(3 + 2 * leg, 3)->setText(QStringLiteral("45"));
      grid->item(3 + 2 * leg, 4)->setText(QStringLiteral("0"));
      grid->item(3 + 2 * leg, 5)->setText(QStringLiteral("0"));
    }
    QCOMPARE(store.Getkey(u"G 1", u"IMS_Spez_schenkel_winddir", 1, 4), QStringLiteral("45"));
    // Each cell is in the working copy at once: a program killed now loses nothing.
    QVERIFY(!store.IsChangedSinceLastFlush());
    // Changing a single cell of leg 4 is checked as well, so the write-through is not just a side
    // effect of the load.
    grid->item(9, 3)->setText(QStringLiteral("50"));
    QVERIFY(!store.IsChangedSinceLastFlush());
    // The working copy on disk, r.~trg, already holds the wind keys.
    QVERIFY(folder->read(QStringLiteral("r.~trg")).contains("IMS_Spez_schenkel_winddir="));

    // With no target race selected the copy stops with an error and writes nothing.
    child<QPushButton>(*window, QStringLiteral("Copy to"))->click();
    QCOMPARE(dialogs->messages.back(), QStringLiteral("Error: No race selected"));
    auto* races = child<QListWidget>(*window, QStringLiteral("copy Race(s):"));
    QCOMPARE(races->count(), 3);
    // Items 1 and 2 of the three-row race list are races 2 and 3.
    races->item(1)->setSelected(true);
    races->item(2)->setSelected(true);
    child<QPushButton>(*window, QStringLiteral("Copy to"))->click();
    QCOMPARE(dialogs->messages.back(), QStringLiteral("Error: No class selected"));
    // Item 1 of the class list is the group that the later checks read as G 2.
    child<QListWidget>(*window, QStringLiteral("copy ORCint-Class:"))->item(1)->setSelected(true);
    child<QPushButton>(*window, QStringLiteral("Copy to"))->click();
    QCOMPARE(dialogs->messages.back(), QStringLiteral("Done."));
    QVERIFY(!store.IsChangedSinceLastFlush());
    // Both target races of G 2 read back as a complete course: four legs, the first one at the
    // rotated 90 degrees.
    for (const int race : {2, 3}) {
      const core::CourseDescriptionResult copied = core::DescribeCourse(store, QStringLiteral("G 2"), race);
      QCOMPARE(copied.error, QString());
      QCOMPARE(copied.course.legs.size(), std::size_t{4});
      QCOMPARE(copied.course.legs[0].course, 90.0);
    }
    // The copy skips race 1 of G 2 because that race was not selected.
    QCOMPARE(store.Getkey(u"G 2", u"IMS_Spez_schenkelanzahl", 1, 0), QString());

    // Another kind sails no legs: the count goes to 0, the legs stay.
    choose(*child<QComboBox>(*window, QStringLiteral("Handicap")), QStringLiteral("Ocean Course"));
    QCOMPARE(store.Getkey(u"G 1", u"IMS_Spez_schenkelanzahl", 1, 0), QStringLiteral("0"));
    QCOMPARE(store.Getkey(u"G 1", u"IMS_Spez_schenkel_laenge", 1, 1), QStringLiteral("1.000"));
    QVERIFY(child<QWidget>(*window, QStringLiteral("legsPanel"))->isHidden());
  }

  // PLS doublehanded has no method but a course length, per mark in a race
  // scored at marks; the copy carries every mark's length.
  void orcClubLengthsPerMarkCopied() {
    const auto main = start();
    core::TData_RaceFile& store = main->store();
    auto* window = openWindow<gui::TTRGORCCourseSpez>(*main, QStringLiteral("ORC Spez"));
    QVERIFY(window != nullptr);
    QVERIFY(!store.IsChanged());
    chooseRow(*child<QListWidget>(*window, QStringLiteral("groups")), QStringLiteral("Club"));
    chooseRow(*child<QListWidget>(*window, QStringLiteral("races")), QStringLiteral("(1) Auftakt"));
    choose(*child<QComboBox>(*window, QStringLiteral("ORC-Club Handicap")), QStringLiteral("PLS doublehanded"));
    QCOMPARE(store.Getkey(u"G 5", u"ORC_Handicap", 1, 0), QStringLiteral("PLS doublehanded"));
    QVERIFY(child<QComboBox>(*window, QStringLiteral("ORC-Club Calculation Method"))->isHidden());
    auto* mark = child<QSpinBox>(*window, QStringLiteral("Tonne"));
    QVERIFY(!mark->isHidden());
    // Mark 42 becomes the index of the length stored in ORC_Course_Length.
    mark->setValue(42);
    auto* length = child<QLineEdit>(*window, QStringLiteral("Course-Length (nm)"));
    // The length is typed with a decimal comma and stored with a point: "3,25" becomes "3.25".
    QTest::keyClicks(length, QStringLiteral("3,25"));
    QCOMPARE(store.Getkey(u"G 5", u"ORC_Course_Length", 1, 42), QStringLiteral("3.25"));
    // Item 1 of the class list is G 6 and item 2 of the race list is race 3; the copy must carry
    // the handicap as well as the length at index 42.
    child<QListWidget>(*window, QStringLiteral("copy Class(es):"))->item(1)->setSelected(true);
    child<QListWidget>(*window, QStringLiteral("copy Race(s):"))->item(2)->setSelected(true);
    child<QPushButton>(*window, QStringLiteral("Copy selected settings to"))->click();
    QCOMPARE(dialogs->messages.back(), QStringLiteral("Done."));
    QCOMPARE(store.Getkey(u"G 6", u"ORC_Handicap", 3, 0), QStringLiteral("PLS doublehanded"));
    QCOMPARE(store.Getkey(u"G 6", u"ORC_Course_Length", 3, 42), QStringLiteral("3.25"));
  }

  void yardstickRaceScoresAtAMark() {
    const auto main = start();
    core::TData_RaceFile& store = main->store();
    // The yardstick course window is opened from the race window's "YS" button instead of a main
    // menu action.
    auto* race = openWindow<gui::TTRGWettfahrt>(*main, QStringLiteral("Wettfahrt"));
    QVERIFY(race != nullptr);
    child<QPushButton>(*race, QStringLiteral("YS"))->click();
    auto* window = childWindow<gui::Ttrg_Spez_DHYST>(main->mdiArea());
    QVERIFY(window != nullptr);
    QCOMPARE(window->windowTitle(), QStringLiteral("TalvoNG YST Kurseinstellungen"));
    auto* groups = child<QListWidget>(*window, QStringLiteral("groups"));
    auto* races = child<QListWidget>(*window, QStringLiteral("races"));
    chooseRow(*groups, QStringLiteral("Jollen"));
    QCOMPARE(races->count(), 3);
    // The race list follows the group: "Fahrten" does not sail race 2.
    chooseRow(*groups, QStringLiteral("Fahrten"));
    QCOMPARE(races->count(), 2);
    QCOMPARE(races->item(1)->text(), QStringLiteral("(3) Finale"));
    chooseRow(*races, QStringLiteral("(1) Auftakt"));
    choose(*child<QComboBox>(*window, QStringLiteral("Berechnungsmethode")), QStringLiteral("time-on-distance"));
    QCOMPARE(store.Getkey(u"G 3", u"YS_Spez_Berechnungsart", 1, 0), QStringLiteral("time-on-distance"));
    // With a method and a sea-mile factor but no course length, scoring the group fails with an
    // error that starts with "[E:601]".
    QTest::keyClicks(child<QLineEdit>(*window, QStringLiteral("Seemeilenfaktor")), QStringLiteral("7"));
    QCOMPARE(scoreOf(store, QStringLiteral("G 3")).left(7), QStringLiteral("[E:601]"));
    auto* mark = child<QSpinBox>(*window, QStringLiteral("Tonne"));
    QVERIFY(!mark->isHidden());
    // Boat 1 is scored two marks before the finish, so the length has to be typed for mark 2.
    mark->setValue(2);
    auto* length = child<QLineEdit>(*window, QStringLiteral("Kurs (nm)"));
    // The field may still show another mark's length, so it is cleared before the new one is
    // typed.
    length->clear();
    QTest::keyClicks(length, QStringLiteral("2,5"));
    QCOMPARE(store.Getkey(u"G 3", u"YS_Spez_Course_Length", 1, 2), QStringLiteral("2.5"));
    // The length goes to index 2 only; index 0, the course as a whole, stays empty.
    QCOMPARE(store.Getkey(u"G 3", u"YS_Spez_Course_Length", 1, 0), QString());
    // 3600 s plus 2.5 NM x (100 - 100) x 7 s.
    QCOMPARE(scoreOf(store, QStringLiteral("G 3")), QStringLiteral("3600"));
  }

  void openersFollowGroupsAndSwitches() {
    // On kRegatta each of the four openers reports "Keine Gruppen definiert!" exactly once and
    // opens no subwindow.
    const auto main = start(kRegatta);
    for (const QString& command : {QStringLiteral("ORCint"), QStringLiteral("ORC Spez"), QStringLiteral("DH Spez"),
                                   QStringLiteral("CAT Spez")}) {
      dialogs->messages.clear();
      main->findChild<QAction*>(command)->trigger();
      QCOMPARE(dialogs->messages, QStringList{QStringLiteral("Keine Gruppen definiert!")});
    }
    QVERIFY(main->mdiArea().subWindowList().isEmpty());
    // The GPS window needs no groups, so its action stays enabled; "IRC Spez" is disabled.
    QVERIFY(main->findChild<QAction*>(QStringLiteral("GPS Berechnung"))->isEnabled());
    QVERIFY(!main->findChild<QAction*>(QStringLiteral("IRC Spez"))->isEnabled());

    // Turning off the central ORC functions disables the race window's "ORC Spez" button while
    // "ORCint" stays enabled.
    main->store().Setkey(u"STAMMDATEN", u"Zentral_ORCFunktionen", 0, 0, QStringLiteral("N"));
    auto* race = openWindow<gui::TTRGWettfahrt>(*main, QStringLiteral("Wettfahrt"));
    QVERIFY(!child<QPushButton>(*race, QStringLiteral("ORC Spez"))->isEnabled());
    QVERIFY(child<QPushButton>(*race, QStringLiteral("ORCint"))->isEnabled());
    QVERIFY(!child<QPushButton>(*race, QStringLiteral("YS"))->isHidden());
    // A pursuit race takes places: no course settings.
    main->store().Setkey(u"STAMMDATEN", u"KanguruhStart", 1, 0, QStringLiteral("Y"));
    // The race window reads KanguruhStart only when reloaded, which is why the button is checked
    // again after reload.
    race->reload();
    QVERIFY(child<QPushButton>(*race, QStringLiteral("YS"))->isHidden());
  }

  // A choice made or a number typed and committed with Enter is in the
  // working copy at once, while the field keeps the focus: a program killed
  // right after loses nothing.
  void committedEditsReachTheWorkingCopy_data() {
    // Each row picks a window, a group, an optional combo choice and an optional field with typed
    // text; with an empty field only the choice is looked for on disk.
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("combo");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::newRow("YS method") << "YS"
                               << "Fahrten"
                               << "Berechnungsmethode"
                               << "time-on-distance"
                               << ""
                               << "";
    QTest::newRow("YS sea-mile factor") << "YS"
                                        << "Fahrten"
                                        << "Berechnungsmethode"
                                        << "time-on-distance"
                                        << "Seemeilenfaktor"
                                        << "6.5";
    QTest::newRow("YS course length") << "YS"
                                      << "Fahrten"
                                      << "Berechnungsmethode"
                                      << "time-on-distance"
                                      << "Kurs (nm)"
                                      << "12.25";
    QTest::newRow("DH kind") << "DH Spez"
                             << "Jollen"
                             << "Berechnungsart"
                             << "time-on-time"
                             << ""
                             << "";
    QTest::newRow("DH course length") << "DH Spez"
                                      << "Jollen"
                                      << ""
                                      << ""
                                      << "Kurs (nm)"
                                      << "3.75";
  }

  void committedEditsReachTheWorkingCopy() {
    QFETCH(QString, command);
    QFETCH(QString, group);
    QFETCH(QString, combo);
    QFETCH(QString, choice);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QByteArray regatta = kCourseRegatta;
    // Jollen is turned into a DH group so that "DH Spez" has a group to show.
    regatta.replace("Name=Jollen\r\nWertungsart=Yardstick", "Name=Jollen\r\nWertungsart=DH");
    const auto main = start(regatta);
    // The main window must be shown and active, or QApplication::focusWidget would not report the
    // line edit as focused.
    main->show();
    main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main.get()));
    QWidget* window = nullptr;
    if (command == u"YS") {
      openWindow<gui::TTRGWettfahrt>(*main, QStringLiteral("Wettfahrt"))->findChild<QPushButton*>(command)->click();
      window = childWindow<gui::Ttrg_Spez_DHYST>(main->mdiArea());
    } else {
      window = openWindow<gui::TTRGRatingSpez>(*main, command);
    }
    QVERIFY(window != nullptr);
    auto* groups = child<QListWidget>(*window, QStringLiteral("groups"));
    // Groups are matched by prefix because the list labels add the scoring kind to the name, as
    // "Jollen (Catstick)" shows.
    groups->setCurrentItem(groups->findItems(group, Qt::MatchStartsWith).value(0));
    chooseRow(*child<QListWidget>(*window, QStringLiteral("races")), QStringLiteral("(1) Auftakt"));
    core::TData_RaceFile& store = main->store();
    if (!combo.isEmpty()) {
      // The YS rows choose time-on-distance first, which the typed factor and length rows rely on
      // to have their fields shown.
      choose(*child<QComboBox>(*window, combo), choice);
    }
    if (!field.isEmpty()) {
      auto* edit = child<QLineEdit>(*window, field);
      // A field hidden inside the window would accept key clicks that no user could make, so it
      // must be visible first.
      QVERIFY(edit->isVisibleTo(window));
      edit->setFocus();
      edit->clear();
      QTest::keyClicks(edit, typed);
      // Return commits the text, and the next check shows that the commit leaves the focus where
      // it is.
      QTest::keyClick(edit, Qt::Key_Return);
      QCOMPARE(QApplication::focusWidget(), edit);
    }
    // Nothing is left waiting for a later flush: the change is already in r.~trg, where the chosen
    // or typed text is searched for.
    QVERIFY(!store.IsChangedSinceLastFlush());
    QVERIFY(folder->read(QStringLiteral("r.~trg")).contains((field.isEmpty() ? choice : typed).toUtf8()));
  }

  // A group that sails no race shows no settings, not those of the group
  // before; groups gone while a window is open are said once, not on every
  // activation, and read nothing from the store.
  void courseWindowsFollowGroupsGone() {
    QByteArray regatta = kCourseRegatta;
    // Club 2 is released for no race, so its race list must come up empty.
    regatta.replace("Name=Club 2\r\nWertungsart=ORC\r\n",
                    "Name=Club 2\r\nWertungsart=ORC\r\nfreigabe=\xFFN\xFFN\xFFN\r\n");
    // Jollen becomes a DH group so that the "DH Spez" window can open.
    regatta.replace("Name=Jollen\r\nWertungsart=Yardstick", "Name=Jollen\r\nWertungsart=DH");
    const auto main = start(regatta);
    core::TData_RaceFile& store = main->store();
    auto* orc = openWindow<gui::TTRGORCCourseSpez>(*main, QStringLiteral("ORC Spez"));
    auto* rating = openWindow<gui::TTRGRatingSpez>(*main, QStringLiteral("DH Spez"));
    QVERIFY(orc != nullptr && rating != nullptr);
    auto* fields = child<QWidget>(*orc, QStringLiteral("fields"));
    QVERIFY(!fields->isHidden());
    chooseRow(*child<QListWidget>(*orc, QStringLiteral("groups")), QStringLiteral("Club 2"));
    QCOMPARE(child<QListWidget>(*orc, QStringLiteral("races"))->count(), 0);
    // Choosing a group without races hides the fields instead of leaving the previous group's
    // values in them.
    QVERIFY(fields->isHidden());
    chooseRow(*child<QListWidget>(*orc, QStringLiteral("groups")), QStringLiteral("Club"));
    QVERIFY(!fields->isHidden());

    // Every group except G 3, which is already a yardstick group, becomes Yardstick, so no
    // ORC-Club or DH group is left.
    for (const char* group : {"G 1", "G 2", "G 4", "G 5", "G 6"}) {
      store.Setkey(QString::fromLatin1(group), u"Wertungsart", 0, 0, QStringLiteral("Yardstick"));
    }
    // The flush sets the baseline for the closing IsChangedSinceLastFlush check, so any write
    // caused by the reloads would show there.
    store.flushfile();
    dialogs->messages.clear();
    // Three reloads of each window still give only one message, from the ORC window, and no errors
    // at all.
    for (int activation = 0; activation < 3; ++activation) {
      orc->reload();
      rating->reload();
    }
    QCOMPARE(dialogs->messages, QStringList{QStringLiteral("No ORC-Club classes defined!")});
    QCOMPARE(dialogs->errors, QStringList());
    // The rating window hides its panels once it has no group left.
    QVERIFY(child<QWidget>(*rating, QStringLiteral("panels"))->isHidden());
    QVERIFY(!store.IsChangedSinceLastFlush());
  }

  void catstickPeriodsSetInTheRatingWindow() {
    QByteArray regatta = kCourseRegatta;
    // Jollen becomes a Catstick group, and "CAT Spez" opens with it as the current row.
    regatta.replace("Name=Jollen\r\nWertungsart=Yardstick", "Name=Jollen\r\nWertungsart=Catstick");
    const auto main = start(regatta);
    main->show();
    main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main.get()));
    auto* window = openWindow<gui::TTRGRatingSpez>(*main, QStringLiteral("CAT Spez"));
    QVERIFY(window != nullptr);
    QCOMPARE(child<QListWidget>(*window, QStringLiteral("groups"))->currentItem()->text(),
             QStringLiteral("Jollen (Catstick)"));
    // Two wind periods give the table two rows.
    child<QSpinBox>(*window, QStringLiteral("Windperioden"))->setValue(2);
    auto* periods = child<QTableWidget>(*window, QStringLiteral("periods"));
    QCOMPARE(periods->rowCount(), 2);
    // The time typed into its cell and committed with Enter: in the working
    // copy while the table keeps the focus.
    periods->setFocus();
    // Column 1 of a row holds the period's time; editItem opens a line-edit editor that takes the
    // focus.
    periods->setCurrentCell(0, 1);
    periods->editItem(periods->item(0, 1));
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(editor != nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("10:30:00"));
    QTest::keyClick(editor, Qt::Key_Return);
    // The view commits and closes its editor a moment after the key.
    QTRY_COMPARE(QApplication::focusWidget(), periods);
    QVERIFY(!main->store().IsChangedSinceLastFlush());
    QVERIFY(folder->read(QStringLiteral("r.~trg")).contains("10:30:00"));
    // Column 0 holds a combo as its cell widget; choosing index 2 in row 1 has to be committed
    // through activated, like a user's choice.
    auto* wind = static_cast<QComboBox*>(periods->cellWidget(1, 0));
    wind->setCurrentIndex(2);
    Q_EMIT wind->activated(2);
    QVERIFY(!main->store().IsChangedSinceLastFlush());
    // The store then holds period 1 with wind "LW" and time 10:30:00 and period 2 with wind "SW"
    // and no time.
    QCOMPARE(core::ReadCatstickPeriods(main->store(), QStringLiteral("G 4"), 1),
             (std::vector<core::CatstickPeriod>{{QStringLiteral("LW"), QStringLiteral("10:30:00")},
                                                {QStringLiteral("SW"), QString()}}));
  }
};

TRG_GUI_TEST(CourseWindowsTest);

}  // namespace trg::test

#include "test_course_windows.moc"
