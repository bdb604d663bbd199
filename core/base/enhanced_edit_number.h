// The number behind the numeric edit control `TEnhancedEdit`
// (gui/base/EnhEdit): reading a typed text with "." or "," as decimal
// mark, and formatting a value the control is given.
#pragma once

#include <QChar>
#include <QLocale>
#include <QString>

namespace trg::core {

struct EnhancedNumber {
  double value = 0;
  int valueInt = 0;  // value truncated toward zero
  friend bool operator==(const EnhancedNumber&, const EnhancedNumber&) = default;
};

// The number a text stands for under `locale` (the system's settings):
// "." and "," both serve as decimal mark, `decSeparator` too; an empty text
// is 0; a text that does not read, or a number beyond the integer range,
// gives 0 for both.
EnhancedNumber ReadEnhancedNumber(const QString& text, QChar decSeparator, const QLocale& locale);

enum class TFloatFormat { ffGeneral, ffExponent, ffFixed, ffNumber, ffCurrency };

// `value` as text in `format` with `precision` significant digits and
// `digits` decimals; empty when the value cannot be formatted (NaN, inf).
QString FormatEnhancedValue(double value, TFloatFormat format, int precision, int digits, const QLocale& locale);
// `value` padded on the left with "0" to at least `digits` characters.
QString FormatEnhancedInt(int value, int digits);

// What a paste inserts: the clipboard text up to its first control character.
QString PastableText(const QString& clipboard);

}  // namespace trg::core
