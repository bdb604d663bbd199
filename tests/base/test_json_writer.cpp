// The JSON writer on its own: escaping, numbers, and a text of many pieces
// (longer than one piece, and values across the pieces' borders) read back
// whole.
#include "core/base/json_writer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

namespace trg::core {
namespace {

// Runs `write` on a writer into a temporary file and returns the text.
template <typename Write>
std::string written(Write write) {
  // std::tmpfile gives a nameless file that disappears once fclose runs from the deleter.
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::tmpfile(), &std::fclose);
  // EXPECT rather than ASSERT, because the ASSERT macros can only be used in functions returning
  // void.
  EXPECT_NE(file, nullptr);
  JsonWriter json(file.get());
  write(json);
  // finish runs before ftell, so the size is taken from the file position once the writer is done.
  json.finish();
  // The position at the end is the byte count; rewind then lets the whole text be read from the
  // start.
  std::string text(static_cast<std::size_t>(std::ftell(file.get())), '\0');
  std::rewind(file.get());
  EXPECT_EQ(std::fread(text.data(), 1, text.size(), file.get()), text.size());
  return text;
}

TEST(JsonWriter, EscapesTextsAndWritesNumbers) {
  const std::string text = written([](JsonWriter& json) {
    json.beginObject();
    json.key("plain");
    json.value(QStringView(u"AUT 123"));
    json.key("quoted");
    json.value(QStringView(u"[E:657] Invalid status value \"X\\Y\"\tü €"));
    json.key("numbers");
    json.beginArray();
    json.value(std::int64_t{-1});
    json.value(3605);
    json.value(3.8f);
    json.value(5.0f);
    json.value(true);
    json.endArray();
    json.endObject();
  });
  // The first 19 characters must match exactly, so the writer may put no blanks after the colons
  // and commas.
  EXPECT_EQ(text.substr(0, 19), R"({"plain":"AUT 123",)");
  const QJsonObject root = QJsonDocument::fromJson(QByteArray::fromStdString(text)).object();
  EXPECT_EQ(root.value(u"quoted"_qs).toString(), u"[E:657] Invalid status value \"X\\Y\"\tü €"_qs);
  const QJsonArray numbers = root.value(u"numbers"_qs).toArray();
  EXPECT_EQ(numbers[0].toInt(), -1);
  EXPECT_EQ(numbers[1].toInt(), 3605);
  // Exact equality with 3.8 holds only if 3.8f is written in its shortest form rather than its
  // full float value.
  EXPECT_EQ(numbers[2].toDouble(), 3.8);
  // 5.0f must come out as "5", with no decimal point, and the bool as bare "true".
  EXPECT_NE(text.find("3.8,5,true"), std::string::npos) << text;
}

TEST(JsonWriter, ATextOfManyPiecesReadsBackWhole) {
  // 100000 characters, so this one value must be longer than a single piece.
  const QString longText(100000, u'x');
  constexpr int kValues = 20000;
  const std::string text = written([&](JsonWriter& json) {
    json.beginObject();
    json.key("long");
    json.value(QStringView(longText));
    json.key("values");
    json.beginArray();
    for (int i = 0; i < kValues; ++i) {
      // "ä" takes two UTF-8 bytes and the quote needs an escape; repeating this next to growing
      // numbers shifts where the pieces' borders fall inside such values.
      json.value(QStringView(u"ä\"b"));
      json.value(i);
    }
    json.endArray();
    json.endObject();
  });
  QJsonParseError error;
  const QJsonObject root = QJsonDocument::fromJson(QByteArray::fromStdString(text), &error).object();
  ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
  EXPECT_EQ(root.value(u"long"_qs).toString(), longText);
  const QJsonArray values = root.value(u"values"_qs).toArray();
  // Each loop pass adds one string and one number.
  ASSERT_EQ(values.size(), 2 * kValues);
  for (int i = 0; i < kValues; ++i) {
    ASSERT_EQ(values[2 * i].toString(), u"ä\"b"_qs) << i;
    ASSERT_EQ(values[2 * i + 1].toInt(), i) << i;
  }
}

}  // namespace
}  // namespace trg::core
