/*
 * Splits a regatta file. The in-memory document is written to a new target, that copy is opened on
 * its own, the entries outside the group are deleted there, and the copy is saved. Counts come
 * from an entry listing, either unfiltered or filtered by group.
 */
#include "core/app/file_split.h"

#include "core/base/atomic_file.h"
#include "core/store/race_file_lists.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace trg::core {
namespace {

int countEntries(const TData_RaceFile& racefile, const QString& groupId, bool invert) {
  TData_Meldeliste entries(racefile);
  entries.GetMeldeliste(groupId, {}, {}, {}, invert, {}, 0, 0);
  return entries.anzahl();
}

}  // namespace

QString SplitTargetFile(const QString& folder, const QString& name) {
  return ChangeFileExt(QFileInfo(QDir(folder), name).absoluteFilePath(), QStringLiteral(".trg"));
}

FileSplitCounts CountFileSplit(const TData_RaceFile& racefile, const QString& groupId) {
  // The first count passes an empty group id; the header calls that count all entries.
  return {countEntries(racefile, {}, false), countEntries(racefile, groupId, false)};
}

FileSplitOutcome SplitRegattaFile(const TData_RaceFile& racefile, const QString& groupId, const QString& target,
                                  Reporter& reporter) {
  // This check comes before any write, so an existing file is never overwritten.
  if (QFileInfo::exists(target)) {
    return {false, QStringLiteral("Datei existiert bereits!\n") + target, 0};
  }
  if (!groupId.isEmpty() && !racefile.document().hasSection(groupId)) {
    return {false, QStringLiteral("Gruppe existiert nicht mehr: ") + groupId, 0};
  }
  // `failed` is defined only after this write, so a write that fails here leaves no file to
  // remove.
  if (auto error = WriteFileAtomically(target, racefile.document().serialize())) {
    return {false, *error, 0};
  }
  const auto failed = [&](const QString& error) {
    QFile::remove(target);
    return FileSplitOutcome{false, error, 0};
  };
  TData_RaceFile::DetachedOpen split = TData_RaceFile::openDetached(target, reporter);
  if (!split.store) {
    return failed(split.error);
  }
  // Deleting changes the list, so the IDs are taken once beforehand.
  TData_Meldeliste others(*split.store);
  // The inverted selection lists the entries outside the group, which are exactly the ones to
  // delete.
  others.GetMeldeliste(groupId, {}, {}, {}, true, {}, 0, 0);
  for (const QString& id : others.ids()) {
    split.store->DeleteID(id);
  }
  if (!split.store->savefile()) {
    return failed(QStringLiteral("Datei konnte nicht geschrieben werden: ") + target);
  }
  // `kept` is counted from the saved copy, not from `racefile`.
  return {true, QString(), countEntries(*split.store, {}, false)};
}

}  // namespace trg::core
