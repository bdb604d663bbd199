// The list window's race selection dialog, press report and list language:
// the dialog ticks the races of the selection text and writes the ticked
// ones back as text; the press report the window shows is the page
// `trg-cli list --list press` writes for the same stored choices; the
// "Language" command keeps its choice in trg.ini.
#include "list_window_steps.h"
#include "window_test.h"

#include "core/app/window_geometry.h"
#include "core/lists/list_language.h"
#include "gui/app/TRG_Main.h"
#include "gui/base/TRG_Sprache.h"
#include "gui/lists/TRG_SelectWfs.h"
#include "gui/lists/TRG_view.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

namespace trg::test {

class ListWindowChoicesTest : public WindowTest {
  Q_OBJECT

 public:
  ListWindowChoicesTest() : WindowTest(QByteArray()) {}

 private:
  static constexpr int kBrowserWaitMs = 60000;

  static QByteArray withoutClockTimes(const QByteArray& page) {
    static const QRegularExpression clock(QStringLiteral("\\b\\d\\d:\\d\\d:\\d\\d\\b"));
    return QString::fromLatin1(page).replace(clock, QStringLiteral("hh:mm:ss")).toLatin1();
  }

  // What the dialog showed when it opened: its items and their ticks.
  struct Shown {
    QStringList items;
    QList<bool> ticks;
    bool okOffered = true;
  };
  // Answers the race selection dialog the next step opens: records what it
  // shows, sets the ticks of `ticks` (row, ticked) and accepts or cancels.
  static void answerRaceDialog(Shown& shown, const QList<std::pair<int, bool>>& ticks, bool accept) {
    answerModal<gui::TTRGSelectWfs>([&shown, ticks, accept](gui::TTRGSelectWfs& dialog) {
      auto* races = dialog.findChild<QListWidget*>(QStringLiteral("CheckListBoxWfs"));
      for (int row = 0; row < races->count(); ++row) {
        shown.items.append(races->item(row)->text());
        shown.ticks.append(races->item(row)->checkState() == Qt::Checked);
      }
      for (const auto& [row, ticked] : ticks) {
        races->item(row)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
      }
      shown.okOffered = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->isEnabled();
      accept ? dialog.accept() : dialog.reject();
    });
  }

  // trg-cli's press report of r.trg in the program folder, at `out`.
  bool writeCliPressReport(const QString& out) const {
    QProcess cli;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TRG_PROGRAM_FOLDER"), folder->path());
    // The system conventions the window tests pin (gui_test_main.cpp).
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("de_DE.UTF-8"));
    cli.setProcessEnvironment(environment);
    cli.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    cli.start(QStringLiteral(TRG_CLI_PATH),
              {QStringLiteral("list"), folder->path(QStringLiteral("r.trg")), QStringLiteral("--list"),
               QStringLiteral("press"), QStringLiteral("--out"), out});
    return cli.waitForFinished(60000) && cli.exitStatus() == QProcess::NormalExit && cli.exitCode() == 0;
  }

  // Two classes of two boats, three races scored by finishing places; the
  // races of the second day carry the mark "Gold".
  static QByteArray classRegatta() {
    QByteArray regatta =
        "[STAMMDATEN]\r\nregatta=Herbstpreis\r\nyachtclub=SC M\xFChlsee\r\nanzahl_wettfahrten=3\r\n"
        "wettfahrtname=\xFF"
        "1. Wettfahrt\xFF"
        "2. Wettfahrt\xFF"
        "3. Wettfahrt\r\nwettfahrtgruppenkennzeichen=\xFF\xFF"
        "Gold\xFF"
        "Gold\r\nwettfahrtstart=\xFF"
        "10:00:00\xFF"
        "11:00:00\xFF"
        "12:00:00\r\nZentral_TRGTyp=Klasse\r\n\r\n"
        "[G 1]\r\nName=Laser\r\nWertungsart=Class\r\n\r\n"
        "[G 2]\r\nName=Finn\r\nWertungsart=Class\r\n\r\n";
    const char* const helms[] = {
        "M\xFCller\xFF"
        "Anna",
        "Berg",
        "Hansen\xFF"
        "Ole",
        "Weber"};
    const char* const places[] = {
        "\xFF"
        "1\xFF"
        "2\xFF"
        "1",
        "\xFF"
        "2\xFF"
        "1\xFF"
        "2"};
    for (int i = 0; i < 4; ++i) {
      const QByteArray group = i < 2 ? "G 1" : "G 2";
      regatta += "[M " + QByteArray::number(i + 1) + "]\r\nSegelNr=" + QByteArray::number(i + 1) +
                 "\r\nSteuermann=" + helms[i] + "\r\nClassesAssignedToYacht=" + group +
                 ";\r\nParticipationsOfYacht=\xFF" + group + "\xFF" + group + "\xFF" + group +
                 "\r\nZielplatz=" + places[i % 2] + "\r\n\r\n";
    }
    regatta +=
        "[Counter]\r\nMeldungen=4\r\nGruppen=2\r\n\r\n"
        "[FormatConversions]\r\nClassAndParticipationAssignments=DONE\r\nCertificatesIMSORCunificationV2=DONE\r\n";
    return regatta;
  }

 private Q_SLOTS:
  void init() {
    WindowTest::init();
    folder->write(QStringLiteral("r.trg"), classRegatta());
  }

  void raceSelectionDialogTicksTheTextAndWritesTheTicksBack() {
    QDir().mkpath(folder->path(QStringLiteral("documentation/german")));
    folder->write(QStringLiteral("documentation/german/view.htm"), "<html></html>");
    const auto main = start();
    const auto hideFirst = qScopeGuard([&main] { main->hide(); });
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main.get()));
    gui::TTRGView* view = OpenListWindow(*main);
    QVERIFY(view != nullptr);
    ChooseSeriesOfAllGroups(*view);
    auto* races = view->findChild<QLineEdit*>(QStringLiteral("EditWfs"));
    QVERIFY(races->isVisible());

    // A double click on the text: its races ticked; the ticks come back as text.
    races->setText(QStringLiteral("2-3"));
    Shown shown;
    answerRaceDialog(shown, {{0, true}, {2, false}}, true);
    QTest::mouseDClick(races, Qt::LeftButton);
    QCOMPARE(shown.items, (QStringList{QStringLiteral("(1) 1. Wettfahrt"), QStringLiteral("(2) 2. Wettfahrt [Gold]"),
                                       QStringLiteral("(3) 3. Wettfahrt [Gold]")}));
    QCOMPARE(shown.ticks, (QList<bool>{false, true, true}));
    QCOMPARE(races->text(), QStringLiteral("1,2"));

    // The button, from an empty text: every race ticked; three in a row are a range.
    races->clear();
    Shown fromEmpty;
    answerRaceDialog(fromEmpty, {}, true);
    view->findChild<QToolButton*>(QStringLiteral("SpeedButtonWfs"))->click();
    QCOMPARE(fromEmpty.ticks, (QList<bool>{true, true, true}));
    QCOMPARE(races->text(), QStringLiteral("1-3"));

    // No race ticked is no choice; cancelling keeps the text. Help shows the syntax.
    Shown none;
    answerRaceDialog(none, {{0, false}, {1, false}, {2, false}}, false);
    view->findChild<QToolButton*>(QStringLiteral("SpeedButtonWfs"))->click();
    QVERIFY(!none.okOffered);
    QCOMPARE(races->text(), QStringLiteral("1-3"));
    answerModal<gui::TTRGSelectWfs>([](gui::TTRGSelectWfs& dialog) {
      dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Help)->click();
      dialog.reject();
    });
    view->findChild<QToolButton*>(QStringLiteral("SpeedButtonWfs"))->click();
    QVERIFY2(!shell.opened.isEmpty() && shell.opened.last().endsWith(u"view.htm#selectwfsyntax"),
             qPrintable(shell.opened.join(u' ')));
    QCOMPARE(dialogs->errors, QStringList());
  }

  // The window's press report and the CLI's, from the same stored choices,
  // are the same bytes. Both name the minute and second they were made: a
  // pair made across a second is made again.
  void pressReportIsThePageOfTheCli() {
    const auto main = start();
    gui::TTRGView* view = OpenListWindow(*main);
    QVERIFY(view != nullptr);
    auto* press = view->findChild<QPushButton*>(QStringLiteral("ButtonPresse"));
    view->findChild<QListWidget*>(QStringLiteral("CheckListBoxlisten"))->setCurrentRow(2);
    QVERIFY(!press->isVisibleTo(view));
    ChooseSeriesOfAllGroups(*view);
    QVERIFY(press->isVisibleTo(view));
    QCOMPARE(view->findChild<QSpinBox*>(QStringLiteral("SpinEditPresse"))->value(), 3);
    view->findChild<QLineEdit*>(QStringLiteral("EditWfs"))->setText(QStringLiteral("1-2"));

    QSignalSpy pageShown(view, &gui::TTRGView::pageShown);
    press->click();
    QVERIFY(pageShown.wait(kBrowserWaitMs));
    // The pages carry the time they were made; a loaded machine may cross a
    // second between the two, so the clock is left out of the comparison.
    const QByteArray shown = withoutClockTimes(folder->read(QStringLiteral("tempE.html")));
    main->findChild<QAction*>(QStringLiteral("Speichern"))->trigger();
    QVERIFY(writeCliPressReport(folder->path(QStringLiteral("cli.html"))));
    const QByteArray written = withoutClockTimes(folder->read(QStringLiteral("cli.html")));
    QVERIFY2(shown.contains("<P>Press Report</P>") && shown.contains("<P>races 1-2</P>") &&
                 shown.contains("<P>Laser:</P>") && shown.contains("Anna M&uuml;ller 3,00"),
             shown.constData());
    QCOMPARE(shown, written);
    QCOMPARE(dialogs->errors, QStringList());

    // The next refresh is the series list again.
    pageShown.clear();
    view->findChild<QAction*>(QStringLiteral("Aktualisieren"))->trigger();
    QVERIFY(pageShown.wait(kBrowserWaitMs));
    QVERIFY(!folder->read(QStringLiteral("tempE.html")).contains("Press Report"));
  }

  void languageChoiceIsStoredAndReadBack() {
    const auto main = start();
    gui::TTRGView* view = OpenListWindow(*main);
    QVERIFY(view != nullptr);
    const core::IniFile trgIni(folder->path(QStringLiteral("trg.ini")));
    int preset = -1;
    auto choose = [&preset](bool english, QDialogButtonBox::StandardButton button) {
      answerModal<gui::TtrgFormSprachen>([&preset, english, button](gui::TtrgFormSprachen& choice) {
        preset = choice.languageIndex();
        if (english) {
          choice.findChild<QRadioButton*>(QStringLiteral("english"))->setChecked(true);
        }
        choice.findChild<QDialogButtonBox*>()->button(button)->click();
      });
    };
    QAction* language = view->findChild<QAction*>(QStringLiteral("ActionLan"));
    QVERIFY(language != nullptr);

    choose(true, QDialogButtonBox::Ok);
    language->trigger();
    QCOMPARE(preset, 0);
    QCOMPARE(trgIni.readString(QStringLiteral("Language"), QStringLiteral("ViewNeu")), QStringLiteral("2"));
    QCOMPARE(core::ReadLanguageIndex(trgIni), 0);  // the program's language stays

    // Another list window shows the choice; cancelling keeps it.
    gui::TTRGView* second = OpenListWindow(*main);
    QVERIFY(second != nullptr && second != view);
    choose(false, QDialogButtonBox::Cancel);
    second->findChild<QAction*>(QStringLiteral("ActionLan"))->trigger();
    QCOMPARE(preset, 1);
    QVERIFY(core::ReadListLanguage(trgIni) == core::Language::English);
    QCOMPARE(dialogs->errors, QStringList());
  }
};

TRG_BROWSER_GUI_TEST(ListWindowChoicesTest);

}  // namespace trg::test

#include "test_list_window_choices.moc"
