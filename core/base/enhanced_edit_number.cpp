/*
 * Reads typed numbers for the numeric edit control and formats its values. ReadEnhancedNumber maps
 * ".", "," and the control's own mark to the locale's decimal mark, drops group separators and
 * reads the rest with the locale. FormatEnhancedValue picks a Qt number form for each
 * TFloatFormat, and PastableText cuts clipboard text at its first control character.
 */
#include "core/base/enhanced_edit_number.h"

#include <cmath>
#include <limits>

namespace trg::core {
namespace {

// Replaces the first `from` by `to`.
void replaceFirst(QString& text, QChar from, QChar to) {
  const qsizetype at = text.indexOf(from);
  if (at >= 0) {
    text[at] = to;
  }
}

}  // namespace

EnhancedNumber ReadEnhancedNumber(const QString& text, QChar decSeparator, const QLocale& locale) {
  const QString decimal = locale.decimalPoint();
  const QChar system = decimal.isEmpty() ? u'.' : decimal.front();
  QString normal = text.trimmed();
  if (normal.isEmpty()) {
    normal = QStringLiteral("0");
  }
  // The other mark is taken as decimal mark only while the text has none of
  // the system's: "1.234,50" (as formatted here) must keep its value.
  if (!normal.contains(system)) {
    if (normal.contains(u',') && system != u',') {
      // Under a German locale "3.5" holds no ",", so it becomes "3,5" and reads as 3.5.
      replaceFirst(normal, u',', system);
    } else if (normal.contains(u'.') && system != u'.') {
      replaceFirst(normal, u'.', system);
    }
  }
  replaceFirst(normal, decSeparator, system);
  // This runs after the mark swap, so a "." already taken as the decimal mark is not removed as a
  // German group separator.
  normal.remove(locale.groupSeparator());
  bool ok = false;
  const double value = locale.toDouble(normal.trimmed(), &ok);
  const double truncated = std::trunc(value);
  // A value whose whole part lies outside int, such as 3e9, gives the empty result, with both
  // fields 0.
  if (!ok || !std::isfinite(value) || truncated < std::numeric_limits<int>::min() ||
      truncated > std::numeric_limits<int>::max()) {
    return {};
  }
  return {value, static_cast<int>(truncated)};
}

QString FormatEnhancedValue(double value, TFloatFormat format, int precision, int digits, const QLocale& locale) {
  if (!std::isfinite(value)) {
    return {};
  }
  // Numbers with more integer digits than `precision` do not fit the fixed forms.
  const bool tooLong = std::abs(value) >= std::pow(10.0, precision);
  switch (format) {
    case TFloatFormat::ffGeneral:
      return locale.toString(value, 'g', precision);
    case TFloatFormat::ffExponent:
      // 'e' counts the decimals after the first digit, so precision - 1 of them give `precision`
      // significant digits.
      return locale.toString(value, 'e', std::max(precision - 1, 0));
    case TFloatFormat::ffFixed: {
      QLocale plain = locale;
      plain.setNumberOptions(QLocale::OmitGroupSeparator);
      return tooLong ? plain.toString(value, 'g', precision) : plain.toString(value, 'f', digits);
    }
    case TFloatFormat::ffNumber:
      return tooLong ? locale.toString(value, 'g', precision) : locale.toString(value, 'f', digits);
    case TFloatFormat::ffCurrency:
      return locale.toCurrencyString(value, locale.currencySymbol(), digits);
  }
  return {};
}

QString FormatEnhancedInt(int value, int digits) { return QString::number(value).rightJustified(digits, u'0'); }

QString PastableText(const QString& clipboard) {
  for (qsizetype i = 0; i < clipboard.size(); ++i) {
    if (clipboard[i].unicode() < 32) {
      // Tab, CR and LF are below 32 too, so "12\r\n" pastes as "12".
      return clipboard.left(i);
    }
  }
  return clipboard;
}

}  // namespace trg::core
