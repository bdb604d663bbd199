// A small streaming JSON writer for large outputs: QJsonObject builds a tree
// first and is several times slower on a thousand-boat regatta.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <vector>

namespace trg::cli {

class JsonWriter {
 public:
  void beginObject();
  void endObject();
  void beginArray();
  void endArray();
  // `name` is plain ASCII (the fixed field names) and needs no escaping.
  void key(const char* name);

  void value(QStringView text);
  void value(std::int64_t number);
  void value(int number) { value(static_cast<std::int64_t>(number)); }
  // A Single as the shortest decimal that reads back as the same Single, so
  // that 3.8 points print as 3.8 and not 3.7999999523.
  void value(float number);
  void value(bool flag);

  void reserve(qsizetype bytes) { out_.reserve(bytes); }
  const QByteArray& text() const { return out_; }

 private:
  void separate();

  QByteArray out_;
  std::vector<bool> hasItems_;
  bool afterKey_ = false;
};

}  // namespace trg::cli
