/*
 * Holds the steps the imports share: reading a source file within the size limit and decoding it,
 * a plan of key values per entry and its writing to the store, checks of planned new boats against
 * entered ones and each other, and the texts for errors and counts. An import reads with
 * ReadImportText or ReadImportBytes and fills PlannedEntry lists with PutValue. It may then check
 * them with CheckImportedBoats or match them with UpdateEnteredBoats, and writes them with
 * WritePlannedEntries.
 */
#include "core/imports/imported_entries.h"

#include "core/base/atomic_file.h"
#include "core/base/codepages.h"
#include "core/entries/entry_record.h"

#include <QFileInfo>
#include <QHash>

#include <vector>

namespace trg::core {

QString ImportError::message() const {
  return line > 0 ? QStringLiteral("%1: line %2: %3").arg(file, QString::number(line), text) : file + u": "_qs + text;
}

ImportBytes ReadImportBytes(const QString& path) {
  const QFileInfo info(path);
  if (!info.isFile()) {
    return {{}, ImportError{path, 0, QStringLiteral("no such file")}};
  }
  const ImportError tooLarge{
      path, 0, QStringLiteral("the file is larger than %1, the limit of an import").arg(kMaxImportFileText)};
  // The size is checked before reading and again after, as the file may grow in between.
  if (info.size() > kMaxImportFileBytes) {
    return {{}, tooLarge};
  }
  FileBytes read = ReadWholeFile(path);
  if (read.error) {
    return {{}, ImportError{path, 0, *read.error}};
  }
  if (read.bytes.size() > kMaxImportFileBytes) {  // it grew since it was measured
    return {{}, tooLarge};
  }
  return {std::move(read.bytes), std::nullopt};
}

ImportText ReadImportText(const QString& path) {
  const ImportBytes read = ReadImportBytes(path);
  if (read.error) {
    return {{}, read.error};
  }
  ImportText text{DecodeUtf8OrWindows1252(read.bytes), std::nullopt};
  // A NUL anywhere rejects the whole text. LineNumberAt gives the line it is on, and the text is
  // cleared.
  if (const qsizetype nul = text.text.indexOf(QChar(0)); nul >= 0) {
    text.error = ImportError{path, LineNumberAt(text.text, nul),
                             QStringLiteral("a NUL character: this is no text file (or UTF-16 without its "
                                            "byte-order mark)")};
    text.text.clear();
  }
  return text;
}

// A repeated key and idx1 replaces the earlier value in its first position, so the last value wins
// and the order stays.
void PutValue(QList<EntryValue>& values, const QString& key, int idx1, const QString& value) {
  for (EntryValue& planned : values) {
    if (planned.key == key && planned.idx1 == idx1) {
      planned.value = value;
      return;
    }
  }
  values.append({key, idx1, value});
}

QString PlannedValue(const QList<EntryValue>& values, const QString& key, int idx1) {
  for (const EntryValue& planned : values) {
    if (planned.key == key && planned.idx1 == idx1) {
      return planned.value;
    }
  }
  return {};
}

ImportCounts WritePlannedEntries(TData_RaceFile& store, const QList<PlannedEntry>& entries) {
  ImportCounts counts;
  for (const PlannedEntry& entry : entries) {
    const bool update = !entry.id.isEmpty();
    const QString id = update ? entry.id : store.NewMeldungID();
    std::vector<KeyWrite> writes;
    writes.reserve(static_cast<std::size_t>(entry.values.size()));
    for (const EntryValue& value : entry.values) {
      // A new entry gets every planned value, empty ones included. An update skips empty values,
      // so an empty field in the file does not clear stored data.
      if (!update || !value.value.isEmpty()) {
        writes.push_back({value.key, value.idx1, 0, value.value});
      }
    }
    store.Setkeys(id, writes);
    ++(update ? counts.updated : counts.added);
  }
  return counts;
}

namespace {

QString plannedBoat(const PlannedEntry& entry) {
  return (PlannedValue(entry.values, u"Nation"_qs, 0) + u' ' + PlannedValue(entry.values, u"SegelNr"_qs, 0)).trimmed();
}

QString plannedKey(const PlannedEntry& entry) {
  return BoatKey(PlannedValue(entry.values, u"Nation"_qs, 0), PlannedValue(entry.values, u"SegelNr"_qs, 0));
}

}  // namespace

// Only new entries, those with an empty id, are checked. One boat can get both AlreadyEntered and
// TwiceInFile. Later lines with the same key all name the line of the first.
QList<ImportedBoatFinding> CheckImportedBoats(const TData_RaceFile& store, const QList<PlannedEntry>& entries) {
  const EnteredBoats entered(store);
  QHash<QString, int> firstLine;
  QList<ImportedBoatFinding> findings;
  for (const PlannedEntry& entry : entries) {
    if (!entry.id.isEmpty()) {
      continue;
    }
    const QString key = plannedKey(entry);
    if (key.isEmpty()) {
      findings.append({ImportedBoatNote::NoSailNumber, entry.line, plannedBoat(entry), {}});
      continue;
    }
    const QString twin =
        entered.find(PlannedValue(entry.values, u"Nation"_qs, 0), PlannedValue(entry.values, u"SegelNr"_qs, 0));
    if (!twin.isEmpty()) {
      findings.append({ImportedBoatNote::AlreadyEntered, entry.line, plannedBoat(entry), twin});
    }
    if (const auto earlier = firstLine.constFind(key); earlier != firstLine.cend()) {
      findings.append({ImportedBoatNote::TwiceInFile, entry.line, plannedBoat(entry), QString::number(*earlier)});
    } else {
      firstLine.insert(key, entry.line);
    }
  }
  return findings;
}

void UpdateEnteredBoats(const TData_RaceFile& store, QList<PlannedEntry>& entries) {
  const EnteredBoats entered(store);
  for (PlannedEntry& entry : entries) {
    // A new entry that matches an entered boat by nation and sail number takes that entry's id, so
    // WritePlannedEntries updates it instead of adding it.
    if (entry.id.isEmpty()) {
      entry.id =
          entered.find(PlannedValue(entry.values, u"Nation"_qs, 0), PlannedValue(entry.values, u"SegelNr"_qs, 0));
    }
  }
}

QString ImportCountsMessage(const ImportCounts& counts) {
  return QStringLiteral("%1  Yachten importiert !\r%2 Meldungen aktualiisert").arg(counts.added).arg(counts.updated);
}

}  // namespace trg::core
