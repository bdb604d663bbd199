/*
 * Reads the master data section's switches and a few of its settings from a regatta store, always
 * through Getkey, so an absent key gives its catalogue default. Switches are read strictly through
 * TryTextToYN: an unreadable value is off for IsYes and not off for IsNo. GroupScoredBy links a
 * handicap switch to the groups' "Wertungsart", so that GroupMethodSwitch counts a method as on
 * while any group uses it.
 */
#include "core/store/master_data.h"

#include "core/base/value_text.h"

namespace trg::core {

bool IsYes(QStringView value) {
  bool flag = false;
  // Only a successful read (result 0) that gives true counts, so the start value of flag never
  // decides.
  return TryTextToYN(value, flag) == 0 && flag;
}

bool IsNo(QStringView value) {
  bool flag = true;
  // This mirrors IsYes: only a value read successfully as false counts as off.
  return TryTextToYN(value, flag) == 0 && !flag;
}

QString YesNo(bool on) { return on ? QStringLiteral("Y") : QStringLiteral("N"); }

bool MasterSwitch(const TData_RaceFile& store, QStringView key, int idx1, int idx2) {
  return IsYes(store.Getkey(kMasterDataSection, key, idx1, idx2));
}

bool MasterSwitchOnUnlessN(const TData_RaceFile& store, QStringView key, int idx1, int idx2) {
  return !IsNo(store.Getkey(kMasterDataSection, key, idx1, idx2));
}

bool GroupSailsRace(const TData_RaceFile& store, QStringView group, int race) {
  // A race's release is item (race, 0) of the group's own section.
  return IsYes(store.Getkey(group, u"freigabe", race, 0));
}

namespace {

struct GroupMethod {
  QStringView switchKey;
  QStringView method;  // as a group stores it ("Wertungsart")
};
constexpr GroupMethod kGroupMethods[] = {{u"Zentral_BAZFunktionen", u"B.A.Z."},
                                         {u"Zentral_CATFunktionen", u"Catstick"},
                                         {u"Zentral_DHFunktionen", u"DH"},
                                         {u"Zentral_IRCFunktionen", u"IRC"}};

}  // namespace

QString GroupScoredBy(const TData_RaceFile& store, QStringView switchKey) {
  for (const GroupMethod& method : kGroupMethods) {
    // The switch key is matched ignoring case, so an unknown key finds no entry and gives "".
    if (method.switchKey.compare(switchKey, Qt::CaseInsensitive) != 0) {
      continue;
    }
    for (const QString& group : store.document().sectionNames(u"G ")) {
      // Groups are tried in the order sectionNames gives for "G ", and the first match wins. A
      // value of " irc " matches "IRC" once trimmed.
      if (store.Getkey(group, u"Wertungsart").trimmed().compare(method.method, Qt::CaseInsensitive) == 0) {
        return group;
      }
    }
  }
  return {};
}

bool GroupMethodSwitch(const TData_RaceFile& store, QStringView switchKey) {
  return MasterSwitch(store, switchKey) || !GroupScoredBy(store, switchKey).isEmpty();
}

FederationAccount ReadFederationAccount(const TData_RaceFile& store) {
  return {store.Getkey(kMasterDataSection, u"OeSV_Account"), store.Getkey(kMasterDataSection, u"OeSV_PW")};
}

QString DateFormatOf(const TData_RaceFile& store) { return store.Getkey(kMasterDataSection, u"DateFormat"); }

bool IsOneDayRace(const TData_RaceFile& store, int race) { return MasterSwitch(store, u"Zentral_EintaegigeWf", race); }

bool HasFederationClub(const TData_RaceFile& store) {
  // Both fields must hold more than whitespace, so a club name with a blank ID does not count.
  return !store.Getkey(kMasterDataSection, u"Zentral_Verbandsclub").trimmed().isEmpty() &&
         !store.Getkey(kMasterDataSection, u"Zentral_VerbandID").trimmed().isEmpty();
}

}  // namespace trg::core
