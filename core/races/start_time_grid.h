// The start-time grid of the scoring groups window as plain data: race
// labels, names, start dates and times, and each group's start offset per
// race; read from and written to the store, with the checks the grid applies
// to what is typed.
#pragma once

#include "core/scoring/race_labels.h"
#include "core/store/race_file.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace trg::core {

// A cell holding no value.
inline constexpr QStringView kUndefinedCell = u"undefiniert";
// A group cell of a race the group does not start in.
inline constexpr QStringView kNotStartingCell = u"***";

// Whether the group starts in the race: released for it and not scored from
// groups it includes.
bool GroupStartsInRace(const TData_RaceFile& store, const QString& group, int race);

class StartTimeGrid {
 public:
  // Rows: 0 race label, 1 race name, 2 start date, 3 start time, 4 + k
  // the offset of group k; column 0 holds the row captions, column r race r.
  static constexpr int kLabelRow = 0;
  static constexpr int kNameRow = 1;
  static constexpr int kDateRow = 2;
  static constexpr int kTimeRow = 3;
  static constexpr int kFirstGroupRow = 4;

  int rows() const { return static_cast<int>(cells_.size()); }
  int races() const { return cells_.empty() ? 0 : static_cast<int>(cells_.front().size()) - 1; }
  const QString& cell(int row, int column) const { return cells_[row][column]; }
  void setCell(int row, int column, const QString& text) { cells_[row][column] = text; }
  const QStringList& groupIds() const { return groupIds_; }
  // Cells the user may select and edit.
  bool editable(int row, int column) const;

  // "Kopieren in Spalte": the cell into every group row of its race; an
  // error text when the cell is not in a group row.
  std::optional<QString> copyIntoColumn(int row, int column);
  // "Kopieren in Zeile": the cell into every race of its row.
  void copyIntoRow(int row, int column);

 private:
  friend StartTimeGrid ReadStartTimeGrid(const TData_RaceFile& store, Language language);
  std::vector<QStringList> cells_;
  QStringList groupIds_;
};

// Empty (the grid is hidden) when the regatta has no groups or no races.
StartTimeGrid ReadStartTimeGrid(const TData_RaceFile& store, Language language);

struct CheckedCell {
  QString text;          // what the cell shows after the check
  bool invalid = false;  // drawn red
};
// The check the grid applies to a cell of `row` after editing.
CheckedCell CheckStartTimeCell(int row, const QString& text, QStringView dateFormat);

// The edit mask of a cell: a date in the regatta's form, a time, or a time
// with three-digit hours for a race over several days.
QString StartTimeEditMask(const TData_RaceFile& store, int row, int race);

// Every race start and every group offset from the grid; cells that do not
// read store empty parts.
void WriteStartTimeGrid(TData_RaceFile& store, const StartTimeGrid& grid);

}  // namespace trg::core
