// The items of one key of one section read from the store's document and
// unescaped once, for callers that walk many items of the same value (a
// participation overview per race, crew members one after another). Reads
// as `TData_RaceFile::Getkey` does; the key must be in the catalogue.
#pragma once

#include "core/store/key_catalogue.h"
#include "core/store/packed_value.h"
#include "core/store/race_file.h"

#include <QStringView>

namespace trg::core {

class PackedItems {
 public:
  PackedItems(const TData_RaceFile& store, QStringView id, QStringView key);
  PackedItems(const PackedItems&) = delete;
  PackedItems& operator=(const PackedItems&) = delete;

  // The item at (idx1, idx2); the key's default when it is empty or missing.
  // The view lives as long as this object. Inline: participation is asked
  // for every race of every entry.
  QStringView at(int idx1, int idx2) const {
    const QStringView item = value_.item(idx1, idx2);
    return item.isEmpty() ? row_.defaultValue : item;
  }

 private:
  const KeyCatalogueRow& row_;
  PackedValue value_;
};

}  // namespace trg::core
