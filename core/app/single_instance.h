// One running desktop program per user: a lock file in the user's runtime
// folder, held for the life of the process. A lock left by a crashed run
// (its process gone) does not block the next start. A later start hands its
// file to the running program through a local socket beside the lock.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QLocalServer;
class QLockFile;

namespace trg::core {

inline constexpr char kSecondInstanceMessage[] =
    "This instance will be terminated because another instance of TalvoNG or TalvoRS is already running.";

class SingleInstanceLock {
 public:
  // Tries to take "TalvoNG.lock" in `folder`.
  explicit SingleInstanceLock(const QString& folder);
  ~SingleInstanceLock();
  SingleInstanceLock(const SingleInstanceLock&) = delete;
  SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;

  // False when another running program holds the lock.
  bool acquired() const;

  // For the holder of the lock: from now on every file a later start hands
  // over is passed to `open` on the event loop. False when the socket could
  // not be set up (later starts then say that the program runs already).
  bool listen(std::function<void(const QString& file)> open);

 private:
  QString folder_;
  std::unique_ptr<QLockFile> lock_;
  std::unique_ptr<QLocalServer> server_;
};

// The file a later start hands to the running program: its first argument
// made absolute against `workingFolder`; empty when it names none (that start
// only says that the program runs already).
QString FileToHandOver(const QStringList& arguments, const QString& workingFolder);

// Hands `file` to the program that holds the lock in `folder` and waits for
// it to take it. False when nobody took it within `timeoutMs`.
bool HandFileToRunningProgram(const QString& folder, const QString& file, int timeoutMs = 5000);

}  // namespace trg::core
