/*
 * Builds the certificate result tables, fills them and reads the user's choice back.
 * NewCertificateTable makes a sortable table with row selection and one extra hidden last column.
 * FillCertificateTable puts each CertificateRow's raw line into that hidden column and keeps rows
 * whose raw line was selected before the refill. ChooseCertificate turns the selected rows back
 * into raw lines, top-most first. The hidden column links the three: both later functions find it
 * as columnCount() - 1, so the table must come from NewCertificateTable.
 */
#include "gui/certificates/certificate_results.h"

#include "gui/base/translation.h"

#include <QHeaderView>
#include <QSet>

#include <algorithm>

namespace trg::gui {
namespace {

// Rows sort by their text without regard to case, numbers included, as the
// columns hold texts ("GER 12" before "GER 9").
class TextItem final : public QTableWidgetItem {
 public:
  explicit TextItem(const QString& text) : QTableWidgetItem(text) {}
  // Replaces the item order that the header's sort uses; every cell placed by FillCertificateTable
  // is a TextItem, so both sides compare by their text.
  bool operator<(const QTableWidgetItem& other) const override {
    return text().compare(other.text(), Qt::CaseInsensitive) < 0;
  }
};

}  // namespace

QTableWidget* NewCertificateTable(const QStringList& headings, QWidget* parent) {
  // One column more than there are headings; the extra last column carries each row's raw line.
  auto* table = new QTableWidget(0, static_cast<int>(headings.size()) + 1, parent);
  table->setHorizontalHeaderLabels(Translated(headings));
  table->setColumnHidden(static_cast<int>(headings.size()), true);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->setSelectionMode(QAbstractItemView::ExtendedSelection);
  table->verticalHeader()->hide();
  // The row height follows the font, e.g. a 14-pixel font height gives 20-pixel rows.
  table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
  table->horizontalHeader()->setSectionsClickable(true);
  table->setSortingEnabled(true);
  return table;
}

void FillCertificateTable(QTableWidget& table, const std::vector<CertificateRow>& rows) {
  // A search run again (the IRC search runs on every activation) keeps the
  // certificates the user had chosen.
  const int rawColumn = table.columnCount() - 1;
  QSet<QString> chosen;
  // Asking for the selected rows in the hidden column yields indexes whose data is the raw line,
  // so rows are matched again by raw text; every new row with a matching raw line is reselected,
  // duplicates included.
  for (const QModelIndex& index : table.selectionModel()->selectedRows(rawColumn)) {
    chosen.insert(index.data().toString());
  }
  // Filled unsorted: with sorting on, a row moves away while it is filled.
  table.setSortingEnabled(false);
  // Clears the items but keeps the headings and the hidden column; setRowCount then grows or
  // shrinks the table to the new rows.
  table.clearContents();
  table.setRowCount(static_cast<int>(rows.size()));
  for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
    const CertificateRow& certificate = rows[static_cast<std::size_t>(row)];
    for (int column = 0; column < rawColumn; ++column) {
      // value() yields an empty string when a row has fewer cells than there are headings, so
      // short rows leave blank cells instead of failing.
      table.setItem(row, column, new TextItem(certificate.cells.value(column)));
    }
    table.setItem(row, rawColumn, new TextItem(certificate.raw));
    if (chosen.contains(certificate.raw)) {
      // Selecting one index with the Rows flag selects the whole row, matching the table's row
      // selection.
      table.selectionModel()->select(table.model()->index(row, 0),
                                     QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
  }
  // Clears the sort indicator before sorting is turned back on, so no heading is marked as sorted
  // after a refill.
  table.horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
  table.setSortingEnabled(true);
  table.resizeColumnsToContents();
}

std::optional<QString> ChooseCertificate(const QTableWidget& table, Dialogs& dialogs,
                                         const std::function<void(const QStringList&)>& makeEntries) {
  QList<int> rows;
  // selectedRows() with no argument gives one index per fully selected row, taken from column 0.
  for (const QModelIndex& index : table.selectionModel()->selectedRows()) {
    rows.append(index.row());
  }
  if (rows.isEmpty()) {
    dialogs.message(QObject::tr("No certificate was selected."));
    return std::nullopt;
  }
  // Sorted by view row, so "first" means top-most as shown; under a header sort this can differ
  // from the order in which the rows were filled.
  std::sort(rows.begin(), rows.end());
  QStringList raws;
  for (const int row : rows) {
    // Reads the hidden last column, so the result is the raw line and not a shown cell.
    raws.append(table.item(row, table.columnCount() - 1)->text());
  }
  // Only asked when several rows are chosen; declining still returns the first. Example: view rows
  // 4, 1 and 7 are selected → sorted 1, 4, 7; row 1's raw line is returned and, on yes,
  // makeEntries gets the raw lines of rows 4 and 7.
  if (raws.size() > 1 && dialogs.askYesNo(QStringLiteral("Import multiple selections? (Yachts other than the first "
                                                         "selected will become new entries)"))) {
    makeEntries(raws.mid(1));
  }
  return raws.front();
}

}  // namespace trg::gui
