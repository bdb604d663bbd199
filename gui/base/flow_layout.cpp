/*
 * A layout that places its visible items left to right at their size hints and wraps onto a new
 * row when the next item would pass the right edge. `place` serves both `setGeometry` (positions
 * the items) and `heightForWidth` (only measures), so the two always agree.
 */
#include "gui/base/flow_layout.h"

#include <QWidget>

#include <algorithm>

namespace trg::gui {

FlowLayout::FlowLayout(QWidget* parent) : QLayout(parent) {}

FlowLayout::~FlowLayout() {
  // `takeAt` returns null past the end, which ends the loop once every item is deleted.
  while (QLayoutItem* item = takeAt(0)) {
    delete item;
  }
}

void FlowLayout::addItem(QLayoutItem* item) { items_.append(item); }

int FlowLayout::count() const { return static_cast<int>(items_.size()); }

// `value` yields null for an out-of-range index, as `QLayout` callers expect.
QLayoutItem* FlowLayout::itemAt(int index) const { return items_.value(index); }

QLayoutItem* FlowLayout::takeAt(int index) {
  return index >= 0 && index < items_.size() ? items_.takeAt(index) : nullptr;
}

Qt::Orientations FlowLayout::expandingDirections() const { return {}; }

bool FlowLayout::hasHeightForWidth() const { return true; }

// The height is irrelevant here; only the wrapping at `width` decides the result.
int FlowLayout::heightForWidth(int width) const { return place(QRect(0, 0, width, 0), false); }

// As narrow as its widest item: every other one goes onto a row of its own.
QSize FlowLayout::minimumSize() const {
  QSize size;
  for (const QLayoutItem* item : items_) {
    size = size.expandedTo(item->minimumSize());
  }
  const QMargins margins = contentsMargins();
  return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

// All in one row.
QSize FlowLayout::sizeHint() const {
  int width = 0;
  int height = 0;
  for (const QLayoutItem* item : items_) {
    if (!item->isEmpty()) {
      width += item->sizeHint().width() + (width > 0 ? spacing() : 0);
      height = std::max(height, item->sizeHint().height());
    }
  }
  const QMargins margins = contentsMargins();
  return {width + margins.left() + margins.right(), height + margins.top() + margins.bottom()};
}

void FlowLayout::setGeometry(const QRect& rect) {
  QLayout::setGeometry(rect);
  place(rect, true);
}

int FlowLayout::place(const QRect& rect, bool apply) const {
  const QRect area = rect.marginsRemoved(contentsMargins());
  const int gap = std::max(0, spacing());
  int x = area.x();
  int y = area.y();
  int rowHeight = 0;
  for (QLayoutItem* item : items_) {
    if (item->isEmpty()) {
      continue;
    }
    // An item wider than the area is narrowed to the area's width, keeping its height.
    const QSize size = item->sizeHint().boundedTo(QSize(area.width(), item->sizeHint().height()));
    // Wrapping only happens after the first item of a row, so an over-wide item still gets a row
    // to itself. `right()+1` is the exclusive right edge. Example: area x 0, width 100, gap 6,
    // items 60 and 50: the first sits at 0, x becomes 66, and 66+50=116 is past 100, so the second
    // starts a new row at y = 60-wide item's row height + 6.
    if (x > area.x() && x + size.width() > area.right() + 1) {
      x = area.x();
      y += rowHeight + gap;
      rowHeight = 0;
    }
    if (apply) {
      item->setGeometry(QRect(QPoint(x, y), size));
    }
    x += size.width() + gap;
    rowHeight = std::max(rowHeight, size.height());
  }
  const QMargins margins = contentsMargins();
  // The top margin is already included because y starts at `area.y()`. With no visible items, the
  // result is the two vertical margins.
  return y + rowHeight - rect.y() + margins.bottom();
}

}  // namespace trg::gui
