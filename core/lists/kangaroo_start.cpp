/*
 * Computes kangaroo start times from the tab's inputs and supplies the checks and defaults around
 * them. KangarooMissingInputs names each input that blocks the list. KangarooStarts reads the
 * duration, zero-boat yardstick and start once, then hands out one time per row through next.
 * Because the first call to next can fix a shift for every later row, rows must be fed in list
 * order. The federation helpers scan the "M " sections for the greatest yardstick.
 */
#include "core/lists/kangaroo_start.h"

#include "core/base/trg_datetime.h"
#include "core/base/value_text.h"
#include "core/store/master_data.h"

#include <cmath>

namespace trg::core {
namespace {

// Empty or blank text, or text TryTextToFloat rejects with a non-zero result, gives no value.
std::optional<double> numberOf(const QString& text) {
  double value = 0;
  if (text.trimmed().isEmpty() || TryTextToFloat(text, value) != 0) {
    return std::nullopt;
  }
  return value;
}

// The start as a user types it ("11:00" is 11:00:00), kept in trg.ini or
// given on the command line; a date does not belong to it.
std::optional<std::int64_t> startOf(const QString& text) {
  // The typed time goes first to the file's form and then to seconds; a failure at either step
  // gives no value.
  const std::optional<QString> stored = TypedTimeOfDayToFileForm(text);
  return stored ? StoredClockTime(*stored) : std::nullopt;
}

}  // namespace

QStringList KangarooMissingInputs(const KangarooInputs& inputs, int raceCount) {
  QStringList missing;
  if (!numberOf(inputs.duration)) missing.append(QStringLiteral("Wettfahrtdauer"));
  if (!numberOf(inputs.zeroYardstick)) missing.append(QStringLiteral("Yardstick Nullboot"));
  if (!startOf(inputs.start)) missing.append(QStringLiteral("Startzeit"));
  if (inputs.race < 1 || inputs.race > raceCount) missing.append(QStringLiteral("Wettfahrt"));
  return missing;
}

bool HasKangarooRace(const TData_RaceFile& store) {
  for (int race = 1; race <= store.AnzWf(); ++race) {
    if (MasterSwitch(store, u"KanguruhStart", race)) {
      return true;
    }
  }
  return false;
}

std::optional<int> GreatestFederationYardstick(const TData_RaceFile& store) {
  std::optional<int> greatest;
  for (const QString& section : store.document().sectionNames()) {
    // Only "M " sections take part, and an unreadable yardstick is skipped rather than counted as
    // 0.
    if (!section.startsWith(u"M ")) {
      continue;
    }
    int value = 0;
    if (TryTextToInt(store.Getkey(section, u"Yardstick", 0, 1), value) == 0 && (!greatest || value > *greatest)) {
      greatest = value;
    }
  }
  return greatest;
}

QString ProvisionalZeroYardstick(const TData_RaceFile& store) {
  const std::optional<int> greatest = GreatestFederationYardstick(store);
  return greatest ? QString::number(*greatest) : QString();
}

KangarooInputs OfferedKangarooInputs(const TData_RaceFile& store, KangarooInputs inputs) {
  if (!HasFederationClub(store)) {
    inputs.provisional = false;
    inputs.seconds = false;
  }
  return inputs;
}

KangarooStarts::KangarooStarts(const KangarooInputs& inputs)
    : seconds_(inputs.seconds), keepZeroBoat_(inputs.keepZeroBoat), start_(startOf(inputs.start).value_or(0)) {
  const std::optional<double> duration = numberOf(inputs.duration);
  hasDuration_ = duration.has_value();
  zeroYardstick_ = numberOf(inputs.zeroYardstick).value_or(0);
  if (hasDuration_ && zeroYardstick_ != 0) {
    // For example, 90 minutes with a zero-boat yardstick of 120 gives 5400 / 120 = 45 seconds per
    // point.
    perPoint_ = std::nearbyint(*duration * 60.0 / zeroYardstick_);  // halves to even
  }
}

QString KangarooStarts::next(const QString& yardstick) {
  const bool first = firstRow_;
  firstRow_ = false;
  if (yardstick.trimmed().isEmpty()) {
    return QStringLiteral("NO YS");
  }
  const double points = numberOf(yardstick).value_or(0);
  if (points < 11) {
    return {};
  }
  // The first boat of the list sets the start time; the zero boat's
  // schedule leaves every time where it is.
  if (first && !keepZeroBoat_) {
    shift_ = -(zeroYardstick_ - points) * perPoint_;
  }
  // For example, with Y0 120, p 45 and a first boat of 110, shift_ is -450. A boat of 100 then
  // gets 20×45 - 450 = 450 s after the start, which equals (110-100)×45.
  const auto seconds = start_ + std::llround((zeroYardstick_ - points) * perPoint_ + shift_);
  const QString text = SecondsToTimeText(seconds);
  // Without seconds, the "hh:mm:ss" text is cut to its first five characters, "hh:mm".
  return seconds_ ? text : text.left(5);
}

}  // namespace trg::core
