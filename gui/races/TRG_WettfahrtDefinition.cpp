/*
 * Shows every race definition as a row of an editable grid and writes each edited cell straight to
 * the store. The constructor builds the grid with a delegate that picks an input mask per column,
 * connects cellChanged, and then calls reload, which refills captions, widths and cells from
 * core::RaceDefinitionHeaders and core::RaceDefinitionRows. loading_ is set around every fill or
 * rewrite done by the code itself, so cellChanged passes only the user's own edits to cellEdited.
 * closing checks all start cells before it lets the window close.
 */
#include "gui/races/TRG_WettfahrtDefinition.h"

#include "core/base/edit_masks.h"
#include "core/races/race_settings.h"
#include "core/store/master_data.h"
#include "gui/base/help_close_row.h"
#include "gui/base/masked_cell_delegate.h"
#include "gui/base/translation.h"
#include "gui/base/window_helpers.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace trg::gui {
namespace {

const QString kComponentName = QStringLiteral("TRGWettfahrtDef");

}  // namespace

TTRGWettfahrtDef::TTRGWettfahrtDef(WettfahrtDefContext context, QWidget* parent)
    : StoreWindow(context.store, context.trgIni, kComponentName, parent), context_(std::move(context)) {
  setObjectName(kComponentName);
  setWindowTitle(QObject::tr("Talvo RS Wettfahrt Definition"));
  auto* layout = new QVBoxLayout(this);
  grid_ = new QTableWidget(this);
  grid_->setObjectName(QStringLiteral("races"));
  grid_->verticalHeader()->hide();
  grid_->setItemDelegate(new MaskedCellDelegate(
      [this](int, int column) -> QString {
        // The mask depends only on the column: the start date follows the store's date format, the
        // start time takes the time mask, the points factor takes "9.99;0", and any other column
        // gets no mask.
        if (column == core::kStartDateColumn) {
          return core::DateEditMask(core::DateFormatOf(context_.store));
        }
        if (column == core::kStartTimeColumn) {
          return core::TimeEditMask();
        }
        return column == core::kPointsFactorColumn ? QStringLiteral("9.99;0") : QString();
      },
      grid_));
  layout->addWidget(grid_, 1);
  AddHelpCloseRow(*layout, *this, context_, QStringLiteral("settings.htm#race"));
  connect(grid_, &QTableWidget::cellChanged, this, [this](int row, int column) {
    if (!loading_) {
      cellEdited(row, column);
    }
  });
  reload();
  resize(1150, 400);
}

void TTRGWettfahrtDef::reload() {
  loading_ = true;
  const std::vector<core::RaceDefinitionHeader> headers = core::RaceDefinitionHeaders(context_.store);
  const std::vector<QStringList> rows = core::RaceDefinitionRows(context_.store);
  grid_->clear();
  grid_->setColumnCount(core::kRaceDefinitionColumns);
  grid_->setRowCount(static_cast<int>(rows.size()));
  for (int column = 0; column < core::kRaceDefinitionColumns; ++column) {
    grid_->setHorizontalHeaderItem(column, new QTableWidgetItem(Translated(headers[column].caption)));
    // In the window's font, and at least as wide as its caption, which would else be cut.
    grid_->setColumnWidth(column, std::max(WidthInFont(*grid_, headers[column].width), CaptionWidth(*grid_, column)));
    // A width of 0 hides the column, but its cells are still filled, and rowCells still reads
    // them, because it walks every column.
    grid_->setColumnHidden(column, headers[column].width == 0);
  }
  for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
    for (int column = 0; column < core::kRaceDefinitionColumns; ++column) {
      auto* item = new QTableWidgetItem(rows[row][column]);
      // The race-number column is read-only, so cellChanged can come only from the other columns.
      if (column == core::kRaceNumberColumn) {
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
      }
      grid_->setItem(row, column, item);
    }
  }
  loading_ = false;
}

QStringList TTRGWettfahrtDef::rowCells(int row) const {
  QStringList cells;
  for (int column = 0; column < core::kRaceDefinitionColumns; ++column) {
    const QTableWidgetItem* item = grid_->item(row, column);
    cells.append(item != nullptr ? item->text() : QString());
  }
  return cells;
}

void TTRGWettfahrtDef::cellEdited(int row, int column) {
  // Grid rows are 0-based and store rows 1-based, so grid row 0 is written as race 1. The whole
  // row goes along with the column, and the store returns the text the cell should show.
  const QString shown = core::WriteRaceDefinitionCell(context_.store, row + 1, column, rowCells(row));
  // When the shown text differs from what was typed, the cell is rewritten with loading_ set, so
  // the rewrite is not taken for a new edit and written again.
  if (QTableWidgetItem* item = grid_->item(row, column); item != nullptr && item->text() != shown) {
    loading_ = true;
    item->setText(shown);
    loading_ = false;
  }
}

bool TTRGWettfahrtDef::closing() {
  std::vector<QStringList> rows;
  for (int row = 0; row < grid_->rowCount(); ++row) {
    rows.push_back(rowCells(row));
  }
  if (const auto invalid =
          core::FirstInvalidStartCell(rows, context_.store.Getkey(core::kMasterDataSection, u"DateFormat"))) {
    // The invalid cell comes back with a 1-based row, hence the -1. It becomes the current cell
    // before closing is refused, so the user lands on it.
    grid_->setCurrentCell(invalid->row - 1, invalid->column);
    context_.dialogs.message(QObject::tr("Kein gültiges Zeitformat!"));
    return false;
  }
  return true;
}

}  // namespace trg::gui
