#include "core/lists/tie_notes.h"

#include "core/lists/page_texts.h"
#include "core/scoring/points_text.h"
#include "core/scoring/tie_text.h"

namespace trg::core {

QStringList TieNoteLines(const gErgType& boats, const std::vector<QString>& sails, QChar decimalMark,
                         Language language) {
  QStringList lines;
  // A boat's tie-break names its neighbour below, the last of a tie the one
  // above: the pair is told once, by the boat ahead.
  for (std::size_t i = 0; i + 1 < boats.size() && i < sails.size(); ++i) {
    const gErgInhType& boat = boats[i];
    if (!boat.tieBreak || boat.tieBreak->against != boats[i + 1].ID) {
      continue;
    }
    const TieBreak& tie = *boat.tieBreak;
    const QString pair = sails[i].simplified() +
                         PageText(tie.rule == TieRule::StillTied ? u" und " : u" vor ", language) +
                         (i + 1 < sails.size() ? sails[i + 1].simplified() : QString());
    lines.append(pair + PageText(u" (punktgleich ", language) + PointsFigure(boat.gPunkte, decimalMark) +
                 QStringLiteral("): ") + TieReasonText(tie, decimalMark));
  }
  if (!lines.isEmpty()) {
    lines.prepend(
        PageText(u"t) punktgleich; die Reihenfolge entscheidet Anhang A8: A8.1 die besseren "
                 u"gewerteten Ergebnisse, sonst A8.2 die letzten Wettfahrten",
                 language));
  }
  return lines;
}

}  // namespace trg::core
