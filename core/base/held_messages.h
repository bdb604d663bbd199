// A reporter that holds a build's messages ("Export erfolgreich:") until its
// file is written, so that success is never shown for a file that failed.
// Errors pass at once.
#pragma once

#include "core/base/services.h"

#include <QStringList>

namespace trg::core {

class HeldMessages final : public Reporter {
 public:
  explicit HeldMessages(Reporter& to) : to_(to) {}
  void error(const QString& text) override { to_.error(text); }
  void message(const QString& text) override { held_.append(text); }
  // Shows the held messages, each followed by `tail`.
  void release(const QString& tail = {}) {
    for (const QString& text : std::as_const(held_)) {
      to_.message(text + tail);
    }
    held_.clear();
  }

 private:
  Reporter& to_;
  QStringList held_;
};

}  // namespace trg::core
