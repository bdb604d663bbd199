// trg-cli portal-account: the regatta portal's login, password and event ID
// stored in the regatta file as the list window's send panel stores them
// (core/publishing/portal_result). The password never comes from the command
// line, where every user of the machine could read it: it comes from
// TRG_PORTAL_PASSWORD or standard input, unechoed on a terminal.
#include "cli/commands.h"

#include "core/publishing/portal_result.h"
#include "core/store/key_catalogue.h"

#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace trg::cli {
namespace {

constexpr char kPasswordVariable[] = "TRG_PORTAL_PASSWORD";

// Turns the terminal's echo off while it lives.
class HiddenInput {
 public:
  HiddenInput() : terminal_(isatty(STDIN_FILENO) == 1 && tcgetattr(STDIN_FILENO, &saved_) == 0) {
    if (terminal_) {
      termios hidden = saved_;
      hidden.c_lflag &= ~static_cast<tcflag_t>(ECHO);
      tcsetattr(STDIN_FILENO, TCSAFLUSH, &hidden);
    }
  }
  ~HiddenInput() {
    if (terminal_) {
      tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved_);
      std::fputc('\n', stderr);  // the Enter the terminal did not show
    }
  }
  HiddenInput(const HiddenInput&) = delete;
  HiddenInput& operator=(const HiddenInput&) = delete;

 private:
  termios saved_{};
  bool terminal_;
};

// The first line of standard input without its line end; empty at its end.
QString readLine() {
  std::string line;
  for (int ch = std::fgetc(stdin); ch != EOF && ch != '\n'; ch = std::fgetc(stdin)) {
    line.push_back(static_cast<char>(ch));
  }
  if (!line.empty() && line.back() == '\r') {
    line.pop_back();
  }
  return QString::fromStdString(line);
}

// The password to store: TRG_PORTAL_PASSWORD when set, else a line of
// standard input (asked for on a terminal). Blank: keep the stored one.
QString givenPassword() {
  if (const QString password = qEnvironmentVariable(kPasswordVariable); !password.isEmpty()) {
    return password;
  }
  if (isatty(STDIN_FILENO) == 1) {
    std::fputs("Portal password (Enter keeps the stored one): ", stderr);
    std::fflush(stderr);
  }
  const HiddenInput hidden;
  return readLine();
}

QString shownOrNone(const QString& text) { return text.isEmpty() ? QStringLiteral("(none)") : text; }

}  // namespace

int runPortalAccount(const Invocation& invocation) {
  const QString path = requireArgument(invocation, 0, "FILE");
  const QString login = invocation.login.trimmed();
  const QString eventId = invocation.event.trimmed();
  if (!invocation.login.isNull() && login.isEmpty()) {
    throw CommandError(kExitUsage, QStringLiteral("the login must not be blank"));
  }
  if (!invocation.event.isNull() && eventId.isEmpty()) {
    throw CommandError(kExitUsage, QStringLiteral("the event ID must not be blank"));
  }
  requireRegattaFile(path, true, false);
  const QString password = givenPassword();
  if (login.isEmpty() && eventId.isEmpty() && password.trimmed().isEmpty()) {
    throw CommandError(kExitUsage, QStringLiteral("nothing to store: give --login, --event or a password (on "
                                                  "standard input or in %1)")
                                       .arg(QLatin1String(kPasswordVariable)));
  }
  const auto store = openForWriting(invocation, path);
  if (!login.isEmpty()) {
    core::StorePortalLogin(*store, login);
  }
  if (!password.trimmed().isEmpty()) {
    core::StorePortalPassword(*store, password);
  }
  if (!eventId.isEmpty()) {
    core::StorePortalEventId(*store, eventId);
  }
  saveOrFail(*store);
  const core::PortalAccount account = core::ReadPortalAccount(*store);
  printLine(QStringLiteral("login: ") + shownOrNone(account.login));
  printLine(QStringLiteral("password: ") +
            (account.password.isEmpty() ? QStringLiteral("(none)") : core::kMaskedSecret.toString()));
  printLine(QStringLiteral("event: ") + shownOrNone(account.eventId));
  if (account.unreadable) {
    throw CommandError(kExitFailure, QStringLiteral("the stored login or password cannot be read (it is not "
                                                    "Base64 of a text); give both again"));
  }
  return kExitOk;
}

}  // namespace trg::cli
