#include "core/store/packed_items.h"

#include "core/store/packed_value.h"

// The value is split into segments and items once; an item is then found
// without scanning the value again.

namespace trg::core {

PackedItems::PackedItems(const TData_RaceFile& store, QStringView id, QStringView key)
    : row_(KeyCatalogueRowOf(GetKeyID(key))) {
  const QString* raw = store.document().value(id, key);
  if (raw == nullptr) {
    return;
  }
  value_ = StringFromIniFileString(*raw, row_.type);
  const QStringView value(value_);
  segments_.reserve(value.count(kSegmentSeparator) + 1);
  qsizetype segmentStart = 0;
  while (segmentStart <= value.size()) {
    qsizetype segmentEnd = value.indexOf(kSegmentSeparator, segmentStart);
    if (segmentEnd < 0) {
      segmentEnd = value.size();
    }
    const QStringView segment = value.sliced(segmentStart, segmentEnd - segmentStart);
    QList<QStringView>& items = segments_.emplaceBack();
    items.reserve(segment.count(kItemSeparator) + 1);
    qsizetype itemStart = 0;
    for (qsizetype i = 0; i <= segment.size(); ++i) {
      if (i == segment.size() || segment[i] == kItemSeparator) {
        items.append(segment.sliced(itemStart, i - itemStart));
        itemStart = i + 1;
      }
    }
    segmentStart = segmentEnd + 1;
  }
}

QStringView PackedItems::at(int idx1, int idx2) const {
  if (idx1 >= 0 && idx2 >= 0 && idx1 < segments_.size()) {
    const QList<QStringView>& items = segments_[idx1];
    if (idx2 < items.size() && !items[idx2].isEmpty()) {
      return items[idx2];
    }
  }
  return row_.defaultValue;
}

}  // namespace trg::core
