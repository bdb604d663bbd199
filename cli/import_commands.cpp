// The imports from the command line (core/imports): entries from a text file,
// from another regatta file, from the regional portal's export, from the
// regatta portal's entry file and from the Swiss federation's registration
// file, and the search of the club database. Each import reads and checks its
// whole input before it opens the regatta, then writes and saves at once.
#include "cli/commands.h"
#include "cli/json_writer.h"
#include "cli/messages.h"
#include "core/base/program_folder.h"
#include "core/base/program_folder_files.h"
#include "core/imports/club_search.h"
#include "core/imports/entry_file.h"
#include "core/imports/portal_export.h"
#include "core/imports/regatta_copy.h"
#include "core/imports/swiss_import.h"
#include "core/imports/text_import.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>

namespace trg::cli {
namespace {

// trg.ini is looked up in the program folder with the case of the file name ignored.
core::IniFile settings() { return core::IniFile(core::FindPathIgnoringCase(programFolder(), u"trg.ini"_qs)); }

// Any import error becomes a usage error, whose message ends with "; nothing was imported".
void failOn(const std::optional<core::ImportError>& error) {
  if (error) {
    throw CommandError(kExitUsage, error->message() + u"; nothing was imported"_qs);
  }
}

// Reads the whole source text and stops the command on a read error.
QString importText(const QString& path) {
  const core::ImportText read = core::ReadImportText(path);
  failOn(read.error);
  return read.text;
}

void printCounts(const core::ImportCounts& counts) {
  printLine(QStringLiteral("%1 entries added, %2 updated").arg(counts.added).arg(counts.updated));
}

// Starts from the text window's saved settings and lets each given option override them. A header
// row found in the lines then sets the columns and the first data line.
core::TextImportOptions textOptions(const Invocation& invocation, const QString& source, const QStringList& lines) {
  const core::TextImportSettings saved = core::ReadTextImportSettings(settings());
  core::TextImportOptions options;
  // The saved separator is the default. A given --separator must be a name TextSeparatorNamed
  // knows, or the command stops.
  int separator = saved.separator;
  if (!invocation.separator.isEmpty()) {
    const std::optional<int> named = core::TextSeparatorNamed(invocation.separator);
    if (!named) {
      throw CommandError(
          kExitUsage,
          QStringLiteral("unknown separator \"%1\": tab, comma, semicolon or space").arg(invocation.separator));
    }
    separator = *named;
  }
  options.separator = core::TextSeparator(separator);
  // An empty --qualifier falls back to the saved one. "none" or an empty result gives a null
  // QChar; anything longer than one character, other than "none", is refused.
  const QString qualifier = invocation.qualifier.isEmpty() ? saved.qualifier : invocation.qualifier;
  if (qualifier.size() > 1 && qualifier != u"none") {
    throw CommandError(kExitUsage, QStringLiteral("--qualifier takes one character or \"none\""));
  }
  options.qualifier = qualifier == u"none" || qualifier.isEmpty() ? QChar() : qualifier.front();
  // The first line defaults to 1 without --from-line; a header row found below overrides either
  // value.
  options.firstLine = invocation.fromLine.isEmpty() ? 1 : indexArgument(invocation.fromLine, "--from-line");
  // --map is split on commas and each name is trimmed, so spaces after the commas do not matter.
  options.columns = invocation.map.isEmpty() ? saved.columns : invocation.map.split(u',');
  for (QString& name : options.columns) {
    name = name.trimmed();
    // Each name must be the skip marker or a name TextColumnNamed knows. Otherwise the message
    // lists both the German and the English names.
    if (name != core::kSkippedTextColumn && !core::TextColumnNamed(name)) {
      throw CommandError(kExitUsage, QStringLiteral("unknown column name \"%1\"; the names: %2; in English: %3; "
                                                    "- skips a column")
                                         .arg(name, core::TextColumnNames(core::Language::German).join(u", "_qs),
                                              core::TextColumnNames(core::Language::English).join(u", "_qs)));
    }
  }
  // The file's own header row names the columns unless --map does, and is no entry either way.
  if (const std::optional<core::TextHeader> header = core::FindTextHeader(lines, options)) {
    // A header row sets the columns only when --map is absent. Any header name that is not a known
    // column then stops the import, listing those names.
    if (invocation.map.isEmpty()) {
      if (!header->unknown.isEmpty()) {
        throw CommandError(kExitUsage,
                           QStringLiteral("%1: line %2: the header row names no column \"%3\"; name the "
                                          "columns with --map (- skips a column); nothing was imported")
                               .arg(source, QString::number(header->line), header->unknown.join(u"\", \""_qs)));
      }
      options.columns = header->columns;
    }
    // With or without --map, the data start on the line after the header row, so that row is never
    // imported as an entry.
    options.firstLine = header->line + 1;
  }
  // The columns can still be empty when --map is absent, no header row is found and the saved
  // settings hold none.
  if (options.columns.isEmpty()) {
    throw CommandError(kExitUsage, QStringLiteral("no column names: the file has no header row and the window has "
                                                  "saved none; give --map"));
  }
  return options;
}

QString findingText(const core::ImportedBoatFinding& finding) {
  switch (finding.note) {
    case core::ImportedBoatNote::NoSailNumber:
      return QStringLiteral("line %1: no sail number (a new entry)").arg(finding.line);
    case core::ImportedBoatNote::AlreadyEntered:
      return QStringLiteral("line %1: %2 is entered already (%3)")
          .arg(QString::number(finding.line), finding.boat, finding.other);
    case core::ImportedBoatNote::TwiceInFile:
      return QStringLiteral("line %1: %2 is in line %3 already")
          .arg(QString::number(finding.line), finding.boat, finding.other);
  }
  return {};
}

// Refuses the import while it would enter a boat a second time; lists the
// rows without a sail number that are imported.
void checkBoats(const Invocation& invocation, const QString& source, core::TData_RaceFile& store,
                QList<core::PlannedEntry>& entries) {
  // --update takes rows into existing entries while --add-duplicates adds them as new ones, so
  // both together are refused before any check.
  if (invocation.update && invocation.addDuplicates) {
    throw CommandError(kExitUsage, QStringLiteral("--update and --add-duplicates exclude each other"));
  }
  const QList<core::ImportedBoatFinding> findings = core::CheckImportedBoats(store, entries);
  QStringList refused;
  bool inFile = false;
  for (const core::ImportedBoatFinding& finding : findings) {
    const bool entered = finding.note == core::ImportedBoatNote::AlreadyEntered;
    const bool twice = finding.note == core::ImportedBoatNote::TwiceInFile;
    // A boat twice in the file is refused unless --add-duplicates is given. A boat already entered
    // is refused unless --update or --add-duplicates is given. With --update alone, for example,
    // entered boats pass but duplicates within the file still refuse.
    if (!invocation.addDuplicates && ((entered && !invocation.update) || twice)) {
      refused.append(source + u": "_qs + findingText(finding));
      // inFile records whether any refusal comes from a duplicate within the file, which chooses
      // the hint in the error.
      inFile = inFile || twice;
    }
  }
  if (!refused.isEmpty()) {
    throw CommandError(kExitUsage,
                       refused.join(u'\n') + u"\nnothing was imported: "_qs +
                           (inFile ? u"a boat given twice in the file is imported only with --add-duplicates"_qs
                                   : u"--update takes the rows into the entries, --add-duplicates adds them"_qs));
  }
  // Rows without a sail number are only reported, and only after no refusal remains.
  for (const core::ImportedBoatFinding& finding : findings) {
    if (finding.note == core::ImportedBoatNote::NoSailNumber) {
      printLine(source + u": "_qs + findingText(finding));
    }
  }
  // entries is passed on by reference, so whatever UpdateEnteredBoats does to it reaches the write
  // that follows in the caller.
  if (invocation.update) {
    core::UpdateEnteredBoats(store, entries);
  }
}

// Writes the clubs as one JSON object holding a "clubs" array, each club with its database,
// number, abbreviation and name.
void writeClubs(const QList<core::Club>& clubs) {
  JsonWriter json(stdout);
  json.beginObject();
  json.key("clubs");
  json.beginArray();
  for (const core::Club& club : clubs) {
    json.beginObject();
    json.key("database");
    json.value(club.database);
    json.key("number");
    json.value(club.number);
    json.key("abbreviation");
    json.value(club.abbreviation);
    json.key("name");
    json.value(club.name);
    json.endObject();
  }
  json.endArray();
  json.endObject();
  json.finish();
}

}  // namespace

// The source is argument 1 and the regatta argument 0. The source is read, split, given its
// options and planned before the regatta is opened.
int runImportText(const Invocation& invocation) {
  const QString source = requireArgument(invocation, 1, "SOURCE");
  const QStringList lines = core::TextLines(importText(source));
  const core::TextImportOptions options = textOptions(invocation, source, lines);
  core::TextImportPlan plan = core::PlanTextImport(source, lines, options);
  // A planning error stops the import before the regatta is opened.
  failOn(plan.error);
  const auto store = openForWriting(invocation, requireArgument(invocation, 0, "FILE"));
  checkBoats(invocation, source, *store, plan.entries);
  const core::ImportCounts counts = core::WritePlannedEntries(*store, plan.entries);
  saveOrFail(*store);
  printCounts(counts);
  return kExitOk;
}

int runImportTrg(const Invocation& invocation) {
  const QString other = requireArgument(invocation, 1, "OTHER.trg");
  const core::OtherRegatta regatta = core::ReadOtherRegatta(other);
  failOn(regatta.error);
  QList<core::OtherEntry> chosen;
  // Each --entry ID must exist in the other file, or nothing is imported. With no --entry, every
  // entry of the other file is copied.
  for (const QString& id : invocation.entries) {
    const auto found = std::find_if(regatta.entries.begin(), regatta.entries.end(),
                                    [&](const core::OtherEntry& entry) { return entry.id == id; });
    if (found == regatta.entries.end()) {
      throw CommandError(kExitUsage, QStringLiteral("%1 has no entry \"%2\"; nothing was imported").arg(other, id));
    }
    chosen.append(*found);
  }
  const auto store = openForWriting(invocation, requireArgument(invocation, 0, "FILE"));
  const core::RegattaCopy copy =
      core::CopyOtherEntries(*store, invocation.entries.isEmpty() ? regatta.entries : chosen);
  saveOrFail(*store);
  printLine(QStringLiteral("%1 entries copied: %2").arg(copy.ids.size()).arg(copy.ids.join(QStringLiteral(", "))));
  // The count of left-out keys is printed only when it is non-zero.
  if (copy.skippedKeys > 0) {
    printLine(QStringLiteral("%1 keys unknown to this program were left out").arg(copy.skippedKeys));
  }
  return kExitOk;
}

int runImportPortalExport(const Invocation& invocation) {
  const QString source = requireArgument(invocation, 1, "SOURCE");
  const core::PortalExport file = core::ReadPortalExport(source, importText(source));
  failOn(file.error);
  const auto store = openForWriting(invocation, requireArgument(invocation, 0, "FILE"));
  // --new-only is handed to the portal planning, and the planned entries are written as for the
  // text import.
  const core::ImportCounts counts =
      core::WritePlannedEntries(*store, core::PlanPortalImport(*store, file, invocation.newOnly));
  saveOrFail(*store);
  printCounts(counts);
  return kExitOk;
}

int runImportEntryFile(const Invocation& invocation) {
  const QString source = requireArgument(invocation, 1, "ENTRYFILE");
  const core::EntryFileRead read = core::ReadEntryFile(source, importText(source));
  failOn(read.error);
  const auto store = openForWriting(invocation, requireArgument(invocation, 0, "FILE"));
  // If the entry file raises a question about the event and --yes is absent, the import stops
  // before anything is written.
  if (const auto question = core::EntryFileEventQuestion(*store, read.file); question && !invocation.yes) {
    throw CommandError(
        kExitUsage,
        englishText(*question) + u"; nothing was imported: --yes replaces the event ID and imports the entries"_qs);
  }
  const core::ImportCounts counts = core::ImportEntryFile(*store, read.file);
  saveOrFail(*store);
  printCounts(counts);
  return kExitOk;
}

int runImportSwiss(const Invocation& invocation) {
  const core::SwissRead read = core::ReadSwissFile(requireArgument(invocation, 1, "SOURCE.xml"));
  failOn(read.error);
  const auto store = openForWriting(invocation, requireArgument(invocation, 0, "FILE"));
  // Only whether a question exists matters here. earlier decides both the stop without --yes and
  // what is passed to ImportSwiss.
  const bool earlier = core::SwissEarlierImportQuestion(*store).has_value();
  if (earlier && !invocation.yes) {
    throw CommandError(kExitUsage, QStringLiteral("the regatta holds an earlier import of a registration file; "
                                                  "--yes replaces its entries; nothing was imported"));
  }
  (void)core::ImportSwiss(*store, read.file, earlier);  // the window's log
  saveOrFail(*store);
  if (earlier) {
    printLine(QStringLiteral("the entries of the earlier import were deleted"));
  }
  for (qsizetype n = 0; n < read.file.registrations.size(); ++n) {
    const QList<core::SwissPerson>& crew = read.file.registrations[n].crew;
    // Counts the crew members marked as skipper in each registration. When there is more than one,
    // a note is printed, numbered from 1, so the first registration is "registration 1".
    if (std::count_if(crew.begin(), crew.end(), [](const core::SwissPerson& person) { return person.skipper; }) > 1) {
      printLine(QStringLiteral("registration %1 names more than one skipper: the last one is the helm").arg(n + 1));
    }
  }
  // The count is the number of registrations in the file, followed by its regatta ID.
  printLine(QStringLiteral("%1 entries imported (%2)").arg(read.file.registrations.size()).arg(read.file.regattaId));
  return kExitOk;
}

int runClubSearch(const Invocation& invocation) {
  const QString text = requireArgument(invocation, 0, "TEXT");
  const bool json = jsonFormat(invocation.format);
  // A missing database is a failure exit rather than an empty result. The message names the folder
  // of the own club file.
  if (core::ClubDatabaseMissing(programFolder())) {
    // Not an empty answer: there is nothing to search yet.
    throw CommandError(kExitFailure,
                       QStringLiteral("the club database is missing: none of its files is in %1; fill "
                                      "it with trg-cli club-import CLUBFILE [--database NAME] (or in the "
                                      "desktop program: Meldungen > Suche Club, page \"Club Liste "
                                      "bearbeiten\")")
                           .arg(QFileInfo(core::ClubFilePath(programFolder(), core::ClubFile::Own)).path()));
  }
  // Searches every club database, with the given text set as the .any criterion.
  const core::ClubSearch search = core::SearchClubs(programFolder(), core::ClubDatabase::All, {.any = text});
  // Search errors are printed, but the clubs found are still listed.
  for (const QString& error : search.errors) {
    printErrorLine(u"trg-cli club-search: "_qs + error);
  }
  if (json) {
    writeClubs(search.clubs);
    return kExitOk;
  }
  // The text form is a tab-separated header, one line per club and a closing count line.
  printLine(QStringLiteral("Database\tClubNO\tClubABK\tClubNAME"));
  for (const core::Club& club : search.clubs) {
    printLine(club.database + u'\t' + club.number + u'\t' + club.abbreviation + u'\t' + club.name);
  }
  printLine(QStringLiteral("Count:") + QString::number(search.clubs.size()));
  return kExitOk;
}

}  // namespace trg::cli
