// Bringing a child window to the front rebuilds it from the store. That must
// never write: switching between every pair of windows, with an entry, a
// team, a group and a race shown, leaves the working copy as it was, byte
// for byte.
#include "gui_tests.h"

#include "gui/app/TRG_Main.h"
#include "gui/entries/TRG_Meldeliste.h"

#include <QAction>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScopeGuard>
#include <QTest>

namespace trg::test {
namespace {

// Groups, teams and a fee rule switched on, so that every window has
// ticks, rows and choices to rebuild.
QByteArray regattaWithEverythingShown() {
  QByteArray regatta = kRegatta;
  regatta.replace("anzahl_wettfahrten=3\r\n",
                  "anzahl_wettfahrten=3\r\nZentral_Gruppen=Y\r\nZentral_Mannschaften=Y\r\nZentral_"
                  "MannschaftenYachtenProErgebnis=2\r\n");
  regatta.replace("[M 2]\r\nSegelNr=2\r\n", "[M 2]\r\nSegelNr=2\r\nMannschaftskennung=Blau\r\n");
  regatta.replace("[M 3]\r\nSegelNr=3\r\n", "[M 3]\r\nSegelNr=3\r\nMannschaftskennung=Blau\r\n");
  regatta.replace("[Counter]", "[MELDEGELD]\r\nfee_counter=1\r\nfee_group=G 2\r\nfee_amount=50\r\n\r\n[Counter]");
  return regatta;
}

}  // namespace

class WindowActivationTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<ProgramFolder> folder;
  std::unique_ptr<ScriptedDialogs> dialogs;
  RecordingShell shell;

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
  void init() {
    folder = std::make_unique<ProgramFolder>();
    dialogs = std::make_unique<ScriptedDialogs>();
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
