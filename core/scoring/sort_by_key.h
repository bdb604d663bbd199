// Stable sort of large records by a key computed once per record: the
// records are moved about once instead of at every comparison (not at all when
// they are in order already, as points after the ranking nearly always are),
// and the key (which may need a lookup) is not recomputed in every
// comparison either.
#pragma once

#include <algorithm>
#include <vector>

namespace trg::core {

// Moves the records into the order `order` names: `order[k]` is the position
// of the record that goes to position k. Cycle by cycle, so that no second
// vector of records is allocated; `order` is used up.
template <typename Record>
void MoveIntoOrder(std::vector<Record>& records, std::vector<std::size_t> order) {
  for (std::size_t start = 0; start < order.size(); ++start) {
    if (order[start] == start) {
      continue;
    }
    Record held = std::move(records[start]);
    std::size_t at = start;
    while (order[at] != start) {
      const std::size_t next = order[at];
      records[at] = std::move(records[next]);
      order[at] = at;
      at = next;
    }
    records[at] = std::move(held);
    order[at] = at;
  }
}

// Returns the keys in the new order of the records.
template <typename Record, typename KeyOf>
auto StableSortByKey(std::vector<Record>& records, KeyOf keyOf) {
  using Key = decltype(keyOf(records.front()));
  struct Keyed {
    Key key;
    std::size_t index;
  };
  std::vector<Keyed> keyed;
  keyed.reserve(records.size());
  for (std::size_t i = 0; i < records.size(); ++i) {
    keyed.push_back({keyOf(records[i]), i});
  }
  const auto before = [](const Keyed& a, const Keyed& b) { return a.key < b.key; };
  const bool inOrder = std::is_sorted(keyed.begin(), keyed.end(), before);
  if (!inOrder) {
    // The position breaks ties, so a plain sort gives the stable order
    // without the merge buffer a stable sort allocates.
    std::sort(keyed.begin(), keyed.end(),
              [](const Keyed& a, const Keyed& b) { return a.key < b.key || (!(b.key < a.key) && a.index < b.index); });
  }
  std::vector<Key> keys;
  keys.reserve(records.size());
  std::vector<std::size_t> order;
  order.reserve(records.size());
  for (const Keyed& k : keyed) {
    keys.push_back(k.key);
    order.push_back(k.index);
  }
  if (!inOrder) {
    MoveIntoOrder(records, std::move(order));
  }
  return keys;
}

}  // namespace trg::core
