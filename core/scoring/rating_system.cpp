/*
 * Tries ORC for the scoring method first, then the time-allowance methods; null when neither knows
 * it.
 */
#include "core/scoring/rating_system.h"

#include "core/scoring/orc_scoring.h"

namespace trg::core {

std::unique_ptr<RatingSystem> MakeRatingSystem(const QString& wertungsart) {
  if (auto orc = MakeOrcSystem(wertungsart)) {
    return orc;
  }
  return MakeTimeAllowanceSystem(wertungsart);
}

}  // namespace trg::core
