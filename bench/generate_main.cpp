// trg-generate: writes a large deterministic regatta file for benchmarks and
// checks that it reads back through the store as generated.
#include "bench/generate_regatta.h"

#include "core/base/services.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

namespace {

// Exit status 2 covers every command-line problem, 1 a failure to write or verify the file.
constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

// On a non-number, count is set to 0 and a message is printed; the caller stops at the first bad
// count.
bool readCount(const QCommandLineParser& parser, const QString& option, int& count) {
  bool ok = false;
  count = parser.value(option).toInt(&ok);
  if (!ok) {
    std::fprintf(stderr, "trg-generate: --%s needs a number\n", qPrintable(option));
  }
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("Writes a large regatta file for the benchmarks."));
  parser.addHelpOption();
  parser.addPositionalArgument(QStringLiteral("OUT"), QStringLiteral("the regatta file to write (replaced)"));
  parser.addOption(
      {QStringLiteral("entries"), QStringLiteral("number of entries"), QStringLiteral("N"), QStringLiteral("1000")});
  parser.addOption({QStringLiteral("groups"), QStringLiteral("number of scoring groups"), QStringLiteral("G"),
                    QStringLiteral("10")});
  parser.addOption(
      {QStringLiteral("races"), QStringLiteral("number of races (1..32)"), QStringLiteral("R"), QStringLiteral("32")});
  parser.addOption(
      {QStringLiteral("seed"), QStringLiteral("seed of the generator"), QStringLiteral("S"), QStringLiteral("1")});
  // process handles --help and rejects unknown options, ending the program itself.
  parser.process(app);

  if (parser.positionalArguments().size() != 1) {
    std::fprintf(stderr, "Usage: trg-generate OUT.trg [--entries N] [--groups G] [--races R] [--seed S]\n");
    return kExitUsage;
  }
  trg::bench::RegattaShape shape;
  bool seedOk = false;
  shape.seed = parser.value(QStringLiteral("seed")).toULongLong(&seedOk);
  // The seed is parsed first, so its message is printed even when a count already failed; because
  // of the short-circuit only the first bad count is reported.
  if (!readCount(parser, QStringLiteral("entries"), shape.entries) ||
      !readCount(parser, QStringLiteral("groups"), shape.groups) ||
      !readCount(parser, QStringLiteral("races"), shape.races) || !seedOk) {
    if (!seedOk) {
      std::fprintf(stderr, "trg-generate: --seed needs a number\n");
    }
    return kExitUsage;
  }
  // Parsed values are checked by shapeError before anything is written.
  if (const auto error = trg::bench::shapeError(shape)) {
    std::fprintf(stderr, "trg-generate: %s\n", qPrintable(*error));
    return kExitUsage;
  }

  const QString path = parser.positionalArguments().front();
  if (const auto error = trg::bench::writeGeneratedRegatta(path, shape)) {
    std::fprintf(stderr, "trg-generate: %s\n", qPrintable(*error));
    return kExitFailed;
  }

  // The written file is opened again through the store, with its errors going to the reporter, to
  // check that it reads back as generated.
  trg::core::StandardErrorReporter reporter;
  const auto reopened = trg::core::TData_RaceFile::openDetached(path, reporter);
  if (!reopened.store) {
    std::fprintf(stderr, "trg-generate: %s\n", qPrintable(reopened.error));
    return kExitFailed;
  }
  // Every difference is printed before failing, so one run shows all of them.
  const QStringList differences = trg::bench::differencesFromGenerated(*reopened.store, shape);
  for (const QString& difference : differences) {
    std::fprintf(stderr, "trg-generate: %s: %s\n", qPrintable(path), qPrintable(difference));
  }
  if (!differences.isEmpty()) {
    return kExitFailed;
  }
  // The summary is printed only after the file has been written and verified.
  std::printf("%s: %d entries, %d groups, %d races, %lld bytes\n", qPrintable(path), shape.entries, shape.groups,
              shape.races, static_cast<long long>(QFileInfo(path).size()));
  return kExitOk;
}
