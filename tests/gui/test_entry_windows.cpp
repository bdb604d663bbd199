// The entry list editor, the fee rules window and the team window, opened
// from the main window as a race office uses them.
#include "window_test.h"

#include "core/store/race_file.h"
#include "gui/app/TRG_Main.h"
#include "gui/base/window_helpers.h"
#include "gui/entries/TRG_Meldeliste.h"
#include "gui/entries/TRG_Team.h"
#include "gui/entries/trg_meldegeld.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <utility>

namespace trg::test {
namespace {

// Controls removed by a rebuild go at the next turn of the event loop.
void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// Puts `line` into the master data of kRegatta, right after the race count key, so it sits in the
// same section. The replace works on a local copy, which leaves kRegatta unchanged for the other
// slots.
QByteArray withMaster(const QByteArray& line) {
  QByteArray regatta = kRegatta;
  return regatta.replace("anzahl_wettfahrten=3\r\n", "anzahl_wettfahrten=3\r\n" + line);
}

}  // namespace

// Each slot starts its own main window on the test regatta. That regatta has three entries, so the
// first entry added gets the id "M 4".
class EntryWindowTest : public WindowTest {
  Q_OBJECT

 private:
  // Opens the entry editor through the main window's tool action and fetches it from the MDI area;
  // callers check for null where the window may not have opened.
  static gui::TTRGMeldeliste* openEntries(gui::TTRGMain& main) {
    main.findChild<QAction*>(QStringLiteral("tool Meldungen"))->trigger();
    return childWindow<gui::TTRGMeldeliste>(main.mdiArea());
  }
  // Replaces the whole text of the named line edit by selecting it and typing over it. An empty
  // text is sent as one Backspace, which deletes the selection, so the edit gets a real key event
  // either way.
  static void type(QWidget& window, const char* name, const QString& text) {
    auto* edit = child<QLineEdit>(window, QLatin1String(name));
    QVERIFY(edit != nullptr);
    edit->selectAll();
    if (text.isEmpty()) {
      QTest::keyClick(edit, Qt::Key_Backspace);
    } else {
      QTest::keyClicks(edit, text);
    }
  }
  // Sets the tick on the item directly, with no mouse click; the tests then read the store to see
  // whether the window took the change.
  static void check(QListWidget& list, int row, bool on) {
    list.item(row)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
  }

 private Q_SLOTS:
  void addTypeAssignAndDeleteAnEntry() {
    const auto main = start();
    gui::TTRGMeldeliste* window = openEntries(*main);
    QVERIFY(window != nullptr);
    QCOMPARE(window->windowTitle(), QStringLiteral("Talvo RS Meldungen"));
    auto* list = child<QListWidget>(*window, QStringLiteral("ListBox"));
    QCOMPARE(list->count(), 3);
    const core::TData_RaceFile& store = main->store();

    // "Neu" adds "M 4" and selects it; the main window's count label, the nation default "GER" and
    // a registration date follow at once.
    child<QPushButton>(*window, QStringLiteral("Neu"))->click();
    QCOMPARE(window->currentEntryId(), QStringLiteral("M 4"));
    QCOMPARE(list->count(), 4);
    QCOMPARE(child<QLabel>(*main, QStringLiteral("entries"))->text(), QStringLiteral("gemeldete Teilnehmer: 4"));
    QCOMPARE(child<QLineEdit>(*window, QStringLiteral("EditNation"))->text(), QStringLiteral("GER"));
    QCOMPARE(store.Getkey(u"M 4", u"Nation"), QStringLiteral("GER"));
    QVERIFY(!store.Getkey(u"M 4", u"Meldedatum").isEmpty());

    // Typing alone, with no Enter, is enough for the store to hold the sail number and the helm's
    // name.
    type(*window, "EditSegelnr", QStringLiteral("4711"));
    type(*window, "EditSteuermann", QStringLiteral("Muster, Hans"));
    QCOMPARE(store.Getkey(u"M 4", u"SegelNr"), QStringLiteral("4711"));
    QCOMPARE(store.Getkey(u"M 4", u"Steuermann"), QStringLiteral("Muster, Hans"));
    // The list row of the entry shows the derived value "Nat+Segelnr" of that entry.
    QCOMPARE(list->currentItem()->text(), store.Getkey(u"M 4", u"Nat+Segelnr"));

    auto* groups = child<QListWidget>(*window, QStringLiteral("CheckListBoxGruppenZuordnung"));
    QCOMPARE(groups->count(), 2);
    // Ticking the second group writes its id followed by a semicolon, "G 2;".
    check(*groups, 1, true);
    QCOMPARE(store.Getkey(u"M 4", u"ClassesAssignedToYacht"), QStringLiteral("G 2;"));
    auto* races = child<QListWidget>(*window, QStringLiteral("CheckListBoxTeilnahme"));
    QCOMPARE(races->count(), 3);
    // Unticking list row 1 stores "N" under race index 2 and leaves index 1 empty, so row r stands
    // for race r + 1.
    check(*races, 1, false);
    QCOMPARE(store.Getkey(u"M 4", u"ParticipationsOfYacht", 0, 1), QString());
    QCOMPARE(store.Getkey(u"M 4", u"ParticipationsOfYacht", 0, 2), QStringLiteral("N"));

    // The fake dialogs hand out queued yes/no answers in order: the first "no" keeps the entry and
    // the list stays at 4; the "yes" after it deletes the entry.
    dialogs->yesNo.push_back(false);
    child<QPushButton>(*window, QStringLiteral("Löschen"))->click();
    QCOMPARE(list->count(), 4);
    dialogs->yesNo.push_back(true);
    child<QPushButton>(*window, QStringLiteral("Löschen"))->click();
    QCOMPARE(dialogs->questions.last(), QStringLiteral("Teilnehmer löschen ?"));
    QCOMPARE(list->count(), 3);
    QVERIFY(!store.document().sectionNames().contains(QStringLiteral("M 4")));
    // Deleting flushes: the working copy no longer holds the entry.
    QVERIFY(!folder->read(QStringLiteral("r.~trg")).contains("[M 4]"));
    // After the deletion the editor shows the entry before it, "M 3".
    QCOMPARE(window->currentEntryId(), QStringLiteral("M 3"));
  }

  void crewRowsAndTheHelmNameSplit() {
    const auto main = start();
    gui::TTRGMeldeliste* window = openEntries(*main);
    core::TData_RaceFile& store = main->store();
    child<QPushButton>(*window, QStringLiteral("Neu"))->click();
    type(*window, "EditSteuermann", QStringLiteral("Muster, Hans"));
    child<QPushButton>(*window, QStringLiteral("NeueCrew"))->click();
    child<QPushButton>(*window, QStringLiteral("NeueCrew"))->click();
    // Rebuilding the crew rows leaves the old controls waiting for deletion; without flushing
    // them, child() could find a stale field with the same name.
    settle();
    type(*window, "EditVorschoterName_1", QStringLiteral("Anna Eins"));
    type(*window, "EditVorschoterName_2", QStringLiteral("Otto Zwei"));
    // An accreditation is set for crew row 2 straight in the store, to see it move down with its
    // row when row 1 is deleted.
    store.Setkey(u"M 4", u"CrewAkreditierungen", 2, 0, QStringLiteral("ISAF-2"));
    // Deleting crew row 1 moves row 2 to index 1 together with its accreditation, empties index 2,
    // and removes the second row's name field.
    child<QPushButton>(*window, QStringLiteral("ButtonVorschoterDEL_1"))->click();
    settle();
    QCOMPARE(store.Getkey(u"M 4", u"Vorschoter", 1, 0), QStringLiteral("Otto Zwei"));
    QCOMPARE(store.Getkey(u"M 4", u"CrewAkreditierungen", 1, 0), QStringLiteral("ISAF-2"));
    QCOMPARE(store.Getkey(u"M 4", u"Vorschoter", 2, 0), QString());
    QVERIFY(window->findChild<QLineEdit*>(QStringLiteral("EditVorschoterName_2")) == nullptr);

    // Showing the entry again writes nothing: the split of "surname, first
    // name" is offered; the Enter key in the name takes it.
    window->reload();
    // The reload leaves the comma form of the helm's name in index 0 and index 1 empty; the first
    // name field only offers the part after the comma as a placeholder.
    QCOMPARE(store.Getkey(u"M 4", u"Steuermann", 0, 0), QStringLiteral("Muster, Hans"));
    QCOMPARE(store.Getkey(u"M 4", u"Steuermann", 1, 0), QString());
    auto* firstName = child<QLineEdit>(*window, QStringLiteral("EditVorname"));
    QCOMPARE(firstName->text(), QString());
    QCOMPARE(firstName->placeholderText(), QStringLiteral("Hans"));
    // Return in the helm field splits the name: the surname goes to index 0 and the first name to
    // index 1, and both fields show their parts.
    QTest::keyClick(child<QLineEdit>(*window, QStringLiteral("EditSteuermann")), Qt::Key_Return);
    QCOMPARE(store.Getkey(u"M 4", u"Steuermann", 0, 0), QStringLiteral("Muster"));
    QCOMPARE(store.Getkey(u"M 4", u"Steuermann", 1, 0), QStringLiteral("Hans"));
    QCOMPARE(firstName->text(), QStringLiteral("Hans"));
    QCOMPARE(child<QLineEdit>(*window, QStringLiteral("EditSteuermann"))->text(), QStringLiteral("Muster"));
  }

  void clubNumberFillsTheClub() {
    QVERIFY(QDir(folder->path()).mkpath(QStringLiteral("clubs")));
    // A line of this club file holds the club number, the short name and the long name, separated
    // by tabs.
    folder->write(QStringLiteral("clubs/TRG_DBCLUBS_CLUB.TXT"), "100\tSCM\tSegelclub M\xFChlsee\n");
    const auto main = start(withMaster("DiaDataYachtsDiologSettings=\xFF\xFF\xFF\xFFY\r\n"));
    gui::TTRGMeldeliste* window = openEntries(*main);
    type(*window, "EditClubNr", QStringLiteral("100"));
    // Return in the club number field looks the number up in the club file and fills the short and
    // long club name of "M 1", the entry the editor shows first.
    QTest::keyClick(child<QLineEdit>(*window, QStringLiteral("EditClubNr")), Qt::Key_Return);
    QCOMPARE(main->store().Getkey(u"M 1", u"ClubKz"), QStringLiteral("SCM"));
    QCOMPARE(main->store().Getkey(u"M 1", u"ClubLangname"), QStringLiteral("Segelclub Mühlsee"));
    QCOMPARE(child<QLineEdit>(*window, QStringLiteral("EditClubKz"))->text(), QStringLiteral("SCM"));
  }

  void duplicateSailNumbersTurnRed() {
    const auto main = start();
    gui::TTRGMeldeliste* window = openEntries(*main);
    // With the duplicate check on and the nation emptied, the sail number "2" gives the field a
    // style sheet, while "22" leaves it with none.
    child<QCheckBox>(*window, QStringLiteral("PruefenDoppelteSegelnummer"))->click();
    child<QPushButton>(*window, QStringLiteral("Neu"))->click();
    auto* sail = child<QLineEdit>(*window, QStringLiteral("EditSegelnr"));
    type(*window, "EditNation", QString());
    type(*window, "EditSegelnr", QStringLiteral("2"));
    QVERIFY(!sail->styleSheet().isEmpty());
    type(*window, "EditSegelnr", QStringLiteral("22"));
    QVERIFY(sail->styleSheet().isEmpty());
    // An emptied nation is stored empty; the "GER" default is not put back.
    QVERIFY(main->store().Getkey(u"M 4", u"Nation").isEmpty());
  }

  void mailLinkIsEncoded() {
    const auto main = start();
    // The regatta name "A&B Cup?" has to reach the opened link percent-encoded, as
    // "A%26B%20Cup%3F".
    main->store().Setkey(u"STAMMDATEN", u"regatta", 0, 0, QStringLiteral("A&B Cup?"));
    gui::TTRGMeldeliste* window = openEntries(*main);
    type(*window, "EditMail", QStringLiteral("anna@example.org"));
    child<QPushButton>(*window, QStringLiteral("Mail an Segler"))->click();
    // The fake shell records every opened address; exactly one open is expected from the button.
    QCOMPARE(shell.opened.size(), 1);
    QVERIFY(shell.opened.front().contains(QStringLiteral("A%26B%20Cup%3F")));
  }

  void feesFromTheRulesWindow() {
    const auto main = start(withMaster("DiaDataYachtsDiologSettings=\xFF\xFEY\r\n"));
    main->findChild<QAction*>(QStringLiteral("Meldegeld"))->trigger();
    auto* fees = childWindow<gui::TTRGMeldegeld>(main->mdiArea());
    QVERIFY(fees != nullptr);
    QCOMPARE(fees->windowTitle(), QStringLiteral("Talvo RS Meldegeld"));
    // Two clicks on "Neu" make rules 0 and 1. Their fields are named after the key, a double
    // underscore and the rule index, and fee_counter holds the number of rules.
    child<QPushButton>(*fees, QStringLiteral("Neu"))->click();
    child<QPushButton>(*fees, QStringLiteral("Neu"))->click();
    type(*fees, "fee_amount__0", QStringLiteral("50"));
    type(*fees, "fee_amount__1", QStringLiteral("20"));
    type(*fees, "fee_category__1", QStringLiteral("jugend"));
    const core::TData_RaceFile& store = main->store();
    QCOMPARE(store.Getkey(u"MELDEGELD", u"fee_counter"), QStringLiteral("2"));
    QCOMPARE(store.Getkey(u"MELDEGELD", u"fee_amount", 1, 0), QStringLiteral("20"));

    gui::TTRGMeldeliste* window = openEntries(*main);
    QCOMPARE(window->currentEntryId(), QStringLiteral("M 1"));
    auto* due = child<QLineEdit>(*window, QStringLiteral("EditMeldegeld"));
    // "M 1" owes the 50.00 of the first rule, which has no category. The category "Jugend" adds
    // the 20 of the rule for "jugend", giving 70.00, so categories match regardless of case.
    QCOMPARE(due->text(), QStringLiteral("50.00"));
    type(*window, "Editkat", QStringLiteral("Jugend"));
    QCOMPARE(due->text(), QStringLiteral("70.00"));

    // Deleting the first rule moves the second up.
    main->findChild<QAction*>(QStringLiteral("Meldegeld"))->trigger();
    // The action is triggered again, and the controls the rebuild removed are flushed before the
    // fee window's fields are looked up.
    settle();
    // A FocusIn event on rule 0's amount field picks that rule for "Löschen", as a click into the
    // field would.
    QFocusEvent focus(QEvent::FocusIn);
    QCoreApplication::sendEvent(child<QLineEdit>(*fees, QStringLiteral("fee_amount__0")), &focus);
    child<QPushButton>(*fees, QStringLiteral("Löschen"))->click();
    // After the deletion one rule is left, and the second rule's 20 now sits at index 0.
    QCOMPARE(store.Getkey(u"MELDEGELD", u"fee_counter"), QStringLiteral("1"));
    QCOMPARE(store.Getkey(u"MELDEGELD", u"fee_amount", 0, 0), QStringLiteral("20"));
  }

  void feeWindowFromTheEditorAndTheSettings() {
    const auto main = start();
    gui::TTRGMeldeliste* window = openEntries(*main);
    // The fee window opens from the editor's button and then from the settings window's button.
    // Closing all windows in between makes the second open build a new window.
    child<QPushButton>(*window, QStringLiteral("Meldegeld"))->click();
    QVERIFY(childWindow<gui::TTRGMeldegeld>(main->mdiArea()) != nullptr);
    main->mdiArea().closeAllSubWindows();
    settle();
    main->findChild<QAction*>(QStringLiteral("Einstellungen"))->trigger();
    // After closeAllSubWindows and the flush, the settings window is the only sub-window, so
    // front() is that window.
    QWidget* settings = main->mdiArea().subWindowList().front()->widget();
    child<QPushButton>(*settings, QStringLiteral("Meldegeld"))->click();
    QVERIFY(childWindow<gui::TTRGMeldegeld>(main->mdiArea()) != nullptr);
    QVERIFY(dialogs->errors.isEmpty());
  }

  void teamsFromTheTeamWindow() {
    const auto main = start();
    // Switched on in the entry editor, the main window offers the team window.
    QVERIFY(!main->findChild<QAction*>(QStringLiteral("Team"))->isEnabled());
    child<QCheckBox>(*openEntries(*main), QStringLiteral("master Teamwertung"))->click();
    QCOMPARE(main->store().Getkey(u"STAMMDATEN", u"Zentral_Mannschaften"), QStringLiteral("Y"));
    QVERIFY(main->findChild<QAction*>(QStringLiteral("Team"))->isEnabled());
    main->findChild<QAction*>(QStringLiteral("Team"))->trigger();
    auto* team = childWindow<gui::TtrgTeam>(main->mdiArea());
    QVERIFY(team != nullptr);
    auto* teams = child<QListWidget>(*team, QStringLiteral("Team"));
    QCOMPARE(teams->count(), 0);
    // The fake text dialog returns the queued "Blau" as the new team's name, and the test checks
    // that the dialog was captioned "Team".
    dialogs->texts.push_back(QStringLiteral("Blau"));
    child<QPushButton>(*team, QStringLiteral("Neu"))->click();
    QCOMPARE(dialogs->textCaptions.last(), QStringLiteral("Team"));
    QCOMPARE(teams->count(), 1);
    auto* entries = child<QListWidget>(*team, QStringLiteral("Meldungen"));
    QCOMPARE(entries->count(), 3);
    // Ticking list row 1 writes the team name to "M 2". After a reload the team is still listed
    // and ticked; once it is unticked and the window reloaded, the team list is empty, so a team
    // is only kept while some entry carries it.
    check(*entries, 1, true);
    QCOMPARE(main->store().Getkey(u"M 2", u"Mannschaftskennung"), QStringLiteral("Blau"));
    team->reload();
    QCOMPARE(teams->count(), 1);
    QCOMPARE(entries->item(1)->checkState(), Qt::Checked);
    check(*entries, 1, false);
    QCOMPARE(main->store().Getkey(u"M 2", u"Mannschaftskennung"), QString());
    team->reload();
    QCOMPARE(teams->count(), 0);
  }

  // Killed right after typing: a field left with Enter and a tick are in the
  // working copy already, with no flush of the window's own.
  void eachCommittedFieldIsInTheWorkingCopyAtOnce() {
    const auto main = start();
    gui::TTRGMeldeliste* window = openEntries(*main);
    child<QPushButton>(*window, QStringLiteral("Neu"))->click();
    // Return ends the edit of each field; the group tick goes through with no Enter at all.
    for (const auto& [name, text] : {std::pair{"EditSegelnr", "808"}, std::pair{"EditBootsname", "Gischt"}}) {
      type(*window, name, QLatin1String(text));
      QTest::keyClick(child<QLineEdit>(*window, QLatin1String(name)), Qt::Key_Return);
    }
    check(*child<QListWidget>(*window, QStringLiteral("CheckListBoxGruppenZuordnung")), 1, true);
    core::StandardErrorReporter reporter;
    // The working copy is read back from disk into a second store, so only what the window has
    // already written to the file counts.
    const auto workingCopy = core::TData_RaceFile::openDetached(main->store().workfilename(), reporter);
    QVERIFY(workingCopy.store != nullptr);
    QCOMPARE(workingCopy.store->Getkey(u"M 4", u"SegelNr"), QStringLiteral("808"));
    QCOMPARE(workingCopy.store->Getkey(u"M 4", u"Bootsname"), QStringLiteral("Gischt"));
    QCOMPARE(workingCopy.store->Getkey(u"M 4", u"ClassesAssignedToYacht"), QStringLiteral("G 2;"));
  }

  // Killed after a flush: the next start recovers the working copy with every edit.
  void nothingIsLostAfterAFlush() {
    // The second folder gets copies of both files. The main window's scope ends before the reopen,
    // so closing it does not touch those copies.
    ProgramFolder second;
    {
      const auto main = start();
      gui::TTRGMeldeliste* window = openEntries(*main);
      child<QPushButton>(*window, QStringLiteral("Neu"))->click();
      type(*window, "EditSegelnr", QStringLiteral("808"));
      type(*window, "EditBootsname", QStringLiteral("Gischt"));
      // flushfile writes the edits to the working copy "r.~trg", which is then copied along with
      // the regatta file.
      main->store().flushfile();
      // What a killed program leaves: the regatta file and its working copy.
      second.write(QStringLiteral("r.trg"), folder->read(QStringLiteral("r.trg")));
      second.write(QStringLiteral("r.~trg"), folder->read(QStringLiteral("r.~trg")));
    }
    // The queued "yes" answers the question whether to use the working copy, so the reopened
    // window loads "M 4" from it.
    dialogs->yesNo.push_back(true);  // use the working copy
    const auto reopened = std::make_unique<gui::TTRGMain>(
        gui::MainWindowContext{second.path(), {second.path(QStringLiteral("r.trg"))}, *dialogs, shell, Offline()});
    QCOMPARE(reopened->store().Getkey(u"M 4", u"SegelNr"), QStringLiteral("808"));
    QCOMPARE(reopened->store().Getkey(u"M 4", u"Bootsname"), QStringLiteral("Gischt"));
  }

  // Ticking the ORC items of the settings page puts their columns into the
  // table, with the GP and ILC of each boat's certificate data.
  void orcColumnsShowTheCertificateValues() {
    const auto main = start();
    core::TData_RaceFile& store = main->store();
    // "M 1" gets an IMS certificate version with a GP and an ILC value; "M 2" gets an ORC version
    // with a GP only.
    const std::pair<const char16_t*, const char*> orcInt[] = {
        {u"Imsbrief_Version", "IMS1.1"}, {u"Imsbrief_gp", "612.3"}, {u"Imsbrief_ilcga", "580.1"}};
    for (const auto& [key, value] : orcInt) {
      store.Setkey(u"M 1", QStringView(key), 0, 0, QString::fromLatin1(value));
    }
    store.Setkey(u"M 2", u"Imsbrief_Version", 0, 0, QStringLiteral("ORC1.1"));
    store.Setkey(u"M 2", u"Imsbrief_gp", 0, 0, QStringLiteral("655.8"));
    gui::TTRGMeldeliste* window = openEntries(*main);
    auto* pages = child<QTabWidget>(*window, QStringLiteral("PageControlTeilnehmer"));
    // Tab 1 holds the table and tab 2 the settings page with the column switches.
    pages->setCurrentIndex(1);
    auto* grid = child<QTableWidget>(*window, QStringLiteral("StringGrid"));
    const auto headers = [grid] {
      QStringList texts;
      for (int column = 0; column < grid->columnCount(); ++column) {
        texts.append(grid->horizontalHeaderItem(column)->text());
      }
      return texts;
    };
    QVERIFY(!headers().contains(QStringLiteral("ORCint GP")));

    pages->setCurrentIndex(2);
    for (const char* item : {"switch ORCInt GP", "switch ORCInt ILC", "switch ORC Club GP"}) {
      child<QCheckBox>(*window, QLatin1String(item))->click();
    }
    pages->setCurrentIndex(1);
    const QStringList shown = headers();
    // Looks up the row whose first cell is the entry id and returns that row's cell under the
    // header. If no row matches, it returns "no row", which makes the comparison fail visibly.
    const auto cell = [&](const QString& id, const QString& header) {
      for (int row = 0; row < grid->rowCount(); ++row) {
        if (grid->item(row, 0)->text() == id) {
          return grid->item(row, static_cast<int>(shown.indexOf(header)))->text();
        }
      }
      return QStringLiteral("no row");
    };
    QVERIFY2(shown.contains(QStringLiteral("ORCint GP")) && shown.contains(QStringLiteral("ORCint ILC")) &&
                 shown.contains(QStringLiteral("ORC Club GP")),
             qPrintable(shown.join(u',')));
    QCOMPARE(cell(QStringLiteral("M 1"), QStringLiteral("ORCint GP")), QStringLiteral("612.3"));
    QCOMPARE(cell(QStringLiteral("M 1"), QStringLiteral("ORCint ILC")), QStringLiteral("580.1"));
    QCOMPARE(cell(QStringLiteral("M 1"), QStringLiteral("ORC Club GP")), QString());  // an ORCint certificate
    QCOMPARE(cell(QStringLiteral("M 2"), QStringLiteral("ORC Club GP")), QStringLiteral("655.8"));
    QCOMPARE(cell(QStringLiteral("M 3"), QStringLiteral("ORCint GP")), QString());

    // Without ORC club scoring its column goes, the ORCint ones stay.
    store.Setkey(u"STAMMDATEN", u"Zentral_ORCFunktionen", 0, 0, QStringLiteral("N"));
    // Leaving the table tab and coming back rebuilds the table from the store, after
    // Zentral_ORCFunktionen was set to "N".
    pages->setCurrentIndex(0);
    pages->setCurrentIndex(1);
    QVERIFY(!headers().contains(QStringLiteral("ORC Club GP")));
    QVERIFY(headers().contains(QStringLiteral("ORCint GP")));
  }

  // The category field names the fee rules' categories; a race ticked for a
  // group that is gone meanwhile is refused, not written for every group.
  void feeCategoryHintAndAGroupGoneMeanwhile() {
    QByteArray regatta = kRegatta;
    // The appended fee section holds two categories with extra spaces; the tooltip shows them
    // upper-cased and trimmed, one per line below the fixed hint.
    regatta.append("[MELDEGELD]\r\nfee_counter=3\r\nfee_category=junior\xFF\xFF Senior \r\n\r\n");
    const auto main = start(regatta);
    core::TData_RaceFile& store = main->store();
    gui::TTRGMeldeliste* window = openEntries(*main);
    auto* list = child<QListWidget>(*window, QStringLiteral("ListBox"));
    list->setCurrentRow(1);
    QCOMPARE(window->currentEntryId(), QStringLiteral("M 2"));
    QCOMPARE(child<QLineEdit>(*window, QStringLiteral("Editkat"))->toolTip(),
             QStringLiteral("Kategorien mit Leerzeichen trennen.\nJUNIOR\nSENIOR"));

    auto* choice = child<QComboBox>(*window, QStringLiteral("ComboBoxTeilnahme"));
    QCOMPARE(choice->count(), 2);
    // setCurrentIndex does not emit activated, which only a user's choice does, so the signal is
    // emitted by hand. The second choice then puts the race ticks under index 1: unticking row 0
    // stores "N" at (1, 1).
    choice->setCurrentIndex(1);
    Q_EMIT choice->activated(1);
    auto* races = child<QListWidget>(*window, QStringLiteral("CheckListBoxTeilnahme"));
    check(*races, 0, false);
    QCOMPARE(store.Getkey(u"M 2", u"ParticipationsOfYacht", 1, 1), QStringLiteral("N"));
    QVERIFY(dialogs->errors.isEmpty());

    // "G 2" is deleted behind the window's back. Unticking a race then reports the error, and the
    // document stays byte for byte as it was.
    store.DeleteID(QStringLiteral("G 2"));  // as another program's change taken in
    const QByteArray before = store.document().serialize();
    check(*races, 1, false);
    QCOMPARE(dialogs->errors,
             QStringList{QStringLiteral("Internal error: Class unidentified. Data could not be saved!")});
    QCOMPARE(store.document().serialize(), before);
  }

  // The list's width beside the editor and the column widths the user set
  // come back in the next window; the table's own sizing is not kept.
  void splitterAndColumnWidthsAreKept() {
    const auto main = start();
    // A large, exposed main window gives the splitter and the table real sizes to set.
    main->resize(1400, 900);
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main.get()));
    {
      gui::TTRGMeldeliste* window = openEntries(*main);
      child<QTabWidget>(*window, QStringLiteral("PageControlTeilnehmer"))->setCurrentIndex(1);  // the table
      // trg.ini holds no column widths yet, so any width read later must come from this run.
      QVERIFY(!folder->read(QStringLiteral("trg.ini")).contains("Spalte "));
      auto* grid = child<QTableWidget>(*window, QStringLiteral("StringGrid"));
      QVERIFY(grid->columnCount() > 1);
      // resizeSection emits sectionResized, as a drag of the header does.
      grid->horizontalHeader()->resizeSection(1, 177);  // as a drag of the header does
      auto* splitter = child<QSplitter>(*window, QStringLiteral("Splitter6"));
      splitter->setSizes({321, 500});
      // setSizes does not emit splitterMoved, which only a user's drag does, so the signal is
      // emitted by hand to have the width saved.
      Q_EMIT splitter->splitterMoved(321, 1);
      // Closing the frame and flushing the deletions makes the next open build a new window that
      // reads the saved widths.
      FrameOf(*window).close();
      settle();
    }
    gui::TTRGMeldeliste* window = openEntries(*main);
    QCOMPARE(child<QSplitter>(*window, QStringLiteral("Splitter6"))->sizes().value(0), 321);
    child<QTabWidget>(*window, QStringLiteral("PageControlTeilnehmer"))->setCurrentIndex(1);
    QCOMPARE(child<QTableWidget>(*window, QStringLiteral("StringGrid"))->columnWidth(1), 177);
  }
};

TRG_GUI_TEST(EntryWindowTest);

}  // namespace trg::test

#include "test_entry_windows.moc"
