/*
 * Hands out note numbers: a text seen before keeps its number, and a new one gets the next.
 */
#include "core/lists/explanation_notes.h"

namespace trg::core {

int ExplanationNotes::numberOf(const QString& text) {
  const auto found = numbers_.constFind(text);
  if (found != numbers_.cend()) {
    return *found;
  }
  texts_.append(text);
  // This is taken after the append, so the first note is number 1.
  const int number = static_cast<int>(texts_.size());
  numbers_.insert(text, number);
  return number;
}

QString ExplanationMark(int number) { return QStringLiteral(" e%1)").arg(number); }

}  // namespace trg::core
