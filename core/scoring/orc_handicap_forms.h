// What ORC club and ORCint scoring share: a boat's single-value handicap
// (one number or a performance line) in one of the three forms that correct
// an elapsed time, the column headings of handicap values, and the course
// length as read. The two rating systems are in orc_scoring.cpp and
// orc_int_scoring.cpp.
#pragma once

#include "core/scoring/performance_curve.h"
#include "core/scoring/rating_system.h"

#include <QString>

#include <initializer_list>

namespace trg::core {

// Seconds per mile of the time-on-distance reference boat.
inline constexpr double kTimeOnDistanceReference = 650;

enum class OrcForm {
  TimeOnTime,       // Round(elapsed x h0)
  TimeOnDistance,   // elapsed + Round(L x (650 - h0)), h0 in seconds per mile
  PerformanceLine,  // Round(elapsed x h0 - L x h1)
};

// The values as read; `handicaps` keeps them as Singles.
struct OrcHandicap {
  OrcForm form = OrcForm::TimeOnTime;
  double h0 = 0;
  double h1 = -1;  // the distance factor of a performance line
};

// Puts h0 (and h1 of a performance line) into the boat's `handicaps`.
void StoreOrcHandicap(wErgInhType& boat, const OrcHandicap& handicap);

// The corrected time of a timed boat; L is the course length of key
// `courseKey` at the boat's mark, read only for the distance forms.
std::int64_t OrcCorrectedTime(RaceContext& race, QStringView courseKey, const EntrySnapshot& entry,
                              const wErgInhType& boat, const OrcHandicap& handicap);

// Round(seconds + 1e-7) of a time computed from course and certificate
// values; a value no race can take (a course of 1e300 miles) raises E:691
// instead of overflowing.
std::int64_t OrcRoundTime(double seconds, const RaceContext& race, const EntrySnapshot& entry);

struct HandicapHeading {
  QString text;
  int formatA;  // significant digits
  int formatB;  // decimals
};
// The first boat that gets values sets the headings of the race.
void SetHandicapHeadings(wDataType& data, std::initializer_list<HandicapHeading> headings);

// The regatta's "ORCKurve": empty for the natural curve, "ORC" for the
// authority's; any other text raises E:720. A set curve is recorded in
// `race.data.orcCurve`, so that the results name it.
OrcCurve ReadOrcCurve(RaceContext& race);

// `sail` after an opening double quote, as E:678 and E:682 write it.
QString SailAfterQuote(const EntrySnapshot& entry);

}  // namespace trg::core
