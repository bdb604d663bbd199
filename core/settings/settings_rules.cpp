/*
 * Works out which settings controls are shown and which switches must be off from three inputs:
 * groups, a class-only regatta and the ORC functions. ComputeTypeRules uses only its input, and
 * rulesOf reads that input from the store. SettingsViewOf adds the federation and club fields
 * without writing. ApplySettingsRules first writes "N" to every switched-off switch that is on,
 * then returns that view.
 */
#include "core/settings/settings_rules.h"

#include "core/store/master_data.h"

namespace trg::core {

TypeRules ComputeTypeRules(const TypeRuleInput& input) {
  TypeRules rules;
  // A switch can be added twice: OrcClub with ORC functions off and no groups; the second pass in
  // ApplySettingsRules then finds it already off.
  auto off = [&rules](SettingsSwitch id) { rules.switchedOff.push_back(id); };
  if (input.classOnly) {
    // ORCInt and TCF are hidden but keep their values.
    off(SettingsSwitch::OrcClub);
    off(SettingsSwitch::Yardstick);
    off(SettingsSwitch::YardstickOesv);
    off(SettingsSwitch::Baz);
  } else {
    rules.orcClub = input.orcFunctions;
    if (!input.orcFunctions) {
      off(SettingsSwitch::OrcClub);
    }
    rules.orcInt = true;
    rules.yardstick = true;
    rules.yardstickOesv = true;
    rules.tcf = true;
    rules.groupMethods = true;
  }
  // This runs after the type branch, so without groups ORC Club, ORCInt and TCF are hidden in
  // either case.
  if (!input.groups) {
    rules.orcClub = rules.orcInt = rules.tcf = false;
    off(SettingsSwitch::OrcClub);
    off(SettingsSwitch::OrcInt);
    off(SettingsSwitch::Tcf);
  }
  rules.groupSailing = input.classOnly;
  if (!input.classOnly) {
    off(SettingsSwitch::GroupSailing);
  }
  return rules;
}

namespace {

TypeRules rulesOf(const TData_RaceFile& store) {
  // The brace order follows the TypeRuleInput fields: groups, classOnly, orcFunctions.
  return ComputeTypeRules({ReadSwitch(store, SettingsSwitch::Groups), store.NurKlassenwertungen(),
                           IsYes(store.Getkey(kMasterDataSection, u"Zentral_ORCFunktionen"))});
}

}  // namespace

SettingsView SettingsViewOf(const TData_RaceFile& store) {
  SettingsView view;
  view.rules = rulesOf(store);
  view.federation = ReadFederationAccount(store).isSet();
  view.clubEditable = IsEditable(store, SettingsText::ClubCode);
  // With no account but a stored code, the field is shown but not editable.
  view.clubCode = view.clubEditable || !ReadText(store, SettingsText::ClubCode).isEmpty();
  view.clubId = view.clubEditable || !ReadText(store, SettingsText::ClubId).isEmpty();
  view.certificateFiles = ReadSwitch(store, SettingsSwitch::OrcClub) || ReadSwitch(store, SettingsSwitch::OrcInt);
  return view;
}

SettingsView ApplySettingsRules(TData_RaceFile& store) {
  for (const SettingsSwitch id : rulesOf(store).switchedOff) {
    // Only a switch that is on changes; a method a group uses is then
    // hidden, not refused.
    if (StoredSwitch(store, id)) {
      const MasterDataKey& key = SwitchField(id).key;
      // Written directly rather than through WriteSwitch, so no group refusal applies here.
      store.Setkey(kMasterDataSection, key.key, key.idx1, key.idx2, YesNo(false));
    }
  }
  // The view is computed after the writes, so it reflects them.
  return SettingsViewOf(store);
}

}  // namespace trg::core
