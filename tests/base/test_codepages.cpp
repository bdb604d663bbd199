/*
 * Checks the code page helpers: Windows-1252 decoding and encoding round-trip every byte,
 * characters outside a code page become question marks or numeric references, Cp850ToAnsi maps DOS
 * characters to their ANSI equivalents, and DecodeCp850 on bytes must agree with Cp850ToAnsi
 * applied character by character.
 */
#include "core/base/codepages.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace trg::core {
namespace {

// All 256 byte values are decoded to one character each, encoded back unchanged, and mapped back
// one by one through Windows1252Byte.
TEST(Codepages, EveryWindows1252ByteSurvivesARoundTrip) {
  QByteArray all;
  for (int b = 0; b < 256; ++b) {
    all.append(static_cast<char>(b));
  }
  const QString text = DecodeWindows1252(all);
  // One character per byte; without this, the index checks below would be off.
  ASSERT_EQ(text.size(), 256);
  EXPECT_EQ(EncodeWindows1252(text), all);
  for (int b = 0; b < 256; ++b) {
    SCOPED_TRACE(b);
    EXPECT_EQ(Windows1252Byte(text[b]), static_cast<char>(b));
  }
  EXPECT_EQ(text[0x80], QChar(0x20AC)) << "euro sign";
  EXPECT_EQ(text[0xE4], QChar(0x00E4)) << "a umlaut";
  // Shifted by a few bytes, blocks mix ASCII and high bytes and a tail is left.
  EXPECT_EQ(DecodeWindows1252("abcdefg" + all + "xyz"), u"abcdefg"_s + text + u"xyz"_s);
}

TEST(Codepages, CharactersOutsideWindows1252BecomeQuestionMarks) {
  // U+0100 has no Windows-1252 byte while the euro sign does, so only the second character is
  // replaced.
  const QString text = QStringLiteral("a\u0100\u20ACz");
  EXPECT_EQ(EncodeWindows1252(text), QByteArray("a?\x80z"));
  // ToWindows1252Repertoire stays a QString: the unmappable character becomes '?' and the euro
  // sign is kept as it is.
  EXPECT_EQ(ToWindows1252Repertoire(text), QStringLiteral("a?\u20ACz"));
}

TEST(Codepages, Latin1KeepsWhatItHoldsAndReferencesTheRest) {
  struct Case {
    const char* name;
    QString text;
    QByteArray bytes;
  };
  // Only characters beyond Latin-1 become decimal references; an existing "&amp;" passes through
  // unchanged, and the emoji's surrogate pair becomes a single reference to its full code point,
  // 0x1F600 = 128512.
  const Case cases[] = {
      {"ascii", u"Segel- &amp; Yachtclub"_s, "Segel- &amp; Yachtclub"},
      {"umlauts and sharp s", u"\u00D6sterreich \u00DF"_s, "\xD6sterreich \xDF"},
      {"euro sign", u"\u20AC"_s, "&#8364;"},
      {"beyond the basic plane", QString::fromUcs4(U"\U0001F600", 1), "&#128512;"},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(EncodeLatin1WithReferences(row.text), row.bytes);
  }
}

TEST(Codepages, Cp850ToAnsiMapsDosBytes) {
  struct Case {
    const char* name;
    char16_t in;
    char16_t out;
  };
  // Each input character is read as a CP850 byte value: letters map to their Latin-1 forms,
  // line-drawing and a set of symbols become a blank, ASCII is kept, and anything above 0xFF
  // becomes '?'.
  const Case cases[] = {
      {"u umlaut", 0x81, 0x00FC},      {"a umlaut", 0x84, 0x00E4}, {"A umlaut", 0x8E, 0x00C4},
      {"O umlaut", 0x99, 0x00D6},      {"sharp s", 0xE1, 0x00DF},  {"e acute", 0x82, 0x00E9},
      {"box drawing", 0xC4, u' '},     {"block", 0xDB, u' '},      {"florin", 0x9F, u' '},
      {"double low line", 0xF2, u' '}, {"macron", 0xEE, u' '},     {"acute accent", 0xEF, u' '},
      {"soft hyphen", 0xF0, u' '},     {"cedilla", 0xF7, u' '},    {"ascii kept", u'G', u'G'},
      {"beyond a byte", 0x20AC, u'?'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Cp850ToAnsi(QString(QChar(c.in))), QString(QChar(c.out)));
  }
}

TEST(Codepages, Cp850BytesDecodeAsTheirCharactersDo) {
  QByteArray every;
  for (int byte = 0; byte < 256; ++byte) {
    every += static_cast<char>(byte);
  }
  // Every byte at every place in a run of sixteen, and in the tail after the
  // last whole run.
  for (int shift = 0; shift <= 16; ++shift) {
    SCOPED_TRACE(shift);
    // Every byte is preceded by `shift` letters and followed by three more, so it lands at each of
    // the sixteen offsets of a run.
    const QByteArray bytes = QByteArray(shift, 'a') + every + "xyz";
    // fromLatin1 turns each byte into the character with the same code, so both sides map the same
    // values.
    EXPECT_EQ(DecodeCp850(bytes), Cp850ToAnsi(QString::fromLatin1(bytes)));
  }
}

}  // namespace
}  // namespace trg::core
