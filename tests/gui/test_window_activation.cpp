// Showing a window reads the store and never writes: opening every window
// of the main menu in turn, and then bringing each child window to the
// front from every other, with an entry, a team, a group and a race with
// finishes shown, leaves the working copy and the regatta file as they
// were, byte for byte.
#include "window_commands.h"
#include "window_test.h"

#include "gui/app/TRG_Main.h"
#include "gui/entries/TRG_Meldeliste.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

namespace trg::test {

class WindowActivationTest : public WindowTest {
  Q_OBJECT

 private:
  // What a killed program would leave to be recovered, line by line.
  QList<QByteArray> workingCopy() const {
    const QString copy = folder->path(QStringLiteral("r.~trg"));
    return folder->read(QFileInfo::exists(copy) ? QStringLiteral("r.~trg") : QStringLiteral("r.trg")).split('\n');
  }
  // The lines of `after` that `before` does not hold, and those it lost.
  static QStringList changedLines(const QList<QByteArray>& before, const QList<QByteArray>& after) {
    QStringList changed;
    for (const QByteArray& line : after) {
      if (!before.contains(line)) {
        changed.append(QStringLiteral("+ ") + QString::fromLatin1(line.trimmed()));
      }
    }
    for (const QByteArray& line : before) {
      if (!after.contains(line)) {
        changed.append(QStringLiteral("- ") + QString::fromLatin1(line.trimmed()));
      }
    }
    return changed;
  }

 private Q_SLOTS:
  void openingEveryWindowWritesNothing() {
    folder->write(QStringLiteral("r.trg"), regattaWithEveryCommand());
    gui::TTRGMain main(RegattaContext(*folder, *dialogs, shell));
    const auto hideFirst = qScopeGuard([&main] { main.hide(); });
    main.show();
    main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    main.store().flushfile();
    const QByteArray regatta = folder->read(QStringLiteral("r.trg"));
    const QList<QByteArray> before = workingCopy();
    QVERIFY(before.contains("ClassesAssignedToYacht=G 1;\r"));
    // A window shown modally is closed as soon as it is up.
    QTimer closer;
    connect(&closer, &QTimer::timeout, [] {
      if (QWidget* modal = QApplication::activeModalWidget()) {
        if (auto* dialog = qobject_cast<QDialog*>(modal)) {
          dialog->reject();
        } else {
          modal->close();
        }
      }
    });
    closer.start(20);
    for (const char* command : kWindowCommands) {
      QAction* action = main.findChild<QAction*>(QString::fromUtf8(command));
      QVERIFY2(action != nullptr, command);
      QVERIFY2(action->isEnabled(), command);
      action->trigger();
      main.store().flushfile();
      const QList<QByteArray> after = workingCopy();
      // The lines a window wrote, followed by its command.
      QCOMPARE(changedLines(before, after).join(u'\n') + QString::fromUtf8(command), QString::fromUtf8(command));
      QVERIFY2(after == before, command);
      QVERIFY2(folder->read(QStringLiteral("r.trg")) == regatta, command);
    }
    // The child windows among them stay open.
    QVERIFY(main.mdiArea().subWindowList().size() >= 12);
    QCOMPARE(dialogs->errors, QStringList());
  }

  // The sample regatta with entries as an import may leave them: a helm
  // typed "surname, first name" and club numbers without the club's names,
  // which the club file knows.
  void showingEveryEntryWritesNothing() {
    QFile sample(QStringLiteral(TRG_SAMPLE_DIR "/sample-regatta.trg"));
    QVERIFY(sample.open(QIODevice::ReadOnly));
    QByteArray regatta = sample.readAll();
    QVERIFY(regatta.contains("Steuermann=Wimmer\xFFTheresa\r\n"));
    regatta.replace("Steuermann=Wimmer\xFFTheresa\r\n", "Steuermann=Wimmer, Theresa\r\n");
    QVERIFY(
        regatta.contains("ClubKz=SVS\r\nClub=1012\r\nClubLangname=Segelverein S\xFC"
                         "d\r\n"));
    regatta.replace(
        "ClubKz=SVS\r\nClub=1012\r\nClubLangname=Segelverein S\xFC"
        "d\r\n",
        "Club=1012\r\n");
    QVERIFY(QDir(folder->path()).mkpath(QStringLiteral("clubs")));
    folder->write(QStringLiteral("clubs/TRG_DBCLUBS_CLUB.TXT"),
                  "1012\tSVS\tSegelverein S\xFC"
                  "d\n");
    folder->write(QStringLiteral("r.trg"), regatta);
    gui::TTRGMain main(RegattaContext(*folder, *dialogs, shell));
    const auto hideFirst = qScopeGuard([&main] { main.hide(); });
    main.show();
    main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    main.findChild<QAction*>(QStringLiteral("Meldungen"))->trigger();
    auto* window = childWindow<gui::TTRGMeldeliste>(main.mdiArea());
    QVERIFY(window != nullptr);
    main.store().flushfile();
    const QList<QByteArray> before = workingCopy();

    auto* list = window->findChild<QListWidget*>(QStringLiteral("ListBox"));
    QCOMPARE(list->count(), 55);
    auto* pages = window->findChild<QTabWidget*>(QStringLiteral("PageControlTeilnehmer"));
    QStringList suggested;
    for (int row = 0; row < list->count(); ++row) {
      list->setCurrentRow(row);
      if (!window->findChild<QLineEdit*>(QStringLiteral("EditVereinsname"))->placeholderText().isEmpty()) {
        suggested.append(window->currentEntryId());
      }
      if (row % 10 == 0) {
        window->reload();
        for (int page = pages->count() - 1; page >= 0; --page) {
          pages->setCurrentIndex(page);
        }
      }
    }
    main.store().flushfile();
    const QList<QByteArray> after = workingCopy();
    QCOMPARE(changedLines(before, after).join(u'\n'), QString());
    QCOMPARE(after, before);
    QCOMPARE(folder->read(QStringLiteral("r.trg")), regatta);
    // What confirming would fill in is shown instead.
    QVERIFY(!suggested.isEmpty());
    QCOMPARE(dialogs->errors, QStringList());
  }

  void switchingBetweenWindowsWritesNothing() {
    folder->write(QStringLiteral("r.trg"), regattaWithEverythingShown());
    gui::TTRGMain main(RegattaContext(*folder, *dialogs, shell));
    // Hidden before it goes, as the program closes it: the windows let go of the regatta first.
    const auto hideFirst = qScopeGuard([&main] { main.hide(); });
    main.show();
    main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    for (const char* command :
         {"Einstellungen", "Meldungen", "Meldegeld", "Team", "Gruppen", "Wettfahrt", "Wettfahrt Defintion", "Listen"}) {
      main.findChild<QAction*>(QLatin1String(command))->trigger();
    }
    QMdiArea& area = main.mdiArea();
    QCOMPARE(area.subWindowList().size(), 8);
    // The entry shown sails in a group and its races.
    QCOMPARE(childWindow<gui::TTRGMeldeliste>(area)->currentEntryId(), QStringLiteral("M 1"));
    main.store().flushfile();
    const QList<QByteArray> before = workingCopy();
    QVERIFY(before.contains("ClassesAssignedToYacht=G 1;\r"));

    // From every window to every other: each comes to the front many times.
    const QList<QMdiSubWindow*> frames = area.subWindowList();
    for (QMdiSubWindow* from : frames) {
      for (QMdiSubWindow* to : frames) {
        if (to != from) {
          area.setActiveSubWindow(from);
          area.setActiveSubWindow(to);
          QCOMPARE(area.activeSubWindow(), to);
        }
      }
    }
    main.store().flushfile();
    const QList<QByteArray> after = workingCopy();
    QCOMPARE(changedLines(before, after).join(u'\n'), QString());
    QCOMPARE(after, before);  // the same lines in the same order
    QVERIFY(dialogs->errors.isEmpty());
  }
};

TRG_BROWSER_GUI_TEST(WindowActivationTest);

}  // namespace trg::test

#include "test_window_activation.moc"
