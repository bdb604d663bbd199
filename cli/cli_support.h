// Shared pieces of the command-line front end: exit codes, output, the
// errors that end a command, and opening a regatta file without disturbing a
// desktop program that may have it open.
#pragma once

#include "core/base/language.h"
#include "core/base/services.h"
#include "core/certificates/rms_file.h"
#include "core/store/change_note.h"
#include "core/store/race_file.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <stdexcept>
#include <vector>

namespace trg::cli {

enum ExitCode { kExitOk = 0, kExitFailure = 1, kExitUsage = 2 };

// Ends a command with a message on standard error and an exit status.
class CommandError : public std::runtime_error {
 public:
  CommandError(ExitCode code, const QString& text) : std::runtime_error(text.toStdString()), code_(code), text_(text) {}
  ExitCode code() const { return code_; }
  // The whole text: what() as a C string would end at a NUL from the data.
  const QString& text() const { return text_; }

 private:
  ExitCode code_;
  QString text_;
};

// The program's own texts (the list builders' messages, store errors) on
// standard error, quoted, so that they stand apart from the command line's
// own English.
class QuotingReporter final : public core::Reporter {
 public:
  void error(const QString& text) override;
  void message(const QString& text) override;
  void report(const core::CoreMessage& message) override;
};

// A text of the program quoted for a message of the command line.
QString quoted(const QString& text);

struct Invocation {
  QStringList arguments{};  // the positional arguments after the command name
  bool force = false;       // write even while a working copy exists
  core::Reporter& reporter;
  QStringList groups{};  // --group, repeatable
  QString sort{};        // --sort KEY[,KEY...]
  bool descending = false;
  QString search{};    // --search TEXT
  QString races{};     // --races LIST
  QString race{};      // --race N
  QString special{};   // --special NAME
  QString orcCurve{};  // --orc-curve natural|orc
  QString rules{};     // --rules 2021|2025
  QString port{};      // --port N
  QString bind{};      // --bind ADDR
  QString format{};    // --format text|csv|json
  QString language{};  // --language de|en: the words of the pages
  bool preliminary = false;
  bool explain = false;  // score: explanations below the text tables
  bool teams = false;
  QString list{};  // --list NAME
  QString out{};   // --out PATH
  bool csv = false;
  bool pdf = false;          // --pdf: the list as printed
  QString pdfModuleError{};  // why the PDF module's application could not be made
  QString title{};           // --title NAME: the list name of the heading
  bool fees = false;         // --fees: entries with the amount due
  bool unfinished = false;   // --unfinished: the boats still to finish
  QString columns{};         // --columns NAME[,NAME...]
  QString duration{};        // --duration MINUTES
  QString zeroYardstick{};   // --zero-yardstick YS
  QString start{};           // --start HH:MM[:SS]
  bool provisional = false;
  bool seconds = false;
  bool keepZeroBoat = false;
  QString nat{};        // --nat NAT: a certificate's nation
  QString fileId{};     // --file-id ID
  QString certNo{};     // --cert-no NO
  QString sail{};       // --sail SAILNO
  QString name{};       // --name NAME: a boat name, a group's name
  QString method{};     // --method METHOD: a group's scoring method
  QString boatClass{};  // --class CLASS
  bool updateAll = false;
  QString separator{};         // --separator tab|comma|semicolon|space
  QString qualifier{};         // --qualifier C
  QString map{};               // --map NAME[,NAME...]: the text file's column names
  QString fromLine{};          // --from-line N
  bool update = false;         // --update: a row of a boat entered already updates its entry
  bool addDuplicates = false;  // --add-duplicates: such a row makes a new entry
  QStringList entries{};       // --entry ID, repeatable
  bool newOnly = false;        // --new-only
  bool yes = false;            // --yes: answer the window's Yes/No question with Yes
  bool dryRun = false;         // --dry-run: print what would change, change nothing
  QString low{};               // --low X: a group's lower rating bound, as typed
  QString high{};              // --high Y
  QString add{};               // --add all|alone|none
  QString remove{};            // --remove all|none
  QString boatType{};          // --boat-type TEXT
  QString club{};              // --club TEXT
  QString certificate{};       // --certificate any|orcint|club
  QString racerCruiser{};      // --racer-cruiser any|cruiser|racer
  QString rating{};            // --rating gph|cdl
  QString by{};                // --by entries|results|gold-silver
  QString order{};             // --order zigzag|loop
  QString gold{};              // --gold N
  QString sourceGroup{};       // --source-group ID
  bool showSecrets = false;    // --show-secrets: passwords in get and dump
  QString login{};             // --login NAME: the regatta portal's login
  QString event{};             // --event ID: the regatta portal's event ID
  bool replace = false;        // --replace: replace what is stored already
  QString keyword{};           // --keyword K: the yardstick table's keyword of an import
  QString database{};          // --database NAME: one database of the club database
  QString boats{};             // --boats N: the press report's boats per group
  bool watch = false;          // --watch: publish-site follows the file until stopped
  QString afterWrite{};        // --after-write COMMAND: run after each update of the site
  QString hearing{};           // --hearing NO: a jury decision's hearing number
  QString code{};              // --code CODE: the result code a decision gives
  QString points{};            // --points P
  QString redress{};           // --redress a|b|c
  bool preview = false;        // --preview: a decision's effect, nothing changed
  QString reopen{};            // --reopen REASON: a change to a race marked final
  QString note{};              // --note TEXT: goes with the change into the journal
  QString since{};             // --since TIME: history from then on
  bool sincePublish = false;   // --since-publish: history after the last publish, print or live start
  QString to{};                // --to CHANGESET: the set restore goes back to
};

// A line on standard output or standard error, whole (a NUL from the data
// does not end it), with terminal control characters from the data (ESC,
// BEL, NUL ...) shown escaped as "\u001b"; tabs and line ends stay.
void printLine(const QString& text);
void printErrorLine(const QString& text);
// The same line without escapes, for CSV data.
void printDataLine(const QString& text);

// --format of a command that writes text or JSON: true for "json", false
// for "text" or none, else a usage error.
bool jsonFormatRequested(const QString& format);

// The argument at `index`, or a usage error naming `what`.
QString requireArgument(const Invocation& invocation, int index, const char* what);
// The language of the pages from --language: German without it.
core::Language pageLanguage(const Invocation& invocation);
// An index argument: a whole number 0..999.
int indexArgument(const QString& text, const char* what);

// Refuses (exit 2, in English) a path that is no regatta file: not ".trg",
// missing (unless `mayCreate`), a directory, unreadable, binary or not INI
// text; `writing` also needs its folder writable.
void requireRegattaFile(const QString& path, bool writing, bool mayCreate);
// Opens for reading: no working copy, trg.ini untouched. The store stays
// until the process ends and is never freed: the command ends once it has
// read it, and freeing a large regatta's lines and scoring data piece by
// piece took a tenth of a `score` call.
core::TData_RaceFile* openForReading(const Invocation& invocation, const QString& path);
// Opens for a change that is saved at once, holding the file's write-lock
// until the store goes (exit 1 when another writer keeps it); every save is
// journaled (FILE.trg.journal) with the command line as its source. Unless --force
// was given, refuses while the desktop program has the file open, or a
// working copy left by a crash waits to be recovered.
std::unique_ptr<core::TData_RaceFile> openForWriting(const Invocation& invocation, const QString& path);
// The source a write of this command line is journaled with:
// "trg-cli import-text meldungen.csv" (files by name, FILE and --note left out).
QString journalSource(const QString& path);
// Refuses an output path that is the regatta file or its working copy.
void refuseRegattaAsOutput(const core::TData_RaceFile& store, const QString& out);
// A race number argument: a number, 1..number of races of the file.
int raceArgument(const core::TData_RaceFile& store, const QString& text, const char* what);
// A --races text whose every part is a race or a range of races of the file.
QString raceListArgument(const core::TData_RaceFile& store, const QString& text);
// An existing section whose ID starts with `prefix` ("M " or "G ").
QString existingRecord(const core::TData_RaceFile& store, const QString& id, QStringView prefix);
// An entry as messages name it: "AUT 466 (M 3)", or the ID alone without a
// sail number.
QString boatText(const core::TData_RaceFile& store, const QString& id);
// The program folder and its trg.ini (found without regard to case).
QString programFolder();
QString trgIniPath();
// Refuses (exit 2) a named certificate file (.rms) that is not there or
// cannot be read: a command line that names one has a mistake in it. The
// files as read, in the order named, for a search that needs them.
std::vector<core::RMSFileText> requireRmsFiles(const QStringList& files);
// A --format that is text (or not given) or json: true for json.
bool jsonFormat(const QString& format);
// Marks in the regatta's journal (when it keeps one) that its results went
// out: published, printed or served live; a failure is only warned of.
void markJournal(const QString& path, const QString& what);
// Saves a store opened for writing as one change carrying `note`, or fails
// the command. A change to the results of a race marked final is refused
// (exit 2, nothing written) unless the note gives a reason (--reopen); then
// those races are provisional again.
void saveOrFail(core::TData_RaceFile& store, const core::ChangeNote& note = {});
// The note of a command's change: "trg-cli NAME" and --reopen's reason.
core::ChangeNote commandNote(const Invocation& invocation, const char* command);

}  // namespace trg::cli
