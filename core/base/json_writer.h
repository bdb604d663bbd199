// A small streaming JSON writer for large outputs: QJsonObject builds a tree
// first and is several times slower on a thousand-boat regatta. The text goes
// to its file in pieces, so that a result of megabytes is never held whole;
// tokens are written straight into the room left in the piece. It writes to
// a file (the command line) or appends to a text (the live result server).
#pragma once

#include <QString>
#include <QStringView>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace trg::core {

class JsonWriter {
 public:
  explicit JsonWriter(std::FILE* out);
  explicit JsonWriter(std::string& text);
  // Writes what is left of the text.
  void finish();

  void beginObject();
  void endObject();
  void beginArray();
  void endArray();
  // `name` is plain ASCII (the fixed field names) and needs no escaping.
  // Inline, as the numbers below: with a literal name the copy is a few
  // fixed moves, and a score of 1,000 boats writes a quarter of a million
  // keys and numbers.
  void key(std::string_view name) {
    char* write = room(name.size() + 4);
    if (needsComma_) {
      *write++ = ',';
    }
    *write++ = '"';
    write = std::copy(name.begin(), name.end(), write);
    *write++ = '"';
    *write++ = ':';
    advance(write);
    needsComma_ = false;
  }

  void value(QStringView text);
  void value(std::int64_t number) {
    separate();
    writeInteger(number);
  }
  void value(int number) { value(static_cast<std::int64_t>(number)); }
  // A Single as the shortest decimal that reads back as the same Single, so
  // that 3.8 points print as 3.8 and not 3.7999999523.
  void value(float number);
  // A double as the shortest decimal that reads back as the same double.
  void value(double number);
  void value(bool flag);

 private:
  // Room for `bytes` more characters in the piece; `advance` then moves its
  // end to what was written.
  char* room(std::size_t bytes) {
    if (size_ + bytes > piece_.size()) {
      makeRoom(bytes);
    }
    return piece_.data() + size_;
  }
  void makeRoom(std::size_t bytes);
  void advance(const char* end) { size_ = static_cast<std::size_t>(end - piece_.data()); }
  void put(char ch) {
    *room(1) = ch;
    ++size_;
  }
  void separate() {
    if (needsComma_) {
      put(',');
    }
    needsComma_ = true;
  }
  void writeInteger(std::int64_t number) {
    constexpr std::size_t kDigits = 20;
    char* write = room(kDigits);
    advance(std::to_chars(write, write + kDigits, number).ptr);
  }

  std::FILE* out_ = nullptr;
  std::string* text_ = nullptr;
  std::vector<char> piece_;  // the text not yet written up to `size_`, then room
  std::size_t size_ = 0;
  // After a value or a closed object or array; not after an opening or a key.
  bool needsComma_ = false;
};

}  // namespace trg::core
