// A reporter that holds a build's messages ("Export erfolgreich:") until its
// file is written, so that success is never shown for a file that failed.
// Errors pass at once.
#pragma once

#include "core/base/services.h"

#include <QList>

#include <variant>

namespace trg::core {

class HeldMessages final : public Reporter {
 public:
  explicit HeldMessages(Reporter& to) : to_(to) {}
  void error(const QString& text) override { to_.error(text); }
  void message(const QString& text) override { held_.append(text); }
  void report(const CoreMessage& message) override { held_.append(message); }
  // Shows the held messages; "Export erfolgreich:" names `file` when given.
  void release(const QString& file = {}) {
    for (auto& held : held_) {
      if (auto* text = std::get_if<QString>(&held)) {
        to_.message(*text);
        continue;
      }
      CoreMessage& message = std::get<CoreMessage>(held);
      if (message.code == MessageCode::ExportDone && !file.isEmpty()) {
        message.values.append(file);
      }
      to_.report(message);
    }
    held_.clear();
  }

 private:
  Reporter& to_;
  QList<std::variant<QString, CoreMessage>> held_;
};

}  // namespace trg::core
