// The cell values of the result lists: one text per column for a boat of a
// race result (`wErgInhType`) or of a series (`gErgInhType`), already
// escaped for the page in HTML mode. Internal to the result list builder.
#pragma once

#include "core/lists/list_page.h"
#include "core/lists/result_columns.h"
#include "core/scoring/race_calculation_types.h"

#include <QString>

#include <map>

namespace trg::core {

// Which footnotes the cells of a table called for.
struct TableNotes {
  bool notScored = false;         // "1)"
  bool notParticipating = false;  // "2)"
  bool scp = false;
  bool rdg = false;
  bool zfp = false;
  bool dpi = false;
  bool marks = false;  // a boat was scored at a mark
};

class ResultCells {
 public:
  ResultCells(const TData_RaceFile& store, const ListPage& page, QString groupId);

  // The race result header of the list part (race lists).
  void setRace(const wDataType* data) { race_ = data; }
  // The series header of the list part (series and team lists).
  void setSeries(const gDataType* data) { series_ = data; }

  QString raceCell(const spaltentyp& column, const wErgInhType& boat, int rowNumber, TableNotes& notes) const;
  QString seriesCell(const spaltentyp& column, const gErgInhType& boat, TableNotes& notes) const;

  // The helm as the press report names them: first name and surname.
  QString helmName(const QString& id) const;
  // A series race's place as the series list shows it, without markup.
  QString seriesPlaceText(const gErgWfErg& race) const;

 private:
  QString entryCell(const spaltentyp& column, const QString& id) const;
  // What the race was scored with (the entry list shows the certificate's
  // numbers by the group's calculation kind).
  QString handicapCell(const QString& header, const QString& id, const wErgInhType* boat) const;
  // The ORC club numbers the group scores with, by its handicap kind.
  // The race whose group settings a cell follows: the race listed, or the
  // first race of a series.
  int listedRace() const;
  QString orcClubCell(const QString& id) const;
  QString entry(const QString& id, QStringView key, int idx1 = 0) const;
  // The helm and crew with a compact address line (the entry list is the
  // office's address list and lays the address out for that).
  QString helmCell(const QString& id) const;
  QString timeText(std::int64_t seconds, bool oneDay, bool asDuration) const;
  bool oneDayRace(int race) const;
  QString markedTime(const wErgInhType& boat, bool duration, TableNotes& notes) const;
  QString seriesValue(const spaltentyp& column, const gErgWfErg& race, TableNotes& notes) const;
  QString sep() const { return page_.cellBreak(); }

  const TData_RaceFile& store_;
  const ListPage& page_;
  QString groupId_;
  QString dateFormat_;
  EntryDataCells data_;
  const wDataType* race_ = nullptr;
  const gDataType* series_ = nullptr;
  mutable std::map<int, bool> oneDayRaces_;  // asked for every time cell
};

// The points of a list, two decimals in the system's form.
QString PointsText(float points);

// "p", "z", "r" or "s" for DPI, ZFP, RDG, SCP; empty for other statuses.
QString ResultMarker(BoatStatus status);

}  // namespace trg::core
