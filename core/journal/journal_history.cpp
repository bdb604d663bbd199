/*
 * Turns the journal's change sets into the change list. SelectHistory picks the sets to show and
 * hands each one to itemsOf. itemsOf yields one HistoryItem for each section that was made or
 * removed, and one for each changed item of a key, dropping those the filter rejects. Boats names
 * each entry section once, from the current regatta's Nation and SegelNr, so the sail filter and
 * the text use the boat names as they are now. A key's race comes from its name: it decides
 * whether idx1, idx2 or neither index holds the race. HistoryItemText writes one item as a line.
 */
#include "core/journal/journal_history.h"

#include "core/journal/journal_items.h"
#include "core/store/key_catalogue.h"
#include "core/store/packed_value.h"

#include <QHash>

namespace trg::core {
namespace {

// Keys whose idx1 is the race number, and those whose idx2 is.
bool raceInFirstIndex(QStringView key) {
  // Built once, on the first call. A key that is in neither this list nor raceInSecondIndex
  // belongs to no race.
  static const QStringList keys{u"Zielzeit"_qs,
                                u"Status"_qs,
                                u"SCP-Count"_qs,
                                u"SCP-PlacesPercentage"_qs,
                                u"ZFP-Count"_qs,
                                u"ZFP-PlacesPercentage"_qs,
                                u"RDG-Type"_qs,
                                u"RDGc-Points"_qs,
                                u"DPI-Points"_qs,
                                u"Zielplatz"_qs,
                                u"StreichenErlaubt"_qs,
                                u"Zeitkorr"_qs,
                                u"TonnenBisZumZiel"_qs,
                                u"wettfahrtname"_qs,
                                u"wettfahrtgruppenkennzeichen"_qs,
                                u"wettfahrtstart"_qs,
                                u"wettfahrtende"_qs,
                                u"wettfahrterster"_qs,
                                u"wettfahrtwindr"_qs,
                                u"wettfahrtwinds"_qs,
                                u"wettfahrtbahnl"_qs,
                                u"wettfahrtpunktefak"_qs,
                                u"fixDNFpoints"_qs,
                                u"KanguruhStart"_qs,
                                u"wettfahrtwetter"_qs,
                                u"Zentral_RaceDiscardable"_qs,
                                u"Zentral_EintaegigeWf"_qs,
                                u"Zentral_Tonnenwertung"_qs,
                                u"freigabe"_qs,
                                u"RelStartzeit"_qs,
                                u"ClassWettfahrtstart"_qs,
                                u"ClassWettfahrtende"_qs,
                                u"ClassWettfahrterster"_qs,
                                u"ClassWettfahrtwindr"_qs,
                                u"ClassWettfahrtwinds"_qs,
                                u"ClassWettfahrtbahnl"_qs,
                                u"ClassWettfahrtwetter"_qs,
                                u"YS_Spez_Course_Length"_qs,
                                u"YS_Seemeilenzeitfaktor"_qs,
                                u"DH_Course_Length"_qs,
                                u"Catstick-Berechnung"_qs};
  // Matching ignores case, so "zielzeit" counts as "Zielzeit".
  return keys.contains(key, Qt::CaseInsensitive);
}

bool raceInSecondIndex(QStringView key) {
  return key.compare(u"Teilnahme", Qt::CaseInsensitive) == 0 ||
         key.compare(u"ParticipationsOfYacht", Qt::CaseInsensitive) == 0;
}

// For example, ("Zielzeit", 4, 0) gives 4 and ("Teilnahme", 3, 4) gives 4. A key in neither list
// gives 0, whatever its indexes are.
int raceOf(const QString& key, int idx1, int idx2) {
  if (raceInFirstIndex(key)) {
    return idx1;
  }
  return raceInSecondIndex(key) ? idx2 : 0;
}

// A key the section lacks gives an empty string. Otherwise the raw text is unescaped as a string
// key and the item at (0, 0) is taken.
QString plainItem(const IniDocument& document, const QString& section, QStringView key) {
  const QString* raw = document.value(section, key);
  return raw == nullptr ? QString() : GetValueAtIndex(StringFromIniFileString(*raw, KEYTYP_type::_strkey), 0, 0, u"");
}

// Drops blanks and uppercases, so "aut 41 28" becomes "AUT4128".
QString normalizedSail(QString text) { return text.remove(u' ').toUpper(); }

// Boats by section, named once per section.
class Boats {
 public:
  explicit Boats(const IniDocument& current) : current_(current) {}
  // Only sections starting with "M " get a name; every other section is cached as empty. When
  // Nation is empty, the trim leaves just the sail number.
  const QString& of(const QString& section) {
    auto found = names_.find(section);
    if (found == names_.end()) {
      QString name;
      if (section.startsWith(u"M ")) {
        name = (plainItem(current_, section, u"Nation") + u' ' + plainItem(current_, section, u"SegelNr")).trimmed();
      }
      found = names_.insert(section, name);
    }
    return *found;
  }

 private:
  const IniDocument& current_;
  QHash<QString, QString> names_;
};

// Matches either the whole name or the part after the first blank. For boat "AUT 4128", both
// "aut4128" and "4128" match. A sail of blanks only normalizes to empty and matches no boat.
bool sailMatches(const QString& boat, const QString& sail) {
  const QString wanted = normalizedSail(sail);
  const QString full = normalizedSail(boat);
  return !wanted.isEmpty() && (full == wanted || normalizedSail(boat.section(u' ', 1)) == wanted);
}

bool sectionPasses(const QString& section, const QString& boat, const HistoryFilter& filter) {
  return (filter.entry.isEmpty() || section.compare(filter.entry, Qt::CaseInsensitive) == 0) &&
         (filter.sail.isEmpty() || sailMatches(boat, filter.sail));
}

// Section changes carry no race, so they are listed only when no race is asked for. A negative new
// position means the section was removed; any other value means it was created. Key changes are
// filtered by entry and sail first, then each changed item is filtered by race.
std::vector<HistoryItem> itemsOf(const ChangeSet& set, Boats& boats, const HistoryFilter& filter) {
  std::vector<HistoryItem> items;
  for (const SectionChange& section : set.sections) {
    if (filter.race == 0 && sectionPasses(section.section, boats.of(section.section), filter)) {
      HistoryItem item;
      item.section = section.section;
      item.boat = boats.of(section.section);
      item.sectionChange = section.newPosition < 0 ? HistoryItem::Section::Removed : HistoryItem::Section::Created;
      items.push_back(std::move(item));
    }
  }
  for (const KeyChange& key : set.keys) {
    if (!filter.entry.isEmpty() && key.section.compare(filter.entry, Qt::CaseInsensitive) != 0) {
      continue;
    }
    const QString& boat = boats.of(key.section);
    if (!filter.sail.isEmpty() && !sailMatches(boat, filter.sail)) {
      continue;
    }
    for (ItemChange& item : ChangedItems(key)) {
      const int race = raceOf(key.key, item.idx1, item.idx2);
      if (filter.race != 0 && race != filter.race) {
        continue;
      }
      // A password is masked; that one was set or cleared still shows.
      const bool secret = IsSecretValue(key.key, item.idx1, item.idx2);
      // The text is moved out rather than copied, because each item's texts are used only once.
      const auto shown = [secret](QString& text) {
        return secret && !text.isEmpty() ? kMaskedSecret.toString() : std::move(text);
      };
      items.push_back(
          {key.section, key.key, item.idx1, item.idx2, race, boat, shown(item.oldItem), shown(item.newItem)});
    }
  }
  return items;
}

}  // namespace

// With sincePublish, the list starts after the last Publish set. Publish sets at 3 and 7 give
// first = 8; with none, first stays 0. An item filter (race, entry or sail) drops the Start set
// and every set left without items.
std::vector<HistorySet> SelectHistory(const std::vector<ChangeSet>& sets, const IniDocument& current,
                                      const HistoryFilter& filter) {
  std::size_t first = 0;
  if (filter.sincePublish) {
    for (std::size_t i = 0; i < sets.size(); ++i) {
      if (sets[i].kind == ChangeKind::Publish) {
        first = i + 1;
      }
    }
  }
  const bool byItems = filter.race != 0 || !filter.entry.isEmpty() || !filter.sail.isEmpty();
  Boats boats(current);
  std::vector<HistorySet> selected;
  for (std::size_t i = first; i < sets.size(); ++i) {
    const ChangeSet& set = sets[i];
    if (set.kind == ChangeKind::Saved || (set.kind == ChangeKind::Start && byItems)) {
      continue;
    }
    // A set's UTC text is parsed as ISO time and compared with the filter's start.
    if (filter.since.isValid() && QDateTime::fromString(set.utc, Qt::ISODate) < filter.since) {
      continue;
    }
    // A Start set records the whole regatta, so it is listed without items. It only gets here when
    // there is no item filter.
    HistorySet entry{&set, set.kind == ChangeKind::Start ? std::vector<HistoryItem>() : itemsOf(set, boats, filter)};
    if (byItems && entry.items.empty()) {
      continue;
    }
    selected.push_back(std::move(entry));
  }
  return selected;
}

// A created section is named by its section only. A removed entry shows both names, as in "AUT
// 4128 (M 2) gelöscht".
QString HistoryItemText(const HistoryItem& item) {
  QString where = item.boat.isEmpty() ? item.section : item.boat;
  switch (item.sectionChange) {
    case HistoryItem::Section::Created:
      return item.section + QStringLiteral(" angelegt");
    case HistoryItem::Section::Removed:
      return where + (item.boat.isEmpty() ? QString() : QStringLiteral(" (") + item.section + u')') +
             QStringLiteral(" gelöscht");
    case HistoryItem::Section::Kept:
      break;
  }
  if (item.race > 0) {
    where += QStringLiteral(", Wettfahrt %1").arg(item.race);
  }
  QString key = item.key;
  // A key with no race shows both indexes, as "(1, 2)". For a key whose race is in idx2, only idx1
  // is shown: Teilnahme (3, 4) of AUT 4128 reads "AUT 4128, Wettfahrt 4: Teilnahme (3) …". A key
  // whose race is in idx1 never shows idx2.
  if (item.race == 0 && (item.idx1 != 0 || item.idx2 != 0)) {
    key += QStringLiteral(" (%1, %2)").arg(item.idx1).arg(item.idx2);
  } else if (raceInSecondIndex(item.key) && item.idx1 != 0) {
    key += QStringLiteral(" (%1)").arg(item.idx1);
  }
  const auto shown = [](const QString& text) { return text.isEmpty() ? QStringLiteral("–") : text; };
  return where + QStringLiteral(": ") + key + u' ' + shown(item.oldItem) + QStringLiteral(" → ") + shown(item.newItem);
}

}  // namespace trg::core
