// The jury's list: every decision applied, with its hearing number, as a
// table of texts (for the live page /decisions and trg-cli decisions) and
// as a printable page of its own.
#pragma once

#include "core/store/race_file.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace trg::core {

// The column headings: "Verhandlung", "Wettfahrt", "Segelnr.", "Name",
// "Gruppe", "vorher", "Entscheidung", "Zeitpunkt".
const QStringList& JuryListHeadings();

// One row of texts per decision, in the order applied.
std::vector<QStringList> JuryListRows(const TData_RaceFile& store);

// The list as a page to print: the regatta's name, "Entscheidungen der
// Jury" and the table; every text escaped.
QString JuryListPage(const TData_RaceFile& store);

}  // namespace trg::core
