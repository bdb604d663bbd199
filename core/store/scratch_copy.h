// A copy of a regatta for a "what if" (a jury decision's preview): changed
// and scored freely while the regatta it came from stays as it is.
#pragma once

#include "core/store/race_file.h"

#include <memory>

namespace trg::core {

// A detached store holding what `store` holds in memory now, its unsaved
// changes included; it is never saved. Null when the copy cannot be made
// (no room for its temporary file), reported to the store's reporter.
[[nodiscard]] std::unique_ptr<TData_RaceFile> ScratchCopy(const TData_RaceFile& store);

}  // namespace trg::core
