// Packed key values and their escaping in the regatta file. One INI value
// holds segments separated by U+00FF (chosen by idx1), each holding items
// separated by U+00FE (chosen by idx2). The store (race_file.h) uses these.
#pragma once

#include "core/store/key_catalogue.h"

#include <QString>
#include <QStringView>

#include <cstdint>
#include <vector>

namespace trg::core {

inline constexpr QChar kSegmentSeparator = QChar(0x00FF);  // "ÿ"
inline constexpr QChar kItemSeparator = QChar(0x00FE);     // "þ"

// Escapes a value for the file: "#" as "##", control characters as "#" and
// two decimal digits (all key types, so a line break can never split an INI
// line); for number keys "," is written as ".".
QString StringToIniFileString(const QString& value, KEYTYP_type type);

// Undoes the escaping: "##" gives "#", "#nn" the character nn (a blank if nn
// is not a number), a "#" at the end is dropped; for number keys ".", "," and
// "'" all read as ".".
QString StringFromIniFileString(const QString& value, KEYTYP_type type);

// Both separator characters replaced by blanks.
QString ClearDelimitersInString(const QString& value);

// The item at (idx1, idx2), or `defaultValue` when it is empty or missing.
QString GetValueAtIndex(const QString& value, int idx1, int idx2, QStringView defaultValue);

struct PackedChange {
  QString value;
  bool changed = false;  // the item's value really differs from before
};

// Replaces the item at (idx1, idx2), adding missing separators. An item equal
// to `valueDefault` is stored empty. `changed` follows the type-aware
// comparison, so '7' over '07' in an integer key is no change.
PackedChange SetValueAtIndex(const QString& value, int idx1, int idx2, const QString& valueSet,
                             QStringView valueDefault, KEYTYP_type type);

// Cuts the value at (idx1, idx2): idx2 = 0 drops segment idx1 and all after
// it, idx2 > 0 drops item idx2 of that segment and everything after it.
PackedChange TruncateAtIndex(const QString& value, int idx1, int idx2);

// Removes separators at the end of the value and the "þ" runs that end a
// segment, so that a stored value has one canonical form.
QString OptimizeKeyString(const QString& value);

// The value as the file gives it back once stored: trimmed (the file trims
// every value when it is read), and so the separators that trimming leaves
// at the end go too, until nothing changes.
QString CanonicalKeyString(const QString& value);
// What storing the value and reading it back gives, without the escaping
// and unescaping: CanonicalKeyString, and for number keys "," and "'" read
// as ".".
QString ReadBackKeyString(const QString& value, KEYTYP_type type);

// A decoded packed value with the start of every item, so that an item is
// found without scanning the value.
class PackedValue {
 public:
  PackedValue() = default;
  explicit PackedValue(QString text);
  // The item at (idx1, idx2); empty when missing. Inline: the engine asks
  // for several items of every boat in every race.
  QStringView item(int idx1, int idx2 = 0) const {
    if (idx1 < 0 || idx2 < 0 || static_cast<std::size_t>(idx1) + 1 >= firstItemOf_.size()) {
      return {};
    }
    const std::size_t index = firstItemOf_[static_cast<std::size_t>(idx1)] + static_cast<std::size_t>(idx2);
    if (index >= firstItemOf_[static_cast<std::size_t>(idx1) + 1]) {
      return {};
    }
    const qsizetype start = itemStarts_[index];
    const qsizetype end = index + 1 < itemStarts_.size() ? qsizetype{itemStarts_[index + 1]} - 1 : text_.size();
    return QStringView(text_).mid(start, end - start);
  }

 private:
  QString text_;
  // 32-bit positions: the engine keeps a decoded value of every race key of
  // every entry, and no value in a regatta file comes near 4 G characters.
  std::vector<std::uint32_t> itemStarts_;   // every item's first character, in order
  std::vector<std::uint32_t> firstItemOf_;  // per segment, its first entry in itemStarts_
};

// Type-aware equality: equal texts, or for integer keys equal integers, or for
// float keys equal numbers after rounding value x 1e8 to an integer.
bool KeyValuesEqual(const QString& a, QStringView b, KEYTYP_type type);

}  // namespace trg::core
