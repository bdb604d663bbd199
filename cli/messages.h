// The core's messages in the command line's English (the windows show them
// in German, core/base/core_message).
#pragma once

#include "core/base/core_message.h"

namespace trg::cli {

QString englishText(const core::CoreMessage& message);

}  // namespace trg::cli
