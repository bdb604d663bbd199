// The command line writes its JSON through the core's writer, which the live
// result server shares.
#pragma once

#include "core/base/json_writer.h"

namespace trg::cli {

using core::JsonWriter;

}  // namespace trg::cli
