/*
 * Finds, reads, appends to, replays and checks the journal that sits beside a regatta file.
 * Reading parses from an offset and turns the parsed valid end back into a file position.
 * Appending cuts the file to a valid end the caller passes, normally the one the last read
 * reported. Replaying applies change sets forward to an empty document. AgreementOf compares the
 * last two sets' fingerprints with the regatta file's.
 */
#include "core/journal/journal_file.h"

#include "core/journal/journal_diff.h"

#include <QFile>
#include <QFileInfo>

#include <unistd.h>

namespace trg::core {

QString JournalPath(const QString& regattaFile) { return regattaFile + QStringLiteral(".journal"); }

JournalRead ReadJournal(const QString& path, qsizetype offset, bool headersOnly) {
  JournalRead read;
  QFile file(path);
  // A missing journal is not an error: it gives the default read with no sets.
  if (!file.exists()) {
    return read;
  }
  if (!file.open(QIODevice::ReadOnly)) {
    read.error = QStringLiteral("Cannot read \"%1\": %2").arg(path, file.errorString());
    return read;
  }
  read.size = file.size();
  if (offset > 0 && !file.seek(offset)) {
    // If the seek fails, the whole file is read from the start. Resetting offset makes the
    // validEnd shift below match what was actually read.
    offset = 0;
  }
  const QByteArray text = file.readAll();
  read.journal = ParseJournal(text, 1, headersOnly);
  read.journal.validEnd += offset;
  for (QString& warning : read.journal.warnings) {
    warning = path + QStringLiteral(": ") + warning;
  }
  return read;
}

std::optional<QString> AppendToJournal(const QString& path, qsizetype validEnd, const QByteArray& text) {
  QFile file(path);
  if (!file.open(QIODevice::ReadWrite)) {
    return QStringLiteral("Cannot write \"%1\": %2").arg(path, file.errorString());
  }
  // A set cut short by a crash goes, so the next one starts on a line of its own.
  if (file.size() != validEnd && !file.resize(validEnd)) {
    return QStringLiteral("Cannot write \"%1\": %2").arg(path, file.errorString());
  }
  // fsync puts the set on disk before success is reported. On any failure the partial write is cut
  // back to validEnd.
  if (!file.seek(validEnd) || file.write(text) != text.size() || !file.flush() || ::fsync(file.handle()) != 0) {
    const QString error = QStringLiteral("Cannot write \"%1\": %2").arg(path, file.errorString());
    file.resize(validEnd);
    return error;
  }
  return std::nullopt;
}

// Applies sets in order up to and including the one with `id`, taking on each set's format when it
// has one. An id of 0 replays all sets; an id that is not found gives nothing.
std::optional<IniDocument> ReplayJournal(const std::vector<ChangeSet>& sets, int id) {
  IniDocument document;
  for (const ChangeSet& set : sets) {
    if (!set.format.isEmpty()) {
      SetFormat(document, set.format);
    }
    ApplyChangeSet(document, set, ApplyDirection::ToNew);
    if (set.id == id) {
      return document;
    }
  }
  if (id != 0) {
    return std::nullopt;
  }
  return document;
}

FileAgreement AgreementOf(const std::vector<ChangeSet>& sets, const QString& fileFingerprint) {
  if (sets.empty()) {
    return FileAgreement::NoJournal;
  }
  const ChangeSet& last = sets.back();
  // The file matches either the bytes after the last set or the file as it was last written.
  if (last.fingerprint == fileFingerprint || last.fileFingerprint == fileFingerprint) {
    return FileAgreement::Consistent;
  }
  if (sets.size() >= 2) {
    const ChangeSet& before = sets[sets.size() - 2];
    if (before.fingerprint == fileFingerprint || before.fileFingerprint == fileFingerprint) {
      // The file matches the set before the last.
      return FileAgreement::Pending;
    }
  }
  return FileAgreement::Outside;
}

}  // namespace trg::core
