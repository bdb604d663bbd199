// The list window: opened from "Listen" (a new one each time), a refresh
// writes the page file and the browser shows it, the page is saved under a
// chosen name and printed to PDF; the entry list and the kangaroo list of
// the "Spezial" tab keep their choices for the next window.
#include "list_window_steps.h"
#include "window_test.h"

#include "gui/app/TRG_Main.h"
#include "gui/lists/TRG_view.h"

#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <QWebEngineView>

namespace trg::test {

// Tests of the list window: building and showing lists, keeping choices for the next window, the
// fleet split, and saving as html and printing to PDF.
class ListWindowTest : public WindowTest {
  Q_OBJECT

 public:
  ListWindowTest() : WindowTest(QByteArray()) {}

 private:
  // Loading and printing run in the browser's own process; this only bounds a hang.
  static constexpr int kBrowserWaitMs = 60000;

  // Series results of all groups, refreshed; true once the browser shows them.
  static bool showSeriesOfAllGroups(gui::TTRGView& view) {
    // ChooseSeriesOfAllGroups only sets the choices; the refresh below builds the page.
    ChooseSeriesOfAllGroups(view);
    QSignalSpy shown(&view, &gui::TTRGView::pageShown);
    view.findChild<QAction*>(QStringLiteral("Aktualisieren"))->trigger();
    // wait() is false on timeout, and the first argument of the first emission must also be true.
    return shown.wait(kBrowserWaitMs) && shown.front().front().toBool();
  }

 private Q_SLOTS:
  // Shows list `list` (grouping `grouping`, every group) of the window.
  static bool showList(gui::TTRGView& view, int list, int grouping) {
    view.findChild<QListWidget*>(QStringLiteral("CheckListBoxlisten"))->setCurrentRow(list);
    view.findChild<QListWidget*>(QStringLiteral("CheckListBoxMeldungen"))->setCurrentRow(grouping);
    if (grouping != 0) {
      view.findChild<QPushButton*>(QStringLiteral("ButtonAlleGruppen"))->click();
    }
    QSignalSpy shown(&view, &gui::TTRGView::pageShown);
    view.findChild<QAction*>(QStringLiteral("Aktualisieren"))->trigger();
    return shown.wait(kBrowserWaitMs) && shown.front().front().toBool();
  }

  // Makes page text and PDF text comparable. Each "&nbsp;" becomes a space, each whitespace run
  // one space, and the ends are trimmed, so "12&nbsp;&nbsp;\n B" gives "12 B".
  static QString collapsed(QString text) {
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    return text.replace(QStringLiteral("&nbsp;"), QStringLiteral(" ")).replace(blanks, QStringLiteral(" ")).trimmed();
  }

  // What the last printed page must show: the last column heading of the
  // page's last table and the last boat's sail number in it.
  static QStringList lastTableFacts(const QString& page) {
    // Only the text from the last "<THEAD>" on is looked at, so earlier tables of the page do not
    // count.
    const QString table = page.mid(page.lastIndexOf(QStringLiteral("<THEAD>")));
    static const QRegularExpression heading(QStringLiteral("class=\"normalhead\">([^<]*)<"));
    QStringList headings;
    // Headings are taken only from the head part, before "</THEAD>".
    const QString head = table.section(QStringLiteral("</THEAD>"), 0, 0);
    for (auto match = heading.globalMatch(head); match.hasNext();) {
      headings.append(match.next().captured(1));
    }
    // Rows and cells are matched lazily with dot-all, so a row or cell spanning lines is one match
    // and ends at its own closing tag.
    static const QRegularExpression row(QStringLiteral("<TR BGCOLOR=[^>]*>(.*?)</TR>"),
                                        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression cell(QStringLiteral("<TD[^>]*>(.*?)</TD>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    QString lastRow;
    // Each match overwrites lastRow, so after the loop it holds the table's last row.
    for (auto match = row.globalMatch(table.section(QStringLiteral("</THEAD>"), 1)); match.hasNext();) {
      lastRow = match.next().captured(1);
    }
    QStringList cells;
    for (auto match = cell.globalMatch(lastRow); match.hasNext();) {
      cells.append(collapsed(match.next().captured(1)));
    }
    // The sail number cell is taken at the index of the SEGELNR heading, which assumes cells and
    // headings line up one to one.
    const qsizetype sail = headings.indexOf(QStringLiteral("SEGELNR"));
    // Returns an empty list when there is no heading, no SEGELNR column, or the last row has too
    // few cells; callers then fail on the size check.
    if (headings.isEmpty() || sail < 0 || sail >= cells.size()) {
      return {};
    }
    // For headings "G-PL", "SEGELNR", "PKT" and a last row "5", "GER 7", "12", this gives "PKT"
    // and "GER 7".
    return {collapsed(headings.last()), cells[sail]};
  }

  // Every test starts from the plain sample regatta unless it writes its own before start().
  void init() {
    WindowTest::init();
    folder->write(QStringLiteral("r.trg"), kRegatta);
  }

  void refreshShowsTheListAndANewWindowKeepsItsChoice() {
    const auto main = start();
    gui::TTRGView* view = OpenListWindow(*main);
    QVERIFY(view != nullptr);
    QVERIFY(showSeriesOfAllGroups(*view));
    QCOMPARE(dialogs->errors, QStringList());
    // The series page is written as tempE.html in the test folder.
    const QString page = folder->path(QStringLiteral("tempE.html"));
    QCOMPARE(view->pageFileName(), page);
    const QByteArray bytes = folder->read(QStringLiteral("tempE.html"));
    QVERIFY2(bytes.contains("Wettfahrten: ") && bytes.contains("Laser") && bytes.contains("Yardstick"),
             bytes.constData());
    auto* browser = view->findChild<QWebEngineView*>(QStringLiteral("WebBrowserTalvo"));
    // The browser loads that file by its local URL and shows the page's title.
    QCOMPARE(browser->url(), QUrl::fromLocalFile(page));
    QCOMPARE(browser->title(), QStringLiteral("TalvoRS - Wettfahrt"));

    // Opening the list window again adds a second window rather than raising the first.
    gui::TTRGView* second = OpenListWindow(*main);
    QVERIFY(second != nullptr && second != view);
    QCOMPARE(main->mdiArea().subWindowList().size(), 2);
    // The new window starts on row 3, the series list left in the first window, with the matching
    // title.
    QCOMPARE(second->findChild<QListWidget*>(QStringLiteral("CheckListBoxlisten"))->currentRow(), 3);
    QCOMPARE(second->windowTitle(), QStringLiteral("Gesamtergebnis"));
  }

  // A choice changed back after a refresh is the one kept when the window is left.
  void theChoiceLeftWithIsKeptAfterARefresh() {
    const auto main = start();
    // The guard hides the main window at the end, even after a failure, and the window is shown
    // and made active before the test goes on.
    const auto hideFirst = qScopeGuard([&main] { main->hide(); });
    main->show();
    main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main.get()));
    gui::TTRGView* view = OpenListWindow(*main);
    QVERIFY(view != nullptr);
    QVERIFY(showSeriesOfAllGroups(*view));
    // Row 0 is chosen after the refresh and is not refreshed again.
    view->findChild<QListWidget*>(QStringLiteral("CheckListBoxlisten"))->setCurrentRow(0);
    main->findChild<QAction*>(QStringLiteral("Einstellungen"))->trigger();  // leaves the list window
    gui::TTRGView* second = OpenListWindow(*main);
    QVERIFY(second != nullptr && second != view);
    // The new window starts on row 0, the choice held when the first window was left, not the
    // refreshed row 3.
    QCOMPARE(second->findChild<QListWidget*>(QStringLiteral("CheckListBoxlisten"))->currentRow(), 0);
  }

  void entryAndKangarooListsAreBuiltAndTheirChoicesKept() {
    QByteArray regatta = kRegatta;
    // A KanguruhStart key goes after the race count, and M 2 and M 3 get yardsticks 110 and 100.
    regatta.replace("anzahl_wettfahrten=3\r\n", "anzahl_wettfahrten=3\r\nKanguruhStart=\xFFN\xFFY\r\n");
    regatta.replace("[M 2]\r\nSegelNr=2\r\n", "[M 2]\r\nSegelNr=2\r\nYardstick=110\r\n");
    regatta.replace("[M 3]\r\nSegelNr=3\r\n", "[M 3]\r\nSegelNr=3\r\nYardstick=100\r\n");
    folder->write(QStringLiteral("r.trg"), regatta);
    const auto main = start();
    gui::TTRGView* view = OpenListWindow(*main);
    QVERIFY(view != nullptr);
    auto* tabs = view->findChild<QTabWidget*>(QStringLiteral("PageControlSelect"));
    const int special = tabs->indexOf(view->findChild<QWidget*>(QStringLiteral("TabSheetSpezial")));
    // The Spezial tab is offered for this regatta.
    QVERIFY(tabs->isTabVisible(special));

    // The entry list is chosen: list row 0, grouping row 0, sorted by sail number.
    view->findChild<QListWidget*>(QStringLiteral("CheckListBoxlisten"))->setCurrentRow(0);
    view->findChild<QListWidget*>(QStringLiteral("CheckListBoxMeldungen"))->setCurrentRow(0);
    view->findChild<QComboBox*>(QStringLiteral("ComboBoxSortMeldungen"))->setCurrentText(QStringLiteral("Segelnr"));
    QSignalSpy shown(view, &gui::TTRGView::pageShown);
    view->findChild<QAction*>(QStringLiteral("Aktualisieren"))->trigger();
    QVERIFY(shown.wait(kBrowserWaitMs));
    // The entry list is written to tempM.html, not to tempE.html as the series is.
    QCOMPARE(view->pageFileName(), folder->path(QStringLiteral("tempM.html")));
    QVERIFY(folder->read(QStringLiteral("tempM.html")).contains("<strong>3 Meldungen</strong>"));

    // On the Spezial tab, a refresh without race, duration and start time only shows "Missing
    // Data: Kanguru".
    tabs->setCurrentIndex(special);
    view->findChild<QAction*>(QStringLiteral("Aktualisieren"))->trigger();
    QCOMPARE(dialogs->messages.last(), QStringLiteral("Missing Data: Kanguru"));
    // Race index 1, 60 minutes and a start at 11:00:00 are filled in.
    view->findChild<QComboBox*>(QStringLiteral("ComboBoxWfSpezial"))->setCurrentIndex(1);
    view->findChild<QLineEdit*>(QStringLiteral("EditWfDauer"))->setText(QStringLiteral("60"));
    view->findChild<QLineEdit*>(QStringLiteral("TimeStartzeitKaenguruh"))->setText(QStringLiteral("11:00:00"));
    // Old emissions are dropped, so the spy holds only the next one.
    shown.clear();
    view->findChild<QAction*>(QStringLiteral("Aktualisieren"))->trigger();
    QVERIFY(shown.wait(kBrowserWaitMs));
    const QByteArray page = folder->read(QStringLiteral("tempM.html"));
    // The kangaroo list goes into the same tempM.html, with the start time heading and the times
    // 11:00 and 11:06.
    QVERIFY2(page.contains(">KAENGURUH STARTZEIT</TD>") && page.contains(">11:00</TD>") && page.contains(">11:06</TD>"),
             page.constData());
    QCOMPARE(dialogs->errors, QStringList());

    // A new window takes over the sort and the duration.
    gui::TTRGView* second = OpenListWindow(*main);
    QVERIFY(second != nullptr && second != view);
    QCOMPARE(second->findChild<QComboBox*>(QStringLiteral("ComboBoxSortMeldungen"))->currentText(),
             QStringLiteral("Segelnr"));
    QCOMPARE(second->findChild<QLineEdit*>(QStringLiteral("EditWfDauer"))->text(), QStringLiteral("60"));
  }

  // A class regatta sailed in fleets ("Gruppensegeln"): a qualifying race
  // of four boats, finished in the order 3, 2, 4, 1, and the two fleets
  // "Gold" and "Silber".
  static QByteArray fleetRegatta() {
    // The header has one race with Gruppensegeln on, followed by three groups, the qualifying one
    // being G 1.
    QByteArray regatta =
        "[STAMMDATEN]\r\nregatta=Herbstpreis\r\nanzahl_wettfahrten=1\r\nwettfahrtname=\xFF"
        "Quali\r\nwettfahrtstart=\xFF"
        "10:00:00\r\nZentral_TRGTyp=Klasse\r\nStammdatenDataGruppensegeln=Y\r\n\r\n"
        "[G 1]\r\nName=Quali\r\nWertungsart=Class\r\n\r\n"
        "[G 2]\r\nName=Gold\r\nWertungsart=Class\r\n\r\n"
        "[G 3]\r\nName=Silber\r\nWertungsart=Class\r\n\r\n";
    // places[i] is the finish place of M i+1: M 3 first, M 2 second, M 4 third and M 1 fourth.
    const int places[] = {4, 2, 1, 3};
    for (int i = 0; i < 4; ++i) {
      // Every boat is assigned to and sails in G 1. The text goes through QString so %1 and %2 can
      // be filled, and toLatin1 turns U+00FF back into the single byte found in the header.
      regatta += QStringLiteral(
                     "[M %1]\r\nSegelNr=%1\r\nClassesAssignedToYacht=G 1;\r\nParticipationsOfYacht=\u00FFG "
                     "1\r\nZielplatz=\u00FF%2\r\n\r\n")
                     .arg(i + 1)
                     .arg(places[i])
                     .toLatin1();
    }
    // The counters match the four entries and three groups.
    regatta +=
        "[Counter]\r\nMeldungen=4\r\nGruppen=3\r\n\r\n"
        "[FormatConversions]\r\nClassAndParticipationAssignments=DONE\r\nCertificatesIMSORCunificationV2=DONE\r\n";
    return regatta;
  }

  // The groups of M 1 to M 4.
  static QStringList groupsOfEntries(gui::TTRGMain& main) {
    QStringList groups;
    for (int i = 1; i <= 4; ++i) {
      groups.append(main.store().Getkey(QStringLiteral("M %1").arg(i), u"ClassesAssignedToYacht"));
    }
    return groups;
  }

  void fleetSplitDealsTheEntryListAndGoldAndSilverFromTheResult() {
    folder->write(QStringLiteral("r.trg"), fleetRegatta());
    const auto main = start();
    gui::TTRGView* view = OpenListWindow(*main);
    QVERIFY(view != nullptr);
    auto* tabs = view->findChild<QTabWidget*>(QStringLiteral("PageControlSelect"));
    QWidget* fleetTab = view->findChild<QWidget*>(QStringLiteral("TabSheetGruppensegeln"));
    QVERIFY(tabs->isTabVisible(tabs->indexOf(fleetTab)));
    auto* split = view->findChild<QPushButton*>(QStringLiteral("ButtonMeldung"));
    // Splitting before an entry list has been shown only gives a message.
    split->click();
    QCOMPARE(dialogs->messages.last(), QStringLiteral("Bitte zuerste eine Meldeliste erzeugen!"));

    view->findChild<QComboBox*>(QStringLiteral("ComboBoxSortMeldungen"))->setCurrentText(QStringLiteral("Segelnr"));
    // The entry list, sorted by sail number, is built and shown.
    QVERIFY(showList(*view, 0, 0));
    tabs->setCurrentWidget(fleetTab);
    // The fleet tab shows the entry list's sort.
    QCOMPARE(view->findChild<QLabel*>(QStringLiteral("LabelSort"))->text(), QStringLiteral("Sort:  Segelnr"));
    auto* box1 = view->findChild<QComboBox*>(QStringLiteral("ComboBox1"));
    auto* box2 = view->findChild<QComboBox*>(QStringLiteral("ComboBox2"));
    // Box 1 holds three items, and item 1 is "G 2;Gold".
    QCOMPARE(box1->count(), 3);
    QCOMPARE(box1->itemText(1), QStringLiteral("G 2;Gold"));
    // A third box stays hidden.
    QVERIFY(!view->findChild<QComboBox*>(QStringLiteral("ComboBox3"))->isVisibleTo(view));
    split->click();
    // With box 1 not chosen, the split is refused.
    QCOMPARE(dialogs->messages.last(), QStringLiteral("Gruppe1 ist nicht belegt"));
    // Box 1 gets item 1 (Gold), and box 2 gets item 2.
    box1->setCurrentIndex(1);
    box2->setCurrentIndex(2);

    // Zigzag over the entry list, the earlier groups kept.
    dialogs->yesNo = {false};
    split->click();
    QCOMPARE(dialogs->questions.last(), QStringLiteral("Sollen die Gruppenverknüpfungen vorher gelöscht werden?:"));
    QCOMPARE(dialogs->messages.last(), QStringLiteral("Gruppen neu eingeteilt!"));
    // Sorted by sail number, the boats alternate: M 1 and M 3 go to G 2, M 2 and M 4 to G 3, each
    // keeping G 1 before.
    QCOMPARE(groupsOfEntries(*main), (QStringList{QStringLiteral("G 1;G 2;"), QStringLiteral("G 1;G 3;"),
                                                  QStringLiteral("G 1;G 2;"), QStringLiteral("G 1;G 3;")}));
    // The info text holds three line breaks.
    QCOMPARE(view->findChild<QPlainTextEdit*>(QStringLiteral("MemoInfo"))->toPlainText().count(u'\n'), 3);

    // Gold and silver from the qualifying race's series: places 1 and 2 in gold.
    view->findChild<QListWidget*>(QStringLiteral("CheckListBoxlisten"))->setCurrentRow(3);
    view->findChild<QListWidget*>(QStringLiteral("CheckListBoxMeldungen"))->setCurrentRow(1);
    view->findChild<QPushButton*>(QStringLiteral("ButtonkeineGruppen"))->click();
    auto* groupList = view->findChild<QTreeWidget*>(QStringLiteral("CheckListBoxgruppen"));
    groupList->topLevelItem(0)->setCheckState(0, Qt::Checked);
    QSignalSpy shown(view, &gui::TTRGView::pageShown);
    view->findChild<QAction*>(QStringLiteral("Aktualisieren"))->trigger();
    QVERIFY(shown.wait(kBrowserWaitMs));
    tabs->setCurrentWidget(fleetTab);
    // The radio button is found by an object name that is its label text.
    view->findChild<QRadioButton*>(QStringLiteral("Einteilung Gold/Silber (z.B. Platz 1 - x in Gold!)"))->click();
    // In this mode the count of gold boats is shown, while the other mode's choices and the sort
    // label are hidden.
    QVERIFY(view->findChild<QSpinBox*>(QStringLiteral("SpinEditTeilnehmer"))->isVisibleTo(view));
    QVERIFY(!view->findChild<QWidget*>(QStringLiteral("RadioGroupEinteilung"))->isVisibleTo(view));
    QVERIFY(!view->findChild<QLabel*>(QStringLiteral("LabelSort"))->isVisibleTo(view));
    view->findChild<QSpinBox*>(QStringLiteral("SpinEditTeilnehmer"))->setValue(2);
    // The question about deleting old links is answered Yes this time.
    dialogs->yesNo = {true};
    split->click();
    QCOMPARE(dialogs->messages.last(), QStringLiteral("Gruppen neu eingeteilt!"));
    // With places 4, 2, 1, 3, M 3 and M 2 (places 1 and 2) go to gold G 2, and M 1 and M 4 go to
    // silver G 3.
    QCOMPARE(groupsOfEntries(*main), (QStringList{QStringLiteral("G 1;G 3;"), QStringLiteral("G 1;G 2;"),
                                                  QStringLiteral("G 1;G 2;"), QStringLiteral("G 1;G 3;")}));
    QCOMPARE(dialogs->errors, QStringList());
  }

  // Coming to the front rebuilds the tab from what is stored, out-of-range
  // choices included, and writes neither the regatta nor trg.ini.
  void showingTheFleetSplitTabWritesNothing() {
    QByteArray regatta = fleetRegatta();
    // A DialogDataWerte key is added to the master data.
    regatta.replace("StammdatenDataGruppensegeln=Y\r\n",
                    "StammdatenDataGruppensegeln=Y\r\nDialogDataWerte=\xFF\xFF\xFF\xFF"
                    "0\r\n");
    folder->write(QStringLiteral("r.trg"), regatta);
    // The stored choices put box 1 at 7, past its three items, and box 2 at 2.
    folder->write(QStringLiteral("trg.ini"),
                  "[Default0]\r\nLastSaveString=Default\r\n[Default]\r\nGSBox1=7\r\nGSBox2="
                  "2\r\nGSListe=2\r\nGSAnz=5\r\n");
    const auto main = start();
    const auto hideFirst = qScopeGuard([&main] { main->hide(); });
    main->show();
    main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main.get()));
    // The settings window is opened first, so the list window becomes the second subwindow.
    main->findChild<QAction*>(QStringLiteral("Einstellungen"))->trigger();
    gui::TTRGView* view = OpenListWindow(*main);
    QVERIFY(view != nullptr);
    auto* tabs = view->findChild<QTabWidget*>(QStringLiteral("PageControlSelect"));
    tabs->setCurrentWidget(view->findChild<QWidget*>(QStringLiteral("TabSheetGruppensegeln")));
    // Box 1's stored 7 leaves it without a current item, and box 2's 2 selects "G 3;Silber".
    QCOMPARE(view->findChild<QComboBox*>(QStringLiteral("ComboBox1"))->currentIndex(), -1);
    QCOMPARE(view->findChild<QComboBox*>(QStringLiteral("ComboBox2"))->currentText(), QStringLiteral("G 3;Silber"));
    QCOMPARE(view->findChild<QSpinBox*>(QStringLiteral("SpinEditAntGruppen"))->value(), 2);
    // Pending changes are written out before the working copy and trg.ini are read as snapshots.
    main->store().flushfile();
    // The working copy is "r.~trg" when it exists, else "r.trg".
    const QString copy =
        QFileInfo::exists(folder->path(QStringLiteral("r.~trg"))) ? QStringLiteral("r.~trg") : QStringLiteral("r.trg");
    const QByteArray before = folder->read(copy);
    const QByteArray iniBefore = folder->read(QStringLiteral("trg.ini"));

    QMdiArea& area = main->mdiArea();
    const QList<QMdiSubWindow*> frames = area.subWindowList();
    QCOMPARE(frames.size(), 2);
    // Twice, the settings window and then the list window are activated, and each time the list
    // view ends up active.
    for (int twice = 0; twice < 2; ++twice) {
      area.setActiveSubWindow(frames.front());
      area.setActiveSubWindow(frames.back());
      QCOMPARE(area.activeSubWindow()->widget(), view);
    }
    main->store().flushfile();
    // Neither file changed.
    QCOMPARE(folder->read(copy), before);
    QCOMPARE(folder->read(QStringLiteral("trg.ini")), iniBefore);
    // The fleet tab is still offered.
    QVERIFY(tabs->isTabVisible(tabs->indexOf(view->findChild<QWidget*>(QStringLiteral("TabSheetGruppensegeln")))));
  }

  void pageIsSavedUnderTheChosenNameAndPrintedToPdf() {
    const auto main = start();
    gui::TTRGView* view = OpenListWindow(*main);
    QVERIFY(view != nullptr);
    QVERIFY(showSeriesOfAllGroups(*view));

    // The save dialog adds ".trg" to a bare name; the page goes beside it as ".html".
    dialogs->files = {{folder->path(QStringLiteral("ergebnis.trg"))}};
    // The page is saved under the name queued above.
    view->findChild<QAction*>(QStringLiteral("html"))->trigger();
    // The file dialog is titled "Save to".
    QCOMPARE(dialogs->fileTitles.last(), QStringLiteral("Save to"));
    // The saved page equals tempE.html byte for byte.
    QCOMPARE(folder->read(QStringLiteral("ergebnis.html")), folder->read(QStringLiteral("tempE.html")));
    // No ".trg" file is created under the chosen name.
    QVERIFY(!QFileInfo::exists(folder->path(QStringLiteral("ergebnis.trg"))));
    QVERIFY2(
        dialogs->messages.last().startsWith(QStringLiteral("HINWEIS:\nZur Weitergabe der fehlerfreien html-Seite\n")),
        qPrintable(dialogs->messages.last()));

    // The printed result comes with printFinished, whose first argument must be true.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder->path(QStringLiteral("liste.pdf")));
    QSignalSpy printed(view, &gui::TTRGView::printFinished);
    view->printTo(printer);
    QVERIFY(printed.wait(kBrowserWaitMs));
    QCOMPARE(printed.front().front().toBool(), true);
    // The file starts with the PDF signature.
    QVERIFY(folder->read(QStringLiteral("liste.pdf")).startsWith("%PDF"));
  }

  void sampleListsPrintWholeWithTextInThePdf() {
    // Without pdftotext the test is skipped, not failed.
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty()) {
      QSKIP("pdftotext (poppler-utils) is not installed");
    }
    // TRG_SAMPLE_DIR is a string macro joined to the file name at compile time.
    QFile sample(QStringLiteral(TRG_SAMPLE_DIR "/sample-regatta.trg"));
    QVERIFY(sample.open(QIODevice::ReadOnly));
    folder->write(QStringLiteral("r.trg"), sample.readAll());
    const auto main = start();
    gui::TTRGView* view = OpenListWindow(*main);
    QVERIFY(view != nullptr);
    struct Printed {
      const char* name;
      int list;
      int grouping;
    };
    // The series (list 3, grouping 1), the finish list (list 1, grouping 1) and the entry list
    // (list 0, grouping 0) are each shown, read, printed and checked.
    for (const Printed& printed : {Printed{"series", 3, 1}, Printed{"finish", 1, 1}, Printed{"entries", 0, 0}}) {
      QVERIFY2(showList(*view, printed.list, printed.grouping), printed.name);
      // The facts come from the page file just written, read by its name in the test folder as
      // Latin-1.
      const QStringList facts =
          lastTableFacts(QString::fromLatin1(folder->read(QFileInfo(view->pageFileName()).fileName())));
      QVERIFY2(facts.size() == 2, printed.name);

      QPrinter printer(QPrinter::HighResolution);
      printer.setOutputFormat(QPrinter::PdfFormat);
      // One PDF is written per list, named after it.
      const QString pdf = folder->path(QString::fromUtf8(printed.name) + QStringLiteral(".pdf"));
      printer.setOutputFileName(pdf);
      QSignalSpy done(view, &gui::TTRGView::printFinished);
      view->printTo(printer);
      QVERIFY2(done.wait(kBrowserWaitMs) && done.front().front().toBool(), printed.name);

      QProcess text;
      // "-" makes pdftotext write to standard output.
      text.start(pdftotext, {pdf, QStringLiteral("-")});
      // waitForFinished is false on timeout.
      QVERIFY(text.waitForFinished(kBrowserWaitMs));
      // pdftotext ends each page with a form feed, so splitting on it gives one string per page,
      // with empty parts dropped.
      QStringList pages = QString::fromUtf8(text.readAllStandardOutput()).split(u'\f', Qt::SkipEmptyParts);
      // A page that holds nothing but the page's foot (date, time and maker)
      // may follow the table's last page.
      static const QRegularExpression footOnly(QStringLiteral("^[0-9.: ]*trg regatta scoring$"));
      // Trailing pages that are blank or hold only the foot are dropped one by one, so
      // pages.last() is the last page with table content.
      while (!pages.isEmpty() &&
             (pages.last().trimmed().isEmpty() || footOnly.match(collapsed(pages.last())).hasMatch())) {
        pages.removeLast();
      }
      QVERIFY2(!pages.isEmpty(), "the PDF holds text, not pictures of it");
      // The last heading and the last boat's sail number must be on that page, which shows the
      // table was printed to its end.
      const QString lastPage = collapsed(pages.last());
      for (const QString& fact : facts) {
        QVERIFY2(lastPage.contains(fact), qPrintable(QStringLiteral("%1: \"%2\" not on the last page:\n%3")
                                                         .arg(QString::fromUtf8(printed.name), fact, lastPage)));
      }
    }
  }
};

TRG_BROWSER_GUI_TEST(ListWindowTest);

}  // namespace trg::test

#include "test_list_window.moc"
