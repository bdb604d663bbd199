// The notes on explained scores under a table (result lists, live pages):
// each distinct explanation once, numbered in the order the table first
// shows it, its mark beside every score it explains.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace trg::core {

class ExplanationNotes {
 public:
  // The number of `text`'s note (from 1), given it when first seen.
  int numberOf(const QString& text);
  // The notes' texts in their numbers' order.
  const QStringList& texts() const { return texts_; }
  bool empty() const { return texts_.isEmpty(); }

 private:
  QHash<QString, int> numbers_;
  QStringList texts_;
};

// The mark a list writes after an explained score, " e3)", and before its note.
QString ExplanationMark(int number);

}  // namespace trg::core
