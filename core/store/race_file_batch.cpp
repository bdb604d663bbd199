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

void TData_RaceFile::Setkeys(QStringView ID, std::span<const KeyWrite> writes) {
  // Each key's value as the file would give it back after the writes so
  // far: the next item is set on that, as Setkey would read it.
  struct Pending {
    int keyId;
    QString value;
    bool changed = false;
  };
  std::vector<Pending> pending;
  for (const KeyWrite& write : writes) {
    const int keyId = refusedReadOnly(write.key) ? 0 : checkedKeyId(ID, write.key, write.idx1, write.idx2, Access::Set);
    if (keyId == 0) {
      continue;
    }
    auto at = std::find_if(pending.begin(), pending.end(), [keyId](const Pending& p) { return p.keyId == keyId; });
    if (at == pending.end()) {
      at = pending.insert(pending.end(), {keyId, unescapedValue(ID, keyId, u"")});
    }
    const KeyCatalogueRow& row = KeyCatalogueRowOf(keyId);
    PackedChange change =
        SetValueAtIndex(at->value, write.idx1, write.idx2, itemToSet(write.value), row.defaultValue, row.type);
    at->value = ReadBackKeyString(OptimizeKeyString(change.value), row.type);
    at->changed = at->changed || change.changed;
  }
  for (const Pending& key : pending) {
    storeValue(ID, key.keyId, key.value);
    if (key.changed) {
      markChanged();
    }
  }
  // What follows a change of a key reads only the stored values, so once
  // for all of them gives what it gave after the last write.
  bool participation = false;
  for (const Pending& key : pending) {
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
