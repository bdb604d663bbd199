// The fixture of the window tests: before each test function a fresh program
// folder and scripted dialogs; start() writes the test class's regatta as
// "r.trg" into the folder and opens the main window on it. A class that
// gives no regatta writes "r.trg" itself and start() opens it as it is.
#pragma once

#include "gui_tests.h"

#include <memory>
#include <utility>

namespace trg::test {

class WindowTest : public QObject {
  Q_OBJECT

 public:
  explicit WindowTest(QByteArray regatta = kRegatta) : regatta_(std::move(regatta)) {}

 protected:
  // The main window on the class's regatta, or on `regatta`.
  std::unique_ptr<gui::TTRGMain> start() {
    if (!regatta_.isEmpty()) {
      folder->write(QStringLiteral("r.trg"), regatta_);
    }
    return std::make_unique<gui::TTRGMain>(context());
  }
  std::unique_ptr<gui::TTRGMain> start(const QByteArray& regatta) {
    folder->write(QStringLiteral("r.trg"), regatta);
    return std::make_unique<gui::TTRGMain>(context());
  }
  // What start() opens the main window with; a class that fakes the clock
  // or the internet changes it here.
  virtual gui::MainWindowContext context() { return RegattaContext(*folder, *dialogs, shell); }

  std::unique_ptr<ProgramFolder> folder;
  std::unique_ptr<ScriptedDialogs> dialogs;
  RecordingShell shell;

 protected Q_SLOTS:
  // A class with more to prepare calls this first from its own init().
  void init() {
    folder = std::make_unique<ProgramFolder>();
    dialogs = std::make_unique<ScriptedDialogs>();
  }

 private:
  QByteArray regatta_;
};

}  // namespace trg::test
