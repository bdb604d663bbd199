// Cells of the CSV files the program writes (list exports, score results):
// text that a spreadsheet would run as a formula is defused, and a cell that
// holds the separator, a quote or a line end is quoted.
#pragma once

#include <QChar>
#include <QString>

namespace trg::core {

// `text` with an apostrophe in front when it begins with "=", "+", "-" or "@"
// and is not a number ("-3", "+1,5"), a time ("-00:05:00") or the bare "-"
// of a list; every other text is returned unchanged.
QString CsvFormulaGuard(const QString& text);

// One cell for a file whose cells are separated by `separator`: the guarded
// text, in double quotes (inner quotes doubled) when it holds the separator,
// a double quote, CR or LF.
QString CsvField(const QString& text, QChar separator);

}  // namespace trg::core
