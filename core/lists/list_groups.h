// The scoring group list of the list window: which groups a list may show,
// filtered by scoring method and by the races of the list, in group order,
// each with the text the window shows ("G 1;ILCA 7 (Class)").
#pragma once

#include "core/lists/list_view_settings.h"
#include "core/store/race_file.h"

#include <QString>
#include <vector>

namespace trg::core {

struct ListGroupItem {
  QString id;
  QString name;
  QString text;  // ID ";" name " (" method ")"
  bool checked = false;
};

// The method filter choices of the group list: "Alle", "Class" and the
// methods the regatta switches on.
QStringList GroupFilterChoices(const TData_RaceFile& store);

// The groups the list window offers for `settings` (its list, filter, race or
// race selection and grouping), each checked when it is in
// `settings.selectedGroups`.
std::vector<ListGroupItem> ListGroupItems(const TData_RaceFile& store, const ListViewSettings& settings);

// Why groups of the method filter are not offered for a result list: "Nicht
// angeboten (nicht in jeder Wettfahrt " races " freigegeben): " and their
// names; empty when every group is offered.
QString GroupsNotOfferedText(const TData_RaceFile& store, const ListViewSettings& settings);

// Every group of the regatta, in group order: what a list shows before the
// user has chosen any.
QStringList AllGroupIds(const TData_RaceFile& store);

}  // namespace trg::core
