// Splitting a regatta file: a new file that holds only the entries of one
// scoring group (with the groups it includes). The split window
// (gui/app/trg_filesplt) and `trg-cli split` drive it.
#pragma once

#include "core/base/services.h"
#include "core/store/race_file.h"

#include <QString>

namespace trg::core {

// The file a split writes: `folder` + `name` with the extension ".trg".
QString SplitTargetFile(const QString& folder, const QString& name);

struct FileSplitCounts {
  int total = 0;    // all entries
  int inGroup = 0;  // entries of the group and the groups it includes
};
FileSplitCounts CountFileSplit(const TData_RaceFile& racefile, const QString& groupId);

struct FileSplitOutcome {
  bool done = false;
  QString error;  // why nothing was written, when not done
  int kept = 0;   // entries in the new file
};

// Writes the data of `racefile` as they are in memory (unsaved changes
// included) to `target` and deletes there every entry outside `groupId`; an
// empty group keeps every entry. `racefile` itself is left as it was, so
// nothing the user typed is lost. Refused when `target` exists or the group
// is gone; a failed write leaves no new file behind.
[[nodiscard]] FileSplitOutcome SplitRegattaFile(const TData_RaceFile& racefile, const QString& groupId,
                                                const QString& target, Reporter& reporter);

}  // namespace trg::core
