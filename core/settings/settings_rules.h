// Which controls of the settings window are offered, as a function of the
// master data: the type rules of a class regatta and of groups, the
// federation fields and the certificate files button. The switches and
// their keys are in regatta_settings.h.
#pragma once

#include "core/settings/regatta_settings.h"
#include "core/store/race_file.h"

#include <vector>

namespace trg::core {

struct TypeRuleInput {
  bool groups = true;        // "Zentral_Gruppen"
  bool classOnly = false;    // "Zentral_TRGTyp" "Klasse"
  bool orcFunctions = true;  // "Zentral_ORCFunktionen"
};

struct TypeRules {
  // Shown rating-system and group-sailing boxes.
  bool orcClub = false;
  bool orcInt = false;
  bool tcf = false;
  bool yardstick = false;
  bool yardstickOesv = false;
  // The methods only groups use (B.A.Z., Catstick, DH, IRC): unless the
  // regatta scores classes only.
  bool groupMethods = false;
  bool groupSailing = false;
  // Switches the rules turn off (their boxes are unchecked, "N" written).
  std::vector<SettingsSwitch> switchedOff;
};

TypeRules ComputeTypeRules(const TypeRuleInput& input);

struct SettingsView {
  TypeRules rules;
  // "OeSV" and "OeSV Regatta ID": only with a federation account and password.
  bool federation = false;
  // "Clubkürzel" and "Club-ID": when they hold something or an account is
  // set (then they are editable).
  bool clubCode = false;
  bool clubId = false;
  bool clubEditable = false;
  // "RMS Files": while ORC Club or ORCInt is on.
  bool certificateFiles = false;
};

// What the window offers for the stored settings; writes nothing, so that
// showing the window never changes the regatta.
SettingsView SettingsViewOf(const TData_RaceFile& store);

// After a user's change of what the type rules read (the regatta type, a
// switch): writes "N" to the switches they turn off, then SettingsViewOf.
SettingsView ApplySettingsRules(TData_RaceFile& store);

}  // namespace trg::core
