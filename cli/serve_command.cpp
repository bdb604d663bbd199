// trg-cli serve: the live result server on the command line, until Ctrl+C
// or a termination signal. It only reads the regatta file (and the desktop
// program's working copy while that has the file open).
#include "cli/commands.h"

#include "core/live/live_server.h"

#include <pthread.h>
#include <csignal>

namespace trg::cli {

int runServe(const Invocation& invocation) {
  const QString path = requireArgument(invocation, 0, "FILE");
  openForReading(invocation, path);  // refuses what is no regatta file, as every command does
  core::LiveServerOptions options;
  options.regattaFile = path;
  options.language = pageLanguage(invocation);
  if (!invocation.bind.isEmpty()) {
    options.bind = invocation.bind.toStdString();
  }
  if (!invocation.port.isEmpty()) {
    bool ok = false;
    options.port = invocation.port.toInt(&ok);
    if (!ok || options.port < 0 || options.port > 65535) {
      throw CommandError(kExitUsage, QStringLiteral("--port \"%1\" is not a port (0..65535)").arg(invocation.port));
    }
  }
  // Blocked before the server's threads start, so that they inherit the
  // mask and the signals reach the sigwait below; the server then ends
  // cleanly instead of in a signal handler.
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  core::LiveServer server(options);
  if (!server.start()) {
    throw CommandError(kExitFailure, QStringLiteral("cannot serve \"%1\": %2").arg(path, server.error()));
  }
  for (const QString& address : core::LiveAddresses(options.bind, server.port())) {
    printLine(QStringLiteral("Live results: ") + address);
  }
  std::fflush(stdout);
  markJournal(path, QStringLiteral("served live"));
  int received = 0;
  sigwait(&signals, &received);
  server.stop();
  printLine(QStringLiteral("Live results stopped."));
  return kExitOk;
}

}  // namespace trg::cli
