/*
 * Resolves the regatta file a benchmark runs on, either writing a generated one into a temporary
 * folder or checking a path from the command line, and ends the program with a message on any
 * failure.
 */
#include "bench/bench_regatta.h"

#include <QFileInfo>

#include <cstdio>
#include <cstdlib>

namespace trg::bench {

QString generatedRegattaOrExit(const QTemporaryDir& folder, const QString& name, const RegattaShape& shape,
                               const char* program) {
  const QString path = folder.filePath(name);
  if (const auto error = writeGeneratedRegatta(path, shape)) {
    std::fprintf(stderr, "%s: %s\n", program, qPrintable(*error));
    std::exit(1);
  }
  return path;
}

QString regattaArgumentOrExit(int argc, char** argv, const QTemporaryDir& folder, const char* program) {
  // The benchmark flags are expected to be gone already, so a second argument or one starting with
  // '-' is an unknown option.
  if (argc > 2 || (argc == 2 && argv[1][0] == '-')) {
    std::fprintf(stderr, "Usage: %s [benchmark options] [REGATTA.trg]\n", program);
    std::exit(2);
  }
  if (argc < 2) {
    return generatedRegattaOrExit(folder, QStringLiteral("bench-1000x32.trg"), RegattaShape{}, program);
  }
  const QString path = QString::fromLocal8Bit(argv[1]);
  if (!QFileInfo(path).isFile()) {
    std::fprintf(stderr, "%s: no regatta file \"%s\"\n", program, qPrintable(path));
    std::exit(2);
  }
  return path;
}

}  // namespace trg::bench
