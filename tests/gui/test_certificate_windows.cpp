// The certificate windows: the list of certificate files, the ORC search
// with its look-up mode, the IRC search, the refresh and the editor, and
// the entries window's certificate commands that open them.
#include "window_test.h"

#include "core/certificates/rms_file.h"
#include "core/store/ini_file.h"
#include "gui/certificates/TRG_IMSORCEdit.h"
#include "gui/certificates/TRG_IRCSearch.h"
#include "gui/certificates/TRG_Messbrief07.h"
#include "gui/certificates/TRG_MessbriefRefresh.h"
#include "gui/certificates/TRG_rmsFileAddRemove.h"
#include "gui/entries/TRG_Meldeliste.h"
#include "gui/settings/TRG_Stammdaten.h"
#include "support/certificate_files.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>

namespace trg::test {
namespace {

// ORC functions on, and entry "M 1" holding an ORCint certificate.
QByteArray orcRegatta() {
  // Starts from the shared regatta and patches its text, so the two replacements below only take
  // effect while kRegatta still holds their exact search strings; if either string is missing,
  // replace changes nothing and the ORC switches or the certificate keys are silently absent.
  QByteArray regatta = kRegatta;
  regatta.replace("anzahl_wettfahrten=3\r\n",
                  "anzahl_wettfahrten=3\r\nZentral_IMSFunktionen=Y\r\nZentral_ORCFunktionen=Y\r\n"
                  "Zentral_IRCFunktionen=Y\r\n");
  // Gives entry M 1 sail number 4711, name Seeadler and an ORC certificate; later checks rely on
  // file ID GER10001, number 1234, type R shown as "Racer", and the stored date that the editor
  // shows as 01.01.2015.
  regatta.replace("[M 1]\r\nSegelNr=1\r\n",
                  "[M 1]\r\nNation=GER\r\nSegelNr=4711\r\nBootsname=Seeadler\r\nImsbrief_Version=IMS1.1\r\n"
                  "Imsbrief_nat=GER\r\nImsbrief_fileID=GER10001\r\nImsbrief_certnr=1234\r\nImsbrief_YachtTyp=R\r\n"
                  "Imsbrief_datum=2015-01-01 00:00:00\r\n");
  return regatta;
}

// Builds a certificate with only the file ID, sail number and name set, the three values the
// search tests look at; every other field keeps its default.
RmsCertificate certificate(const QString& fileId, const QString& sail, const QString& name) {
  RmsCertificate c;
  c.fileId = fileId;
  c.sail = sail;
  c.name = name;
  return c;
}

// Collects one column's texts from the top row down, for comparing the visible order of results;
// every row must hold an item in that column.
QStringList column(const QTableWidget& table, int column) {
  QStringList texts;
  for (int row = 0; row < table.rowCount(); ++row) {
    texts.append(table.item(row, column)->text());
  }
  return texts;
}

}  // namespace

// Every slot runs over the ORC regatta, which is handed to WindowTest in place of the plain one.
class CertificateWindowTest : public WindowTest {
  Q_OBJECT

 public:
  // Each test that needs the window calls start() itself, so what it writes to the folder or
  // queues in dialogs beforehand is in place when the windows read it.
  CertificateWindowTest() : WindowTest(orcRegatta()) {}

 private:
  // Each call builds a new IniFile over trg.ini in the program folder, so a test can read back
  // what a window wrote there.
  core::IniFile trgIni() const { return core::IniFile(folder->path(QStringLiteral("trg.ini"))); }
  // Two certificate files in the list, the second one missing.
  void keepCertificateFiles() {
    // GER10001 and GER10002 both match a search for sail "GER 47" or name "Adler" (the first
    // through "Seeadler"), while GER10003 matches neither, so the search tests can tell matching
    // from ignoring.
    folder->write(QStringLiteral("a.rms"), RmsFile({certificate(u"GER10001"_qs, u"GER 4711"_qs, u"Seeadler"_qs),
                                                    certificate(u"GER10002"_qs, u"ger 47"_qs, u"adler"_qs),
                                                    certificate(u"GER10003"_qs, u"GER 12"_qs, u"Boe"_qs)}));
    // gone.rms is listed but never written, so the windows have a missing file to report; any true
    // return from the write fails the test here.
    QVERIFY(!core::WriteRMSFileList(trgIni(), {folder->path(u"a.rms"_qs), folder->path(u"gone.rms"_qs)}));
  }
  // The entries window showing "M 1".
  static gui::TTRGMeldeliste* openEntries(gui::TTRGMain& main) {
    // The action opens the entries window in the MDI area, and the first such child is taken; the
    // loop then selects the row whose UserRole is "M 1", leaving the selection as it was if no row
    // has it.
    main.findChild<QAction*>(QStringLiteral("tool Meldungen"))->trigger();
    auto* window = childWindow<gui::TTRGMeldeliste>(main.mdiArea());
    auto* list = child<QListWidget>(*window, QStringLiteral("ListBox"));
    for (int row = 0; row < list->count(); ++row) {
      if (list->item(row)->data(Qt::UserRole).toString() == u"M 1") {
        list->setCurrentRow(row);
      }
    }
    return window;
  }

 private Q_SLOTS:
  // The answers are queued before the click because the dialog is modal: the click returns only
  // after it closes, and answerModal's zero timer fires inside its event loop.
  void fileListIsWrittenBackOnClose() {
    const auto main = start();
    main->findChild<QAction*>(QStringLiteral("tool Stammdaten"))->trigger();
    auto* settings = childWindow<gui::TTRGStammdaten>(main->mdiArea());
    // Queued for the single chooseFiles call that "Add" makes.
    dialogs->files = {{u"/r/a.rms"_qs, u"/r/b.rms"_qs, u"/r/c.rms"_qs}};
    answerModal<gui::TTRGrmsFileAddRemove>([this](gui::TTRGrmsFileAddRemove& dialog) {
      QCOMPARE(dialog.windowTitle(), QStringLiteral("Talvo RS add/remove rms"));
      auto* files = child<QListWidget>(dialog, QStringLiteral("files"));
      QVERIFY(!files->isEnabled());
      child<QPushButton>(dialog, QStringLiteral("Add"))->click();
      QVERIFY(files->isEnabled());
      // With no row selected, Remove only reports it through dialogs->message.
      child<QPushButton>(dialog, QStringLiteral("Remove"))->click();
      QCOMPARE(dialogs->messages, QStringList{QStringLiteral("Keine Datei markiert !")});
      // Row 1 is b.rms, the middle one of the three added files.
      files->item(1)->setSelected(true);
      child<QPushButton>(dialog, QStringLiteral("Remove"))->click();
      QVERIFY(core::ReadRMSFileList(trgIni()).isEmpty());  // not before closing
      // Closed by reject, yet the check after the click expects the edited list in trg.ini, so
      // closing writes it back whichever way the dialog ends.
      dialog.reject();
    });
    child<QPushButton>(*settings, QStringLiteral("RMS Files"))->click();
    QCOMPARE(core::ReadRMSFileList(trgIni()), (QStringList{u"/r/a.rms"_qs, u"/r/c.rms"_qs}));
  }

  void searchListsBestMatchesFirstAndAppliesTheChosen() {
    const auto main = start();
    keepCertificateFiles();
    const core::IniFile settings = trgIni();
    // The search opens filled with sail "GER 47" and name "Adler".
    gui::TTRGMessbrief07 search({{main->store(), settings, *dialogs, shell, folder->path(), Offline()},
                                 {.sailNo = u"GER 47"_qs, .name = u"Adler"_qs}});
    search.show();
    QCOMPARE(search.windowTitle(), QStringLiteral("Talvo Regatta Certificate Search (ORCInt & ORC Club)"));
    auto* files = child<QListWidget>(search, QStringLiteral("files"));
    // Both listed files appear, gone.rms included and ticked, so searching reaches it and reports
    // it missing.
    QCOMPARE(files->count(), 2);
    QCOMPARE(files->item(1)->checkState(), Qt::Checked);
    child<QPushButton>(search, QStringLiteral("Search"))->click();
    QCOMPARE(dialogs->messages, QStringList{u"File not found: "_qs + folder->path(u"gone.rms"_qs)});
    auto* results = child<QTableWidget>(search, QStringLiteral("results"));
    // Sail numbers first, then the name: "Seeadler" holds "adler".
    QCOMPARE(column(*results, 6), (QStringList{u"GER 4711"_qs, u"ger 47"_qs}));
    QCOMPARE(child<QLabel>(search, QStringLiteral("count"))->text(), QStringLiteral("Count:2"));
    QHeaderView* header = results->horizontalHeader();
    // Clicks four pixels into the header of column 7 to sort by name; the expected result, "adler"
    // before "Seeadler", is an ascending sort.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(7) + 4, 4));
    QCOMPARE(column(*results, 7), (QStringList{u"adler"_qs, u"Seeadler"_qs}));

    // Without a selection, Apply only tells so and keeps the window open.
    child<QPushButton>(search, QStringLiteral("Apply"))->click();
    QCOMPARE(dialogs->messages.last(), QStringLiteral("No certificate was selected."));
    QVERIFY(search.isVisible());
    results->selectAll();
    // Answers the question about importing several rows; without it askYesNo's fallback would be
    // false.
    dialogs->yesNo.push_back(true);
    child<QPushButton>(search, QStringLiteral("Apply"))->click();
    QVERIFY(dialogs->questions.last().startsWith(u"Import multiple selections?"_qs));
    QCOMPARE(search.result(), int(QDialog::Accepted));
    // After the name sort, row 0 is GER10002, and that line is handed back, while the other
    // selected certificate, GER10001, ends up in a new entry M 4, after the regatta's three
    // entries.
    QCOMPARE(core::ReadRMSLine(search.RmsLineOutput()).fileID, QStringLiteral("GER10002"));
    QCOMPARE(main->store().Getkey(u"M 4", u"Imsbrief_fileID"), QStringLiteral("GER10001"));
  }

  void lookingUpFromTheMainWindowAssignsNothing() {
    const auto main = start();
    keepCertificateFiles();
    // The first menu call is answered no and opens nothing; the second is answered yes and opens
    // the search handled below.
    dialogs->yesNo = {false, true};
    main->findChild<QAction*>(QStringLiteral("Suche Certificates"))->trigger();
    QCOMPARE(
        dialogs->questions,
        QStringList{QStringLiteral("Sie können IMS Certifikate suchen, diese werden keinen Teilnehmer zugewiesen !")});
    // The starting values differ from the expected ones, so the checks fail if the dialog handler
    // never runs.
    bool offered = true;
    QString sailNo = u"unread"_qs;
    answerModal<gui::TTRGMessbrief07>([&](gui::TTRGMessbrief07& search) {
      offered = !child<QPushButton>(search, QStringLiteral("Apply"))->isHidden();
      sailNo = child<QLineEdit>(search, QStringLiteral("SailNo"))->text();
      child<QPushButton>(search, QStringLiteral("Search"))->click();
      // Opened from the menu with empty fields, Search lists all three certificates of a.rms.
      QCOMPARE(child<QTableWidget>(search, QStringLiteral("results"))->rowCount(), 3);
      search.reject();
    });
    main->findChild<QAction*>(QStringLiteral("Suche Certificates"))->trigger();
    QVERIFY(!offered);
    QCOMPARE(sailNo, QString());
    // Searching from the main window creates no entry.
    QVERIFY(!main->store().document().hasSection(u"M 4"));
  }

  void entriesWindowHandsOverTheCertificateIdentity() {
    const auto main = start();
    keepCertificateFiles();
    gui::TTRGMeldeliste* window = openEntries(*main);
    QCOMPARE(window->currentEntryId(), QStringLiteral("M 1"));
    QCOMPARE(child<QComboBox>(*window, QStringLiteral("ComboBoxYachtTyp"))->currentText(), QStringLiteral("Racer"));
    QCOMPARE(child<QLabel>(*window, QStringLiteral("certificateKind"))->text(), QStringLiteral("ORCi"));
    QVERIFY(!child<QPushButton>(*window, QStringLiteral("Discard ORCInt Certificate"))->isHidden());

    QStringList handedOver;
    answerModal<gui::TTRGMessbrief07>([&](gui::TTRGMessbrief07& search) {
      // Records the five fields the entries window fills in the search, in this order.
      for (const char* name : {"Nat", "FileID", "Certno", "SailNo", "Yachtname"}) {
        handedOver.append(child<QLineEdit>(search, QLatin1String(name))->text());
      }
      child<QPushButton>(search, QStringLiteral("Search"))->click();
      child<QTableWidget>(search, QStringLiteral("results"))->selectRow(0);
      child<QPushButton>(search, QStringLiteral("Apply"))->click();
    });
    child<QPushButton>(*window, QStringLiteral("Search ORCInt-Certificate"))->click();
    // Only nation, file ID and certificate number are handed over; sail number and name stay
    // empty.
    QCOMPARE(handedOver, (QStringList{u"GER"_qs, u"GER10001"_qs, u"1234"_qs, QString(), QString()}));
    // The date and the GPH shown come from the certificate chosen in row 0.
    QCOMPARE(main->store().Getkey(u"M 1", u"Imsbrief_datum"), QStringLiteral("2016-03-03 10:11:12"));
    QCOMPARE(child<QLineEdit>(*window, QStringLiteral("EditIMSGPH"))->text(), QStringLiteral("612.3"));

    // The first discard is answered no and keeps the certificate; the second, answered yes, clears
    // it and hides both certificate buttons and the kind label.
    dialogs->yesNo = {false, true};
    child<QPushButton>(*window, QStringLiteral("Discard ORCInt Certificate"))->click();
    QVERIFY(!main->store().Getkey(u"M 1", u"Imsbrief_Version").isEmpty());
    child<QPushButton>(*window, QStringLiteral("Discard ORCInt Certificate"))->click();
    QCOMPARE(dialogs->questions.last(), QStringLiteral("Aktuelles Certificat löschen ?"));
    QCOMPARE(main->store().Getkey(u"M 1", u"Imsbrief_gp"), QString());
    QVERIFY(child<QPushButton>(*window, QStringLiteral("Discard ORCInt Certificate"))->isHidden());
    QVERIFY(child<QPushButton>(*window, QStringLiteral("View ORCInt Certificate"))->isHidden());
    QCOMPARE(child<QLabel>(*window, QStringLiteral("certificateKind"))->text(), QString());
  }

  void newOrcEntryKeysAndTheCertificateNumberUnlock() {
    const auto main = start();
    gui::TTRGMeldeliste* window = openEntries(*main);
    auto* orcInt = window->findChild<QAction*>(QStringLiteral("Neu ORCint"));
    auto* orcClub = window->findChild<QAction*>(QStringLiteral("Neu ORC Club"));
    QCOMPARE(orcInt->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_I));
    QCOMPARE(orcClub->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
    QVERIFY(orcInt->isEnabled() && orcClub->isEnabled());
    QVERIFY(!child<QToolButton>(*window, QStringLiteral("Neu ORC"))->isHidden());

    QString sailNo;
    // "Neu ORC Club" adds entry M 4 and opens the search for it; the handler only reads the
    // prefilled sail number and cancels.
    answerModal<gui::TTRGMessbrief07>([&](gui::TTRGMessbrief07& search) {
      sailNo = child<QLineEdit>(search, QStringLiteral("SailNo"))->text();
      search.reject();
    });
    orcClub->trigger();
    QCOMPARE(window->currentEntryId(), QStringLiteral("M 4"));
    QCOMPARE(sailNo, QStringLiteral("GER "));

    // The certificate number starts read-only; a double click toggles editing, and what is typed
    // goes straight into the store without a separate save.
    auto* number = child<QLineEdit>(*window, QStringLiteral("EditIMSCertno"));
    QVERIFY(number->isReadOnly());
    QTest::mouseDClick(number, Qt::LeftButton);
    QVERIFY(!number->isReadOnly());
    QTest::keyClicks(number, QStringLiteral("77"));
    QCOMPARE(main->store().Getkey(u"M 4", u"Imsbrief_certnr"), QStringLiteral("77"));
    QTest::mouseDClick(number, Qt::LeftButton);
    QVERIFY(number->isReadOnly());
  }

  void editorWritesOnOkAndNothingOnCancel() {
    const auto main = start();
    core::TData_RaceFile& store = main->store();
    const core::IniFile settings = trgIni();
    const gui::WindowServices services{store, settings, *dialogs, shell, folder->path(), Offline()};
    {
      // The third argument true opens the editor view-only, with crew, kind and wind table
      // disabled; the block ends it before the editing runs below.
      gui::TtrgIMSORCEdit view({services, u"M 1"_qs, true});
      QCOMPARE(view.windowTitle(), QStringLiteral("TalvoNG ORCint Certificate Edit"));
      QVERIFY(!child<QLineEdit>(view, QStringLiteral("EditCrew"))->isEnabled());
      QVERIFY(!child<QRadioButton>(view, QStringLiteral("ORCi"))->isEnabled());
      QVERIFY(!child<QTableWidget>(view, QStringLiteral("windTable"))->isEnabled());
      QVERIFY(child<QRadioButton>(view, QStringLiteral("Racer"))->isChecked());
      // The stored date 2015-01-01 00:00:00 appears as 01.01.2015 under the German locale that
      // main sets.
      QCOMPARE(child<QLineEdit>(view, QStringLiteral("EditDate"))->text(), QStringLiteral("01.01.2015"));
      QCOMPARE(child<QLineEdit>(view, QStringLiteral("EditFileID"))->text(), QStringLiteral("GER10001"));
    }
    // Makes the same edits with German decimal commas and then either accepts or cancels, so the
    // two runs differ only in how the editor closes.
    const auto edit = [&](bool ok) {
      gui::TtrgIMSORCEdit editor({services, u"M 1"_qs, false});
      child<QLineEdit>(editor, QStringLiteral("EditCrew"))->setText(QStringLiteral("1,5"));
      auto* table = child<QTableWidget>(editor, QStringLiteral("windTable"));
      table->item(0, 1)->setText(QStringLiteral("500,5"));
      table->item(0, 2)->setText(QStringLiteral("1,5"));
      // The test expects "  502,0" in column 8 once 500,5 and 1,5 are entered, which equals their
      // sum.
      QCOMPARE(table->item(0, 8)->text(), QStringLiteral("  502,0"));
      child<QRadioButton>(editor, QStringLiteral("Cruiser"))->setChecked(true);
      if (ok) {
        editor.accept();
      } else {
        editor.reject();
      }
    };
    // Cancelling leaves the crew weight unset in the store.
    edit(false);
    QCOMPARE(store.Getkey(u"M 1", u"Imsbrief_crwgt"), QString());
    edit(true);
    // Accepting stores numbers with decimal points, the Cruiser choice as "C", and leaves the date
    // as it was.
    QCOMPARE(store.Getkey(u"M 1", u"Imsbrief_crwgt"), QStringLiteral("1.5"));
    QCOMPARE(store.Getkey(u"M 1", u"Imsbrief_HandicapWindwardLeeward", 0, 1), QStringLiteral("500.5"));
    QCOMPARE(store.Getkey(u"M 1", u"Imsbrief_YachtTyp"), QStringLiteral("C"));
    QCOMPARE(store.Getkey(u"M 1", u"Imsbrief_datum"), QStringLiteral("2015-01-01 00:00:00"));
  }

  void ircSearchFindsOnOpenAndHandsTheChosenLineBack() {
    const auto main = start();
    // A header line and two IRC lines; only "Red Sky" carries the exact sail number "GBR 1".
    folder->write(QStringLiteral("irc.csv"), "BoatName,SailNo,CertNo,ValidDate,CertYear,TCC\r\n" +
                                                 IrcLine(u"Blue Moon"_qs, u"GBR1234"_qs, u"C1"_qs, u"1.023"_qs) +
                                                 IrcLine(u"Red Sky"_qs, u"GBR 1"_qs, u"C2"_qs, u"0.998"_qs));
    const core::IniFile settings = trgIni();
    QVERIFY(!core::WriteIRCListPath(settings, folder->path(u"irc.csv"_qs)));
    gui::TTRGIRCSearch search(
        {{main->store(), settings, *dialogs, shell, folder->path(), Offline()}, {.sailNo = u"GBR 1"_qs}});
    QCOMPARE(search.windowTitle(), QStringLiteral("Talvo RS  IRC Search"));
    auto* results = child<QTableWidget>(search, QStringLiteral("results"));
    // Opening alone runs the search for "GBR 1": the exact match Red Sky comes before Blue Moon,
    // whose GBR1234 also matches.
    QCOMPARE(column(*results, 2), (QStringList{u"Red Sky"_qs, u"Blue Moon"_qs}));
    child<QLineEdit>(search, QStringLiteral("sailNo"))->setText(QStringLiteral("USA"));
    child<QPushButton>(search, QStringLiteral("Search"))->click();
    QCOMPARE(results->rowCount(), 0);
    child<QPushButton>(search, QStringLiteral("Search All"))->click();
    QCOMPARE(results->rowCount(), 2);
    // After "Search All" the test expects Red Sky in row 1, as the OK result below shows.
    results->selectRow(1);
    // A search run again, as on every activation, keeps what was chosen.
    child<QPushButton>(search, QStringLiteral("Search All"))->click();
    child<QPushButton>(search, QStringLiteral("OK"))->click();
    QCOMPARE(core::ReadIRCLine(search.IRCLineOutput()).BoatName, QStringLiteral("Red Sky"));
  }

  void refreshReportsWhatItDid() {
    const auto main = start();
    keepCertificateFiles();
    const core::IniFile settings = trgIni();
    gui::TTRGMessbriefRefresh refresh({main->store(), settings, *dialogs, shell, folder->path(), Offline()});
    QCOMPARE(child<QListWidget>(refresh, QStringLiteral("files"))->count(), 2);
    // One run both updates M 1 from a.rms and records the skipped gone.rms in the report.
    child<QPushButton>(refresh, QStringLiteral("Refresh"))->click();
    const QString report = child<QPlainTextEdit>(refresh, QStringLiteral("report"))->toPlainText();
    // The report shows the sail number with padding between nation and number.
    QVERIFY2(report.contains(u"  Certificate of yacht GER   4711 updated."_qs), qPrintable(report));
    QVERIFY(report.contains(u"RMS-File not found: "_qs + folder->path(u"gone.rms"_qs) + u". Skipped."_qs));
    QCOMPARE(main->store().Getkey(u"M 1", u"Imsbrief_datum"), QStringLiteral("2016-03-03 10:11:12"));
    // The refreshed date also reaches r.~trg in the program folder, not only the store in memory.
    QVERIFY(folder->read(QStringLiteral("r.~trg")).contains("Imsbrief_datum=2016-03-03 10:11:12"));
  }
};

// Puts the class in the registry that main runs; naming it as first argument runs it alone.
TRG_GUI_TEST(CertificateWindowTest);

}  // namespace trg::test

#include "test_certificate_windows.moc"
