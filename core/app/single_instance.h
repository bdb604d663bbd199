// One running desktop program per user: a lock file in the user's runtime
// folder, held for the life of the process. A lock left by a crashed run
// (its process gone) does not block the next start.
#pragma once

#include <QString>

#include <memory>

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

 private:
  std::unique_ptr<QLockFile> lock_;
};

}  // namespace trg::core
