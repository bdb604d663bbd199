/*
 * Loads one boat's result in one race into a ResultDetails for the details dialog and writes the
 * edited details back. LoadResultDetails fills either the place half or the time half, depending
 * on place mode, then the result code with its extra values and the discard switch. BoundNewPlace
 * clamps a typed place before ApplyResultDetails runs. ApplyResultDetails checks the finish time
 * before any write. It then writes the code and its values, the correction, marks and discard
 * flag, and last the place (renumbering other boats) or the finish. Numbers go through fileNumber
 * and shownNumber, so the file keeps a decimal point while boxes show a comma.
 */
#include "core/races/result_correction.h"

#include "core/base/edit_masks.h"
#include "core/base/trg_datetime.h"
#include "core/base/value_text.h"
#include "core/races/finish_taking.h"
#include "core/races/race_record.h"
#include "core/store/master_data.h"

namespace trg::core {
namespace {

// "Platz tauschen" to no place moves every boat behind the old place up.
constexpr int kBeyondLastPlace = 999;

// Text that does not read as a whole number counts as 0, so an empty place, count or mark number
// becomes 0.
int wholeNumber(const QString& text) { return TextToIntDef(text, 0); }

// Decimal boxes show a decimal comma; the file keeps numbers with a point.
QString fileNumber(const QString& text) {
  QString number = text.trimmed();
  // Only a single comma with no point is taken as the decimal mark: "1,5" becomes "1.5", while
  // "1.234,5" or "1,2,3" are kept as typed.
  if (number.count(u',') == 1 && !number.contains(u'.')) {
    number.replace(u',', u'.');
  }
  return number;
}

// The stored value with two decimals and a comma, e.g. "2.5" shows "2,50"; a value TryTextToFloat
// cannot read shows "0,00".
QString shownNumber(const QString& stored) {
  double value = 0;
  if (TryTextToFloat(stored, value) != 0) {
    value = 0;
  }
  return QString::number(value, 'f', 2).replace(u'.', u',');
}

QStringList informationLines(const TData_RaceFile& store, const QString& entry) {
  // The list starts with an empty line. The helm line appears when either name part is set, so a
  // missing first name leaves "Surname, ". Every other value is left out when empty.
  QStringList lines{QString()};
  const auto add = [&lines](const QString& value) {
    if (!value.isEmpty()) {
      lines.append(value);
    }
  };
  add(store.Getkey(entry, u"Nat+Segelnr", 0, 0));
  const QString surname = store.Getkey(entry, u"Steuermann", 0, 0);
  const QString firstName = store.Getkey(entry, u"Steuermann", 1, 0);
  if (!surname.isEmpty() || !firstName.isEmpty()) {
    lines.append(surname + QStringLiteral(", ") + firstName);
  }
  for (QStringView key : {u"Bootsklasse", u"Bootsname", u"Bootsfarbe", u"ClubKz"}) {
    add(store.Getkey(entry, key, 0, 0));
  }
  return lines;
}

// A stored text containing '%' or 'Y' switches the correction on as percent or yardstick points,
// e.g. "5.5%" gives Percent "5.5" and "3Y" gives 3 points. Any other text is seconds and is on
// only when non-empty.
void loadCorrection(const QString& stored, ResultDetails& details) {
  if (stored.contains(u'%') || stored.contains(u'Y')) {
    details.correctionOn = true;
    if (stored.endsWith(u'%')) {
      details.correctionKind = CorrectionKind::Percent;
      details.correctionNumber = stored.left(stored.indexOf(u'%'));
    } else {
      details.correctionKind = CorrectionKind::YardstickPoints;
      details.yardstickPoints = wholeNumber(stored.left(stored.indexOf(u'Y')));
    }
    return;
  }
  details.correctionNumber = stored;
  details.correctionOn = !stored.isEmpty();
  details.correctionKind = CorrectionKind::Seconds;
}

// The reverse of loadCorrection: empty when the switch is off or in place mode. Percent with a
// blank number stores nothing. E.g. percent "5,5" stores "5.5%", and 3 yardstick points store
// "3Y".
QString correctionText(const ResultDetails& details) {
  if (!details.correctionOn || details.placeMode) {
    return {};
  }
  switch (details.correctionKind) {
    case CorrectionKind::Percent:
      return details.correctionNumber.trimmed().isEmpty() ? QString() : fileNumber(details.correctionNumber) + u'%';
    case CorrectionKind::Seconds:
      return fileNumber(details.correctionNumber);
    case CorrectionKind::YardstickPoints:
      return QString::number(details.yardstickPoints) + u'Y';
  }
  return {};
}

// The finish time to store, or the message refusing what was typed.
struct FinishTime {
  QString stored;
  QString error;
};
// An empty stored value with no error means the finish is deleted. A one-day race stores the time
// alone. Otherwise the date must both convert and read strictly, or nothing is stored.
FinishTime finishTimeOf(const ResultDetails& details) {
  const std::optional<QString> typed = StoredTimeOfDay(details.time);
  const QString time = typed.value_or(QString());
  if (!typed) {
    // Only a box left empty (or as the bare mask) deletes the finish.
    if (IsBlankMaskText(details.time)) {
      return {};
    }
    return {{},
            QStringLiteral("Keine gültige Zielzeit: \"") + details.time.trimmed() +
                QStringLiteral("\"\nEs wurde nichts gespeichert.")};
  }
  if (details.oneDay) {
    return {StoredFinish(true, {}, time), {}};
  }
  QString date;
  if (DateTextToFileForm(details.date, date) != 0 || !StrictStoredDateAndTime(details.date, {})) {
    return {{},
            QStringLiteral("Kein gültiges Datum für die Zielzeit: \"") + details.date.trimmed() +
                QStringLiteral("\"\nEs wurde nichts gespeichert.")};
  }
  return {StoredFinish(false, date, time), {}};
}

// Swap renumbers the boats between the old and new place, and DeadHeat sets only this boat's
// place, so another boat may share it. E.g. moving from 5 to 2 turns places 2..4 into 3..5. Moving
// from 2 to 5 turns 3..5 into 2..4. Clearing the place (target 999) pulls every place behind the
// old one up by one.
void movePlace(TData_RaceFile& store, const QString& entryId, int race, const ResultDetails& details) {
  int current = wholeNumber(details.currentPlace);
  const int wanted = wholeNumber(details.newPlace);
  if (wanted == current) {
    return;
  }
  if (details.placeChange == PlaceChange::Swap) {
    if (current == 0) {
      // A boat without a place comes in behind the last one: maxPlace 8 makes it 9, so moving it
      // to 3 shifts places 3..8 down.
      current = details.maxPlace + 1;
    }
    const int target = wanted == 0 ? kBeyondLastPlace : wanted;
    for (const QString& entry : RaceEntryIds(store, race)) {
      const int place = wholeNumber(RaceValue(store, entry, u"Zielplatz", race));
      // Unplaced boats keep having no place, and the moved boat is set on its own afterwards.
      if (place == 0 || entry == entryId) {
        continue;
      }
      if (current < target && current <= place && place <= target) {
        store.Setkey(entry, u"Zielplatz", race, 0, QString::number(place - 1));
      } else if (current >= target && target <= place && place < current) {
        store.Setkey(entry, u"Zielplatz", race, 0, QString::number(place + 1));
      }
    }
  }
  store.Setkey(entryId, u"Zielplatz", race, 0, wanted == 0 ? QString() : QString::number(wanted));
}

}  // namespace

const QStringList& ResultDetailCodes() {
  // "-" must stay first: LoadResultDetails skips index 0 when adopting the stored code, and
  // ApplyResultDetails turns "-" into an empty code.
  static const QStringList kCodes{
      QStringLiteral("-"),   QStringLiteral("DNC"), QStringLiteral("DNS"), QStringLiteral("OCS"), QStringLiteral("ZFP"),
      QStringLiteral("BFD"), QStringLiteral("DNF"), QStringLiteral("RAF"), QStringLiteral("SCP"), QStringLiteral("DSQ"),
      QStringLiteral("DNE"), QStringLiteral("RDG"), QStringLiteral("DPI"), QStringLiteral("UFD")};
  return kCodes;
}

ResultDetails LoadResultDetails(const TData_RaceFile& store, const QString& entryId, int race, const QString& preset) {
  ResultDetails details;
  details.placeMode = IsPlaceMode(store, race);
  details.oneDay = IsOneDayRace(store, race);
  details.markScoring = MasterSwitch(store, u"Zentral_Tonnenwertung", race);
  details.userDiscards = MasterSwitch(store, u"UserModifiedDiscards");
  details.information = informationLines(store, entryId);
  details.marksToGo = wholeNumber(RaceValue(store, entryId, u"TonnenBisZumZiel", race));
  // Place mode fills only the place fields, with maxPlace at least 1. Time mode fills only the
  // time, date and correction fields, so the other half keeps its defaults.
  if (details.placeMode) {
    details.currentPlace = RaceValue(store, entryId, u"Zielplatz", race);
    details.newPlace = details.currentPlace;
    details.maxPlace = std::max(1, HighestPlace(store, race));
  } else {
    const QString finish = RaceValue(store, entryId, u"Zielzeit", race);
    details.time = TimeTextToDisplay(TimeTokenOf(finish));
    details.date = DateTextToDisplay(DateTokenOf(finish), store.Getkey(kMasterDataSection, u"DateFormat"));
    loadCorrection(RaceValue(store, entryId, u"Zeitkorr", race), details);
  }
  details.storedCode = RaceValue(store, entryId, u"Status", race);
  details.chosenCode = ResultDetailCodes().contains(preset) ? preset : QString();
  // A stored code the dialog offers wins over the preset, e.g. stored "DSQ" with preset "DPI"
  // chooses "DSQ". An empty or unknown stored code leaves the preset, or nothing.
  if (const qsizetype at = ResultDetailCodes().indexOf(details.storedCode); at >= 1) {
    details.chosenCode = details.storedCode;
  }
  // Extra values are read for the stored code only, so a preset code starts from the struct's
  // defaults ("0" points, one penalty).
  if (details.storedCode == u"SCP" || details.storedCode == u"ZFP") {
    const QString code = details.storedCode;
    details.penaltyCount = wholeNumber(RaceValue(store, entryId, QString(code + QStringLiteral("-Count")), race));
    details.penaltyPercent = QString::number(
        wholeNumber(RaceValue(store, entryId, QString(code + QStringLiteral("-PlacesPercentage")), race)));
  } else if (details.storedCode == u"DPI") {
    details.dpiPoints = shownNumber(RaceValue(store, entryId, u"DPI-Points", race));
  } else if (details.storedCode == u"RDG") {
    const QString kind = RaceValue(store, entryId, u"RDG-Type", race);
    // Any type other than "RDGa" or "RDGb", including "RDGc" and empty, loads as Individual.
    details.redressKind = kind == u"RDGa"   ? RedressKind::AllRaces
                          : kind == u"RDGb" ? RedressKind::PreviousRaces
                                            : RedressKind::Individual;
    details.redressPoints = shownNumber(RaceValue(store, entryId, u"RDGc-Points", race));
  }
  details.discardAllowed = IsYes(store.Getkey(entryId, u"StreichenErlaubt", race, 0));
  return details;
}

std::optional<QString> BoundNewPlace(ResultDetails& details) {
  // maxPlace 0 means no bound, and maxPlace + 1 (behind the last boat) is allowed. With maxPlace
  // 8, "9" passes, while "12" is set back to "8" and the message is returned.
  if (details.maxPlace == 0 || wholeNumber(details.newPlace) <= details.maxPlace + 1) {
    return std::nullopt;
  }
  details.newPlace = QString::number(details.maxPlace);
  return QStringLiteral("MaxPlatz überschritten ! (max:") + QString::number(details.maxPlace) + u')';
}

std::optional<QString> ApplyResultDetails(TData_RaceFile& store, const QString& entryId, int race,
                                          const ResultDetails& details) {
  // The finish is checked first, so a refused time or date returns its message with the store
  // untouched.
  const FinishTime finish = details.placeMode ? FinishTime{} : finishTimeOf(details);
  if (!finish.error.isEmpty()) {
    return finish.error;
  }
  const auto set = [&](QStringView key, const QString& value) { store.Setkey(entryId, key, race, 0, value); };
  // No chosen code keeps the stored code, and "-" writes an empty code.
  const QString code = details.chosenCode.isEmpty() ? details.storedCode
                       : details.chosenCode == u"-" ? QString()
                                                    : details.chosenCode;
  set(u"Status", code);
  // Extra values are written only for the code being set; values stored for other codes stay in
  // the file.
  if (code == u"RDG") {
    if (details.redressKind == RedressKind::AllRaces) {
      set(u"RDG-Type", QStringLiteral("RDGa"));
    } else if (details.redressKind == RedressKind::PreviousRaces) {
      set(u"RDG-Type", QStringLiteral("RDGb"));
    } else if (!details.redressPoints.trimmed().isEmpty()) {
      set(u"RDG-Type", QStringLiteral("RDGc"));
      set(u"RDGc-Points", fileNumber(details.redressPoints));
    }
  } else if (code == u"DPI") {
    set(u"DPI-Points", fileNumber(details.dpiPoints));
  } else if (code == u"SCP" || code == u"ZFP") {
    set(QString(code + QStringLiteral("-Count")), QString::number(details.penaltyCount));
    set(QString(code + QStringLiteral("-PlacesPercentage")), details.penaltyPercent.trimmed());
  }
  // When store.NurKlassenwertungen() is true, the correction is not written and marks to go are
  // cleared. Otherwise marks are written only with mark scoring on.
  if (!store.NurKlassenwertungen()) {
    set(u"Zeitkorr", correctionText(details));
  }
  if (store.NurKlassenwertungen()) {
    set(u"TonnenBisZumZiel", {});
  } else if (details.markScoring) {
    set(u"TonnenBisZumZiel", QString::number(details.marksToGo));
  }
  if (details.userDiscards) {
    set(u"StreichenErlaubt", details.discardAllowed ? QStringLiteral("Y") : QStringLiteral("N"));
  }
  if (details.placeMode) {
    movePlace(store, entryId, race, details);
  } else {
    // Compared before writing, so KeepOrderTyped runs only for a changed finish, while
    // StoreGroupFinishers runs every time.
    const bool moved = RaceValue(store, entryId, u"Zielzeit", race) != finish.stored;
    set(u"Zielzeit", finish.stored);
    if (moved) {
      KeepOrderTyped(store, race, entryId);
    }
    StoreGroupFinishers(store, race);
  }
  return std::nullopt;
}

}  // namespace trg::core
