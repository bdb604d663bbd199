// The result lists: finish list, race result, series result, ORCint
// handicap list, scratch sheets, team result and press report, built from
// the scoring engine's records into an HTML page or a CSV file through the
// page composer (list_page.h). Entry lists are a unit of their own.
#pragma once

#include "core/base/services.h"
#include "core/lists/list_page.h"
#include "core/lists/list_view_settings.h"
#include "core/scoring/race_calculation_types.h"
#include "core/store/race_file.h"

namespace trg::core {

struct ResultListBuild {
  bool built = false;  // false: nothing to write (the reporter was told why)
  ListOutput output;
  QStringList errors{};  // the engine's errors the list holds ("[E:...]")
  // What the build worked on, kept by the list window so that later steps
  // (the fleet split) read it instead of calculating again.
  gDataType series{};      // the last series calculation of a series list (gesamtzahl 0: none)
  gErgType seriesBoats{};  // its boats, in list order
  QStringList entries{};   // an entry list: the entries of its last table, in list order
};

// Builds the list `settings.list` (items 1 to 6) for the groups of the group
// list that `settings` checks (or all entries with "alle Meldungen"). Engine
// errors become "ERROR:" blocks of the page and the other groups are still
// listed. With no group to list the reporter shows "Keine Gruppe selektiert
// !" and nothing is built. `trgIni` is trg.ini as read for this build; a
// press report (`settings.pressReport`) is plain text in CSV mode and a page
// of escaped paragraphs otherwise.
ResultListBuild BuildResultList(const TData_RaceFile& store, const ListViewSettings& settings,
                                const ListEnvironment& environment, const IniDocument& trgIni, bool csv,
                                Reporter& reporter);

}  // namespace trg::core
