// The commands of trg-cli, one function each; main.cpp lists them.
#pragma once

#include "cli/cli_support.h"

namespace trg::cli {

int runKeys(const Invocation& invocation);
int runGet(const Invocation& invocation);
int runSet(const Invocation& invocation);
int runDump(const Invocation& invocation);

}  // namespace trg::cli
