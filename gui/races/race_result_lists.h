// The race window's two lists: the boats still to finish and those with a
// result, each a view over a thin model that holds the core's lines
// (core/races/finish_taking.h). A change replaces a model's lines in one go
// and the views lay out and draw only the rows they show, so taking a
// finish costs about the same with ten boats placed or nine hundred.
#pragma once

#include "core/races/finish_taking.h"

#include <QAbstractListModel>
#include <QAbstractTableModel>
#include <QListView>
#include <QTableView>

#include <vector>

namespace trg::gui {

class RaceLinesModel final : public QAbstractListModel {
  Q_OBJECT

 public:
  using QAbstractListModel::QAbstractListModel;
  void setLines(std::vector<core::RaceListLine> lines);
  QString entryId(int row) const;
  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;

 private:
  std::vector<core::RaceListLine> lines_;
};

class PlacedRowsModel final : public QAbstractTableModel {
  Q_OBJECT

 public:
  using QAbstractTableModel::QAbstractTableModel;
  void setTable(core::PlacedTable table);
  QString entryId(int row) const;
  // The row of the entry; -1 when it is not listed.
  int rowOf(const QString& entryId) const;
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  core::PlacedTable table_;
  int placeColumn_ = -1;  // "Pl", right-aligned
};

// The boats still to finish, wrapped into columns top to bottom, in the
// window's font; a column is never narrower than the widest line, so that
// no line is cut (the list scrolls sideways instead).
class UnplacedView final : public QListView {
  Q_OBJECT

 public:
  explicit UnplacedView(QWidget* parent);
  // Shows `lines` in `columns` columns; the row highlighted stays where it
  // was (the only one when one is left).
  void showLines(std::vector<core::RaceListLine> lines, int columns);
  // The boat highlighted and selected; empty when none.
  QString selectedEntry() const;
  void moveCurrent(int step);

 protected:
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void measureLines();
  void fitGrid();
  RaceLinesModel model_;
  int columns_ = 1;
  int widestLine_ = 0;  // in the current font
};

// The boats with a result, one row each.
class PlacedView final : public QTableView {
  Q_OBJECT

 public:
  explicit PlacedView(QWidget* parent);
  // Shows `table`; the boat selected before stays selected.
  void showTable(core::PlacedTable table);
  QString selectedEntry() const;
  // Selects the boat's row and scrolls to it; false when it is not listed.
  bool selectEntry(const QString& entryId);
  void selectRowNear(int row);
  int currentRowIndex() const;
  int rows() const { return model_.rowCount(); }

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void fitRowHeight();
  PlacedRowsModel model_;
};

}  // namespace trg::gui
