// Two lock files beside a regatta file keep its writers apart: the open-lock,
// which the desktop program holds while it has the file open, and the
// write-lock, held for the moments of one read-change-save or flush. The
// store takes both (race_file.cpp); the CLI and the live server only look at
// the open-lock, without taking it.
#pragma once

#include <QString>
#include <QStringView>

#include <chrono>
#include <memory>
#include <optional>

class QLockFile;

namespace trg::core {

// How long a writer waits for another one's write-lock before it gives up.
inline constexpr std::chrono::milliseconds kWriteLockWait{5000};
// A lock file that names no process was left by a program stopped while it
// made it; younger than this it may still be being written.
inline constexpr std::chrono::milliseconds kUnnamedLockAge{1000};
// The desktop program's file name, as its lock files name it.
inline constexpr QStringView kDesktopProgramName = u"trg";

QString OpenLockPath(const QString& regattaFile);
QString WriteLockPath(const QString& regattaFile);

// The program a lock file names as its holder.
struct LockHolder {
  qint64 pid = 0;   // 0 when the lock file cannot be read
  QString program;  // the file name of its executable
  QString host;     // the machine it runs on (empty: this one)
  bool isDesktopProgram() const { return program == kDesktopProgramName; }
};

// The running program that holds the lock file `lockPath`, read from the
// file without taking it. None when there is no lock file, when it names a
// program that no longer runs, or names none and is older than
// kUnnamedLockAge (a younger one is given that time to be written). A holder
// on another machine cannot be checked and counts as running.
std::optional<LockHolder> LiveLockHolder(const QString& lockPath);

// A lock file taken on construction (waiting up to `wait`) and released on
// destruction. A lock whose holder no longer runs, or that names no holder
// and is older than kUnnamedLockAge, is taken over: a lock left by a crash
// or a kill never blocks.
class RegattaLock {
 public:
  RegattaLock(const QString& lockPath, std::chrono::milliseconds wait);
  ~RegattaLock();
  RegattaLock(const RegattaLock&) = delete;
  RegattaLock& operator=(const RegattaLock&) = delete;

  bool held() const;
  // Not held because another running program holds it.
  bool busy() const;
  // Why the lock could not be made when it is neither held nor busy (the
  // disk full, the folder read-only, a left-over lock that cannot be
  // removed), naming the file; empty otherwise.
  const QString& failure() const { return failure_; }
  const QString& path() const { return path_; }

 private:
  QString path_;
  QString failure_;
  std::unique_ptr<QLockFile> lock_;
};

// Whether a running program (this one included) holds the open-lock of
// `regattaFile`; looking never takes it.
bool OpenLockIsLive(const QString& regattaFile);

}  // namespace trg::core
