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
  segments_.emplaceBack();
  qsizetype start = 0;
  for (qsizetype i = 0; i <= value_.size(); ++i) {
    const bool end = i == value_.size();
    const QChar ch = end ? QChar() : value_[i];
    if (end || ch == kItemSeparator || ch == kSegmentSeparator) {
      segments_.back().append(QStringView(value_).sliced(start, i - start));
      start = i + 1;
      if (!end && ch == kSegmentSeparator) {
        segments_.emplaceBack();
      }
    }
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
