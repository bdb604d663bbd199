// Two lock files beside a regatta file keep its writers apart: the open-lock,
// which the desktop program holds while it has the file open, and the
// write-lock, held for the moments of one read-change-save or flush. The
// store takes both (race_file.cpp); the CLI checks the open-lock.
#pragma once

#include <QString>

#include <chrono>
#include <memory>

class QLockFile;

namespace trg::core {

// How long a writer waits for another one's write-lock before it gives up.
inline constexpr std::chrono::milliseconds kWriteLockWait{5000};

QString OpenLockPath(const QString& regattaFile);
QString WriteLockPath(const QString& regattaFile);

// A lock file taken on construction (waiting up to `wait`) and released on
// destruction. Only a dead holder makes a lock stale, never its age, so a
// lock left by a crash never blocks.
class RegattaLock {
 public:
  RegattaLock(const QString& lockPath, std::chrono::milliseconds wait);
  ~RegattaLock();
  RegattaLock(const RegattaLock&) = delete;
  RegattaLock& operator=(const RegattaLock&) = delete;

  bool held() const;
  // Not held because another running program holds it (not for want of a
  // writable folder).
  bool busy() const;
  const QString& path() const { return path_; }

 private:
  QString path_;
  std::unique_ptr<QLockFile> lock_;
};

// Whether a running program (this one included) holds the open-lock of
// `regattaFile`; a lock whose holder has died is cleared on the way.
bool OpenLockIsLive(const QString& regattaFile);

}  // namespace trg::core
