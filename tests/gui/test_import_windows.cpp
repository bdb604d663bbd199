// The import windows: the text page of the entry import opened from the main
// menu, the portal entry file imported twice, the club database taken into
// the helm from the entry window and kept in the own list, and the Swiss
// import over a broken and a good file.
#include "window_test.h"

#include "core/app/regatta_file_list.h"
#include "core/store/ini_file.h"
#include "gui/entries/TRG_Meldeliste.h"
#include "gui/imports/TRG_Import.h"
#include "gui/imports/TRG_ImportWFNET.h"
#include "gui/imports/TRG_SwissSailing.h"
#include "gui/imports/trg_dbimport.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>

namespace trg::test {

// Windows built directly here get their services from the main window's store, the trgIni
// settings, the dialog recorder, the shell, the test folder and Offline().
class ImportWindowsTest : public WindowTest {
  Q_OBJECT

 private:
  // This is created in init. Slots then overwrite trg.ini through the folder before they call
  // start().
  std::unique_ptr<core::IniFile> trgIni;

  gui::WindowServices services(gui::TTRGMain& main) {
    return {main.store(), *trgIni, *dialogs, shell, folder->path(), Offline()};
  }
  // Counts the store's sections named with the prefix "M ". The regatta starts with 3 of them, as
  // textImportWithoutColumnsAsksForThem shows.
  int entryCount(gui::TTRGMain& main) { return static_cast<int>(main.store().document().sectionNames(u"M ").size()); }

 private Q_SLOTS:
  void init() {
    WindowTest::init();
    trgIni = std::make_unique<core::IniFile>(folder->path(QStringLiteral("trg.ini")));
  }

  void textFileFromTheMainMenu() {
    // The file has a header row, a quoted row whose name holds the separator, an unquoted row and
    // a blank line. The two columns come from IMPTXT0I and IMPTXT1I in trg.ini.
    folder->write(QStringLiteral("boats.csv"), "Boot;Name\r\n\"GER 7\";\"Meier, Hans\"\r\nAUT 3;Wolf\r\n\r\n");
    folder->write(QStringLiteral("trg.ini"),
                  "[IMPORT]\r\nTEXTTRENNER=2\r\nIMPTXT0I=Nat+Segelnr\r\nIMPTXT1I=Steuerm.Name\r\n");
    const auto main = start();
    dialogs->files = {{folder->path(QStringLiteral("boats.csv"))}};
    // The callback handles the modal import window that the action opens. The scope guard rejects
    // the window however the callback ends, so a failing QCOMPARE, which returns from the lambda,
    // still closes the window and lets trigger() return.
    answerModal<gui::TTRGImport>([this](gui::TTRGImport& window) {
      const auto closing = qScopeGuard([&window] { window.reject(); });
      auto* columns = child<QListWidget>(window, QStringLiteral("columns"));
      QCOMPARE(columns->item(1)->text(), QStringLiteral("Steuerm.Name"));
      // Only the columns named in trg.ini start out checked, so row 2 is unchecked.
      QCOMPARE(columns->item(2)->checkState(), Qt::Unchecked);
      child<QPushButton>(window, QStringLiteral("Datei wählen"))->click();
      auto* grid = child<QTableWidget>(window, QStringLiteral("textGrid"));
      QCOMPARE(grid->rowCount(), 4);  // the blank line too, which imports nothing
      QCOMPARE(grid->horizontalHeaderItem(1)->text(), QStringLiteral("Steuerm.Name"));
      // Row 1 of the grid is the quoted line, read back without its quotes and with its comma
      // kept.
      QCOMPARE(grid->item(1, 1)->text(), QStringLiteral("Meier, Hans"));
      // Starting at row 2 skips the header, which leaves two boats plus the blank line.
      child<QSpinBox>(window, QStringLiteral("abZeile"))->setValue(2);
      child<QPushButton>(window, QStringLiteral("Import"))->click();
      QVERIFY(child<QPushButton>(window, QStringLiteral("Import"))->isHidden());
    });
    main->findChild<QAction*>(QStringLiteral("csv Import"))->trigger();
    QCOMPARE(dialogs->messages, QStringList{QStringLiteral("2  Yachten importiert !")});
    // 3 entries plus 2 imported gives 5. "GER 7" is split into Nation GER and a sail number, and
    // "AUT 3" gives M 5 the sail number 3.
    QCOMPARE(entryCount(*main), 5);
    QCOMPARE(main->store().Getkey(u"M 4", u"Nation"), QStringLiteral("GER"));
    QCOMPARE(main->store().Getkey(u"M 4", u"Steuermann"), QStringLiteral("Meier, Hans"));
    QCOMPARE(main->store().Getkey(u"M 5", u"SegelNr"), QStringLiteral("3"));
    // The chosen file is remembered in trg.ini under TEXTDATEI.
    QCOMPARE(trgIni->readString(QStringLiteral("IMPORT"), QStringLiteral("TEXTDATEI")),
             folder->path(QStringLiteral("boats.csv")));
  }

  void textImportWithoutColumnsAsksForThem() {
    const auto main = start();
    gui::TTRGImport window({services(*main)}, gui::TTRGImport::Page::Text);
    auto* columns = child<QListWidget>(window, QStringLiteral("columns"));
    for (int row = 0; row < columns->count(); ++row) {
      // Every column is unchecked, so the import stops with a message and the entry count stays at
      // 3.
      columns->item(row)->setCheckState(Qt::Unchecked);
    }
    child<QPushButton>(window, QStringLiteral("Import"))->click();
    QCOMPARE(dialogs->messages, QStringList{QStringLiteral(" Keine Spalten ausgewählt!")});
    QCOMPARE(entryCount(*main), 3);
  }

  // With English chosen the list and the grid show the English names, and
  // the order given there comes back in German after the language changes.
  void textColumnsInEnglishKeepTheirOrderInGerman() {
    folder->write(QStringLiteral("boats.csv"), "GER 7;Hans\r\n");
    folder->write(QStringLiteral("trg.ini"),
                  "[Language]\r\nSelect=1\r\n[IMPORT]\r\nTEXTTRENNER=2\r\n"
                  "IMPTXT0I=Nat+Segelnr\r\nTEXTDATEI=" +
                      folder->path(QStringLiteral("boats.csv")).toUtf8() + "\r\n");
    const auto main = start();
    {
      gui::TTRGImport window({services(*main)}, gui::TTRGImport::Page::Text);
      auto* columns = child<QListWidget>(window, QStringLiteral("columns"));
      QCOMPARE(columns->item(0)->text(), QStringLiteral("Nat+Sailn#"));
      QCOMPARE(columns->item(2)->text(), QStringLiteral("Start#"));
      const auto helmFirstName = columns->findItems(QStringLiteral("Helmsman Firstname"), Qt::MatchExactly);
      QCOMPARE(helmFirstName.size(), 1);
      // Checking a column moves it up behind the checked ones, so "Helmsman Firstname" moves to
      // row 1 and the grid header follows.
      helmFirstName.front()->setCheckState(Qt::Checked);
      QCOMPARE(columns->item(1)->text(), QStringLiteral("Helmsman Firstname"));
      auto* grid = child<QTableWidget>(window, QStringLiteral("textGrid"));
      QCOMPARE(grid->horizontalHeaderItem(1)->text(), QStringLiteral("Helmsman Firstname"));
      // "assign" stores the column order, and the window is destroyed when the block ends.
      child<QPushButton>(window, QStringLiteral("assign"))->click();
    }
    // The order is stored under the German name whatever language is shown.
    QCOMPARE(trgIni->readString(QStringLiteral("IMPORT"), QStringLiteral("IMPTXT1I")),
             QStringLiteral("Steuerm.Vorname"));
    // writeInteger returns an empty optional when it succeeds. Select 0 switches the names back to
    // German.
    QVERIFY(!trgIni->writeInteger(QStringLiteral("Language"), QStringLiteral("Select"), 0).has_value());
    gui::TTRGImport window({services(*main)}, gui::TTRGImport::Page::Text);
    auto* columns = child<QListWidget>(window, QStringLiteral("columns"));
    QCOMPARE(columns->item(0)->text(), QStringLiteral("Nat+Segelnr"));
    QCOMPARE(columns->item(1)->text(), QStringLiteral("Steuerm.Vorname"));
    QCOMPARE(columns->item(1)->checkState(), Qt::Checked);
    QCOMPARE(columns->item(2)->checkState(), Qt::Unchecked);
    // With "GER 7;Hans", the new M 4 gets sail number 7 and "Hans" as index 1 of its Steuermann
    // key.
    child<QPushButton>(window, QStringLiteral("Import"))->click();
    QCOMPARE(main->store().Getkey(u"M 4", u"SegelNr"), QStringLiteral("7"));
    QCOMPARE(main->store().Getkey(u"M 4", u"Steuermann", 1, 0), QStringLiteral("Hans"));
  }

  void portalEntryFileTwice() {
    const QString path = folder->path(QStringLiteral("entries.csv"));
    // The file has EVENT, CLASSES and ENTRIES blocks, each of the last two with a header line "h",
    // and two entries, P1 and P2. The IMPORTPORTAL key in trg.ini points at this file, so the
    // window reads it when it is built.
    folder->write(QStringLiteral("entries.csv"),
                  "[EVENT]\nE77;Sommerpreis;01.06.2024;02.06.2024\n[/EVENT]\n[CLASSES]\nh\n1;Pirat\n[/CLASSES]\n"
                  "[ENTRIES]\nh\n;P1;;;GER;5;;Pirat;;;;;;;;;;;Hans;Meier\n;P2;;;AUT;6\n[/ENTRIES]\n");
    folder->write(QStringLiteral("trg.ini"), "[IMPORTPORTAL]\r\nRaceOffice (CSV)=" + path.toUtf8() + "\r\n");
    const auto main = start();
    // The same file is imported twice. The first run adds both boats, and the second finds both
    // and only updates them.
    for (const char* counts :
         {"2  Yachten importiert !\r0 Meldungen aktualiisert", "0  Yachten importiert !\r2 Meldungen aktualiisert"}) {
      gui::TTRGImportWFNET window(services(*main));
      QCOMPARE(child<QLabel>(window, QStringLiteral("entryCount"))->text(), QStringLiteral("Anzahl Segler: 2"));
      QCOMPARE(child<QLabel>(window, QStringLiteral("event1"))->text(), QStringLiteral("Sommerpreis"));
      // Column 9 of row 0 shows "Meier", the last field of P1's line.
      QCOMPARE(child<QTableWidget>(window, QStringLiteral("entries"))->item(0, 9)->text(), QStringLiteral("Meier"));
      dialogs->messages.clear();
      child<QPushButton>(window, QStringLiteral("Import Talvo Regatta"))->click();
      QCOMPARE(dialogs->messages.last(), QString::fromUtf8(counts));
      // After each import, column 0 of row 1 marks the row as read in.
      QCOMPARE(child<QTableWidget>(window, QStringLiteral("entries"))->item(1, 0)->text(),
               QStringLiteral("eingelesen"));
    }
    // 3 entries plus 2 from the first run gives 5, since the second run added none. The event id
    // E77 lands in index 1 of the regatta key.
    QCOMPARE(entryCount(*main), 5);
    QCOMPARE(main->store().Getkey(u"STAMMDATEN", u"regatta", 1, 0), QStringLiteral("E77"));
    QCOMPARE(main->store().Getkey(u"M 4", u"Steuermann"), QStringLiteral("Meier"));
  }

  void clubTakenIntoTheHelmFromTheEntryWindow() {
    QVERIFY(QDir(folder->path()).mkpath(QStringLiteral("clubs")));
    // The club file is tab-separated with number, abbreviation and name per line.
    folder->write(QStringLiteral("clubs/TRG_DBCLUBS_DSV.TXT"), "100\tYCB\tYacht Club Berlin\n200\tSCM\tSegelclub\n");
    const auto main = start();
    main->findChild<QAction*>(QStringLiteral("tool Meldungen"))->trigger();
    auto* entries = childWindow<gui::TTRGMeldeliste>(main->mdiArea());
    QVERIFY(entries != nullptr);
    // The entry window has a current entry, and the club is written into that entry's section.
    const QString id = entries->currentEntryId();
    QVERIFY(!id.isEmpty());
    // The callback handles the database window opened modally by "ButtonSteuermannDB". Database 0
    // is chosen and activated is emitted by hand, then row 1 (200, SCM) is taken over.
    answerModal<gui::TTRGDBImport>([](gui::TTRGDBImport& window) {
      const auto closing = qScopeGuard([&window] { window.reject(); });
      auto* database = child<QComboBox>(window, QStringLiteral("Datenbank"));
      database->setCurrentIndex(0);
      Q_EMIT database->activated(0);
      auto* clubs = child<QTableWidget>(window, QStringLiteral("clubs"));
      QCOMPARE(clubs->rowCount(), 2);
      QCOMPARE(clubs->item(0, 0)->text(), QStringLiteral("100"));  // file order
      clubs->selectRow(1);
      child<QPushButton>(window, QStringLiteral("Uebernehmen"))->click();
    });
    child<QPushButton>(*entries, QStringLiteral("ButtonSteuermannDB"))->click();
    // The club number is stored in the entry, the database's country goes into STAMMDATEN, and the
    // entry window shows the abbreviation.
    QCOMPARE(main->store().Getkey(id, u"Club"), QStringLiteral("200"));
    QCOMPARE(main->store().Getkey(u"STAMMDATEN", u"dbland"), QStringLiteral("Germany"));
    QCOMPARE(child<QLineEdit>(*entries, QStringLiteral("EditClubKz"))->text(), QStringLiteral("SCM"));
    QCOMPARE(dialogs->errors, QStringList());
  }

  // No club file at all: the window says how to fill the database.
  void clubDatabaseMissingSaysHowToFillIt() {
    const auto main = start();
    // Built with no entry id and database index 0. With no clubs folder, "Aktualisieren" shows the
    // "missing" label and reports exactly one error.
    gui::TTRGDBImport window(services(*main), QString(), 0);
    child<QPushButton>(window, QStringLiteral("Aktualisieren"))->click();
    auto* missing = child<QLabel>(window, QStringLiteral("missing"));
    QVERIFY(!missing->isHidden());
    QVERIFY(missing->text().contains(QStringLiteral("\"Club Liste bearbeiten\"")));
    QCOMPARE(dialogs->errors, QStringList{QStringLiteral("Club database not found.")});
  }

  void clubDatabaseWithoutEntryAndTheOwnList() {
    QVERIFY(QDir(folder->path()).mkpath(QStringLiteral("clubs")));
    folder->write(QStringLiteral("clubs/TRG_DBCLUBS_CLUB.TXT"), "7\tOWN\tEigener Club\r\n");
    const auto main = start();
    const QByteArray regatta = main->store().document().serialize();
    gui::TTRGDBImport window(services(*main), QString(), 0);
    // Index 3 picks the file TRG_DBCLUBS_CLUB.TXT written above, so the "missing" label stays
    // hidden after reloading.
    child<QComboBox>(window, QStringLiteral("Datenbank"))->setCurrentIndex(3);
    child<QPushButton>(window, QStringLiteral("Aktualisieren"))->click();
    QVERIFY(child<QLabel>(window, QStringLiteral("missing"))->isHidden());
    child<QTableWidget>(window, QStringLiteral("clubs"))->selectRow(0);
    child<QPushButton>(window, QStringLiteral("Uebernehmen"))->click();
    // The window was given no entry id, so taking a club over only reports "IDS_NoID", and the
    // serialized regatta stays unchanged.
    QCOMPARE(dialogs->messages, QStringList{QStringLiteral("IDS_NoID")});
    QCOMPARE(main->store().document().serialize(), regatta);

    child<QTabWidget>(window, QStringLiteral("pages"))->setCurrentIndex(1);
    auto* list = child<QTableWidget>(window, QStringLiteral("ownList"));
    // In the own list, columns 1 to 3 hold the number, abbreviation and name, so "OWN" is in
    // column 2.
    QCOMPARE(list->item(0, 2)->text(), QStringLiteral("OWN"));
    // "Hinzufuegen" adds row 1, and its cells are filled below. Saving writes both rows back with
    // CRLF line ends.
    child<QPushButton>(window, QStringLiteral("Hinzufuegen"))->click();
    const QString cells[] = {QStringLiteral("8"), QStringLiteral("NEU"), QStringLiteral("Neuer Club")};
    for (int column = 1; column <= 3; ++column) {
      list->setItem(1, column, new QTableWidgetItem(cells[column - 1]));
    }
    child<QPushButton>(window, QStringLiteral("Speichern"))->click();
    QCOMPARE(dialogs->messages.last(), QStringLiteral("ready!"));
    QCOMPARE(folder->read(QStringLiteral("clubs/TRG_DBCLUBS_CLUB.TXT")),
             QByteArray("7\tOWN\tEigener Club\r\n8\tNEU\tNeuer Club\r\n"));
  }

  // A boat of another regatta entered here already (same nation and sail
  // number, written otherwise) is marked in the grid and asked about:
  // Cancel imports nothing, No only the new boats.
  void regattaImportMarksAndAsksAboutBoatsEntered() {
    const auto main = start();
    const QString nation = main->store().Getkey(u"M 1", u"Nation");
    // M 1 of other.trg repeats this regatta's M 1 with the nation in lower case and the sail
    // number " 1". M 2 (GER 77) is new.
    folder->write(QStringLiteral("other.trg"),
                  "[M 1]\r\nNation=" + nation.toLower().toUtf8() +
                      "\r\nSegelNr= 1\r\nSteuermann=Huber\r\n\r\n"
                      "[M 2]\r\nNation=GER\r\nSegelNr=77\r\n\r\n[Counter]\r\nMeldungen=2\r\n");
    // WriteRegattaFileList returns a false value when it succeeds. Afterwards the settings list
    // holds just other.trg.
    QVERIFY(!core::WriteRegattaFileList(*trgIni, {folder->path(QStringLiteral("other.trg"))}));
    const int before = entryCount(*main);
    gui::TTRGImport window({services(*main)}, gui::TTRGImport::Page::RegattaFiles);
    auto* grid = child<QTableWidget>(window, QStringLiteral("regattaGrid"));
    QCOMPARE(grid->rowCount(), 2);
    QCOMPARE(grid->horizontalHeaderItem(0)->text(), QStringLiteral("Gemeldet"));
    QCOMPARE(grid->horizontalHeaderItem(7)->text(), QStringLiteral("DATA"));
    for (int row = 0; row < 2; ++row) {
      // The twin row is found by its sail number in column 3 after trimming. Only that row gets
      // the "schon gemeldet (M 1)" mark.
      const bool twin = grid->item(row, 3)->text().trimmed() == u"1";
      QCOMPARE(grid->item(row, 0)->text(), twin ? QStringLiteral("schon gemeldet (M 1)") : QString());
    }
    grid->selectAll();
    // The first click gets Cancel and imports nothing. The second gets No and imports only the
    // unmarked boat, so the count rises by 1.
    dialogs->threeWay = {gui::Answer::Cancel, gui::Answer::No};
    child<QPushButton>(window, QStringLiteral("Import"))->click();
    QVERIFY2(dialogs->questions.last().startsWith(u"1 der markierten Boote sind schon gemeldet:\n"_qs),
             qPrintable(dialogs->questions.last()));
    QCOMPARE(entryCount(*main), before);
    child<QPushButton>(window, QStringLiteral("Import"))->click();
    QCOMPARE(entryCount(*main), before + 1);
    QCOMPARE(dialogs->messages.last(), QStringLiteral("1 Datensatz importiert."));
  }

  void swissImportOverABrokenAndAGoodFile() {
    // The broken file has unclosed elements, so the log starts with its path and a line number,
    // and the serialized regatta stays the same.
    folder->write(QStringLiteral("broken.xml"), "<x><regatta>");
    folder->write(QStringLiteral("good.xml"),
                  "<?xml version=\"1.0\"?><x><regatta><regattaID>5</regattaID><club>ZYC</club></regatta>"
                  "<anmeldungen><a><segelnummer>42</segelnummer></a></anmeldungen></x>");
    const auto main = start();
    const QByteArray regatta = main->store().document().serialize();
    gui::TTRGSwissSailing window(services(*main));
    auto* log = child<QPlainTextEdit>(window, QStringLiteral("log"));
    child<QLineEdit>(window, QStringLiteral("file"))->setText(folder->path(QStringLiteral("broken.xml")));
    child<QPushButton>(window, QStringLiteral("Import"))->click();
    QVERIFY2(log->toPlainText().startsWith(folder->path(QStringLiteral("broken.xml")) + QStringLiteral(": line 1:")),
             qPrintable(log->toPlainText()));
    QCOMPARE(main->store().document().serialize(), regatta);
    child<QLineEdit>(window, QStringLiteral("file"))->setText(folder->path(QStringLiteral("good.xml")));
    child<QPushButton>(window, QStringLiteral("Import"))->click();
    // The good file's single boat, sail number 42, becomes M 4, and its field appears in the log.
    QVERIFY2(log->toPlainText().contains(QStringLiteral("Segelnummer  =42")), qPrintable(log->toPlainText()));
    QCOMPARE(main->store().Getkey(u"M 4", u"SegelNr"), QStringLiteral("42"));
    // The organising club is asked for, old and new shown; No keeps the regatta's own.
    QCOMPARE(dialogs->questions, QStringList{QStringLiteral("Veranstaltenden Club in den Einstellungen ersetzen?\n"
                                                            "Bisher: SC Mühlsee\nNeu: ZYC")});
    QCOMPARE(main->store().Getkey(u"STAMMDATEN", u"yachtclub"), QStringLiteral("SC Mühlsee"));
    child<QPushButton>(window, QStringLiteral("Import"))->click();
    // Importing the same file again asks a second question and then logs that the old import is
    // kept.
    QCOMPARE(dialogs->questions.size(), 2);
    QCOMPARE(log->toPlainText(), QStringLiteral("Alter Import bleibt erhalten. Nichts getan."));
  }
};

TRG_GUI_TEST(ImportWindowsTest);

}  // namespace trg::test

#include "test_import_windows.moc"
