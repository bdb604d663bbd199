// The pick-up sources: for each race of a pick-up group (method
// "PickUp") the source groups it takes, kept as "PickUp_Spez_GroupsToPick"
// (r, 0), "G 3;G 5;". The engine scores them (series_calculation.cpp); the
// window is gui/groups/TRG_PickUpSpez.cpp, the CLI sets the key with `set`.
#pragma once

#include "core/scoring/race_labels.h"
#include "core/store/race_file.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace trg::core {

// The pick-up groups, in group order, as "ID; Name" (the "Gruppe:" list
// after "<select class>").
QStringList PickUpGroupItems(const TData_RaceFile& store);

struct PickUpSource {
  QString id;
  QString text;  // "ID; Name"
  bool checked = false;
};

struct PickUpRace {
  int race = 0;
  QString header;  // the race label
  std::vector<PickUpSource> sources;
};

// One list per race of the regatta: every group released for that race
// except `pickUpGroup` itself, in group order, checked when stored for it.
std::vector<PickUpRace> PickUpRaces(const TData_RaceFile& store, const QString& pickUpGroup, Language language);

// Stores the checked sources of race `race` (IDs in list order) for
// `pickUpGroup`; none stores an empty value.
void StorePickUpSources(TData_RaceFile& store, const QString& pickUpGroup, int race, const QStringList& checked);

}  // namespace trg::core
