/*
 * Decides before Qt starts whether a display is reachable, from a "-platform" argument or
 * QT_QPA_PLATFORM together with DISPLAY and WAYLAND_DISPLAY, and prints a hint on standard error
 * when there is none. DisplayFailureGuard installs a Qt message handler for its lifetime that
 * turns Qt's fatal message into that hint and exit code 1, and passes every other message on to
 * the handler installed before it.
 */
#include "gui/app/display_check.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace trg::gui {
namespace {

// The handler the guard replaced, kept in one global shared by the handler and the guard's
// destructor.
QtMessageHandler previousHandler = nullptr;

// Qt's own messages go on as before; its fatal one ends the program here.
void displayFailureHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtFatalMsg) {
    SayDisplayNeeded();
    // _Exit ends the process at once without running destructors or exit handlers, so Qt does not
    // go on to its own abort.
    std::_Exit(1);
  }
  if (previousHandler != nullptr) {
    previousHandler(type, context, message);
  }
}

bool variableSet(const char* name) { return !qEnvironmentVariableIsEmpty(name); }

QByteArray askedPlatform(int argc, char** argv) {
  // The loop stops before the last argument so the name after the flag always exists; a trailing
  // "-platform" is ignored and the environment variable decides.
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) {
      return argv[i + 1];
    }
  }
  return qgetenv("QT_QPA_PLATFORM");
}

}  // namespace

bool DisplayGiven(int argc, char** argv) {
  const QByteArray asked = askedPlatform(argc, argv);
  if (asked.trimmed().isEmpty()) {
    return variableSet("DISPLAY") || variableSet("WAYLAND_DISPLAY");
  }
  // "wayland;xcb": Qt tries each in turn.
  for (const QByteArray& entry : asked.split(';')) {
    const QByteArray name = entry.trimmed();
    // An empty entry, as in "xcb;;", is skipped; a name other than xcb or wayland, such as
    // "offscreen", counts as usable. Example: "wayland;xcb" with only DISPLAY set fails on
    // wayland, succeeds on xcb, and gives true.
    bool usable = !name.isEmpty();
    if (name.startsWith("xcb")) {
      usable = variableSet("DISPLAY");
    } else if (name.startsWith("wayland")) {
      usable = variableSet("WAYLAND_DISPLAY");
    }
    if (usable) {
      return true;
    }
  }
  return false;
}

void SayDisplayNeeded() {
  std::fputs(
      "trg: the desktop program needs a display to show its windows on, and it has none\n"
      "  (DISPLAY or WAYLAND_DISPLAY not set, or no display server answers there).\n"
      "  On the command line use trg-cli (trg-cli --help); to run the desktop program without\n"
      "  a screen, give it a virtual one: xvfb-run trg [FILE.trg]\n",
      stderr);
}

DisplayFailureGuard::DisplayFailureGuard() { previousHandler = qInstallMessageHandler(displayFailureHandler); }

DisplayFailureGuard::~DisplayFailureGuard() { qInstallMessageHandler(previousHandler); }

}  // namespace trg::gui
