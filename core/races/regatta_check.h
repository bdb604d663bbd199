// What a race office checks before scoring (trg-cli check): duplicate and
// missing sail numbers, entries in no group, boats without the handicap
// their group's method needs, groups without a method, races partly timed,
// finishes before their start and result codes the engine does not know.
// Each finding names the entries concerned; front ends word it.
#pragma once

#include "core/store/race_file.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace trg::core {

enum class CheckKind {
  DuplicateSailNumber,  // value: the nation and sail number
  NoSailNumber,         // entries: every entry without one
  InNoGroup,            // entries: every entry in no group
  MissingHandicap,      // group; value: the method; detail: what it needs ("yardstick", "certificate")
  GroupWithoutMethod,   // group; value: the stored method, empty when none
  RacePartlyTimed,      // race; entries: the boats still without a result; value: how many have one
  FinishBeforeStart,    // race; value: the finish, detail: the start ("hh:mm:ss")
  UnknownResultCode,    // race; value: the code
};

struct CheckFinding {
  CheckKind kind;
  QStringList entries{};  // entry IDs
  QString group{};        // a group ID
  int race = 0;
  QString value{};
  QString detail{};
};

// Every finding, in the order of the kinds above, each kind in the order of
// entries, groups and races in the file.
std::vector<CheckFinding> CheckRegatta(const TData_RaceFile& store);

}  // namespace trg::core
