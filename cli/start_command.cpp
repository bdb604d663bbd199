// trg-cli start: a race's start, or with --group a group's start offset in
// the race, as the groups window's start-time grid stores them
// (core/races/typed_results); saved at once. Boats whose finish then lies
// before their start are named.
#include "cli/commands.h"
#include "core/base/trg_datetime.h"
#include "core/races/finish_taking.h"
#include "core/races/start_time_grid.h"
#include "core/races/typed_results.h"

namespace trg::cli {
namespace {

// Runs after the save in both branches of runStart, so a warning never stops the change or alters
// the exit code; it names each entry of the race for which FinishBeforeItsStart returns a finish
// and start, both printed as clock times.
void warnOfEarlyFinishes(const core::TData_RaceFile& store, int race) {
  for (const QString& entry : core::RaceEntryIds(store, race)) {
    if (const auto early = core::FinishBeforeItsStart(store, race, entry)) {
      printErrorLine(QStringLiteral("trg-cli start: warning: the finish %1 of %2 lies before its start %3")
                         .arg(core::SecondsToTimeText(early->finish), boatText(store, entry),
                              core::SecondsToTimeText(early->start)));
    }
  }
}

}  // namespace

// Takes FILE, RACE and TIME; without --group it sets the race's start, with one --group that
// group's offset after the race's start.
int runStart(const Invocation& invocation) {
  const QString path = requireArgument(invocation, 0, "FILE");
  const QString raceText = requireArgument(invocation, 1, "RACE");
  const QString time = requireArgument(invocation, 2, "TIME");
  // Refused before the file is opened for writing, so a usage error changes nothing.
  if (invocation.groups.size() > 1) {
    throw CommandError(kExitUsage, QStringLiteral("one --group at a time"));
  }
  // The store is opened first because raceArgument checks RACE against this file's races.
  const auto store = openForWriting(invocation, path);
  const int race = raceArgument(*store, raceText, "RACE");
  if (invocation.groups.isEmpty()) {
    // A nullopt from SetRaceStart throws before saveOrFail, so nothing is saved; otherwise the
    // returned text is what gets printed.
    const std::optional<QString> start = core::SetRaceStart(*store, race, time);
    if (!start) {
      throw CommandError(kExitUsage, QStringLiteral("\"%1\" is not a time of day (hh:mm or hh:mm:ss, hours 0-23, "
                                                    "with or without a date before it)")
                                         .arg(time));
    }
    saveOrFail(*store, commandNote(invocation, "start"));
    printLine(QStringLiteral("race %1 starts at %2").arg(QString::number(race), *start));
  } else {
    const QString group = existingRecord(*store, invocation.groups.front(), u"G ");
    // Shown as the group's Name followed by its ID in parentheses, e.g. "Juniors (G 2)".
    const QString name = store->Getkey(group, u"Name") + QStringLiteral(" (") + group + u')';
    // Checked before the offset is set, so a group that does not start in this race is never given
    // an offset.
    if (!core::GroupStartsInRace(*store, group, race)) {
      throw CommandError(kExitUsage, QStringLiteral("group %1 does not start in race %2 (it is not released for it, "
                                                    "or is scored from the groups it includes)")
                                         .arg(name, QString::number(race)));
    }
    const std::optional<QString> offset = core::SetGroupStartOffset(*store, group, race, time);
    if (!offset) {
      throw CommandError(kExitUsage, QStringLiteral("\"%1\" is not a start offset (h:mm or h:mm:ss after the race's "
                                                    "start, below 24 hours)")
                                         .arg(time));
    }
    saveOrFail(*store, commandNote(invocation, "start"));
    // Read after the save; a negative value prints no clock time, only the offset.
    const std::int64_t start = store->GetWertungsgruppenStartzeit(group, race);
    printLine(QStringLiteral("group %1 starts in race %2 %3 after the race's start%4")
                  .arg(name, QString::number(race), *offset,
                       start < 0 ? QString() : QStringLiteral(", at ") + core::SecondsToTimeText(start)));
  }
  warnOfEarlyFinishes(*store, race);
  return kExitOk;
}

}  // namespace trg::cli
