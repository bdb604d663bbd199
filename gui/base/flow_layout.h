// A row of buttons that wraps onto further rows when the window is too
// narrow for it, so that a large font never cuts a caption: each item keeps
// its size hint, left to right; the height follows the width.
#pragma once

#include <QLayout>
#include <QList>

namespace trg::gui {

class FlowLayout final : public QLayout {
 public:
  explicit FlowLayout(QWidget* parent = nullptr);
  ~FlowLayout() override;

  void addItem(QLayoutItem* item) override;
  int count() const override;
  QLayoutItem* itemAt(int index) const override;
  QLayoutItem* takeAt(int index) override;
  Qt::Orientations expandingDirections() const override;
  bool hasHeightForWidth() const override;
  int heightForWidth(int width) const override;
  QSize minimumSize() const override;
  QSize sizeHint() const override;
  void setGeometry(const QRect& rect) override;

 private:
  // Places the items in `rect` (only measures unless `apply`); the height used.
  int place(const QRect& rect, bool apply) const;

  QList<QLayoutItem*> items_;
};

}  // namespace trg::gui
