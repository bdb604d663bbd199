// Writers of one regatta file side by side: the desktop program keeps what
// `trg-cli --force` wrote meanwhile, a full disk keeps the old files, lock
// files left by a killed program never block, and looking whether the file
// is open never looks like holding it.
#include "core/store/race_file.h"
#include "core/store/regatta_locks.h"
#include "support/file_size_limit.h"
#include "support/recording_services.h"
#include "support/temp_folder.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <atomic>
#include <thread>

#include <gtest/gtest.h>

namespace trg::core {
namespace {

// The base regatta, with two entries and two races. The test that needs a fresh copy writes it
// again.
constexpr char kRegatta[] =
    "[STAMMDATEN]\r\nregatta=Herbst\r\nanzahl_wettfahrten=2\r\n[M 1]\r\nSegelNr=1\r\n[M 2]\r\nSegelNr=2\r\n";

class RegattaWriters : public ::testing::Test {
 protected:
  void SetUp() override { folder.write(QStringLiteral("r.trg"), kRegatta); }
  QString file() const { return folder.path(QStringLiteral("r.trg")); }
  // Opens the regatta the way the desktop program does. A new ScriptedQuestioner is set up on each
  // call, so `asked` counts only the questions put to this store, answered from `answers` in turn.
  std::unique_ptr<TData_RaceFile> openInDesktop(std::deque<bool> answers = {}) {
    questioner = test::ScriptedQuestioner(std::move(answers));
    return std::make_unique<TData_RaceFile>(StoreContext{folder.path(), reporter, questioner}, QStringList{file()});
  }
  // What `trg-cli set --force` does.
  void forceSet(const QString& id, const QString& key, const QString& value) {
    // The ASSERTs in this helper return from the helper only, and the test body then goes on.
    auto opened = TData_RaceFile::openDetached(file(), reporter, TData_RaceFile::DetachedUse::Change);
    ASSERT_TRUE(opened.store) << opened.error.toStdString();
    opened.store->Setkey(id, key, 0, 0, value);
    ASSERT_TRUE(opened.store->savefile());
  }
  QString stored(const QString& id, const QString& key) {
    // Reads through a separate detached store, so the value comes from what is on disk.
    // "(unreadable)" marks a failed open.
    auto opened = TData_RaceFile::openDetached(file(), reporter);
    return opened.store ? opened.store->Getkey(id, key) : QStringLiteral("(unreadable)");
  }

  test::TempFolder folder;
  test::RecordingReporter reporter;
  test::ScriptedQuestioner questioner;
};

TEST_F(RegattaWriters, TheDesktopProgramKeepsWhatAnotherWriterWroteMeanwhile) {
  struct Case {
    const char* name;
    const char* desktopKey;  // the key of "M 2" the desktop program changes to "9"
    bool flushBetween;       // the desktop program flushes after the other writer wrote
    std::deque<bool> answers;
    QString expectedSegelNr;  // of "M 2" after the save
    int questions;
  };
  // In every case, the other writer sets M 2's SegelNr to 22 and M 1's Status to DNF. A question
  // is asked only when the desktop program changed the same key, and the scripted answer decides
  // between 22 and 9.
  const Case cases[] = {
      {"another key, saved at once", "Bootsname", false, {}, u"22"_qs, 0},
      {"another key, flushed first", "Bootsname", true, {}, u"22"_qs, 0},
      {"the same key, the file's value taken", "SegelNr", true, {true}, u"22"_qs, 1},
      {"the same key, the own value kept", "SegelNr", false, {false}, u"9"_qs, 1},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    folder.write(QStringLiteral("r.trg"), kRegatta);
    auto desktop = openInDesktop(row.answers);
    desktop->Setkey(u"M 2", QString::fromLatin1(row.desktopKey), 0, 0, QStringLiteral("9"));
    forceSet(u"M 2"_qs, u"SegelNr"_qs, u"22"_qs);
    forceSet(u"M 1"_qs, u"Status"_qs, u"DNF"_qs);
    // Flushing takes the file's changes into the open regatta before the save. Either way, the
    // save must end with the same stored values.
    if (row.flushBetween) {
      ASSERT_TRUE(desktop->flushfile());
      EXPECT_EQ(desktop->Getkey(u"M 1", u"Status"), u"DNF"_qs) << "taken into the open regatta";
    }
    ASSERT_TRUE(desktop->savefile());
    EXPECT_EQ(questioner.asked.size(), row.questions);
    EXPECT_EQ(stored(u"M 1"_qs, u"Status"_qs), u"DNF"_qs);
    EXPECT_EQ(stored(u"M 2"_qs, u"SegelNr"_qs), row.expectedSegelNr);
    // When the desktop program changed SegelNr itself, this key is SegelNr, so the expected value
    // is the one the answer chose.
    EXPECT_EQ(stored(u"M 2"_qs, QString::fromLatin1(row.desktopKey)),
              row.questions == 0 ? u"9"_qs : row.expectedSegelNr);
    // A second save finds nothing new and asks nothing.
    desktop->Setkey(u"M 1", u"Bootsname", 0, 0, QStringLiteral("Wal"));
    ASSERT_TRUE(desktop->savefile());
    EXPECT_EQ(questioner.asked.size(), row.questions);
    EXPECT_EQ(stored(u"M 1"_qs, u"Status"_qs), u"DNF"_qs);
  }
  EXPECT_EQ(reporter.errors, QStringList());
}

TEST_F(RegattaWriters, AFullDiskKeepsTheRegattaAndItsWorkingCopy) {
  // Bigger than the limit, which leaves room for a lock file.
  folder.write(QStringLiteral("r.trg"), kRegatta + QByteArray("[M 3]\r\nBootsname=") + QByteArray(400, 'x') + "\r\n");
  const QByteArray regatta = folder.read(QStringLiteral("r.trg"));
  auto desktop = openInDesktop();
  // Opening in the desktop program writes the working copy. It must exist for the byte comparison
  // after the failures.
  const QByteArray workingCopy = folder.read(QStringLiteral("r.~trg"));
  ASSERT_FALSE(workingCopy.isEmpty());
  desktop->Setkey(u"M 1", u"Zielzeit", 1, 0, QStringLiteral("12:00:00"));
  {
    // The limit lasts only for this block. Both flush and save must fail while it is in force.
    const test::FileSizeLimit full(300);
    EXPECT_FALSE(desktop->flushfile());
    EXPECT_FALSE(desktop->savefile());
  }
  // Neither file changed, byte for byte, so a failed write leaves both the working copy and the
  // regatta as they were.
  EXPECT_EQ(folder.read(QStringLiteral("r.~trg")), workingCopy);
  EXPECT_EQ(folder.read(QStringLiteral("r.trg")), regatta);
  ASSERT_FALSE(reporter.errors.isEmpty());
  EXPECT_TRUE(reporter.errors.front().contains(u"r.~trg")) << reporter.errors.front().toStdString();
  EXPECT_TRUE(desktop->IsChangedSinceLastFlush()) << "the change waits for the next flush";
  // With the limit gone, the same store saves the change that waited.
  EXPECT_TRUE(desktop->savefile());
  EXPECT_TRUE(folder.read(QStringLiteral("r.trg")).contains("12:00:00"));
}

// A program killed between making a lock file and writing its holder leaves
// it empty; one that died leaves its process ID. Neither may block.
TEST_F(RegattaWriters, LockFilesLeftBehindAreTakenOver) {
  // Ten seconds ago. Aged cases get this modification time, so an empty or garbled lock counts as
  // left behind rather than being written just now.
  const QDateTime old = QDateTime::currentDateTime().addSecs(-10);
  const QByteArray self = QByteArray::number(QCoreApplication::applicationPid());
  const QByteArray host = QSysInfo::machineHostName().toUtf8();
  struct Case {
    const char* name;
    QByteArray content;
    bool aged;
    bool busy;  // a writer cannot take the lock now
    bool live;  // looking finds a holder
  };
  // Worked rows: a lock naming this process's ID but another program, or an ID with no running
  // process, does not count as live. A fresh empty lock, one naming this test program on this
  // host, and one naming another machine all make the lock busy.
  const Case cases[] = {
      {"empty", {}, true, false, false},
      {"garbled", "\xff\xfe garbage", true, false, false},
      {"a holder that died", "999999999\ntrg\n" + host + "\n", false, false, false},
      {"a process ID now taken by another program", self + "\nno-such-program\n" + host + "\n", false, false, false},
      {"empty, being written just now (looking waits for it)", {}, false, true, false},
      {"a running holder",
       self + "\n" + QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8() + "\n" + host + "\n", true,
       true, true},
      {"a holder on another machine", "4242\ntrg\nanother-machine.example\n", true, true, true},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    // The same row is tried on the write lock and on the open lock.
    for (const QString& lockPath : {WriteLockPath(file()), OpenLockPath(file())}) {
      SCOPED_TRACE(lockPath.toStdString());
      folder.write(QFileInfo(lockPath).fileName(), row.content);
      if (row.aged) {
        QFile lock(lockPath);
        ASSERT_TRUE(lock.open(QIODevice::ReadWrite));
        ASSERT_TRUE(lock.setFileTime(old, QFileDevice::FileModificationTime));
      }
      if (!row.busy) {
        EXPECT_FALSE(LiveLockHolder(lockPath).has_value());
      }
      {
        // A zero wait means a single attempt. A lock is either held or busy, and neither outcome
        // counts as a failure.
        const RegattaLock lock(lockPath, std::chrono::milliseconds(0));
        EXPECT_EQ(lock.held(), !row.busy);
        EXPECT_EQ(lock.busy(), row.busy);
        EXPECT_TRUE(lock.failure().isEmpty()) << lock.failure().toStdString();
      }
      if (row.busy) {
        // Checked after the attempt, because a busy lock is still on disk then.
        EXPECT_EQ(LiveLockHolder(lockPath).has_value(), row.live);
      }
      // Removed so that the next row and the other lock path start without a lock file.
      QFile::remove(lockPath);
    }
  }
  // After all rows, changing the regatta through a detached store must still succeed.
  auto opened = TData_RaceFile::openDetached(file(), reporter, TData_RaceFile::DetachedUse::Change);
  EXPECT_TRUE(opened.store) << opened.error.toStdString();
}

TEST_F(RegattaWriters, AnEmptyWriteLockLeftByAKillNoLongerStopsTheDesktopProgram) {
  auto desktop = openInDesktop();
  // An empty write lock, aged five seconds below, as left by a program killed before writing its
  // holder.
  folder.write(QStringLiteral("r.trg.write.lock"), {});
  QFile lock(WriteLockPath(file()));
  ASSERT_TRUE(lock.open(QIODevice::ReadWrite));
  ASSERT_TRUE(lock.setFileTime(QDateTime::currentDateTime().addSecs(-5), QFileDevice::FileModificationTime));
  desktop->Setkey(u"M 1", u"Status", 0, 0, QStringLiteral("DNF"));
  EXPECT_TRUE(desktop->savefile());
  EXPECT_EQ(stored(u"M 1"_qs, u"Status"_qs), u"DNF"_qs);
  // The save takes the stale lock over and leaves no write lock behind.
  EXPECT_FALSE(folder.exists(QStringLiteral("r.trg.write.lock")));
}

// A probe that took the lock for a moment looked, to a writer probing at the
// same moment, like the desktop program holding the file.
TEST_F(RegattaWriters, LookingWhetherTheFileIsOpenNeverLooksLikeHoldingIt) {
  std::atomic<int> seenOpen{0};
  // Each probe checks 2000 times. Two threads probing at once must never see the file as open
  // while no program has it open.
  const auto probe = [&] {
    for (int i = 0; i < 2000; ++i) {
      seenOpen += OpenLockIsLive(file()) ? 1 : 0;
    }
  };
  std::thread first(probe);
  std::thread second(probe);
  first.join();
  second.join();
  EXPECT_EQ(seenOpen.load(), 0);
  // Probing never leaves an open lock file behind.
  EXPECT_FALSE(folder.exists(QStringLiteral("r.trg.open.lock")));

  auto desktop = openInDesktop();
  // Once the desktop store is open, the open lock names this process and its executable's file
  // name.
  const auto holder = LiveLockHolder(OpenLockPath(file()));
  ASSERT_TRUE(holder.has_value());
  EXPECT_EQ(holder->pid, QCoreApplication::applicationPid());
  EXPECT_EQ(holder->program, QFileInfo(QCoreApplication::applicationFilePath()).fileName());
  // The test executable is not counted as the desktop program.
  EXPECT_FALSE(holder->isDesktopProgram());
}

}  // namespace
}  // namespace trg::core
