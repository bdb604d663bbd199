/*
 * Builds the text of each cell of the result lists. ResultCells keeps the race file store, the
 * list page and the group id. raceCell serves the boats of a race result and seriesCell the boats
 * of a series. Both hand the entry's own data to entryCell and the handicap numbers to
 * handicapCell. Any cell that shows a marker letter or a footnote sets the matching flag in the
 * caller's TableNotes, so one TableNotes gathers the notes of a whole table. Cells that need the
 * race or series header read what setRace or setSeries stored; with neither set, listedRace falls
 * back to race 1.
 */
#include "core/lists/result_cells.h"

#include "core/base/trg_datetime.h"
#include "core/base/value_text.h"
#include "core/entries/entry_record.h"
#include "core/scoring/orc_certificates.h"
#include "core/store/group_ids.h"
#include "core/store/master_data.h"

#include <cmath>

namespace trg::core {
namespace {

// Only the four statuses that have a marker letter raise a flag. The flags are OR-ed in, so a
// later boat never clears a note that an earlier cell asked for.
void noteMarker(BoatStatus status, TableNotes& notes) {
  notes.dpi |= status == BoatStatus::DPI;
  notes.zfp |= status == BoatStatus::ZFP;
  notes.rdg |= status == BoatStatus::RDG;
  notes.scp |= status == BoatStatus::SCP;
}

}  // namespace

QString PointsText(float points) { return FloatToLocalText(points, 0, 2); }

QString ResultMarker(BoatStatus status) {
  switch (status) {
    case BoatStatus::DPI:
      return QStringLiteral("p");
    case BoatStatus::ZFP:
      return QStringLiteral("z");
    case BoatStatus::RDG:
      return QStringLiteral("r");
    case BoatStatus::SCP:
      return QStringLiteral("s");
    default:
      return {};
  }
}

// The date format is read once from the master data. data_ is built on the same store and page and
// answers the entry columns shared with other lists.
ResultCells::ResultCells(const TData_RaceFile& store, const ListPage& page, QString groupId)
    : store_(store),
      page_(page),
      groupId_(std::move(groupId)),
      dateFormat_(store.Getkey(kMasterDataSection, u"DateFormat")),
      data_(store, page) {}

// Reads item (idx1, 0) of the entry's key and passes it through page_.data, so every entry value
// reaches the page prepared the same way.
QString ResultCells::entry(const QString& id, QStringView key, int idx1) const {
  return page_.data(store_.Getkey(id, key, idx1, 0));
}

// Memoised per race number. The first answer of IsOneDayRace is stored, so the store is asked once
// per race however many time cells ask. The map is mutable so that the const cell methods can fill
// it.
bool ResultCells::oneDayRace(int race) const {
  const auto known = oneDayRaces_.find(race);
  if (known != oneDayRaces_.end()) {
    return known->second;
  }
  return oneDayRaces_[race] = IsOneDayRace(store_, race);
}

// One-day races show a clock time only. Longer races show either a duration or a full date and
// time in the master data's date format.
QString ResultCells::timeText(std::int64_t seconds, bool oneDay, bool asDuration) const {
  if (oneDay) {
    return SecondsToTimeText(seconds);
  }
  return asDuration ? SecondsToDurationText(seconds) : SecondsToDateTimeDisplay(seconds, dateFormat_);
}

QString ResultCells::helmName(const QString& id) const { return HelmListName(store_, id); }

// The address and phone parts follow a cell break and appear only when their list options are on.
// The owner leads the address when ZuordnungAdresse is "1". Empty parts still leave their
// separating spaces.
QString ResultCells::helmCell(const QString& id) const {
  const DataFields& f = page_.settings().fields;
  QString text = data_.helmAndCrew(id);
  if (f.adresse) {
    text += sep();
    if (store_.Getkey(id, u"ZuordnungAdresse") == u"1") {
      text += entry(id, u"Eigner") + QStringLiteral(" ");
    }
    text += entry(id, u"Strasse") + QStringLiteral(" ") + entry(id, u"PLZ") + QStringLiteral(" ") + entry(id, u"Ort") +
            QStringLiteral(" ") + entry(id, u"Land");
  }
  if (f.telFax) {
    text += sep() + QStringLiteral("Tel: ") + entry(id, u"Telefon") + QStringLiteral(" ") + QStringLiteral("Mobil: ") +
            entry(id, u"Mobiltelefon");
  }
  return text;
}

// Picks the handicap number by the column's heading; an unknown heading gives an empty cell.
QString ResultCells::handicapCell(const QString& header, const QString& id, const wErgInhType* boat) const {
  if (header == u"YS" || header == u"YS-ÖSV") {
    // The federation's yardstick is the second item of the entry's value.
    QString text = page_.data(store_.Getkey(id, u"Yardstick", 0, header == u"YS" ? 0 : 1));
    // On race result lists, a time correction containing Y is appended to the yardstick. It is
    // upper-cased and the Y removed: "y5" gives rest "5", value 5 > 0, so "+5" is appended; "Y-3"
    // appends "-3" with no sign added.
    if (page_.settings().list == ListKind::Wettfahrtergebnis) {
      const QString correction = store_.Getkey(id, u"Zeitkorr", page_.settings().race, 0).toUpper();
      if (correction.contains(u'Y')) {
        QString rest = correction;
        rest.remove(u'Y');
        double value = 0;
        text += (TryTextToFloat(rest, value) == 0 && value > 0 ? QStringLiteral("+") : QStringLiteral("")) +
                page_.data(rest);
      }
    }
    return text;
  }
  if (header == u"B.A.Z.") return entry(id, u"B.A.Z.");
  if (header == u"TCF") return entry(id, u"TCFScoringFactor");
  if (header == u"Catstick") {
    // The light, medium and strong wind numbers, from (1, 0) on.
    return entry(id, u"Catstick", 1) + u'/' + entry(id, u"Catstick", 2) + u'/' + entry(id, u"Catstick", 3);
  }
  if (header == u"DH") {
    // The number the group scores with in the race listed.
    const bool timeOnDistance = store_.Getkey(groupId_, u"DH-Berechnungsart", listedRace(), 0) == u"time-on-distance";
    return entry(id, timeOnDistance ? u"Dansk-TOD" : u"Dansk-TOT");
  }
  if (header == u"TCC/noSpi")
    return entry(id, u"IRCbrief_TCC") + QStringLiteral("/") + entry(id, u"IRCbrief_TCCNonspi");
  if (header == u"GPH") {
    // A time-on-time race result with a boat at hand shows the boat's first scoring handicap with
    // four decimals. Otherwise the certificate's value from the entry is shown.
    if (boat != nullptr && race_ != nullptr && race_->IMSBerechnung == u"time-on-time") {
      return FloatToLocalText(boat->handicaps[0], 0, 4);
    }
    return entry(id, u"Imsbrief_gp");
  }
  if (header == u"ORC-Club") {
    return orcClubCell(id);
  }
  return {};
}

// With no race number on the race header and no series races, race 1 is used.
int ResultCells::listedRace() const {
  // A series list holds an empty race record (race 0) beside its series.
  if (race_ != nullptr && race_->wettfahrtnummer > 0) {
    return race_->wettfahrtnummer;
  }
  return series_ != nullptr && !series_->wettfahrtnummern.empty() ? series_->wettfahrtnummern.front() : 1;
}

QString ResultCells::orcClubCell(const QString& id) const {
  // The group's handicap kind of the race listed (the first race of a series).
  const int race = listedRace();
  const QString kind = store_.Getkey(groupId_, u"ORC_Handicap", race, 0);
  const bool timeOnTime = store_.Getkey(groupId_, u"ORC_Calculation_Method", race, 0) == u"time-on-time";
  const bool inshore = kind.endsWith(u"Inshore");
  // Values of 10 and above show one decimal, smaller ones four: 612.34 shows as 612.3 and 0.98765
  // as 0.9877.
  const auto number = [](double value) { return FloatToLocalText(value, 0, value >= 10 ? 1 : 4); };
  const auto pair = [&](double first, double second) { return number(first) + QStringLiteral(" / ") + number(second); };
  // Any certificate read may throw ERaceCalculationError; the catch below turns each such failure
  // into an empty cell.
  try {
    if (kind.startsWith(u"Triple Number")) {
      QStringList numbers;
      // Three numbers joined in low, medium, high wind order, each read by time-on-time or
      // time-on-distance as the group scores.
      for (const TripleNumberWind wind : {TripleNumberWind::Low, TripleNumberWind::Medium, TripleNumberWind::High}) {
        numbers.append(number(timeOnTime ? CertificateTripleToT(store_, id, inshore ? 1 : 0, wind)
                                         : CertificateTripleToD(store_, id, inshore ? 1 : 0, wind)));
      }
      return numbers.join(QStringLiteral(" / "));
    }
    if (kind == u"Non-Spi-NordseeWoche") {
      return pair(CertificateNonSpi(store_, id, 1), CertificateNonSpi(store_, id, 2));
    }
    if (kind.startsWith(u"PLS")) {
      const PerformanceLineFactors line = CertificatePLS(store_, id, inshore ? 1 : 0);
      return pair(line.timeFactor, line.distanceFactor);
    }
    // Certificate selector: 2 for Doublehanded, 1 for an Inshore kind, 0 otherwise.
    const int selector = kind == u"Doublehanded" ? 2 : inshore ? 1 : 0;
    // Doublehanded groups that score by performance line show the line's time and distance factors
    // of the doublehanded certificate instead of a single number.
    if (kind == u"Doublehanded" && store_.Getkey(groupId_, u"ORC_Calculation_Method", race, 0) == u"performance-line") {
      const PerformanceLineFactors line = CertificatePLS(store_, id, selector);
      return pair(line.timeFactor, line.distanceFactor);
    }
    return number(timeOnTime ? CertificateToT(store_, id, selector) : CertificateToD(store_, id, selector));
  } catch (const ERaceCalculationError&) {
    return {};  // no readable certificate value: the cell stays empty
  }
}

// Columns that EntryDataCells answers take its value first. Only the kinds it leaves out fall
// through to the switch, and any kind not listed there gives an empty cell.
QString ResultCells::entryCell(const spaltentyp& column, const QString& id) const {
  if (const auto shared = data_.cell(column.kind, id, column.index)) {
    return *shared;
  }
  switch (column.kind) {
    case ColumnKind::Steuermann:
      return helmCell(id);
    case ColumnKind::Akkreditierung:
      return entry(id, u"CrewAkreditierungenISAF");
    case ColumnKind::RacerCruiser:
      return entry(id, u"Imsbrief_YachtTyp");
    case ColumnKind::Gruppen: {
      // The names of every group the entry belongs to, joined with commas.
      QStringList names;
      for (const QString& group : GroupIdsOf(store_, id)) {
        names.append(page_.data(store_.Getkey(group, u"Name")));
      }
      return names.join(u", ");
    }
    default:
      return {};
  }
}

// Boats with no status, or with a status that keeps the finish, show their time; a negative time
// gives empty text. A kept-finish status appends its marker and ")", for RDG the time followed by
// "r)".
QString ResultCells::markedTime(const wErgInhType& boat, bool duration, TableNotes& notes) const {
  const BoatStatus status = boat.status;
  const bool oneDay = oneDayRace(page_.settings().race);
  if (status == BoatStatus::None || KeepsFinish(status)) {
    QString text = boat.gesZeit >= 0 ? timeText(boat.gesZeit, oneDay, duration) : QString();
    if (status != BoatStatus::None) {
      noteMarker(status, notes);
      return text + ResultMarker(status) + QStringLiteral(")");
    }
    // Time corrections in % or s show only on duration cells of boats without a status, rounded to
    // whole numbers: 2.6 with s gives "+3s", -1.4 with % gives "-1%".
    const char16_t letter = boat.timecorrectionLetter;
    if (duration && (letter == u'%' || letter == u's')) {
      const long long value = std::llround(boat.timecorrection);
      text += (value > 0 ? QStringLiteral("+") : QStringLiteral("")) + QString::number(value) + QChar(letter);
    }
    return text;
  }
  // A boat that has not finished shows footnote 1). A boat that does not take part shows "RDG"
  // when a redress mode is set, else footnote 1). Any other status shows its status text.
  if (status == BoatStatus::NochNichtDurchsZiel) {
    notes.notScored = true;
    return QStringLiteral("1)");
  }
  if (status == BoatStatus::NimmtNichtTeil) {
    if (boat.RDGMode != RDGModeType::_KeinRDG) {
      return QStringLiteral("RDG");
    }
    notes.notScored = true;
    return QStringLiteral("1)");
  }
  return page_.data(StatusText(status));
}

QString ResultCells::raceCell(const spaltentyp& column, const wErgInhType& boat, int rowNumber,
                              TableNotes& notes) const {
  const BoatStatus status = boat.status;
  switch (column.kind) {
    // The running number counts only boats with no status, RDG, SCP or ZFP; every other status
    // shows "-".
    case ColumnKind::LaufendeNr:
      return status == BoatStatus::None || status == BoatStatus::RDG || status == BoatStatus::SCP ||
                     status == BoatStatus::ZFP
                 ? QString::number(rowNumber)
                 : QStringLiteral("-");
    // Not finished gives footnote 1). Not taking part gives "r" under redress, else footnote 2).
    // Otherwise the place is followed by its marker letter without a bracket: place 4 with RDG
    // gives "4r".
    case ColumnKind::RacePlace: {
      if (status == BoatStatus::NochNichtDurchsZiel) {
        notes.notScored = true;
        return QStringLiteral("1)");
      }
      if (status == BoatStatus::NimmtNichtTeil) {
        if (boat.RDGMode != RDGModeType::_KeinRDG) {
          return QStringLiteral("r");
        }
        notes.notParticipating = true;
        return QStringLiteral("2)");
      }
      noteMarker(status, notes);
      return QString::number(boat.platz) + ResultMarker(status);
    }
    case ColumnKind::Zielzeit:
      return markedTime(boat, false, notes);
    case ColumnKind::GesZeit:
      return markedTime(boat, true, notes);
    case ColumnKind::Tonne:
      // Only boats without a status show their mark. The marks note is raised when such a boat was
      // scored at a mark above 0.
      notes.marks |= status == BoatStatus::None && boat.tonne > 0;
      return status == BoatStatus::None ? QString::number(boat.tonne) : QString();
    case ColumnKind::BerZeit:
      if (status == BoatStatus::NochNichtDurchsZiel) {
        notes.notScored = true;
        return QStringLiteral("1)");
      }
      // Boats with status only, or with a corrected time of -1, leave the cell empty. In CSV the
      // time gets a leading "/".
      if (boat.flag_StatusOnlyNoTimes || boat.berZeit == -1) {
        return {};
      }
      return (page_.csv() ? QStringLiteral("/") : QStringLiteral("")) + SecondsToDurationText(boat.berZeit);
    case ColumnKind::Punkte:
      if (status == BoatStatus::NochNichtDurchsZiel) {
        notes.notScored = true;
        return QStringLiteral("1)");
      }
      // The points are followed by the marker letter, so SCP points end in "s".
      noteMarker(status, notes);
      return PointsText(boat.punkte) + ResultMarker(status);
    case ColumnKind::ImpWind:
      // The wind is shown clamped: negative gives "-", below 6 gives "<6", above 20 gives ">20",
      // and anything from 6 to 20 shows with one decimal.
      if (boat.impwind < 0) return QStringLiteral("-");
      if (boat.impwind < 6) return QStringLiteral("<6");
      if (boat.impwind > 20) return QStringLiteral(">20");
      return FloatToLocalText(boat.impwind, 0, 1);
    case ColumnKind::Handicap:
      return handicapCell(column.Name, boat.ID, &boat);
    default:
      return entryCell(column, boat.ID);
  }
}

// Place 5 with a kept-finish status such as RDG reads "5r)". The footnotes 1) and 2) stand for not
// finished and not taking part, and other statuses show their status text.
QString ResultCells::seriesPlaceText(const gErgWfErg& race) const {
  if (race.wStatus == BoatStatus::NochNichtDurchsZiel) return QStringLiteral("1)");
  if (race.wStatus == BoatStatus::NimmtNichtTeil) return QStringLiteral("2)");
  if (race.wStatus == BoatStatus::None) return QString::number(race.wPlatz);
  if (KeepsFinish(race.wStatus)) return QString::number(race.wPlatz) + ResultMarker(race.wStatus) + QStringLiteral(")");
  return page_.data(StatusText(race.wStatus));
}

// Notes are raised by the race's status before the text is built. Not-finished and not-taking-part
// races show their footnote as points too. SeriesPL shows the place, SeriesPKT the points, and the
// stacked column shows both, split by "<br>", or by "/" in CSV.
QString ResultCells::seriesValue(const spaltentyp& column, const gErgWfErg& race, TableNotes& notes) const {
  const BoatStatus status = race.wStatus;
  if (status == BoatStatus::NochNichtDurchsZiel) {
    notes.notScored = true;
  } else if (status == BoatStatus::NimmtNichtTeil) {
    notes.notParticipating = true;
  } else {
    noteMarker(status, notes);
  }
  const QString place = seriesPlaceText(race);
  QString points;
  if (status == BoatStatus::NochNichtDurchsZiel || status == BoatStatus::NimmtNichtTeil) {
    points = place;
  } else if (status == BoatStatus::None) {
    points = PointsText(race.wPunkte);
  } else if (KeepsFinish(status)) {
    points = PointsText(race.wPunkte) + ResultMarker(status) + QStringLiteral(")");
  } else {
    // Codes show with their points, so that the series total can be followed.
    points = PointsText(race.wPunkte) + QStringLiteral(" ") + page_.data(StatusText(status));
  }
  QString value = column.kind == ColumnKind::SeriesPL ? place
                  : column.kind == ColumnKind::SeriesPKT
                      ? points
                      : place + (page_.csv() ? QStringLiteral("/") : QStringLiteral("<br>")) + points;
  // A discarded race is struck through in HTML and wrapped in brackets in CSV, so a place and
  // points of 3 read "(3/3)".
  if (race.gestrichen == Streichung::_ja) {
    value = page_.csv()
                ? QStringLiteral("(") + value + QStringLiteral(")")
                : QStringLiteral("<span style=\"text-decoration: line-through;\">") + value + QStringLiteral("</span>");
  }
  return value;
}

QString ResultCells::seriesCell(const spaltentyp& column, const gErgInhType& boat, TableNotes& notes) const {
  // column.index is the race's position in the series. An index beyond the boat's race results
  // gives nullptr, and the cell stays empty.
  const auto raceAt = [&boat](int index) -> const gErgWfErg* {
    return index >= 0 && index < static_cast<int>(boat.wErgs.size()) ? &boat.wErgs[static_cast<std::size_t>(index)]
                                                                     : nullptr;
  };
  // Beyond the series' race list the race number is 0, and that number is what oneDayRace is asked
  // about.
  const auto raceNumber = [this](int index) {
    return series_ != nullptr && index < static_cast<int>(series_->wettfahrtnummern.size())
               ? series_->wettfahrtnummern[static_cast<std::size_t>(index)]
               : 0;
  };
  switch (column.kind) {
    case ColumnKind::SeriesPlace:
    case ColumnKind::GPL:
      return QString::number(boat.gPlatz);
    case ColumnKind::GPKT:
      return PointsText(boat.gPunkte);
    case ColumnKind::TPL:
      return QString::number(boat.tPlatz);
    case ColumnKind::Normiert:
      // The series points scaled to the option's value per race: 100 × 12 points / 6 races gives
      // 200. Without a series header or with no races the cell stays empty, so nothing is divided
      // by zero.
      return series_ != nullptr && series_->wettfahrtanzahl > 0
                 ? FloatToLocalText(page_.settings().fields.normierungWert * boat.gPunkte / series_->wettfahrtanzahl, 0,
                                    2)
                 : QString();
    case ColumnKind::SeriesGesZeit:
    case ColumnKind::SeriesBerZeit:
    case ColumnKind::SeriesGesBerZeit: {
      const gErgWfErg* race = raceAt(column.index);
      // Status-only races show no times. The stacked column shows the sailed time over the
      // corrected time, and a negative time shows as empty.
      if (race == nullptr || race->wflag_StatusOnlyNoTimes) {
        return {};
      }
      const bool oneDay = oneDayRace(raceNumber(column.index));
      const auto shown = [&](std::int64_t seconds) {
        return seconds >= 0 ? timeText(seconds, oneDay, true) : QString();
      };
      if (column.kind == ColumnKind::SeriesGesZeit) return shown(race->wGesZeit);
      if (column.kind == ColumnKind::SeriesBerZeit) return shown(race->wBerZeit);
      return shown(race->wGesZeit) + (page_.csv() ? QStringLiteral("/") : QStringLiteral("<br>")) +
             shown(race->wBerZeit);
    }
    case ColumnKind::SeriesPL:
    case ColumnKind::SeriesPKT:
    case ColumnKind::SeriesPLPKT: {
      const gErgWfErg* race = raceAt(column.index);
      return race == nullptr ? QString() : seriesValue(column, *race, notes);
    }
    case ColumnKind::Handicap:
      return handicapCell(column.Name, boat.ID, nullptr);
    default:
      return entryCell(column, boat.ID);
  }
}

}  // namespace trg::core
