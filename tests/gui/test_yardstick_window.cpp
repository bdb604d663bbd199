// The yardstick table window: searching, keywords, an import, the
// federation's list from an injected source, and its two openers (the main
// window's "Suche Yardstick" and the entries window's search buttons).
#include "window_test.h"

#include "gui/entries/TRG_Meldeliste.h"
#include "gui/settings/TRG_Yardstick.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

namespace trg::test {
namespace {

// Four lines of six semicolon-separated fields, the first being the keyword; the keywords are
// Yst2005, Yst and Bodensee, and "470" appears in a class, a yardstick and a sail number.
const QByteArray kTable =
    "Yst2005;470er;104;;Jolle;\r\nYst;Laser;113;Blitz;;GER 470\r\nBodensee;H-Boot;104;Yst-Boot;;\r\n"
    "Yst2005;Optimist;470;Zwerg;;AUT 1\r\n";

// Inserts `lines` into the master data straight after "anzahl_wettfahrten=3". If kRegatta lacks
// that exact line, the regatta comes back unchanged.
QByteArray withMaster(const QByteArray& lines) {
  QByteArray regatta = kRegatta;
  return regatta.replace("anzahl_wettfahrten=3\r\n", "anzahl_wettfahrten=3\r\n" + lines);
}

// The three master keys of a federation club. The account "uyc" is what the federation source is
// asked with, and without it loading is refused.
const QByteArray kFederationClub = "Zentral_Verbandsclub=123\r\nZentral_VerbandID=UYC\r\nOeSV_Account=uyc\r\n";

// Each row's cells joined with '|', with a missing item as an empty string. For example,
// "Yst2005|470er|104||Jolle|" stands for six cells, two of them empty.
QStringList rows(const QTableWidget& table) {
  QStringList lines;
  for (int row = 0; row < table.rowCount(); ++row) {
    QStringList cells;
    for (int column = 0; column < table.columnCount(); ++column) {
      cells.append(table.item(row, column) != nullptr ? table.item(row, column)->text() : QString());
    }
    lines.append(cells.join(u'|'));
  }
  return lines;
}

// The tab captions in their shown order, which changes for a federation club.
QStringList tabs(const QTabWidget& pages) {
  QStringList captions;
  for (int i = 0; i < pages.count(); ++i) {
    captions.append(pages.tabText(i));
  }
  return captions;
}

}  // namespace

class YardstickWindowTest : public WindowTest {
  Q_OBJECT

 private:
  // Created anew in init for each test; the window reads and writes its settings here, for example
  // the saved filter.
  std::unique_ptr<core::IniFile> trgIni;
  QStringList asked;  // by the federation source

  // Gives windows opened through the main window the same recording federation source as `open`.
  gui::MainWindowContext context() override {
    gui::MainWindowContext context = WindowTest::context();
    context.federationYardsticks = federation();
    return context;
  }
  // The federation's list, recording the account it is asked with.
  core::FederationYardstickSource federation() {
    // Ignores the second argument and always answers with the same two classes, each with two
    // yardsticks. It captures `this`, so it must not outlive the test object.
    return [this](const QString& account, const QString&) {
      asked.append(account);
      return std::optional(std::vector<core::FederationYardstick>{{u"Laser"_qs, 113, 116}, {u"470er"_qs, 104, 107}});
    };
  }
  // Builds the window directly with this test's store, trg.ini, dialogs and folder, offline.
  // `searchText` pre-fills the search before the window is shown.
  std::unique_ptr<gui::TTRGYardstick> open(gui::TTRGMain& main, const QString& searchText = {}) {
    gui::YardstickContext context{
        {main.store(), *trgIni, *dialogs, shell, folder->path(), Offline()}, searchText, false, federation()};
    auto window = std::make_unique<gui::TTRGYardstick>(context);
    window->show();
    return window;
  }
  // The table exactly as the window last saved it, for byte-for-byte comparisons.
  QByteArray table() const { return folder->read(QStringLiteral("yardstick/Talvongystdb.csv")); }

 private Q_SLOTS:
  // The test object is reused across test functions, so each one gets a fresh trg.ini, table and
  // list of accounts asked.
  void init() {
    WindowTest::init();
    trgIni = std::make_unique<core::IniFile>(folder->path(QStringLiteral("trg.ini")));
    QDir(folder->path()).mkdir(QStringLiteral("yardstick"));
    folder->write(QStringLiteral("yardstick/Talvongystdb.csv"), kTable);
    asked.clear();
  }

  void searchesAndHandsOverTheChosenLine() {
    const auto main = start();
    const auto window = open(*main, QStringLiteral("yst"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Talvo RS Yardstick"));
    QCOMPARE(tabs(*child<QTabWidget>(*window, QStringLiteral("tabs"))),
             (QStringList{u"Suchen"_qs, u"Verwalten"_qs, u"Import"_qs, u"OeSV Import"_qs}));
    QVERIFY(child<QPushButton>(*window, QStringLiteral("Übernehmen"))->isVisible());
    auto* results = child<QTableWidget>(*window, QStringLiteral("results"));
    // The heading is the header, not a line that could be chosen.
    QCOMPARE(results->horizontalHeaderItem(0)->text(), QStringLiteral("Schlüsselwort"));
    QCOMPARE(results->horizontalHeaderItem(5)->text(), QStringLiteral("Segelnr"));
    QCOMPARE(rows(*results),
             (QStringList{u"Yst2005|470er|104||Jolle|"_qs, u"Yst|Laser|113|Blitz||GER 470"_qs,
                          u"Bodensee|H-Boot|104|Yst-Boot||"_qs, u"Yst2005|Optimist|470|Zwerg||AUT 1"_qs}));
    // Nothing is chosen yet, so there is no line to hand over.
    QCOMPARE(window->choice().line, QString());

    auto* filter = child<QComboBox>(*window, QStringLiteral("Filter"));
    QCOMPARE(filter->count(), 4);
    QCOMPARE(filter->itemText(0), QStringLiteral("no"));
    QCOMPARE(filter->itemText(3), QStringLiteral("Yst2005"));
    // Searching "470" in the "Yardstick" field finds only the Optimist line. The class "470er" and
    // the sail number "GER 470" lie in other fields.
    child<QLineEdit>(*window, QStringLiteral("searchText"))->setText(QStringLiteral("470"));
    child<QComboBox>(*window, QStringLiteral("field"))->setCurrentIndex(2);  // "Yardstick"
    child<QPushButton>(*window, QStringLiteral("Suchen"))->click();
    QCOMPARE(rows(*results), QStringList{u"Yst2005|Optimist|470|Zwerg||AUT 1"_qs});

    // The search text is still "470" and the filter is "Yst". Only the Yst line is left, so the
    // filter matches the keyword exactly and leaves out Yst2005.
    child<QComboBox>(*window, QStringLiteral("field"))->setCurrentIndex(0);
    filter->setCurrentIndex(2);  // "Yst"
    QTest::keyClick(child<QLineEdit>(*window, QStringLiteral("searchText")), Qt::Key_Return);
    QCOMPARE(rows(*results), QStringList{u"Yst|Laser|113|Blitz||GER 470"_qs});
    results->selectRow(0);
    // The chosen row is joined back with semicolons into the table's line format, without the line
    // break.
    QCOMPARE(window->choice().line, QStringLiteral("Yst;Laser;113;Blitz;;GER 470"));

    // Even a rejected window stores the filter index in trg.ini. The default of -1 would show that
    // nothing had been written.
    window->reject();
    QCOMPARE(trgIni->readInteger(QStringLiteral("YardstickDB"), QStringLiteral("Filter"), -1), 2);
  }

  // A fresh installation has no table yet: the search page says how to fill
  // it, and says no more once an import has.
  void aMissingTableSaysHowToFillIt() {
    // The table is removed before the window opens, so the window starts without one.
    QVERIFY(QFile::remove(folder->path(QStringLiteral("yardstick/Talvongystdb.csv"))));
    const auto main = start();
    const auto window = open(*main);
    auto* missing = child<QLabel>(*window, QStringLiteral("missingTable"));
    QVERIFY(missing->isVisible());
    QVERIFY(missing->text().contains(QStringLiteral("Seite \"Import\"")));
    // Once the file exists, a new search hides the hint; the page checks for the table again on
    // each search.
    folder->write(QStringLiteral("yardstick/Talvongystdb.csv"), kTable);
    child<QPushButton>(*window, QStringLiteral("Suchen"))->click();
    QVERIFY(!missing->isVisible());
  }

  void renamesAndDeletesOnlyTheKeyword() {
    const auto main = start();
    const auto window = open(*main);
    child<QTabWidget>(*window, QStringLiteral("tabs"))->setCurrentIndex(1);
    auto* keywords = child<QListWidget>(*window, QStringLiteral("keywords"));
    QCOMPARE(keywords->count(), 3);
    // With no keyword chosen, deleting asks nothing.
    child<QPushButton>(*window, QStringLiteral("Löschen"))->click();  // nothing chosen
    QVERIFY(dialogs->questions.isEmpty());

    keywords->setCurrentRow(1);  // "Yst"
    // The queued answers are taken in order. The first "no" leaves the file as it was, and the
    // next "yes" deletes only the lines whose keyword is exactly "Yst".
    dialogs->yesNo = {false, true};
    child<QPushButton>(*window, QStringLiteral("Löschen"))->click();
    QCOMPARE(table(), kTable);
    child<QPushButton>(*window, QStringLiteral("Löschen"))->click();
    QCOMPARE(dialogs->questions.last(), QStringLiteral("Sollen alle Einträge mit gelöscht werden ?"));
    QCOMPARE(table(), QByteArray("Yst2005;470er;104;;Jolle;\r\nBodensee;H-Boot;104;Yst-Boot;;\r\n"
                                 "Yst2005;Optimist;470;Zwerg;;AUT 1\r\n"));
    QCOMPARE(keywords->count(), 2);

    // The list now holds two keywords, and row 1 is Yst2005.
    keywords->setCurrentRow(1);  // "Yst2005"
    // The new name comes from the text dialog and "yes" confirms it. Every Yst2005 line is
    // rewritten with it, space included.
    dialogs->texts = {QStringLiteral("DSV 2005")};
    dialogs->yesNo = {true};
    child<QPushButton>(*window, QStringLiteral("Ändern"))->click();
    QCOMPARE(dialogs->textCaptions, QStringList{u"Schlüsselwort ändern"_qs});
    QCOMPARE(table(), QByteArray("DSV 2005;470er;104;;Jolle;\r\nBodensee;H-Boot;104;Yst-Boot;;\r\n"
                                 "DSV 2005;Optimist;470;Zwerg;;AUT 1\r\n"));
    QCOMPARE(keywords->item(1)->text(), QStringLiteral("DSV 2005"));
  }

  void importsTheTickedFieldsInTheirPlaces() {
    // Tab-separated, with a heading line. Its remark "neu;2026" contains the table's own
    // separator, and the Finn line has no remark.
    folder->write(QStringLiteral("DSV2026.txt"), "Klasse\tYS\tBemerkung\r\nPirat\t114\tneu;2026\r\nFinn\t107\r\n");
    const auto main = start();
    const auto window = open(*main);
    child<QTabWidget>(*window, QStringLiteral("tabs"))->setCurrentIndex(2);
    auto* panel = child<QWidget>(*window, QStringLiteral("importPanel"));
    QVERIFY(!panel->isVisible());
    // A file that does not exist gives a message and leaves the panel hidden.
    dialogs->files = {{folder->path(QStringLiteral("weg.txt"))}};
    child<QPushButton>(*window, QStringLiteral("chooseImportFile"))->click();
    QCOMPARE(dialogs->messages, QStringList{u"Datei exisistiert nicht !"_qs});
    QVERIFY(!panel->isVisible());

    dialogs->files = {{folder->path(QStringLiteral("DSV2026.txt"))}};
    child<QPushButton>(*window, QStringLiteral("chooseImportFile"))->click();
    QCOMPARE(dialogs->fileTitles.last(), QStringLiteral("Import Yardstick"));
    QVERIFY(panel->isVisible());
    auto* keyword = child<QLineEdit>(*window, QStringLiteral("keyword"));
    // The keyword is filled in from the file's base name.
    QCOMPARE(keyword->text(), QStringLiteral("DSV2026"));
    // Yardstick and boat name unticked: the remark is the third piece.
    auto* fields = child<QListWidget>(*window, QStringLiteral("importFields"));
    // Item 1 is unticked and ticked again. After that, the file's three pieces land in preview
    // columns 1, 2 and 4, and column 3 stays empty and hidden.
    fields->item(2)->setCheckState(Qt::Unchecked);
    fields->item(4)->setCheckState(Qt::Unchecked);
    fields->item(1)->setCheckState(Qt::Unchecked);
    fields->item(1)->setCheckState(Qt::Checked);
    auto* preview = child<QTableWidget>(*window, QStringLiteral("preview"));
    QCOMPARE(rows(*preview),
             (QStringList{u"Klasse\tYS\tBemerkung|Klasse|YS||Bemerkung|"_qs,
                          u"Pirat\t114\tneu;2026|Pirat|114||neu;2026|"_qs, u"Finn\t107|Finn|107|||"_qs}));
    QVERIFY(preview->isColumnHidden(3));
    QVERIFY(!preview->isColumnHidden(4));

    // An empty keyword stops the import with a message before anything is written.
    keyword->clear();
    child<QPushButton>(*window, QStringLiteral("Import"))->click();
    QCOMPARE(dialogs->messages.last(),
             QStringLiteral("Bitte ein Schlüsselwort (Gruppierung) eingeben !\rz.B. Yst2005, Bodensee2005, ..."));
    QCOMPARE(table(), kTable);
    keyword->setText(QStringLiteral("DSV2026"));
    child<QPushButton>(*window, QStringLiteral("Import"))->click();
    QCOMPARE(dialogs->messages.last(), QStringLiteral("Import erfolgreich!"));
    // The Import button is disabled after a successful import, so the same file is not imported
    // twice.
    QVERIFY(!child<QPushButton>(*window, QStringLiteral("Import"))->isEnabled());
    // The heading line is not imported. The ';' inside the remark becomes ',', and Finn's missing
    // remark leaves empty fields.
    QCOMPARE(table(), kTable + "DSV2026;Pirat;114;;neu,2026;\r\nDSV2026;Finn;107;;;\r\n");
    QVERIFY(dialogs->errors.isEmpty());
  }

  // For a federation club the "OeSV Import" page is moved to the front and shown first.
  void federationListFirstForAFederationClub() {
    const auto main = start(withMaster(kFederationClub));
    const auto window = open(*main);
    auto* pages = child<QTabWidget>(*window, QStringLiteral("tabs"));
    QCOMPARE(tabs(*pages), (QStringList{u"OeSV Import"_qs, u"Suchen"_qs, u"Verwalten"_qs, u"Import"_qs}));
    QCOMPARE(pages->currentIndex(), 0);
    auto* list = child<QTableWidget>(*window, QStringLiteral("federationList"));
    QCOMPARE(list->horizontalHeaderItem(2)->text(), QStringLiteral("YS NeusiedlerSee"));
    // Refreshing asks the source once, with the OeSV_Account value.
    child<QPushButton>(*window, QStringLiteral("OeSV aktualisieren"))->click();
    QCOMPARE(asked, QStringList{u"uyc"_qs});
    QCOMPARE(rows(*list), (QStringList{u"Laser|113|116"_qs, u"470er|104|107"_qs}));
    // Row 1, column 2 gives class "470er" and the value 107 from that column.
    list->setCurrentCell(1, 2);
    QCOMPARE(window->choice().federationClass, QStringLiteral("470er"));
    QCOMPARE(window->choice().federationYardstick, QStringLiteral("107"));
    list->setCurrentCell(0, 0);  // the class holds no number
    QCOMPARE(window->choice().federationYardstick, QString());
  }

  // OeSV_Account is missing, so there is a refusal message, the source is never called and the
  // list stays empty.
  void federationListNeedsAnAccount() {
    const auto main = start(withMaster("Zentral_Verbandsclub=123\r\nZentral_VerbandID=UYC\r\n"));
    const auto window = open(*main);
    child<QPushButton>(*window, QStringLiteral("OeSV aktualisieren"))->click();
    QCOMPARE(dialogs->messages, QStringList{u"Sie sind nicht berechtigt die OeSV Liste zu laden."_qs});
    QVERIFY(asked.isEmpty());
    QCOMPARE(child<QTableWidget>(*window, QStringLiteral("federationList"))->rowCount(), 0);
  }

  // Opened from the menu, the window is modal, has no "Übernehmen" and lists all four table lines.
  void mainMenuOpensItForLookingUpOnly() {
    const auto main = start();
    auto* command = main->findChild<QAction*>(QStringLiteral("Suche Yardstick"));
    QVERIFY(command->isEnabled());
    bool shown = false;
    answerModal<gui::TTRGYardstick>([&](gui::TTRGYardstick& window) {
      shown = true;
      QVERIFY(!child<QPushButton>(window, QStringLiteral("Übernehmen"))->isVisible());
      QCOMPARE(child<QTableWidget>(window, QStringLiteral("results"))->rowCount(), 4);
      window.reject();
    });
    command->trigger();
    QVERIFY(shown);
    QVERIFY(dialogs->errors.isEmpty());
  }

  // With its own table, the entry takes Yardstick index 0 = 113 from the Laser line. As a
  // federation club, it takes index 1 = 116 from column 2 of the federation list's Laser row.
  void entriesWindowTakesClassAndYardstick_data() {
    QTest::addColumn<bool>("federationClub");
    QTest::addColumn<QString>("yardstick");
    QTest::addColumn<QString>("federationYardstick");
    QTest::newRow("own table") << false << u"113"_qs << QString();
    QTest::newRow("federation club") << true << QString() << u"116"_qs;
  }
  void entriesWindowTakesClassAndYardstick() {
    QFETCH(bool, federationClub);
    QFETCH(QString, yardstick);
    QFETCH(QString, federationYardstick);
    const auto main = start(federationClub ? withMaster(kFederationClub) : kRegatta);
    core::TData_RaceFile& store = main->store();
    // The flag is set at index 1 for a federation club and index 0 otherwise. The test then
    // expects the search button beside EditYSZOeSV or EditYSZ.
    store.Setkey(u"STAMMDATEN", u"Zentral_YSZFunktionen", 0, federationClub ? 1 : 0, QStringLiteral("Y"));
    main->findChild<QAction*>(QStringLiteral("tool Meldungen"))->trigger();
    auto* entries = childWindow<gui::TTRGMeldeliste>(main->mdiArea());
    QVERIFY(entries != nullptr);
    QVERIFY(!entries->currentEntryId().isEmpty());
    // The class is written to the store and the window is reloaded, so the search opens pre-filled
    // with "Laser".
    store.Setkey(entries->currentEntryId(), u"Bootsklasse", 0, 0, QStringLiteral("Laser"));
    entries->reload();
    const QString field = federationClub ? u"EditYSZOeSV"_qs : u"EditYSZ"_qs;
    const QString button = QStringLiteral("Yardstick suchen ") + field;
    QVERIFY(child<QToolButton>(*entries, button)->isVisibleTo(entries));
    answerModal<gui::TTRGYardstick>([&](gui::TTRGYardstick& window) {
      QCOMPARE(child<QLineEdit>(window, QStringLiteral("searchText"))->text(), QStringLiteral("Laser"));
      if (federationClub) {
        child<QPushButton>(window, QStringLiteral("OeSV aktualisieren"))->click();
        // Row 0, column 2 is Laser's 116.
        child<QTableWidget>(window, QStringLiteral("federationList"))->setCurrentCell(0, 2);
      } else {
        // The first result of the "Laser" search is the Laser line, with 113.
        child<QTableWidget>(window, QStringLiteral("results"))->selectRow(0);
      }
      child<QPushButton>(window, QStringLiteral("Übernehmen"))->click();
    });
    child<QToolButton>(*entries, button)->click();
    const QString id = entries->currentEntryId();
    QCOMPARE(store.Getkey(id, u"Yardstick", 0, 0), yardstick);
    QCOMPARE(store.Getkey(id, u"Yardstick", 0, 1), federationYardstick);
    // Only one of the two values is set, so joining them equals that value.
    QCOMPARE(child<QLineEdit>(*entries, field)->text(), yardstick + federationYardstick);
    // No question is asked, because the chosen line's class matches the entry's class "Laser".
    QVERIFY(dialogs->questions.isEmpty());  // the same class
    QVERIFY(dialogs->errors.isEmpty());
  }
};

TRG_GUI_TEST(YardstickWindowTest);

}  // namespace trg::test

#include "test_yardstick_window.moc"
