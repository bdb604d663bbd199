// The records of the scoring engine: one boat in one race (`wErgInhType`),
// the header of one race (`wDataType`), one boat's series (`gErgInhType`
// with its races `gErgWfErg`) and the header of a series (`gDataType`).
// The entry points live in single_race.h and series_calculation.h (series
// and team results).
#pragma once

#include "core/store/race_list.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <vector>

namespace trg::core {

// Every scoring error: the text starts with its code, "[E:657] ...".
class ERaceCalculationError : public std::runtime_error {
 public:
  explicit ERaceCalculationError(const QString& message)
      : std::runtime_error(message.toStdString()), message_(message) {}
  const QString& message() const { return message_; }

 private:
  QString message_;
};

// " in race 3", the tail of an error message that names its race.
inline QString InRace(int race) { return QStringLiteral(" in race ") + QString::number(race); }

enum class RDGModeType : std::uint8_t { _KeinRDG, _RDGa, _RDGb, _RDGc };

using IMSHandicapLineType = std::array<float, 7>;

struct IMSvblspeztype {
  float schenkellaenge = 0;  // leg length, nautical miles
  float kursdir = 0;         // course direction, degrees
  float winddir = 0;         // true wind direction, degrees
  float stromdir = 0;        // current direction, degrees
  float stromges = 0;        // current speed, knots
};

// A boat's status in a race: none (a regular finisher), one of the result
// codes, or one of the engine's own statuses, which are never stored in a
// file. Held as a code: every boat of every race is ranked and scored by it.
// "NSC" is scored exactly like DNF, as the racing rules have it.
enum class BoatStatus : std::uint8_t {
  None,
  DNC,
  DNS,
  OCS,
  UFD,
  ZFP,
  BFD,
  DNF,
  RAF,
  RET,
  SCP,
  DPI,
  DSQ,
  DNE,
  DGM,
  RDG,
  NSC,
  NimmtNichtTeil,
  NochNichtDurchsZiel
};

// The text lists and exports show: the code, the engine's status name, or
// empty for a regular finisher.
const QString& StatusText(BoatStatus status);

// The result code a stored status text names (exact, as the race window
// stores it); false for any other text, the engine's own names included.
bool ReadResultCode(QStringView text, BoatStatus& status);
// The codes ReadResultCode reads, in their order.
QStringList ResultCodeNames();

// Codes scored from the boat's finishing place, which keep its times.
inline bool KeepsFinish(BoatStatus status) {
  return status == BoatStatus::ZFP || status == BoatStatus::SCP || status == BoatStatus::DPI ||
         status == BoatStatus::RDG;
}

// One boat in one race.
struct wErgInhType {
  QString ID;
  int listIndex = -1;         // the boat's position in the entry list the race was scored from
  std::int64_t gesZeit = -1;  // elapsed seconds, or the entered place, or the finishing time
  std::int64_t berZeit = -1;  // corrected seconds (or the place)
  int tonne = 0;              // marks still to round; 0 = finished
  float punkte = -1.0f;
  int platz = -1;
  float timecorrection = 0;
  char16_t timecorrectionLetter = 0;  // u's', u'%', u'Y' or 0 for none
  float impwind = -1.0f;
  IMSHandicapLineType handicaps = {-1, -1, -1, -1, -1, -1, -1};
  BoatStatus status = BoatStatus::None;
  RDGModeType RDGMode = RDGModeType::_KeinRDG;
  bool Flag_IMSunterClub = false;
  bool flag_discardable = true;
  bool flag_StatusOnlyNoTimes = false;
};
using wErgType = std::vector<wErgInhType>;

// The header of one race calculation.
struct wDataType {
  int wettfahrtnummer = 0;
  int gesamtzahl = 0;
  int gemeldet = 0;
  int gestartet = 0;
  int gezeitet = 0;
  float maxwindspeed = 0;
  float maxTAFreal = 0;
  QString pktsystem;
  int pktsystemSign = 1;
  QString DNFbetterDNS;
  QString DNCaccA9;
  QString wertungsart;
  QString YS_Berechnung, BAZ_Berechnung, IRC_Berechnung, DHBerechnung;
  QString ORCHandicap, ORCBerechnungsMethode;
  QString IMSHandicap, IMSBerechnung, IMSPCSOption, IMSTriNumWind, ORCTriNumWind;
  QString orcCurve;  // "ORCKurve" of an ORC or ORCint race while it is set
  int CourseLengthEintraege = 0;
  std::vector<float> Courselength;
  float IMSVariableCourseOverAllLength = 0;
  int IMSschenkelanzahl = 0;
  std::vector<IMSvblspeztype> IMSvblSpez;
  std::array<QString, 7> handicapheaders;
  std::array<int, 7> handicapFormatA = {};
  std::array<int, 7> handicapFormatB = {};
  IMSHandicapLineType NullBootHandicaps = {};
  float YS_Seemeilenzeitfaktor = 0;
  int YS_FestgelegteWettfahrtdauerFuerNullboot = 0;
};

enum class Streichung : std::uint8_t { _ja, _NeinDarf, _NeinDarfNicht };

// One boat in one race of a series. The one-byte fields come last, so that
// a record fills one cache line: a series holds one for every boat and race.
struct gErgWfErg {
  std::int64_t wGesZeit = -1;
  std::int64_t wBerZeit = -1;
  float wPunkte = -1.0f;
  int wPlatz = -1;
  // The boat's handicap values and implied wind in this race, kept so that
  // series lists and exports can show them beside the points.
  IMSHandicapLineType handicaps = {-1, -1, -1, -1, -1, -1, -1};
  float impwind = -1.0f;
  bool wflag_StatusOnlyNoTimes = true;
  BoatStatus wStatus = BoatStatus::None;
  bool teilgenommen = false;
  Streichung gestrichen = Streichung::_NeinDarf;
  RDGModeType RDGMode = RDGModeType::_KeinRDG;
};
static_assert(sizeof(gErgWfErg) <= 64);

// The step of the series tie-break that decided between two boats with the
// same series points: their kept scores best first (A8.1), their races from
// the last back (A8.2), or neither.
enum class TieRule { KeptScores, LastRace, StillTied };

// "A8.1", "A8.2" or "tied".
QString TieRuleName(TieRule rule);

struct TieBreak {
  TieRule rule = TieRule::StillTied;
  QString against;  // the entry next to the boat in the tie: below it, or above for the last
  // Why, in German from the boat's side (TieReasonText with a decimal comma):
  // "A8.2, letzte Wettfahrt 5 gegen 6 Punkte".
  QString detail;
  // What decided, from the boat's side. A8.1: the first score the two kept
  // score lists differ in, and how often each holds it; A8.2: the race (its
  // number, whether it is the series' last) and the two boats' points in it.
  float score = 0;
  int times = 0;
  int timesAgainst = 0;
  int race = 0;
  bool lastRace = false;
  float points = 0;
  float pointsAgainst = 0;
};

// One boat's series result.
struct gErgInhType {
  QString ID;
  float gPunkte = 0;
  int gPlatz = -1;
  float tPunkte = 0;
  int tPlatz = 0;
  std::vector<gErgWfErg> wErgs;
  std::optional<TieBreak> tieBreak;  // set when another boat has the same series points
};
using gErgType = std::vector<gErgInhType>;

inline constexpr int kDiscardDefinitions = 6;

// The header of a series calculation.
struct gDataType {
  int gesamtzahl = 0;
  int wettfahrtanzahl = 0;
  int anzstreicher = 0;
  std::array<int, kDiscardDefinitions> streicherDetail_anz = {};
  std::array<Twettfahrtenliste, kDiscardDefinitions> streicherDetail_wf;
  std::array<int, kDiscardDefinitions> streicherDetail_wfanz = {};
  Twettfahrtenliste wettfahrtnummern;
  std::vector<int> gemeldet, gestartet, gezeitet;
  QString pktsystem;
  int pktsystemSign = 1;
  QString DNFbetterDNS, DNCaccA9;
  QString wertungsart;
  std::array<QString, 7> handicapheaders;  // of the last race that gave handicap values
  QString orcCurve;                        // of the races, as wDataType::orcCurve
  // Per calculated race its own headings: a triple number, for one, names
  // the wind range of each race.
  std::vector<std::array<QString, 7>> raceHandicapHeaders;
  int lastSeriesEffectiveWfIdx = -1;
  int firstfinalRaceEffectiveWfIdx = -1;
};

// The special calculations of the entry points.
inline constexpr QStringView kSpecialClassOverall = u"specialcalculation_classoverall";
inline constexpr QStringView kSpecialYardOverall = u"specialcalculation_yardoverall";
inline constexpr QStringView kSpecialHandicapsOnly = u"specialcalculation_handicapsonly";
inline constexpr QStringView kSpecialFinishingTimes = u"specialcalculation_finishingtimes";
inline constexpr QStringView kSpecialCourseSpeed = u"specialcalculation_RO_Geschwindigkeit";

// Rounding to the nearest integer, halves to even (the plain Round).
// Inline, like the two below: every boat of every race is rounded.
inline std::int64_t RoundHalfEven(double value) {
  // Inputs are bounded where they are read; this only keeps a value no
  // integer can hold (or NaN) from being undefined.
  constexpr double kLimit = 9.0e18;
  if (!(std::fabs(value) < kLimit)) {
    return value < 0 ? -static_cast<std::int64_t>(kLimit) : static_cast<std::int64_t>(kLimit);
  }
  return static_cast<std::int64_t>(std::nearbyint(value));
}

// Points are compared only through this: Round(points x 10000).
inline std::int64_t PointsKey(float points) { return RoundHalfEven(static_cast<double>(points) * 10000.0); }

// Corrected times are whole seconds: Round(x + 1e-7), so exact halves go up.
inline std::int64_t RoundTime(double seconds) { return RoundHalfEven(seconds + 1e-7); }

// `text` in double quotes, as every error text quotes its values.
QString Quoted(QStringView text);

}  // namespace trg::core
