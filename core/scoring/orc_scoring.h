// ORC scoring behind the RatingSystem seam (rating_system.h): "ORC" (ORC
// club: single numbers, performance line, triple numbers, non-spinnaker and
// double-handed values) and "IMS" (ORCint: the same kinds plus course
// handicaps per wind speed, constructed courses and performance-curve
// scoring with implied wind). Certificate readers: orc_certificates.h.
#pragma once

#include "core/scoring/rating_system.h"

#include <QString>

#include <memory>

namespace trg::core {

// The system of "ORC" or "IMS"; null for any other method.
std::unique_ptr<RatingSystem> MakeOrcSystem(const QString& wertungsart);

// The ORCint system alone (orc_int_scoring.cpp).
std::unique_ptr<RatingSystem> MakeOrcIntSystem();

}  // namespace trg::core
