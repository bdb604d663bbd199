/*
 * Builds JSON text by appending to the string out_, with needsComma_ deciding whether the next
 * item first gets a comma. Each begin and value call runs separate(), which writes the comma when
 * the flag is set and then sets it. A begin clears the flag again so the first item inside gets
 * none, and an end sets it. key() writes its own comma and clears the flag, so the value after it
 * follows the colon directly.
 */
#include "cli/json_writer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace trg::cli {

void JsonWriter::separate() {
  if (needsComma_) {
    out_ += ',';
  }
  needsComma_ = true;
}

void JsonWriter::beginObject() {
  separate();
  out_ += '{';
  needsComma_ = false;
}

void JsonWriter::endObject() {
  out_ += '}';
  needsComma_ = true;
}

void JsonWriter::beginArray() {
  separate();
  out_ += '[';
  needsComma_ = false;
}

void JsonWriter::endArray() {
  out_ += ']';
  needsComma_ = true;
}

void JsonWriter::key(std::string_view name) {
  // Written in one piece: a result has several keys for every boat and race.
  const std::size_t start = out_.size();
  // Grows the string once: the comma if due, the name, and three bytes for the two quotes and the
  // colon. For example, key "id" after an item takes 1 + 2 + 3 = 6 bytes: ,"id":
  out_.resize(start + (needsComma_ ? 1 : 0) + name.size() + 3);
  char* write = out_.data() + start;
  if (needsComma_) {
    *write++ = ',';
  }
  *write++ = '"';
  write = std::copy(name.begin(), name.end(), write);
  *write++ = '"';
  *write = ':';
  needsComma_ = false;
}

void JsonWriter::value(QStringView text) {
  separate();
  out_ += '"';
  // The fast path holds when every UTF-16 unit is printable ASCII other than the quote and the
  // backslash. Each unit is then exactly one output byte, so the string grows by text.size().
  const bool plain = std::all_of(text.begin(), text.end(), [](QChar ch) {
    return ch.unicode() >= 0x20 && ch.unicode() < 0x80 && ch != u'"' && ch != u'\\';
  });
  if (plain) {
    const std::size_t start = out_.size();
    out_.resize(start + static_cast<std::size_t>(text.size()));
    char* write = out_.data() + start;
    for (const QChar ch : text) {
      *write++ = static_cast<char>(ch.unicode());
    }
    out_ += '"';
    return;
  }
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t code = text[i].unicode();
    if (code == u'"' || code == u'\\') {
      out_ += '\\';
      out_ += static_cast<char>(code);
    } else if (code < 0x20) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(code));
      out_ += escape;
    } else if (code < 0x80) {
      out_ += static_cast<char>(code);
    } else {
      // From 0x80 up the text goes out as UTF-8. A high surrogate followed by its low one converts
      // as a single character, and a lone surrogate converts alone.
      const bool pair = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
      out_ += text.mid(i, pair ? 2 : 1).toUtf8().toStdString();
      i += pair ? 1 : 0;
    }
  }
  out_ += '"';
}

void JsonWriter::value(std::int64_t number) {
  separate();
  writeInteger(number);
}

void JsonWriter::writeInteger(std::int64_t number) {
  char buffer[24];
  // Twenty characters hold any int64 with its sign, so the 24-byte buffer is always large enough.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
  out_.append(buffer, static_cast<std::size_t>(result.ptr - buffer));
}

void JsonWriter::value(float number) {
  separate();
  if (!std::isfinite(number)) {
    out_ += "null";
    return;
  }
  // Whole points are the common case; they print as the integer they are
  // (as the shortest form would, "-0" aside).
  constexpr float kExactIntegers = 16777216.0f;
  // Below 2^24 every whole float converts to int64 exactly. Negative values take to_chars below,
  // which gives the same digits and keeps the sign of -0.
  if (std::fabs(number) < kExactIntegers && number == std::trunc(number) && !std::signbit(number)) {
    writeInteger(static_cast<std::int64_t>(number));
    return;
  }
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
  out_.append(buffer, static_cast<std::size_t>(result.ptr - buffer));
}

void JsonWriter::value(bool flag) {
  separate();
  out_ += flag ? "true" : "false";
}

}  // namespace trg::cli
