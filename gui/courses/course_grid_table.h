// The course grid of the GPS window and the ORCint course window: points
// and legs in alternate rows under two fixed header rows, masked coordinate
// cells, and every cell coloured by whether its reader takes it
// (core/courses/course_grid.h holds the cells' rules and computations).
#pragma once

#include "core/courses/course_grid.h"

#include <QTableWidget>

namespace trg::gui {

class CourseGridTable final : public QTableWidget {
  Q_OBJECT

 public:
  // `windAndCurrent`: the ORCint grid's three more leg columns, and only
  // filled cells checked; the GPS window checks empty cells too.
  CourseGridTable(bool windAndCurrent, QWidget* parent);

  // Rebuilds the rows for the grid's legs and shows its texts.
  void setCourse(const core::CourseGrid& grid);
  core::CourseGrid course() const;
  // Rebuilds the rows for `legs` legs; cells of remaining rows stay.
  void setLegCount(int legs);
  int legCount() const;

 Q_SIGNALS:
  // A cell typed by the user.
  void edited();

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void fitColumns();
  void colour();
  QString cell(int row, int column) const;

  bool windAndCurrent_;
  bool filling_ = false;
};

}  // namespace trg::gui
