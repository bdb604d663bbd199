/*
 * Builds one line per race for the copy and delete window and checks the chosen race numbers
 * against those lines. Each check returns either a refusal text or the question to confirm.
 */
#include "core/races/race_copy_delete.h"
#include "core/store/master_data.h"

namespace trg::core {
namespace {

// Races are counted from 1, so 0 (none chosen) and numbers past the list are refused.
bool chosen(const QStringList& lines, int race) { return race >= 1 && race <= lines.size(); }

}  // namespace

QStringList RaceListLines(const TData_RaceFile& racefile) {
  QStringList lines;
  for (int race = 1; race <= racefile.AnzWf(); ++race) {
    QString line = QString::number(race) + u':' + racefile.Getkey(kMasterDataSection, u"wettfahrtname", race, 0);
    const QString label = racefile.Getkey(kMasterDataSection, u"wettfahrtgruppenkennzeichen", race, 0);
    if (!label.isEmpty()) {
      line += QStringLiteral(" (") + label + u')';
    }
    lines.append(line);
  }
  return lines;
}

RaceCommandCheck CheckRaceDelete(const QStringList& lines, int race) {
  if (!chosen(lines, race)) {
    return {QStringLiteral("Keine Wettfahrt ausgewählt ?"), {}};
  }
  // Race 3 is shown by lines[2].
  return {std::nullopt, lines[race - 1] + QStringLiteral("\nlöschen ? ")};
}

RaceCommandCheck CheckRaceCopy(const QStringList& lines, int from, int to) {
  if (!chosen(lines, from) || !chosen(lines, to)) {
    return {QStringLiteral("Keine Wettfahrt ausgewählt!"), {}};
  }
  // Copying a race onto itself is refused.
  if (from == to) {
    return {QStringLiteral("nicht möglich ?"), {}};
  }
  return {std::nullopt, lines[from - 1] + QStringLiteral("\nKopieren \n") + lines[to - 1] + u'?'};
}

}  // namespace trg::core
