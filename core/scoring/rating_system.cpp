#include "core/scoring/rating_system.h"

namespace trg::core {

std::unique_ptr<RatingSystem> MakeRatingSystem(const QString& wertungsart) {
  return MakeTimeAllowanceSystem(wertungsart);
}

}  // namespace trg::core
