#include "core/app/single_instance.h"

#include <QDir>
#include <QLockFile>

namespace trg::core {

SingleInstanceLock::SingleInstanceLock(const QString& folder)
    : lock_(std::make_unique<QLockFile>(QDir(folder).filePath(QStringLiteral("TalvoNG.lock")))) {
  // Held for the whole run: only a dead owner makes the lock stale, never its age.
  lock_->setStaleLockTime(0);
  lock_->tryLock(0);
}

SingleInstanceLock::~SingleInstanceLock() = default;

bool SingleInstanceLock::acquired() const { return lock_->isLocked(); }

}  // namespace trg::core
