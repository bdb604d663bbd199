/*
 * Builds the command switches from the master data, one MasterSwitch read per key, except IRC,
 * which GroupMethodSwitch decides.
 */
#include "core/settings/command_switches.h"

#include "core/settings/regatta_settings.h"
#include "core/store/master_data.h"

namespace trg::core {

CommandSwitches ReadCommandSwitches(const TData_RaceFile& store) {
  const auto on = [&store](QStringView key, int idx1 = 0, int idx2 = 0) {
    return MasterSwitch(store, key, idx1, idx2);
  };
  // The order follows the fields of CommandSwitches. The yardstick switch is on when either of its
  // two sub-indices is.
  return {on(u"Zentral_Gruppen"),
          on(u"Zentral_VerbandID", 1),
          on(u"Zentral_IMSFunktionen"),
          on(u"Zentral_ORCFunktionen"),
          GroupMethodSwitch(store, u"Zentral_IRCFunktionen"),
          on(u"Zentral_Mannschaften"),
          on(u"Zentral_YSZFunktionen") || on(u"Zentral_YSZFunktionen", 0, 1)};
}

}  // namespace trg::core
