// The desktop program as a process: told to stop, it ends without questions
// and keeps only unsaved work; a second start hands its file to the first;
// without a display it says so.
#include "gui_tests.h"

#include "core/store/ini_file.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>

#include <csignal>

namespace trg::test {
namespace {

// One limit of 60 s is shared by starting, finishing and waiting for files, so a slow machine does
// not fail the tests.
constexpr int kStartTimeoutMs = 60000;

// Waits until `path` exists; false after the time-out.
bool appears(const QString& path) {
  QDeadlineTimer deadline(kStartTimeoutMs);
  while (!QFileInfo::exists(path)) {
    if (deadline.hasExpired()) {
      return false;
    }
    QThread::msleep(50);
  }
  return true;
}

}  // namespace

// Runs the desktop program as a separate process inside a fresh program folder and runtime folder
// for each test.
class DesktopProgramTest : public QObject {
  Q_OBJECT

 private:
  // Passed as TRG_PROGRAM_FOLDER; it holds the regatta files, their working copies and trg.ini.
  std::unique_ptr<ProgramFolder> folder;
  std::unique_ptr<ProgramFolder> runtime;  // the single-instance lock of this test only

  // Starts the program with the test folders, the offscreen platform so that no display is needed,
  // and its error output forwarded to the test's own; it fails if the process does not start.
  void run(QProcess& program, const QStringList& arguments) const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TRG_PROGRAM_FOLDER"), folder->path());
    // XDG_RUNTIME_DIR moves the single-instance socket into the test's runtime folder, where
    // TalvoNG.socket is waited for below.
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime->path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Qt's and the font library's own allocations at exit are not ours.
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QStringLiteral(TRG_DESKTOP_PROGRAM), arguments);
    QVERIFY(program.waitForStarted());
  }

 private Q_SLOTS:
  // QtTest calls init before every test function and every data row, so each run starts with empty
  // folders.
  void init() {
    folder = std::make_unique<ProgramFolder>();
    runtime = std::make_unique<ProgramFolder>();
  }

  void stopSignalsEndLikeEndeWithoutQuestions_data() {
    QTest::addColumn<int>("signalNumber");
    QTest::addColumn<QByteArray>("regatta");
    // kept is true only when opening the file left changes that were never saved.
    QTest::addColumn<bool>("kept");
    // A file from before the format conversions is changed by opening it.
    const QByteArray old = "[STAMMDATEN]\r\nregatta=Alt\r\n";
    QTest::newRow("SIGTERM, nothing unsaved") << int(SIGTERM) << kRegatta << false;
    QTest::newRow("SIGINT, nothing unsaved") << int(SIGINT) << kRegatta << false;
    QTest::newRow("SIGTERM, unsaved") << int(SIGTERM) << old << true;
  }
  void stopSignalsEndLikeEndeWithoutQuestions() {
    QFETCH(int, signalNumber);
    QFETCH(QByteArray, regatta);
    QFETCH(bool, kept);
    folder->write(QStringLiteral("r.trg"), regatta);
    QProcess program;
    run(program, {folder->path(QStringLiteral("r.trg"))});
    // The working copy r.~trg appears once the file is open, so the signal cannot arrive before
    // the file is loaded.
    QVERIFY(appears(folder->path(QStringLiteral("r.~trg"))));
    QVERIFY(::kill(static_cast<pid_t>(program.processId()), signalNumber) == 0);
    QVERIFY(program.waitForFinished(kStartTimeoutMs));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    // The regatta file is never saved on a stop signal, in any row, and the working copy is
    // removed unless it holds unsaved work.
    QCOMPARE(folder->read(QStringLiteral("r.trg")), regatta);
    QCOMPARE(QFileInfo::exists(folder->path(QStringLiteral("r.~trg"))), kept);
    if (kept) {
      // The kept working copy holds the converted content, which shows the conversion's marker.
      QVERIFY(folder->read(QStringLiteral("r.~trg")).contains("ClassAndParticipationAssignments=DONE"));
    }
  }

  // Qt alone would abort (exit 134) with a hint to reinstall the program.
  void withoutADisplayItSaysSoAndNamesTheCommandLine_data() {
    QTest::addColumn<QString>("platform");  // QT_QPA_PLATFORM; empty: not set
    QTest::addColumn<QString>("display");   // DISPLAY; empty: not set
    QTest::newRow("nothing set") << QString() << QString();
    QTest::newRow("xcb asked, no DISPLAY") << QStringLiteral("xcb") << QString();
    QTest::newRow("wayland asked, no WAYLAND_DISPLAY") << QStringLiteral("wayland") << QString();
    QTest::newRow("a display nobody answers") << QString() << QStringLiteral(":4093");
  }
  void withoutADisplayItSaysSoAndNamesTheCommandLine() {
    QFETCH(QString, platform);
    QFETCH(QString, display);
    folder->write(QStringLiteral("r.trg"), kRegatta);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // All display variables are removed first, so each row sets only the ones it tests.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
      environment.remove(QLatin1String(name));
    }
    if (!platform.isEmpty()) {
      environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    }
    if (!display.isEmpty()) {
      environment.insert(QStringLiteral("DISPLAY"), display);
    }
    environment.insert(QStringLiteral("TRG_PROGRAM_FOLDER"), folder->path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime->path());
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(TRG_DESKTOP_PROGRAM), {folder->path(QStringLiteral("r.trg"))});
    // The program must end by itself with exit code 1 and a message on standard error that names
    // the need for a display and two command lines to use instead.
    QVERIFY(program.waitForFinished(kStartTimeoutMs));
    const QString err = QString::fromUtf8(program.readAllStandardError());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    for (const char* said : {"needs a display", "trg-cli --help", "xvfb-run trg"}) {
      QVERIFY2(err.contains(QLatin1String(said)), qPrintable(err));
    }
    QVERIFY2(!err.contains(QStringLiteral("Reinstalling")), qPrintable(err));
    // No working copy is written, because the program stops before it opens the file.
    QVERIFY(!QFileInfo::exists(folder->path(QStringLiteral("r.~trg"))));
  }

  void secondStartHandsItsFileToTheRunningProgram() {
    folder->write(QStringLiteral("r.trg"), kRegatta);
    folder->write(QStringLiteral("other.trg"), kRegatta);
    QProcess running;
    run(running, {folder->path(QStringLiteral("r.trg"))});
    // The socket in the runtime folder shows that the first program is ready to take files from a
    // second start.
    QVERIFY(appears(runtime->path(QStringLiteral("TalvoNG.socket"))));
    QProcess second;
    run(second, {folder->path(QStringLiteral("other.trg"))});
    // The second start hands its file to the running program and ends with exit code 0.
    QVERIFY(second.waitForFinished(kStartTimeoutMs));
    QCOMPARE(second.exitCode(), 0);
    // Opened there: it heads the recent files, and its working copy replaced the other one.
    QTRY_COMPARE_WITH_TIMEOUT(
        core::IniFile(folder->path(QStringLiteral("trg.ini"))).readString(QStringLiteral("File"), QStringLiteral("1")),
        folder->path(QStringLiteral("other.trg")), kStartTimeoutMs);
    QVERIFY(QFileInfo::exists(folder->path(QStringLiteral("other.~trg"))));
    QVERIFY(!QFileInfo::exists(folder->path(QStringLiteral("r.~trg"))));
    QCOMPARE(running.state(), QProcess::Running);
    // The first program is still running and ends on SIGTERM with exit code 0.
    QVERIFY(::kill(static_cast<pid_t>(running.processId()), SIGTERM) == 0);
    QVERIFY(running.waitForFinished(kStartTimeoutMs));
    QCOMPARE(running.exitCode(), 0);
  }
};

TRG_GUI_TEST(DesktopProgramTest);

}  // namespace trg::test

#include "test_desktop_program.moc"
