// A lock file is QLockFile's: the holder's process ID, the file name of its
// executable and its host name, one to a line. QLockFile itself takes over a
// lock whose holder has died, but never one that names nobody (a program
// stopped between making the file and writing it) unless by age, which
// would also break a live holder's lock; so such locks are judged here.
#include "core/store/regatta_locks.h"

#include "core/base/atomic_file.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>

#include <cerrno>
#include <cstdlib>
#include <thread>

#include <signal.h>
#include <sys/types.h>

namespace trg::core {
namespace {

constexpr std::chrono::milliseconds kRetryPause{20};
// A lock file is a few dozen bytes; more is not one of ours.
constexpr qint64 kLockFileLimit = 4096;

enum class LockState { Absent, Live, Stale, BeingWritten };

struct LockReading {
  LockState state = LockState::Absent;
  LockHolder holder;
};

bool processRuns(qint64 pid) { return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM; }

// The file name of a running process's executable; empty when it cannot be
// read (another user's process).
QString programOf(qint64 pid) {
  QString target = QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget();
  // A program whose file was replaced while it runs (a new build) is the same program.
  const QLatin1StringView replaced(" (deleted)");
  if (target.endsWith(replaced)) {
    target.chop(replaced.size());
  }
  return QFileInfo(target).fileName();
}

LockReading readLock(const QString& lockPath) {
  QFile file(lockPath);
  if (!file.open(QIODevice::ReadOnly)) {
    // Unreadable but there: someone holds it whom we cannot see.
    return {file.exists() ? LockState::Live : LockState::Absent, {}};
  }
  const QList<QByteArray> lines = file.read(kLockFileLimit).split('\n');
  LockReading reading;
  bool named = false;
  reading.holder.pid = lines.value(0).trimmed().toLongLong(&named);
  if (!named || reading.holder.pid <= 0) {
    reading.holder.pid = 0;
    const qint64 age = QFileInfo(lockPath).lastModified().msecsTo(QDateTime::currentDateTime());
    reading.state = std::abs(age) < kUnnamedLockAge.count() ? LockState::BeingWritten : LockState::Stale;
    return reading;
  }
  reading.holder.program = QString::fromUtf8(lines.value(1).trimmed());
  reading.holder.host = QString::fromUtf8(lines.value(2).trimmed());
  if (!reading.holder.host.isEmpty() && reading.holder.host != QSysInfo::machineHostName()) {
    reading.state = LockState::Live;
    return reading;
  }
  reading.holder.host.clear();
  const bool runs = processRuns(reading.holder.pid);
  const QString running = runs ? programOf(reading.holder.pid) : QString();
  // A process ID taken again by another program does not hold the lock.
  const bool same = running.isEmpty() || reading.holder.program.isEmpty() || running == reading.holder.program;
  reading.state = runs && same ? LockState::Live : LockState::Stale;
  return reading;
}

enum class Removal { Removed, Waiting, Impossible };

// Removes a stale lock file. A guard lock keeps two writers from judging the
// same file, so that one never removes the fresh lock the other just made.
Removal removeStaleLock(const QString& lockPath) {
  QLockFile guard(lockPath + QStringLiteral(".rmlock"));
  // The guard is held for a moment only, so its age alone may break it.
  guard.setStaleLockTime(kUnnamedLockAge);
  if (!guard.tryLock(0)) {
    return Removal::Waiting;
  }
  if (readLock(lockPath).state != LockState::Stale) {
    return Removal::Waiting;
  }
  return QFile::remove(lockPath) ? Removal::Removed : Removal::Impossible;
}

}  // namespace

QString OpenLockPath(const QString& regattaFile) { return regattaFile + QStringLiteral(".open.lock"); }

QString WriteLockPath(const QString& regattaFile) { return regattaFile + QStringLiteral(".write.lock"); }

std::optional<LockHolder> LiveLockHolder(const QString& lockPath) {
  const auto deadline = std::chrono::steady_clock::now() + kUnnamedLockAge;
  for (;;) {
    const LockReading reading = readLock(lockPath);
    switch (reading.state) {
      case LockState::Live:
        return reading.holder;
      case LockState::Absent:
      case LockState::Stale:
        return std::nullopt;
      case LockState::BeingWritten:
        if (std::chrono::steady_clock::now() >= deadline) {
          return std::nullopt;
        }
        std::this_thread::sleep_for(kRetryPause);
        break;
    }
  }
}

RegattaLock::RegattaLock(const QString& lockPath, std::chrono::milliseconds wait)
    : path_(lockPath), lock_(std::make_unique<QLockFile>(lockPath)) {
  lock_->setStaleLockTime(0);
  const auto deadline = std::chrono::steady_clock::now() + wait;
  for (;;) {
    if (lock_->tryLock(0)) {
      return;
    }
    if (lock_->error() != QLockFile::LockFailedError) {
      failure_ = QStringLiteral("cannot make the lock file \"") + path_ + QStringLiteral("\": ") +
                 WriteFailureCause(path_, QStringLiteral("the system refused it"), kLockFileLimit);
      return;
    }
    if (readLock(path_).state == LockState::Stale) {
      switch (removeStaleLock(path_)) {
        case Removal::Removed:
          continue;
        case Removal::Impossible:
          failure_ = QStringLiteral("the lock file \"") + path_ +
                     QStringLiteral(
                         "\" was left by a program that no longer runs and cannot be removed here; "
                         "remove it by hand");
          return;
        case Removal::Waiting:
          break;
      }
    }
    if (std::chrono::steady_clock::now() >= deadline) {
      return;
    }
    std::this_thread::sleep_for(kRetryPause);
  }
}

RegattaLock::~RegattaLock() = default;

bool RegattaLock::held() const { return lock_->isLocked(); }

bool RegattaLock::busy() const { return !held() && failure_.isEmpty(); }

bool OpenLockIsLive(const QString& regattaFile) { return LiveLockHolder(OpenLockPath(regattaFile)).has_value(); }

}  // namespace trg::core
