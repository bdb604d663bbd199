/*
 * Translates between the per-race master-data keys and the race window's options page and race
 * definition grid. Switches are stored as "Y" or "N" through YesNo or NormalizeSwitch, each with
 * its own fallback for unreadable text, and mark scoring is forced to "N" while every handicap
 * switch is off. Rows are built in RaceDefinitionColumn order, and WriteRaceDefinitionCell takes
 * the whole edited row so the start date and time cells are stored together as one value.
 * FirstInvalidStartCell applies a stricter round-trip test to those two cells.
 */
#include "core/races/race_settings.h"

#include "core/base/edit_masks.h"
#include "core/base/trg_datetime.h"
#include "core/store/master_data.h"

#include <algorithm>

namespace trg::core {
namespace {

QString raceKey(const TData_RaceFile& store, QStringView key, int race) {
  return store.Getkey(kMasterDataSection, key, race, 0);
}

// True only when none of the eight switches is on; the yardstick switch is checked at both second
// indexes 0 and 1.
bool handicapFunctionsOff(const TData_RaceFile& store) {
  struct Switch {
    QStringView key;
    int idx2;
  };
  static constexpr Switch kHandicapSwitches[] = {{u"Zentral_YSZFunktionen", 0}, {u"Zentral_YSZFunktionen", 1},
                                                 {u"Zentral_BAZFunktionen", 0}, {u"Zentral_CATFunktionen", 0},
                                                 {u"Zentral_ORCFunktionen", 0}, {u"Zentral_IMSFunktionen", 0},
                                                 {u"Zentral_TCFFunktionen", 0}, {u"Zentral_DHFunktionen", 0}};
  for (const Switch& on : kHandicapSwitches) {
    // The first switch found on settles it.
    if (MasterSwitchOnUnlessN(store, on.key, 0, on.idx2)) {
      return false;
    }
  }
  return true;
}

}  // namespace

QString NormalizeSwitch(const QString& text, QStringView otherwise) {
  // Only single characters count: "Ja" or "yes" is neither and gives `otherwise`.
  static const QString kYes = QStringLiteral("JjyY");
  static const QString kNo = QStringLiteral("nN");
  if (text.isEmpty()) {
    return {};
  }
  if (text.size() == 1 && kYes.contains(text)) {
    return QStringLiteral("Y");
  }
  if (text.size() == 1 && kNo.contains(text)) {
    return QStringLiteral("N");
  }
  return otherwise.toString();
}

RaceOptions ReadRaceOptions(const TData_RaceFile& store, int race) {
  // Positional: the order must match RaceOptions' fields, oneDay, markScoring, discardable,
  // pursuitStart, pointsFactor, raceMark.
  return {IsOneDayRace(store, race),
          MasterSwitch(store, u"Zentral_Tonnenwertung", race),
          MasterSwitch(store, u"Zentral_RaceDiscardable", race),
          MasterSwitch(store, u"KanguruhStart", race),
          raceKey(store, u"wettfahrtpunktefak", race),
          raceKey(store, u"wettfahrtgruppenkennzeichen", race)};
}

void WriteRaceOptions(TData_RaceFile& store, int race, const RaceOptions& options) {
  store.Setkey(kMasterDataSection, u"Zentral_EintaegigeWf", race, 0, YesNo(options.oneDay));
  store.Setkey(kMasterDataSection, u"Zentral_Tonnenwertung", race, 0, YesNo(options.markScoring));
  store.Setkey(kMasterDataSection, u"Zentral_RaceDiscardable", race, 0, YesNo(options.discardable));
  store.Setkey(kMasterDataSection, u"KanguruhStart", race, 0, YesNo(options.pursuitStart));
  // Only a blank factor becomes "1"; any other text is stored as typed, untrimmed.
  store.Setkey(kMasterDataSection, u"wettfahrtpunktefak", race, 0,
               options.pointsFactor.trimmed().isEmpty() ? QStringLiteral("1") : options.pointsFactor);
  store.Setkey(kMasterDataSection, u"wettfahrtgruppenkennzeichen", race, 0, options.raceMark);
}

std::vector<RaceDefinitionHeader> RaceDefinitionHeaders(const TData_RaceFile& store) {
  // A class regatta scores places, so no finishing time needs the day and no
  // boat is scored at a mark; elsewhere marks need a handicap method (the
  // cell stores "N" without one).
  const bool times = !store.NurKlassenwertungen();
  // Mark scoring needs both a regatta with times and at least one handicap switch on.
  const bool marks = times && !handicapFunctionsOff(store);
  // Order matches RaceDefinitionColumn; width 0 hides a column.
  return {{QStringLiteral("Nr."), 30},
          {QStringLiteral("Wettfahrtname"), 100},
          {QStringLiteral("Kürzel"), 70},
          {QStringLiteral("Day-Race"), times ? 90 : 0},
          {QStringLiteral("Tonnenwertung"), marks ? 100 : 0},
          {QStringLiteral("StartDatum"), 100},
          {QStringLiteral("Start-Zeit"), 100},
          {QStringLiteral("Wf-Gewichung"), 180},
          {QStringLiteral("streichbare Wettfahrt"), 120},
          {QStringLiteral("Kängeruh"), 120}};
}

std::vector<QStringList> RaceDefinitionRows(const TData_RaceFile& store) {
  const QString dateFormat = store.Getkey(kMasterDataSection, u"DateFormat");
  std::vector<QStringList> rows;
  for (int race = 1; race <= store.AnzWf(); ++race) {
    const QString name = raceKey(store, u"wettfahrtname", race);
    const DateAndTime start = DisplayedDateAndTime(raceKey(store, u"wettfahrtstart", race), dateFormat);
    // An unnamed race shows its number and ".Wettfahrt", e.g. "3.Wettfahrt" for race 3, but
    // nothing is stored.
    rows.push_back({QString::number(race), name.isEmpty() ? QString::number(race) + QStringLiteral(".Wettfahrt") : name,
                    raceKey(store, u"wettfahrtgruppenkennzeichen", race), raceKey(store, u"Zentral_EintaegigeWf", race),
                    raceKey(store, u"Zentral_Tonnenwertung", race), start.date, start.time,
                    raceKey(store, u"wettfahrtpunktefak", race), raceKey(store, u"Zentral_RaceDiscardable", race),
                    raceKey(store, u"KanguruhStart", race)});
  }
  return rows;
}

QString WriteRaceDefinitionCell(TData_RaceFile& store, int race, int column, const QStringList& row) {
  // value() gives an empty text for a column beyond the row's end.
  const QString& text = row.value(column);
  const auto set = [&](QStringView key, const QString& value) {
    store.Setkey(kMasterDataSection, key, race, 0, value);
    // Returns what was stored, so the grid shows the normalised text, e.g. "j" shows as "Y".
    return value;
  };
  switch (column) {
    case kRaceNameColumn:
      return set(u"wettfahrtname", text);
    case kRaceMarkColumn:
      return set(u"wettfahrtgruppenkennzeichen", text);
    case kDayRaceColumn:
      return set(u"Zentral_EintaegigeWf", NormalizeSwitch(text, u"Y"));
    case kMarkScoringColumn:
      // While every handicap switch is off, "N" is stored whatever was typed.
      return set(u"Zentral_Tonnenwertung",
                 handicapFunctionsOff(store) ? QStringLiteral("N") : NormalizeSwitch(text, u"N"));
    case kStartDateColumn:
    // Both cells are read from the row, so editing either stores the start combined with the other
    // cell's current text; the cell keeps showing what was typed.
    case kStartTimeColumn:
      // One that does not read leaves the stored start; closing the grid names it.
      if (const std::optional<QString> stored =
              StrictStoredDateAndTime(row.value(kStartDateColumn), row.value(kStartTimeColumn))) {
        set(u"wettfahrtstart", *stored);
      }
      return text;
    case kPointsFactorColumn:
      // "9.99" is stored and shown as "9.9999"; any other text as typed.
      return set(u"wettfahrtpunktefak", text == u"9.99" ? QStringLiteral("9.9999") : text);
    case kDiscardableColumn:
      return set(u"Zentral_RaceDiscardable", NormalizeSwitch(text, u"Y"));
    case kPursuitColumn:
      return set(u"KanguruhStart", NormalizeSwitch(text, u"N"));
    // The race-number column, and any other, stores nothing.
    default:
      return text;
  }
}

// Grid rows are races, so index i is reported as row i + 1.
std::optional<GridCell> FirstInvalidStartCell(const std::vector<QStringList>& rows, QStringView dateFormat) {
  for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
    const QString date = rows[i].value(kStartDateColumn).trimmed();
    QString stored;
    if (!IsBlankMaskText(date) &&
        (DateTextToFileForm(date, stored) != 0 || DateTextToDisplay(stored, dateFormat) != date)) {
      return GridCell{i + 1, kStartDateColumn};
    }
    const QString time = rows[i].value(kStartTimeColumn).trimmed();
    // Blank cells pass; a non-blank time must read as a time of day.
    if (!IsBlankMaskText(time) && !StoredTimeOfDay(time)) {
      return GridCell{i + 1, kStartTimeColumn};
    }
  }
  return std::nullopt;
}

}  // namespace trg::core
