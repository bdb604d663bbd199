// The regatta settings window (opened from the main window), its club data
// dialog and officials, and the logo dialog with JPEG files Qt writes.
#include "window_test.h"

#include "core/settings/jpeg_size.h"
#include "gui/app/TRG_Main.h"
#include "gui/groups/TRG_Gruppen.h"
#include "gui/settings/TRG_RaceOffice.h"
#include "gui/settings/TRG_Stammdaten.h"
#include "gui/settings/trg_Logos.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QImageWriter>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <optional>

namespace trg::test {
namespace {

// A picture of 40 x 30 pixels in the form asked for.
QByteArray picture(const char* format, bool progressive = false) {
  // RGB32 with a single fill colour keeps the bytes the writer produces small and the same on each
  // run; only the 40 x 30 size matters to the checks.
  QImage image(40, 30, QImage::Format_RGB32);
  image.fill(Qt::darkBlue);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, format);
  // Progressive scan is the one switch the JPEG size rows vary; other formats are given false.
  writer.setProgressiveScanWrite(progressive);
  writer.write(image);
  return bytes;
}

}  // namespace

class SettingsWindowTest : public WindowTest {
  Q_OBJECT

 private:
  static gui::TTRGStammdaten* openSettings(gui::TTRGMain& window) {
    window.findChild<QAction*>(QStringLiteral("Einstellungen"))->trigger();
    const QList<QMdiSubWindow*> windows = window.mdiArea().subWindowList();
    // The front sub window is taken as the settings window, so the caller must open it before any
    // other MDI window exists; an empty list gives nullptr.
    return windows.isEmpty() ? nullptr : qobject_cast<gui::TTRGStammdaten*>(windows.front()->widget());
  }
  // Reads a value of the STAMMDATEN section; both indexes default to 0 for keys that hold a single
  // value.
  static QString master(gui::TTRGMain& window, QStringView key, int idx1 = 0, int idx2 = 0) {
    return window.store().Getkey(u"STAMMDATEN", key, idx1, idx2);
  }
  static QString label(gui::TTRGMain& window, const char* name) {
    return window.findChild<QLabel*>(QLatin1String(name))->text();
  }

 private Q_SLOTS:
  void scoringSettingsReachTheStoreAndTheMainWindow() {
    const auto window = start();
    gui::TTRGStammdaten* settings = openSettings(*window);
    QVERIFY(settings != nullptr);
    QCOMPARE(settings->windowTitle(), QStringLiteral("Talvo RS Einstellungen"));
    // Starts at 3 races, so setting 6 below adds races 4 to 6.
    QCOMPARE(child<QSpinBox>(*settings, QStringLiteral("Wettfahrten"))->value(), 3);

    child<QSpinBox>(*settings, QStringLiteral("Wettfahrten"))->setValue(6);
    QCOMPARE(window->store().AnzWf(), 6);
    // Race 3 existed before the change and keeps its spelling with a space, while race 6 was added
    // by the change and gets the spelling without one.
    QCOMPARE(master(*window, u"wettfahrtname", 3), QStringLiteral("3. Wettfahrt"));
    QCOMPARE(master(*window, u"wettfahrtname", 6), QStringLiteral("6.Wettfahrt"));

    auto* points = child<QComboBox>(*settings, QStringLiteral("Wertungssystem"));
    QCOMPARE(points->currentText(), QStringLiteral("Low-Point"));
    points->setCurrentIndex(2);
    // QComboBox emits activated only for a user's pick, not for setCurrentIndex, so the test emits
    // it itself; without it the store would keep "Low-Point".
    Q_EMIT points->activated(2);
    QCOMPARE(master(*window, u"wertungssystem"), QStringLiteral("Low-Point[0.75]"));

    child<QSpinBox>(*settings, QStringLiteral("Streicher"))->setValue(1);
    QCOMPARE(master(*window, u"NumDiscards"), QStringLiteral("1"));
    auto* discardsFrom = child<QSpinBox>(*settings, QStringLiteral("ab Wettfahrten"));
    // Before the change the discards-from box reads 1, so setting 4 is a real change the store
    // must see.
    QCOMPARE(discardsFrom->value(), 1);
    discardsFrom->setValue(4);
    QCOMPARE(master(*window, u"DiscardsFromRaces"), QStringLiteral("4"));
    // click() toggles the box as a user would, and the switch is stored as "Y".
    child<QCheckBox>(*settings, QStringLiteral("UserModifiedDiscards"))->click();
    QCOMPARE(master(*window, u"UserModifiedDiscards"), QStringLiteral("Y"));

    // The main window follows every keystroke.
    auto* club = child<QLineEdit>(*settings, QStringLiteral("yachtclub"));
    // keyClicks sends one key event per character and appends, so the club field is cleared first
    // to replace the name.
    club->clear();
    QTest::keyClicks(club, QStringLiteral("YC Lindenufer"));
    // This field is not cleared: "2026" is appended to the stored name, which is why the main
    // window's label reads "Herbstpreis 2026".
    QTest::keyClicks(child<QLineEdit>(*settings, QStringLiteral("regatta 0 1")), QStringLiteral("2026"));
    QCOMPARE(master(*window, u"yachtclub"), QStringLiteral("YC Lindenufer"));
    QCOMPARE(label(*window, "club"), QStringLiteral("YC Lindenufer"));
    QCOMPARE(label(*window, "regatta"), QStringLiteral("Herbstpreis 2026"));
    QVERIFY(window->store().IsChanged());

    // Reopening brings the same window, showing what is stored.
    QCOMPARE(openSettings(*window), settings);
    QCOMPARE(child<QComboBox>(*settings, QStringLiteral("Wertungssystem"))->currentIndex(), 2);
    QVERIFY(dialogs->errors.isEmpty());
  }

  void switchesFollowTheirRulesAndTheMainWindowFollowsThem() {
    const auto window = start();
    gui::TTRGStammdaten* settings = openSettings(*window);
    auto* groups = child<QCheckBox>(*settings, QStringLiteral("Zentral_Gruppen"));
    // With groups already in the file, unticking is refused: the message is shown and the box
    // stays ticked.
    groups->click();
    QCOMPARE(dialogs->messages,
             QStringList{QStringLiteral("Es sind schon Gruppen angelegt, diese müssen zuerst gelöscht werden!")});
    QVERIFY(groups->isChecked());

    auto* portalTool = window->findChild<QAction*>(QStringLiteral("tool Race Office"));
    QVERIFY(!portalTool->isVisible());
    // Only index 1 of Zentral_VerbandID is set to "Y", and that alone makes the Race Office tool
    // visible.
    child<QCheckBox>(*settings, QStringLiteral("Zentral_VerbandID 1 0"))->click();
    QCOMPARE(master(*window, u"Zentral_VerbandID", 1), QStringLiteral("Y"));
    QVERIFY(portalTool->isVisible());

    auto* orcClub = child<QCheckBox>(*settings, QStringLiteral("WertungORC"));
    // Ticking ORC scoring brings up the RMS Files button.
    orcClub->click();
    QVERIFY(!child<QPushButton>(*settings, QStringLiteral("RMS Files"))->isHidden());
    auto* type = child<QComboBox>(*settings, QStringLiteral("Wettfahrt Typ"));
    // Type index 1 stores "Klasse", which turns ORC off in the store and hides its box, while the
    // group sailing box shows.
    type->setCurrentIndex(1);
    Q_EMIT type->activated(1);
    QCOMPARE(master(*window, u"Zentral_TRGTyp"), QStringLiteral("Klasse"));
    QCOMPARE(master(*window, u"WertungORC"), QStringLiteral("N"));
    QVERIFY(orcClub->isHidden());
    QVERIFY(!child<QCheckBox>(*settings, QStringLiteral("StammdatenDataGruppensegeln"))->isHidden());
  }

  // A switch the regatta type does not allow is turned off by the user's
  // next change, never by showing the window.
  void showingWritesNothingTheRulesWouldSwitchOff() {
    // Type Klasse with ORC still "Y" is a pair the rules would turn off; the serialized document
    // is compared byte for byte before and after opening.
    const auto window = start("[STAMMDATEN]\r\nregatta=Herbstpreis\r\nZentral_TRGTyp=Klasse\r\nWertungORC=Y\r\n");
    const QByteArray before = window->store().document().serialize();
    gui::TTRGStammdaten* settings = openSettings(*window);
    QVERIFY(settings != nullptr);
    QCOMPARE(window->store().document().serialize(), before);
    QVERIFY(child<QCheckBox>(*settings, QStringLiteral("WertungORC"))->isHidden());
  }

  // The boxes of the methods only groups use store their switches, and the
  // groups window then offers the method.
  void groupMethodBoxesOfferTheirMethodsToTheGroupsWindow() {
    const auto window = start();
    gui::TTRGStammdaten* settings = openSettings(*window);
    // Each pair holds the switch key and the method name the groups window lists while that switch
    // is "Y".
    const std::pair<const char*, const char*> boxes[] = {{"Zentral_IRCFunktionen", "IRC"},
                                                         {"Zentral_DHFunktionen", "DH"},
                                                         {"Zentral_CATFunktionen", "Catstick"},
                                                         {"Zentral_BAZFunktionen", "B.A.Z."}};
    for (const auto& [key, method] : boxes) {
      auto* box = child<QCheckBox>(*settings, QLatin1String(key));
      QVERIFY(box != nullptr);
      QVERIFY(!box->isHidden());
      QVERIFY(box->isEnabled());
      QVERIFY(!box->isChecked());
      box->click();
      QCOMPARE(master(*window, QString::fromLatin1(key)), QStringLiteral("Y"));
      QVERIFY(box->isChecked());
    }
    // Unticking only the Catstick box shows that the groups window's list follows each switch on
    // its own: Catstick is missing while the other three stay.
    child<QCheckBox>(*settings, QStringLiteral("Zentral_CATFunktionen"))->click();
    QCOMPARE(master(*window, u"Zentral_CATFunktionen"), QStringLiteral("N"));
    window->findChild<QAction*>(QStringLiteral("Gruppen"))->trigger();
    auto* groups = childWindow<gui::TTRGGruppen>(window->mdiArea());
    QVERIFY(groups != nullptr);
    auto* methods = child<QComboBox>(*groups, QStringLiteral("Wertungsart"));
    QVERIFY(methods->findText(QStringLiteral("IRC")) >= 0);
    QVERIFY(methods->findText(QStringLiteral("DH")) >= 0);
    QVERIFY(methods->findText(QStringLiteral("B.A.Z.")) >= 0);
    QCOMPARE(methods->findText(QStringLiteral("Catstick")), -1);

    // A class regatta offers none of them: the boxes go, the switches stay.
    auto* type = child<QComboBox>(*settings, QStringLiteral("Wettfahrt Typ"));
    // Switching to a class regatta hides the boxes, but IRC's switch is still stored as "Y".
    type->setCurrentIndex(1);
    Q_EMIT type->activated(1);
    QVERIFY(child<QCheckBox>(*settings, QStringLiteral("Zentral_IRCFunktionen"))->isHidden());
    QCOMPARE(master(*window, u"Zentral_IRCFunktionen"), QStringLiteral("Y"));
  }

  // A file whose group is scored by IRC while its switch is "N" shows the
  // box ticked; showing writes nothing, and unticking it is refused.
  void aGroupsMethodShowsItsBoxTicked() {
    QByteArray regatta = kRegatta;
    // Gives the group named Yardstick IRC scoring; the line has to be in kRegatta exactly like
    // this, or replace changes nothing and the tick check fails.
    regatta.replace("Name=Yardstick\r\n", "Name=Yardstick\r\nWertungsart=IRC\r\n");
    const auto window = start(regatta);
    const QByteArray before = window->store().document().serialize();
    gui::TTRGStammdaten* settings = openSettings(*window);
    auto* irc = child<QCheckBox>(*settings, QStringLiteral("Zentral_IRCFunktionen"));
    QVERIFY(irc->isChecked());
    QVERIFY(!child<QCheckBox>(*settings, QStringLiteral("Zentral_DHFunktionen"))->isChecked());
    // An unchanged document shows the tick comes from the group's method and was not written into
    // the switch.
    QCOMPARE(window->store().document().serialize(), before);

    // Unticking is refused while a group is still scored by IRC: the message names the group, and
    // box and switch both stay "Y".
    irc->click();
    QCOMPARE(
        dialogs->messages,
        QStringList{QStringLiteral("Die Gruppe \"Yardstick\" wird nach IRC gewertet; erst ihre Wertungsart ändern!")});
    QVERIFY(irc->isChecked());
    QCOMPARE(master(*window, u"Zentral_IRCFunktionen"), QStringLiteral("Y"));
  }

  void withoutGroupsTheGroupCommandsGo() {
    // A file with no groups, so unticking groups below is allowed without any message.
    const auto window = start("[STAMMDATEN]\r\nregatta=Herbstpreis\r\n");
    gui::TTRGStammdaten* settings = openSettings(*window);
    QVERIFY(window->findChild<QAction*>(QStringLiteral("tool Gruppen"))->isVisible());
    child<QCheckBox>(*settings, QStringLiteral("Zentral_Gruppen"))->click();
    // Storing "N" hides the groups tool and the IMS box, which are only offered with groups.
    QCOMPARE(master(*window, u"Zentral_Gruppen"), QStringLiteral("N"));
    QVERIFY(!window->findChild<QAction*>(QStringLiteral("tool Gruppen"))->isVisible());
    QVERIFY(child<QCheckBox>(*settings, QStringLiteral("WertungIMS"))->isHidden());
    QVERIFY(dialogs->messages.isEmpty());
  }

  void officials() {
    // Only the older single fields are set; the table builds its two rows from them.
    const auto window = start("[STAMMDATEN]\r\nwettfahrtleiter=Karin Lechner\r\nauswertung=Sabine Oberhuber\r\n");
    gui::TTRGStammdaten* settings = openSettings(*window);
    auto* table = child<QTableWidget>(*settings, QStringLiteral("officials"));
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(table->item(1, 1)->text(), QStringLiteral("Auswertung"));
    // Showing the older fields as the table writes nothing; the user's first
    // change of the table stores it and empties them.
    QCOMPARE(master(*window, u"organisation", 0, 1), QString());
    QCOMPARE(master(*window, u"wettfahrtleiter"), QStringLiteral("Karin Lechner"));

    // Edit with no row selected only shows "Keiner Markiert" and opens no dialog.
    child<QPushButton>(*settings, QStringLiteral("officialEdit"))->click();
    QCOMPARE(dialogs->messages, QStringList{QStringLiteral("Keiner Markiert")});

    // The answer for the official dialog is set up before the click that opens it; it fills a
    // judge's data and accepts.
    answerModal<gui::TFormRaceOffice>([](gui::TFormRaceOffice& dialog) {
      dialog.setOfficial({QStringLiteral("Schiedsgericht"), QStringLiteral("Helmut"), QStringLiteral("Frühwirth"),
                          QStringLiteral("YCL"), QStringLiteral("NJ-0457")});
      dialog.accept();
    });
    child<QPushButton>(*settings, QStringLiteral("officialAdd"))->click();
    QCOMPARE(table->rowCount(), 3);
    // The checks imply the layout: the first index is the field (1 role, 2 first name, 3 surname),
    // the second the row counted from 1, and (0, 1) the row count; the added official is row 3.
    QCOMPARE(master(*window, u"organisation", 2, 3), QStringLiteral("Helmut"));
    QCOMPARE(master(*window, u"organisation", 0, 1), QStringLiteral("3"));
    // The first change stores the table and empties the older field.
    QCOMPARE(master(*window, u"wettfahrtleiter"), QString());

    // selectRow counts from 0, so this is the added third official; Up makes it row 2, so its
    // surname moves to (3, 2), the number cell of the table's second row reads "2", and the
    // selection follows it.
    table->selectRow(2);
    child<QPushButton>(*settings, QStringLiteral("officialUp"))->click();
    QCOMPARE(master(*window, u"organisation", 3, 2), QStringLiteral("Frühwirth"));
    QCOMPARE(table->item(1, 0)->text(), QStringLiteral("2"));
    QCOMPARE(table->currentRow(), 1);
    // Delete removes the current row, the one just moved; the count drops to 2 and "Auswertung"
    // moves back to row 2.
    child<QPushButton>(*settings, QStringLiteral("officialDelete"))->click();
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(master(*window, u"organisation", 0, 1), QStringLiteral("2"));
    QCOMPARE(master(*window, u"organisation", 1, 2), QStringLiteral("Auswertung"));
  }

  // A damaged row count must not stall the window.
  void aDamagedOfficialsCountShowsTheStoredRows() {
    // The literal is split after each hex escape because a C++ hex escape goes on through every
    // hex digit that follows, which would swallow the digits.
    const auto window = start(
        "[STAMMDATEN]\r\norganisation=\xFE"
        "2147483647\xFF\xFE"
        "Wettfahrtleiter\xFF\xFF\xFE"
        "Lechner\r\n");
    gui::TTRGStammdaten* settings = openSettings(*window);
    // The stored count is far larger than the rows the value holds; the table shows just the one
    // row present.
    QCOMPARE(child<QTableWidget>(*settings, QStringLiteral("officials"))->rowCount(), 1);
  }

  void clubDataDialogTakesTheRegattasClub() {
    const auto window = start();
    gui::TTRGStammdaten* settings = openSettings(*window);
    QString shownName;
    // The dialog is closed, not accepted, and its data still reach trg.ini, as the checks below
    // show.
    answerModal<QDialog>([&shownName](QDialog& dialog) {
      shownName = dialog.findChild<QLineEdit*>(QStringLiteral("Verein"))->text();
      dialog.findChild<QLineEdit*>(QStringLiteral("Str"))->setText(QStringLiteral("Seeweg 1"));
      dialog.close();
    });
    child<QPushButton>(*settings, QStringLiteral("ClubButton"))->click();
    QCOMPARE(shownName, QStringLiteral("SC Mühlsee"));
    const core::IniFile trgIni(folder->path(QStringLiteral("trg.ini")));
    QCOMPARE(trgIni.readString(QStringLiteral("Vereinsdaten"), QStringLiteral("Verein")), QStringLiteral("SC Mühlsee"));
    QCOMPARE(trgIni.readString(QStringLiteral("Vereinsdaten"), QStringLiteral("Str")), QStringLiteral("Seeweg 1"));
    // The Fax key is written although nothing was typed into it.
    QVERIFY(folder->read(QStringLiteral("trg.ini")).contains("Fax="));
  }

  void closingKeepsTheLayout() {
    const auto window = start();
    // The main window is shown so the settings window gets a real geometry; each stored layout
    // value must then be above 0, and -1 means the key is missing.
    window->show();
    gui::TTRGStammdaten* settings = openSettings(*window);
    window->mdiArea().closeAllSubWindows();
    const core::IniFile trgIni(folder->path(QStringLiteral("trg.ini")));
    QVERIFY(trgIni.readInteger(QStringLiteral("TRG_Stamm"), QStringLiteral("oben"), -1) > 0);
    QVERIFY(trgIni.readInteger(QStringLiteral("TRG_Stamm"), QStringLiteral("unten"), -1) > 0);
    QVERIFY(trgIni.readInteger(QStringLiteral("ScreenWIDTH"), QStringLiteral("TRGStammdaten"), -1) > 0);
    // The settings window is opened only so that closing all sub windows has its layout to save.
    Q_UNUSED(settings);
  }
};

class LogoDialogTest : public WindowTest {
  Q_OBJECT

 private:
  core::IniFile trgIni() const { return core::IniFile(folder->path(QStringLiteral("trg.ini"))); }
  template <class T>
  static T* field(gui::TtrgLogos& dialog, const char* place, const char* what) {
    // Child names are place and item joined by a space, as in "oben width".
    return child<T>(dialog, QLatin1String(place) + u' ' + QLatin1String(what));
  }

 private Q_SLOTS:
  void jpegSizeOfFilesQtWrites_data() {
    QTest::addColumn<QByteArray>("bytes");
    // value_or(QSize()) in the test turns "no size" into an invalid QSize, so one column covers
    // both outcomes.
    QTest::addColumn<QSize>("size");  // invalid: no size
    const QByteArray good = picture("jpeg");
    QTest::newRow("baseline") << good << QSize(40, 30);
    // Per these rows, only baseline files give a size; a progressive one gives none.
    QTest::newRow("progressive") << picture("jpeg", true) << QSize();
    // The file ends five bytes past the first \xFF\xC0 found after the first two bytes, inside
    // that segment, so no size can be read.
    QTest::newRow("truncated") << good.left(good.indexOf("\xFF\xC0", 2) + 5) << QSize();
    QTest::newRow("PNG") << picture("png") << QSize();
  }
  void jpegSizeOfFilesQtWrites() {
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, size);
    folder->write(QStringLiteral("logo.jpg"), bytes);
    const std::optional<QSize> read = core::JpegPictureSize(folder->path(QStringLiteral("logo.jpg")));
    // A missing size becomes an invalid QSize and must match an invalid expected size.
    QCOMPARE(read.value_or(QSize()), size);
  }

  void showChooseClearAndClose() {
    folder->write(QStringLiteral("good.jpg"), picture("jpeg"));
    folder->write(QStringLiteral("progressive.jpg"), picture("jpeg", true));
    // oben names the baseline file, and links names weg.jpg, which is never written; BreiteLol and
    // ZoomU are values the dialog must show and keep.
    folder->write(QStringLiteral("trg.ini"), ("[Logos]\r\noben=" + folder->path(QStringLiteral("good.jpg")).toUtf8() +
                                              "\r\nlinks=" + folder->path(QStringLiteral("weg.jpg")).toUtf8() +
                                              "\r\nBreiteLol=55\r\nZoomU=50\r\n"));
    const core::IniFile settings = trgIni();
    auto dialog = std::make_unique<gui::TtrgLogos>(gui::LogosContext{settings, *dialogs, folder->path()});
    dialog->show();
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Talvo RS Logos & Sponsoren"));
    // Width 40 is read from the 40 x 30 picture when the dialog is shown.
    QCOMPARE(field<QLineEdit>(*dialog, "oben", "width")->text(), QStringLiteral("40"));
    QCOMPARE(field<QLineEdit>(*dialog, "oben", "size")->text(), QStringLiteral("1"));
    QVERIFY(field<QLabel>(*dialog, "oben", "preview")->isVisible());
    // The missing file's path is drawn in red, and its width stays empty.
    QCOMPARE(field<QLineEdit>(*dialog, "links", "path")->palette().color(QPalette::Text), QColor(Qt::red));
    QCOMPARE(field<QLineEdit>(*dialog, "links", "width")->text(), QString());
    QCOMPARE(field<QSpinBox>(*dialog, "unten", "zoom")->value(), 50);

    // File answers are used in order: the first choose gets the progressive file, the second an
    // empty list, which acts as a cancel.
    dialogs->files = {{folder->path(QStringLiteral("progressive.jpg"))}, {}};
    field<QPushButton>(*dialog, "rechts", "choose")->click();
    // The file dialog starts in the Logos folder under the data folder.
    QCOMPARE(dialogs->fileFolders, QStringList{folder->path(QStringLiteral("Logos"))});
    QCOMPARE(field<QLineEdit>(*dialog, "rechts", "path")->text(), folder->path(QStringLiteral("progressive.jpg")));
    QCOMPARE(field<QLineEdit>(*dialog, "rechts", "width")->text(), QString());  // no size read: kept as it was
    // A cancelled choice clears the path and hides the preview.
    field<QPushButton>(*dialog, "oben", "choose")->click();                     // cancelled
    QCOMPARE(field<QLineEdit>(*dialog, "oben", "path")->text(), QString());
    QVERIFY(!field<QLabel>(*dialog, "oben", "preview")->isVisible());

    // Reject still writes the values: "-" is the default if oben were missing, so an empty string
    // proves it was written empty.
    dialog->reject();
    QCOMPARE(settings.readString(QStringLiteral("Logos"), QStringLiteral("oben"), QStringLiteral("-")), QString());
    // BreiteLo 40 is the width read for the baseline file; BreiteLol 55 is kept from the file.
    QCOMPARE(settings.readInteger(QStringLiteral("Logos"), QStringLiteral("BreiteLo"), 0), 40);
    QCOMPARE(settings.readInteger(QStringLiteral("Logos"), QStringLiteral("BreiteLol"), 0), 55);
    QCOMPARE(settings.readString(QStringLiteral("Logos"), QStringLiteral("rechts")),
             folder->path(QStringLiteral("progressive.jpg")));
    // No width was read for the progressive file, so BreiteLor is not written and the default -1
    // comes back.
    QCOMPARE(settings.readInteger(QStringLiteral("Logos"), QStringLiteral("BreiteLor"), -1), -1);
    QVERIFY(dialogs->errors.isEmpty());
  }

  void aDamagedLogoNeitherCrashesNorAsks() {
    QByteArray truncated = picture("jpeg");
    // Half a baseline file and a text file are both chosen; neither may raise an error or a
    // question.
    truncated.truncate(truncated.size() / 2);
    folder->write(QStringLiteral("half.jpg"), truncated);
    folder->write(QStringLiteral("text.jpg"), "kein Bild");
    const core::IniFile settings = trgIni();
    gui::TtrgLogos dialog({settings, *dialogs, folder->path()});
    dialogs->files = {{folder->path(QStringLiteral("half.jpg"))}, {folder->path(QStringLiteral("text.jpg"))}};
    field<QPushButton>(dialog, "oben", "choose")->click();
    field<QPushButton>(dialog, "unten", "choose")->click();
    // The size field shows "1" even for the file that is not an image.
    QCOMPARE(field<QLineEdit>(dialog, "unten", "size")->text(), QStringLiteral("1"));
    dialog.reject();
    QVERIFY(dialogs->errors.isEmpty());
    QVERIFY(dialogs->messages.isEmpty());
  }
};

TRG_GUI_TEST(SettingsWindowTest);
TRG_GUI_TEST(LogoDialogTest);

}  // namespace trg::test

#include "test_settings_windows.moc"
