// The words of explained scores (score_explanation.h): the numbers and times
// of each step set into the front end's wording, German for the pages and
// phones, English for trg-cli and the score JSON.
#pragma once

#include "core/scoring/score_explanation.h"

#include <QChar>
#include <QString>

namespace trg::core {

// One format per rule; %1, %2 ... are the step's numbers as the comment
// beside each names them, already written with the decimal mark.
struct ExplanationWording {
  QChar decimalMark = u'.';
  QString timeCorrection;       // seconds (signed), elapsed, result
  QString timePercent;          // percent, elapsed, result
  QString yardstick;            // yardstick, elapsed, result, correction (yardstickCorrected or empty)
  QString yardstickAustrian;    // yardstick, elapsed, result, correction
  QString yardstickDistance;    // yardstick, elapsed, length, largest, factor, result, correction
  QString yardstickCorrected;   // the race's correction of the yardstick (signed)
  QString baz;                  // baz, elapsed, result
  QString irc;                  // factor, elapsed, result
  QString tcf;                  // factor, elapsed, result
  QString danishTime;           // factor, elapsed, result
  QString danishDistance;       // handicap, elapsed, length, smallest, result
  QString catstick;             // the periods' terms, result
  QString orcTimeOnTime;        // factor, elapsed, result
  QString orcTimeOnDistance;    // gph, elapsed, length, result
  QString orcPerformanceLine;   // plt, pld, elapsed, length, result
  QString orcCourseTimeOnTime;  // wind, factor, elapsed, result
  QString orcWinnersWind;       // wind, length, pace, winner's pace, allowance, result
  QString place;                // place
  QString placePoints;          // appended where a place gives other points: the points
  QString sharedPlaces;         // first place, last place, points
  QString codeEntries;          // code, place, entries
  QString codeStartArea;        // code, place, entries, DNC boats
  QString codeAllListed;        // code, place, boats listed
  QString codeFixed;            // code, points
  QString codeZurich;           // code, points
  QString codeBsvb;             // code, points
  QString notSailing;           // the name of a boat's race it does not sail
  QString penaltyPlaces;        // code, percent, place, added places, new place
  QString penaltyPoints;        // code, percent, DNF points, finish points, penalty, result
  QString limited;              // appended where the DNF points limit: DNF points
  QString dpi;                  // finish points, DPI points, result
  QString rdgPoints;            // points
  QString rdgAverage;           // kind (a, b), races, result
  QString rdgNotAveraged;       // kind, points
  QString weight;               // factor, race points, result
  QString discard;              // discard's number, discards
  QString notDiscardableCode;   // code
  QString notDiscardableRace;   //
  QString notDiscardableBoat;   //
};

// The pages' German.
const ExplanationWording& GermanExplanationWording();
// The English of trg-cli and of the score JSON, which the live server serves too.
const ExplanationWording& EnglishExplanationWording();

// One step in `wording`.
QString ExplanationStepText(const ExplainStep& step, const ExplanationWording& wording);

// The steps worth telling, joined by "; " (empty when the score is simply
// the points of the boat's place).
QString ExplanationText(const ScoreExplanation& explanation, const ExplanationWording& wording);

}  // namespace trg::core
