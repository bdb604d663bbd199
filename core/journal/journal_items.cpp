/*
 * Compares a key's old and new packed values item by item. Each value is unescaped according to
 * the key catalogue's type for that key, then split into segments and items. Every (idx1, idx2)
 * place that exists in either value is then compared. ChangedIndexes turns the changed places into
 * the index field of a journal key line.
 */
#include "core/journal/journal_items.h"

#include "core/store/key_catalogue.h"
#include "core/store/packed_value.h"

#include <algorithm>

namespace trg::core {
namespace {

using Segments = std::vector<std::vector<QStringView>>;

// An absent value reads as empty text. A key the catalogue does not know (ID 0) keeps its raw
// text.
QString unescapedOf(const KeyChange& change, const std::optional<QString>& raw) {
  if (!raw) {
    return {};
  }
  const int keyId = GetKeyIDIgnoringCase(change.key);
  return keyId == 0 ? *raw : StringFromIniFileString(*raw, KeyCatalogueRowOf(keyId).type);
}

Segments split(QStringView value) {
  Segments segments;
  for (const QStringView segment : value.split(kSegmentSeparator)) {
    std::vector<QStringView> items;
    for (const QStringView item : segment.split(kItemSeparator)) {
      items.push_back(item);
    }
    segments.push_back(std::move(items));
  }
  return segments;
}

QStringView itemAt(const Segments& segments, std::size_t idx1, std::size_t idx2) {
  if (idx1 >= segments.size() || idx2 >= segments[idx1].size()) {
    return {};
  }
  return segments[idx1][idx2];
}

}  // namespace

std::vector<ItemChange> ChangedItems(const KeyChange& change) {
  const QString before = unescapedOf(change, change.oldValue);
  const QString after = unescapedOf(change, change.newValue);
  const Segments old = split(before);
  const Segments now = split(after);
  std::vector<ItemChange> items;
  // Runs to the longer of the two values. A place missing on one side reads as an empty view, so
  // an added empty item counts as no change, while an added non-empty item shows an empty old
  // item.
  for (std::size_t i = 0; i < std::max(old.size(), now.size()); ++i) {
    const std::size_t count = std::max(i < old.size() ? old[i].size() : 0, i < now.size() ? now[i].size() : 0);
    for (std::size_t j = 0; j < count; ++j) {
      const QStringView a = itemAt(old, i, j);
      const QStringView b = itemAt(now, i, j);
      if (a != b) {
        items.push_back({static_cast<int>(i), static_cast<int>(j), a.toString(), b.toString()});
      }
    }
  }
  return items;
}

QString ChangedIndexes(const KeyChange& change) {
  QStringList indexes;
  for (const ItemChange& item : ChangedItems(change)) {
    indexes.append(QStringLiteral("%1.%2").arg(item.idx1).arg(item.idx2));
  }
  return indexes.join(u',');
}

}  // namespace trg::core
