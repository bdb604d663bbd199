/*
 * Checks the Base64 text helpers: text is encoded as UTF-8 bytes into padded Base64 with no line
 * breaks and decoded back to the same text, damaged input or bytes that are not UTF-8 decode to
 * nullopt, and Base64OfFile encodes a file's raw bytes and gives nullopt for a missing file.
 */
#include "core/base/base64_text.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <optional>

namespace trg::core {
namespace {

TEST(Base64Text, EncodesUtf8WithPaddingAndDecodesBack) {
  struct Case {
    const char* name;
    const char* text;
    const char* base64;
  };
  // The rows cover zero, one and two padding characters, a character that takes two UTF-8 bytes,
  // and a text long enough that a line-wrapping encoder would have broken it.
  const Case cases[] = {
      {"empty", "", ""},
      {"two pads", "hell", "aGVsbA=="},
      {"one pad", "hello", "aGVsbG8="},
      {"no pad", "secret", "c2VjcmV0"},
      {"credentials", "user:pw", "dXNlcjpwdw=="},
      {"umlaut as UTF-8", "Müller", "TcO8bGxlcg=="},
      {"long text has no line break", "abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz",
       "YWJjZGVmZ2hpamtsbW5vcHFyc3R1dnd4eXphYmNkZWZnaGlqa2xtbm9wcXJzdHV2d3h5emFiY2RlZmdoaWprbG1ub3B"
       "xcnN0dXZ3eHl6"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString text = QString::fromUtf8(c.text);
    EXPECT_EQ(Base64EncodeText(text), QString::fromUtf8(c.base64));
    // Every row is also checked in reverse: decoding its Base64 must give an engaged optional
    // holding the original text.
    EXPECT_EQ(Base64DecodeText(QString::fromUtf8(c.base64)), std::optional<QString>(text));
  }
}

TEST(Base64Text, DecodingDamagedInputGivesNothing) {
  struct Case {
    const char* name;
    const char* base64;
  };
  const Case cases[] = {
      {"missing padding", "aGVsbG8"},
      {"single character", "a"},
      {"character outside the alphabet", "aGV!bG8="},
      {"inner blank", "aGVs bG8="},
      {"data after padding", "aGVsbA==aGVs"},
      {"bytes that are not UTF-8", "/w=="},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every damaged form, including one that is valid Base64 but not valid UTF-8, must give
    // nullopt rather than a partial text.
    EXPECT_EQ(Base64DecodeText(QString::fromUtf8(c.base64)), std::nullopt);
  }
}

TEST(Base64Text, Base64OfFileEncodesTheRawBytes) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("logo.bin"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // The length 6 is given because the data starts with a NUL byte, which would end a plain C
  // string at once.
  file.write(QByteArray("\x00\xFF\x10GIF", 6));
  file.close();
  EXPECT_EQ(Base64OfFile(path), std::optional<QString>(QStringLiteral("AP8QR0lG")));
  EXPECT_EQ(Base64OfFile(dir.filePath(QStringLiteral("missing.bin"))), std::nullopt);
}

}  // namespace
}  // namespace trg::core
