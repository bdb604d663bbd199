// trg-cli: the headless front end of the regatta scorer. Each command opens a
// regatta file, does one thing and exits; see --help.
#include "cli/commands.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstring>

namespace {

using trg::cli::Invocation;

struct Command {
  const char* name;
  const char* synopsis;
  const char* summary;
  int (*run)(const Invocation&);
};

constexpr Command kCommands[] = {
    {"keys", "keys", "the key catalogue: number, name, type, default", trg::cli::runKeys},
    {"get", "get FILE ID KEY [IDX1 [IDX2]]", "one value as the program reads it", trg::cli::runGet},
    {"set", "set FILE ID KEY IDX1 IDX2 VALUE", "write one value and save the file", trg::cli::runSet},
    {"dump", "dump FILE", "every section and key, unescaped and unpacked", trg::cli::runDump},
};

void printHelp() {
  std::puts("Usage: trg-cli [options] COMMAND [ARGUMENTS]\n");
  std::puts("Commands:");
  for (const Command& command : kCommands) {
    std::printf("  %-36s %s\n", command.synopsis, command.summary);
  }
  std::puts("\nOptions:");
  std::puts("  --force                  write even while the file is open in the desktop program");
  std::puts("  -h, --help               this text");
  std::puts("\nExit status: 0 done, 1 a write failed, 2 bad arguments or input (nothing was changed).");
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QStringList positional;
  bool force = false;
  const QStringList arguments = QCoreApplication::arguments().mid(1);
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    if (argument == u"-h" || argument == u"--help") {
      printHelp();
      return trg::cli::kExitOk;
    }
    if (argument == u"--force") {
      force = true;
    } else if (argument.startsWith(u"--")) {
      std::fprintf(stderr, "trg-cli: unknown option %s (see trg-cli --help)\n", qPrintable(argument));
      return trg::cli::kExitUsage;
    } else {
      positional.append(argument);
    }
  }
  if (positional.isEmpty()) {
    printHelp();
    return trg::cli::kExitUsage;
  }
  const QString name = positional.takeFirst();
  for (const Command& command : kCommands) {
    if (name != QLatin1String(command.name)) {
      continue;
    }
    trg::core::StandardErrorReporter reporter;
    try {
      return command.run(Invocation{positional, force, reporter});
    } catch (const trg::cli::CommandError& error) {
      std::fprintf(stderr, "trg-cli %s: %s\n", command.name, error.what());
      return error.code();
    }
  }
  std::fprintf(stderr, "trg-cli: unknown command \"%s\" (see trg-cli --help)\n", qPrintable(name));
  return trg::cli::kExitUsage;
}
