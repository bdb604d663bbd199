/*
 * Copies a boat class and a yardstick, chosen in the yardstick table, into one entry. The source
 * is the federation cell when the regatta has a federation club, and otherwise a line of the
 * table.
 */
#include "core/entries/yardstick_takeover.h"

#include "core/store/master_data.h"

namespace trg::core {
namespace {

// The run of digits after the first digit of `text`.
QString leadingNumber(QStringView text) {
  qsizetype start = 0;
  // Skips to the first digit and takes the digits that follow. "108;x" gives "108"; text without
  // digits gives an empty string.
  while (start < text.size() && !text[start].isDigit()) {
    ++start;
  }
  qsizetype end = start;
  while (end < text.size() && text[end].isDigit()) {
    ++end;
  }
  return text.mid(start, end - start).toString();
}

}  // namespace

void TakeOverYardstick(TData_RaceFile& store, QStringView id, const YardstickChoice& choice, Questioner& questioner) {
  const bool federation = HasFederationClub(store);
  QString boatClass;
  QString yardstick;
  if (federation) {
    boatClass = choice.federationClass;
    yardstick = choice.federationYardstick;
  } else if (!choice.line.isEmpty()) {
    boatClass = choice.line.section(u';', 1, 1);
    // section(u';', 2) returns field 2 up to the end of the line. "J24;J/24;108;x" gives class
    // "J/24" and yardstick "108".
    yardstick = leadingNumber(choice.line.section(u';', 2));
  }
  const QString current = store.Getkey(id, u"Bootsklasse");
  const QString question =
      federation ? QStringLiteral("Soll die Bootsklasse übernommen /überschrrieben werden?\rbisher: %1\rneu: %2\r")
                       .arg(current, boatClass)
                 : QStringLiteral("Soll die Bootsklasse übernommen werden?");
  // The question is asked only when the entry already has a different class. An empty class is
  // filled without asking, and an identical one is left alone.
  if (!boatClass.isEmpty() && (current.isEmpty() || (current != boatClass && questioner.askYesNo(question)))) {
    store.Setkey(id, u"Bootsklasse", 0, 0, boatClass);
  }
  if (!yardstick.isEmpty()) {
    store.Setkey(id, u"Yardstick", 0, federation ? 1 : 0, yardstick);
  }
}

}  // namespace trg::core
