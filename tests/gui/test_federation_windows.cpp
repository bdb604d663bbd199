// The federation windows against the fake federation: the calendar offline
// and refreshed, taking an entry over into the master data and into a group,
// sending a result file, the member search and the comparison with their
// take-overs, the settings window's account fields, and that no message
// shows the password.
#include "window_test.h"

#include "core/store/ini_file.h"
#include "gui/entries/TRG_Meldeliste.h"
#include "gui/federation/TRG_OeSV.h"
#include "gui/federation/TRG_oesvSucheMitglied.h"
#include "gui/settings/TRG_Stammdaten.h"
#include "support/fake_federation.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

namespace trg::test {

// Each slot gets a new fake federation and starts offline. cleanup then checks that no message,
// error or question shown holds either test password.
class FederationWindowTest : public WindowTest {
  Q_OBJECT

 private:
  std::unique_ptr<FakeFederation> fake;
  SwitchableInternet internet;
  std::unique_ptr<gui::TTRGMain> main;
  std::unique_ptr<core::IniFile> trgIni;

  // A regatta of the club "YCW" with the fake's account.
  void start(const QByteArray& account = "OeSV_Account=ycw\r\nOeSV_PW=Geheim-42\r\n") {
    // Puts the account lines, the club "YCW" and a federation id into a copy of kRegatta. trg.ini
    // points the network at the fake over plain HTTP with 500 ms timeouts, so failing calls end
    // quickly.
    QByteArray regatta = kRegatta;
    regatta.replace("anzahl_wettfahrten=3\r\n",
                    "anzahl_wettfahrten=3\r\n" + account + "Zentral_Verbandsclub=YCW\r\nZentral_VerbandID=12\r\n");
    folder->write(u"trg.ini"_qs, "[Network]\r\nFederationUrl=" + fake->url().toUtf8() +
                                     "\r\nAllowPlainHttp=1\r\nTimeoutMs=500\r\nConnectTimeoutMs=500\r\n");
    // trg.ini is written before the main window starts, so the window reads the fake's address.
    main = WindowTest::start(regatta);
    trgIni = std::make_unique<core::IniFile>(folder->path(u"trg.ini"_qs));
  }
  // The main window gets the switchable internet, so a slot can go online halfway through.
  gui::MainWindowContext context() override { return RegattaContext(*folder, *dialogs, shell, internet); }
  // Builds on `main`, so it may only be called after start().
  gui::WindowServices services() { return {main->store(), *trgIni, *dialogs, shell, folder->path(), internet}; }
  gui::OeSVContext calendarContext() { return {services()}; }
  QString master(QStringView key, int idx1 = 0, int idx2 = 0) const {
    return main->store().Getkey(u"STAMMDATEN", key, idx1, idx2);
  }
  void writeCalendar() const {
    // Three calendar rows, with fields split by semicolons; the grid keeps their order, and rows 0
    // and 2 belong to "YCW".
    QDir(folder->path()).mkpath(u"oesv"_qs);
    folder->write(u"oesv/OeSVKalender.csv"_qs,
                  "4711;Herbstpreis, Attersee;YCW;2024-09-14;2024-09-15;Laser;KR\r\n"
                  "4712;W\xC3\xB6rthersee;UYC Wien;2024-06-01;2024-06-02;Yardstick;YST\r\n"
                  "4714;Sommer;YCW;2024-07-01;2024-07-02;Yardstick;YST\r\n");
  }
  // The federation's club file: "YCW" and "UYC AS" (found as "UYCAS").
  void writeClubFile() const {
    // Unlike the other club file, the long name comes before the short name, and the short name
    // "UYC AS" has a space.
    QDir(folder->path()).mkpath(u"clubs"_qs);
    folder->write(u"clubs/TRG_DBCLUBS_OESV.TXT"_qs,
                  "7\tYacht Club Wolfgangsee\tYCW\n12\tUnion Yacht Club Attersee\tUYC AS\n");
  }
  // First name, surname, member ID, club number and year of birth of the helm.
  void setHelm(const QString& id, const core::MemberValues& values) const {
    core::TData_RaceFile& store = main->store();
    // `values` lists the first name before the surname, while the store keeps the surname at index
    // 0 and the first name at index 1.
    store.Setkey(id, u"Steuermann", 1, 0, values[0]);
    store.Setkey(id, u"Steuermann", 0, 0, values[1]);
    store.Setkey(id, u"SwissSailingMitgliedsID", 0, 0, values[2]);
    store.Setkey(id, u"Club", 0, 0, values[3]);
    store.Setkey(id, u"SteuermannJG", 0, 0, values[4]);
  }
  static QTableWidget* calendarGrid(gui::TTRGOeSV& window) { return child<QTableWidget>(window, u"StringGridKal"_qs); }
  static void click(QWidget& window, const QString& name) { child<QPushButton>(window, name)->click(); }

 private Q_SLOTS:
  void init() {
    WindowTest::init();
    fake = std::make_unique<FakeFederation>();
    // Every slot starts offline, so no request reaches the fake until a slot switches the internet
    // on.
    internet.connected = false;
  }
  void cleanup() {
    for (const QString& shown : dialogs->messages + dialogs->errors + dialogs->questions) {
      QVERIFY2(!shown.contains(u"Geheim-42") && !shown.contains(u"falsch"), qPrintable(shown));
    }
    main.reset();
  }

  void offlineCalendarIsBrowsedWithoutTheService() {
    start();
    {
      // With no calendar file and no internet, the info text warns, refresh and send are disabled
      // and the label shows "aus".
      gui::TTRGOeSV window(calendarContext());
      const QString info = child<QPlainTextEdit>(window, u"MemoOesVInfo"_qs)->toPlainText();
      QVERIFY(info.startsWith(u"Leider fehlt der Infotext!"));
      QVERIFY(info.contains(u"OeSV Kalender ist nicht verfügbar und muss aktualisiert werden."));
      QVERIFY(!child<QPushButton>(window, u"Kalender Aktualisieren"_qs)->isEnabled());
      QVERIFY(!child<QPushButton>(window, u"BitBtnsenden"_qs)->isEnabled());
      QCOMPARE(child<QLabel>(window, u"ImageInternet"_qs)->text(), u"Internet: aus"_qs);
    }
    writeCalendar();
    gui::OeSVContext filtered = calendarContext();
    // The search text opens the window filtered: "wien" finds "UYC Wien" in any case, so one row
    // is left.
    filtered.searchText = u"wien"_qs;
    gui::TTRGOeSV window(filtered);
    QVERIFY(child<QPlainTextEdit>(window, u"MemoOesVInfo"_qs)->toPlainText().contains(u"[Datum der Datei:"));
    QTableWidget* grid = calendarGrid(window);
    QCOMPARE(grid->rowCount(), 1);
    QCOMPARE(grid->item(0, 2)->text(), u"UYC Wien"_qs);
    // Calendar dates are shown in German short form, dd.MM.yy.
    QCOMPARE(grid->item(0, 3)->text(), u"01.06.24"_qs);  // the German short form
    child<QLineEdit>(window, u"EditSuchen"_qs)->setText(u"Segelflug"_qs);
    click(window, u"Suchen"_qs);
    QCOMPARE(dialogs->messages.last(), u"Kein Suchergebnis erhalten!"_qs);
    // With no internet, not one request reached the fake.
    QVERIFY(fake->received().empty());
  }

  void refreshWritesTheCalendarAndTakingOverFillsTheMasterData() {
    start();
    internet.connected = true;
    gui::TTRGOeSV window(calendarContext());
    QCOMPARE(child<QLabel>(window, u"ImageInternet"_qs)->text(), u"Internet: an"_qs);
    auto* info = child<QPlainTextEdit>(window, u"MemoOesVInfo"_qs);
    QVERIFY(info->toPlainText().contains(u"nicht verfügbar"));
    click(window, u"Kalender Aktualisieren"_qs);
    QCOMPARE(dialogs->messages.last(), u"OeSV Kalender ist aktualisiert!"_qs);
    QVERIFY2(!info->toPlainText().contains(u"nicht verfügbar"), qPrintable(info->toPlainText()));
    QVERIFY(info->toPlainText().contains(u"OeSV Kalender ist offline verfügbar"));
    // The refresh asks the fake for regattas with "2024-01-01" as the third value; afterwards the
    // file keeps the existing rows and adds the fake's rows.
    QCOMPARE(fake->lastValues(core::oesv::Operation::getregatten).value(2), u"2024-01-01"_qs);
    const QByteArray file = folder->read(u"oesv/OeSVKalender.csv"_qs);
    QVERIFY(file.startsWith("4711;Herbstpreis, Attersee;YCW;2024-09-14;2024-09-15;Laser;KR\r\n"));
    QVERIFY(file.contains("4713;Fr\xC3\xBChjahrsregatta;YCW;;2024-05-15;Pirat;KR"));
    QVERIFY(info->toPlainText().contains(u"Kalender wurde aktualisiert: 3 Events wurden aktualisiert."));
    QCOMPARE(child<QLabel>(window, u"ImageAccount"_qs)->text(), u"Account: ein"_qs);

    QTableWidget* grid = calendarGrid(window);
    QCOMPARE(grid->rowCount(), 3);
    // Row 1 is refused because its club differs from Zentral_Verbandsclub "YCW", and nothing is
    // written.
    grid->setCurrentCell(1, 0);  // "UYC Wien" is not the regatta's club
    click(window, u"übernehmen"_qs);
    QCOMPARE(dialogs->messages.last(), u"Du kannst nur Deinen Club (YCW) auswählen!"_qs);
    QCOMPARE(master(u"regatta", 2), QString());
    grid->setCurrentCell(0, 0);
    click(window, u"übernehmen"_qs);
    QCOMPARE(dialogs->messages.last(), u"Regatta wurde übernommen"_qs);
    // A take-over closes the window as accepted and fills id, name, dates and boat type into the
    // master data.
    QCOMPARE(window.result(), int(QDialog::Accepted));
    QCOMPARE(master(u"regatta", 2), u"4711"_qs);
    QCOMPARE(master(u"regatta"), u"Herbstpreis, Attersee"_qs);
    QCOMPARE(master(u"ueberschrift", 1), u"2024-09-14"_qs);
    QCOMPARE(master(u"ueberschrift", 2), u"2024-09-15"_qs);
    QCOMPARE(master(u"HeaderBoatType"), u"Laser"_qs);
    QCOMPARE(master(u"Zentral_TRGTyp"), u"Klasse"_qs);
    QCOMPARE(master(u"Zentral_YSZFunktionen", 0, 1), u"N"_qs);
  }

  void takingOverIntoAGroupLeavesTheRegattaType() {
    start();
    writeCalendar();
    const QString typeBefore = master(u"Zentral_TRGTyp");
    gui::OeSVContext forGroup = calendarContext();
    // With a group as the target, the calendar row goes into that group's Name values at indices
    // 1, 3 and 5; the regatta type stays, and the YSZ key is never written.
    forGroup.target.groupId = u"G 2"_qs;
    gui::TTRGOeSV window(forGroup);
    calendarGrid(window)->setCurrentCell(2, 0);  // a yardstick regatta of the club
    click(window, u"übernehmen"_qs);
    QCOMPARE(main->store().Getkey(u"G 2", u"Name", 0, 1), u"4714"_qs);
    QCOMPARE(main->store().Getkey(u"G 2", u"Name", 0, 3), u"Sommer"_qs);
    QCOMPARE(main->store().Getkey(u"G 2", u"Name", 0, 5), u"2024-07-01"_qs);
    QCOMPARE(master(u"Zentral_TRGTyp"), typeBefore);
    QVERIFY(main->store().document().value(u"STAMMDATEN", u"Zentral_YSZFunktionen") == nullptr);  // never written
  }

  void refusedAccountShowsTheNameOnly() {
    // A refused password shows only the account name in the message, turns the account label off
    // and leaves the calendar file empty.
    start("OeSV_Account=ycw\r\nOeSV_PW=falsch\r\n");
    internet.connected = true;
    gui::TTRGOeSV window(calendarContext());
    click(window, u"Kalender Aktualisieren"_qs);
    QVERIFY(dialogs->messages.last().startsWith(u"OeSV Account ungültig."));
    QVERIFY(dialogs->messages.last().endsWith(u"\nycw"));
    QCOMPARE(child<QLabel>(window, u"ImageAccount"_qs)->text(), u"Account: aus"_qs);
    QVERIFY(folder->read(u"oesv/OeSVKalender.csv"_qs).isEmpty());
  }

  void aFailedSendKeepsTheButton() {
    start();
    internet.connected = true;
    folder->write(u"result.xml"_qs, "<regatten><RH_No>4711</RH_No></regatten>");
    gui::OeSVContext sending{services()};
    sending.page = gui::OeSVContext::Page::Send;
    sending.sendFile = folder->path(u"result.xml"_qs);
    gui::TTRGOeSV window(sending);
    window.show();
    auto* send = child<QPushButton>(window, u"BitBtnsenden"_qs);
    // While the fake answers without success, the message shows return code 1 and the send button
    // stays; the success answer hides it, and the fake received the file's content as its third
    // value.
    fake->setImportAnswer(u"Regatta nicht geschrieben"_qs);
    send->click();
    QVERIFY(dialogs->messages.last().contains(u"konnte nicht an den OeSV gesendet werden"));
    QVERIFY(dialogs->messages.last().contains(u"(Returncode:1)"));
    QVERIFY(send->isVisible());
    fake->setImportAnswer(u"Regatta geschrieben"_qs);
    send->click();
    QVERIFY(dialogs->messages.last().contains(u"an den OeSV gesendet!"));
    QVERIFY(!send->isVisible());
    QCOMPARE(fake->lastValues(core::oesv::Operation::importregatten).value(2),
             u"<regatten><RH_No>4711</RH_No></regatten>"_qs);
  }

  void memberSearchShowsItsResultsAndHandsOverTheYear() {
    start();
    // The member search opens with a preset surname. Without internet it refuses to search and
    // sends nothing.
    gui::MemberSearchContext opening{services()};
    opening.surname = u"Mayer"_qs;
    gui::TTRGoesvsuchemitglied search(opening);
    click(search, u"BitBtnSuch"_qs);
    QCOMPARE(dialogs->messages.last(), u"Keine Internetverbindung! Suche nicht möglich"_qs);
    QVERIFY(fake->received().empty());

    internet.connected = true;
    click(search, u"BitBtnSuch"_qs);
    auto* label = child<QLabel>(search, u"LabelMeldung"_qs);
    QCOMPARE(label->text(), u"OeSV Datensatz gefunden!"_qs);
    auto* grid = child<QTableWidget>(search, u"StringGridOeSV"_qs);
    QCOMPARE(grid->rowCount(), 3);
    // Column 5 is hidden; picking a row fills the year of birth and a read-only licence field, and
    // chosen() returns the picked row.
    QVERIFY(grid->isColumnHidden(5));
    grid->setCurrentCell(0, 2);
    QCOMPARE(child<QLineEdit>(search, u"EditJahrgang"_qs)->text(), u"2001"_qs);
    QCOMPARE(child<QLineEdit>(search, u"EditLizenzen"_qs)->text(), u"Frau"_qs);
    QVERIFY(child<QLineEdit>(search, u"EditLizenzen"_qs)->isReadOnly());
    grid->setCurrentCell(1, 2);
    QCOMPARE(child<QLineEdit>(search, u"EditLizenzen"_qs)->text(), u"Herr"_qs);
    grid->setCurrentCell(0, 2);
    QCOMPARE(search.chosen().surname, u"Mayer"_qs);
    QCOMPARE(search.chosen().firstName, u"Anna"_qs);
    QVERIFY(child<QPushButton>(search, u"Übernehmen"_qs)->isVisibleTo(&search));

    // A two-letter name is refused before any request and hides "Übernehmen"; the empty-answer
    // scenario shows access error (1).
    child<QLineEdit>(search, u"EditSuchName"_qs)->setText(u"Hu"_qs);
    click(search, u"BitBtnSuch"_qs);
    QCOMPARE(label->text(), u"Suchtext zu kurz, min. 3 Zeichen!"_qs);
    QVERIFY(!child<QPushButton>(search, u"Übernehmen"_qs)->isVisibleTo(&search));
    fake->setScenario(FederationScenario::EmptyAnswer);
    child<QLineEdit>(search, u"EditSuchName"_qs)->setText(u"Huber"_qs);
    click(search, u"BitBtnSuch"_qs);
    QCOMPARE(label->text(), u"Fehler beim Zugriff auf die OeSV DB! (1)"_qs);
  }

  void comparisonTakesOverTheFederationsDataWhenConfirmed() {
    start();
    writeClubFile();
    core::TData_RaceFile& store = main->store();
    // Member 1 differs from the fake in club and year of birth, member 2 matches, and member 3 has
    // no member ID.
    setHelm(u"M 1"_qs, {u"Franz"_qs, u"Huber"_qs, u"1001"_qs, u"UYCAS"_qs, u"1987"_qs});
    setHelm(u"M 2"_qs, {u"Anna"_qs, u"Mayer"_qs, u"1002"_qs, u"UYCAS"_qs, u"2001"_qs});
    setHelm(u"M 3"_qs, {u"Eva"_qs, u"Berg"_qs, QString(), QString(), QString()});
    store.Setkey(u"M 1", u"ClubLangname", 0, 0, u"Union Yacht Club Attersee"_qs);
    // The flush fixes the working copy, so the snapshot `compared` can show that declining writes
    // nothing.
    store.flushfile();
    internet.connected = true;
    gui::OeSVContext update{services()};
    update.page = gui::OeSVContext::Page::Update;
    update.entryIds = QStringList{u"M 1"_qs, u"M 2"_qs, u"M 3"_qs};
    gui::TTRGOeSV window(update);
    click(window, u"Start Update"_qs);
    auto* lines = child<QListWidget>(window, u"Memovgl"_qs);
    QCOMPARE(lines->count(), 3);
    QCOMPARE(lines->item(0)->text(), u"Huber, Franz - abweichend: Club, Jahrgang"_qs);
    QCOMPARE(lines->item(1)->text(), u"Mayer, Anna - gleich"_qs);
    QCOMPARE(lines->item(2)->text(), u"keine OeSVID - Berg, Eva"_qs);
    auto* grid = child<QTableWidget>(window, u"StringGridvgl"_qs);
    // Row 4 of the grid is the club: column 0 holds the stored value, column 1 the label, column 2
    // the federation's value, in bold where they differ.
    QCOMPARE(grid->item(4, 1)->text(), u"Club"_qs);
    QCOMPARE(grid->item(4, 0)->text(), u"UYCAS"_qs);
    QCOMPARE(grid->item(4, 2)->text(), u"YCW"_qs);
    QVERIFY(grid->item(4, 2)->font().bold());
    QVERIFY(!grid->item(3, 2)->font().bold());  // the same member ID
    const QByteArray compared = folder->read(u"r.~trg"_qs);
    QVERIFY(!compared.isEmpty());

    // Answering "No" names each differing field as old -> new and then reports that nothing is
    // left to take over.
    dialogs->threeWay = {gui::Answer::No};
    click(window, u"neu Daten übernehmen"_qs);
    QCOMPARE(dialogs->questions.last(),
             u"Neue OeSV Daten übernehmen für Huber, Franz?\nClub: UYCAS -> YCW\nJahrgang: 1987 -> 1988"_qs);
    QCOMPARE(dialogs->messages.last(), u"Keine abweichenden Daten zu übernehmen."_qs);
    lines->setCurrentRow(0);
    // An entry marked to keep its old data is skipped even with "Alle Überschreiben" set, so the
    // file stays as it was.
    click(window, u"alte Daten übernehmen"_qs);
    QCOMPARE(lines->item(0)->text(), u"Huber, Franz - alte Daten behalten"_qs);
    child<QRadioButton>(window, u"Alle Überschreiben"_qs)->setChecked(true);
    click(window, u"neu Daten übernehmen"_qs);
    QCOMPARE(folder->read(u"r.~trg"_qs), compared);  // nothing written so far

    // A new comparison clears the mark. With overwrite-all, no question is asked, and club, club
    // names and year are written to the store and the working copy.
    click(window, u"Start Update"_qs);
    const qsizetype asked = dialogs->questions.size();
    click(window, u"neu Daten übernehmen"_qs);
    QCOMPARE(dialogs->questions.size(), asked);
    QCOMPARE(dialogs->messages.last(), u"1 Meldung wurde aktualisiert."_qs);
    QCOMPARE(store.Getkey(u"M 1", u"Club"), u"YCW"_qs);
    QCOMPARE(store.Getkey(u"M 1", u"ClubKz"), u"YCW"_qs);
    QCOMPARE(store.Getkey(u"M 1", u"ClubLangname"), u"Yacht Club Wolfgangsee"_qs);
    QCOMPARE(store.Getkey(u"M 1", u"SteuermannJG"), u"1988"_qs);
    QVERIFY(folder->read(u"r.~trg"_qs).contains("SteuermannJG=1988"));
    QCOMPARE(lines->item(0)->text(), u"Huber, Franz - gleich"_qs);
    QCOMPARE(grid->item(4, 0)->text(), u"YCW"_qs);
  }

  void memberTakenIntoAnEntryGetsItsClubFromTheClubFiles() {
    start();
    writeClubFile();
    setHelm(u"M 1"_qs, {QString(), u"Huber"_qs, QString(), QString(), QString()});
    internet.connected = true;
    main->findChild<QAction*>(u"tool Meldungen"_qs)->trigger();
    auto* entries = childWindow<gui::TTRGMeldeliste>(main->mdiArea());
    QVERIFY(entries != nullptr);
    // Sets up the answer to the modal member search before the click that opens it: search, pick
    // the row, take it over.
    const auto choose = [](int row) {
      answerModal<gui::TTRGoesvsuchemitglied>([row](gui::TTRGoesvsuchemitglied& search) {
        click(search, u"BitBtnSuch"_qs);
        child<QTableWidget>(search, u"StringGridOeSV"_qs)->setCurrentCell(row, 2);
        click(search, u"Übernehmen"_qs);
      });
    };
    choose(0);
    click(*entries, u"OeSV Segler Suchen"_qs);
    core::TData_RaceFile& store = main->store();
    QCOMPARE(store.Getkey(u"M 1", u"Steuermann", 1, 0), u"Franz"_qs);
    QCOMPARE(store.Getkey(u"M 1", u"Club"), u"YCW"_qs);
    QCOMPARE(store.Getkey(u"M 1", u"ClubLangname"), u"Yacht Club Wolfgangsee"_qs);
    QCOMPARE(child<QLineEdit>(*entries, u"EditVereinsname"_qs)->text(), u"Yacht Club Wolfgangsee"_qs);

    store.Setkey(u"M 1", u"Steuermann", 0, 0, u"Mayer"_qs);
    store.Setkey(u"M 1", u"Steuermann", 1, 0, u"Anna"_qs);
    choose(0);
    click(*entries, u"OeSV Segler suchen und hinzufügen"_qs);
    // The second search adds the member as crew, with first name and surname joined. The crew's
    // club short name keeps the club file's spacing, and the helm's long club name is left
    // unchanged.
    QCOMPARE(store.Getkey(u"M 1", u"Vorschoter", 1, 0), u"Anna Mayer"_qs);
    QCOMPARE(store.Getkey(u"M 1", u"VorschoterClub", 1, 0), u"UYCAS"_qs);
    QCOMPARE(store.Getkey(u"M 1", u"VorschoterClubKz", 1, 0), u"UYC AS"_qs);  // as the club file writes it
    QCOMPARE(store.Getkey(u"M 1", u"ClubLangname"), u"Yacht Club Wolfgangsee"_qs);
  }

  void settingsWindowTakesTheAccountAndThenTheClub() {
    // With no account, the password is masked, the club field is read-only and the federation
    // button hidden. Account and password unlock both, and each keystroke goes straight into the
    // master data.
    start("");
    main->findChild<QAction*>(u"tool Stammdaten"_qs)->trigger();
    auto* settings = childWindow<gui::TTRGStammdaten>(main->mdiArea());
    auto* password = child<QLineEdit>(*settings, u"OeSV_PW"_qs);
    QCOMPARE(password->echoMode(), QLineEdit::Password);
    auto* club = child<QLineEdit>(*settings, u"Zentral_Verbandsclub"_qs);
    QVERIFY(club->isReadOnly());
    QVERIFY(!child<QPushButton>(*settings, u"OeSV"_qs)->isVisibleTo(settings));
    QTest::keyClicks(child<QLineEdit>(*settings, u"OeSV_Account"_qs), u"ycw"_qs);
    QTest::keyClicks(password, u"Geheim-42"_qs);
    QVERIFY(!club->isReadOnly());
    QVERIFY(child<QPushButton>(*settings, u"OeSV"_qs)->isVisibleTo(settings));
    club->selectAll();
    QTest::keyClicks(club, u"SCM"_qs);
    QCOMPARE(master(u"Zentral_Verbandsclub"), u"SCM"_qs);
    QCOMPARE(master(u"OeSV_PW"), u"Geheim-42"_qs);
  }
};

TRG_GUI_TEST(FederationWindowTest);

}  // namespace trg::test

#include "test_federation_windows.moc"
