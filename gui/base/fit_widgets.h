// Pieces that keep a window within the screen at a large font: a column
// that scrolls, a caption that wraps, a page that scrolls.
#pragma once

#include <QLabel>
#include <QLayout>
#include <QScrollArea>

namespace trg::gui {

// A column of a window that scrolls up and down when the window is too low
// for it, so that the rows above and below it stay in view; as wide as its
// controls need and, where the window has room, as tall.
class ScrolledColumn final : public QScrollArea {
 public:
  // Takes `content`, or a new widget holding `column`.
  ScrolledColumn(QWidget* content, QWidget* parent);
  ScrolledColumn(QLayout* column, QWidget* parent);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 private:
  // The room the frame and the scroll bar take beside the controls.
  int besides() const;
};

// A caption that goes onto further lines rather than widen its window.
QLabel* WrappedCaption(const QString& text, QWidget* parent);

// `page` in a frameless area that scrolls when the window is smaller than
// the page needs, for a page too wide or high for the screen at a large font.
QScrollArea* ScrolledPage(QWidget* page, QWidget* parent);

}  // namespace trg::gui
