// Services that record what the core showed and answer questions from a
// script, so tests can check messages and steer the working-copy question.
#pragma once

#include "core/base/services.h"

#include <QStringList>

#include <deque>

namespace trg::test {

class RecordingReporter final : public core::Reporter {
 public:
  void error(const QString& text) override { errors.append(text); }
  void message(const QString& text) override { messages.append(text); }

  QStringList errors;
  QStringList messages;
};

class ScriptedQuestioner final : public core::Questioner {
 public:
  explicit ScriptedQuestioner(std::deque<bool> answers = {}) : answers_(std::move(answers)) {}
  bool askYesNo(const QString& text) override {
    asked.append(text);
    if (answers_.empty()) {
      return false;
    }
    const bool answer = answers_.front();
    answers_.pop_front();
    return answer;
  }

  QStringList asked;

 private:
  std::deque<bool> answers_;
};

class RecordingShell final : public core::Shell {
 public:
  bool hasHandlerFor(const QString& extension) override {
    queried.append(extension);
    return hasHandler;
  }
  bool openUrl(const QString& url) override {
    opened.append(url);
    return true;
  }

  bool hasHandler = true;
  QStringList queried;
  QStringList opened;
};

}  // namespace trg::test
