// The kangaroo (pursuit) start: every boat starts so much later than the
// slowest as its yardstick lets it sail less far in the race's duration. The
// entry list builder (entry_lists.h) writes these times in its column
// "Kaenguruh Startzeit"; the inputs are the "Spezial" tab's
// (list_view_settings.h).
#pragma once

#include "core/lists/list_view_settings.h"
#include "core/store/race_file.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace trg::core {

// The inputs a kangaroo list cannot be built without, by their captions
// ("Wettfahrtdauer", "Yardstick Nullboot", "Startzeit", "Wettfahrt"): an
// empty or unreadable duration, zero-boat yardstick or start time, or a
// race outside 1..`raceCount`. Empty when the list can be built.
QStringList KangarooMissingInputs(const KangarooInputs& inputs, int raceCount);

// The "Spezial" tab with the kangaroo list is offered when a race has a
// kangaroo start ("KanguruhStart" (r, 0) "Y").
bool HasKangarooRace(const TData_RaceFile& store);

// The greatest federation yardstick ("Yardstick" (0, 1)) over all entries,
// the zero boat of "YS provisorisch (600)"; none when no entry has one.
std::optional<int> GreatestFederationYardstick(const TData_RaceFile& store);
// The zero-boat yardstick "YS provisorisch (600)" puts in: the greatest
// federation yardstick, empty when no entry has one.
QString ProvisionalZeroYardstick(const TData_RaceFile& store);

// The inputs as a regatta that does not offer the federation's yardstick
// (HasFederationClub) has them: the entries' own yardsticks, times
// in "hh:mm"; any other regatta keeps `inputs`.
KangarooInputs OfferedKangarooInputs(const TData_RaceFile& store, KangarooInputs inputs);

// The start times of a kangaroo list, row by row in list order (slowest
// boat first). The first row with a usable yardstick y1 starts at the start
// time T and every other boat (y1 - y) × p later, p = duration × 60 /
// zero-boat yardstick seconds per point (halves to even). With
// "Startzeit bei Nullboot belassen" T is the zero boat's start instead and
// every boat starts (Y0 - y) × p after it.
class KangarooStarts {
 public:
  explicit KangarooStarts(const KangarooInputs& inputs);

  // False when the duration does not read: the list shows
  // "ERROR - Race duration missing" instead of times.
  bool hasDuration() const { return hasDuration_; }

  // The cell of the next row for the entry's yardstick text: "NO YS"
  // without one, empty for a yardstick below 11 (or one that is no
  // number), else the start time "hh:mm" (or "hh:mm:ss").
  QString next(const QString& yardstick);

 private:
  bool hasDuration_ = false;
  bool seconds_ = false;
  bool keepZeroBoat_ = false;
  std::int64_t start_ = 0;
  double zeroYardstick_ = 0;
  double perPoint_ = 0;
  double shift_ = 0;
  bool firstRow_ = true;
};

}  // namespace trg::core
