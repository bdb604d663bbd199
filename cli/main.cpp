// trg-cli: the headless front end of the regatta scorer. Each command opens a
// regatta file, does one thing and exits; see --help.
#include "cli/commands.h"

#include <QCoreApplication>

#include <algorithm>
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
    {"entries",
     "entries FILE [--group ID]... [--sort KEY[,KEY]] [--descending] [--search TEXT] [--races LIST] [--fees]",
     "the entry list: ID, sail number, helm, club, groups (and with --fees the amount due)", trg::cli::runEntries},
    {"groups", "groups FILE", "the scoring groups in their order: method and start offset per race",
     trg::cli::runGroups},
    {"entry-new", "entry-new FILE", "add an entry; prints its ID", trg::cli::runEntryNew},
    {"entry-delete", "entry-delete FILE ID", "delete an entry", trg::cli::runEntryDelete},
    {"group-new", "group-new FILE", "add a scoring group; prints its ID", trg::cli::runGroupNew},
    {"group-delete", "group-delete FILE ID", "delete a scoring group and every reference to it",
     trg::cli::runGroupDelete},
    {"race-copy", "race-copy FILE FROM TO", "copy the results of race FROM to race TO", trg::cli::runRaceCopy},
    {"race-delete", "race-delete FILE R", "delete the results of race R", trg::cli::runRaceDelete},
    {"list",
     "list FILE --list finish|race|series|handicap|scratch|team|press [--group ID]... [--races LIST] [--race N] "
     "[--csv] [--out PATH]\n"
     "  list FILE --list entries [--columns NAME[,NAME]] [--sort ITEM] [--group ID]... [--csv] [--out PATH]\n"
     "  list FILE --list kangaroo [--race N] [--duration MIN] [--start HH:MM:SS] [--zero-yardstick YS]\n"
     "       [--provisional] [--keep-zero-boat] [--seconds] [--csv] [--out PATH]",
     "write a list as the list window would (HTML page, or CSV); prints the path", trg::cli::runList},
    {"split", "split FILE GROUP NEWFILE", "a new regatta file with the entries of one scoring group",
     trg::cli::runSplit},
    {"score",
     "score FILE [--group ID]... [--races LIST | --race N [--preliminary]] [--teams] [--special NAME] "
     "[--format text|csv|json]",
     "series (or one race, or team) results of every group; NAME: classoverall, yardoverall, handicapsonly, "
     "finishingtimes, coursespeed",
     trg::cli::runScore},
    {"race-export", "race-export FILE R [--unfinished] --out PATH",
     "race R's results (or with --unfinished its boats still to finish) as a race exchange file",
     trg::cli::runRaceExport},
    {"race-import", "race-import FILE R EXCHANGEFILE",
     "take the results of a race exchange file into race R; the file gets each taken line marked",
     trg::cli::runRaceImport},
};

void printHelp() {
  std::puts("Usage: trg-cli [options] COMMAND [ARGUMENTS]\n");
  std::puts("Commands:");
  for (const Command& command : kCommands) {
    std::printf("  %s\n      %s\n", command.synopsis, command.summary);
  }
  std::puts("\nOptions:");
  std::puts("  --force                  write even while the file is open in the desktop program");
  std::puts("  --group ID               only entries of this scoring group (repeatable)");
  std::puts("  --sort KEY[,KEY]         (entries) sort by these keys (SegelNr, Nat+Segelnr, Steuermann, ...)");
  std::puts("  --descending             sort the other way round");
  std::puts("  --search TEXT            only entries holding every word of TEXT");
  std::puts("  --races LIST             only these races ('1..3, 5'; entries: sailing one of them)");
  std::puts("  --race N                 score one race instead of the series");
  std::puts("  --preliminary            boats without a finish are still racing (with --race)");
  std::puts("  --teams                  team results");
  std::puts("  --special NAME           a special calculation (see score)");
  std::puts("  --format FORMAT          text (default), csv or json");
  std::puts("  --list NAME              the list to write (see list)");
  std::puts("  --csv                    write CSV instead of the HTML page");
  std::puts("  --unfinished             the boats of the race still to finish (race-export)");
  std::puts("  --fees                   entries: add the entry fee due under the fee rules");
  std::puts("  --out PATH               where to write the list (default: tempM.html for entry lists, else");
  std::puts("                           tempE.html, in the program folder)");
  std::puts("  --columns NAME[,NAME]    entry list columns instead of the stored ones: all, lfdnr, startnr,");
  std::puts("                           flag, boat, reference, helm, accreditation, born, owner, crew,");
  std::puts("                           crew-columns, class, loa, colour, racer-cruiser, ys, ys-oesv, baz, tcf,");
  std::puts("                           orc, orcint, club, club-no, club-name, home, entry-date, plate, vhf,");
  std::puts("                           email, due, late-entry, paid, fee-total, invoice, instructions, category, races, team,");
  std::puts("                           groups, ranking, address, phone, replace-helm, sail-only, signature");
  std::puts("                           (signature: the signature list \"Haftungsausschluss\")");
  std::puts("  --sort ITEM              (list --list entries) a sort item of the list window: Nat+Segelnr,");
  std::puts("                           Segelnr, Steuermann/-frau, Bootsklasse, Bootsname, Startnr, Mclub,");
  std::puts("                           Meldedatum, Ranglsitenpunkte, Team, YS, YS-ÖSV, B.A.Z., TCF, ORCInt GP, ...");
  std::puts("  --duration MIN           (kangaroo) race duration in minutes (default: trg.ini KDauer)");
  std::puts("  --start HH:MM:SS         (kangaroo) start time of the slowest boat (default: trg.ini KStart)");
  std::puts("  --zero-yardstick YS      (kangaroo) yardstick of the zero boat (default: trg.ini KNullboot, 100)");
  std::puts("  --provisional            (kangaroo) the federation's yardsticks (\"YS provisorisch (600)\");");
  std::puts("                           the zero boat is then the greatest of them");
  std::puts("  --keep-zero-boat         (kangaroo) the start time is the zero boat's");
  std::puts("  --seconds                (kangaroo) start times as hh:mm:ss instead of hh:mm");
  std::puts("  -h, --help               this text");
  std::puts("\nExit status: 0 done, 1 a write failed, 2 bad arguments or input (nothing was changed).");
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  trg::core::StandardErrorReporter reporter;
  Invocation invocation{.reporter = reporter};
  QStringList& positional = invocation.arguments;
  const struct {
    const char* name;
    QString* value;
  } valueOptions[] = {{"--sort", &invocation.sort},       {"--search", &invocation.search},
                      {"--races", &invocation.races},     {"--race", &invocation.race},
                      {"--special", &invocation.special}, {"--format", &invocation.format},
                      {"--list", &invocation.list},       {"--out", &invocation.out},
                      {"--columns", &invocation.columns}, {"--duration", &invocation.duration},
                      {"--zero-yardstick", &invocation.zeroYardstick}, {"--start", &invocation.start}};
  const struct {
    const char* name;
    bool* flag;
  } flagOptions[] = {{"--force", &invocation.force},
                     {"--descending", &invocation.descending},
                     {"--preliminary", &invocation.preliminary},
                     {"--teams", &invocation.teams},
                     {"--csv", &invocation.csv},
                     {"--unfinished", &invocation.unfinished},
                     {"--fees", &invocation.fees},
                     {"--provisional", &invocation.provisional},
                     {"--seconds", &invocation.seconds},
                     {"--keep-zero-boat", &invocation.keepZeroBoat}};
  const QStringList arguments = QCoreApplication::arguments().mid(1);
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    if (argument == u"-h" || argument == u"--help") {
      printHelp();
      return trg::cli::kExitOk;
    }
    const auto valueOption = std::find_if(std::begin(valueOptions), std::end(valueOptions),
                                          [&](const auto& option) { return argument == QLatin1String(option.name); });
    const auto flagOption = std::find_if(std::begin(flagOptions), std::end(flagOptions),
                                         [&](const auto& option) { return argument == QLatin1String(option.name); });
    if (flagOption != std::end(flagOptions)) {
      *flagOption->flag = true;
    } else if ((argument == u"--group" || valueOption != std::end(valueOptions)) && i + 1 >= arguments.size()) {
      std::fprintf(stderr, "trg-cli: option %s needs a value\n", qPrintable(argument));
      return trg::cli::kExitUsage;
    } else if (argument == u"--group") {
      invocation.groups.append(arguments[++i]);
    } else if (valueOption != std::end(valueOptions)) {
      *valueOption->value = arguments[++i];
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
    try {
      return command.run(invocation);
    } catch (const trg::cli::CommandError& error) {
      std::fprintf(stderr, "trg-cli %s: %s\n", command.name, error.what());
      return error.code();
    }
  }
  std::fprintf(stderr, "trg-cli: unknown command \"%s\" (see trg-cli --help)\n", qPrintable(name));
  return trg::cli::kExitUsage;
}
