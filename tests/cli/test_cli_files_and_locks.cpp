// trg-cli and the files it is given: only regatta files are read or written,
// a new one is made as the desktop program makes it, and writers keep out of
// each other's way and out of the desktop program's.
#include "support/cli_runner.h"

#include "core/store/regatta_locks.h"
#include "support/file_size_limit.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QSysInfo>

#include <gtest/gtest.h>

namespace trg::test {
namespace {

// Works on the sample regatta in r.trg. file() is its path and original its bytes, which the tests
// compare with after refused commands. setStatus builds a set of the Status of entry M 2 in race
// 2, with --force when asked.
class CliFiles : public SampleRegattaTest {
 protected:
  QStringList folderContents() const { return QDir(folder.path()).entryList(QDir::Files); }
  QStringList setStatus(const QString& code, bool force = false) const {
    QStringList arguments{u"set"_qs, file(), u"M 2"_qs, u"Status"_qs, u"2"_qs, u"0"_qs, code};
    if (force) {
      arguments.append(u"--force"_qs);
    }
    return arguments;
  }
};

TEST_F(CliFiles, EveryCommandRefusesWhatIsNoRegattaFileAndLeavesIt) {
  // Each file is refused for its own reason, and each reason has its own message.
  folder.write(u"passwd.trg"_qs, "root:x:0:0:root:/root:/bin/bash\n");
  // The explicit length keeps all 16 bytes. Without it the constructor would stop at the first
  // NUL, after 8 bytes, and the file would hold no NUL.
  folder.write(u"picture.trg"_qs, QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16));
  folder.write(u"notes.txt"_qs, "[STAMMDATEN]\r\n");
  folder.write(u"race.csv"_qs, "#Importcode: TALVO ng V1.00\r\nTRGID;Sailno;Result\r\n");
  // A directory named like a regatta file. entryList(QDir::Files) leaves it out of folderContents.
  ASSERT_TRUE(QDir(folder.path()).mkdir(u"folder.trg"_qs));
  const struct {
    QString file;
    QString message;
  } files[] = {
      {u"passwd.trg"_qs, u"is not a regatta file: its first line that is not blank is no \"[section]\""_qs},
      {u"picture.trg"_qs, u"is not a regatta file: it holds binary data (a NUL byte)"_qs},
      {u"notes.txt"_qs, u"is not a regatta file: its name does not end in \".trg\""_qs},
      {u"folder.trg"_qs, u"is a directory, not a regatta file"_qs},
      {u"missing.trg"_qs, u"does not exist"_qs},
  };
  // Each command with the arguments that follow FILE.
  const QList<QStringList> commands = {
      {u"get"_qs, u"M 1"_qs, u"SegelNr"_qs},
      {u"set"_qs, u"M 1"_qs, u"Status"_qs, u"1"_qs, u"0"_qs, u"DNF"_qs},
      {u"dump"_qs},
      {u"entries"_qs},
      {u"groups"_qs},
      {u"entry-new"_qs},
      {u"entry-delete"_qs, u"M 1"_qs},
      {u"group-new"_qs, u"--name"_qs, u"Opti"_qs},
      {u"group-delete"_qs, u"G 1"_qs},
      {u"race-copy"_qs, u"1"_qs, u"2"_qs},
      {u"race-delete"_qs, u"1"_qs},
      {u"list"_qs, u"--list"_qs, u"entries"_qs, u"--out"_qs, folder.path(u"out.html"_qs)},
      {u"split"_qs, u"G 1"_qs, folder.path(u"part.trg"_qs)},
      {u"score"_qs},
      {u"race-export"_qs, u"1"_qs, u"--out"_qs, folder.path(u"out.csv"_qs)},
      {u"race-import"_qs, u"1"_qs, folder.path(u"race.csv"_qs)},
  };
  // Names and bytes are kept so the test can prove that no command created, changed or left
  // anything, such as out.html, part.trg, out.csv or a lock.
  const QStringList before = folderContents();
  QHash<QString, QByteArray> contents;
  for (const QString& name : before) {
    contents.insert(name, folder.read(name));
  }
  for (const auto& [name, message] : files) {
    for (const QStringList& command : commands) {
      SCOPED_TRACE((command.first() + u' ' + name).toStdString());
      // The command, then the path, then the command's other arguments.
      const CliRun run = runCli(QStringList{command.first(), folder.path(name)} + command.mid(1));
      // Exit 2 with nothing on standard output, for each of the five paths with each of the
      // sixteen commands, write commands included.
      EXPECT_EQ(run.exitCode, 2);
      EXPECT_TRUE(run.err.contains(message)) << run.err.toStdString();
      EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    }
  }
  EXPECT_EQ(folderContents(), before);
  for (const QString& name : before) {
    EXPECT_EQ(folder.read(name), contents.value(name)) << name.toStdString();
  }
}

TEST_F(CliFiles, ABlankFileIsANewRegattaAndNewMakesOneAsTheDesktopProgramDoes) {
  const QString made = folder.path(u"made.trg"_qs);
  CliRun run = runCli({u"new"_qs, made});
  EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
  // A new regatta file holds a single space, and the set and get below accept it as a regatta.
  EXPECT_EQ(folder.read(u"made.trg"_qs), QByteArray(" "));
  EXPECT_EQ(folderContents(), (QStringList{u"made.trg"_qs, u"r.trg"_qs}));  // no trg.ini, no lock left
  run = runCli({u"set"_qs, made, u"STAMMDATEN"_qs, u"regatta"_qs, u"0"_qs, u"0"_qs, u"Frühjahrspreis"_qs});
  EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
  // The umlaut survives a write and a read back.
  EXPECT_EQ(runCli({u"get"_qs, made, u"STAMMDATEN"_qs, u"regatta"_qs}).out, u"Frühjahrspreis\n");

  const struct {
    QStringList arguments;
    QString message;
  } refused[] = {
      {{u"new"_qs, file()}, u"exists already"_qs},
      {{u"new"_qs, file(), u"--force"_qs}, u"--force does not apply to new"_qs},
      {{u"new"_qs, folder.path(u"made.txt"_qs)}, u"does not end in \".trg\""_qs},
  };
  for (const auto& [arguments, message] : refused) {
    SCOPED_TRACE(arguments.join(u' ').toStdString());
    run = runCli(arguments);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains(message)) << run.err.toStdString();
  }
  // None of the refused runs touched r.trg, and none made made.txt.
  EXPECT_EQ(folder.read(u"r.trg"_qs), original);
  EXPECT_FALSE(folder.exists(u"made.txt"_qs));
}

TEST_F(CliFiles, TheDesktopProgramsOpenLockAndAWorkingCopyLeftByACrashAreToldApart) {
  // A working copy beside r.trg, as a crash of the desktop program would leave it.
  folder.write(u"r.~trg"_qs, "[STAMMDATEN]\r\n");
  CliRun run = runCli(setStatus(u"UFD"_qs));
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_TRUE(run.err.contains(u"left by an earlier run of the desktop program"_qs)) << run.err.toStdString();
  EXPECT_TRUE(run.err.contains(u"offers to recover it"_qs)) << run.err.toStdString();
  EXPECT_TRUE(run.err.contains(u"--force"_qs)) << run.err.toStdString();
  EXPECT_EQ(folder.read(u"r.trg"_qs), original);
  {
    // The desktop program, as its lock names it: a running program called "trg".
    ASSERT_TRUE(QFile::copy(u"/bin/sleep"_qs, folder.path(u"trg"_qs)));
    QProcess desktop;
    desktop.start(folder.path(u"trg"_qs), {u"60"_qs});
    ASSERT_TRUE(desktop.waitForStarted());
    const qint64 pid = desktop.processId();
    // The open lock as the desktop program writes it: process id, program name and host name, one
    // per line.
    folder.write(u"r.trg.open.lock"_qs,
                 QByteArray::number(pid) + "\ntrg\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    run = runCli(setStatus(u"UFD"_qs));
    // Killed only after the program has run, so the process was alive while the lock was examined.
    desktop.kill();
    desktop.waitForFinished();
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains(
        u"is open in the desktop program, process %1; close it there first, or add --force"_qs.arg(pid)))
        << run.err.toStdString();
    EXPECT_EQ(folder.read(u"r.trg"_qs), original);
    QFile::remove(folder.path(u"trg"_qs));
  }
  {
    // Any other program that holds the open-lock is named as what it is.
    const core::RegattaLock open(core::OpenLockPath(file()), std::chrono::milliseconds(0));
    ASSERT_TRUE(open.held());
    run = runCli(setStatus(u"UFD"_qs));
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains(u"is open in another program (\""_qs +
                                 QFileInfo(QCoreApplication::applicationFilePath()).fileName() + u"\")"_qs))
        << run.err.toStdString();
    EXPECT_FALSE(run.err.contains(u"desktop program"_qs)) << run.err.toStdString();
    EXPECT_EQ(folder.read(u"r.trg"_qs), original);
    // With --force the write goes through, despite the open lock and the working copy that is
    // still beside the file.
    run = runCli(setStatus(u"UFD"_qs, true));
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
  }
  // The forced write took effect, and the working copy kept its bytes.
  EXPECT_EQ(runCli({u"get"_qs, file(), u"M 2"_qs, u"Status"_qs, u"2"_qs}).out, u"UFD\n");
  EXPECT_EQ(folder.read(u"r.~trg"_qs), QByteArray("[STAMMDATEN]\r\n"));
}

// A kill between making a lock file and writing it left an empty lock that
// refused every write for ever, --force included.
TEST_F(CliFiles, AnEmptyLockLeftByAKillNoLongerBlocksWrites) {
  // The open lock and the write lock in turn, each as an empty file dated five seconds back.
  for (const QString& lock : {u"r.trg.open.lock"_qs, u"r.trg.write.lock"_qs}) {
    SCOPED_TRACE(lock.toStdString());
    folder.write(lock, {});
    QFile file(folder.path(lock));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-5), QFileDevice::FileModificationTime));
    file.close();
    QElapsedTimer timer;
    timer.start();
    const CliRun run = runCli(setStatus(u"UFD"_qs));
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    // Faster than kWriteLockWait: the empty lock was taken over, not waited out.
    EXPECT_LT(timer.elapsed(), core::kWriteLockWait.count()) << "taken over, not waited for";
    // Removed so that the next iteration meets only its own lock.
    QFile::remove(folder.path(lock));
  }
  EXPECT_EQ(runCli({u"get"_qs, file(), u"M 2"_qs, u"Status"_qs, u"2"_qs}).out, u"UFD\n");
}

// A full disk (here: a limit on the size of the files trg-cli writes) once
// replaced a small file with an empty one and reported success.
TEST_F(CliFiles, AWriteThatFindsNoSpaceFailsAndKeepsTheOldFile) {
  // More than 1024 bytes through its 3000 x's, so any rewrite of it passes the size limit below.
  const QByteArray small =
      "[STAMMDATEN]\r\nregatta=Herbst\r\nanzahl_wettfahrten=1\r\n[M 1]\r\nSegelNr=1\r\nBootsname=" +
      QByteArray(3000, 'x') + "\r\n";
  folder.write(u"small.trg"_qs, small);
  // The exports must leave these three bytes in place rather than a short or empty file.
  folder.write(u"old.csv"_qs, "old");
  const struct {
    const char* name;
    QStringList arguments;
    QString written;  // the file that must keep its bytes
  } writes[] = {
      {"set",
       {u"set"_qs, folder.path(u"small.trg"_qs), u"M 1"_qs, u"Status"_qs, u"1"_qs, u"0"_qs, u"DNF"_qs},
       u"small.trg"_qs},
      {"set on a regatta larger than the write buffer", setStatus(u"UFD"_qs), u"r.trg"_qs},
      {"entry-new", {u"entry-new"_qs, folder.path(u"small.trg"_qs)}, u"small.trg"_qs},
      {"race-export", {u"race-export"_qs, file(), u"1"_qs, u"--out"_qs, folder.path(u"old.csv"_qs)}, u"old.csv"_qs},
      {"list --csv",
       {u"list"_qs, file(), u"--list"_qs, u"entries"_qs, u"--csv"_qs, u"--out"_qs, folder.path(u"old.csv"_qs)},
       u"old.csv"_qs},
  };
  for (const auto& row : writes) {
    SCOPED_TRACE(row.name);
    const QByteArray before = folder.read(row.written);
    QProcess process;
    // Runs in the child after fork and before exec, so only trg-cli gets the limit of 1024 bytes,
    // and the test process keeps writing freely.
    process.setChildProcessModifier([] { FileSizeLimit::applyInChild(1024); });
    process.start(QStringLiteral(TRG_CLI_PATH), row.arguments);
    ASSERT_TRUE(process.waitForFinished(60000));
    const QString err = QString::fromUtf8(process.readAllStandardError());
    // A normal exit with code 1: the program reports the failed write itself instead of ending on
    // the limit.
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 1) << err.toStdString();
    EXPECT_TRUE(err.contains(u"Cannot write"_qs)) << err.toStdString();
    EXPECT_FALSE(err.contains(u"erfolgreich"_qs)) << "no success is told for a file that failed";
    EXPECT_EQ(folder.read(row.written), before);
  }
  // The journals beside the regattas stay: they say what was tried.
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files),
            (QStringList{u"old.csv"_qs, u"r.trg"_qs, u"r.trg.journal"_qs, u"small.trg"_qs, u"small.trg.journal"_qs}))
      << "no temporary or lock file is left behind";
}

TEST_F(CliFiles, ABusyWriteLockEndsAWriteWithNothingWrittenEvenWithForce) {
  // Held by the test process for the whole test, and taken without waiting.
  const core::RegattaLock writing(core::WriteLockPath(file()), std::chrono::milliseconds(0));
  ASSERT_TRUE(writing.held());
  // --force does not override a write lock. The run ends with exit 1 and nothing written.
  const CliRun run = runCli(setStatus(u"UFD"_qs, true));
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_TRUE(run.err.contains(u"is being written by another program"_qs)) << run.err.toStdString();
  EXPECT_TRUE(run.err.contains(u"nothing was written"_qs)) << run.err.toStdString();
  EXPECT_EQ(folder.read(u"r.trg"_qs), original);
  EXPECT_EQ(runCli({u"get"_qs, file(), u"M 2"_qs, u"Status"_qs, u"2"_qs}).exitCode, 0);  // reads need no lock
}

TEST_F(CliFiles, TwoWritersAtOnceKeepEveryValue) {
  // Values per writer. Each set runs as its own process, so the two loops compete for the file 50
  // times in all.
  constexpr int kWrites = 25;
  // Each writer sets items 1 to kWrites of its own entry (set writes only
  // records that exist), each value naming its writer.
  const auto loop = [&](const QString& entry, const QString& tag) {
    auto process = std::make_unique<QProcess>();
    // In the script, $0 is trg-cli, $1 the file, $2 the entry and $3 the tag. A failing set ends
    // the loop with exit 1, which the check below reports.
    process->start(u"sh"_qs,
                   {u"-c"_qs,
                    u"i=1; while [ $i -le %1 ]; do \"$0\" set \"$1\" \"$2\" Bootsname $i 0 \"$3$i\" || exit 1; "
                    "i=$((i+1)); done"_qs.arg(kWrites),
                    QStringLiteral(TRG_CLI_PATH), file(), entry, tag});
    return process;
  };
  const auto first = loop(u"M 1"_qs, u"A"_qs);
  const auto second = loop(u"M 2"_qs, u"B"_qs);
  for (QProcess* process : {first.get(), second.get()}) {
    // Waits up to five minutes for each loop.
    ASSERT_TRUE(process->waitForFinished(300000));
    EXPECT_EQ(process->exitCode(), 0) << process->readAllStandardError().toStdString();
  }
  // Every value of both writers must be in the dump, so a write that dropped the other writer's
  // change leaves a line missing. For example, entry M 1, item 7 must read "  Bootsname (7,0) =
  // A7".
  const QString dump = runCli({u"dump"_qs, file()}).out;
  for (const QString& tag : {u"A"_qs, u"B"_qs}) {
    for (int i = 1; i <= kWrites; ++i) {
      const QString item = u"  Bootsname ("_qs + QString::number(i) + u",0) = "_qs + tag + QString::number(i) + u'\n';
      EXPECT_TRUE(dump.contains(item)) << item.toStdString();
    }
  }
}

TEST_F(CliFiles, AnOutputPathIsNeverTheRegattaOrItsWorkingCopy) {
  const struct {
    QStringList arguments;
  } cases[] = {
      {{u"list"_qs, file(), u"--list"_qs, u"entries"_qs, u"--out"_qs, file()}},
      {{u"list"_qs, file(), u"--list"_qs, u"series"_qs, u"--out"_qs, folder.path(u"r.~trg"_qs)}},
      {{u"race-export"_qs, file(), u"1"_qs, u"--out"_qs, folder.path(u"./r.trg"_qs)}},
  };
  // The regatta itself, its working copy r.~trg, and the regatta spelled with "./", which must
  // count as the same file.
  for (const auto& [arguments] : cases) {
    SCOPED_TRACE(arguments.join(u' ').toStdString());
    const CliRun run = runCli(arguments);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains(u"names the regatta file or its working copy"_qs)) << run.err.toStdString();
  }
  // Each refusal comes before anything is written, so no output file or lock is left.
  EXPECT_EQ(folderContents(), QStringList{u"r.trg"_qs});
  EXPECT_EQ(folder.read(u"r.trg"_qs), original);
}

TEST_F(CliFiles, AListWithScoringErrorsIsWrittenButExitsOne) {
  writeUnknownCode();
  // writeUnknownCode must leave the regatta scoring with [E:657]. HasFatalFailure stops the test
  // when an ASSERT inside the helper failed, since such an assertion returns only from the helper.
  ASSERT_FALSE(HasFatalFailure());
  const QString out = folder.path(u"series.html"_qs);
  const CliRun run = runCli({u"list"_qs, file(), u"--list"_qs, u"series"_qs, u"--out"_qs, out});
  // The list is written but the run still exits 1, as score does on the same file.
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_TRUE(run.err.contains(u"[E:657]"_qs)) << run.err.toStdString();
  EXPECT_TRUE(run.err.contains(u"the list was written, but it holds the scoring errors above"_qs))
      << run.err.toStdString();
  EXPECT_TRUE(folder.read(u"series.html"_qs).contains("E:657"));
  EXPECT_EQ(runCli({u"score"_qs, file()}).exitCode, 1);
}

}  // namespace
}  // namespace trg::test
