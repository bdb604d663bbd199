/*
 * Scroll and label helpers. `ScrolledColumn` computes its size hints so that it asks for its
 * content's full width plus room for the vertical bar, while its height may shrink and scroll.
 */
#include "gui/base/fit_widgets.h"

#include <QScrollBar>

namespace trg::gui {

ScrolledColumn::ScrolledColumn(QWidget* content, QWidget* parent) : QScrollArea(parent) {
  setFrameShape(QFrame::NoFrame);
  // With no horizontal bar, the content width has to come from the size hints. `besides` adds the
  // width of the vertical bar.
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setWidgetResizable(true);
  setWidget(content);
}

ScrolledColumn::ScrolledColumn(QLayout* column, QWidget* parent) : ScrolledColumn(new QWidget, parent) {
  column->setContentsMargins(0, 0, 0, 0);
  widget()->setLayout(column);
}

// The bar's width is counted even when no bar is shown, so a bar that appears later cannot cover
// the controls. With `NoFrame` and a 15-pixel bar, the result is 15.
int ScrolledColumn::besides() const { return 2 * frameWidth() + verticalScrollBar()->sizeHint().width(); }

QSize ScrolledColumn::sizeHint() const { return widget()->sizeHint() + QSize(besides(), 2 * frameWidth()); }

QSize ScrolledColumn::minimumSizeHint() const {
  // The width never drops below the content's minimum, but the height takes the scroll area's
  // small minimum, so the column scrolls rather than forcing the window taller.
  return {widget()->minimumSizeHint().width() + besides(), QScrollArea::minimumSizeHint().height()};
}

QLabel* WrappedCaption(const QString& text, QWidget* parent) {
  auto* caption = new QLabel(text, parent);
  caption->setWordWrap(true);
  return caption;
}

QScrollArea* ScrolledPage(QWidget* page, QWidget* parent) {
  auto* area = new QScrollArea(parent);
  area->setFrameShape(QFrame::NoFrame);
  area->setWidgetResizable(true);
  area->setWidget(page);
  return area;
}

}  // namespace trg::gui
