/*
 * Writes JSON tokens into a 64 KiB piece buffer and hands the piece to the file or the target text
 * whenever a token would not fit, and on finish; nothing reaches the output before that. Each
 * value and each opening calls separate, which puts a comma when needsComma_ shows a value came
 * before; keys write their own comma, and closings only set needsComma_.
 */
#include "core/base/json_writer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace trg::core {

namespace {

constexpr std::size_t kPiece = 64 * 1024;

}  // namespace

JsonWriter::JsonWriter(std::FILE* out) : out_(out), piece_(kPiece) {}

JsonWriter::JsonWriter(std::string& text) : text_(&text), piece_(kPiece) {}

void JsonWriter::finish() {
  if (out_ != nullptr) {
    std::fwrite(piece_.data(), 1, size_, out_);
  } else {
    text_->append(piece_.data(), size_);
  }
  size_ = 0;
}

// The piece is written out first, so the token starts at its front; the piece grows only for a
// single token longer than it, and then keeps that size.
void JsonWriter::makeRoom(std::size_t bytes) {
  finish();
  if (bytes > piece_.size()) {
    piece_.resize(bytes);  // one text longer than a piece
  }
}

void JsonWriter::beginObject() {
  separate();
  put('{');
  needsComma_ = false;
}

// No separate here: a closing never takes a comma, but the next value after it does.
void JsonWriter::endObject() {
  put('}');
  needsComma_ = true;
}

void JsonWriter::beginArray() {
  separate();
  put('[');
  needsComma_ = false;
}

void JsonWriter::endArray() {
  put(']');
  needsComma_ = true;
}

void JsonWriter::value(QStringView text) {
  separate();
  const bool plain = std::all_of(text.begin(), text.end(), [](QChar ch) {
    return ch.unicode() >= 0x20 && ch.unicode() < 0x80 && ch != u'"' && ch != u'\\';
  });
  // Printable ASCII without a quote or backslash is copied straight into the piece, with two bytes
  // more for the quotes.
  if (plain) {
    char* write = room(static_cast<std::size_t>(text.size()) + 2);
    *write++ = '"';
    for (const QChar ch : text) {
      *write++ = static_cast<char>(ch.unicode());
    }
    *write++ = '"';
    advance(write);
    return;
  }
  std::string escaped = "\"";
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t code = text[i].unicode();
    if (code == u'"' || code == u'\\') {
      escaped += '\\';
      escaped += static_cast<char>(code);
    } else if (code < 0x20) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(code));
      escaped += escape;
    } else if (code < 0x80) {
      escaped += static_cast<char>(code);
    } else {
      // A surrogate pair is converted as one unit, so the character comes out as its four UTF-8
      // bytes.
      const bool pair = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
      escaped += text.mid(i, pair ? 2 : 1).toUtf8().toStdString();
      i += pair ? 1 : 0;
    }
  }
  escaped += '"';
  advance(std::copy(escaped.begin(), escaped.end(), room(escaped.size())));
}

void JsonWriter::value(float number) {
  separate();
  if (!std::isfinite(number)) {
    // JSON has no NaN or infinity, so these are written as null.
    advance(std::copy_n("null", 4, room(4)));
    return;
  }
  // Whole points are the common case; they print as the integer they are
  // (as the shortest form would, "-0" aside).
  constexpr float kExactIntegers = 16777216.0f;
  // Below 2^24 every integer a float holds is exact; the sign-bit test sends -0 on to to_chars.
  if (std::fabs(number) < kExactIntegers && number == std::trunc(number) && !std::signbit(number)) {
    writeInteger(static_cast<std::int64_t>(number));
    return;
  }
  constexpr std::size_t kShortest = 32;
  char* write = room(kShortest);
  advance(std::to_chars(write, write + kShortest, number).ptr);
}

void JsonWriter::value(double number) {
  separate();
  if (!std::isfinite(number)) {
    advance(std::copy_n("null", 4, room(4)));
    return;
  }
  constexpr std::size_t kShortest = 32;
  char* write = room(kShortest);
  advance(std::to_chars(write, write + kShortest, number).ptr);
}

void JsonWriter::value(bool flag) {
  separate();
  const std::string_view text = flag ? "true" : "false";
  advance(std::copy(text.begin(), text.end(), room(text.size())));
}

}  // namespace trg::core
