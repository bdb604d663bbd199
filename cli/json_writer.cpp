#include "cli/json_writer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace trg::cli {

void JsonWriter::separate() {
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  if (!hasItems_.empty()) {
    if (hasItems_.back()) {
      out_ += ',';
    }
    hasItems_.back() = true;
  }
}

void JsonWriter::beginObject() {
  separate();
  out_ += '{';
  hasItems_.push_back(false);
}

void JsonWriter::endObject() {
  out_ += '}';
  hasItems_.pop_back();
}

void JsonWriter::beginArray() {
  separate();
  out_ += '[';
  hasItems_.push_back(false);
}

void JsonWriter::endArray() {
  out_ += ']';
  hasItems_.pop_back();
}

void JsonWriter::key(const char* name) {
  separate();
  out_ += '"';
  out_.append(name, static_cast<qsizetype>(std::strlen(name)));
  out_.append("\":", 2);
  afterKey_ = true;
}

void JsonWriter::value(QStringView text) {
  separate();
  out_ += '"';
  const bool plain = std::all_of(text.begin(), text.end(), [](QChar ch) {
    return ch.unicode() >= 0x20 && ch.unicode() < 0x80 && ch != u'"' && ch != u'\\';
  });
  if (plain) {
    const qsizetype start = out_.size();
    out_.resize(start + text.size());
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
      const bool pair = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
      out_ += text.mid(i, pair ? 2 : 1).toUtf8();
      i += pair ? 1 : 0;
    }
  }
  out_ += '"';
}

void JsonWriter::value(std::int64_t number) {
  separate();
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
  out_.append(buffer, static_cast<qsizetype>(result.ptr - buffer));
}

void JsonWriter::value(float number) {
  separate();
  if (!std::isfinite(number)) {
    out_ += "null";
    return;
  }
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
  out_.append(buffer, static_cast<qsizetype>(result.ptr - buffer));
}

void JsonWriter::value(bool flag) {
  separate();
  out_ += flag ? "true" : "false";
}

}  // namespace trg::cli
