// trg-cli: the headless front end of the regatta scorer. Each command opens a
// regatta file, does one thing and exits; see --help.
#include "cli/commands.h"
#include "core/app/main_window_view.h"
#include "core/groups/group_editor.h"
#include "core/imports/text_import.h"
#include "core/lists/list_pdf.h"
#include "core/lists/list_request.h"
#include "core/races/jury_decision.h"
#include "core/races/race_exchange.h"
#include "core/races/typed_results.h"
#include "core/settings/yardstick_table.h"

#include <QCoreApplication>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <variant>

namespace {

using trg::cli::Invocation;

// One row of kCommands. main finds it by name, checkInvocation takes its argument limit from the
// synopsis, printUsage and printHelp show the synopsis and summary, and run does the work.
struct Command {
  // Matched exactly and case-sensitively against the first positional argument by commandNamed. It
  // is also the word used in the options' appliesTo lists and the prefix of their "list:KIND"
  // entries.
  const char* name;
  const char* synopsis;  // the positional arguments come first, then the options
  // Printed under the synopsis after summaryText fills in {import-codes}, {finish-codes} and
  // {decision-codes}. Continuation lines carry their own six-blank indent so they line up under
  // the first.
  const char* summary;
  // Returns the process exit status. A CommandError it throws is caught in main and becomes an
  // error line plus that error's code.
  int (*run)(const Invocation&);
};

// The order here is the order of the full help. Names must stay unique, since commandNamed takes
// the first match. Only the first line of a synopsis counts for the argument limit: the further "
// list FILE ..." lines of the list row are help text only, so list takes one positional argument.
constexpr Command kCommands[] = {
    {"keys", "keys", "the key catalogue: number, name, type, default", trg::cli::runKeys},
    {"get", "get FILE ID KEY [IDX1 [IDX2]] [--show-secrets]",
     "one value as the program reads it (the portal login decoded); a password as ********", trg::cli::runGet},
    {"set", "set FILE ID KEY IDX1 IDX2 VALUE", "write one value and save the file", trg::cli::runSet},
    {"new", "new FILE", "a new regatta file, as the desktop program makes one (an existing file is refused)",
     trg::cli::runNew},
    {"dump", "dump FILE [--show-secrets]",
     "every section and key, unescaped and unpacked; the portal login decoded, passwords as ********",
     trg::cli::runDump},
    {"entries",
     "entries FILE [--group ID]... [--sort ITEM[,ITEM]] [--descending] [--search TEXT] [--races LIST] [--fees]",
     "the entry list: ID, sail number, helm, club, groups (and with --fees the amount due)", trg::cli::runEntries},
    {"groups", "groups FILE", "the scoring groups in their order: method and start offset per race",
     trg::cli::runGroups},
    {"entry-new", "entry-new FILE", "add an entry; prints its ID", trg::cli::runEntryNew},
    {"entry-delete", "entry-delete FILE ID", "delete an entry", trg::cli::runEntryDelete},
    {"group-new", "group-new FILE --name NAME [--method METHOD]",
     "add a scoring group that sails every race from the race start; prints its ID", trg::cli::runGroupNew},
    {"group-delete", "group-delete FILE ID", "delete a scoring group and every reference to it",
     trg::cli::runGroupDelete},
    {"race-copy", "race-copy FILE FROM TO", "copy the results of race FROM to race TO", trg::cli::runRaceCopy},
    {"race-delete", "race-delete FILE R", "delete the results of race R", trg::cli::runRaceDelete},
    {"race-final", "race-final FILE RACE [--group ID] [--reopen REASON]",
     "mark race RACE final for every group sailing it (or the one group): its results as posted, a\n"
     "      change to them then refused unless --reopen gives the reason; with --reopen and no other\n"
     "      change, the race provisional again",
     trg::cli::runRaceFinal},
    {"decision",
     "decision FILE --hearing NO --race N --sail SAILNO --code CODE|--points P|--redress a|b|c [--preview]\n"
     "       [--reopen REASON] [--format text|json]",
     "a jury decision on one boat's result in one race, applied as one change with the hearing number\n"
     "      and added to the jury's list: a code ({decision-codes}; - takes the code\n"
     "      away: the boat reinstated), a penalty of P points (DPI), or redress (c with --points P).\n"
     "      Prints the series of each group concerned without and with the decision, boats whose\n"
     "      rank changes marked \"*\"; --preview prints that and changes nothing",
     trg::cli::runDecision},
    {"decisions", "decisions FILE [--format text|json] [--out PATH]",
     "the jury's list: every decision applied, with its hearing number; --out writes it as a page\n"
     "      to print",
     trg::cli::runDecisions},
    {"list",
     "list FILE --list finish|handicap|scratch [--columns NAME[,NAME]] [--group ID]... [--race N] [--csv | --pdf]\n"
     "       [--out PATH]\n"
     "  list FILE --list race [--columns NAME[,NAME]] [--group ID]... [--race N] [--title NAME] [--csv | --pdf]\n"
     "       [--out PATH]\n"
     "  list FILE --list series [--columns NAME[,NAME]] [--group ID]... [--races LIST] [--title NAME]\n"
     "       [--csv | --pdf] [--out PATH]\n"
     "  list FILE --list team [--columns NAME[,NAME]] [--group ID]... [--races LIST] [--csv | --pdf] [--out PATH]\n"
     "  list FILE --list press [--group ID]... [--races LIST] [--csv | --pdf] [--out PATH]\n"
     "  list FILE --list entries [--columns NAME[,NAME]] [--sort ITEM[,ITEM]] [--group ID]... [--race N]\n"
     "       [--csv | --pdf] [--out PATH]\n"
     "  list FILE --list kangaroo [--race N] [--duration MIN] [--start HH:MM:SS] [--zero-yardstick YS]\n"
     "       [--provisional] [--keep-zero-boat] [--seconds] [--columns NAME[,NAME]] [--csv | --pdf] [--out PATH]",
     "write a list as the list window would (HTML page, CSV, or as printed: PDF); prints the path.\n"
     "      Race lists and the entry list without --race: the last race with results",
     trg::cli::runList},
    {"split", "split FILE GROUP NEWFILE", "a new regatta file with the entries of one scoring group",
     trg::cli::runSplit},
    {"score",
     "score FILE [--group ID]... [--races LIST | --race N [--preliminary]] [--teams] [--special NAME] "
     "[--orc-curve natural|orc] [--rules 2021|2025] [--explain] [--format text|csv|json]",
     "series (or one race, or team) results of every group; NAME: classoverall, yardoverall, and with\n"
     "      --race handicapsonly, finishingtimes, coursespeed",
     trg::cli::runScore},
    {"check", "check FILE [--format text|json]",
     "what to mend before scoring, each with the entries concerned: duplicate sail numbers (nation and\n"
     "      number), entries without a sail number or in no group, boats without the yardstick or\n"
     "      certificate their group's method needs, groups without a method, races partly timed, finishes\n"
     "      before their start, result codes the engine does not know. Exit 0 when nothing is found, 1 when\n"
     "      something is",
     trg::cli::runCheck},
    {"race-export", "race-export FILE R [--unfinished] --out PATH",
     "race R's results (or with --unfinished its boats still to finish) as a race exchange file",
     trg::cli::runRaceExport},
    {"race-import", "race-import FILE R EXCHANGEFILE",
     "take the results of a race exchange file into race R; the file gets each taken line marked.\n"
     "      A line names its boat by TRGID, or with that field empty by its Sailno (with or without\n"
     "      nation); its result is Result, or where that is empty Result-Time (with Result-Day): a\n"
     "      place, a finish time or one of the codes {import-codes}\n"
     "      (ZFP, DPI and SCP are left alone: set them in the race window)",
     trg::cli::runRaceImport},
    {"finish", "finish FILE RACE SAILNO [TIME|CODE|PLACE] | SAILNO=RESULT... [--replace]",
     "take finishes as the race window does: the boat named by its sail number (with or without\n"
     "      nation and blanks; an ambiguous one is refused naming the boats), its finish time (hh:mm or\n"
     "      hh:mm:ss; no TIME: now, by the race window's corrected clock), its place (races scored by\n"
     "      place; none: the next) or a code ({finish-codes}); several boats as\n"
     "      SAILNO=RESULT pairs, all or none. A boat with a result is refused unless --replace; a finish\n"
     "      before the boat's start is taken with a warning",
     trg::cli::runFinish},
    {"start", "start FILE RACE TIME [--group ID]",
     "the race's start as a time of day (hh:mm or hh:mm:ss, with or without a date before it; without one\n"
     "      the stored date stays), or with --group the group's start offset after it (h:mm or h:mm:ss), as\n"
     "      the groups window's start-time grid stores them; boats then finishing before their start are named",
     trg::cli::runStart},
    {"cert-search",
     "cert-search RMSFILE... [--nat NAT] [--file-id ID] [--cert-no NO] [--sail SAILNO] [--name NAME] "
     "[--class CLASS]\n"
     "       [--format text|json]",
     "search ORC certificate files (.rms): certificate identity first, then sail number, then name and class;\n"
     "      with no criteria every certificate",
     trg::cli::runCertSearch},
    {"cert-apply",
     "cert-apply FILE ID RMSFILE [--nat NAT] [--file-id ID] [--cert-no NO] [--sail SAILNO] [--name NAME]\n"
     "       [--class CLASS]",
     "give entry ID the certificate of RMSFILE that the criteria find as cert-search finds it, as the\n"
     "      entry window's \"Apply\" does (several lines of one certificate: the newest); several\n"
     "      certificates are refused naming them. cert-refresh then keeps it current",
     trg::cli::runCertApply},
    {"irc-search", "irc-search LISTFILE TEXT [--format text|json]",
     "search an IRC certificate list for TEXT as certificate number, sail number and boat name (\"\" lists all)",
     trg::cli::runIrcSearch},
    {"yardstick-search", "yardstick-search TEXT [--format text|json]",
     "search the installation's yardstick table (yardstick/Talvongystdb.csv in the program folder) for TEXT\n"
     "      anywhere in a line (\"\" lists all)",
     trg::cli::runYardstickSearch},
    {"yardstick-import",
     "yardstick-import LISTFILE [--keyword K] [--separator SEP] [--from-line N] [--map FIELD[,FIELD]] [--replace]",
     "a published yardstick list into the installation's yardstick table under a keyword, as the yardstick\n"
     "      window's page \"Import\" takes it; every line must hold a yardstick number; files up to 16 MB",
     trg::cli::runYardstickImport},
    {"cert-refresh", "cert-refresh FILE [RMSFILE...] [--update-all]",
     "give every entry with ORC data the newest matching certificate of the files (default: the desktop\n"
     "      program's list of RMS files); prints the report",
     trg::cli::runCertRefresh},
    {"serve", "serve FILE [--port N] [--bind ADDR]",
     "the live results of the regatta on the club's network (phones, a notice-board screen at /board,\n"
     "      JSON at /api/results) until Ctrl+C; follows the desktop program's working copy",
     trg::cli::runServe},
    {"publish-site", "publish-site FILE --out DIR [--watch] [--after-write COMMAND] [--pdf]",
     "the live results as a static website for any web host or CDN: the pages, their style and script,\n"
     "      results.json and one JSON per group (results/N.json) into DIR; only files whose content\n"
     "      changed are written, each atomically; prints them. Reads the desktop program's working copy\n"
     "      while that has the file open",
     trg::cli::runPublishSite},
    {"course", "course FILE --group ID --race N [--format text|json]",
     "a group's stored course settings for one race: kind, method, wind, course lengths per mark and\n"
     "      the legs of a constructed course (set it with set and the keys of the course windows)",
     trg::cli::runCourse},
    {"gps-distance", "gps-distance LAT1 LON1 LAT2 LON2 [--format text|json]",
     "the great-circle distance in nautical miles; positions in decimal degrees (north and east\n"
     "      positive) or as \"N dd°mm.mmm'\" and \"E ddd°mm.mmm'\" (the letter also last, blanks or none);\n"
     "      \".\" or \",\" as decimal mark",
     trg::cli::runGpsDistance},
    {"gps-bearing", "gps-bearing LAT1 LON1 LAT2 LON2 [--format text|json]",
     "the course in degrees from the first position to the second", trg::cli::runGpsBearing},
    {"gps-destination", "gps-destination LAT LON DISTANCE COURSE [--format text|json]",
     "the end of a leg of DISTANCE nautical miles on COURSE degrees", trg::cli::runGpsDestination},
    {"import-text",
     "import-text FILE SOURCE [--separator SEP] [--qualifier C] [--map NAME[,NAME]...] [--from-line N]\n"
     "       [--update | --add-duplicates]",
     "a new entry from every line of a delimited text file, its columns named by --map (default: the\n"
     "      file's own header row, else the column names the import window saved); a boat entered\n"
     "      already or given twice refuses the import; files up to 16 MB",
     trg::cli::runImportText},
    {"import-trg", "import-trg FILE OTHER.trg [--entry ID]...",
     "copy the entries of another regatta file (or the ones named), without their results, fees and groups;\n"
     "      files up to 16 MB",
     trg::cli::runImportTrg},
    {"import-portal-export", "import-portal-export FILE SOURCE [--new-only]",
     "entries from the regional portal's export: new ones added, those imported before updated;\n"
     "      files up to 16 MB",
     trg::cli::runImportPortalExport},
    {"import-entry-file", "import-entry-file FILE ENTRYFILE [--yes]",
     "entries from the regatta portal's entry file: new ones added, those imported before updated;\n"
     "      the portal event ID is stored; files up to 16 MB",
     trg::cli::runImportEntryFile},
    {"import-swiss", "import-swiss FILE SOURCE.xml [--yes]",
     "the Swiss federation's registration file; an earlier import is replaced only with --yes;\n"
     "      files up to 16 MB",
     trg::cli::runImportSwiss},
    {"import-blw", "import-blw FILE SERIES.blw [--yes]",
     "a Sailwave series file into a new or empty regatta (--yes: added to its entries): competitors,\n"
     "      fleets (else classes) as groups, races, results and codes, discards; the report says how\n"
     "      codes were scored and for how many competitors `score` agrees with the file's standings;\n"
     "      files up to 16 MB",
     trg::cli::runImportBlw},
    {"export-blw", "export-blw FILE --out SERIES.blw [--group ID]...",
     "the regatta (or its groups named) as a Sailwave series file with results and standings", trg::cli::runExportBlw},
    {"club-search", "club-search TEXT [--format text|json]",
     "clubs of the club database whose number, abbreviation or name holds TEXT", trg::cli::runClubSearch},
    {"club-import", "club-import CLUBFILE [--database NAME] [--replace]",
     "a tab-separated club file (number, abbreviation, name; Austria: number, name, abbreviation) as one\n"
     "      database of the club database, which club-search and the entry window's club look-up read;\n"
     "      files up to 16 MB",
     trg::cli::runClubImport},
    {"export-federation", "export-federation FILE [--group ID] [--title NAME] [--out PATH]",
     "the series result as the federation's XML file, from the master data or one scoring group;\n"
     "      prints the path (default: the folder oesv of the program folder)",
     trg::cli::runExportFederation},
    {"assign",
     "assign FILE --group ID [--low X] [--high Y] [--add all|alone|none] [--remove all|none] [--boat-type TEXT]\n"
     "       [--club TEXT] [--certificate any|orcint|club] [--racer-cruiser any|cruiser|racer] [--rating gph|cdl]\n"
     "       [--yes] [--dry-run]",
     "the automatic group assignment: entries into the group by its rating range (grenzeLo, grenzeHi),\n"
     "      certificate, boat type and club, and the others out of it; prints the log. A run that puts a\n"
     "      boat into two start groups of different start times in a race with results is refused (exit 2)",
     trg::cli::runAssign},
    {"split-fleets",
     "split-fleets FILE --by entries|results|gold-silver --group ID... [--order zigzag|loop] [--gold N]\n"
     "       [--source-group ID] [--races LIST] [--sort ITEM] [--yes]",
     "deal the entry list or the series result into two to six scoring groups (gold-silver: two,\n"
     "      places 1 to N in the first); prints a line per boat",
     trg::cli::runSplitFleets},
    {"federation-classes", "federation-classes FILE [--format text|json]",
     "the federation's boat classes, asked with the account of FILE (\"OeSV_Account\", \"OeSV_PW\") from the\n"
     "      FederationUrl of trg.ini's [Network] section, as every federation command",
     trg::cli::runFederationClasses},
    {"federation-yardsticks", "federation-yardsticks FILE [--format text|json]",
     "the federation's yardstick numbers (deep water and lake)", trg::cli::runFederationYardsticks},
    {"federation-calendar", "federation-calendar FILE [--format text|json]",
     "the federation's regatta calendar from 2024-01-01 (prints only, writes no file)",
     trg::cli::runFederationCalendar},
    {"federation-person", "federation-person FILE FIRSTNAME SURNAME [--format text|json]",
     "the federation's members of that name (\"\" for none; 3 characters at least)", trg::cli::runFederationPerson},
    {"federation-take", "federation-take FILE CALENDAR-ID [--group ID]",
     "take a regatta of the federation's calendar over, as the federation window does: its number, name,\n"
     "      club, days and class into the master data (and the regatta type by its type) or into one scoring\n"
     "      group; the calendar is asked with the account of FILE, else read from the offline calendar\n"
     "      oesv/OeSVKalender.csv of the program folder; only regattas of the own club (\"Zentral_Verbandsclub\")",
     trg::cli::runFederationTake},
    {"federation-send", "federation-send FILE RESULTFILE",
     "send a federation result file to the federation; a file without a federation regatta number\n"
     "      (<RH_No>NULL</RH_No>) is refused",
     trg::cli::runFederationSend},
    {"portal-account", "portal-account FILE [--login NAME] [--event ID]",
     "store the regatta portal's login, password and event ID as the list window's send panel does; the\n"
     "      password comes from TRG_PORTAL_PASSWORD or standard input (unechoed on a terminal; Enter keeps the\n"
     "      stored one), never from the command line; prints the account with the password masked",
     trg::cli::runPortalAccount},
    {"history",
     "history FILE [--race N] [--entry ID | --sail SAILNO] [--since TIME] [--since-publish] [--format text|json]",
     "the change list of the result journal (FILE.trg.journal): each change set with its number, time,\n"
     "      user, host and source, and every item it changed (\"AUT 4128, Wettfahrt 4: Zielzeit 14:52:10 ->\n"
     "      14:52:40\"); passwords as ********",
     trg::cli::runHistory},
    {"restore", "restore FILE --to CHANGESET",
     "bring the regatta back to its state after a change set of the journal (its number in history), as a\n"
     "      new change set; the file is then byte for byte as it was after that set",
     trg::cli::runRestore},
    {"publish", "publish FILE [--group ID]... [--races LIST] [--title NAME]",
     "send the series result to the regatta portal: the page as trg-cli list --list series writes it, the\n"
     "      portal's result file in ~/RaceOffice, the upload to PortalUrl of trg.ini's [Network] section with\n"
     "      the login, password and event ID of FILE; prints the file and the HTTP status",
     trg::cli::runPublish},
};

// Where an option goes: a switch, a value, or a value that may be repeated.
using Target = std::variant<bool Invocation::*, QString Invocation::*, QStringList Invocation::*>;

// The one table of options. `appliesTo` names the commands that take an
// option; "list:KIND" names one kind of list (`--list KIND`), "list" every
// kind. An option given to any other command is refused.
struct Option {
  // The full spelling with both dashes. main compares each argument starting with "--" against it
  // exactly, so neither abbreviations nor a "--name=value" form is recognised.
  const char* name;
  // Read only by printOption for the help's head. Whether the option consumes the next argument
  // follows from target alone.
  const char* value;  // the value's name in the help; nullptr for a switch
  // A bool member is set to true and consumes nothing. A QString member takes the next argument
  // and may be given once. A QStringList member appends the next argument each time the option
  // appears.
  Target target;
  // Space-separated command names and "list:KIND" entries, read by applies. A bare "list" matches
  // every list kind, and empty parts between words are skipped.
  const char* appliesTo;
  // Lines break at \n as written. A text holding a {placeholder} is instead filled from core
  // tables and wrapped again by helpLines.
  const char* help;
  // Its first word must name an option. The whole text is suggested after a refusal only where
  // that option applies. For example, --csv given to score suggests "--format csv", because
  // --format applies to score.
  const char* instead = nullptr;  // what to write where this option does not apply but that one does
};

// Joined as string literals into appliesTo: every result list kind, leaving out entries and
// kangaroo, whose options name them one by one.
#define TRG_RESULT_LISTS "list:finish list:race list:series list:handicap list:scratch list:team list:press"
// The commands that write the regatta file. Both --force and --note use this macro, so they stay
// valid for exactly the same set.
#define TRG_WRITE_COMMANDS                                                                                            \
  "set entry-new entry-delete group-new group-delete race-copy race-delete race-import cert-refresh import-text "     \
  "import-trg import-portal-export import-entry-file import-swiss assign split-fleets federation-take portal-account" \
  " finish start cert-apply import-blw race-final decision restore"

// The help follows this table's order, and optionNamed takes the first match, so names must stay
// unique. main refuses any "--" word not found here before checkInvocation runs, which is why that
// function may dereference optionNamed's result. -h, --help and --version are not rows: main
// matches them first.
const Option kOptions[] = {
    {"--force", nullptr, &Invocation::force, TRG_WRITE_COMMANDS,
     "write even while the file is open in the desktop program; before it next saves or flushes,\n"
     "the desktop program takes the change into its open regatta, and where it changed the same\n"
     "key itself it asks which value to keep"},
    {"--group", "ID", &Invocation::groups,
     "entries score course export-federation export-blw publish assign split-fleets federation-take start race-final "
     "list:entries " TRG_RESULT_LISTS,
     "only this scoring group (repeatable); assign: the group to assign to; split-fleets: the\n"
     "target groups, in order; federation-take: the group the calendar entry goes into; start:\n"
     "the group whose start offset is set; race-final: the group whose race is marked"},
    {"--sort", "ITEM[,ITEM]", &Invocation::sort, "entries split-fleets list:entries",
     "sort by the list window's sort items, in any letter case: Nat+Segelnr, Segelnr,\n"
     "Steuermann/-frau, Bootsklasse, Bootsname, Startnr, Mclub, Meldedatum, Ranglsitenpunkte,\n"
     "Team, YS, YS-ÖSV, B.A.Z., TCF, ORCInt GP, ORCInt ILC, ORC GP, TCC, DH ToD, DH ToT,\n"
     "Catstick LW (entries also takes key names: SegelNr, Steuermann, ...)"},
    {"--descending", nullptr, &Invocation::descending, "entries", "sort the other way round"},
    {"--search", "TEXT", &Invocation::search, "entries", "only entries holding every word of TEXT"},
    {"--races", "LIST", &Invocation::races, "entries score publish split-fleets list:series list:team list:press",
     "these races ('1..3, 5'); entries: sailing one of them; score: without it the races\n"
     "sailed so far"},
    {"--race", "N", &Invocation::race,
     "score course decision history list:entries list:finish list:race list:handicap list:scratch list:kangaroo",
     "one race instead of the series; list: the race listed; decision: the race decided; history:\n"
     "only changes of this race"},
    {"--preliminary", nullptr, &Invocation::preliminary, "score",
     "boats without a finish are still racing (with --race)"},
    {"--teams", nullptr, &Invocation::teams, "score", "team results"},
    {"--explain", nullptr, &Invocation::explain, "score",
     "each race score that is more than its place explained below its table (JSON carries them\n"
     "always, as \"explain\")"},
    {"--special", "NAME", &Invocation::special, "score", "a special calculation (see score)"},
    {"--orc-curve", "CURVE", &Invocation::orcCurve, "score",
     "the ORC performance curve for this call instead of the regatta's: natural (the program's\n"
     "own spline) or orc (as the rating authority draws it)"},
    {"--rules", "YEAR", &Invocation::rules, "score",
     "the racing rules for this call instead of the regatta's: 2021 (scoring penalties in\n"
     "places) or 2025 (in points, rule 44.3(c))"},
    {"--format", "FORMAT", &Invocation::format,
     "score cert-search irc-search yardstick-search course gps-distance gps-bearing gps-destination club-search "
     "federation-classes federation-yardsticks federation-calendar federation-person check decision decisions "
     "history",
     "text (default), csv (score only) or json", "--csv"},
    {"--list", "NAME", &Invocation::list, "list", "the list to write (see list)"},
    {"--language", "LANG", &Invocation::language, "list serve publish-site",
     "the language of the pages' words: de (default, as the list window writes them) or en"},
    {"--csv", nullptr, &Invocation::csv, "list", "write CSV instead of the HTML page", "--format csv"},
    {"--pdf", nullptr, &Invocation::pdf, "list publish-site",
     "write the list as the list window prints it, as a PDF (no display needed; the paper is\n"
     "trg.ini's [Drucken] Papier: A4 by default, or Letter); publish-site: the series and each\n"
     "race printed so into DIR/pdf, listed on pdf/index.html"},
    {"--title", "NAME", &Invocation::title, "publish export-federation list:race list:series",
     "the list name of the heading and of the portal and federation files, one the list window\n"
     "offers: {list-names} (default: the one the list window keeps)"},
    {"--boats", "N", &Invocation::boats, "list:press",
     "the boats per group the press report names, 1 to 999 (default 3, as the list window's\n"
     "\"Teilnehmer\")"},
    {"--unfinished", nullptr, &Invocation::unfinished, "race-export", "the boats of the race still to finish"},
    {"--fees", nullptr, &Invocation::fees, "entries", "add the entry fee due under the fee rules"},
    {"--out", "PATH", &Invocation::out, "list race-export export-federation export-blw publish-site decisions",
     "where to write (list: default tempM.html for entry lists, else tempE.html,\n"
     "in the program folder; with --pdf tempM.pdf or tempE.pdf; publish-site: the site's\n"
     "folder, required)"},
    {"--watch", nullptr, &Invocation::watch, "publish-site",
     "keep the folder current: publish again after each change of the file, until Ctrl+C"},
    {"--after-write", "COMMAND", &Invocation::afterWrite, "publish-site",
     "run COMMAND through /bin/sh in DIR after each update that changed files (an rsync to the\n"
     "club's web space, say); its output is printed, a failure reported and the watch goes on"},
    {"--columns", "NAME[,NAME]", &Invocation::columns,
     "list:entries list:kangaroo list:finish list:race list:series list:handicap list:scratch list:team",
     // The names come from the list options' table (see printOption).
     "entry list columns instead of the stored ones: {entry-columns} (\"signature\" is the\n"
     "signature list \"Haftungsausschluss\"); result lists: the same names of their columns\n"
     "({result-columns}), after rank and sail number in the order given; rank, results\n"
     "and totals always stay"},
    {"--duration", "MIN", &Invocation::duration, "list:kangaroo", "race duration in minutes (default: trg.ini KDauer)"},
    {"--start", "HH:MM:SS", &Invocation::start, "list:kangaroo",
     "start time of the slowest boat (default: trg.ini KStart)"},
    {"--zero-yardstick", "YS", &Invocation::zeroYardstick, "list:kangaroo",
     "yardstick of the zero boat (default: trg.ini KNullboot, 100)"},
    {"--provisional", nullptr, &Invocation::provisional, "list:kangaroo",
     "the federation's yardsticks (\"YS provisorisch (600)\"); the zero boat is then\n"
     "the greatest of them"},
    {"--keep-zero-boat", nullptr, &Invocation::keepZeroBoat, "list:kangaroo", "the start time is the zero boat's"},
    {"--seconds", nullptr, &Invocation::seconds, "list:kangaroo", "start times as hh:mm:ss instead of hh:mm"},
    {"--nat", "NAT", &Invocation::nat, "cert-search cert-apply",
     "the certificate's nation (with --file-id or --cert-no)"},
    {"--file-id", "ID", &Invocation::fileId, "cert-search cert-apply", "the certificate's file ID"},
    {"--cert-no", "NO", &Invocation::certNo, "cert-search cert-apply", "the certificate number"},
    {"--sail", "SAILNO", &Invocation::sail, "cert-search cert-apply decision history",
     "a sail number or part of one; decision: the boat's sail number, with or without nation;\n"
     "history: the boat of this sail number (nation optional)"},
    {"--hearing", "NO", &Invocation::hearing, "decision", "the jury's hearing number (required)"},
    {"--code", "CODE", &Invocation::code, "decision", "the result code the jury gives"},
    {"--points", "P", &Invocation::points, "decision",
     "a penalty of P points (DPI); with --redress c the points given"},
    {"--redress", "KIND", &Invocation::redress, "decision",
     "redress (RDG): a (average of all races), b (of the races before) or c (--points P)"},
    {"--preview", nullptr, &Invocation::preview, "decision", "show the decision's effect and change nothing"},
    {"--reopen", "REASON", &Invocation::reopen,
     "set finish race-import race-delete race-copy start race-final decision",
     "change results of a race marked final, which makes it provisional again; the reason goes\n"
     "with the change"},
    {"--name", "NAME", &Invocation::name, "cert-search cert-apply group-new",
     "cert-search, cert-apply: a boat name or part of one; group-new: the group's name (required)"},
    {"--method", "METHOD", &Invocation::method, "group-new",
     // The names come from the groups window's list (see helpLines).
     "the group's scoring method, one the regatta's settings offer: {scoring-methods}\n"
     "(default: Class in a class-only regatta, else Yardstick). A handicap method is offered\n"
     "while its switch is Y, ticked in the settings window or set with trg-cli set FILE\n"
     "STAMMDATEN KEY 0 IDX2 Y: {method-switches}"},
    {"--class", "CLASS", &Invocation::boatClass, "cert-search cert-apply", "a boat class or part of one"},
    {"--port", "N", &Invocation::port, "serve", "the port to listen on (default 8080; 0: any free port)"},
    {"--bind", "ADDR", &Invocation::bind, "serve", "the address to listen on (default: every interface)"},
    {"--separator", "SEP", &Invocation::separator, "import-text yardstick-import",
     "tab, comma, semicolon or space (default: import-text the one the import window saved,\n"
     "yardstick-import tab)"},
    {"--qualifier", "C", &Invocation::qualifier, "import-text",
     "the text qualifier: a cell that begins with it runs to its closing one, separators\n"
     "inside included; \"none\" for none (default: the saved one, else the double quote)"},
    {"--map", "NAME[,NAME]", &Invocation::map, "import-text yardstick-import",
     // The names come from the text import's table (see helpLines).
     "the names of the file's columns, in order, any letter case: {text-columns}; or their\n"
     "English names: {text-columns-english}; - for a column not imported. yardstick-import: the\n"
     "table's fields the columns fill, in this order, each once: {yardstick-fields} (default: all five)"},
    {"--from-line", "N", &Invocation::fromLine, "import-text yardstick-import",
     "the first line that holds data (default import-text 1, yardstick-import the one the\n"
     "yardstick window last used, 2 at first)"},
    {"--update", nullptr, &Invocation::update, "import-text",
     "a row of a boat entered already (same nation and sail number) updates that entry\n"
     "with the row's values that are not empty"},
    {"--add-duplicates", nullptr, &Invocation::addDuplicates, "import-text",
     "import the rows of boats entered already, or given twice in the file, as new entries"},
    {"--entry", "ID", &Invocation::entries, "import-trg history",
     "import-trg: only this entry of the other file (repeatable); history: only changes of\n"
     "this entry"},
    {"--since", "TIME", &Invocation::since, "history",
     "only change sets from then on: 2026-06-14T09:00 (local, or with Z or an offset), a\n"
     "date, or hh:mm for today"},
    {"--since-publish", nullptr, &Invocation::sincePublish, "history",
     "only change sets after the last publish, printed list or live start"},
    {"--to", "CHANGESET", &Invocation::to, "restore", "the change set whose state is restored (required)"},
    {"--note", "TEXT", &Invocation::note, TRG_WRITE_COMMANDS,
     "a note kept with the change in the journal (a hearing number, a reason)"},
    {"--new-only", nullptr, &Invocation::newOnly, "import-portal-export",
     "only lines not imported before (\"nur Neu\")"},
    {"--yes", nullptr, &Invocation::yes, "import-entry-file import-swiss import-blw assign split-fleets",
     "answer the window's Yes/No question with Yes (split-fleets: take the target groups\n"
     "out of every entry first; import-blw: add to a regatta with entries)"},
    {"--dry-run", nullptr, &Invocation::dryRun, "assign",
     "print what the run would do (boats in, out, with results, start conflicts) and change nothing"},
    {"--low", "X", &Invocation::low, "assign", "store X as the group's lower bound first (\"\": none)"},
    {"--high", "Y", &Invocation::high, "assign", "store Y as the group's upper bound first (\"\": none)"},
    {"--add", "CHOICE", &Invocation::add, "assign",
     "all (default): every matching entry; alone: only entries in no other group; none"},
    {"--remove", "CHOICE", &Invocation::remove, "assign", "all (default): take every other entry out; none"},
    {"--boat-type", "TEXT", &Invocation::boatType, "assign", "only boat classes holding TEXT"},
    {"--club", "TEXT", &Invocation::club, "assign", "only entries whose club number or abbreviation holds TEXT"},
    {"--certificate", "KIND", &Invocation::certificate, "assign",
     "ORC and IMS groups: any (default), orcint or club certificates"},
    {"--racer-cruiser", "KIND", &Invocation::racerCruiser, "assign",
     "ORC and IMS groups: any (default), cruiser or racer (ORCint \"Imsbrief_YachtTyp\")"},
    {"--rating", "VALUE", &Invocation::rating, "assign", "ORC and IMS groups: compare gph (default) or cdl"},
    {"--by", "SOURCE", &Invocation::by, "split-fleets",
     "entries (the entry list as list --list entries builds it), results (the series\n"
     "result) or gold-silver (by place)"},
    {"--order", "ORDER", &Invocation::order, "split-fleets", "zigzag (1-2-3 1-2-3, default) or loop (1-2-3 3-2-1)"},
    {"--gold", "N", &Invocation::gold, "split-fleets", "gold-silver: the boats in gold (places 1 to N)"},
    {"--source-group", "ID", &Invocation::sourceGroup, "split-fleets",
     "the group whose entries or series result is dealt (default: all entries)"},
    {"--show-secrets", nullptr, &Invocation::showSecrets, "get dump",
     "show the passwords (\"OeSV_PW\", the portal's \"TalvoUserName\" (2,0)) instead of ********"},
    {"--login", "NAME", &Invocation::login, "portal-account", "the login at the regatta portal"},
    {"--event", "ID", &Invocation::event, "portal-account", "the regatta's event ID at the regatta portal"},
    {"--replace", nullptr, &Invocation::replace, "finish yardstick-import club-import",
     "replace what is stored already: finish: the boat's result in the race (the other boats\n"
     "stay where they are); yardstick-import: the lines of the keyword; club-import: the\n"
     "database's clubs"},
    {"--keyword", "K", &Invocation::keyword, "yardstick-import",
     "the keyword the lines are kept under (default: the list's file name without folder\n"
     "and extension)"},
    {"--database", "NAME", &Invocation::database, "club-import",
     "Germany, Austria, Switzerland or IndividualFile (default: IndividualFile, the club\n"
     "database window's own list)"},
    {"--update-all", nullptr, &Invocation::updateAll, "cert-refresh",
     "apply every matching certificate, not only newer ones (the last one in file order stays)"},
};

#undef TRG_RESULT_LISTS
#undef TRG_WRITE_COMMANDS

// A linear search over the table. The result is null when no row matches, which main reports as an
// unknown command.
const Command* commandNamed(const QString& name) {
  const auto command = std::find_if(std::begin(kCommands), std::end(kCommands),
                                    [&](const Command& c) { return name == QLatin1String(c.name); });
  return command == std::end(kCommands) ? nullptr : &*command;
}

// The same linear search over kOptions, with null for an unknown spelling.
const Option* optionNamed(const QString& name) {
  const auto option = std::find_if(std::begin(kOptions), std::end(kOptions),
                                   [&](const Option& o) { return name == QLatin1String(o.name); });
  return option == std::end(kOptions) ? nullptr : &*option;
}

// Whether `option` applies to `command`; for a list of a known kind to that
// kind, for an unknown kind (reported by the command) to any kind.
bool applies(const Option& option, const Command& command, const QString& list) {
  // For the list command the prefix is "list:". For any other command, say score, it is "score:",
  // which no appliesTo uses, so only the exact command name can match.
  const QString prefix = QLatin1String(command.name) + u':';
  // An empty or unknown kind matches any "list:" entry, so the option passes here and runList
  // reports the bad kind itself. printUsage relies on this, passing no kind so that list's usage
  // shows every kind's options. Example: --boats ("list:press") with --list series is refused, but
  // with --list press it applies.
  const bool knownList = trg::core::ListRequestNames().contains(list);
  for (const QString& name : QString::fromLatin1(option.appliesTo).split(u' ', Qt::SkipEmptyParts)) {
    if (name == QLatin1String(command.name) || (knownList ? name == prefix + list : name.startsWith(prefix))) {
      return true;
    }
  }
  return false;
}

// The positional arguments a command takes: the words of its synopsis
// before the first option.
int maxArguments(const Command& command) {
  // Only the synopsis' first line is read, and its first word, the command name, is dropped before
  // counting.
  int count = 0;
  for (const QString& word : QString::fromLatin1(command.synopsis).section(u'\n', 0, 0).split(u' ').mid(1)) {
    // The first option word ends the positional part, so nothing after it is counted, even
    // bracketed words.
    if (word.startsWith(u'-') || word.startsWith(u"[-")) {
      break;
    }
    // "finish FILE RACE SAILNO [TIME|CODE|PLACE] | SAILNO=RESULT..." counts FILE, RACE, SAILNO,
    // the bracket and the bar, then reaches the pair form and allows any number of arguments.
    if (word.contains(u"...")) {
      return std::numeric_limits<int>::max();  // "RMSFILE...": as many as given
    }
    // Optional words count too, so the result is a maximum: "get FILE ID KEY [IDX1 [IDX2]]" allows
    // five. Too few arguments are left for the command to report.
    ++count;
  }
  return count;
}

// The yardstick table's fields: the window's name and the JSON key.
QString yardstickFieldNames() {
  QStringList names;
  // The table's first column is left out. Each other column shows as its heading with its key in
  // brackets, and the entries are joined by commas.
  for (const trg::core::YardstickColumn& column : trg::core::YardstickColumns().subspan(1)) {
    names.append(column.heading.toString() + QStringLiteral(" (") + column.key.toString() + u')');
  }
  return names.join(QStringLiteral(", "));
}

// The help of an option as lines; the column names of "--columns" are filled
// in from the list options and the text wrapped again.
QStringList helpLines(const Option& option) {
  // The width of a refilled help text's lines, not counting the 27 columns of indent and head that
  // printOption puts before each line.
  constexpr qsizetype kWidth = 88;
  QString help = QString::fromUtf8(option.help);
  // Without a placeholder the hand-made line breaks are kept and the text is not rewrapped.
  if (!help.contains(u'{')) {
    return help.split(u'\n');
  }
  // With a placeholder, the breaks become blanks so that the filled-in names and the rest of the
  // text wrap as one paragraph.
  help.replace(u'\n', u' ');
  help.replace(QStringLiteral("{entry-columns}"), trg::core::EntryColumnNames().join(QStringLiteral(", ")));
  help.replace(QStringLiteral("{result-columns}"), trg::core::ResultColumnNames().join(QStringLiteral(", ")));
  help.replace(QStringLiteral("{text-columns}"),
               trg::core::TextColumnNames(trg::core::Language::German).join(QStringLiteral(", ")));
  // Each list name is put in double quotes, and the names are separated by comma and blank.
  help.replace(QStringLiteral("{list-names}"), u'"' + trg::core::ListNameTexts().join(QStringLiteral("\", \"")) + u'"');
  help.replace(QStringLiteral("{scoring-methods}"), trg::core::ScoringMethodNames().join(QStringLiteral(", ")));
  help.replace(QStringLiteral("{yardstick-fields}"), yardstickFieldNames());
  // Each switch appears as "METHOD KEY 0 IDX2", the words the --method help tells the user to give
  // trg-cli set after STAMMDATEN. The first arg call fills %1 and %2, and the second fills %3.
  QStringList methodSwitches;
  for (const trg::core::ScoringMethodSwitch& methodSwitch : trg::core::ScoringMethodSwitches()) {
    methodSwitches.append(
        QStringLiteral("%1 %2 0 %3").arg(methodSwitch.method, methodSwitch.key).arg(methodSwitch.idx2));
  }
  help.replace(QStringLiteral("{method-switches}"), methodSwitches.join(QStringLiteral(", ")));
  // The earlier replacement of {text-columns} leaves this placeholder intact, because that one
  // needs its closing brace right after "columns".
  help.replace(QStringLiteral("{text-columns-english}"),
               trg::core::TextColumnNames(trg::core::Language::English).join(QStringLiteral(", ")));
  // Greedy wrapping: a word opens a new line when the blank plus the word would carry the current
  // line past kWidth. For example, a line of 85 and a word of 5 would give 91. A word longer than
  // kWidth on an empty line stays there whole, so no line is left empty.
  QStringList lines{QString()};
  for (const QString& word : help.split(u' ', Qt::SkipEmptyParts)) {
    if (!lines.last().isEmpty() && lines.last().size() + 1 + word.size() > kWidth) {
      lines.append(QString());
    }
    lines.last() += (lines.last().isEmpty() ? QString() : QStringLiteral(" ")) + word;
  }
  return lines;
}

void printOption(std::FILE* out, const Option& option) {
  // The head is the name, plus a blank and the value's name where one is shown: "--out PATH", but
  // just "--pdf".
  const QString head = QLatin1String(option.name) + (option.value ? u' ' + QLatin1String(option.value) : QString());
  const QStringList lines = helpLines(option);
  // The head is padded to 24 columns; a longer head pushes the text right instead of being cut.
  // Later lines get a blank head so they line up under the first.
  std::fprintf(out, "  %-24s %s\n", qPrintable(head), qPrintable(lines.first()));
  for (const QString& line : lines.mid(1)) {
    std::fprintf(out, "  %-24s %s\n", "", qPrintable(line));
  }
}

// A command's summary with the codes race-import and finish take filled in.
QString summaryText(const Command& command) {
  // Each placeholder is filled from the core's own code table, so the help names what the commands
  // accept. The decision codes leave out the first entry of their table.
  return QString::fromUtf8(command.summary)
      .replace(QStringLiteral("{import-codes}"), trg::core::ExchangeImportCodes().join(QStringLiteral(", ")))
      .replace(QStringLiteral("{finish-codes}"), trg::core::TypedFinishCodes().join(QStringLiteral(", ")))
      .replace(QStringLiteral("{decision-codes}"), trg::core::DecisionCodes().mid(1).join(QStringLiteral(", ")));
}

void printUsage(std::FILE* out, const Command& command) {
  // The synopsis is printed as written, extra lines included. Then come the options that apply
  // when no list kind is given, so every list kind's options appear under list.
  std::fprintf(out, "Usage: trg-cli %s\n  %s\n", command.synopsis, qPrintable(summaryText(command)));
  bool any = false;
  for (const Option& option : kOptions) {
    if (applies(option, command, {})) {
      // The heading goes out once, before the first option that applies; a command with no options
      // prints no Options section.
      std::fputs(any ? "" : "\nOptions:\n", out);
      any = true;
      printOption(out, option);
    }
  }
}

// The full help: every command with its filled-in summary, then every option whatever it applies
// to, then the exit statuses.
void printHelp() {
  std::puts(
      "Usage: trg-cli COMMAND [ARGUMENTS] [OPTIONS]\n"
      "       trg-cli help COMMAND     (or trg-cli COMMAND --help): one command's usage\n"
      "       trg-cli --version\n");
  std::puts("Commands:");
  for (const Command& command : kCommands) {
    std::printf("  %s\n      %s\n", command.synopsis, qPrintable(summaryText(command)));
  }
  std::puts("\nOptions (each only with the commands named above):");
  for (const Option& option : kOptions) {
    printOption(stdout, option);
  }
  // -h, --help and --version are matched in main before the table is consulted, so their lines are
  // written here by hand.
  std::puts("  -h, --help               this text, or with a command its usage");
  std::puts("  --version                the program's version");
  std::puts(
      "\nExit status: 0 done; 1 the command ran but the regatta holds errors it reported, or a write or\n"
      "transfer failed, or the federation refused the account; 2 bad arguments or bad input (a federation\n"
      "search text too short included), with nothing changed.");
}

// The message goes out through printErrorLine, followed by the synopsis and a pointer to the
// command's help on stderr; the result is the usage status.
int refuse(const Command& command, const QString& message) {
  trg::cli::printErrorLine(u"trg-cli "_qs + QLatin1String(command.name) + u": "_qs + message);
  std::fprintf(stderr, "Usage: trg-cli %s\n(trg-cli help %s describes its options)\n", command.synopsis, command.name);
  return trg::cli::kExitUsage;
}

// Refuses options that do not apply to the command and arguments it does not take.
std::optional<int> checkInvocation(const Command& command, const QStringList& given, const Invocation& invocation) {
  // main puts only names found in kOptions into given, so this dereference never meets null. A
  // repeatable option given twice is in given twice and is checked twice, with the same outcome
  // both times.
  for (const QString& name : given) {
    const Option& option = *optionNamed(name);
    // Checked against the --list kind given, so an option of one list kind is refused for another
    // kind.
    if (applies(option, command, invocation.list)) {
      continue;
    }
    QString where = QLatin1String(command.name);
    // The place named includes the list kind, as in "option --boats does not apply to list --list
    // series".
    if (!invocation.list.isEmpty()) {
      where += u" --list "_qs + invocation.list;
    }
    QString message = QStringLiteral("option %1 does not apply to %2").arg(name, where);
    // A suggestion is made only when its first word names an option that applies here. For
    // example, --format given to list suggests "--csv", while --csv given to score suggests
    // "--format csv".
    const Option* instead =
        option.instead ? optionNamed(QString::fromLatin1(option.instead).section(u' ', 0, 0)) : nullptr;
    if (instead != nullptr && applies(*instead, command, invocation.list)) {
      message += QStringLiteral("; use %1").arg(QLatin1String(option.instead));
    }
    // The first option that does not apply ends the check; any later ones go unreported.
    return refuse(command, message);
  }
  // Only the upper bound is checked here. arguments holds the command's own arguments, because
  // main has already taken the name off. For example, "entry-delete FILE ID X" exceeds two and
  // names X, the first extra argument.
  if (invocation.arguments.size() > maxArguments(command)) {
    return refuse(command,
                  QStringLiteral("unexpected argument \"%1\"").arg(invocation.arguments[maxArguments(command)]));
  }
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  // A PDF comes from the web engine, which needs the application object of
  // the PDF module; every other call keeps the plain one and loads nothing more.
  QString pdfModuleError;
  std::unique_ptr<QCoreApplication> app;
  // argv is scanned before any application object exists, because the kind of object must be
  // chosen when it is constructed. Only the exact word "--pdf" counts, wherever it stands.
  if (std::any_of(argv + 1, argv + argc, [](const char* argument) { return std::strcmp(argument, "--pdf") == 0; })) {
    // MakePrintingApplication may return nothing and put its reason in pdfModuleError. The plain
    // object below is then made instead, and runList reports the reason only when a PDF is asked
    // for.
    app = trg::core::MakePrintingApplication(argc, argv, pdfModuleError);
  }
  if (!app) {
    app = std::make_unique<QCoreApplication>(argc, argv);
  }
  // The reporter lives on main's stack for the whole run, and invocation is built with it; list
  // passes it on to its writers for their messages.
  trg::cli::QuotingReporter reporter;
  Invocation invocation{.reporter = reporter};
  // Carried in the invocation so the command, not main, decides whether a missing printing module
  // matters.
  invocation.pdfModuleError = pdfModuleError;
  // An alias: positional words go straight into invocation.arguments. Taking the command name off
  // below leaves the command's own arguments starting at index 0.
  QStringList& positional = invocation.arguments;
  QStringList given;  // the options given, in order, each once
  bool help = false;
  // Qt's decoded argument strings, without the program path.
  const QStringList arguments = QCoreApplication::arguments().mid(1);
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    // Help is only remembered here, not acted on, so the command word is still found and its own
    // usage can be printed.
    if (argument == u"-h" || argument == u"--help") {
      help = true;
      continue;
    }
    // --version prints and returns at once. Arguments before it have already been read, so an
    // unknown option there fails first; later arguments are not looked at.
    if (argument == u"--version") {
      std::printf("trg-cli %s\n", trg::core::kProgramVersion);
      return trg::cli::kExitOk;
    }
    // Every word not starting with two dashes is positional, so a negative coordinate such as
    // -47.5, or a single dash, passes as an argument.
    if (!argument.startsWith(u"--")) {
      positional.append(argument);
      continue;
    }
    // An unknown option ends the run before the command is even known, so the message points to
    // the general help.
    const Option* option = optionNamed(argument);
    if (option == nullptr) {
      std::fprintf(stderr, "trg-cli: unknown option %s (see trg-cli --help)\n", qPrintable(argument));
      return trg::cli::kExitUsage;
    }
    const bool repeatable = std::holds_alternative<QStringList Invocation::*>(option->target);
    // Repeating a switch or a single-value option is refused. A QStringList option is appended
    // each time, so it also enters given more than once.
    if (given.contains(argument) && !repeatable) {
      std::fprintf(stderr, "trg-cli: option %s given twice\n", qPrintable(argument));
      return trg::cli::kExitUsage;
    }
    given.append(argument);
    // A switch consumes no argument. A value option takes the very next argument whatever it looks
    // like, so "--code -" and "--points -3" work, and "--title --pdf" makes "--pdf" the title.
    if (const auto* flag = std::get_if<bool Invocation::*>(&option->target)) {
      invocation.*(*flag) = true;
    } else if (i + 1 >= arguments.size()) {
      std::fprintf(stderr, "trg-cli: option %s needs a value\n", qPrintable(argument));
      return trg::cli::kExitUsage;
    } else if (const auto* value = std::get_if<QString Invocation::*>(&option->target)) {
      invocation.*(*value) = arguments[++i];
    } else {
      (invocation.*std::get<QStringList Invocation::*>(option->target)).append(arguments[++i]);
    }
  }
  // "help list" becomes the usage of list, and plain "help" becomes the full help. With two or
  // more words after it, "help" stays and is later rejected as an unknown command.
  if (!positional.isEmpty() && positional.first() == u"help" && positional.size() <= 2) {
    help = true;
    positional.removeFirst();
  }
  // With no command the full help is printed. The status is OK when help was asked for, and the
  // usage status otherwise, as for trg-cli alone or options only.
  if (positional.isEmpty()) {
    printHelp();
    return help ? trg::cli::kExitOk : trg::cli::kExitUsage;
  }
  // Taking the name off here is what lets commands read their first argument, such as FILE, at
  // index 0.
  const QString name = positional.takeFirst();
  const Command* command = commandNamed(name);
  if (command == nullptr) {
    std::fprintf(stderr, "trg-cli: unknown command \"%s\" (see trg-cli --help)\n", qPrintable(name));
    return trg::cli::kExitUsage;
  }
  // Usage is printed before the option check, so --help works even next to options the command
  // would refuse.
  if (help) {
    printUsage(stdout, *command);
    return trg::cli::kExitOk;
  }
  // Reached only with a known command and no help request. A refusal has already printed its
  // message and carries the usage status.
  if (const std::optional<int> refused = checkInvocation(*command, given, invocation)) {
    return *refused;
  }
  // qstrcmp compares the names as C strings; only serve and a run with --watch keep glibc's
  // defaults. For all other runs, blocks under 32 MiB come from the heap instead of a mapping of
  // their own.
  if (qstrcmp(command->name, "serve") != 0 && !invocation.watch) {
    // A command runs once and exits: large blocks come from the heap and
    // are reused there, instead of being mapped afresh and faulted in page
    // by page every time (reading a regatta allocates several of a megabyte
    // and more). The live server and a watch run for hours and keep the
    // default, which gives memory back.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    // Free memory at the heap's top goes back to the system only beyond 64 MiB. Setting these
    // values by hand also stops glibc from adjusting the mapping threshold itself.
    mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
  }
  // Only CommandError is caught: its text is printed as "trg-cli NAME: text" and its code becomes
  // the status. Any other exception is not caught here.
  try {
    return command->run(invocation);
  } catch (const trg::cli::CommandError& error) {
    trg::cli::printErrorLine(u"trg-cli "_qs + QLatin1String(command->name) + u": "_qs + error.text());
    return error.code();
  }
}
