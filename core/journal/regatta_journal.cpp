// The journal's last state is known by fingerprints: of the regatta after the
// last set, and of the regatta file as last written (the desktop program's
// flushes go to its working copy). The headers are read again only when the
// file's size shows that another writer appended.
#include "core/journal/regatta_journal.h"

#include "core/base/atomic_file.h"
#include "core/journal/journal_diff.h"
#include "core/journal/journal_file.h"
#include "core/store/regatta_locks.h"

#include <QFileInfo>
#include <QSysInfo>
#include <QTimeZone>
#include <QtDebug>

#include <pwd.h>
#include <unistd.h>

namespace trg::core {

// USER first, then LOGNAME, then the password entry's name. If even that is missing, the numeric
// user ID is used.
QString JournalUser() {
  for (const char* name : {"USER", "LOGNAME"}) {
    const QString user = qEnvironmentVariable(name);
    if (!user.isEmpty()) {
      return user;
    }
  }
  const passwd* entry = ::getpwuid(::getuid());
  return entry != nullptr ? QString::fromLocal8Bit(entry->pw_name) : QString::number(::getuid());
}

QString JournalHost() { return QSysInfo::machineHostName(); }

void StampTimes(ChangeSet& set, const QDateTime& when) {
  set.utc = when.toUTC().toString(Qt::ISODate);
  // The local time at its own offset, so the ISO text carries that offset.
  set.local = when.toOffsetFromUtc(when.offsetFromUtc()).toString(Qt::ISODate);
}

// Distinct key names in first-seen order, at most three. For Zielzeit, Status, Zielzeit, Zeitkorr,
// Teilnahme it gives "Zielzeit, Status, Zeitkorr …".
QString KeyNames(const ChangeSet& set) {
  constexpr qsizetype kNamed = 3;
  QStringList names;
  for (const KeyChange& key : set.keys) {
    if (!names.contains(key.key)) {
      names.append(key.key);
    }
  }
  if (names.size() > kNamed) {
    return names.mid(0, kNamed).join(QStringLiteral(", ")) + QStringLiteral(" …");
  }
  return names.join(QStringLiteral(", "));
}

RegattaJournal::RegattaJournal(QString source, QString note) : source_(std::move(source)), note_(std::move(note)) {}

ChangeSet RegattaJournal::stamped(ChangeKind kind, const QString& source) const {
  ChangeSet set;
  set.kind = kind;
  StampTimes(set, clock_());
  set.user = JournalUser();
  set.host = JournalHost();
  set.source = source;
  set.note = note_;
  return set;
}

QStringList RegattaJournal::takeWarnings() { return std::exchange(warnings_, {}); }

// Skips reading when the path and size are as last known; a knownSize_ of -1 forces a read. It
// keeps the fingerprints of the last two sets, so that a file showing the second-last state can be
// recognised as a crash before the file write.
std::optional<QString> RegattaJournal::follow(const QString& path) {
  const QFileInfo info(path);
  const qsizetype size = info.exists() ? info.size() : 0;
  if (path == path_ && size == knownSize_) {
    return std::nullopt;
  }
  const JournalRead read = ReadJournal(path, 0, true);
  if (read.error) {
    return read.error;
  }
  for (const QString& warning : read.journal.warnings) {
    qWarning().noquote() << warning;
    warnings_.append(warning);
  }
  path_ = path;
  knownSize_ = read.size;
  validEnd_ = read.journal.validEnd;
  lastId_ = read.journal.lastId;
  const std::vector<ChangeSet>& sets = read.journal.sets;
  lastFingerprint_ = sets.empty() ? QString() : sets.back().fingerprint;
  fileFingerprint_ = sets.empty() ? QString() : sets.back().fileFingerprint;
  previousFingerprint_ = sets.size() < 2 ? QString() : sets[sets.size() - 2].fingerprint;
  previousFileFingerprint_ = sets.size() < 2 ? QString() : sets[sets.size() - 2].fileFingerprint;
  return std::nullopt;
}

// Reconciles the regatta file as loaded with the journal, adding lines to `text` only; nothing is
// written here. If the fingerprint matches the last state, nothing is added. If it matches the
// second-last state, the last set is voided. Otherwise a Start set (empty journal) or an Outside
// set is added, holding the differences from the replayed state.
std::optional<QString> RegattaJournal::matchLoaded(const QString& path, const QByteArray& loaded, QByteArray& text) {
  const QString fingerprint = Fingerprint(loaded);
  if (lastId_ > 0 && (fingerprint == lastFingerprint_ || fingerprint == fileFingerprint_)) {
    return std::nullopt;
  }
  if (lastId_ > 0 && (fingerprint == previousFingerprint_ || fingerprint == previousFileFingerprint_)) {
    // The last set was recorded, but the crash came before the file was written.
    text += VoidLine(lastId_);
    lastFingerprint_ = previousFingerprint_;
    fileFingerprint_ = previousFileFingerprint_;
    previousFingerprint_.clear();
    previousFileFingerprint_.clear();
    return std::nullopt;
  }
  IniDocument before;
  ChangeKind kind = ChangeKind::Start;
  if (lastId_ > 0) {
    const JournalRead read = ReadJournal(path);
    if (read.error) {
      return read.error;
    }
    // With no sets left, the replay starts from an empty document.
    before = ReplayJournal(read.journal.sets).value_or(IniDocument());
    kind = ChangeKind::Outside;
  }
  const IniDocument now = IniDocument::parse(loaded);
  ChangeSet set = stamped(kind, QString());
  // These sets record the file as found, not the caller's work, so they carry no note.
  set.note.clear();
  AddDifferences(before, now, set);
  set.id = ++lastId_;
  set.fingerprint = fingerprint;
  set.fileFingerprint = fingerprint;
  set.format = FormatOf(now);
  text += JournalText(set);
  previousFingerprint_ = lastFingerprint_;
  previousFileFingerprint_ = fileFingerprint_;
  lastFingerprint_ = fileFingerprint_ = fingerprint;
  return std::nullopt;
}

std::optional<QString> RegattaJournal::record(StoreWrite& write) {
  // The kind, ref, source and note set for the next change are taken once and reset, so they apply
  // to this write only.
  const ChangeKind kind = std::exchange(nextKind_, ChangeKind::Change);
  const QString nextSource = std::exchange(nextSource_, QString());
  ChangeSet set = stamped(kind, nextSource);
  set.ref = std::exchange(nextRef_, 0);
  if (const QString note = std::exchange(nextNote_, QString()); !note.isEmpty()) {
    set.note = set.note.isEmpty() ? note : set.note + QStringLiteral("; ") + note;
  }
  AddKeptChanges(write.document, set);
  if (set.source.isEmpty()) {
    // The source is the write's own source, else the window's, followed by the key names; without
    // either it is the journal's default source.
    const QString window = !write.source.isEmpty() ? write.source : windowSource_ ? windowSource_() : QString();
    set.source = window.isEmpty() ? source_ : window + QStringLiteral(": ") + KeyNames(set);
  }
  const bool changes = !set.keys.empty() || !set.sections.empty();
  // A write with no changes that does not go to the regatta file leaves no trace.
  if (!changes && !write.toRegattaFile) {
    return std::nullopt;
  }
  const QString path = JournalPath(write.regattaFile);
  if (auto error = follow(path)) {
    return error;
  }
  const QString fingerprint = Fingerprint(write.bytes);
  QByteArray text;
  if (!changes) {
    // A save of the working state: the file now holds the journal's last state.
    if (lastId_ == 0 || fingerprint == fileFingerprint_) {
      return std::nullopt;
    }
    set.kind = ChangeKind::Saved;
    set.ref = 0;
  } else if (write.loaded) {
    if (auto error = matchLoaded(path, *write.loaded, text)) {
      return error;
    }
    write.loadedMatched = true;
  }
  set.id = lastId_ + 1;
  // A save keeps the last state's fingerprint. The file fingerprint changes only when the regatta
  // file itself is written.
  set.fingerprint = changes ? fingerprint : lastFingerprint_;
  set.fileFingerprint = write.toRegattaFile ? fingerprint : fileFingerprint_;
  set.format = changes ? FormatOf(write.document) : QString();
  text += JournalText(set);
  // The append starts at validEnd_, so a torn tail is dropped. Any reconciling lines in `text` go
  // in the same append, before this set.
  if (auto error = AppendToJournal(path, validEnd_, text)) {
    return error;
  }
  // State advances only after the append succeeded.
  lastId_ = set.id;
  previousFingerprint_ = lastFingerprint_;
  previousFileFingerprint_ = fileFingerprint_;
  lastFingerprint_ = set.fingerprint;
  fileFingerprint_ = set.fileFingerprint;
  validEnd_ += text.size();
  knownSize_ = validEnd_;
  return std::nullopt;
}

// Voids the last set when the file write failed after recording it. The ID is not reused. If the
// void line cannot be appended either, the next set rereads the journal.
void RegattaJournal::unwritten() {
  if (AppendToJournal(path_, validEnd_, VoidLine(lastId_))) {
    knownSize_ = -1;  // read again before the next set
    return;
  }
  validEnd_ += VoidLine(lastId_).size();
  knownSize_ = validEnd_;
  lastFingerprint_ = previousFingerprint_;
  fileFingerprint_ = previousFileFingerprint_;
}

void RegattaJournal::setNextChange(ChangeKind kind, int ref, const QString& source) {
  nextKind_ = kind;
  nextRef_ = ref;
  nextSource_ = source;
}

// Records a set without changes after reconciling the file with the journal. The set carries the
// fingerprints as they stand afterwards.
std::optional<QString> RegattaJournal::mark(const QString& regattaFile, const QByteArray& bytes, ChangeKind kind) {
  const QString path = JournalPath(regattaFile);
  if (auto error = follow(path)) {
    return error;
  }
  QByteArray text;
  if (auto error = matchLoaded(path, bytes, text)) {
    return error;
  }
  ChangeSet set = stamped(kind, source_);
  set.id = lastId_ + 1;
  set.fingerprint = lastFingerprint_;
  set.fileFingerprint = fileFingerprint_;
  text += JournalText(set);
  if (auto error = AppendToJournal(path, validEnd_, text)) {
    return error;
  }
  lastId_ = set.id;
  validEnd_ += text.size();
  knownSize_ = validEnd_;
  return std::nullopt;
}

std::optional<QString> MarkJournal(const QString& regattaFile, ChangeKind kind, const QString& source,
                                   const QString& note) {
  if (!QFileInfo::exists(JournalPath(regattaFile))) {
    return std::nullopt;  // a regatta no program changed yet has nothing to be marked against
  }
  // The file is read and marked under its write lock, so no other writer appends between the read
  // and the mark.
  const RegattaLock lock(WriteLockPath(regattaFile), kWriteLockWait);
  if (!lock.held()) {
    return lock.busy() ? QStringLiteral("\"%1\" is being written by another program").arg(regattaFile) : lock.failure();
  }
  const FileBytes file = ReadWholeFile(regattaFile);
  if (file.error) {
    return file.error;
  }
  RegattaJournal journal(source, note);
  return journal.mark(regattaFile, file.bytes, kind);
}

}  // namespace trg::core
