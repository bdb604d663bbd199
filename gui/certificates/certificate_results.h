// The result table both certificate searches show (TRG_Messbrief07,
// TRG_IRCSearch) and the choosing of certificates from it.
#pragma once

#include "gui/base/dialogs.h"

#include <QString>
#include <QStringList>
#include <QTableWidget>

#include <functional>
#include <optional>
#include <vector>

namespace trg::gui {

// A table with the given headings and a last, hidden column for the raw
// line of each certificate; several rows can be chosen, and a click on a
// heading sorts by that column, case-insensitively as text.
QTableWidget* NewCertificateTable(const QStringList& headings, QWidget* parent);

// The headings of a column table of core (RMSResultColumns, IRCResultColumns),
// and the cells of one row under them.
template <class Columns>
QStringList HeadingsOf(const Columns& columns) {
  QStringList headings;
  for (const auto& column : columns) {
    headings.append(column.heading.toString());
  }
  return headings;
}
template <class Columns, class Row>
QStringList CellsOf(const Columns& columns, const Row& row) {
  QStringList cells;
  for (const auto& column : columns) {
    cells.append(row.*column.value);
  }
  return cells;
}

struct CertificateRow {
  QStringList cells;  // one per heading
  QString raw;
};
void FillCertificateTable(QTableWidget& table, const std::vector<CertificateRow>& rows);

// "OK"/"Apply": the raw line of the first chosen row (top-most), or nothing
// after the message "No certificate was selected.". When more rows are
// chosen and the user agrees, `makeEntries` gets the raw lines of the
// others, which become new entries.
std::optional<QString> ChooseCertificate(const QTableWidget& table, Dialogs& dialogs,
                                         const std::function<void(const QStringList&)>& makeEntries);

}  // namespace trg::gui
