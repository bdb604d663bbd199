// The seam between the single-race core and the rating systems: each scoring
// method reads its settings, gives every boat its handicap values and turns
// an elapsed time into a corrected time. The time-allowance systems are in
// time_allowance.cpp; ORC and ORCint scoring plug in the same way.
#pragma once

#include "core/scoring/entry_snapshot.h"
#include "core/scoring/race_calculation_types.h"
#include "core/scoring/score_explanation.h"
#include "core/store/race_file.h"

#include <functional>
#include <memory>
#include <optional>

namespace trg::core {

// The keys a group keeps its course lengths in ("YS_Spez_Course_Length", ...),
// (race, mark) in nautical miles.
bool IsCourseLengthKey(QStringView key);
// A course length as the engine scores with it: a number from 0 to
// kLongestCourse nautical miles (beyond any course on earth: a typing error);
// nothing for any other text.
inline constexpr double kLongestCourse = 100000;
[[nodiscard]] std::optional<double> ReadCourseLength(const QString& text);

// What a rating system may read about the race being scored.
struct RaceContext {
  const TData_RaceFile& store;
  QString groupId;  // empty for the overall calculations
  int race = 0;
  wDataType& data;
  bool oneDayRace = true;
  bool markScoring = false;
  // Every entry of the list, participating or not (reference values such as
  // the largest yardstick are taken over all of them).
  const std::vector<const EntrySnapshot*>& entries;
  // The start time of a boat (seconds), as the core computed it.
  std::function<std::int64_t(const wErgInhType&)> startTime;

  // "Nat+Segelnr" quoted, then " in race " and the race: the tail of most
  // error texts.
  QString yachtInRace(const EntrySnapshot& entry) const;
  // Course length to mark m of the calculated group from key `key`(race, m),
  // read once per race; a length ReadCourseLength refuses raises E:600 at the
  // finish, E:601 at a mark. The value as read (double) is what times are
  // computed from; `data.Courselength` keeps the Single the lists show.
  double courseLength(QStringView key, int mark);
  // The course length to the mark the boat was scored at (the finish
  // without mark scoring).
  double courseLengthTo(QStringView key, const wErgInhType& boat) {
    return courseLength(key, markScoring ? boat.tonne : 0);
  }
  std::vector<double> courseLengthsAsRead;
  // Given when the caller asks why: each method adds the step of its
  // corrected time, with the numbers it computed it from.
  RaceExplanations* explanations = nullptr;
  bool explaining() const { return explanations != nullptr; }
  void explain(const wErgInhType& boat, ExplainStep step) const { explanations->add(boat.listIndex, std::move(step)); }
};

// A timed boat (not scored by code alone, not still racing) with its entry.
struct TimedBoat {
  const EntrySnapshot* entry;
  wErgInhType* boat;
};

class RatingSystem {
 public:
  virtual ~RatingSystem() = default;
  // Reads and checks the method's settings for the race.
  virtual void readSettings(RaceContext& race) = 0;
  // Fills `handicaps` (and for yardsticks the "Y" time correction).
  virtual void boatHandicaps(RaceContext& race, const EntrySnapshot& entry, wErgInhType& boat) = 0;
  // Sets `berZeit` of every timed boat. Methods whose corrected times depend
  // on the whole fleet (the winner's implied wind) work on all of them
  // together; the others correct one boat at a time.
  virtual void correctTimes(RaceContext& race, const std::vector<TimedBoat>& boats) = 0;
};

// A rating system whose corrected time depends on the boat alone.
class PerBoatRatingSystem : public RatingSystem {
 public:
  void correctTimes(RaceContext& race, const std::vector<TimedBoat>& boats) final {
    for (const TimedBoat& timed : boats) {
      timed.boat->berZeit = correctedTime(race, *timed.entry, *timed.boat);
    }
  }

 protected:
  // The corrected time of a timed boat whose handicaps are set.
  virtual std::int64_t correctedTime(RaceContext& race, const EntrySnapshot& entry, const wErgInhType& boat) = 0;
};

// A boat's yardstick number as the yardstick methods score it: a whole
// number from 10 to 300 (the Austrian variant: 200 to 900); nothing else.
[[nodiscard]] std::optional<int> ReadYardstickNumber(QStringView text, bool austrian);

// The rating system of a scoring method ("Class", "Yardstick", ...), or null
// for a method the engine does not know (the caller raises E:632).
std::unique_ptr<RatingSystem> MakeRatingSystem(const QString& wertungsart);

// The time-allowance methods (time_allowance.cpp); null for any other.
std::unique_ptr<RatingSystem> MakeTimeAllowanceSystem(const QString& wertungsart);

}  // namespace trg::core
