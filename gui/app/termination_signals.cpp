// The handler only writes the signal's number into a socket pair (write() is
// async-signal-safe); the notifier reads it on the event loop.
#include "gui/app/termination_signals.h"

#include <QSocketNotifier>
#include <QtGlobal>

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace trg::gui {
namespace {

int socketPair[2] = {-1, -1};  // [0] written by the handler, [1] read by the notifier
constexpr int kSignals[] = {SIGTERM, SIGINT};

extern "C" void writeSignalNumber(int signalNumber) {
  const int savedErrno = errno;
  const char byte = static_cast<char>(signalNumber);
  [[maybe_unused]] const ssize_t written = ::write(socketPair[0], &byte, 1);
  errno = savedErrno;
}

}  // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent) {
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, socketPair) != 0) {
    qWarning("%s:%d: no socket pair for the termination signals", __FILE__, __LINE__);
    return;
  }
  // A handler must never block, even when nobody reads.
  ::fcntl(socketPair[0], F_SETFL, ::fcntl(socketPair[0], F_GETFL) | O_NONBLOCK);
  notifier_ = new QSocketNotifier(socketPair[1], QSocketNotifier::Read, this);
  notifier_->setEnabled(false);
  connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignals::readPending);
  struct sigaction action = {};
  action.sa_handler = writeSignalNumber;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int signalNumber : kSignals) {
    ::sigaction(signalNumber, &action, nullptr);
  }
}

TerminationSignals::~TerminationSignals() {
  for (const int signalNumber : kSignals) {
    ::signal(signalNumber, SIG_DFL);
  }
  delete notifier_;
  for (int& fd : socketPair) {
    if (fd >= 0) {
      ::close(fd);
      fd = -1;
    }
  }
}

void TerminationSignals::deliver() {
  if (notifier_ != nullptr) {
    notifier_->setEnabled(true);
  }
}

void TerminationSignals::readPending() {
  char byte = 0;
  if (::read(socketPair[1], &byte, 1) == 1) {
    Q_EMIT received(byte);
  }
}

}  // namespace trg::gui
