#include "gui/races/TRG_WettfahrtDefinition.h"

#include "core/app/help_page.h"
#include "core/races/race_settings.h"
#include "core/store/master_data.h"
#include "gui/app/window_helpers.h"
#include "gui/races/masked_cell_delegate.h"

#include <QCloseEvent>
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
    : QWidget(parent), context_(std::move(context)) {
  setObjectName(kComponentName);
  setWindowTitle(QStringLiteral("Talvo RS Wettfahrt Definition"));
  auto* layout = new QVBoxLayout(this);
  grid_ = new QTableWidget(this);
  grid_->setObjectName(QStringLiteral("races"));
  grid_->verticalHeader()->hide();
  grid_->setItemDelegate(new MaskedCellDelegate(
      [this](int, int column) -> QString {
        if (column == core::kStartDateColumn) {
          return core::DateEditMask(context_.store);
        }
        if (column == core::kStartTimeColumn) {
          return core::TimeEditMask();
        }
        return column == core::kPointsFactorColumn ? QStringLiteral("9.99;0") : QString();
      },
      grid_));
  layout->addWidget(grid_, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  auto* help = new QPushButton(QStringLiteral("&Hilfe"), this);
  help->setObjectName(QStringLiteral("Hilfe"));
  auto* close = new QPushButton(QStringLiteral("Schließen"), this);
  close->setObjectName(QStringLiteral("Schliessen"));
  buttons->addWidget(help);
  buttons->addWidget(close);
  layout->addLayout(buttons);
  connect(help, &QPushButton::clicked, this, [this] {
    core::ShowHelpPage(context_.shell, context_.dialogs, context_.programFolder, QStringLiteral("settings.htm#race"));
  });
  connect(close, &QPushButton::clicked, this, [this] { FrameOf(*this).close(); });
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
    grid_->setHorizontalHeaderItem(column, new QTableWidgetItem(headers[column].caption));
    // In the window's font, and at least as wide as its caption, which would else be cut.
    grid_->setColumnWidth(column, std::max(WidthInFont(*grid_, headers[column].width), CaptionWidth(*grid_, column)));
    grid_->setColumnHidden(column, headers[column].width == 0);
  }
  for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
    for (int column = 0; column < core::kRaceDefinitionColumns; ++column) {
      auto* item = new QTableWidgetItem(rows[row][column]);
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
  const QString shown = core::WriteRaceDefinitionCell(context_.store, row + 1, column, rowCells(row));
  if (QTableWidgetItem* item = grid_->item(row, column); item != nullptr && item->text() != shown) {
    loading_ = true;
    item->setText(shown);
    loading_ = false;
  }
}

void TTRGWettfahrtDef::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  FollowActivation(
      *this, [this] { reload(); }, [this] { context_.store.flushfile(); });
}

void TTRGWettfahrtDef::closeEvent(QCloseEvent* event) {
  std::vector<QStringList> rows;
  for (int row = 0; row < grid_->rowCount(); ++row) {
    rows.push_back(rowCells(row));
  }
  if (const auto invalid =
          core::FirstInvalidStartCell(rows, context_.store.Getkey(core::kMasterDataSection, u"DateFormat"))) {
    grid_->setCurrentCell(invalid->row - 1, invalid->column);
    context_.dialogs.message(QStringLiteral("Kein gültiges Zeitformat!"));
    event->ignore();
    return;
  }
  SaveWindowGeometry(context_.trgIni, *this, kComponentName);
  context_.store.flushfile();
  event->accept();
}

}  // namespace trg::gui
