/*
 * Turns a TieBreak record into the German reason text shown for a rule A8 tie, choosing the
 * wording by its rule and formatting points through PointsFigure with the given decimal mark.
 */
#include "core/scoring/tie_text.h"

#include "core/scoring/points_text.h"

namespace trg::core {
namespace {

// "1 Punkt", "6 Punkte", "1,5 Punkte".
QString pointsWithWord(float points, QChar decimalMark) {
  const QString figure = PointsFigure(points, decimalMark);
  // Singular only when the figure text is exactly "1", so "1,5" or "0" take "Punkte".
  return figure + (figure == u"1" ? QStringLiteral(" Punkt") : QStringLiteral(" Punkte"));
}

}  // namespace

QString TieReasonText(const TieBreak& tie, QChar decimalMark) {
  switch (tie.rule) {
    case TieRule::KeptScores: {
      const QString score = pointsWithWord(tie.score, decimalMark);
      return QStringLiteral("A8.1, gewertete Ergebnisse: %1 × %2 gegen %3 × %2")
          .arg(QString::number(tie.times), score, QString::number(tie.timesAgainst));
    }
    case TieRule::LastRace: {
      const QString race = tie.lastRace ? QStringLiteral("letzte Wettfahrt")
                                        : QStringLiteral("Wettfahrt %1 (die späteren gleich):").arg(tie.race);
      // Only the opponent's points carry the word, since the boat's own figure stands directly
      // before "gegen".
      return QStringLiteral("A8.2, %1 %2 gegen %3")
          .arg(race, PointsFigure(tie.points, decimalMark), pointsWithWord(tie.pointsAgainst, decimalMark));
    }
    case TieRule::StillTied:
      break;
  }
  // StillTied, and any rule value the switch does not handle, falls through to this plain text.
  return QStringLiteral("A8, gleichauf");
}

}  // namespace trg::core
