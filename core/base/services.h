// What the core needs from its surroundings and never does itself: showing a
// message, asking a question, opening a document with its program, knowing
// whether the machine is online. The
// desktop program answers with message boxes, the CLI with standard error and
// options, tests with recorders (tests/support).
#pragma once

#include "core/base/core_message.h"

#include <QString>

namespace trg::core {

class Reporter {
 public:
  virtual ~Reporter() = default;
  // An error box: "Internal error: ..." texts, failed writes.
  virtual void error(const QString& text) = 0;
  // An information box.
  virtual void message(const QString& text) = 0;
  // A message given as a code: an information box in German unless the
  // front end words it itself.
  virtual void report(const CoreMessage& message) { this->message(GermanText(message)); }
};

class Questioner {
 public:
  virtual ~Questioner() = default;
  // A warning box with Yes and No; true for Yes.
  virtual bool askYesNo(const QString& text) = 0;
};

class Shell {
 public:
  virtual ~Shell() = default;
  // Whether some program is registered to open files with this extension
  // (without the dot).
  virtual bool hasHandlerFor(const QString& extension) = 0;
  // Opens a file, URL or mail link with its program; false if that failed.
  virtual bool openUrl(const QString& url) = 0;
};

class InternetCheck {
 public:
  virtual ~InternetCheck() = default;
  // Whether the machine is online; the federation windows ask before each
  // call to the web service.
  virtual bool isConnected() = 0;
};

// Writes errors and messages to standard error; answers every question No
// (the safe answer when nobody is there to ask).
class StandardErrorReporter final : public Reporter, public Questioner {
 public:
  void error(const QString& text) override;
  void message(const QString& text) override;
  bool askYesNo(const QString& text) override;
};

}  // namespace trg::core
