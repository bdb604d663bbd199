// The flag picture of an entry's nation in a list page: the lists of
// result_cells.h and entry_columns.h show it in their "Flaggen" column.
#pragma once

#include <QString>

namespace trg::core {

// An <img> of "Flaggen/" + nation + ".jpg" in `programFolder` (ends with
// "/") when the nation is one to three letters and that picture exists,
// else of "Flaggen/transparent.gif". Any other nation text never reaches the
// path, so a file cannot point the page elsewhere.
QString FlagPicture(const QString& programFolder, const QString& nation);

}  // namespace trg::core
