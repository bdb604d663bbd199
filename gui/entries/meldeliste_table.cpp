// The table is built from the store on every change of group, sort or
// switches; the ID column is hidden and names the entry of a row.
#include "gui/entries/meldeliste_table.h"

#include "core/app/window_geometry.h"
#include "core/entries/entry_list.h"
#include "core/entries/entry_settings.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

#include <vector>

namespace trg::gui {

// The two combo boxes only rebuild the table. A click on a row selects its entry in the left list,
// and a double click opens it on the page "Meldeliste".
MeldelisteTablePage::MeldelisteTablePage(MeldelisteShared& shared, QWidget* parent) : QWidget(parent), s_(shared) {
  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  group_ = new QComboBox(this);
  group_->setObjectName(QStringLiteral("ComboBoxGruppen"));
  sort_ = new QComboBox(this);
  sort_->setObjectName(QStringLiteral("ComboBoxSort2"));
  top->addWidget(group_);
  top->addWidget(sort_);
  top->addStretch();
  layout->addLayout(top);
  table_ = new QTableWidget(this);
  table_->setObjectName(QStringLiteral("StringGrid"));
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->verticalHeader()->hide();
  table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
  layout->addWidget(table_, 1);
  // activated fires only on a user's choice, so rebuildChoices can clear and refill the boxes
  // without rebuilding the table.
  connect(group_, &QComboBox::activated, this, [this] { rebuild(); });
  connect(sort_, &QComboBox::activated, this, [this] { rebuild(); });
  connect(table_, &QTableWidget::cellClicked, this, [this](int row) {
    // Column 0 holds the ID even while hidden, so the row's entry can be read from it.
    if (const QTableWidgetItem* item = table_->item(row, 0)) {
      s_.select(item->text());
    }
  });
  connect(table_, &QTableWidget::cellDoubleClicked, this, [this](int row) {
    if (const QTableWidgetItem* item = table_->item(row, 0)) {
      s_.open(item->text());
    }
  });
  connect(table_->horizontalHeader(), &QHeaderView::sectionDoubleClicked, this,
          [this](int column) { table_->resizeColumnToContents(column); });
  // A width the user gives a column is kept; the table's own sizing is not.
  connect(table_->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int column, int, int width) {
    // Widths are stored by header text. Column 0 is the hidden ID column, and a width of 0 comes
    // from hiding a column, so neither is kept.
    if (!sizingColumns_ && column > 0 && width > 0) {
      s_.report(
          core::WriteColumnWidth(s_.c.trgIni, kMeldelisteSection, table_->horizontalHeaderItem(column)->text(), width));
    }
  });
}

void MeldelisteTablePage::rebuildChoices() {
  const int chosenGroup = group_->currentIndex();
  group_->clear();
  group_->addItem(QStringLiteral("All"));
  for (const QString& group : s_.groups.ids()) {
    group_->addItem(group + QStringLiteral("   ") + s_.store.Getkey(group, u"Name"));
  }
  // The group chosen is kept by index and clamped to the new list. With index 5 and three groups
  // (count 4) it becomes 3. An empty box (-1) gives 0, "All".
  group_->setCurrentIndex(qBound(0, chosenGroup, group_->count() - 1));
  sort_->clear();
  for (const core::EntrySortChoice& sort : core::EntrySortChoices(s_.store, true)) {
    sort_->addItem(sort.caption);
  }
  // The table starts from the sort stored in the regatta.
  followSort(core::ReadEntrySortIndex(s_.store));
}

void MeldelisteTablePage::followSort(int index) { sort_->setCurrentIndex(qBound(0, index, sort_->count() - 1)); }

void MeldelisteTablePage::rebuild() {
  const int groupIndex = group_->currentIndex();
  // Index 0 is "All", which gives an empty group; index k names group k-1 because "All" sits in
  // front.
  const QString group = groupIndex > 0 ? s_.groups.id(groupIndex - 1) : QString();
  const core::EntrySortChoice sort = core::EntrySortAt(s_.store, sort_->currentIndex(), true);
  const std::vector<core::EntryLine> lines = core::BuildEntryLines(s_.store, group, s_.searchText(), sort);
  const std::vector<core::EntryTableColumn> columns = core::EntryTableColumns(s_.store, sort);
  // The cursor row is taken before clear() and clamped after the rebuild: row 7 with five lines
  // left becomes row 4.
  const int current = table_->currentRow();
  table_->clear();
  table_->setColumnCount(static_cast<int>(columns.size()) + 1);
  table_->setRowCount(static_cast<int>(lines.size()));
  QStringList headers = {QStringLiteral("ID")};
  for (const core::EntryTableColumn& column : columns) {
    headers.append(column.header);
  }
  table_->setHorizontalHeaderLabels(headers);
  for (int row = 0; row < static_cast<int>(lines.size()); ++row) {
    const QString& id = lines[row].id;
    table_->setItem(row, 0, new QTableWidgetItem(id));
    for (int column = 0; column < static_cast<int>(columns.size()); ++column) {
      table_->setItem(row, column + 1, new QTableWidgetItem(core::EntryTableCell(s_.store, id, columns[column])));
    }
  }
  table_->setColumnHidden(0, true);
  sizingColumns_ = true;
  table_->resizeColumnsToContents();
  for (int column = 1; column < table_->columnCount(); ++column) {
    // Widths are looked up by header text, so a column keeps its width when switches add or drop
    // columns before it.
    if (const auto width = core::ReadColumnWidth(s_.c.trgIni, kMeldelisteSection, headers[column])) {
      table_->setColumnWidth(column, *width);
    }
  }
  sizingColumns_ = false;
  if (table_->rowCount() > 0) {
    // Column 1, because column 0 is hidden.
    table_->setCurrentCell(qBound(0, current, table_->rowCount() - 1), 1);
  }
}

int MeldelisteTablePage::currentRow() const { return table_->currentRow(); }

int MeldelisteTablePage::rowCount() const { return table_->rowCount(); }

QString MeldelisteTablePage::idAt(int row) const {
  const QTableWidgetItem* item = table_->item(row, 0);
  return item == nullptr ? QString() : item->text();
}

void MeldelisteTablePage::setCurrentRow(int row) {
  if (table_->rowCount() > 0) {
    table_->setCurrentCell(qBound(0, row, table_->rowCount() - 1), 1);
  }
}

}  // namespace trg::gui
