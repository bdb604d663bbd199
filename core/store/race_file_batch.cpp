// Writing many items of one section at once (TData_RaceFile::Setkeys). An
// import writes a few dozen items per entry and a certificate more than a
// hundred, most of them items of the same few packed values: written one by
// one, each item unpacked, rebuilt, escaped and stored its whole value again.
#include "core/base/value_text.h"
#include "core/store/key_catalogue.h"
#include "core/store/packed_value.h"
#include "core/store/race_file.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace trg::core {

namespace {

// A packed value cut into its segments of items, so that setting an item
// changes that item alone instead of rebuilding the value. Every string
// value is one such grid (split at the separators and joined again it is
// the same), and the cleaning a stored value undergoes (separators at the
// end, "þ" runs closing a segment, blanks at either end) takes items off
// the grid's ends.
class ItemGrid {
 public:
  explicit ItemGrid(QStringView value) {
    std::vector<QString>* items = &segments_.emplace_back();
    qsizetype start = 0;
    for (qsizetype i = 0; i <= value.size(); ++i) {
      if (i == value.size() || value[i] == kItemSeparator || value[i] == kSegmentSeparator) {
        items->push_back(value.sliced(start, i - start).toString());
        if (i < value.size() && value[i] == kSegmentSeparator) {
          items = &segments_.emplace_back();
        }
        start = i + 1;
      }
    }
  }

  // Empty when missing.
  const QString& item(int idx1, int idx2) const {
    static const QString kNone;
    const auto segment = static_cast<std::size_t>(idx1);
    const auto at = static_cast<std::size_t>(idx2);
    return segment < segments_.size() && at < segments_[segment].size() ? segments_[segment][at] : kNone;
  }
  // Adds the segments and items missing before it, as SetValueAtIndex does.
  void set(int idx1, int idx2, const QString& item) {
    const auto segment = static_cast<std::size_t>(idx1);
    const auto at = static_cast<std::size_t>(idx2);
    if (segments_.size() <= segment) {
      segments_.resize(segment + 1, std::vector<QString>(1));
    }
    std::vector<QString>& items = segments_[segment];
    if (items.size() <= at) {
      items.resize(at + 1);
    }
    items[at] = item;
  }
  // As CanonicalKeyString: blanks off both ends, then separators off the end
  // and "þ" runs closing a segment, until nothing changes.
  void settle() {
    for (bool changed = true; changed;) {
      changed = trimEnds();
      for (std::vector<QString>& items : segments_) {
        for (; items.size() > 1 && items.back().isEmpty(); changed = true) {
          items.pop_back();
        }
      }
      for (; segments_.size() > 1 && segments_.back().size() == 1 && segments_.back().front().isEmpty();
           changed = true) {
        segments_.pop_back();
      }
    }
  }
  bool isEmpty() const { return segments_.size() == 1 && segments_.front().size() == 1 && item(0, 0).isEmpty(); }
  QString joined() const {
    QString value;
    for (std::size_t segment = 0; segment < segments_.size(); ++segment) {
      if (segment > 0) {
        value += kSegmentSeparator;
      }
      for (std::size_t at = 0; at < segments_[segment].size(); ++at) {
        if (at > 0) {
          value += kItemSeparator;
        }
        value += segments_[segment][at];
      }
    }
    return value;
  }

 private:
  // Blanks and control characters before the value's first item and after
  // its last (they are one when the value has one).
  bool trimEnds() {
    QString& first = segments_.front().front();
    qsizetype lead = 0;
    while (lead < first.size() && first.at(lead).unicode() <= 32) {
      ++lead;
    }
    if (lead > 0) {
      first.remove(0, lead);
    }
    QString& last = segments_.back().back();
    qsizetype end = last.size();
    while (end > 0 && last.at(end - 1).unicode() <= 32) {
      --end;
    }
    const bool trail = end < last.size();
    if (trail) {
      last.truncate(end);
    }
    return lead > 0 || trail;
  }

  std::vector<std::vector<QString>> segments_;
};

// "," and "'" read as "." in number keys.
QString readBackItem(const QString& item, KEYTYP_type type) {
  if (type == KEYTYP_type::_strkey || (!item.contains(u',') && !item.contains(u'\''))) {
    return item;
  }
  QString read = item;
  read.replace(u',', u'.');
  read.replace(u'\'', u'.');
  return read;
}

}  // namespace

struct TData_RaceFile::PendingKey {
  PendingKey(int id, ItemGrid value, bool stands)
      : keyId(id), readBack(std::move(value)), present(stands), wasPresent(stands) {}

  int keyId;
  ItemGrid readBack;  // as the file would give it back: the next item is set on that, as Setkey reads it
  bool present;       // the key stands in the section
  bool wasPresent;    // it stood there before the writes
  int addedAt = -1;   // when it was added (again), which puts it at the section's end; -1 kept in place
  bool changed = false;
  // The last item set when it differs from how it reads back ("1,5" in a
  // number key): it is stored as written, and reads back only when read.
  int lastIdx1 = 0;
  int lastIdx2 = 0;
  QString lastItem;

  QString stored() const {
    if (lastItem.isEmpty()) {
      return readBack.joined();
    }
    ItemGrid written = readBack;
    written.set(lastIdx1, lastIdx2, lastItem);
    return written.joined();
  }
};

void TData_RaceFile::Setkeys(QStringView ID, std::span<const KeyWrite> writes) {
  std::vector<PendingKey> pending;
  pending.reserve(writes.size());
  int added = 0;
  // A key written again right after itself (the items of a series) is not
  // looked up again once it was found sound for this section.
  QStringView soundKey;
  int soundKeyId = 0;
  for (const KeyWrite& write : writes) {
    const bool again = soundKeyId != 0 && write.key.data() == soundKey.data() && write.key.size() == soundKey.size() &&
                       write.idx1 >= 0 && write.idx2 >= 0;
    const int keyId = again                        ? soundKeyId
                      : refusedReadOnly(write.key) ? 0
                                                   : checkedKeyId(ID, write.key, write.idx1, write.idx2, Access::Set);
    if (keyId == 0) {
      continue;
    }
    soundKey = write.key;
    soundKeyId = keyId;
    const KeyCatalogueRow& row = KeyCatalogueRowOf(keyId);
    auto at = std::find_if(pending.begin(), pending.end(), [keyId](const PendingKey& p) { return p.keyId == keyId; });
    if (at == pending.end()) {
      const QString* raw = MemIniFile.value(ID, row.name, keyId);
      const bool present = raw != nullptr;
      at = pending.emplace(pending.end(), keyId,
                           ItemGrid(present ? StringFromIniFileString(*raw, row.type) : QString()), present);
    }
    // As SetValueAtIndex: an item equal to the default is stored empty, and
    // only a value that really differs is a change.
    const QString set = itemToSet(write.value);
    const QString& old = at->readBack.item(write.idx1, write.idx2);
    const QString oldItem = KeyValuesEqual(old, row.defaultValue, row.type) ? QString() : old;
    const QString newItem = KeyValuesEqual(set, row.defaultValue, row.type) ? QString() : set;
    at->changed = at->changed || !KeyValuesEqual(newItem, oldItem, row.type);
    const QString readItem = readBackItem(newItem, row.type);
    at->readBack.set(write.idx1, write.idx2, readItem);
    at->readBack.settle();
    at->lastIdx1 = write.idx1;
    at->lastIdx2 = write.idx2;
    at->lastItem = readItem == newItem ? QString() : newItem;
    // Stored empty, a key is taken out of its section; stored again, it
    // stands at the end.
    const bool present = !at->readBack.isEmpty();
    if (present && !at->present) {
      at->addedAt = added++;
    }
    at->present = present;
  }
  storePendingKeys(ID, pending);
  afterPendingKeys(ID, pending);
}

// Stored empty, a key is taken out of its section; stored again, it stands
// at the end, in the order the batch added them.
void TData_RaceFile::storePendingKeys(QStringView ID, const std::vector<PendingKey>& pending) {
  for (const PendingKey& key : pending) {
    if (!key.present || key.addedAt >= 0) {
      if (key.wasPresent) {
        MemIniFile.removeKey(ID, KeyCatalogueRowOf(key.keyId).name);
      }
    } else {
      storeValue(ID, key.keyId, key.stored());
    }
    if (key.changed) {
      markChanged();
    }
  }
  std::vector<const PendingKey*> appended;
  for (const PendingKey& key : pending) {
    if (key.present && key.addedAt >= 0) {
      appended.push_back(&key);
    }
  }
  std::sort(appended.begin(), appended.end(),
            [](const PendingKey* a, const PendingKey* b) { return a->addedAt < b->addedAt; });
  for (const PendingKey* key : appended) {
    storeValue(ID, key->keyId, key->stored());
  }
}

void TData_RaceFile::afterPendingKeys(QStringView ID, const std::vector<PendingKey>& pending) {
  // What follows a change of a key reads only the stored values, so once
  // for all of them gives what it gave after the last write.
  bool participation = false;
  for (const PendingKey& key : pending) {
    const QStringView name = KeyCatalogueRowOf(key.keyId).name;
    if (name == u"Teilnahme" || name == u"Wertungsgruppen") {
      participation = true;
    } else {
      afterKeyChange(ID, name);
    }
  }
  if (participation) {
    afterKeyChange(ID, u"Teilnahme");
  }
}

}  // namespace trg::core
