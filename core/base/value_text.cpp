// Number grammar accepted by the readers: [+|-] digits [. digits] [(e|E) [+|-]
// digits], with at least one digit before or after the ".". Anything else
// (including "nan" and "inf") fails, so no NaN or infinity ever reaches the
// scoring rules.
#include "core/base/value_text.h"

#include "core/base/locale_service.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace trg::core {
namespace {

bool isDigit(QChar ch) { return ch >= u'0' && ch <= u'9'; }

// 0 when `text` matches the number grammar, else the 1-based fault position.
int checkDecimalGrammar(QStringView text) {
  qsizetype i = 0;
  const qsizetype n = text.size();
  if (i < n && (text[i] == u'+' || text[i] == u'-')) {
    ++i;
  }
  qsizetype digits = 0;
  while (i < n && isDigit(text[i])) {
    ++i;
    ++digits;
  }
  if (i < n && text[i] == u'.') {
    ++i;
    while (i < n && isDigit(text[i])) {
      ++i;
      ++digits;
    }
  }
  if (digits == 0) {
    return static_cast<int>(i + 1);
  }
  if (i < n && (text[i] == u'e' || text[i] == u'E')) {
    ++i;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
      ++i;
    }
    if (i >= n || !isDigit(text[i])) {
      return static_cast<int>(i + 1);
    }
    while (i < n && isDigit(text[i])) {
      ++i;
    }
  }
  return i == n ? 0 : static_cast<int>(i + 1);
}

// Rounds the decimal digits of a fixed text half away from zero; `digits`
// holds the digits without sign and point, `keep` how many of them stay.
std::string roundDecimalDigits(std::string digits, std::size_t keep) {
  if (keep >= digits.size()) {
    return digits + std::string(keep - digits.size(), '0');
  }
  const bool roundUp = digits[keep] >= '5';
  digits.resize(keep);
  if (roundUp) {
    std::size_t i = keep;
    while (i > 0) {
      --i;
      if (digits[i] == '9') {
        digits[i] = '0';
      } else {
        ++digits[i];
        return digits;
      }
    }
    digits.insert(digits.begin(), '1');
  }
  return digits;
}

}  // namespace

QStringView TrimControl(QStringView text) {
  qsizetype first = 0;
  qsizetype last = text.size();
  while (first < last && text[first].unicode() <= 32) {
    ++first;
  }
  while (last > first && text[last - 1].unicode() <= 32) {
    --last;
  }
  return text.mid(first, last - first);
}

QString TrimControl(const QString& text) {
  const QStringView trimmed = TrimControl(QStringView(text));
  return trimmed.size() == text.size() ? text : trimmed.toString();
}

int TryTextToInt(QStringView text, int& value) {
  // Plain digits, the stored form, in one pass: numbers are read for every
  // boat in every race. Nine digits cannot overflow.
  if (!text.isEmpty() && text.size() <= 9) {
    int plain = 0;
    qsizetype k = 0;
    for (; k < text.size(); ++k) {
      const unsigned digit = static_cast<unsigned>(text[k].unicode()) - u'0';
      if (digit > 9) {
        break;
      }
      plain = plain * 10 + static_cast<int>(digit);
    }
    if (k == text.size()) {
      value = plain;
      return 0;
    }
  }
  const QStringView trimmed = TrimControl(text);
  qsizetype i = 0;
  if (i < trimmed.size() && (trimmed[i] == u'+' || trimmed[i] == u'-')) {
    ++i;
  }
  const qsizetype firstDigit = i;
  while (i < trimmed.size() && isDigit(trimmed[i])) {
    ++i;
  }
  if (i == firstDigit || i != trimmed.size()) {
    return static_cast<int>(i + 1);
  }
  // Summed here rather than by the locale-aware converter: numbers are read
  // for every boat in every race.
  constexpr std::int64_t kBound = std::int64_t{std::numeric_limits<int>::max()} + 1;
  std::int64_t magnitude = 0;
  for (qsizetype k = firstDigit; k < trimmed.size(); ++k) {
    magnitude = magnitude * 10 + (trimmed[k].unicode() - u'0');
    if (magnitude > kBound) {
      return static_cast<int>(trimmed.size());
    }
  }
  const bool negative = trimmed[0] == u'-';
  if (!negative && magnitude == kBound) {
    return static_cast<int>(trimmed.size());
  }
  value = static_cast<int>(negative ? -magnitude : magnitude);
  return 0;
}

int TextToIntDef(const QString& text, int fallback) {
  int value = 0;
  return TryTextToInt(text, value) == 0 ? value : fallback;
}

int TryTextToFloat(const QString& text, double& value) {
  QString normalized = TrimControl(text);
  // Digits and dots read the same under every decimal separator: the locale
  // (a lock and a copy each time) is asked only about other texts. Races
  // read a number of every boat.
  const bool digitsAndDots = std::all_of(normalized.cbegin(), normalized.cend(),
                                         [](QChar ch) { return (ch >= u'0' && ch <= u'9') || ch == u'.'; });
  const QChar separator = digitsAndDots ? QChar(u'.') : DecimalSeparator();
  if (separator != u'.') {
    const qsizetype first = normalized.indexOf(separator);
    if (first >= 0) {
      normalized[first] = u'.';
      const qsizetype second = normalized.indexOf(separator, first + 1);
      if (second >= 0) {
        return static_cast<int>(second + 1);
      }
    }
  }
  if (const int fault = checkDecimalGrammar(normalized); fault != 0) {
    return fault;
  }
  const std::string ascii = normalized.toStdString();
  const char* begin = ascii.data();
  if (*begin == '+') {
    ++begin;  // from_chars takes no leading plus
  }
  double parsed = 0;
  const auto [end, error] = std::from_chars(begin, ascii.data() + ascii.size(), parsed);
  if (error != std::errc() || end != ascii.data() + ascii.size() || !std::isfinite(parsed)) {
    return static_cast<int>(normalized.size());
  }
  value = parsed;
  return 0;
}

int TryTextToSingle(const QString& text, float& value) {
  double parsed = 0;
  if (const int fault = TryTextToFloat(text, parsed); fault != 0) {
    return fault;
  }
  if (std::fabs(parsed) > std::numeric_limits<float>::max()) {
    return static_cast<int>(TrimControl(text).size());
  }
  value = static_cast<float>(parsed);
  return 0;
}

int TryTextToYN(QStringView text, bool& flag) {
  // Switches are read for every boat in every race, nearly always bare.
  const QStringView trimmed = text.size() == 1 ? text : TrimControl(text);
  if (trimmed.size() == 1 && (trimmed[0] == u'Y' || trimmed[0] == u'N')) {
    flag = trimmed[0] == u'Y';
    return 0;
  }
  return 1;
}

QString NumberTextToLocal(const QString& text) {
  const QString trimmed = TrimControl(text);
  if (trimmed.isEmpty()) {
    return QStringLiteral("0");
  }
  const bool hasDot = trimmed.contains(u'.');
  const bool hasComma = trimmed.contains(u',');
  if (hasDot && hasComma) {
    return trimmed;
  }
  const QChar separator = DecimalSeparator();
  const QChar mark = hasDot ? QChar(u'.') : QChar(u',');
  if ((!hasDot && !hasComma) || mark == separator || trimmed.count(mark) > 1) {
    return trimmed;
  }
  QString result = trimmed;
  result.replace(mark, separator);
  return result;
}

namespace {

// The common case of FloatToDotText without the exact decimal expansion: a
// moderate value whose scaled fraction is clearly away from a half rounds
// the same either way. Nothing for the others. Lists format a number in
// nearly every cell, so the text is written in one buffer.
std::optional<QString> plainDotText(double value, int width, int decimals) {
  constexpr int kMaxDecimals = 6;
  constexpr double kLargest = 1e9;
  constexpr double kHalfMargin = 1e-6;
  if (decimals > kMaxDecimals || width > 32 || !(std::fabs(value) < kLargest)) {
    return std::nullopt;
  }
  std::int64_t scale = 1;
  for (int i = 0; i < decimals; ++i) {
    scale *= 10;
  }
  const double scaled = std::fabs(value) * static_cast<double>(scale);
  const double whole = std::floor(scaled);
  const double fraction = scaled - whole;
  if (std::fabs(fraction - 0.5) < kHalfMargin) {
    return std::nullopt;
  }
  const std::int64_t digits = static_cast<std::int64_t>(whole) + (fraction > 0.5 ? 1 : 0);
  char text[64];
  char* end = text;
  if (value < 0 && digits != 0) {
    *end++ = '-';
  }
  end = std::to_chars(end, text + sizeof text, digits / scale).ptr;
  if (decimals > 0) {
    *end++ = '.';
    std::int64_t fractionDigits = digits % scale;
    for (int i = decimals; i-- > 0;) {
      end[i] = static_cast<char>('0' + fractionDigits % 10);
      fractionDigits /= 10;
    }
    end += decimals;
  }
  const qsizetype length = end - text;
  const qsizetype padding = std::max<qsizetype>(0, width - length);
  QString padded(padding + length, u' ');
  QChar* out = padded.data() + padding;
  for (qsizetype i = 0; i < length; ++i) {
    out[i] = QLatin1Char(text[i]);
  }
  return padded;
}

}  // namespace

QString FloatToDotText(double value, int width, int decimals) {
  decimals = std::max(0, decimals);
  if (std::optional<QString> plain = plainDotText(value, width, decimals)) {
    return std::move(*plain);
  }
  QString text;
  if (!std::isfinite(value)) {
    text = QString::number(value);
  } else {
    // The binary value written out exactly to 20 decimals, then rounded as a
    // decimal, so that 0.125 gives 0.13 and 2.675 (really 2.67499...) 2.67.
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::fixed, 20);
    std::string fixed(buffer, result.ptr);
    const auto point = fixed.find('.');
    const std::string intPart = fixed.substr(0, point);
    const std::string fracPart = point == std::string::npos ? std::string() : fixed.substr(point + 1);
    const std::size_t keep = intPart.size() + static_cast<std::size_t>(decimals);
    std::string rounded = roundDecimalDigits(intPart + fracPart, keep);
    const std::size_t intDigits = rounded.size() - static_cast<std::size_t>(decimals);
    std::string out = rounded.substr(0, intDigits);
    if (decimals > 0) {
      out += '.' + rounded.substr(intDigits);
    }
    const bool isZero = out.find_first_not_of("0.") == std::string::npos;
    if (value < 0 && !isZero) {
      out.insert(out.begin(), '-');
    }
    text = QString::fromLatin1(out);
  }
  return text.rightJustified(width, u' ');
}

QString FloatToLocalText(double value, int width, int decimals) {
  QString text = FloatToDotText(value, width, decimals);
  const QChar separator = DecimalSeparator();
  if (separator != u'.') {
    text.replace(u'.', separator);
  }
  return text;
}

QString IntToZeroPadded(std::int64_t n, int width) { return QString::number(n).rightJustified(width, u'0'); }

QString PadRightToWidth(int width, const QString& text) {
  return text.size() >= width ? text.left(width) : text.leftJustified(width, u' ');
}

QString RemoveBlanks(const QString& text) {
  QString result = text;
  result.remove(u' ');
  return result;
}

QString ColorToHtml(std::uint32_t colour) {
  const auto hex = [](std::uint32_t byte) {
    return QString::number(byte & 0xFF, 16).toUpper().rightJustified(2, u'0');
  };
  return u'#' + hex(colour) + hex(colour >> 8) + hex(colour >> 16);
}

}  // namespace trg::core
