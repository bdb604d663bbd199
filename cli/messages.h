// The core's messages in the command line's English (the windows show them
// in German, core/base/core_message).
#pragma once

#include "core/base/core_message.h"
#include "core/scoring/explanation_text.h"

namespace trg::cli {

QString englishText(const core::CoreMessage& message);

// The words of explained scores in the command line's English.
const core::ExplanationWording& englishExplanationWording();

}  // namespace trg::cli
