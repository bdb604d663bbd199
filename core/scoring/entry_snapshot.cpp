/*
 * Builds an entry's snapshot from the store in one pass. The entry's stored keys are matched by
 * name, ignoring case, against the fixed list of engine keys, then decoded with each key's
 * catalogue type and packed, so later reads index by race without decoding again. Participation
 * becomes bit masks for races below kMaskedRaces, one overall and one for each group of the
 * participation lists, so most `takesPart` questions are one AND; other races fall back to the
 * stored participation. The catalogue rows and the name map are built on first use and shared by
 * every snapshot.
 */
#include "core/scoring/entry_snapshot.h"

#include "core/base/value_text.h"
#include "core/store/group_ids.h"
#include "core/store/ini_document.h"
#include "core/store/key_catalogue.h"
#include "core/store/packed_value.h"

#include <algorithm>
#include <unordered_map>

namespace trg::core {
namespace {

// Listed in EntryKey order: a name's index is the slot it fills. The static_assert checks only the
// count, so the order must be kept by hand.
constexpr QStringView kKeyNames[] = {u"Zielzeit",         u"Status",
                                     u"Zielplatz",        u"Zeitkorr",
                                     u"TonnenBisZumZiel", u"StreichenErlaubt",
                                     u"SCP-Count",        u"SCP-PlacesPercentage",
                                     u"ZFP-Count",        u"ZFP-PlacesPercentage",
                                     u"RDG-Type",         u"RDGc-Points",
                                     u"DPI-Points",       u"Yardstick"};
static_assert(std::size(kKeyNames) == static_cast<std::size_t>(EntryKey::Count));

const KeyCatalogueRow& rowOf(EntryKey key) {
  // Looked up once, on the first call, and kept as pointers indexed by EntryKey, so every later
  // call is one array read.
  static const auto rows = [] {
    std::array<const KeyCatalogueRow*, std::size(kKeyNames)> found{};
    for (std::size_t i = 0; i < std::size(kKeyNames); ++i) {
      found[i] = &KeyCatalogueRowOf(GetKeyID(kKeyNames[i]));
    }
    return found;
  }();
  return *rows[static_cast<std::size_t>(key)];
}

// Which snapshot slot a stored key name fills, ignoring case as INI files do.
const std::unordered_map<QString, EntryKey, CaseInsensitiveHash, CaseInsensitiveEqual>& slotsByName() {
  // Built once and shared. Each name maps to its own index, so `slots->second` is the EntryKey
  // that the name stands for.
  static const auto slots = [] {
    std::unordered_map<QString, EntryKey, CaseInsensitiveHash, CaseInsensitiveEqual> map;
    for (std::size_t i = 0; i < std::size(kKeyNames); ++i) {
      map.emplace(kKeyNames[i].toString(), static_cast<EntryKey>(i));
    }
    return map;
  }();
  return slots;
}

}  // namespace

QStringView EntryKeyName(EntryKey key) { return kKeyNames[static_cast<std::size_t>(key)]; }

int EntryNumber(QStringView id) {
  // "M " and up to four digits, as the store numbers entries, read directly:
  // results are sorted by it in every race.
  constexpr qsizetype kPlainDigits = 4;
  // Fast path for IDs of 3 to 6 characters. The first two characters are skipped unchecked.
  // Example: "M 12" reads "12" as 1×10+2 = 12. The number keeps accumulating past a non-digit, but
  // it is dropped once `digits` is false. Longer or non-digit IDs go through TryTextToInt, and
  // 8191 is returned when that fails.
  if (id.size() > 2 && id.size() <= 2 + kPlainDigits) {
    int number = 0;
    bool digits = true;
    for (const QChar ch : id.mid(2)) {
      digits = digits && ch >= u'0' && ch <= u'9';
      number = number * 10 + (ch.unicode() - u'0');
    }
    if (digits) {
      return number;
    }
  }
  int number = 0;
  return TryTextToInt(id.mid(2), number) == 0 ? number : 8191;
}

EntrySnapshot::EntrySnapshot(const TData_RaceFile& store, const QString& id, std::size_t serial)
    : id_(id), number_(EntryNumber(id)), serial_(serial), participation_(store, id) {
  sail_ = store.Getkey(id, u"Nat+Segelnr");
  assignedGroups_ = GroupIdsOf(store, id);
  const auto& slots = slotsByName();
  // Keys outside kKeyNames are ignored. If a key appears twice in the section, the later value
  // overwrites the earlier one.
  for (const IniDocument::Entry& entry : store.document().entries(id)) {
    const auto slot = slots.find(QStringView(entry.key));
    if (slot != slots.end()) {
      values_[static_cast<std::size_t>(slot->second)] =
          PackedValue(StringFromIniFileString(entry.value, rowOf(slot->second).type));
    }
  }
  // List 0 gives the races the entry sails at all, within the masked range.
  sails_ = participation_.racesNotRefused(0, kMaskedRaces);
  // Lists 1, 2, … are read until groupOf returns an empty group. Each group's mask is ANDed with
  // sails_, so a group can only remove races, never add them.
  for (int k = 1;; ++k) {
    const QStringView group = participation_.groupOf(k);
    if (group.isEmpty()) {
      break;
    }
    // A group listed twice is read from its first list, as everywhere else.
    if (std::none_of(sailsFor_.begin(), sailsFor_.end(), [&](const auto& listed) { return listed.first == group; })) {
      sailsFor_.emplace_back(group.toString(), sails_ & participation_.racesNotRefused(k, kMaskedRaces));
    }
  }
}

QStringView EntrySnapshot::defaultOf(EntryKey key) { return rowOf(key).defaultValue; }

bool EntrySnapshot::takesPart(const QString& group, int race) const {
  // Negative races and races at or beyond kMaskedRaces have no bit, so they are answered from the
  // stored participation text.
  if (race < 0 || race >= kMaskedRaces) {
    return participation_.sailsInGroup(group, race);
  }
  return (racesSailed(group) & (std::uint64_t{1} << race)) != 0;
}

bool EntrySnapshot::hasResult(int race) const {
  // Goes through value(), so an empty item counts with its catalogue default.
  return std::any_of(std::begin(kResultKeys), std::end(kResultKeys),
                     [&](EntryKey key) { return !value(key, race).trimmed().isEmpty(); });
}

std::uint64_t EntrySnapshot::racesSailed(const QString& group) const {
  // An empty group, or a group not found in any list, gets the overall mask. The comparison is
  // exact and case-sensitive.
  if (group.isEmpty()) {
    return sails_;
  }
  // A group's list narrows the races the entry sails at all. Compared here
  // in the loop rather than by the library's call: asked for every boat in
  // every race.
  for (const auto& [listed, mask] : sailsFor_) {
    if (listed.size() == group.size() && std::equal(listed.cbegin(), listed.cend(), group.cbegin())) {
      return sails_ & mask;
    }
  }
  return sails_;
}

}  // namespace trg::core
