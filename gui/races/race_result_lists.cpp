/*
 * Two thin models hold the core's lines and replace them wholesale with a model reset, and two
 * views sit over them. UnplacedView wraps the boats still to finish into a chosen number of
 * columns, sizing its grid from the widest line measured in its current font. PlacedView shows the
 * placed table with fixed row heights and columns sized to their contents. Both views keep the
 * selection across a refresh: the list by row number, the table by entry id. Both models also give
 * each row's entry id under Qt::UserRole.
 */
#include "gui/races/race_result_lists.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QResizeEvent>

#include <algorithm>

namespace trg::gui {

// A reset rather than row inserts: views rebuild from the new vector at once.
void RaceLinesModel::setLines(std::vector<core::RaceListLine> lines) {
  beginResetModel();
  lines_ = std::move(lines);
  endResetModel();
}

// Rows out of range, including -1 from an invalid index, give an empty id.
QString RaceLinesModel::entryId(int row) const {
  return row >= 0 && row < rowCount() ? lines_[static_cast<std::size_t>(row)].entryId : QString();
}

// A flat list: a valid parent has no children.
int RaceLinesModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(lines_.size());
}

QVariant RaceLinesModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) {
    return {};
  }
  const core::RaceListLine& line = lines_[static_cast<std::size_t>(index.row())];
  switch (role) {
    case Qt::DisplayRole:
      return line.text;
    case Qt::UserRole:
      return line.entryId;
    default:
      return {};
  }
}

void PlacedRowsModel::setTable(core::PlacedTable table) {
  beginResetModel();
  table_ = std::move(table);
  // indexOf gives -1 when no header reads "Pl", and then no column is right-aligned. It is set
  // inside the reset, so data() never pairs old headers with new rows.
  placeColumn_ = static_cast<int>(table_.headers.indexOf(QStringLiteral("Pl")));
  endResetModel();
}

QString PlacedRowsModel::entryId(int row) const {
  return row >= 0 && row < rowCount() ? table_.rows[static_cast<std::size_t>(row)].entryId : QString();
}

// Linear scan that returns the first match.
int PlacedRowsModel::rowOf(const QString& entryId) const {
  const auto found = std::find_if(table_.rows.cbegin(), table_.rows.cend(),
                                  [&](const core::PlacedTable::Row& row) { return row.entryId == entryId; });
  return found == table_.rows.cend() ? -1 : static_cast<int>(found - table_.rows.cbegin());
}

int PlacedRowsModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(table_.rows.size());
}

int PlacedRowsModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(table_.headers.size());
}

QVariant PlacedRowsModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) {
    return {};
  }
  const core::PlacedTable::Row& row = table_.rows[static_cast<std::size_t>(index.row())];
  switch (role) {
    case Qt::DisplayRole:
      // value() gives an empty string for a column past the row's cells, so a short row shows
      // blanks. Cells are shown trimmed.
      return row.cells.value(index.column()).trimmed();
    case Qt::UserRole:
      return row.entryId;
    case Qt::TextAlignmentRole:
      return index.column() == placeColumn_ ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    default:
      return {};
  }
}

// Only horizontal display headers come from the table. Everything else goes to the base class.
QVariant PlacedRowsModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < columnCount()) {
    return table_.headers[section];
  }
  return QAbstractTableModel::headerData(section, orientation, role);
}

// model_ is a member parented to the view, and setModel takes its address.
UnplacedView::UnplacedView(QWidget* parent) : QListView(parent), model_(this) {
  setModel(&model_);
  setFlow(QListView::TopToBottom);
  setWrapping(true);
  setResizeMode(QListView::Adjust);
  // Every line is one line of the same font: laid out without asking each.
  setUniformItemSizes(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
}

// Keeps the current row by number. If row 5 was current and 3 lines come, row 2 becomes current. A
// single line is always made current. With no current row before, or an empty list, the current
// row is left alone.
void UnplacedView::showLines(std::vector<core::RaceListLine> lines, int columns) {
  const int row = currentIndex().row();
  model_.setLines(std::move(lines));
  const int count = model_.rowCount();
  if (count == 1) {
    setCurrentIndex(model_.index(0));
  } else if (row >= 0 && count > 0) {
    setCurrentIndex(model_.index(std::min(row, count - 1)));
  }
  // A column count below 1 is treated as 1.
  columns_ = std::max(columns, 1);
  measureLines();
  fitGrid();
}

void UnplacedView::changeEvent(QEvent* event) {
  QListView::changeEvent(event);
  if (event->type() == QEvent::FontChange) {
    measureLines();
    fitGrid();
  }
}

void UnplacedView::resizeEvent(QResizeEvent* event) {
  QListView::resizeEvent(event);
  fitGrid();
}

// Measures every line's text width. This runs only when the lines or the font change, never on a
// resize.
void UnplacedView::measureLines() {
  const QFontMetrics metrics = fontMetrics();
  widestLine_ = 0;
  for (int row = 0; row < model_.rowCount(); ++row) {
    widestLine_ = std::max(widestLine_, metrics.horizontalAdvance(model_.index(row).data().toString()));
  }
}

// The list wraps into the chosen number of columns, each as wide as its
// share of the width but no narrower than the widest line.
void UnplacedView::fitGrid() {
  constexpr int kLinePadding = 12;  // the item's margins and the gap to the next column
  const int share = viewport()->width() / columns_;
  // Width example: a 600 px viewport in 3 columns gives a share of 200. With the widest line at
  // 250, cells are 262 wide. Cells are never narrower than 40 px, and height is the font's line
  // height plus 4.
  const QSize grid(std::max({share, widestLine_ + kLinePadding, 40}), fontMetrics().height() + 4);
  if (grid != gridSize()) {
    setGridSize(grid);
  }
}

QString UnplacedView::selectedEntry() const {
  const QModelIndex current = currentIndex();
  // A highlighted row that is not also selected gives an empty id.
  return current.isValid() && selectionModel()->isSelected(current) ? model_.entryId(current.row()) : QString();
}

void UnplacedView::moveCurrent(int step) {
  if (model_.rowCount() == 0) {
    return;
  }
  // Clamped into the list. From no current row (-1) a step of 1 lands on row 0, and steps past the
  // end stop at the last row.
  setCurrentIndex(model_.index(std::clamp(currentIndex().row() + step, 0, model_.rowCount() - 1)));
}

PlacedView::PlacedView(QWidget* parent) : QTableView(parent), model_(this) {
  setModel(&model_);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  verticalHeader()->hide();
  // Rows of one line each, as high as the font: no row is measured.
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // Columns follow their contents whatever font the window gets later; the
  // header measures the rows in view, not all of them.
  horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  horizontalHeader()->setResizeContentsPrecision(0);
  horizontalHeader()->setStretchLastSection(true);
  // Row height is set here and again on each font change.
  fitRowHeight();
}

void PlacedView::showTable(core::PlacedTable table) {
  // Read before the reset, which clears the selection. It is restored by entry id, so a boat that
  // moved keeps its highlight; a boat no longer listed leaves nothing selected.
  const QString selected = selectedEntry();
  model_.setTable(std::move(table));
  if (const int row = model_.rowOf(selected); row >= 0) {
    selectRow(row);
  }
}

QString PlacedView::selectedEntry() const {
  const QModelIndexList rows = selectionModel()->selectedRows();
  return rows.isEmpty() ? QString() : model_.entryId(rows.front().row());
}

bool PlacedView::selectEntry(const QString& entryId) {
  const int row = model_.rowOf(entryId);
  if (row < 0) {
    return false;
  }
  selectRow(row);
  scrollTo(model_.index(row, 0));
  return true;
}

// Clamped: row 12 in a table of 10 selects row 9. An empty table selects nothing.
void PlacedView::selectRowNear(int row) {
  if (model_.rowCount() > 0) {
    selectRow(std::clamp(row, 0, model_.rowCount() - 1));
  }
}

int PlacedView::currentRowIndex() const { return currentIndex().row(); }

void PlacedView::changeEvent(QEvent* event) {
  QTableView::changeEvent(event);
  if (event->type() == QEvent::FontChange) {
    fitRowHeight();
  }
}

// Each row is the font's line height plus 6 px.
void PlacedView::fitRowHeight() { verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6); }

}  // namespace trg::gui
