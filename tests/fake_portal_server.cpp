// Starts the tests' fake regatta portal on its own, for walking through the
// list window's send panel by hand: HTTPS on 127.0.0.1 with a certificate
// made in FOLDER. It prints the lines for trg.ini's [Network] section
// ("PortalUrl", "CAFile") and the account and event it accepts, and answers
// until it gets SIGINT or SIGTERM.
#include "support/fake_portal.h"

#include <csignal>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: trg-fake-portal FOLDER\n");
    return 2;
  }
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGINT);
  sigaddset(&stop, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stop, nullptr);  // before the server's threads start, so they inherit it
  const std::optional<trg::test::TestCertificate> certificate =
      trg::test::MakeTestCertificate(QString::fromLocal8Bit(argv[1]), QStringLiteral("portal"));
  if (!certificate) {
    std::fprintf(stderr, "trg-fake-portal: no certificate could be made in %s\n", argv[1]);
    return 1;
  }
  const trg::test::FakePortal portal(certificate);
  std::printf("PortalUrl=%s\nCAFile=%s\nlogin: %s\npassword: %s\nevent ID: %s\n", qPrintable(portal.url()),
              qPrintable(certificate->certificateFile), qPrintable(QString::fromUtf16(trg::test::kPortalLogin)),
              qPrintable(QString::fromUtf16(trg::test::kPortalPassword)),
              qPrintable(QString::fromUtf16(trg::test::kPortalEventId)));
  std::fflush(stdout);
  int signal = 0;
  sigwait(&stop, &signal);
  return 0;
}
