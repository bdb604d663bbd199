// The change list as an HTML page for the jury: the change list window
// prints it through the program's HTML printing.
#pragma once

#include "core/journal/journal_history.h"

#include <QString>

namespace trg::core {

// Each set as a heading line (number, local time, user, host, source, note)
// and a table of its items; `title` heads the page.
QString HistoryPage(const std::vector<HistorySet>& history, const QString& title);

// How a set is named in a window: its source, or for sets without one
// what they are ("Stand bei Beginn des Journals", "außerhalb des Programms
// geändert", ...).
QString HistorySourceText(const ChangeSet& set);

}  // namespace trg::core
