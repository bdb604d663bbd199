// One boat's result in one race as the result details dialog shows and
// changes it: finish time or place, result code with its details, time or
// yardstick correction, marks still to round, the discard switch, and the
// renumbering of the other boats when a place changes.
#pragma once

#include "core/store/race_file.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace trg::core {

// The codes the dialog offers, in order; "-" clears the code.
const QStringList& ResultDetailCodes();

enum class RedressKind { AllRaces, PreviousRaces, Individual };  // A10 (a), (b), (c)
enum class CorrectionKind { Percent, Seconds, YardstickPoints };
enum class PlaceChange { Swap, DeadHeat };  // "Platz tauschen", "Totes Rennen"

struct ResultDetails {
  // How the dialog looks.
  bool placeMode = false;
  bool oneDay = true;
  bool markScoring = false;
  bool userDiscards = false;
  QStringList information;  // the boat, one value per line

  // Place mode.
  QString currentPlace;
  QString newPlace;
  int maxPlace = 0;  // 0: no bound (time mode)
  PlaceChange placeChange = PlaceChange::Swap;

  // Time mode.
  QString date;  // display form
  QString time;
  int marksToGo = 0;
  bool correctionOn = false;
  CorrectionKind correctionKind = CorrectionKind::Seconds;
  QString correctionNumber;  // percent or seconds
  int yardstickPoints = 0;

  // Result code.
  QString storedCode;
  QString chosenCode;  // an item of ResultDetailCodes, or empty when none is chosen
  RedressKind redressKind = RedressKind::Individual;
  QString redressPoints = QStringLiteral("0");
  QString dpiPoints = QStringLiteral("0");
  int penaltyCount = 1;
  QString penaltyPercent;
  bool discardAllowed = true;
};

// Reads the boat's result; `preset` ("DPI", "SCP", "ZFP" or empty) is the
// code chosen unless the stored code is one the dialog offers.
ResultDetails LoadResultDetails(const TData_RaceFile& store, const QString& entryId, int race, const QString& preset);

// The highest-place bound: a new place above maxPlace + 1 is set back to
// maxPlace; returns the message to show then.
std::optional<QString> BoundNewPlace(ResultDetails& details);

// Writes the result ("Übernehmen"). A time or date that is typed but does
// not read is refused with a message, and nothing is written; no chosen
// code keeps the stored one.
std::optional<QString> ApplyResultDetails(TData_RaceFile& store, const QString& entryId, int race,
                                          const ResultDetails& details);

}  // namespace trg::core
