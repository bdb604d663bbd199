// Writing many items of one section at once (TData_RaceFile::Setkeys). An
// import writes a few dozen items per entry and a certificate more than a
// hundred, most of them items of the same few packed values: written one by
// one, each item unpacked, rebuilt, escaped and stored its whole value again.
#include "core/store/key_catalogue.h"
#include "core/store/packed_value.h"
#include "core/store/race_file.h"

#include <algorithm>
#include <vector>

namespace trg::core {

struct TData_RaceFile::PendingKey {
  int keyId;
  QString readBack;  // as the file would give it back: the next item is set on that, as Setkey reads it
  QString stored;    // what Setkey would store after the last write
  bool present;      // the key stands in the section
  bool wasPresent;   // it stood there before the writes
  int addedAt = -1;  // when it was added (again), which puts it at the section's end; -1 kept in place
  bool changed = false;
};

void TData_RaceFile::Setkeys(QStringView ID, std::span<const KeyWrite> writes) {
  std::vector<PendingKey> pending;
  int added = 0;
  for (const KeyWrite& write : writes) {
    const int keyId = refusedReadOnly(write.key) ? 0 : checkedKeyId(ID, write.key, write.idx1, write.idx2, Access::Set);
    if (keyId == 0) {
      continue;
    }
    const KeyCatalogueRow& row = KeyCatalogueRowOf(keyId);
    auto at = std::find_if(pending.begin(), pending.end(), [keyId](const PendingKey& p) { return p.keyId == keyId; });
    if (at == pending.end()) {
      const QString* raw = MemIniFile.value(ID, row.name, keyId);
      const bool present = raw != nullptr;
      at = pending.insert(pending.end(),
                          {keyId, present ? StringFromIniFileString(*raw, row.type) : QString(), {}, present, present});
    }
    const PackedChange change =
        SetValueAtIndex(at->readBack, write.idx1, write.idx2, itemToSet(write.value), row.defaultValue, row.type);
    at->stored = OptimizeKeyString(change.value);
    at->readBack = ReadBackKeyString(at->stored, row.type);
    at->changed = at->changed || change.changed;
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
      storeValue(ID, key.keyId, key.stored);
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
    storeValue(ID, key->keyId, key->stored);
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
