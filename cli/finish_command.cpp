// trg-cli finish: finishes taken by sail number as the race window takes
// them (core/races/typed_results over core/races/finish_taking), one boat or
// several SAILNO=RESULT pairs, all or none; saved at once.
#include "cli/commands.h"
#include "core/base/trg_datetime.h"
#include "core/races/typed_results.h"
#include "core/store/ini_file.h"

namespace trg::cli {
namespace {

// "SAILNO [RESULT]" or "SAILNO=RESULT...".
std::vector<core::TypedFinish> typedFinishes(const QStringList& words) {
  // One word holding '=' switches to pair mode. So "12 09:14:00" is one boat with its result,
  // while "12=09:14:00 15=3" is two boats. A mix such as "12 15=3" also lands in pair mode, where
  // "12" then fails as no pair.
  const bool pairs = std::any_of(words.cbegin(), words.cend(), [](const QString& word) { return word.contains(u'='); });
  if (!pairs) {
    // Without '=', only a sail number and one result fit. A third word, as in "12 09:14 15", is
    // rejected rather than silently dropped.
    if (words.size() > 2) {
      throw CommandError(kExitUsage, QStringLiteral("unexpected argument \"%1\"; several boats are given as "
                                                    "SAILNO=RESULT pairs")
                                         .arg(words[2]));
    }
    // `words.value` gives an empty string for a missing index, so a lone "12" yields one finish
    // with an empty result. The caller has already required the SAILNO word, so `words[0]` is
    // never missing here.
    return {{words.value(0), words.value(1)}};
  }
  std::vector<core::TypedFinish> finishes;
  for (const QString& word : words) {
    // `at <= 0` catches both a missing '=' (-1) and an empty sail number such as "=3". "12="
    // passes, with an empty result after the sign.
    const qsizetype at = word.indexOf(u'=');
    if (at <= 0) {
      throw CommandError(kExitUsage, QStringLiteral("\"%1\" is no SAILNO=RESULT pair").arg(word));
    }
    // Only the first '=' splits, so "12=a=b" gives the sail "12" and the result "a=b".
    finishes.push_back({word.left(at), word.mid(at + 1)});
  }
  return finishes;
}

// Joins the display text of each listed entry ID with commas, for the refusal messages that name
// boats.
QString boats(const core::TData_RaceFile& store, const QStringList& ids) {
  QStringList names;
  for (const QString& id : ids) {
    names.append(boatText(store, id));
  }
  return names.join(QStringLiteral(", "));
}

// Turns one refusal into its message. The sail is quoted as typed, and inRace starts with a space,
// so "of%2" reads "of race 3" for race 3.
QString refusalText(const core::TData_RaceFile& store, int race, const core::FinishRefusal& refusal) {
  using P = core::FinishProblem;
  const QString sail = u'"' + refusal.sail + u'"';
  const QString inRace = QStringLiteral(" race ") + QString::number(race);
  switch (refusal.problem) {
    case P::UnknownSailNumber:
      return QStringLiteral("sail number %1: no boat has it").arg(sail);
    case P::AmbiguousSailNumber:
      return QStringLiteral("sail number %1 fits several boats of%2: %3; give the nation too")
          .arg(sail, inRace, boats(store, refusal.entries));
    case P::NotInRace:
      return QStringLiteral("sail number %1 is %2, which does not sail%3")
          .arg(sail, boats(store, refusal.entries), inRace);
    case P::AlreadyHasResult:
      return QStringLiteral("%1 already has a result in%2 (%3); give --replace to replace it")
          .arg(boats(store, refusal.entries), inRace, refusal.value);
    case P::NamedTwice:
      return QStringLiteral("%1 is named twice").arg(boats(store, refusal.entries));
    case P::UnreadableResult:
      return QStringLiteral(
                 "%1: \"%2\" is neither a time of day (hh:mm or hh:mm:ss, hours 0-23), a place nor a "
                 "result code (%3)")
          .arg(sail, refusal.value, core::TypedFinishCodes().join(QStringLiteral(", ")));
    case P::CodeNeedsDetails:
      return QStringLiteral(
                 "%1: %2 needs its details (points, penalty count): set it in the race window's result "
                 "details")
          .arg(sail, refusal.value);
    case P::PlaceInTimedRace:
      return QStringLiteral("%1: place %2 given, but%3 is scored by finish time").arg(sail, refusal.value, inRace);
    case P::TimeInPlacedRace:
      return QStringLiteral("%1: time %2 given, but%3 is scored by places (give a place, or nothing for the next one)")
          .arg(sail, refusal.value, inRace);
    case P::PlaceTaken:
      return QStringLiteral("%1: place %2 is held by %3").arg(sail, refusal.value, boats(store, refusal.entries));
  }
  // Reached only when refusal.problem holds a value none of the cases above lists; the message is
  // then empty.
  return {};
}

// The PC clock with the race window's correction (trg.ini "Time"/"Correction").
QDateTime correctedClock() {
  // The correction read from trg.ini is added in seconds to the local clock, and the sum is passed
  // to TakeTypedFinishes as the clock.
  return QDateTime::currentDateTime().addSecs(core::ReadClockCorrection(core::IniFile(trgIniPath())));
}

}  // namespace

int runFinish(const Invocation& invocation) {
  const QString path = requireArgument(invocation, 0, "FILE");
  const QString raceText = requireArgument(invocation, 1, "RACE");
  requireArgument(invocation, 2, "SAILNO");
  // The words are parsed before the file is opened for writing, so a malformed SAILNO=RESULT list
  // stops the command first.
  const std::vector<core::TypedFinish> finishes = typedFinishes(invocation.arguments.mid(2));
  const auto store = openForWriting(invocation, path);
  const int race = raceArgument(*store, raceText, "RACE");
  // All refusals come back together in taking.refused, so every rejected boat gets its own error
  // line rather than only the first.
  const core::FinishTaking taking =
      core::TakeTypedFinishes(*store, race, finishes, correctedClock(), invocation.replace);
  for (const core::FinishRefusal& refusal : taking.refused) {
    printErrorLine(u"trg-cli finish: "_qs + refusalText(*store, race, refusal));
  }
  // Saving is skipped whenever any refusal exists, which keeps the command all or none even when
  // the other boats of the same call were fine.
  if (!taking.refused.empty()) {
    throw CommandError(kExitUsage, QStringLiteral("nothing was taken; the regatta is unchanged"));
  }
  // The taken results are printed only after saveOrFail returns, so their lines follow the save.
  saveOrFail(*store, commandNote(invocation, "finish"));
  for (const core::TakenFinish& taken : taking.taken) {
    printLine(boatText(*store, taken.entryId) + QStringLiteral(": ") + taken.result);
    // A finish earlier than its start is still kept and saved; only a warning goes to the error
    // stream, and the exit code stays kExitOk.
    if (taken.beforeStart) {
      printErrorLine(QStringLiteral("trg-cli finish: warning: the finish %1 of %2 lies before its start %3; it was "
                                    "taken, but its group cannot be scored until the finish or the start is mended")
                         .arg(core::SecondsToTimeText(taken.beforeStart->finish), boatText(*store, taken.entryId),
                              core::SecondsToTimeText(taken.beforeStart->start)));
    }
  }
  return kExitOk;
}

}  // namespace trg::cli
