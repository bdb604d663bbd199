/*
 * Turns the steps of a score explanation into one-line texts, in German or English. Each step
 * carries a rule, named numeric inputs, a result, and for some rules a code, an RDG kind or a
 * discard bar. StepWriter picks the wording template for the rule and fills its %-placeholders
 * from those inputs, using the wording's decimal mark. Rules that give a time print their result
 * as a duration, all others as points. ExplanationText joins the step texts with "; " and returns
 * empty text when the explanation is not worth telling.
 */
#include "core/scoring/explanation_text.h"

#include "core/base/trg_datetime.h"
#include "core/scoring/points_text.h"

#include <algorithm>
#include <cmath>

namespace trg::core {
namespace {

using R = ExplainRule;

// A number as the step used it: at most `decimals` decimals, trailing zeros
// dropped.
QString number(double value, QChar mark, int decimals = 4) {
  // Examples with mark ',': 1.25 prints "1.2500", which becomes "1,25"; 3.0 becomes "3". Trimming
  // runs only when there is a '.', so with decimals = 0 the text "100" keeps its zeros. A tiny
  // negative value such as −0.00001 trims to "-0", which is turned into "0".
  QString text = QString::number(value, 'f', decimals);
  if (text.contains(u'.')) {
    while (text.endsWith(u'0')) {
      text.chop(1);
    }
    if (text.endsWith(u'.')) {
      text.chop(1);
    }
  }
  if (text == u"-0") {
    text = QStringLiteral("0");
  }
  return text.replace(u'.', mark);
}

QString signedNumber(double value, QChar mark) {
  // The sign comes from the value and the magnitude from number(), using the minus sign character,
  // not a hyphen. −0.0 is not below zero, so it gets "+".
  return (value < 0 ? QStringLiteral("−") : QStringLiteral("+")) + number(std::fabs(value), mark);
}

// The cast truncates fractional seconds toward zero before formatting.
QString time(double seconds) { return SecondsToDurationText(static_cast<std::int64_t>(seconds)); }

// "1–3, 5": runs of consecutive races as ranges.
QString raceRanges(const std::vector<int>& races) {
  QStringList parts;
  // Runs count only where each race follows its neighbour in the given order. Runs of three or
  // more become a range and runs of two are listed. Example: {1,2,3,5,7,8} gives "1–3, 5, 7, 8".
  // Empty input gives empty text.
  for (std::size_t i = 0; i < races.size();) {
    std::size_t end = i + 1;
    while (end < races.size() && races[end] == races[end - 1] + 1) {
      ++end;
    }
    const int first = races[i];
    const int last = races[end - 1];
    parts.append(end - i > 2    ? QStringLiteral("%1–%2").arg(first).arg(last)
                 : end - i == 2 ? QStringLiteral("%1, %2").arg(first).arg(last)
                                : QString::number(first));
    i = end;
  }
  return parts.join(QStringLiteral(", "));
}

// Holds references to the step and the wording, so it must not outlive them. It is only ever used
// as a temporary in ExplanationStepText.
class StepWriter {
 public:
  StepWriter(const ExplainStep& step, const ExplanationWording& wording) : step_(step), w_(wording) {}

  QString text() const {
    // Rules that compute a time are worded here. Every other rule falls to pointsText().
    switch (step_.rule) {
      case R::TimeCorrection:
        // Multi-argument arg() fills %1, %2, … in argument order. The signed seconds therefore
        // fill both %1 slots of the template, for example "−30".
        return w_.timeCorrection.arg(signedNumber(in(u"seconds"), mark()), elapsed(), result());
      case R::TimePercent:
        return w_.timePercent.arg(num(u"percent"), elapsed(), result());
      case R::Yardstick:
      case R::YardstickAustrian:
        // correction() fills %4, or leaves it empty when the step has no "correction" input.
        return (step_.rule == R::Yardstick ? w_.yardstick : w_.yardstickAustrian)
            .arg(num(u"yardstick"), elapsed(), result(), correction());
      case R::YardstickDistance:
        // Seven arguments: the correction goes into %7 of the yardstickDistance template.
        return w_.yardstickDistance.arg(num(u"yardstick"), elapsed(), num(u"length"), num(u"largest"), num(u"factor"),
                                        result(), correction());
      case R::Baz:
        return w_.baz.arg(num(u"baz"), elapsed(), result());
      case R::Irc:
      case R::Tcf:
      case R::DanishTime:
        return (step_.rule == R::Irc   ? w_.irc
                : step_.rule == R::Tcf ? w_.tcf
                                       : w_.danishTime)
            .arg(num(u"factor"), elapsed(), result());
      case R::DanishDistance:
        return w_.danishDistance.arg(num(u"handicap"), elapsed(), num(u"length"), num(u"smallest"), result());
      case R::Catstick:
        return w_.catstick.arg(catstickTerms(), result());
      case R::OrcTimeOnTime:
        return w_.orcTimeOnTime.arg(num(u"factor"), elapsed(), result());
      case R::OrcTimeOnDistance:
        return w_.orcTimeOnDistance.arg(num(u"gph"), elapsed(), num(u"length"), result());
      case R::OrcPerformanceLine:
        return w_.orcPerformanceLine.arg(num(u"plt"), num(u"pld"), elapsed(), num(u"length"), result());
      case R::OrcCourseTimeOnTime:
        return w_.orcCourseTimeOnTime.arg(num(u"wind"), num(u"factor"), elapsed(), result());
      case R::OrcWinnersWind:
        // Here the wind is shown with two decimals and the pace and allowance values with one.
        // Elsewhere the default is four.
        return w_.orcWinnersWind.arg(number(in(u"wind"), mark(), 2), num(u"length"), number(in(u"pace"), mark(), 1),
                                     number(in(u"winnerPace"), mark(), 1), number(in(u"allowance"), mark(), 1),
                                     result());
      default:
        return pointsText();
    }
  }

 private:
  QChar mark() const { return w_.decimalMark; }
  double in(QStringView name) const { return step_.input(name); }
  QString num(QStringView name) const { return number(in(name), mark()); }
  QString points(double value) const { return PointsFigure(static_cast<float>(value), mark()); }
  QString elapsed() const { return time(in(u"elapsed")); }
  QString result() const { return GivesTime(step_.rule) ? time(step_.result) : points(step_.result); }
  // Not sailing is worded by the wording itself, not by the status text.
  QString code() const { return step_.code == BoatStatus::NimmtNichtTeil ? w_.notSailing : StatusText(step_.code); }
  // Every RDG mode other than _RDGa prints "b".
  QString kind() const { return step_.kind == RDGModeType::_RDGa ? QStringLiteral("a") : QStringLiteral("b"); }
  bool has(QStringView name) const {
    return std::any_of(step_.inputs.begin(), step_.inputs.end(), [&](const ExplainInput& i) { return i.name == name; });
  }

  QString correction() const {
    return has(u"correction") ? w_.yardstickCorrected.arg(signedNumber(in(u"correction"), mark())) : QString();
  }

  QString catstickTerms() const {
    QStringList terms;
    // Periods are numbered from 1 and read until "seconds<n>" is missing, so a gap ends the list.
    // With seconds1 and seconds2 present, two terms are joined by " + ".
    for (int period = 1; has(QStringLiteral("seconds%1").arg(period)); ++period) {
      terms.append(QStringLiteral("%1 s × 1000 / %2")
                       .arg(number(in(QStringLiteral("seconds%1").arg(period)), mark()),
                            number(in(QStringLiteral("number%1").arg(period)), mark())));
    }
    return terms.join(QStringLiteral(" + "));
  }

  // Where a place gives points other than its number, they follow it.
  QString ofPlace(double place) const {
    // Compared as points keys, so float noise does not add text. Example: place 3 with result 3
    // adds nothing; with result 3.5 it adds " = 3,5 Punkte".
    return PointsKey(static_cast<float>(step_.result)) == PointsKey(static_cast<float>(place))
               ? QString()
               : w_.placePoints.arg(result());
  }
  QString limited() const { return has(u"dnfPoints") ? w_.limited.arg(points(in(u"dnfPoints"))) : QString(); }
  QString percent() const {
    // Example: percent 20 with count 2 gives "20 % × 2"; with count 1 it gives "20 %".
    const double count = in(u"count");
    return number(in(u"percent"), mark()) + QStringLiteral(" %") +
           (count > 1 ? QStringLiteral(" × ") + number(count, mark()) : QString());
  }

  QString pointsText() const {
    switch (step_.rule) {
      case R::Place:
        return w_.place.arg(num(u"place")) + ofPlace(in(u"place"));
      case R::SharedPlaces:
        // The last shared place is place + boats − 1. Example: place 4 with 3 boats prints "4–6".
        return w_.sharedPlaces.arg(num(u"place"), number(in(u"place") + in(u"boats") - 1, mark()), result());
      case R::CodeEntries:
        return w_.codeEntries.arg(code(), num(u"place"), num(u"entries")) + ofPlace(in(u"place"));
      case R::CodeStartArea:
        return w_.codeStartArea.arg(code(), num(u"place"), num(u"entries"), num(u"dnc")) + ofPlace(in(u"place"));
      case R::CodeAllListed:
        return w_.codeAllListed.arg(code(), num(u"place"), num(u"listed")) + ofPlace(in(u"place"));
      case R::CodeFixed:
        return w_.codeFixed.arg(code(), result());
      case R::CodeZurich:
        return w_.codeZurich.arg(code(), result());
      case R::CodeBsvb:
        return w_.codeBsvb.arg(code(), result());
      case R::PenaltyPlaces:
        return w_.penaltyPlaces.arg(code(), percent(), num(u"place"), num(u"addedPlaces"), num(u"newPlace")) +
               (has(u"dnfPoints") ? limited() : ofPlace(in(u"newPlace")));
      case R::PenaltyPoints: {
        const double count = in(u"count");
        const QString penalty =
            (count > 1 ? number(count, mark()) + QStringLiteral(" × ") : QString()) + points(in(u"penalty"));
        // The cap note appears when finish points plus penalty × count exceed the DNF points,
        // allowing for a 1e-6 float error. Example: finish 8, penalty 2, count 2, DNF 11 gives 12
        // > 11, so the note is added.
        const bool capped = in(u"finishPoints") + in(u"penalty") * count > in(u"dnfPoints") + 1e-6;
        return w_.penaltyPoints.arg(code(), percent(), points(in(u"dnfPoints")), points(in(u"finishPoints")), penalty,
                                    result()) +
               (capped ? w_.limited.arg(points(in(u"dnfPoints"))) : QString());
      }
      case R::Dpi:
        return w_.dpi.arg(points(in(u"finishPoints")), points(in(u"dpiPoints")), result()) + limited();
      case R::RdgPoints:
        return w_.rdgPoints.arg(points(in(u"rdgPoints"))) + limited();
      case R::RdgAverage: {
        std::vector<int> races;
        for (const ExplainInput& input : step_.inputs) {
          // The averaged races come as inputs named "race N". mid(5) takes N after the five
          // characters of "race ", and toInt gives 0 when N does not read.
          if (input.name.startsWith(u"race ")) {
            races.push_back(input.name.mid(5).toInt());
          }
        }
        return w_.rdgAverage.arg(kind(), raceRanges(races), result());
      }
      case R::RdgNotAveraged:
        return w_.rdgNotAveraged.arg(kind(), result());
      case R::Weight:
        return w_.weight.arg(num(u"factor"), points(in(u"racePoints")), result());
      case R::Discard:
        return w_.discard.arg(num(u"discard"), num(u"discards"));
      case R::NotDiscardable:
        // Any bar other than Code or Race gets the boat's wording.
        return step_.bar == DiscardBar::Code   ? w_.notDiscardableCode.arg(code())
               : step_.bar == DiscardBar::Race ? w_.notDiscardableRace
                                               : w_.notDiscardableBoat;
      default:
        // Rules without a template give empty text.
        return {};
    }
  }

  const ExplainStep& step_;
  const ExplanationWording& w_;
};

}  // namespace

const ExplanationWording& GermanExplanationWording() {
  // Each template's placeholders must match the arguments StepWriter passes for its rule.
  // Yardstick templates, for example, put the correction at %4, and yardstickDistance puts it at
  // %7. The object is built once and its reference stays valid.
  static const ExplanationWording wording{
      .decimalMark = u',',
      .timeCorrection = u"Zeitkorrektur %1 s: %2 %1 s = %3"_qs,
      .timePercent = u"Zeitkorrektur %1 %: %2 × %1 / 100 = %3"_qs,
      .yardstick = u"Yardstick %1%4: %2 × 100 / %1 = %3"_qs,
      .yardstickAustrian = u"Yardstick ÖSV %1%4: %2 × 600 / %1 = %3"_qs,
      .yardstickDistance = u"Yardstick %1%7, Zeit auf Distanz: %2 + %3 sm × (%4 − %1) × %5 s = %6"_qs,
      .yardstickCorrected = u" (mit Korrektur %1)"_qs,
      .baz = u"B.A.Z. %1: %2 × 100 / %1 = %3"_qs,
      .irc = u"IRC %1: %2 × %1 = %3"_qs,
      .tcf = u"TCF %1: %2 × %1 = %3"_qs,
      .danishTime = u"DH %1: %2 × %1 = %3"_qs,
      .danishDistance = u"DH %1: %2 − %3 sm × (%1 − %4) s = %5"_qs,
      .catstick = u"Catstick: %1 = %2"_qs,
      .orcTimeOnTime = u"ORC ToT %1: %2 × %1 = %3"_qs,
      .orcTimeOnDistance = u"ORC ToD %1: %2 + %3 sm × (650 − %1) s = %4"_qs,
      .orcPerformanceLine = u"ORC PLT %1 / PLD %2: %3 × %1 − %4 sm × %2 s = %5"_qs,
      .orcCourseTimeOnTime = u"ORC %1 kn: %3 × %2 = %4"_qs,
      .orcWinnersWind = u"ORC, Wind des Siegers %1 kn: %2 sm × (%3 + %4 − %5) s = %6"_qs,
      .place = u"Platz %1"_qs,
      .placePoints = u" = %1 Punkte"_qs,
      .sharedPlaces = u"Plätze %1–%2 geteilt: %3 Punkte"_qs,
      .codeEntries = u"%1: %2 = %3 Meldungen + 1, A5.2"_qs,
      .codeStartArea = u"%1: %2 = %3 Meldungen − %4 DNC + 1, A5.3"_qs,
      .codeAllListed = u"%1: %2 = %3 Boote der Liste + 1"_qs,
      .codeFixed = u"%1: %2, feste Punkte der Wettfahrt"_qs,
      .codeZurich = u"%1: %2 (Zurich-LC)"_qs,
      .codeBsvb = u"%1: %2 (BSVb Formel)"_qs,
      .notSailing = u"nicht gesegelt"_qs,
      .penaltyPlaces = u"%1 %2: %3 + %4 = %5"_qs,
      .penaltyPoints = u"%1 %2 von %3 DNF-Punkten: %4 + %5 = %6"_qs,
      .limited = u", höchstens DNF %1"_qs,
      .dpi = u"DPI: %1 + %2 = %3"_qs,
      .rdgPoints = u"RDG c: %1 Punkte"_qs,
      .rdgAverage = u"RDG %1: Mittel der Wettfahrten %2 = %3"_qs,
      .rdgNotAveraged = u"RDG %1: keine Wettfahrt zu mitteln, %2 Punkte wie gewertet"_qs,
      .weight = u"Gewichtung %1: %2 × %1 = %3"_qs,
      .discard = u"Streichergebnis %1 von %2"_qs,
      .notDiscardableCode = u"nicht streichbar: %1"_qs,
      .notDiscardableRace = u"nicht streichbar: Wettfahrt ohne Streichung"_qs,
      .notDiscardableBoat = u"nicht streichbar: Streichen für das Boot nicht erlaubt"_qs,
  };
  return wording;
}

const ExplanationWording& EnglishExplanationWording() {
  // Uses the same placeholders as the German wording, with '.' as the decimal mark.
  static const ExplanationWording wording{
      .decimalMark = u'.',
      .timeCorrection = u"time correction %1 s: %2 %1 s = %3"_qs,
      .timePercent = u"time correction %1 %: %2 × %1 / 100 = %3"_qs,
      .yardstick = u"Yardstick %1%4: %2 × 100 / %1 = %3"_qs,
      .yardstickAustrian = u"Yardstick OeSV %1%4: %2 × 600 / %1 = %3"_qs,
      .yardstickDistance = u"Yardstick %1%7, time on distance: %2 + %3 NM × (%4 − %1) × %5 s = %6"_qs,
      .yardstickCorrected = u" (correction %1 included)"_qs,
      .baz = u"B.A.Z. %1: %2 × 100 / %1 = %3"_qs,
      .irc = u"IRC %1: %2 × %1 = %3"_qs,
      .tcf = u"TCF %1: %2 × %1 = %3"_qs,
      .danishTime = u"DH %1: %2 × %1 = %3"_qs,
      .danishDistance = u"DH %1: %2 − %3 NM × (%1 − %4) s = %5"_qs,
      .catstick = u"Catstick: %1 = %2"_qs,
      .orcTimeOnTime = u"ORC ToT %1: %2 × %1 = %3"_qs,
      .orcTimeOnDistance = u"ORC ToD %1: %2 + %3 NM × (650 − %1) s = %4"_qs,
      .orcPerformanceLine = u"ORC PLT %1 / PLD %2: %3 × %1 − %4 NM × %2 s = %5"_qs,
      .orcCourseTimeOnTime = u"ORC %1 kn: %3 × %2 = %4"_qs,
      .orcWinnersWind = u"ORC, the winner's wind %1 kn: %2 NM × (%3 + %4 − %5) s = %6"_qs,
      .place = u"place %1"_qs,
      .placePoints = u" = %1 points"_qs,
      .sharedPlaces = u"places %1–%2 shared: %3 points"_qs,
      .codeEntries = u"%1: %2 = %3 entries + 1, A5.2"_qs,
      .codeStartArea = u"%1: %2 = %3 entries − %4 DNC + 1, A5.3"_qs,
      .codeAllListed = u"%1: %2 = %3 boats listed + 1"_qs,
      .codeFixed = u"%1: %2, the race's fixed points"_qs,
      .codeZurich = u"%1: %2 (Zurich-LC)"_qs,
      .codeBsvb = u"%1: %2 (BSVb Formel)"_qs,
      .notSailing = u"not sailing"_qs,
      .penaltyPlaces = u"%1 %2: %3 + %4 = %5"_qs,
      .penaltyPoints = u"%1 %2 of %3 DNF points: %4 + %5 = %6"_qs,
      .limited = u", at most DNF %1"_qs,
      .dpi = u"DPI: %1 + %2 = %3"_qs,
      .rdgPoints = u"RDG c: %1 points"_qs,
      .rdgAverage = u"RDG %1: average of races %2 = %3"_qs,
      .rdgNotAveraged = u"RDG %1: no race to average, %2 points as scored"_qs,
      .weight = u"weight %1: %2 × %1 = %3"_qs,
      .discard = u"discard %1 of %2"_qs,
      .notDiscardableCode = u"not discardable: %1"_qs,
      .notDiscardableRace = u"not discardable: the race is never discarded"_qs,
      .notDiscardableBoat = u"not discardable: discarding not allowed for the boat"_qs,
  };
  return wording;
}

QString ExplanationStepText(const ExplainStep& step, const ExplanationWording& wording) {
  // The writer lives only for this call, so its references to the step and the wording stay valid.
  return StepWriter(step, wording).text();
}

QString ExplanationText(const ScoreExplanation& explanation, const ExplanationWording& wording) {
  // The explanation itself decides whether it is worth telling; when it is not, no step is worded.
  if (!explanation.worthTelling()) {
    return {};
  }
  QStringList texts;
  for (const ExplainStep& step : explanation.steps) {
    texts.append(ExplanationStepText(step, wording));
  }
  return texts.join(QStringLiteral("; "));
}

}  // namespace trg::core
