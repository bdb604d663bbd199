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
  std::vector<Key> keys;
  keys.reserve(records.size());
  for (const Record& record : records) {
    keys.push_back(keyOf(record));
  }
  if (std::is_sorted(keys.begin(), keys.end())) {
    return keys;
  }
  std::vector<std::size_t> order(records.size());
  for (std::size_t i = 0; i < order.size(); ++i) {
    order[i] = i;
  }
  // The position breaks ties, so a plain sort gives the stable order
  // without the merge buffer a stable sort allocates.
  std::sort(order.begin(), order.end(),
            [&](std::size_t a, std::size_t b) { return keys[a] < keys[b] || (!(keys[b] < keys[a]) && a < b); });
  std::vector<Key> sorted;
  sorted.reserve(keys.size());
  for (const std::size_t position : order) {
    sorted.push_back(keys[position]);
  }
  MoveIntoOrder(records, std::move(order));
  return sorted;
}

}  // namespace trg::core
