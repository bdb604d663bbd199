// Entry and group lists and the record operations: each change is saved at
// once, and bad arguments leave the file untouched.
#include "cli/commands.h"

#include "core/entries/entry_fees.h"
#include "core/entries/entry_record.h"
#include "core/groups/group_editor.h"
#include "core/lists/list_selection.h"
#include "core/scoring/series_calculation.h"
#include "core/store/group_ids.h"
#include "core/store/key_catalogue.h"
#include "core/store/packed_value.h"
#include "core/store/race_file_lists.h"

#include <QSet>

#include <algorithm>

namespace trg::cli {
namespace {

// The entry list's sort order: the list window's sort items, or key names.
core::EntrySortOrder sortOrder(const core::TData_RaceFile& store, const Invocation& invocation) {
  // A sort text that cannot be read ends the command with a usage error carrying
  // ReadEntrySortOrder's own message.
  core::EntrySortOrder order = core::ReadEntrySortOrder(store, invocation.sort, true);
  if (!order.error.isEmpty()) {
    throw CommandError(kExitUsage, order.error);
  }
  // --descending inverts only the last key: keys "Club" and "Name" become "Club" and
  // "NameInvertedSorting". An empty key list is left as it is.
  if (invocation.descending && !order.keys.isEmpty()) {
    order.keys.last() += QStringLiteral("InvertedSorting");
  }
  return order;
}

// Each group of the entry is shown by its Name, or by its id when the name is empty, and the
// results are joined with ", ".
QString groupNames(const core::TData_RaceFile& store, const QString& entry) {
  QStringList names;
  for (const QString& group : core::GroupIdsOf(store, entry)) {
    const QString name = store.Getkey(group, u"Name");
    names.append(name.isEmpty() ? group : name);
  }
  return names.join(QStringLiteral(", "));
}

// countText(1, "entry", "entries") gives "1 entry"; 0 and 2 take the plural, "0 entries" and "2
// entries".
QString countText(qsizetype count, const char* one, const char* many) {
  return QString::number(count) + u' ' + QLatin1String(count == 1 ? one : many);
}

// The long club name is preferred; ClubKz is the fallback when it is empty.
QString clubOf(const core::TData_RaceFile& store, const QString& entry) {
  const QString longName = store.Getkey(entry, u"ClubLangname");
  return longName.isEmpty() ? store.Getkey(entry, u"ClubKz") : longName;
}

// How a method the regatta does not offer is switched on.
QString methodSwitchHint(const core::TData_RaceFile& store, const QString& method) {
  // A class regatta is answered first, before any switch is looked up.
  if (store.NurKlassenwertungen()) {
    return QStringLiteral("a class regatta offers no handicap method");
  }
  // The method is matched case-insensitively, and the hint names the set command with that
  // switch's key and idx2.
  for (const core::ScoringMethodSwitch& methodSwitch : core::ScoringMethodSwitches()) {
    if (methodSwitch.method.compare(method, Qt::CaseInsensitive) == 0) {
      return QStringLiteral("switch it on in the settings window or with: trg-cli set FILE STAMMDATEN %1 0 %2 Y")
          .arg(methodSwitch.key)
          .arg(methodSwitch.idx2);
    }
  }
  // Used when no switch matches the method.
  return QStringLiteral("the settings switch the handicap methods on");
}

}  // namespace

// Each --group goes through existingRecord with the "G " prefix before any list is built, and the
// race list is read only when --races is given.
int runEntries(const Invocation& invocation) {
  const auto store = openForReading(invocation, requireArgument(invocation, 0, "FILE"));
  for (const QString& group : invocation.groups) {
    existingRecord(*store, group, u"G ");
  }
  const QString races = invocation.races.isEmpty() ? QString() : raceListArgument(*store, invocation.races);
  const core::EntrySortOrder sort = sortOrder(*store, invocation);
  core::TData_Meldeliste list(*store);
  // The main list carries the search and sort order; the per-group lists below only decide
  // membership, so the kept entries stay in this list's order.
  list.GetMeldeliste({}, races, {}, invocation.search, false, sort.keys.join(core::kSegmentSeparator), sort.idx1, 0);
  QStringList entries = list.ids();
  // With several groups an entry is kept when it is in any of them, because their members are
  // united before filtering.
  if (!invocation.groups.isEmpty()) {
    QSet<QString> inGroups;
    for (const QString& group : invocation.groups) {
      core::TData_Meldeliste members(*store);
      members.GetMeldeliste(group, races, {}, invocation.search, false, {}, 0, 0);
      inGroups.unite(QSet<QString>(members.ids().begin(), members.ids().end()));
    }
    entries.removeIf([&](const QString& id) { return !inGroups.contains(id); });
  }
  // Tab-separated output; the Fee column appears in the header and in each row only with --fees.
  printLine(QStringLiteral("ID\tSail\tHelm\tClub\tGroups") + (invocation.fees ? u"\tFee"_qs : QString()));
  for (const QString& entry : entries) {
    // simplified() collapses the whitespace inside the combined nation and sail number.
    QStringList columns = {entry, store->Getkey(entry, u"Nat+Segelnr").simplified(), core::HelmListName(*store, entry),
                           clubOf(*store, entry), groupNames(*store, entry)};
    if (invocation.fees) {
      columns.append(core::FeeAmountText(core::MeldegeldAmountDue(*store, entry)));
    }
    printLine(columns.join(u'\t'));
  }
  return kExitOk;
}

// One "Start N" column for each race from 1 to AnzWf; each cell is the group's RelStartzeit stored
// under that race index.
int runGroups(const Invocation& invocation) {
  const auto store = openForReading(invocation, requireArgument(invocation, 0, "FILE"));
  core::TData_Wertungsgruppenliste groups(*store);
  groups.GetWertungsgruppenListe({}, {}, false, {}, 0, 0);
  QStringList header = {QStringLiteral("ID"), QStringLiteral("Name"), QStringLiteral("Method")};
  for (int race = 1; race <= store->AnzWf(); ++race) {
    header.append(QStringLiteral("Start %1").arg(race));
  }
  printLine(header.join(u'\t'));
  for (const QString& group : groups.ids()) {
    QStringList row = {group, store->Getkey(group, u"Name"), store->Getkey(group, u"Wertungsart")};
    for (int race = 1; race <= store->AnzWf(); ++race) {
      row.append(store->Getkey(group, u"RelStartzeit", race, 0));
    }
    printLine(row.join(u'\t'));
  }
  return kExitOk;
}

// NewMeldungID creates the entry, the file is saved at once, and the new id is printed so a script
// can use it.
int runEntryNew(const Invocation& invocation) {
  const auto store = openForWriting(invocation, requireArgument(invocation, 0, "FILE"));
  const QString id = store->NewMeldungID();
  saveOrFail(*store);
  printLine(id);
  return kExitOk;
}

int runGroupNew(const Invocation& invocation) {
  // A group without a name or method cannot be scored: both are set as the
  // groups window's "Neu" sets them.
  if (invocation.name.trimmed().isEmpty()) {
    throw CommandError(kExitUsage, QStringLiteral("group-new needs --name NAME, the group's name"));
  }
  // The name is checked before the file is opened, so a missing --name never opens the regatta for
  // writing.
  const auto store = openForWriting(invocation, requireArgument(invocation, 0, "FILE"));
  QString method;
  // Without --method an empty method is passed to CreateGroup. A given method is matched
  // case-insensitively, but the offered spelling is what is stored.
  if (!invocation.method.isEmpty()) {
    const QStringList offered = core::ScoringMethodChoices(*store);
    const auto chosen = std::find_if(offered.begin(), offered.end(), [&](const QString& choice) {
      return choice.compare(invocation.method, Qt::CaseInsensitive) == 0;
    });
    // The error lists every method the regatta offers and adds methodSwitchHint's advice.
    if (chosen == offered.end()) {
      throw CommandError(kExitUsage, QStringLiteral("the regatta does not offer the method \"%1\": %2 (%3)")
                                         .arg(invocation.method, offered.join(QStringLiteral(", ")),
                                              methodSwitchHint(*store, invocation.method)));
    }
    method = *chosen;
  }
  const core::GroupChange created = core::CreateGroup(*store, invocation.name, method);
  // A refusal by CreateGroup is a failure exit, not a usage error, since the arguments themselves
  // were readable.
  if (!created.error.isEmpty()) {
    throw CommandError(kExitFailure, quoted(created.error));
  }
  saveOrFail(*store);
  printLine(created.groupId);
  return kExitOk;
}

int runEntryDelete(const Invocation& invocation) {
  const auto store = openForWriting(invocation, requireArgument(invocation, 0, "FILE"));
  const QString id = existingRecord(*store, requireArgument(invocation, 1, "ID"), u"M ");
  // The boat text is read before DeleteID, while the record still exists; with no sail number or
  // helm only "deleted ID" is printed.
  const QString boat =
      QStringList{store->Getkey(id, u"Nat+Segelnr").simplified(), core::HelmListName(*store, id)}.join(u' ').trimmed();
  store->DeleteID(id);
  saveOrFail(*store);
  printLine(QStringLiteral("deleted %1%2").arg(id, boat.isEmpty() ? QString() : u" ("_qs + boat + u')'));
  return kExitOk;
}

int runGroupDelete(const Invocation& invocation) {
  const auto store = openForWriting(invocation, requireArgument(invocation, 0, "FILE"));
  const QString id = existingRecord(*store, requireArgument(invocation, 1, "ID"), u"G ");
  const QString name = store->Getkey(id, u"Name");
  const QStringList entries = store->document().sectionNames(u"M ");
  // Every "M " section is scanned before the delete to count the entries that named this group;
  // that count is what the message reports.
  const auto assigned = std::count_if(entries.begin(), entries.end(), [&](const QString& entry) {
    return core::GroupIdsOf(*store, entry).contains(id);
  });
  store->DeleteID(id);
  saveOrFail(*store);
  printLine(
      QStringLiteral("deleted %1 (%2); %3 taken out of it").arg(id, name, countText(assigned, "entry", "entries")));
  return kExitOk;
}

// Both race numbers are checked by raceArgument before anything is copied; nothing is printed on
// success.
int runRaceCopy(const Invocation& invocation) {
  const auto store = openForWriting(invocation, requireArgument(invocation, 0, "FILE"));
  const int from = raceArgument(*store, requireArgument(invocation, 1, "FROM"), "FROM");
  const int to = raceArgument(*store, requireArgument(invocation, 2, "TO"), "TO");
  store->CopyWettfahrtErgebnisse(from, to);
  saveOrFail(*store, commandNote(invocation, "race-copy"));
  return kExitOk;
}

int runRaceDelete(const Invocation& invocation) {
  const auto store = openForWriting(invocation, requireArgument(invocation, 0, "FILE"));
  const int race = raceArgument(*store, requireArgument(invocation, 1, "R"), "R");
  const QStringList entries = store->document().sectionNames(u"M ");
  // Results are counted before DeleteWettfahrtErgebnisse, since afterwards there is nothing left
  // to count.
  const auto results = std::count_if(entries.begin(), entries.end(),
                                     [&](const QString& entry) { return core::HasRaceResult(*store, entry, race); });
  store->DeleteWettfahrtErgebnisse(race);
  saveOrFail(*store, commandNote(invocation, "race-delete"));
  printLine(
      QStringLiteral("deleted the results of race %1: %2").arg(race).arg(countText(results, "result", "results")));
  return kExitOk;
}

}  // namespace trg::cli
