// The regatta's master data section and its switches, and a group's release
// for a race, read one way everywhere: as the engine reads them.
#pragma once

#include "core/store/race_file.h"

#include <QString>
#include <QStringView>

namespace trg::core {

inline constexpr QStringView kMasterDataSection = u"STAMMDATEN";

// Whether a stored switch is on: "Y", control characters around it ignored.
// "N" is off, and so is anything else ("y", "1"), which the engine refuses
// as invalid rather than guessing.
bool IsYes(QStringView value);
// Whether a stored switch is off: "N", control characters around it
// ignored. For the switches that are on unless they say "N".
bool IsNo(QStringView value);
// The stored form of a switch.
QString YesNo(bool on);

// A switch of the master data, on only by "Y" (IsYes).
bool MasterSwitch(const TData_RaceFile& store, QStringView key, int idx1 = 0, int idx2 = 0);
// A switch of the master data read as on unless it is "N" (IsNo), where an
// empty or unreadable switch must not turn a thing off: the groups' start
// times in the engine and finish taking ("Zentral_Gruppen"), the pursuit
// start's mark in a list's heading and columns ("KanguruhStart"), the
// handicap methods that allow mark scoring.
bool MasterSwitchOnUnlessN(const TData_RaceFile& store, QStringView key, int idx1 = 0, int idx2 = 0);

// Whether group `group` sails race `race` ("freigabe" (race, 0), on only by
// "Y" as IsYes reads it).
bool GroupSailsRace(const TData_RaceFile& store, QStringView group, int race);

// The scoring methods only a group needs, B.A.Z., Catstick, DH and IRC, are
// offered by the switches "Zentral_BAZFunktionen", "Zentral_CATFunktionen",
// "Zentral_DHFunktionen" and "Zentral_IRCFunktionen". Files from before the
// settings window stored them hold groups so scored with the switch "N":
// the first group scored by the method of `switchKey`, "" when none is (or
// when the key is no such switch).
QString GroupScoredBy(const TData_RaceFile& store, QStringView switchKey);
// Such a switch is on when it is "Y" or a group is scored by its method.
bool GroupMethodSwitch(const TData_RaceFile& store, QStringView switchKey);

// The federation account of the regatta ("OeSV_Account", "OeSV_PW"), as
// typed by the user. Set when both are filled.
struct FederationAccount {
  QString name;
  QString password;
  bool isSet() const { return !name.isEmpty() && !password.isEmpty(); }
};
FederationAccount ReadFederationAccount(const TData_RaceFile& store);

// The regatta's date format ("DateFormat": "dd.mm.yyyy" or "yyyy-mm-dd"), as
// dates are shown and typed.
QString DateFormatOf(const TData_RaceFile& store);

// Finish times are times of day unless the race runs over several days
// ("Zentral_EintaegigeWf" of the race, "Y" by default).
bool IsOneDayRace(const TData_RaceFile& store, int race);

// The regatta is run by a federation club ("Zentral_Verbandsclub" and
// "Zentral_VerbandID" both set): the federation's yardsticks and the member
// search are offered.
bool HasFederationClub(const TData_RaceFile& store);

}  // namespace trg::core
