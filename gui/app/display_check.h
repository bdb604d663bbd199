// Whether the desktop program has a display to show its windows on, and
// what it says when it has none: Qt itself would end it with an abort and
// a hint to reinstall it.
#pragma once

namespace trg::gui {

// The platform asked for ("-platform NAME" among the arguments, else
// QT_QPA_PLATFORM) can show windows: xcb needs DISPLAY, wayland needs
// WAYLAND_DISPLAY, any other platform (offscreen, vnc ...) needs nothing;
// without a platform asked for, DISPLAY or WAYLAND_DISPLAY is set.
bool DisplayGiven(int argc, char** argv);

// Tells on standard error that the program needs a display, and names
// trg-cli and xvfb-run.
void SayDisplayNeeded();

// While it lives, Qt's fatal end for a display it cannot reach (DISPLAY
// set, no server there) says SayDisplayNeeded's text and exits with 1.
class DisplayFailureGuard {
 public:
  DisplayFailureGuard();
  ~DisplayFailureGuard();
  DisplayFailureGuard(const DisplayFailureGuard&) = delete;
  DisplayFailureGuard& operator=(const DisplayFailureGuard&) = delete;
};

}  // namespace trg::gui
