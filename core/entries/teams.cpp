/*
 * Keeps team membership as a name stored in each entry and derives the team list from those names,
 * so no separate team table exists. TeamNames collects the names of the given entries, IsInTeam
 * and SetTeamMember read and write one entry's name, and the sort helpers give the team window its
 * choices. One master data value holds the number of boats per team result.
 */
#include "core/entries/teams.h"

#include "core/base/value_text.h"
#include "core/store/master_data.h"

#include <algorithm>

namespace trg::core {
namespace {

constexpr QStringView kTeamKey = u"Mannschaftskennung";
constexpr QStringView kBoatsKey = u"Zentral_MannschaftenYachtenProErgebnis";

}  // namespace

QStringList TeamSortCaptions() {
  return {QStringLiteral("Segelnummer"), QStringLiteral("Name"), QStringLiteral("Bootsklasse"),
          QStringLiteral("Yardstick"), QStringLiteral("Club")};
}

// The keys follow the order of TeamSortCaptions, so a caption's index picks its key: index 3 gives
// "Yardstick", and any index outside 0..4 gives "SegelNr".
QString TeamSortKey(int index) {
  static const QStringList keys = {QStringLiteral("SegelNr"), QStringLiteral("Steuermann"),
                                   QStringLiteral("Bootsklasse"), QStringLiteral("Yardstick"),
                                   QStringLiteral("ClubKz")};
  return keys.value(index, keys.front());
}

QString TeamEntryLine(const TData_RaceFile& store, const QString& id) {
  // Surname (row 0) comes before first name (row 1) here, the reverse of the receipt's "$$Name$$".
  QStringList parts = {
      id,
      store.Getkey(id, u"Nation"),
      store.Getkey(id, u"SegelNr"),
      store.Getkey(id, u"Steuermann", 0, 0) + QStringLiteral(", ") + store.Getkey(id, u"Steuermann", 1, 0),
      store.Getkey(id, u"Bootsname"),
      store.Getkey(id, u"Yardstick"),
      store.Getkey(id, u"Bootsklasse"),
      store.Getkey(id, u"ClubKz")};
  return parts.join(u';') + u';';
}

QStringList TeamNames(const TData_RaceFile& store, const QStringList& entries) {
  QStringList names;
  for (const QString& id : entries) {
    const QString team = store.Getkey(id, kTeamKey);
    if (!team.isEmpty()) {
      names.append(team);
    }
  }
  // Alphabetical; names that differ only in case stay apart but side by side.
  std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
    const int folded = a.compare(b, Qt::CaseInsensitive);
    // Case-insensitive order first, exact order only to break ties. "Nord", "nord", "Nord" sort to
    // "Nord", "Nord", "nord", because 'N' is less than 'n'. std::unique then drops only the
    // repeated "Nord", since it removes equal neighbours only.
    return folded != 0 ? folded < 0 : a < b;
  });
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

bool IsInTeam(const TData_RaceFile& store, const QString& id, const QString& team) {
  // An empty team name never matches, so entries without a team are not members of a nameless
  // team.
  return !team.isEmpty() && store.Getkey(id, kTeamKey).compare(team, Qt::CaseInsensitive) == 0;
}

void SetTeamMember(TData_RaceFile& store, const QString& id, const QString& team, bool member) {
  if (team.isEmpty()) {
    return;
  }
  // Unchecking writes an empty name whatever team the entry had, not only `team`.
  store.Setkey(id, kTeamKey, 0, 0, member ? team : QString());
}

int BoatsPerTeamResult(const TData_RaceFile& store) {
  // Unreadable or negative text reads as 0.
  return qMax(0, TextToIntDef(store.Getkey(kMasterDataSection, kBoatsKey), 0));
}

void WriteBoatsPerTeamResult(TData_RaceFile& store, int boats) {
  store.Setkey(kMasterDataSection, kBoatsKey, 0, 0, QString::number(boats));
}

}  // namespace trg::core
