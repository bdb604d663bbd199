/*
 * Prints errors, messages and questions to standard error, each ending with a newline; a question
 * is never waited on and always gets No.
 */
#include "core/base/services.h"

#include <cstdio>

namespace trg::core {

void StandardErrorReporter::error(const QString& text) { std::fprintf(stderr, "%s\n", qPrintable(text)); }

void StandardErrorReporter::message(const QString& text) { std::fprintf(stderr, "%s\n", qPrintable(text)); }

bool StandardErrorReporter::askYesNo(const QString& text) {
  std::fprintf(stderr, "%s\n(answered No)\n", qPrintable(text));
  return false;
}

}  // namespace trg::core
