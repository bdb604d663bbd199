// `RegattaJournal`: the journal a store writes through (store_journal.h).
// Each write becomes a change set appended to FILE.trg.journal before the
// file is written, under the same write-lock; the first write also checks
// that the file read is the journal's last state, and records what a program
// without a journal changed meanwhile. Front ends make one per store: the
// CLI names the command line, the desktop program each window's caption.
#pragma once

#include "core/journal/change_set.h"
#include "core/store/store_journal.h"

#include <QDateTime>
#include <QStringList>

#include <functional>

namespace trg::core {

// Who changes: the user and host the system gives.
QString JournalUser();
QString JournalHost();
// The keys a set changed, named as a window's source names its field:
// "Zielzeit", "Zielzeit, Status", the first three and "…".
QString KeyNames(const ChangeSet& set);
// The two times a change set carries.
void StampTimes(ChangeSet& set, const QDateTime& when);

class RegattaJournal final : public StoreJournal {
 public:
  // `source` names writes whose front end says nothing; `note` goes with
  // every set (a hearing number, a reason).
  RegattaJournal(QString source, QString note = {});

  std::optional<QString> record(StoreWrite& write) override;
  void unwritten() override;
  void noteNextWrite(const QString& note) override { nextNote_ = note; }

  // The next write is an undo, redo or restore of set `ref`, from `source`.
  void setNextChange(ChangeKind kind, int ref, const QString& source);
  // The last set's ID as this journal last wrote or read it.
  int lastId() const { return lastId_; }
  // Warnings from reading the journal (a set cut short), once each.
  QStringList takeWarnings();
  // Names the window a write comes from when the store was not told
  // (the desktop program: the active window's caption); its sets then read
  // "caption: keys".
  void setWindowSource(std::function<QString()> windowSource) { windowSource_ = std::move(windowSource); }
  // For tests: the clock the sets are stamped with.
  void setClock(std::function<QDateTime()> clock) { clock_ = std::move(clock); }
  // Appends a set of `kind` without changes for the regatta file that holds
  // `bytes`, after what brings the journal to them (MarkJournal).
  [[nodiscard]] std::optional<QString> mark(const QString& regattaFile, const QByteArray& bytes, ChangeKind kind);

 private:
  // Reads the journal's headers again when another writer appended to it.
  std::optional<QString> follow(const QString& path);
  // The sets that bring the journal to the bytes the store read.
  std::optional<QString> matchLoaded(const QString& path, const QByteArray& loaded, QByteArray& text);
  ChangeSet stamped(ChangeKind kind, const QString& source) const;

  QString source_;
  QString note_;
  std::function<QString()> windowSource_;
  std::function<QDateTime()> clock_ = [] { return QDateTime::currentDateTime(); };
  QString path_;
  qsizetype knownSize_ = -1;
  qsizetype validEnd_ = 0;
  int lastId_ = 0;
  QString lastFingerprint_;
  QString previousFingerprint_;
  QString fileFingerprint_;
  QString previousFileFingerprint_;
  ChangeKind nextKind_ = ChangeKind::Change;
  int nextRef_ = 0;
  QString nextSource_;
  QString nextNote_;
  QStringList warnings_;
};

// Appends a set without changes that marks a moment (results published, a
// list printed, the live results started), under the file's write-lock;
// nothing when the regatta keeps no journal yet.
[[nodiscard]] std::optional<QString> MarkJournal(const QString& regattaFile, ChangeKind kind, const QString& source,
                                                 const QString& note = {});

}  // namespace trg::core
