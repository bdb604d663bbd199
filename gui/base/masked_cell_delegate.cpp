/*
 * Edits grid cells in a plain line edit whose input mask the callback picks by row and column. The
 * editor opens on the cell's edit text, with the undefined marker cleared, and writes the
 * displayed text back.
 */
#include "gui/base/masked_cell_delegate.h"

#include "core/races/start_time_grid.h"

#include <QLineEdit>

namespace trg::gui {

QWidget* MaskedCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                          const QModelIndex& index) const {
  auto* editor = new QLineEdit(parent);
  if (const QString mask = maskOf_(index.row(), index.column()); !mask.isEmpty()) {
    editor->setInputMask(mask);
  }
  return editor;
}

void MaskedCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  const QString text = index.data(Qt::EditRole).toString();
  auto* line = static_cast<QLineEdit*>(editor);
  line->setText(text == core::kUndefinedCell ? QString() : text);
  // With the cursor at 0, typing starts at the mask's first position and not after the loaded
  // text.
  line->setCursorPosition(0);
}

void MaskedCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
  model->setData(index, static_cast<QLineEdit*>(editor)->displayText(), Qt::EditRole);
}

}  // namespace trg::gui
