/*
 * Shows a core CourseGrid in a table with two header rows, then alternating point and leg rows
 * starting and ending with a point. For example, 2 legs take 7 rows: GPS 1, 2 and 3 in rows 2, 4
 * and 6, and Leg 1 and 2 in rows 3 and 5. setCourse and setLegCount rebuild the items with
 * filling_ raised, so cellChanged ignores their writes. A user edit recolours every cell and emits
 * edited only for cells that cellKind gives a reader. course reads the cells back by the same row
 * layout.
 */
#include "gui/courses/course_grid_table.h"

#include "gui/base/masked_cell_delegate.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>

#include <algorithm>

namespace trg::gui {
namespace {

constexpr int kFixedRows = 2;
const QColor kRejected(255, 187, 187);
// The two fixed rows: points, then legs.
const QString kHeaders[2][6] = {
    {QStringLiteral("GPS"), QStringLiteral("N|S dd°mm.mmm'"), QStringLiteral("E|W ddd°mm.mmm'"), QString(), QString(),
     QString()},
    {QStringLiteral("LEG"), QStringLiteral("Length [nm]"), QStringLiteral("Course [°]"), QStringLiteral("Wind [°]"),
     QStringLiteral("Current [kts]"), QStringLiteral("Current [°]")}};

// Even rows from row 2 hold points and odd rows from row 3 hold legs; row 4 is GPS 2.
bool pointRow(int row) { return row >= kFixedRows && row % 2 == 0; }

// The reader of a cell, or none for label and header cells and the unused
// columns of point rows.
std::optional<core::CourseCell> cellKind(int row, int column) {
  if (row < kFixedRows || column == 0) {
    return std::nullopt;
  }
  if (pointRow(row)) {
    if (column > 2) {
      return std::nullopt;
    }
    return column == 1 ? core::CourseCell::Latitude : core::CourseCell::Longitude;
  }
  constexpr core::CourseCell kLegCells[] = {core::CourseCell::Length, core::CourseCell::Course, core::CourseCell::Wind,
                                            core::CourseCell::CurrentSpeed, core::CourseCell::CurrentDirection};
  // Leg columns 1 to 5 map to the five leg readers; the three-column grid only reaches Length and
  // Course.
  return kLegCells[column - 1];
}

}  // namespace

CourseGridTable::CourseGridTable(bool windAndCurrent, QWidget* parent)
    : QTableWidget(parent), windAndCurrent_(windAndCurrent) {
  setObjectName(QStringLiteral("courseGrid"));
  horizontalHeader()->hide();
  verticalHeader()->hide();
  setColumnCount(windAndCurrent ? 6 : 3);
  fitColumns();
  // Only point cells get an input mask: latitude with two degree digits, longitude with three. Leg
  // cells return an empty mask.
  setItemDelegate(new MaskedCellDelegate(
      [](int row, int column) -> QString {
        if (!pointRow(row)) {
          return {};
        }
        // A letter (shown upper case), the digits, the fixed signs kept in the text.
        return column == 1 ? QStringLiteral(">A 00°00.000';_") : QStringLiteral(">A 000°00.000';_");
      },
      this));
  connect(this, &QTableWidget::cellChanged, this, [this](int row, int column) {
    if (filling_) {
      return;
    }
    // The colour of one cell is a change of its own.
    filling_ = true;
    colour();
    filling_ = false;
    // Only cells with a reader count as an edit, so changes to labels or unused cells emit
    // nothing.
    if (cellKind(row, column)) {
      Q_EMIT edited();
    }
  });
  setCourse(core::CourseGrid());
}

void CourseGridTable::setLegCount(int legs) {
  filling_ = true;
  // BoundedLegCount keeps the count within core's range before the rows are made; 3 legs give
  // 2·3+2+1 = 9 rows.
  const int rows = 2 * core::BoundedLegCount(legs) + kFixedRows + 1;
  setRowCount(rows);
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columnCount(); ++column) {
      // Existing items are reused, so texts in rows that remain survive a change of the leg count.
      // Only header rows and the label column are rewritten.
      QTableWidgetItem* item = this->item(row, column);
      if (item == nullptr) {
        item = new QTableWidgetItem;
        setItem(row, column, item);
      }
      if (row < kFixedRows) {
        item->setText(kHeaders[row][column]);
      } else if (column == 0) {
        item->setText((pointRow(row) ? QStringLiteral("GPS ") : QStringLiteral("Leg ")) + QString::number(row / 2));
      }
      // Only cells with a reader are editable; all others can be neither selected nor edited.
      item->setFlags(cellKind(row, column) ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable
                                           : Qt::ItemIsEnabled);
    }
  }
  colour();
  filling_ = false;
}

void CourseGridTable::fitColumns() {
  // As wide as the longest text a column holds, in the font of the moment.
  const QFontMetrics metrics = fontMetrics();
  constexpr int kPadding = 16;
  setColumnWidth(0, metrics.horizontalAdvance(QStringLiteral("GPS 999")) + kPadding);
  for (int column = 1; column < columnCount(); ++column) {
    const int header =
        std::max(metrics.horizontalAdvance(kHeaders[0][column]), metrics.horizontalAdvance(kHeaders[1][column]));
    // Only the first two columns hold positions.
    const int cells = column <= 2 ? metrics.horizontalAdvance(QStringLiteral("W 180°00.000'")) : 0;
    setColumnWidth(column, std::max(header, cells) + kPadding);
  }
}

void CourseGridTable::changeEvent(QEvent* event) {
  QTableWidget::changeEvent(event);
  if (event->type() == QEvent::FontChange) {
    fitColumns();
  }
}

// This inverts setLegCount's row count: 9 rows give (9−2−1)/2 = 3 legs.
int CourseGridTable::legCount() const { return (rowCount() - kFixedRows - 1) / 2; }

void CourseGridTable::setCourse(const core::CourseGrid& grid) {
  setLegCount(static_cast<int>(grid.legs.size()));
  // setLegCount lowers filling_ when it ends, so it is raised again before the texts are written.
  filling_ = true;
  for (std::size_t p = 0; p < grid.points.size(); ++p) {
    // Point p sits at row 2+2p, and leg l at row 3+2l below.
    const int row = kFixedRows + 2 * static_cast<int>(p);
    item(row, 1)->setText(grid.points[p].latitude);
    item(row, 2)->setText(grid.points[p].longitude);
  }
  for (std::size_t l = 0; l < grid.legs.size(); ++l) {
    const int row = kFixedRows + 1 + 2 * static_cast<int>(l);
    const core::CourseLegCells& leg = grid.legs[l];
    const QString texts[] = {leg.length, leg.course, leg.wind, leg.currentSpeed, leg.currentDirection};
    // The three-column grid writes only length and course; the course's wind and current texts are
    // not shown.
    for (int column = 1; column < columnCount(); ++column) {
      item(row, column)->setText(texts[column - 1]);
    }
  }
  colour();
  filling_ = false;
}

QString CourseGridTable::cell(int row, int column) const {
  const QTableWidgetItem* found = item(row, column);
  return found != nullptr ? found->text() : QString();
}

core::CourseGrid CourseGridTable::course() const {
  core::CourseGrid grid;
  // ResizeCourse sizes the points and legs for the table's leg count before they are read.
  core::ResizeCourse(grid, legCount());
  for (std::size_t p = 0; p < grid.points.size(); ++p) {
    const int row = kFixedRows + 2 * static_cast<int>(p);
    grid.points[p] = {cell(row, 1), cell(row, 2)};
  }
  for (std::size_t l = 0; l < grid.legs.size(); ++l) {
    const int row = kFixedRows + 1 + 2 * static_cast<int>(l);
    // Without wind and current, the three extra leg fields stay empty instead of reading columns
    // that do not exist.
    grid.legs[l] = {cell(row, 1), cell(row, 2), windAndCurrent_ ? cell(row, 3) : QString(),
                    windAndCurrent_ ? cell(row, 4) : QString(), windAndCurrent_ ? cell(row, 5) : QString()};
  }
  return grid;
}

// Repaints every item. Cells with a reader get the base colour, or kRejected when checked and
// CourseCellReads refuses their text. Unused cells of point and leg rows get the mid colour, and
// headers and labels get the button colour. The text is always set black.
void CourseGridTable::colour() {
  const QPalette colours = palette();
  for (int row = 0; row < rowCount(); ++row) {
    for (int column = 0; column < columnCount(); ++column) {
      QTableWidgetItem* found = item(row, column);
      if (found == nullptr) {
        continue;
      }
      const std::optional<core::CourseCell> kind = cellKind(row, column);
      QColor background = colours.color(QPalette::Button);
      if (kind) {
        // The ORCint grid leaves its wind and current unchecked, and empty cells alone.
        const bool checked = windAndCurrent_ ? column <= 2 && !found->text().isEmpty() : true;
        background =
            checked && !core::CourseCellReads(*kind, found->text()) ? kRejected : colours.color(QPalette::Base);
      } else if (row >= kFixedRows && column > 0) {
        background = colours.color(QPalette::Mid);
      }
      found->setBackground(background);
      found->setForeground(Qt::black);
    }
  }
}

}  // namespace trg::gui
