// trg-cli split: a new regatta file with the entries of one scoring group
// (and the groups it includes); the source file is only read.
#include "cli/commands.h"

#include "core/app/file_split.h"

#include <QDir>
#include <QFileInfo>

namespace trg::cli {

int runSplit(const Invocation& invocation) {
  const auto store = openForReading(invocation, requireArgument(invocation, 0, "FILE"));
  const QString group = existingRecord(*store, requireArgument(invocation, 1, "GROUP"), u"G ");
  const QString target = core::SplitTargetFile(QDir::currentPath(), requireArgument(invocation, 2, "NEWFILE"));
  if (QFileInfo::exists(target)) {
    throw CommandError(kExitUsage, QStringLiteral("\"%1\" exists already; choose a new file name").arg(target));
  }
  const core::FileSplitOutcome outcome = core::SplitRegattaFile(*store, group, target, invocation.reporter);
  if (!outcome.done) {
    throw CommandError(kExitFailure, outcome.error);
  }
  printLine(target + u'\t' + QString::number(outcome.kept) + QStringLiteral(" entries"));
  return kExitOk;
}

}  // namespace trg::cli
