// Places: a key's place counts the keys of its section, a section's the
// sections of the document. Applying a set removes what goes first, then
// inserts in ascending new place, so every insert finds the places before it
// filled as they end up; keys that stay keep their order, which the store
// never changes (a set whose kept keys were reordered outside the program
// names them as moved: both places, the same value).
#include "core/journal/journal_diff.h"

#include <QHash>

#include <algorithm>
#include <cstring>
#include <unordered_map>

namespace trg::core {
namespace {

using Entries = std::vector<IniDocument::Entry>;
using Positions = std::unordered_map<QString, int, CaseInsensitiveHash, CaseInsensitiveEqual>;

// Final bit scramble for Fingerprint. Each xor-shift folds high bits down and each multiply
// spreads low bits up, so a change in one input bit tends to reach many output bits.
std::uint64_t mix(std::uint64_t h) {
  h ^= h >> 33;
  h *= 0xff51afd7ed558ccdULL;
  h ^= h >> 33;
  h *= 0xc4ceb9fe1a85ec53ULL;
  return h ^ (h >> 33);
}

// Maps each key to its index in the section, comparing keys without regard to letter case. With a
// duplicate key, emplace keeps the first index.
Positions positionsOf(const Entries& entries) {
  Positions positions;
  positions.reserve(entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    positions.emplace(entries[i].key, static_cast<int>(i));
  }
  return positions;
}

// One side of a section as diffSection sees it. The fields say whether the section exists, where
// it sits among the document's sections (-1 if absent or not needed) and what keys it holds. The
// keys are read only when exists is true.
struct SectionSide {
  bool exists = false;
  int position = -1;
  const Entries* entries = nullptr;
};

// Appends what changed in one section. A section change is written only when the section appeared
// or vanished. Added and changed keys follow in new order, then removed keys in old order.
// Example: old [a=1,b=2] and new [b=2,c=3] give c added (-1→1) and a removed (0→-1); b is left
// out.
void diffSection(const QString& name, const SectionSide& before, const SectionSide& after, ChangeSet& set) {
  static const Entries none;
  // An absent side reads as an empty section, so every key of a created section counts as added
  // and every key of a removed one counts as removed.
  const Entries& old = before.exists ? *before.entries : none;
  const Entries& now = after.exists ? *after.entries : none;
  if (before.exists != after.exists) {
    set.sections.push_back({name, before.exists ? before.position : -1, after.exists ? after.position : -1});
  }
  const Positions oldPlaces = positionsOf(old);
  const Positions newPlaces = positionsOf(now);
  // Kept keys in the same order on both sides: nothing moved.
  std::vector<int> keptOrder;
  for (const IniDocument::Entry& entry : now) {
    if (const auto found = oldPlaces.find(entry.key); found != oldPlaces.end()) {
      keptOrder.push_back(found->second);
    }
  }
  // Example: old [a,b] and new [b,a] give keptOrder [1,0], which is not sorted. Every kept key is
  // then recorded with both places, even if its value is unchanged, because applying only moves
  // keys it names.
  const bool moved = !std::is_sorted(keptOrder.begin(), keptOrder.end());
  for (std::size_t i = 0; i < now.size(); ++i) {
    const auto found = oldPlaces.find(now[i].key);
    if (found == oldPlaces.end()) {
      set.keys.push_back({name, now[i].key, std::nullopt, now[i].value, -1, static_cast<int>(i)});
    } else if (moved || old[static_cast<std::size_t>(found->second)].value != now[i].value) {
      set.keys.push_back({name, now[i].key, old[static_cast<std::size_t>(found->second)].value, now[i].value,
                          found->second, static_cast<int>(i)});
    }
  }
  for (std::size_t i = 0; i < old.size(); ++i) {
    if (!newPlaces.contains(old[i].key)) {
      set.keys.push_back({name, old[i].key, old[i].value, std::nullopt, static_cast<int>(i), -1});
    }
  }
}

// Swaps old and new values and places, so applying the result takes a document back. The header
// fields (id, kind, times) are left empty.
ChangeSet reversed(const ChangeSet& set) {
  ChangeSet back;
  back.sections = set.sections;
  for (SectionChange& section : back.sections) {
    std::swap(section.oldPosition, section.newPosition);
  }
  back.keys = set.keys;
  for (KeyChange& key : back.keys) {
    std::swap(key.oldValue, key.newValue);
    std::swap(key.oldPosition, key.newPosition);
  }
  return back;
}

void applyToNew(IniDocument& document, const ChangeSet& set) {
  for (const KeyChange& key : set.keys) {
    // A key with an old place is removed even when it stays, so it can be reinserted at its new
    // place. A key with only a new place is only inserted.
    if (!key.newValue || key.oldPosition >= 0) {
      document.removeKey(key.section, key.key);  // gone, or put back at its new place below
    }
  }
  std::vector<const SectionChange*> created;
  for (const SectionChange& section : set.sections) {
    if (section.newPosition < 0) {
      // The keys of a removed section all have no new value, so the loop above has already removed
      // them.
      document.removeSection(section.section);
    } else {
      created.push_back(&section);
    }
  }
  // Sections are created in ascending new place, so each index is valid against those already in
  // place. Sections are created before any key is inserted into them.
  std::sort(created.begin(), created.end(),
            [](const SectionChange* a, const SectionChange* b) { return a->newPosition < b->newPosition; });
  for (const SectionChange* section : created) {
    document.insertSection(section->newPosition, section->section);
  }
  std::vector<const KeyChange*> placed;
  for (const KeyChange& key : set.keys) {
    if (key.newValue) {
      placed.push_back(&key);
    }
  }
  // Places count per section, so keys of different sections interleave here. That is harmless,
  // because each insert depends only on earlier places in its own section.
  std::stable_sort(placed.begin(), placed.end(),
                   [](const KeyChange* a, const KeyChange* b) { return a->newPosition < b->newPosition; });
  for (const KeyChange* key : placed) {
    document.insertValue(key->section, key->newPosition, key->key, *key->newValue);
  }
}

}  // namespace

// Reads the bytes 8 at a time, in host byte order, into a state seeded with the length. The 0–7
// leftover bytes are folded in as one zero-padded word, then mix scrambles the state. The result
// is printed as 16 zero-padded lower-case hex digits. For empty input the loop is skipped and the
// result is mix(seed).
QString Fingerprint(QByteArrayView bytes) {
  std::uint64_t h = 0x9E3779B97F4A7C15ULL ^ static_cast<std::uint64_t>(bytes.size());
  const char* data = bytes.data();
  qsizetype i = 0;
  for (; i + 8 <= bytes.size(); i += 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, data + i, 8);
    h = (h ^ (word * 0x87c37b91114253d5ULL));
    h = ((h << 31) | (h >> 33)) * 0x4cf5ad432745937fULL;
  }
  std::uint64_t tail = 0;
  if (i < bytes.size()) {
    std::memcpy(&tail, data + i, static_cast<std::size_t>(bytes.size() - i));
  }
  h = mix(h ^ tail);
  return QStringLiteral("%1").arg(h, 16, 16, QLatin1Char('0'));
}

QString FormatOf(const IniDocument& document) {
  QString encoding;
  switch (document.encoding()) {
    case TextEncoding::Windows1252:
      encoding = QStringLiteral("cp1252");
      break;
    case TextEncoding::Utf8Bom:
      encoding = QStringLiteral("utf8");
      break;
    case TextEncoding::Utf16LeBom:
      encoding = QStringLiteral("utf16le");
      break;
    case TextEncoding::Utf16BeBom:
      encoding = QStringLiteral("utf16be");
      break;
  }
  // The encoding word comes first and the line-end word second; SetFormat reads back the same two
  // words.
  return encoding + (document.lineFeedOnly() ? QStringLiteral(" lf") : QStringLiteral(" crlf"));
}

void SetFormat(IniDocument& document, const QString& format) {
  const QString encoding = format.section(u' ', 0, 0);
  // Any other first word, including an empty format, gives Windows-1252. Any second word other
  // than lf gives CRLF.
  document.setEncoding(encoding == u"utf8"      ? TextEncoding::Utf8Bom
                       : encoding == u"utf16le" ? TextEncoding::Utf16LeBom
                       : encoding == u"utf16be" ? TextEncoding::Utf16BeBom
                                                : TextEncoding::Windows1252);
  document.setLineFeedOnly(format.section(u' ', 1, 1) == u"lf");
}

// Compares the earlier entries the document saved for each changed section with what that section
// holds now.
void AddKeptChanges(const IniDocument& document, ChangeSet& set) {
  const std::vector<IniDocument::SectionBefore>& changed = document.changedSections();
  std::optional<Positions> sectionPlaces;  // made only when a section was created
  for (const IniDocument::SectionBefore& before : changed) {
    const bool exists = document.hasSection(before.name);
    int position = -1;
    // Only a created section needs its new place. A section that existed before gets -1, which
    // diffSection never records because its existence did not change.
    if (exists && !before.existed) {
      if (!sectionPlaces) {
        sectionPlaces.emplace();
        const QStringList names = document.sectionNames();
        for (qsizetype i = 0; i < names.size(); ++i) {
          sectionPlaces->emplace(names[i], static_cast<int>(i));
        }
      }
      // at() cannot throw here: hasSection found the name, and the map compares names without
      // regard to case.
      position = sectionPlaces->at(before.name);
    }
    diffSection(before.name, {before.existed, before.position, &before.entries},
                {exists, position, exists ? &document.entries(before.name) : nullptr}, set);
  }
}

// Compares each old section, in order, with its namesake in `after`, or with nothing if it is
// gone. Then it adds the sections that only `after` holds.
void AddDifferences(const IniDocument& before, const IniDocument& after, ChangeSet& set) {
  const QStringList oldNames = before.sectionNames();
  const QStringList newNames = after.sectionNames();
  Positions newPlaces;
  for (qsizetype i = 0; i < newNames.size(); ++i) {
    newPlaces.emplace(newNames[i], static_cast<int>(i));
  }
  Positions oldPlaces;
  for (qsizetype i = 0; i < oldNames.size(); ++i) {
    oldPlaces.emplace(oldNames[i], static_cast<int>(i));
    const auto now = newPlaces.find(oldNames[i]);
    const bool exists = now != newPlaces.end();
    diffSection(oldNames[i], {true, static_cast<int>(i), &before.entries(oldNames[i])},
                {exists, exists ? now->second : -1, exists ? &after.entries(oldNames[i]) : nullptr}, set);
  }
  for (qsizetype i = 0; i < newNames.size(); ++i) {
    if (!oldPlaces.contains(newNames[i])) {
      diffSection(newNames[i], {}, {true, static_cast<int>(i), &after.entries(newNames[i])}, set);
    }
  }
}

void ApplyChangeSet(IniDocument& document, const ChangeSet& set, ApplyDirection direction) {
  if (direction == ApplyDirection::ToNew) {
    applyToNew(document, set);
  } else {
    // Going back reuses the forward path on the swapped set.
    applyToNew(document, reversed(set));
  }
}

}  // namespace trg::core
