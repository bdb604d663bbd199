#include "core/store/packed_value.h"

#include "core/base/value_text.h"

#include <algorithm>
#include <cmath>

namespace trg::core {
namespace {

bool isNumberType(KEYTYP_type type) { return type != KEYTYP_type::_strkey; }

bool isSeparator(QChar ch) { return ch == kSegmentSeparator || ch == kItemSeparator; }

// Start of item (idx1, idx2), or -1 when the value has fewer segments or the
// segment fewer items.
qsizetype itemStart(const QString& value, int idx1, int idx2) {
  qsizetype pos = 0;
  const QChar* data = value.constData();
  const qsizetype size = value.size();
  for (int segment = 0; segment < idx1; ++segment) {
    while (pos < size && data[pos] != kSegmentSeparator) {
      ++pos;
    }
    if (pos >= size) {
      return -1;
    }
    ++pos;
  }
  for (int item = 0; item < idx2; ++item) {
    while (pos < value.size() && value[pos] != kItemSeparator && value[pos] != kSegmentSeparator) {
      ++pos;
    }
    if (pos >= value.size() || value[pos] == kSegmentSeparator) {
      return -1;
    }
    ++pos;
  }
  return pos;
}

qsizetype itemEnd(const QString& value, qsizetype start) {
  qsizetype end = start;
  while (end < value.size() && !isSeparator(value[end])) {
    ++end;
  }
  return end;
}

}  // namespace

QString StringToIniFileString(const QString& value, KEYTYP_type type) {
  // Nearly every value is stored as it is: kept, uncopied.
  const bool number = isNumberType(type);
  if (std::none_of(value.begin(), value.end(),
                   [number](QChar ch) { return ch == u'#' || ch.unicode() < 32 || (number && ch == u','); })) {
    return value;
  }
  QString escaped;
  escaped.reserve(value.size() + 8);
  for (const QChar ch : value) {
    if (ch == u'#') {
      escaped += QStringLiteral("##");
    } else if (ch.unicode() < 32) {
      escaped += u'#';
      escaped += QString::number(ch.unicode()).rightJustified(2, u'0');
    } else if (ch == u',' && isNumberType(type)) {
      escaped += u'.';
    } else {
      escaped += ch;
    }
  }
  return escaped;
}

QString StringFromIniFileString(const QString& value, KEYTYP_type type) {
  const bool number = isNumberType(type);
  // One pass to find out whether anything needs undoing: nearly every value
  // is stored as it reads.
  const bool plain = std::none_of(value.begin(), value.end(),
                                  [number](QChar ch) { return ch == u'#' || (number && (ch == u',' || ch == u'\'')); });
  if (plain) {
    return value;
  }
  QString text;
  text.reserve(value.size());
  for (qsizetype i = 0; i < value.size(); ++i) {
    const QChar ch = value[i];
    if (ch == u'#') {
      if (i + 1 < value.size() && value[i + 1] == u'#') {
        text += u'#';
        ++i;
      } else if (i + 2 < value.size()) {
        const QChar high = value[i + 1];
        const QChar low = value[i + 2];
        const bool digits = high.isDigit() && low.isDigit() && high.unicode() < 128 && low.unicode() < 128;
        text += digits ? QChar((high.unicode() - u'0') * 10 + (low.unicode() - u'0')) : QChar(u' ');
        i += 2;
      } else if (i + 1 < value.size()) {
        // "#" with a single character after it: too short for a code.
        text += value[i + 1];
        ++i;
      }
    } else if (number && (ch == u',' || ch == u'\'')) {
      text += u'.';
    } else {
      text += ch;
    }
  }
  return text;
}

QString ClearDelimitersInString(const QString& value) {
  QString cleared = value;
  cleared.replace(kSegmentSeparator, u' ');
  cleared.replace(kItemSeparator, u' ');
  return cleared;
}

QString GetValueAtIndex(const QString& value, int idx1, int idx2, QStringView defaultValue) {
  const qsizetype start = itemStart(value, idx1, idx2);
  if (start < 0) {
    return defaultValue.toString();
  }
  const qsizetype end = itemEnd(value, start);
  if (end == start) {
    return defaultValue.toString();
  }
  return start == 0 && end == value.size() ? value : value.mid(start, end - start);
}

PackedChange SetValueAtIndex(const QString& value, int idx1, int idx2, const QString& valueSet,
                             QStringView valueDefault, KEYTYP_type type) {
  QString result = value;
  qsizetype pos = 0;
  for (int segment = 0; segment < idx1; ++segment) {
    const qsizetype next = result.indexOf(kSegmentSeparator, pos);
    if (next < 0) {
      result += kSegmentSeparator;
      pos = result.size();
    } else {
      pos = next + 1;
    }
  }
  for (int item = 0; item < idx2; ++item) {
    while (pos < result.size() && !isSeparator(result[pos])) {
      ++pos;
    }
    if (pos < result.size() && result[pos] == kItemSeparator) {
      ++pos;
    } else {
      result.insert(pos, kItemSeparator);  // before the segment's closing "ÿ" or at the end
      ++pos;
    }
  }
  const qsizetype end = itemEnd(result, pos);
  QString oldItem = result.mid(pos, end - pos);
  if (KeyValuesEqual(oldItem, valueDefault, type)) {
    oldItem.clear();
  }
  const QString newItem = KeyValuesEqual(valueSet, valueDefault, type) ? QString() : valueSet;
  result.replace(pos, end - pos, newItem);
  return {result, !KeyValuesEqual(newItem, oldItem, type)};
}

PackedChange TruncateAtIndex(const QString& value, int idx1, int idx2) {
  qsizetype segmentStart = 0;
  for (int segment = 0; segment < idx1; ++segment) {
    const qsizetype next = value.indexOf(kSegmentSeparator, segmentStart);
    if (next < 0) {
      return {value, false};
    }
    segmentStart = next + 1;
  }
  qsizetype cut = value.size();
  if (idx2 == 0) {
    cut = idx1 == 0 ? value.size() : segmentStart - 1;
  } else {
    const qsizetype start = itemStart(value, idx1, idx2);
    if (start >= 0) {
      cut = start - 1;
    } else {
      const qsizetype segmentEnd = value.indexOf(kSegmentSeparator, segmentStart);
      cut = segmentEnd < 0 ? value.size() : segmentEnd;
    }
  }
  if (cut >= value.size()) {
    return {value, false};
  }
  return {value.left(cut), true};
}

QString CanonicalKeyString(const QString& value) {
  QString canonical = value;
  for (QString previous; previous != canonical;) {
    previous = canonical;
    canonical = OptimizeKeyString(TrimControl(canonical));
  }
  return canonical;
}

QString ReadBackKeyString(const QString& value, KEYTYP_type type) {
  QString canonical = CanonicalKeyString(value);
  if (isNumberType(type)) {
    canonical.replace(u',', u'.');
    canonical.replace(u'\'', u'.');
  }
  return canonical;
}

QString OptimizeKeyString(const QString& value) {
  qsizetype end = value.size();
  while (end > 0 && isSeparator(value[end - 1])) {
    --end;
  }
  // Within `end` only "þ" runs that close a segment go: without one the
  // value is its own start, uncopied.
  bool closingRun = false;
  for (qsizetype i = 1; i < end && !closingRun; ++i) {
    closingRun = value[i] == kSegmentSeparator && value[i - 1] == kItemSeparator;
  }
  if (!closingRun) {
    return end == value.size() ? value : value.first(end);
  }
  QString result;
  result.reserve(end);
  qsizetype pendingItems = 0;  // "þ" seen but not yet known to be followed by text
  for (qsizetype i = 0; i < end; ++i) {
    const QChar ch = value[i];
    if (ch == kItemSeparator) {
      ++pendingItems;
    } else if (ch == kSegmentSeparator) {
      pendingItems = 0;
      result += ch;
    } else {
      for (; pendingItems > 0; --pendingItems) {
        result += kItemSeparator;
      }
      result += ch;
    }
  }
  return result;
}

bool KeyValuesEqual(const QString& a, QStringView b, KEYTYP_type type) {
  if (a == b) {
    return true;
  }
  // An empty text is no number: most comparisons are of an item with an
  // empty default or an empty old item.
  if (a.isEmpty() || b.isEmpty()) {
    return false;
  }
  switch (type) {
    case KEYTYP_type::_strkey:
      return false;
    case KEYTYP_type::_integerkey: {
      int x = 0;
      int y = 0;
      return TryTextToInt(a, x) == 0 && TryTextToInt(b.toString(), y) == 0 && x == y;
    }
    case KEYTYP_type::_floatkey: {
      double x = 0;
      double y = 0;
      if (TryTextToFloat(a, x) != 0 || TryTextToFloat(b.toString(), y) != 0) {
        return false;
      }
      // nearbyint rounds ties to even in the default rounding mode.
      return std::nearbyint(x * 100000000.0) == std::nearbyint(y * 100000000.0);
    }
  }
  return false;
}

PackedValue::PackedValue(QString text) : text_(std::move(text)) {
  // Counted first so that both indexes are allocated once: entry lists and
  // the engine decode every entry's race values.
  const QStringView chars(text_);
  // Counted over the plain code units, so that the compiler makes vector
  // code of it: a race key holds a few hundred characters.
  const char16_t* const units = chars.utf16();
  std::uint32_t segments = 1;
  std::uint32_t items = 1;
  for (qsizetype i = 0; i < chars.size(); ++i) {
    segments += units[i] == kSegmentSeparator.unicode();
    items += units[i] == kSegmentSeparator.unicode() || units[i] == kItemSeparator.unicode();
  }
  firstItemOf_.reserve(segments + 1);
  itemStarts_.reserve(items);
  firstItemOf_.push_back(0);
  itemStarts_.push_back(0);
  for (qsizetype i = 0; i < chars.size(); ++i) {
    if (chars[i] == kSegmentSeparator) {
      firstItemOf_.push_back(static_cast<std::uint32_t>(itemStarts_.size()));
      itemStarts_.push_back(static_cast<std::uint32_t>(i + 1));
    } else if (chars[i] == kItemSeparator) {
      itemStarts_.push_back(static_cast<std::uint32_t>(i + 1));
    }
  }
  firstItemOf_.push_back(static_cast<std::uint32_t>(itemStarts_.size()));
}

}  // namespace trg::core
