// A small streaming JSON writer for large outputs: QJsonObject builds a tree
// first and is several times slower on a thousand-boat regatta. The text
// grows in a std::string, whose appends of a few bytes are inlined.
#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>
#include <string>
#include <string_view>

namespace trg::cli {

class JsonWriter {
 public:
  void beginObject();
  void endObject();
  void beginArray();
  void endArray();
  // `name` is plain ASCII (the fixed field names) and needs no escaping.
  void key(std::string_view name);

  void value(QStringView text);
  void value(std::int64_t number);
  void value(int number) { value(static_cast<std::int64_t>(number)); }
  // A Single as the shortest decimal that reads back as the same Single, so
  // that 3.8 points print as 3.8 and not 3.7999999523.
  void value(float number);
  void value(bool flag);

  void reserve(std::size_t bytes) { out_.reserve(bytes); }
  const std::string& text() const { return out_; }

 private:
  void separate();
  void writeInteger(std::int64_t number);

  std::string out_;
  // After a value or a closed object or array; not after an opening or a key.
  bool needsComma_ = false;
};

}  // namespace trg::cli
