/*
 * Implements the scoring groups window's work on the race file through Getkey/Setkey, keyed by
 * group ID, with no state kept between calls. One table of handicap methods and their master-data
 * switches feeds the full method list, the switch list and the offered choices, always with
 * "Class" first and "PickUp" last. Method names pass through StoredScoringMethod when a group is
 * created, so the file holds "ORC" and "IMS" where the window shows "ORC-Club" and "ORCint". The
 * remaining functions each read or rewrite one group's keys: name, release flags and start
 * offsets, links, place offset, and the entry list.
 */
#include "core/groups/group_editor.h"

#include "core/base/value_text.h"
#include "core/store/master_data.h"
#include "core/store/race_file_lists.h"

namespace trg::core {
namespace {

// A count read from the file is bounded; no regatta links this many groups.
constexpr int kMaxLinkedGroups = 999;

// Pairs the name the window shows with the one written to "Wertungsart"; the two conversion
// functions search kRenamedMethods in opposite directions, and a name in neither column passes
// through unchanged.
struct MethodName {
  QStringView shown;
  QStringView stored;
};
constexpr MethodName kRenamedMethods[] = {{u"ORC-Club", u"ORC"}, {u"ORCint", u"IMS"}};

// The handicap methods, each offered while its master-data switch is on.
struct Switched {
  // The shown name; `key` and `idx2` are handed to MasterSwitch with 0 between them.
  QStringView method;
  QStringView key;
  int idx2;
};
// The table's order is the window's order between "Class" and "PickUp"; both Yardstick methods
// read the same switch key and differ only in idx2, 0 and 1.
constexpr Switched kSwitched[] = {
    {u"Yardstick", u"Zentral_YSZFunktionen", 0}, {u"Yardstick ÖSV", u"Zentral_YSZFunktionen", 1},
    {u"B.A.Z.", u"Zentral_BAZFunktionen", 0},    {u"ORC-Club", u"Zentral_ORCFunktionen", 0},
    {u"IRC", u"Zentral_IRCFunktionen", 0},       {u"ORCint", u"Zentral_IMSFunktionen", 0},
    {u"Catstick", u"Zentral_CATFunktionen", 0},  {u"DH", u"Zentral_DHFunktionen", 0},
    {u"TCF", u"Zentral_TCFFunktionen", 0}};

}  // namespace

QStringList ScoringMethodNames() {
  QStringList names{QStringLiteral("Class")};
  for (const Switched& method : kSwitched) {
    names.append(method.method.toString());
  }
  names.append(QStringLiteral("PickUp"));
  return names;
}

// Copies the table into owned strings, so the result does not depend on the table's string views.
std::vector<ScoringMethodSwitch> ScoringMethodSwitches() {
  std::vector<ScoringMethodSwitch> switches;
  for (const Switched& method : kSwitched) {
    switches.push_back({method.method.toString(), method.key.toString(), method.idx2});
  }
  return switches;
}

QStringList ScoringMethodChoices(const TData_RaceFile& store) {
  QStringList choices{QStringLiteral("Class")};
  // In a class-only regatta no handicap method is offered, not even one a group already uses,
  // leaving only "Class" and "PickUp".
  if (!store.NurKlassenwertungen()) {
    for (const Switched& method : kSwitched) {
      // A method a group is scored by stays offered, so that the group shows it.
      if (MasterSwitch(store, method.key, 0, method.idx2) || !GroupScoredBy(store, method.key).isEmpty()) {
        choices.append(method.method.toString());
      }
    }
  }
  choices.append(QStringLiteral("PickUp"));
  return choices;
}

QString DefaultScoringMethod(const TData_RaceFile& store) {
  return store.NurKlassenwertungen() ? QStringLiteral("Class") : QStringLiteral("Yardstick");
}

// Matching is case-insensitive and the result takes the table's spelling: "orc-club" gives "ORC".
QString StoredScoringMethod(const QString& shown) {
  for (const MethodName& name : kRenamedMethods) {
    if (shown.compare(name.shown, Qt::CaseInsensitive) == 0) {
      return name.stored.toString();
    }
  }
  return shown;
}

// The inverse lookup: "ims" gives "ORCint", while "Yardstick" is not in the table and comes back
// as given.
QString ShownScoringMethod(const QString& stored) {
  for (const MethodName& name : kRenamedMethods) {
    if (stored.compare(name.stored, Qt::CaseInsensitive) == 0) {
      return name.shown.toString();
    }
  }
  return stored;
}

// "Name" index 0 holds the group name and index 1 the federation number: "Laser" with "123" gives
// "Laser[OeSV-ID:123]", and with no number just "Laser".
QString GroupListText(const TData_RaceFile& store, const QString& groupId) {
  const QString name = store.Getkey(groupId, u"Name", 0, 0);
  const QString federationId = store.Getkey(groupId, u"Name", 0, 1);
  return federationId.isEmpty() ? name : name + QStringLiteral("[OeSV-ID:") + federationId + u']';
}

// The second number, "Name" index 7, is shown only after a first one: "OeSV-ID: A / B", or
// "OeSV-ID: A" without it; with no first number the result is empty even when index 7 is set.
QString GroupFederationInfo(const TData_RaceFile& store, const QString& groupId) {
  const QString first = store.Getkey(groupId, u"Name", 0, 1);
  if (first.isEmpty()) {
    return {};
  }
  const QString second = store.Getkey(groupId, u"Name", 0, 7);
  return QStringLiteral("OeSV-ID: ") + first + (second.isEmpty() ? QString() : QStringLiteral(" / ") + second);
}

// Each error returns before anything is written; the name check runs first, so a blank name never
// uses up a new ID.
GroupChange CreateGroup(TData_RaceFile& store, const QString& name, const QString& method) {
  const QString trimmed = name.trimmed();
  if (trimmed.isEmpty()) {
    return {{}, QStringLiteral("Undefinierte Gruppe !")};
  }
  const QString id = store.NewWertungsgruppeID();
  if (id.isEmpty()) {
    return {{}, QStringLiteral("Fehler ID_G: Existiert nicht !")};
  }
  // An empty `method` takes the default, and both are converted to their stored name before
  // writing.
  store.Setkey(id, u"Wertungsart", 0, 0, StoredScoringMethod(method.isEmpty() ? DefaultScoringMethod(store) : method));
  store.Setkey(id, u"Name", 0, 0, trimmed);
  // A new group starts with each race until an offset is set: a group
  // without one cannot be scored.
  for (int race = 1; race <= store.AnzWf(); ++race) {
    store.Setkey(id, u"freigabe", race, 0, QStringLiteral("Y"));
    store.Setkey(id, u"RelStartzeit", race, 0, QStringLiteral("00:00:00"));
  }
  return {id, {}};
}

// Only checks that the ID is not empty, not that the group exists; with both a blank name and an
// empty ID the name error is the one returned.
GroupChange RenameGroup(TData_RaceFile& store, const QString& groupId, const QString& name) {
  const QString trimmed = name.trimmed();
  if (trimmed.isEmpty()) {
    return {{}, QStringLiteral("Undefinierte Gruppe !")};
  }
  if (groupId.isEmpty()) {
    return {{}, QStringLiteral("Fehler ID: Gruppe kann nicht geändert werden!")};
  }
  store.Setkey(groupId, u"Name", 0, 0, trimmed);
  return {groupId, {}};
}

// One line per race from 1 to AnzWf, from the master data's race name and group mark: race 3 named
// "Day 1" with mark "A" gives "(3) Day 1 [A]".
std::vector<ReleasedRace> ReleasedRaces(const TData_RaceFile& store, const QString& groupId) {
  std::vector<ReleasedRace> races;
  for (int race = 1; race <= store.AnzWf(); ++race) {
    races.push_back({u'(' + QString::number(race) + QStringLiteral(") ") +
                         store.Getkey(kMasterDataSection, u"wettfahrtname", race, 0) + QStringLiteral(" [") +
                         store.Getkey(kMasterDataSection, u"wettfahrtgruppenkennzeichen", race, 0) + u']',
                     GroupSailsRace(store, groupId, race)});
  }
  return races;
}

// Writes the same "Y"/"N" values CreateGroup starts every race with.
void SetRaceReleased(TData_RaceFile& store, const QString& groupId, int race, bool released) {
  store.Setkey(groupId, u"freigabe", race, 0, released ? QStringLiteral("Y") : QStringLiteral("N"));
}

// An unreadable count reads as 0 and gives an empty list, as does a negative one; empty link texts
// inside the count are returned as they are.
QStringList LinkedGroups(const TData_RaceFile& store, const QString& groupId) {
  QStringList linked;
  const int count = TextToIntDef(store.Getkey(groupId, u"includes", 0, 0), 0);
  for (int n = 1; n <= count && n <= kMaxLinkedGroups; ++n) {
    linked.append(store.Getkey(groupId, u"includes", n, 0));
  }
  return linked;
}

// The count is written after the links and equals the number written, so LinkedGroups stops there
// and links left over from a longer earlier list are not read. Duplicates are kept.
void WriteLinkedGroups(TData_RaceFile& store, const QString& groupId, const QStringList& linkedIds) {
  int count = 0;
  for (const QString& linked : linkedIds) {
    if (linked != groupId && count < kMaxLinkedGroups) {
      ++count;
      store.Setkey(groupId, u"includes", count, 0, linked);
    }
  }
  store.Setkey(groupId, u"includes", 0, 0, QString::number(count));
}

QString WritePlaceOffset(TData_RaceFile& store, const QString& groupId, const QString& text) {
  // "-5" and "abc" are both stored as "0"; "12" is stored as "12".
  const QString stored = QString::number(std::max(0, TextToIntDef(text, 0)));
  store.Setkey(groupId, u"GruppenPlatzOffset", 0, 0, stored);
  return stored;
}

std::vector<GroupEntryLine> GroupEntryLines(const TData_RaceFile& store, const QString& groupId) {
  TData_Meldeliste entries(store);
  // Lists only the entries of `groupId`, sorted by "SegelNr".
  entries.GetMeldeliste(groupId, {}, {}, {}, false, QStringLiteral("SegelNr"), 0, 0);
  const QString method = store.Getkey(groupId, u"Wertungsart", 0, 0);
  // Compares the stored method exactly: the two Yardstick methods read indexes 0 and 1 of the same
  // "Yardstick" key, and any other method gets an empty handicap.
  const auto handicapOf = [&](const QString& entry) -> QString {
    if (method == u"Yardstick") {
      return store.Getkey(entry, u"Yardstick", 0, 0);
    }
    if (method == u"Yardstick ÖSV") {
      return store.Getkey(entry, u"Yardstick", 0, 1);
    }
    if (method == u"B.A.Z.") {
      return store.Getkey(entry, u"B.A.Z.", 0, 0);
    }
    return {};
  };
  std::vector<GroupEntryLine> lines;
  for (int i = 0; i < entries.anzahl(); ++i) {
    const QString entry = entries.id(i);
    // The running number counts from 1 and is padded to three characters: the seventh entry gives
    // "  7) ".
    lines.push_back({entry, QString::number(i + 1).rightJustified(3) + QStringLiteral(") "),
                     store.Getkey(entry, u"SegelNr", 0, 0), store.Getkey(entry, u"Steuermann", 0, 0),
                     store.Getkey(entry, u"Bootsklasse", 0, 0), handicapOf(entry)});
  }
  return lines;
}

QStringList GroupsWithoutScoringMethod(const TData_RaceFile& store) {
  TData_Wertungsgruppenliste groups(store);
  groups.GetWertungsgruppenListe({}, {}, false, {}, 0, 0);
  QStringList missing;
  for (const QString& group : groups.ids()) {
    // A method of only blanks counts as not set.
    if (store.Getkey(group, u"Wertungsart", 0, 0).trimmed().isEmpty()) {
      missing.append(group);
    }
  }
  return missing;
}

}  // namespace trg::core
