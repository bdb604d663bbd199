/*
 * Provides the helpers every command shares: output lines with control characters escaped,
 * argument checks that end a command through CommandError with exit 2, and the opening and saving
 * of regatta files. openForReading checks a file and opens it detached, keeping the store in a
 * vector that is never freed. openForWriting also takes the write-lock and attaches a journal
 * whose source journalSource builds from the command line. Unless --force is given, it refuses
 * while another program holds a live lock or a working copy is waiting. A command then changes the
 * store and calls saveOrFail, which compares it with the file on disk to find any final races it
 * touches.
 */
#include "cli/cli_support.h"

#include "cli/messages.h"
#include "core/app/program_files.h"
#include "core/base/program_folder.h"
#include "core/base/program_folder_files.h"
#include "core/base/value_text.h"
#include "core/certificates/rms_file.h"
#include "core/journal/regatta_journal.h"
#include "core/races/final_races.h"
#include "core/scoring/race_status.h"
#include "core/store/regatta_locks.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace trg::cli {

// Indexes select packed items; anything far beyond the 32 races and a few
// dozen legs is a typing error that would only blow the value up.
constexpr int kMaxIndex = 999;

// The text is copied because replace changes its string in place. Carriage returns become spaces
// and the ends are trimmed, so " saved\r" prints as saved between double quotes.
QString quoted(const QString& text) { return u'"' + QString(text).replace(u'\r', u' ').trimmed() + u'"'; }

namespace {

// The byte count is passed, so a NUL in the text is written like any other byte instead of ending
// the line.
void writeLine(std::FILE* out, const QString& text) {
  const QByteArray bytes = text.toUtf8();
  std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), out);
  std::fputc('\n', out);
}

// Covers C0 controls other than tab and line feed (carriage return included), plus DEL and the C1
// range 0x80 to 0x9F.
bool controlCharacter(char16_t ch) { return (ch < 0x20 && ch != u'\t' && ch != u'\n') || (ch >= 0x7F && ch <= 0x9F); }

QString terminalText(const QString& text) {
  // A line without control characters is returned as it is, with no copy built.
  if (std::none_of(text.begin(), text.end(), [](QChar ch) { return controlCharacter(ch.unicode()); })) {
    return text;
  }
  QString shown;
  shown.reserve(text.size() + 16);
  for (const QChar ch : text) {
    if (controlCharacter(ch.unicode())) {
      shown += QStringLiteral("\\u") + QString::number(ch.unicode(), 16).rightJustified(4, u'0');
    } else {
      shown += ch;
    }
  }
  return shown;
}

}  // namespace

// error and message print the same way, each text quoted after the program's name.
void QuotingReporter::error(const QString& text) { printErrorLine(u"trg-cli: "_qs + quoted(text)); }

void QuotingReporter::message(const QString& text) { printErrorLine(u"trg-cli: "_qs + quoted(text)); }

void QuotingReporter::report(const core::CoreMessage& message) {
  // The command prints the path of what it wrote on standard output itself.
  if (message.code != core::MessageCode::ExportDone) {
    // Every other message is printed in its English wording, unquoted.
    printErrorLine(u"trg-cli: "_qs + englishText(message));
  }
}

void printLine(const QString& text) { writeLine(stdout, terminalText(text)); }

void printErrorLine(const QString& text) { writeLine(stderr, terminalText(text)); }

// No escaping: CSV data goes out as UTF-8 exactly as given.
void printDataLine(const QString& text) { writeLine(stdout, text); }

// Empty or "text" gives false, "json" gives true; anything else, "csv" included, is a usage error.
bool jsonFormatRequested(const QString& format) {
  if (format.isEmpty() || format == u"text") {
    return false;
  }
  if (format == u"json") {
    return true;
  }
  throw CommandError(kExitUsage, QStringLiteral("unknown format \"%1\": text or json").arg(format));
}

// Only the upper end is checked: an index past the last argument means the argument was not given.
QString requireArgument(const Invocation& invocation, int index, const char* what) {
  if (index >= invocation.arguments.size()) {
    throw CommandError(kExitUsage, QStringLiteral("missing argument %1 (see trg-cli --help)").arg(QLatin1String(what)));
  }
  return invocation.arguments.at(index);
}

// No --language or "de" gives German, "en" gives English, and anything else ends with exit 2.
core::Language pageLanguage(const Invocation& invocation) {
  if (invocation.language.isEmpty() || invocation.language == u"de") {
    return core::Language::German;
  }
  if (invocation.language == u"en") {
    return core::Language::English;
  }
  throw CommandError(kExitUsage, QStringLiteral("--language \"%1\" is neither de nor en").arg(invocation.language));
}

int indexArgument(const QString& text, const char* what) {
  int value = 0;
  // A nonzero result of TryTextToInt is taken as a failed parse. "12" gives 12, while "-1", "1000"
  // and "x" are refused.
  if (core::TryTextToInt(text, value) != 0 || value < 0 || value > kMaxIndex) {
    throw CommandError(kExitUsage, QStringLiteral("bad index %1 \"%2\": expected a whole number from 0 to %3")
                                       .arg(QLatin1String(what), text, QString::number(kMaxIndex)));
  }
  return value;
}

// Every outcome but None ends in exit 2 with "; nothing was changed" appended, so the command
// stops before it touches anything.
void requireRegattaFile(const QString& path, bool writing, bool mayCreate) {
  const core::RegattaFileCheck check = core::CheckRegattaFile(path, writing, mayCreate);
  const QString file = u'"' + path + u'"';
  QString problem;
  switch (check.fault) {
    case core::RegattaFileFault::None:
      return;
    case core::RegattaFileFault::NotTrg:
      problem = file + QStringLiteral(" is not a regatta file: its name does not end in \".trg\"");
      break;
    case core::RegattaFileFault::FolderReadOnly:
      problem = QStringLiteral("cannot write ") + file + QStringLiteral(": its folder \"") +
                QFileInfo(path).absolutePath() + QStringLiteral("\" is read-only");
      break;
    case core::RegattaFileFault::Missing:
      problem = QStringLiteral("Regatta file ") + file + QStringLiteral(" does not exist");
      break;
    case core::RegattaFileFault::Directory:
      problem = file + QStringLiteral(" is a directory, not a regatta file");
      break;
    case core::RegattaFileFault::Unreadable:
      problem = file + QStringLiteral(" cannot be read: ") + check.reason;
      break;
    case core::RegattaFileFault::Binary:
      problem = file + QStringLiteral(" is not a regatta file: it holds binary data (a NUL byte), not text");
      break;
    case core::RegattaFileFault::NotIni:
      problem = file + QStringLiteral(" is not a regatta file: its first line that is not blank is no \"[section]\"");
      break;
  }
  throw CommandError(kExitUsage, problem + QStringLiteral("; nothing was changed"));
}

core::TData_RaceFile* openForReading(const Invocation& invocation, const QString& path) {
  requireRegattaFile(path, false, false);
  auto opened = core::TData_RaceFile::openDetached(path, invocation.reporter);
  // A failed open is a usage error that carries the opener's own text.
  if (!opened.store) {
    throw CommandError(kExitUsage, opened.error);
  }
  // Held from a pointer that is never destroyed, so that leak checkers see
  // the stores as kept, not lost.
  static auto* const kept = new std::vector<std::unique_ptr<core::TData_RaceFile>>;
  // The returned pointer stays valid until the process ends, since neither the vector nor its
  // stores are ever destroyed.
  return kept->emplace_back(std::move(opened.store)).get();
}

// Walks the arguments after the program's path. --note and the word after it are dropped, and the
// first argument naming FILE (compared as absolute paths) is dropped once. Existing files are
// shown by file name, and the rest as typed. For "race-final /w/cup.trg 3 --note late" with FILE
// /w/cup.trg, the result is "trg-cli race-final 3".
QString journalSource(const QString& path) {
  QStringList words{QStringLiteral("trg-cli")};
  const QStringList arguments = QCoreApplication::arguments().mid(1);
  bool fileSkipped = false;
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    if (arguments[i] == u"--note") {
      ++i;  // the note has a field of its own
    } else if (!fileSkipped && QFileInfo(arguments[i]).absoluteFilePath() == QFileInfo(path).absoluteFilePath()) {
      fileSkipped = true;
    } else {
      // Files by their names: where they lay says nothing to a jury.
      const QFileInfo file(arguments[i]);
      words.append(file.isFile() ? file.fileName() : arguments[i]);
    }
  }
  return words.join(u' ');
}

// The checks run in order. A lock wait that ran out, or a lock that could not be taken, ends with
// exit 1; any other failed open ends with exit 2.
std::unique_ptr<core::TData_RaceFile> openForWriting(const Invocation& invocation, const QString& path) {
  requireRegattaFile(path, true, false);
  auto opened =
      core::TData_RaceFile::openDetached(path, invocation.reporter, core::TData_RaceFile::DetachedUse::Change);
  if (opened.busy) {
    throw CommandError(kExitFailure, opened.error + QStringLiteral(" (waited ") +
                                         QString::number(core::kWriteLockWait.count() / 1000) +
                                         QStringLiteral(" s for its write-lock); nothing was written"));
  }
  if (opened.lockFailed) {
    throw CommandError(kExitFailure, opened.error + QStringLiteral("; nothing was written"));
  }
  if (!opened.store) {
    throw CommandError(kExitUsage, opened.error);
  }
  // The journal is set before the --force check, so a forced write is journaled like any other.
  opened.store->setJournal(std::make_shared<core::RegattaJournal>(journalSource(path), invocation.note));
  const QString file = u'"' + path + u'"';
  // --force skips both the live-lock refusal and the working-copy refusal below.
  if (invocation.force) {
    return std::move(opened.store);
  }
  // A live holder of the open-lock means another program has the file open. The message names who,
  // where and which process as far as the lock tells, e.g. "open in the desktop program on "PC1",
  // process 4242".
  if (const auto holder = core::LiveLockHolder(core::OpenLockPath(opened.store->filename()))) {
    const QString who = holder->isDesktopProgram() ? QStringLiteral("the desktop program")
                        : holder->program.isEmpty()
                            ? QStringLiteral("another program")
                            : QStringLiteral("another program (\"") + holder->program + u'"' + u')';
    const QString where = holder->host.isEmpty() ? QString() : QStringLiteral(" on \"") + holder->host + u'"';
    const QString process = holder->pid > 0 ? QStringLiteral(", process %1").arg(holder->pid) : QString();
    throw CommandError(kExitUsage, file + QStringLiteral(" is open in ") + who + where + process +
                                       QStringLiteral("; close it there first, or add --force to write anyway"));
  }
  // Throwing here destroys the opened store before it is returned, and the write-lock goes with
  // it.
  if (QFileInfo::exists(opened.store->workfilename())) {
    throw CommandError(kExitUsage,
                       file + QStringLiteral(" has a working copy \"") + opened.store->workfilename() +
                           QStringLiteral("\" left by an earlier run of the desktop program, which no longer has "
                                          "the file open; opening the file in the desktop program offers to recover "
                                          "it; add --force to write anyway"));
  }
  return std::move(opened.store);
}

void refuseRegattaAsOutput(const core::TData_RaceFile& store, const QString& out) {
  // canonicalFilePath is empty for a path that does not exist. So canonical paths, with links and
  // ".." resolved, are compared only when both exist, and absolute paths otherwise.
  const auto same = [](const QString& a, const QString& b) {
    const QFileInfo first(a);
    const QFileInfo second(b);
    return first.exists() && second.exists() ? first.canonicalFilePath() == second.canonicalFilePath()
                                             : first.absoluteFilePath() == second.absoluteFilePath();
  };
  if (same(out, store.filename()) || same(out, store.workfilename())) {
    throw CommandError(kExitUsage, QStringLiteral("--out \"") + out +
                                       QStringLiteral("\" names the regatta file or its working copy; choose "
                                                      "another path"));
  }
}

// With 5 races, "5" gives 5, "6" and "0" are out of range, and "x" is not a number; a regatta with
// no races refuses every number.
int raceArgument(const core::TData_RaceFile& store, const QString& text, const char* what) {
  int race = 0;
  if (core::TryTextToInt(text, race) != 0) {
    throw CommandError(kExitUsage, QStringLiteral("race %1 \"%2\" is not a number").arg(QLatin1String(what), text));
  }
  if (race < 1 || race > store.AnzWf()) {
    throw CommandError(kExitUsage, QStringLiteral("race %1 \"%2\" is out of range: the regatta has races 1 to %3")
                                       .arg(QLatin1String(what), text, QString::number(store.AnzWf())));
  }
  return race;
}

QString raceListArgument(const core::TData_RaceFile& store, const QString& text) {
  // The same separators and ranges the race list reader takes, but every
  // part must be one, so that nothing is dropped unseen.
  static const QRegularExpression part(QStringLiteral("^(\\d+)(?:-(\\d+))?$"));
  // " .. " and " - " become "-", then commas, semicolons and spaces split the text: "1..3, 5"
  // gives "1-3" and "5".
  const QStringList parts = QString(text)
                                .replace(QRegularExpression(QStringLiteral(" *(-|\\.\\.) *")), QStringLiteral("-"))
                                .split(QRegularExpression(QStringLiteral("[,; ]+")), Qt::SkipEmptyParts);
  if (parts.isEmpty()) {
    throw CommandError(kExitUsage, QStringLiteral("--races \"%1\" names no race (e.g. '1..3, 5')").arg(text));
  }
  for (const QString& range : parts) {
    const QRegularExpressionMatch match = part.match(range);
    if (!match.hasMatch()) {
      throw CommandError(
          kExitUsage,
          QStringLiteral("--races \"%1\": \"%2\" is not a race or a range of races (e.g. '1..3, 5')").arg(text, range));
    }
    const int first = match.captured(1).toInt();
    const int last = match.captured(2).isEmpty() ? first : match.captured(2).toInt();
    // A single race has first equal to last. "3-1" is refused as first above last, as is any range
    // that starts at 0 or ends beyond the file's race count.
    if (first < 1 || last > store.AnzWf() || first > last) {
      throw CommandError(kExitUsage, QStringLiteral("--races \"%1\" is out of range: the regatta has races 1 to %2")
                                         .arg(text, QString::number(store.AnzWf())));
    }
  }
  // The text is returned as typed, not normalized; only its check is done here.
  return text;
}

QString existingRecord(const core::TData_RaceFile& store, const QString& id, QStringView prefix) {
  if (id.startsWith(prefix) && store.document().hasSection(id)) {
    return id;
  }
  // Any prefix other than "M " gets the group message, which lists every "G " section with its
  // name, e.g. no scoring group "G 9" in "cup.trg"; its groups: "G 1" (Optimist).
  if (prefix == u"M ") {
    throw CommandError(kExitUsage, QStringLiteral("no entry \"%1\" in \"%2\"").arg(id, store.filename()));
  }
  QStringList groups;
  for (const QString& group : store.document().sectionNames(u"G ")) {
    groups.append(QStringLiteral("\"%1\" (%2)").arg(group, store.Getkey(group, u"Name")));
  }
  throw CommandError(kExitUsage, QStringLiteral("no scoring group \"%1\" in \"%2\"; %3")
                                     .arg(id, store.filename(),
                                          groups.isEmpty() ? QStringLiteral("it has none")
                                                           : QStringLiteral("its groups: ") + groups.join(u", ")));
}

// Follows the same rules as jsonFormatRequested.
bool jsonFormat(const QString& format) {
  if (format.isEmpty() || format == u"text") {
    return false;
  }
  if (format == u"json") {
    return true;
  }
  throw CommandError(kExitUsage, QStringLiteral("unknown format \"%1\": text or json").arg(format));
}

void markJournal(const QString& path, const QString& what) {
  const QString file = QFileInfo(path).absoluteFilePath();
  // The mark is a Publish change, with the command line's source and the kind of output in
  // brackets. A returned error is only printed as a warning, and the command goes on.
  if (const auto error = core::MarkJournal(file, core::ChangeKind::Publish,
                                           journalSource(path) + QStringLiteral(" (") + what + u')')) {
    printErrorLine(QStringLiteral("warning: the journal does not say that the results were ") + what +
                   QStringLiteral(": ") + *error);
  }
}

namespace {

// The final races whose results the unsaved change touches, as the file
// stands on disk (the write-lock is held, so nobody changed it meanwhile).
std::vector<core::FinalRace> finalRacesTouched(const core::TData_RaceFile& store) {
  // With no race marked final, nothing can be touched, and the file is not read again.
  if (!core::AnyRaceFinal(store)) {
    return {};
  }
  const core::TData_RaceFile::DetachedOpen before =
      core::TData_RaceFile::openDetached(store.filename(), store.reporter());
  // If the file on disk cannot be opened again, no race counts as touched.
  return before.store ? core::FinalRacesChanged(*before.store, store) : std::vector<core::FinalRace>{};
}

}  // namespace

core::ChangeNote commandNote(const Invocation& invocation, const char* command) {
  // The reason is trimmed, so a --reopen of blanks counts as no reason.
  return {u"trg-cli "_qs + QLatin1String(command), {}, invocation.reopen.trimmed()};
}

void saveOrFail(core::TData_RaceFile& store, const core::ChangeNote& note) {
  // With a reason, the touched races are reopened in the store and the save goes on; without one,
  // exit 2 ends the command before anything is written.
  if (const std::vector<core::FinalRace> touched = finalRacesTouched(store); !touched.empty()) {
    if (note.reason.isEmpty()) {
      throw CommandError(kExitUsage, core::FinalRacesText(store, touched, false) +
                                         QStringLiteral(" marked final: nothing was changed; give --reopen REASON "
                                                        "(or first trg-cli race-final FILE RACE --reopen REASON)"));
    }
    core::ReopenRaces(store, touched);
  }
  // A save that returns false ends the command with exit 1.
  if (!core::SaveNoted(store, note)) {
    throw CommandError(kExitFailure,
                       QStringLiteral("could not save \"%1\"; the file is unchanged").arg(store.filename()));
  }
}

QString boatText(const core::TData_RaceFile& store, const QString& id) {
  // simplified trims and collapses inner whitespace: " AUT  466" in M 3 gives "AUT 466 (M 3)".
  const QString sail = store.Getkey(id, u"Nat+Segelnr").simplified();
  return sail.isEmpty() ? id : sail + QStringLiteral(" (") + id + u')';
}

// Resolved from the executable's own path, not from the working directory.
QString programFolder() { return core::ResolveProgramFolder(QCoreApplication::applicationFilePath()); }

QString trgIniPath() { return core::FindPathIgnoringCase(programFolder(), u"trg.ini"_qs); }

// The files are read in the order named. The first one missing or unreadable ends the command with
// exit 2, and an empty list gives an empty vector.
std::vector<core::RMSFileText> requireRmsFiles(const QStringList& files) {
  std::vector<core::RMSFileText> texts;
  texts.reserve(static_cast<std::size_t>(files.size()));
  for (const QString& path : files) {
    core::RMSFileText file = core::ReadRMSFile(path);
    if (file.missing) {
      throw CommandError(kExitUsage, QStringLiteral("File not found: ") + path);
    }
    if (file.error) {
      throw CommandError(kExitUsage, *file.error);
    }
    texts.push_back(std::move(file));
  }
  return texts;
}

}  // namespace trg::cli
