// Starts the tests' fake federation on its own, for walking through the
// federation windows by hand: it prints its address (for "FederationUrl"
// in trg.ini's [Network] section, with AllowPlainHttp=1) and the test
// account, and answers until it gets SIGINT or SIGTERM.
#include "support/fake_federation.h"

#include <csignal>
#include <cstdio>

int main() {
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGINT);
  sigaddset(&stop, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stop, nullptr);  // before the server's threads start, so they inherit it
  const trg::test::FakeFederation federation;
  std::printf("FederationUrl=%s\naccount: %s\npassword: %s\n", qPrintable(federation.url()),
              qPrintable(QString::fromUtf16(trg::test::kFakeAccount)),
              qPrintable(QString::fromUtf16(trg::test::kFakePassword)));
  std::fflush(stdout);
  int signal = 0;
  sigwait(&stop, &signal);
  return 0;
}
