// Stable sort of large records by a key computed once per record: the
// records are moved about once instead of at every comparison (not at all when
// they are in order already, as points after the ranking nearly always are),
// and the key (which may need a lookup) is not recomputed in every
// comparison either.
#pragma once

#include <algorithm>
#include <vector>

namespace trg::core {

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
  for (const Keyed& k : keyed) {
    keys.push_back(k.key);
  }
  if (!inOrder) {
    // Moved into place cycle by cycle, `index` marking a place done: no
    // second vector of records to allocate.
    for (std::size_t start = 0; start < keyed.size(); ++start) {
      if (keyed[start].index == start) {
        continue;
      }
      Record held = std::move(records[start]);
      std::size_t at = start;
      while (keyed[at].index != start) {
        const std::size_t next = keyed[at].index;
        records[at] = std::move(records[next]);
        keyed[at].index = at;
        at = next;
      }
      records[at] = std::move(held);
      keyed[at].index = at;
    }
  }
  return keys;
}

}  // namespace trg::core
