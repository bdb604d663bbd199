#include "core/store/packed_items.h"

namespace trg::core {

PackedItems::PackedItems(const TData_RaceFile& store, QStringView id, QStringView key)
    : row_(KeyCatalogueRowOf(GetKeyID(key))) {
  // Looked up by the key's catalogue number, as `Getkey` does: the section
  // then finds the key without hashing its name again.
  if (const QString* raw = store.document().value(id, key, GetKeyID(key))) {
    value_ = PackedValue(StringFromIniFileString(*raw, row_.type));
  }
}

}  // namespace trg::core
