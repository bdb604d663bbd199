// The items of a key change: a key's packed value holds one item per race
// or slot, and the history names the items that changed, each with its
// indexes, as the store reads them (unescaped).
#pragma once

#include "core/journal/change_set.h"

#include <QString>

#include <vector>

namespace trg::core {

struct ItemChange {
  int idx1 = 0;
  int idx2 = 0;
  QString oldItem;
  QString newItem;
};

// The items whose text differs between the old and the new value, in index
// order; a key outside the catalogue is read as text.
std::vector<ItemChange> ChangedItems(const KeyChange& change);
// Their indexes as "idx1.idx2", separated by commas ("4.0").
QString ChangedIndexes(const KeyChange& change);

}  // namespace trg::core
