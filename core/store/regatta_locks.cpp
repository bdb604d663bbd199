#include "core/store/regatta_locks.h"

#include <QLockFile>

namespace trg::core {

QString OpenLockPath(const QString& regattaFile) { return regattaFile + QStringLiteral(".open.lock"); }

QString WriteLockPath(const QString& regattaFile) { return regattaFile + QStringLiteral(".write.lock"); }

RegattaLock::RegattaLock(const QString& lockPath, std::chrono::milliseconds wait)
    : path_(lockPath), lock_(std::make_unique<QLockFile>(lockPath)) {
  lock_->setStaleLockTime(0);
  lock_->tryLock(static_cast<int>(wait.count()));
}

RegattaLock::~RegattaLock() = default;

bool RegattaLock::held() const { return lock_->isLocked(); }

bool RegattaLock::busy() const { return !held() && lock_->error() == QLockFile::LockFailedError; }

bool OpenLockIsLive(const QString& regattaFile) {
  QLockFile lock(OpenLockPath(regattaFile));
  lock.setStaleLockTime(0);
  if (lock.tryLock(0)) {
    lock.unlock();
    return false;
  }
  return lock.error() == QLockFile::LockFailedError;
}

}  // namespace trg::core
