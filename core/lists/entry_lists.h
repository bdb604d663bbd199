// The entry lists of the list window: the entry list (all entries, or one
// table per scoring group, start group or race), the signature list and the
// kangaroo start list, built into an HTML page or a CSV file through the page
// composer (list_page.h). Columns and cells are entry_columns.h, the start
// times kangaroo_start.h.
#pragma once

#include "core/base/services.h"
#include "core/lists/list_page.h"
#include "core/lists/list_view_settings.h"
#include "core/lists/result_lists.h"
#include "core/store/race_file.h"

namespace trg::core {

// Builds the entry list of `settings` (`settings.kangaroo`: the kangaroo
// list of `settings.kangarooInputs`), sorted by `settings.sortKey`. The
// CSV export tells `reporter` ExportDone. A list by groups with
// no group to list tells it "Keine Gruppe selektiert !" and builds nothing.
// Otherwise it never fails: a group without entries gets its heading alone,
// a certificate that does not read an empty cell, and a kangaroo list
// without a race duration the line "ERROR - Race duration missing".
ResultListBuild BuildEntryList(const TData_RaceFile& store, const ListViewSettings& settings,
                               const ListEnvironment& environment, const IniDocument& trgIni, bool csv,
                               Reporter& reporter);

// The entries of a kangaroo list for race `race`: those sailing it, the
// slowest first (by the yardstick, or the federation's with
// `provisional`, compared as numbers), entries without one last.
QStringList KangarooOrder(const TData_RaceFile& store, int race, bool provisional);

}  // namespace trg::core
