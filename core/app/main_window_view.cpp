/*
 * Builds the main window's view from master-data keys of the open race file. The entry count is
 * computed inside a guard, so a listing that throws leaves the count empty instead of aborting the
 * refresh.
 */
#include "core/app/main_window_view.h"

#include "core/store/master_data.h"
#include "core/store/race_file_lists.h"

#include <exception>

namespace trg::core {

const char kProgramVersion[] = TRG_VERSION;

namespace {

std::optional<int> entryCount(const TData_RaceFile& racefile) {
  try {
    TData_Meldeliste entries(racefile);
    entries.GetMeldeliste({}, {}, {}, {}, false, {}, 0, 0);
    return entries.anzahl();
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace

MainWindowView ComputeMainWindowView(const TData_RaceFile& racefile) {
  const auto master = [&](QStringView key, int idx1 = 0) { return racefile.Getkey(kMasterDataSection, key, idx1, 0); };
  MainWindowView view;
  view.caption = QLatin1String(kProgramTitle) + QStringLiteral(": ") + racefile.filename();
  view.groups = IsYes(master(u"Zentral_Gruppen"));
  view.club = master(u"yachtclub");
  // The regatta name is the two "regatta" values that differ in the last index, joined by a blank.
  view.regattaName = racefile.Getkey(kMasterDataSection, u"regatta", 0, 0) + u' ' +
                     racefile.Getkey(kMasterDataSection, u"regatta", 0, 1);
  // The dates are entries 1 and 2 of "ueberschrift", joined by " - ".
  view.dates = master(u"ueberschrift", 1) + QStringLiteral(" - ") + master(u"ueberschrift", 2);
  view.entryCount = entryCount(racefile);
  view.statusClub = master(u"yachtclub") + QStringLiteral(" - ") + master(u"Verband");
  return view;
}

}  // namespace trg::core
