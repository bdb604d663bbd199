// Cell editing with an input mask per cell (dates and times of the grids of
// the groups and race windows). A cell holding "undefiniert" is edited as an
// empty one.
#pragma once

#include <QStyledItemDelegate>

#include <functional>

namespace trg::gui {

class MaskedCellDelegate final : public QStyledItemDelegate {
 public:
  // `maskOf` gives the input mask of a cell; an empty mask edits freely.
  using MaskOf = std::function<QString(int row, int column)>;
  MaskedCellDelegate(MaskOf maskOf, QObject* parent) : QStyledItemDelegate(parent), maskOf_(std::move(maskOf)) {}

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  // The cell gets the shown text with the mask's blanks, so a half-typed
  // time is not taken for a shorter one.
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

 private:
  MaskOf maskOf_;
};

}  // namespace trg::gui
