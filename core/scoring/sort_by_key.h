// Stable sort of large records by a key computed once per record: the
// records are moved once instead of at every comparison, and the key (which
// may need a lookup) is not recomputed in every comparison either.
#pragma once

#include <algorithm>
#include <numeric>
#include <vector>

namespace trg::core {

template <typename Record, typename KeyOf>
void StableSortByKey(std::vector<Record>& records, KeyOf keyOf) {
  using Key = decltype(keyOf(records.front()));
  std::vector<std::pair<Key, std::size_t>> keyed;
  keyed.reserve(records.size());
  for (std::size_t i = 0; i < records.size(); ++i) {
    keyed.emplace_back(keyOf(records[i]), i);
  }
  // The position breaks ties, so a plain sort gives the stable order without
  // the merge buffer a stable sort allocates.
  std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
    return a.first < b.first || (!(b.first < a.first) && a.second < b.second);
  });
  std::vector<Record> sorted;
  sorted.reserve(records.size());
  for (const auto& [key, index] : keyed) {
    sorted.push_back(std::move(records[index]));
  }
  records = std::move(sorted);
}

}  // namespace trg::core
