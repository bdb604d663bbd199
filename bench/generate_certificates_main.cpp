// trg-generate-certificates: writes the certificate file of the certificate
// benchmarks, so that a search can be timed as a whole command beside grep
// (scripts/bench-cli).
#include "bench/generate_certificates.h"

#include <QString>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 3 || std::atoi(argv[2]) <= 0) {
    std::fprintf(stderr, "usage: trg-generate-certificates OUT.rms COUNT\n");
    return 2;
  }
  if (!trg::bench::writeCertificateFile(QString::fromLocal8Bit(argv[1]), std::atoi(argv[2]))) {
    std::fprintf(stderr, "trg-generate-certificates: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
