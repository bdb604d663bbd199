// The result journal: the change list (history) and going back to the state
// after a change set (restore).
#include "cli/commands.h"
#include "cli/json_writer.h"

#include "core/base/atomic_file.h"
#include "core/journal/journal_diff.h"
#include "core/journal/journal_file.h"
#include "core/journal/journal_history.h"
#include "core/journal/regatta_journal.h"

#include <QFileInfo>

namespace trg::cli {
namespace {

// "2026-12-14T09:00", "2026-12-14 09:00:00", "2026-12-14" (local time, or with
// an offset or Z) or "09:00" for today.
QDateTime sinceArgument(const QString& text) {
  // Spaces become 'T', so "2026-12-14 09:00:00" parses as ISO.
  QString value = text.trimmed();
  value.replace(u' ', u'T');
  QDateTime when = QDateTime::fromString(value, Qt::ISODate);
  if (!when.isValid()) {
    // A bare time fails ISO parsing and is tried as HH:mm and then as HH:mm:ss. "09:00:30" fails
    // the first form and is read with its seconds, on today's date.
    const QTime time = QTime::fromString(value, QStringLiteral("HH:mm")).isValid()
                           ? QTime::fromString(value, QStringLiteral("HH:mm"))
                           : QTime::fromString(value, QStringLiteral("HH:mm:ss"));
    if (time.isValid()) {
      when = QDateTime(QDate::currentDate(), time);
    }
  }
  if (!when.isValid()) {
    // A date alone becomes the start of that day in local time.
    const QDate date = QDate::fromString(value, Qt::ISODate);
    if (date.isValid()) {
      when = date.startOfDay();
    }
  }
  if (!when.isValid()) {
    throw CommandError(kExitUsage,
                       QStringLiteral("--since \"%1\" is no time (e.g. 2026-06-14T09:00 or 09:00)").arg(text));
  }
  return when;
}

// The journal path comes from the absolute path of the regatta file. A read error is a failure
// exit, while warnings only go to the error stream.
core::JournalRead readJournalOf(const QString& path) {
  core::JournalRead read = core::ReadJournal(core::JournalPath(QFileInfo(path).absoluteFilePath()));
  if (read.error) {
    throw CommandError(kExitFailure, *read.error);
  }
  for (const QString& warning : read.journal.warnings) {
    printErrorLine(QStringLiteral("warning: ") + warning);
  }
  return read;
}

// Gives the bracketed label for special kinds of change set. Any other kind returns empty and
// prints no label.
QString kindText(const core::ChangeSet& set) {
  switch (set.kind) {
    case core::ChangeKind::Start:
      return QStringLiteral("the regatta when the journal began");
    case core::ChangeKind::Outside:
      return QStringLiteral("changed outside the program");
    case core::ChangeKind::Revert:
      return QStringLiteral("unsaved changes dropped");
    case core::ChangeKind::Restore:
      return QStringLiteral("restored to change set %1").arg(set.ref);
    case core::ChangeKind::Publish:
      return QStringLiteral("published");
    default:
      return {};
  }
}

void printText(const std::vector<core::HistorySet>& history) {
  for (const core::HistorySet& entry : history) {
    const core::ChangeSet& set = *entry.set;
    // The head reads "#id  local  user@host  source". set.id fills %1 by its own arg call, and the
    // four strings then fill the rest together.
    QString head = QStringLiteral("#%1  %2  %3@%4  %5").arg(set.id).arg(set.local, set.user, set.host, set.source);
    const QString kind = kindText(set);
    if (!kind.isEmpty()) {
      // With an empty source, the format already ends in two spaces, so the label follows
      // directly. Otherwise two more spaces separate it from the source.
      head += (set.source.isEmpty() ? QString() : QStringLiteral("  ")) + u'(' + kind + u')';
    }
    if (!set.note.isEmpty()) {
      head += QStringLiteral("  note: ") + set.note;
    }
    printLine(head);
    for (const core::HistoryItem& item : entry.items) {
      printLine(QStringLiteral("    ") + core::HistoryItemText(item));
    }
  }
}

// Each change becomes one JSON object. boat is written only when non-empty and race only when
// non-zero, while old, new and the readable text always appear.
void writeItem(JsonWriter& json, const core::HistoryItem& item) {
  json.beginObject();
  json.key("section");
  json.value(item.section);
  if (!item.boat.isEmpty()) {
    json.key("boat");
    json.value(item.boat);
  }
  json.key("key");
  json.value(item.key);
  json.key("idx1");
  json.value(item.idx1);
  json.key("idx2");
  json.value(item.idx2);
  if (item.race != 0) {
    json.key("race");
    json.value(item.race);
  }
  json.key("old");
  json.value(item.oldItem);
  json.key("new");
  json.value(item.newItem);
  json.key("text");
  json.value(core::HistoryItemText(item));
  json.endObject();
}

// Writes the whole selection as one JSON array of change sets, each with its changes nested, and
// ends the output with a newline after finish.
void printJson(const std::vector<core::HistorySet>& history) {
  JsonWriter json(stdout);
  json.beginArray();
  for (const core::HistorySet& entry : history) {
    const core::ChangeSet& set = *entry.set;
    json.beginObject();
    json.key("id");
    json.value(set.id);
    json.key("kind");
    json.value(core::ChangeKindName(set.kind));
    json.key("when");
    json.value(set.utc);
    json.key("local");
    json.value(set.local);
    json.key("user");
    json.value(set.user);
    json.key("host");
    json.value(set.host);
    json.key("source");
    json.value(set.source);
    json.key("note");
    json.value(set.note);
    if (set.ref != 0) {
      json.key("ref");
      json.value(set.ref);
    }
    json.key("changes");
    json.beginArray();
    for (const core::HistoryItem& item : entry.items) {
      writeItem(json, item);
    }
    json.endArray();
    json.endObject();
  }
  json.endArray();
  json.finish();
  std::fputc('\n', stdout);
}

}  // namespace

int runHistory(const Invocation& invocation) {
  const QString path = requireArgument(invocation, 0, "FILE");
  const bool json = jsonFormat(invocation.format);
  // The file is opened for reading only; history never saves it.
  core::TData_RaceFile* store = openForReading(invocation, path);
  core::HistoryFilter filter;
  if (!invocation.race.isEmpty()) {
    filter.race = raceArgument(*store, invocation.race, "--race");
  }
  // Only one --entry is allowed, and it may not be combined with --sail. The entry is resolved
  // before that clash is reported.
  if (invocation.entries.size() > 1) {
    throw CommandError(kExitUsage, QStringLiteral("history takes one --entry"));
  }
  if (!invocation.entries.isEmpty()) {
    filter.entry = existingRecord(*store, invocation.entries.front(), u"M ");
  }
  if (!filter.entry.isEmpty() && !invocation.sail.isEmpty()) {
    throw CommandError(kExitUsage, QStringLiteral("give --entry or --sail, not both"));
  }
  filter.sail = invocation.sail;
  if (!invocation.since.isEmpty()) {
    filter.since = sinceArgument(invocation.since);
  }
  filter.sincePublish = invocation.sincePublish;
  const core::JournalRead read = readJournalOf(store->filename());
  // The filtered sets are chosen from the journal's sets together with the current document of the
  // file.
  const std::vector<core::HistorySet> history = core::SelectHistory(read.journal.sets, store->document(), filter);
  if (json) {
    printJson(history);
  } else {
    printText(history);
  }
  return kExitOk;
}

int runRestore(const Invocation& invocation) {
  const QString path = requireArgument(invocation, 0, "FILE");
  if (invocation.to.isEmpty()) {
    throw CommandError(kExitUsage, QStringLiteral("--to CHANGESET is required (trg-cli history lists the sets)"));
  }
  bool ok = false;
  // The ID is parsed here, but a non-number is reported only together with an unknown ID below, so
  // both give the same "no change set" message.
  const int id = invocation.to.toInt(&ok);
  std::unique_ptr<core::TData_RaceFile> store = openForWriting(invocation, path);
  const core::JournalRead read = readJournalOf(store->filename());
  const auto target = std::find_if(read.journal.sets.begin(), read.journal.sets.end(),
                                   [id](const core::ChangeSet& set) { return set.id == id; });
  if (!ok || target == read.journal.sets.end()) {
    throw CommandError(kExitUsage, QStringLiteral("no change set \"%1\" in the journal of \"%2\"; nothing was changed")
                                       .arg(invocation.to, store->filename()));
  }
  // ReplayJournal rebuilds the document as it stood after set id. AddDifferences collects into
  // back what differs between the current document and that one.
  const std::optional<core::IniDocument> then = core::ReplayJournal(read.journal.sets, id);
  core::ChangeSet back;
  core::AddDifferences(store->document(), *then, back);
  auto* journal = static_cast<core::RegattaJournal*>(store->journal().get());
  // Before the edit and save, the journal is told that the coming change is a Restore of set id
  // from this source.
  journal->setNextChange(core::ChangeKind::Restore, id, journalSource(path));
  store->EditDocument([&](core::IniDocument& document) {
    // The old state's format is set first, and the differences are then applied in the ToNew
    // direction onto the current document.
    core::SetFormat(document, core::FormatOf(*then));
    core::ApplyChangeSet(document, back, core::ApplyDirection::ToNew);
  });
  saveOrFail(*store);
  // The saved file's bytes are fingerprinted and compared with the fingerprint stored for the
  // target set. A mismatch only warns, and the command still exits OK.
  const QString now = core::Fingerprint(core::ReadWholeFile(store->filename()).bytes);
  if (now != target->fingerprint) {
    printErrorLine(QStringLiteral("warning: \"%1\" holds the data of change set %2, but its bytes differ from the "
                                  "file as it was then")
                       .arg(store->filename())
                       .arg(id));
  }
  printLine(QStringLiteral("restored \"%1\" to change set %2 (%3)").arg(store->filename()).arg(id).arg(target->local));
  return kExitOk;
}

}  // namespace trg::cli
