/*
 * Deals an ordered list of entry IDs into numbered target groups and writes the outcome into each
 * entry's "ClassesAssignedToYacht" list. SplitTargets alone decides the 1-based target of every
 * row; SplitFleet writes by those targets and indexes options.targets without checking, so
 * FleetSplitProblem has to find nothing first. FleetSplitPageOf and FleetSplitGroupItems only read
 * the store to set up the list window's controls.
 */
#include "core/groups/fleet_split.h"

#include "core/store/group_ids.h"
#include "core/store/master_data.h"
#include "core/store/race_file_lists.h"

// The loop runs 1, 2, ..., k, k, ..., 1, 1, 2, ...: the end groups take two
// boats in a row, so the sum of places evens out over the groups.

namespace trg::core {

int SplitGroupCount(const FleetSplitOptions& options) {
  return options.source == SplitSource::GoldSilver ? 2 : static_cast<int>(options.targets.size());
}

FleetSplitPage FleetSplitPageOf(const TData_RaceFile& store, SplitSource source, int count, const QString& sortItem) {
  FleetSplitPage page;
  page.shown = MasterSwitch(store, u"StammdatenDataGruppensegeln");
  const bool gold = source == SplitSource::GoldSilver;
  // The count is clamped, so 8 gives 6 boxes and 0 gives 2.
  page.groupCount = gold ? 2 : qBound(2, count, 6);
  page.goldShown = gold;
  page.orderShown = !gold;
  page.sortShown = source == SplitSource::EntryList;
  page.sortLabel = QStringLiteral("Sort:  ") + sortItem;
  return page;
}

QStringList FleetSplitGroupItems(const TData_RaceFile& store) {
  TData_Wertungsgruppenliste groups(store);
  groups.GetWertungsgruppenListe({}, {}, false, {}, 0, 0);
  QStringList items;
  for (const QString& group : groups.ids()) {
    items.append(group + u';' + store.Getkey(group, u"Name"));
  }
  return items;
}

QStringList SeriesOrder(const gDataType& series, const gErgType& boats) {
  QStringList ids;
  // Stops at the smaller: gesamtzahl 10 with 8 boats gives 8 IDs, gesamtzahl 5 with 8 boats the
  // first 5.
  const int count = qMin(series.gesamtzahl, static_cast<int>(boats.size()));
  for (int i = 0; i < count; ++i) {
    ids.append(boats[static_cast<std::size_t>(i)].ID);
  }
  return ids;
}

std::vector<int> SplitTargets(int rows, const FleetSplitOptions& options) {
  const int k = SplitGroupCount(options);
  std::vector<int> targets;
  // qMax keeps a negative row count from becoming a huge size_t; such a count yields an empty
  // vector.
  targets.reserve(static_cast<std::size_t>(qMax(rows, 0)));
  int target = 1;
  bool up = true;
  for (int i = 0; i < rows; ++i) {
    targets.push_back(target);
    if (options.source == SplitSource::GoldSilver) {
      // Row i holds place i+1, so this sets the next row's target: with gold 2 the rows go 1, 1,
      // 2, 2, ... The first row is group 1 even when gold is 0.
      target = i < options.gold - 1 ? 1 : 2;
    } else if (options.order == SplitOrder::ZigZag) {
      // Cycles through the groups: with k 3 the rows go 1, 2, 3, 1, 2, 3.
      target = target % k + 1;
    } else if (up) {
      up = target < k;
      target = up ? target + 1 : k;
    } else {
      up = target <= 1;
      target = up ? 1 : target - 1;
    }
  }
  return targets;
}

std::optional<CoreMessage> FleetSplitProblem(int rows, const FleetSplitOptions& options) {
  if (rows <= 0) {
    return CoreMessage{options.source == SplitSource::EntryList ? MessageCode::FleetSplitNoEntryList
                                                                : MessageCode::FleetSplitNoResultList};
  }
  for (int n = 1; n <= SplitGroupCount(options); ++n) {
    // The size check comes before indexing; the message names the 1-based number of the first
    // group missing or blank.
    if (n > options.targets.size() || options.targets[n - 1].trimmed().isEmpty()) {
      return CoreMessage{MessageCode::FleetSplitGroupMissing, {QString::number(n)}};
    }
  }
  return std::nullopt;
}

QString FleetSplitQuestion() { return QStringLiteral("Sollen die Gruppenverknüpfungen vorher gelöscht werden?:"); }

QStringList SplitFleet(TData_RaceFile& store, const QStringList& source, const FleetSplitOptions& options,
                       bool cleanUp) {
  const int k = SplitGroupCount(options);
  const std::vector<int> targets = SplitTargets(static_cast<int>(source.size()), options);
  QStringList log;
  for (qsizetype i = 0; i < source.size(); ++i) {
    const QString& id = source[i];
    QString list = store.Getkey(id, u"ClassesAssignedToYacht");
    if (cleanUp) {
      for (int n = 0; n < k; ++n) {
        // Taking out every target group first leaves the entry in exactly the one added below,
        // whatever an earlier split gave it.
        list = WithoutGroupId(list, options.targets[n]);
      }
    }
    const int target = targets[static_cast<std::size_t>(i)];
    const QString& group = options.targets[target - 1];
    list = WithGroupId(list, group);
    store.Setkey(id, u"ClassesAssignedToYacht", 0, 0, list);
    // The log's second number is the next row's target; for the last row it is what one more row
    // would get, found by recomputing the targets for i+2 rows.
    const int next = i + 1 < source.size() ? targets[static_cast<std::size_t>(i + 1)]
                                           : SplitTargets(static_cast<int>(i + 2), options).back();
    log.append(QStringLiteral("ID:%1 Segelnr: %2 Name: %3; helpstr:%4; g:%5/%6; IDgr:%7")
                   .arg(id, store.Getkey(id, u"SegelNr"), store.Getkey(id, u"Steuermann"), list,
                        QString::number(target), QString::number(next), group));
  }
  return log;
}

}  // namespace trg::core
