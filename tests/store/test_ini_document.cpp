// The INI document under the regatta file: encodings, line structure and the
// guarantee that what the store wrote reads back and re-saves byte for byte.
#include "core/store/ini_document.h"

#include "core/base/codepages.h"
#include "core/store/race_file.h"
#include "support/recording_services.h"
#include "support/temp_folder.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <gtest/gtest.h>

namespace trg::core {
namespace {

// Builds the file bytes of text as a file in that encoding would hold them. Each Unicode encoding
// gets its byte order mark first, and Windows-1252 gets plain Latin-1 bytes with no mark.
QByteArray withBom(TextEncoding encoding, const QString& text) {
  switch (encoding) {
    case TextEncoding::Windows1252:
      return text.toLatin1();
    case TextEncoding::Utf8Bom:
      return "\xEF\xBB\xBF" + text.toUtf8();
    case TextEncoding::Utf16LeBom:
      return "\xFF\xFE" + QByteArray(QStringEncoder(QStringEncoder::Utf16LE)(text));
    case TextEncoding::Utf16BeBom:
      return "\xFE\xFF" + QByteArray(QStringEncoder(QStringEncoder::Utf16BE)(text));
  }
  // Reached only for a value outside the four enumerators, which gives no bytes.
  return {};
}

TEST(IniDocument, ParsesSectionsAndKeysIgnoringCaseAndJunk) {
  // Trace: the lines before the first section are dropped. " STAMMDATEN " and " Kieler Woche " are
  // trimmed. The comment, the line without "=" and "=no key" are skipped. "Regatta" repeats
  // "regatta" ignoring case, so the first value stays. A lone "\r" ends a line. "[stammdaten]"
  // continues the first section, so it holds regatta, yachtclub and last.
  const IniDocument document = IniDocument::parse(
      "junk before any section\r\nkey=ignored\r\n"
      "[ STAMMDATEN ]\r\n  regatta = Kieler Woche \r\n; a comment\r\nno equals sign\r\n=no key\r\n"
      "Regatta=second spelling loses\n"
      "[M 1]\rSegelNr=GER 1\r\n[stammdaten]\r\nyachtclub=YC\r\nlast=no line break");
  EXPECT_EQ(document.sectionNames(), (QStringList{QStringLiteral("STAMMDATEN"), QStringLiteral("M 1")}));
  EXPECT_EQ(*document.value(u"stammdaten", u"REGATTA"), u"Kieler Woche");
  EXPECT_EQ(*document.value(u"STAMMDATEN", u"yachtclub"), u"YC");
  EXPECT_EQ(*document.value(u"STAMMDATEN", u"last"), u"no line break");
  EXPECT_EQ(*document.value(u"M 1", u"SegelNr"), u"GER 1");
  // "key=ignored" came before any section, so it belongs to none, and M 1 does not have it.
  EXPECT_EQ(document.value(u"M 1", u"key"), nullptr);
  EXPECT_EQ(document.entries(u"STAMMDATEN").size(), 3u);
}

// A Windows-1252 file with packed values is cut into lines and keys on its
// bytes: every line structure reads as the same characters do through the
// decoding reader (a UTF-16 file of the same text).
TEST(IniDocument, Windows1252BytesReadAsTheirCharactersDo) {
  struct Case {
    const char* name;
    QByteArray bytes;
  };
  // In Windows-1252 the bytes \xFF and \xFE are the characters ÿ and þ, the separators inside
  // packed values. Some cases also hold bytes that are controls, blanks or NBSP.
  const Case cases[] = {
      {"CR LF",
       "[M 1]\r\nZielzeit=\xFF\xFF"
       "10:00:00\r\nSegelNr=7\r\n"},
      {"LF only",
       "[M 1]\nZielzeit=\xFF\xFF"
       "10:00:00\nSegelNr=7"},
      {"CR only and empty lines",
       "\r\r[M 1]\rZielzeit=\xFE"
       "1\r\r\nSegelNr=7\r"},
      {"blanks and controls around", " \t[ M 1 ] \r\n \x01Key \t= \x1F value\xFE \t\r\n"},
      {"C1 controls and NBSP are text", "[M 1]\r\nName=\x81\xA0x\x9D\xA0\r\nK=\xFF\r\n"},
      {"the first of a key twice wins, case aside", "[M 1]\r\nKey=1\xFE\r\nKEY=2\r\nkey=3\r\n"},
      {"sections again and in other case", "[M 1]\r\nA=\xFF\r\n[G 1]\r\nB=2\r\n[m 1]\r\nC=3\r\n"},
      {"keys twice in entries of other key orders and in a section again",
       "[M 1]\r\nA=1\xFE\r\nB=2\r\n[G 1]\r\nB=x\r\nA=y\r\nb=z\r\n[M 1]\r\na=3\r\nC=4\r\nb=5\r\n"
       "[M 2]\r\nB=6\r\nA=7\r\nb=8\r\nC=9\r\nc=0\r\n"},
      {"junk lines", "A=before\r\n;[M 1]\r\n[M 1\r\n=x\r\n \t=y\r\nno equals\r\n[]\r\nB=\xFE\r\n"},
      {"empty values and umlauts", "[M \xC4]\r\nA=\r\nB= \r\n\xD6l=\xE4\xFF\xFC\r\n"},
      {"no line end at all", "[S]\xFF"},
  };
  // For each case the bytes are parsed directly and, as decoded text, parsed again from UTF-16LE.
  // Both are serialized and compared as characters, so cutting lines on bytes must give the same
  // sections, keys and values as cutting them on characters.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString text = DecodeWindows1252(c.bytes);
    const IniDocument fromBytes = IniDocument::parse(c.bytes);
    const IniDocument fromText = IniDocument::parse(withBom(TextEncoding::Utf16LeBom, text));
    // sliced(2) drops the two-byte FF FE mark that serialize writes first for a UTF-16LE document.
    const QByteArray utf16 = fromText.serialize().sliced(2);
    const QString viaText = QStringDecoder(QStringDecoder::Utf16LE)(utf16);
    EXPECT_EQ(DecodeWindows1252(fromBytes.serialize()), viaText);
  }
}

TEST(IniDocument, EditsKeepFileOrder) {
  // Trace: "Y" in section "a" removes the line y=2. The new key w goes after z but before the
  // blank line that closes A. "X" finds x, so the line keeps its spelling "x" and its place and
  // only gets 5. The new section C is appended with its own blank line. B goes with its blank
  // line, and a second removal finds nothing and returns false.
  IniDocument document = IniDocument::parse("[A]\r\nx=1\r\ny=2\r\nz=3\r\n\r\n[B]\r\nk=v\r\n\r\n");
  EXPECT_TRUE(document.removeKey(u"a", u"Y"));
  document.setValue(QStringLiteral("A"), QStringLiteral("w"), QStringLiteral("4"));
  document.setValue(QStringLiteral("A"), QStringLiteral("X"), QStringLiteral("5"));
  document.setValue(QStringLiteral("C"), QStringLiteral("n"), QStringLiteral("6"));
  EXPECT_TRUE(document.removeSection(u"b"));
  EXPECT_FALSE(document.removeSection(u"b"));
  EXPECT_EQ(document.serialize(), QByteArray("[A]\r\nx=5\r\nz=3\r\nw=4\r\n\r\n[C]\r\nn=6\r\n\r\n"));
  EXPECT_EQ(*document.value(u"A", u"z"), u"3");
}

TEST(IniDocument, EveryEncodingReadsAndWritesBackByteForByte) {
  // Every character here, including ü, ß, ÿ and þ, lies in the Latin-1 range, so all four
  // encodings can hold the text.
  const QString text = QStringLiteral("[M 1]\r\nSteuermann=Jürgen Groß\r\nZielzeit=\u00FF10:00:00\u00FE5\r\n\r\n");
  for (const TextEncoding encoding :
       {TextEncoding::Windows1252, TextEncoding::Utf8Bom, TextEncoding::Utf16LeBom, TextEncoding::Utf16BeBom}) {
    SCOPED_TRACE(static_cast<int>(encoding));
    const QByteArray bytes = withBom(encoding, text);
    const IniDocument document = IniDocument::parse(bytes);
    // The encoding comes from the mark, and a file without one reads as Windows-1252.
    EXPECT_EQ(document.encoding(), encoding);
    EXPECT_EQ(*document.value(u"M 1", u"Steuermann"), u"Jürgen Groß");
    EXPECT_EQ(document.serialize(), bytes);
  }
  // Every single byte survives a Windows-1252 read and write.
  QByteArray allBytes("[S]\r\nk=");
  // The loop starts at 33, which leaves out bytes 0 to 32: line ends, tab, space and other
  // controls.
  for (int b = 33; b < 256; ++b) {
    allBytes += static_cast<char>(b);
  }
  allBytes += "\r\n\r\n";
  EXPECT_EQ(IniDocument::parse(allBytes).serialize(), allBytes);
}

// An editor may store a regatta file as UTF-8 without a mark: its packed
// values must still read, and a save writes the file's own Windows-1252.
TEST(IniDocument, Utf8WithoutMarkIsReadAsUtf8AndWrittenAsWindows1252) {
  const QString text = QStringLiteral("[M 1]\r\nSteuermann=Jürgen Groß\r\nZielzeit=\u00FF10:00:00\u00FE5\r\n\r\n");
  // These are UTF-8 bytes without a mark. The document still reports Windows-1252, yet the values
  // decode as UTF-8, and the save below writes different bytes from the ones read.
  const IniDocument document = IniDocument::parse(text.toUtf8());
  EXPECT_EQ(document.encoding(), TextEncoding::Windows1252);
  EXPECT_EQ(*document.value(u"M 1", u"Steuermann"), u"Jürgen Groß");
  EXPECT_EQ(*document.value(u"M 1", u"Zielzeit"), u"\u00FF10:00:00\u00FE5");
  // toLatin1 matches Windows-1252 here because the text holds no character in the range where the
  // two differ.
  EXPECT_EQ(document.serialize(), text.toLatin1());
}

TEST(IniDocument, LineFeedFilesStayLineFeedFiles) {
  const QByteArray bytes("[A]\nx=1\n\n");
  // A file whose lines end in LF alone is written back with LF, byte for byte.
  EXPECT_EQ(IniDocument::parse(bytes).serialize(), bytes);
  // A document made empty, without parsing, serializes to no bytes at all.
  EXPECT_EQ(IniDocument().serialize(), QByteArray());
}

// Per case the file is written in one encoding, opened, set and saved, then reopened. The value
// and the encoding must survive, and a copy saved with no change must equal the first save.
TEST(RaceFileEncoding, StoreKeepsWhatTheFileEncodingCanHold) {
  test::TempFolder folder;
  test::RecordingReporter reporter;
  struct Case {
    const char* name;
    TextEncoding encoding;
    QString expected;
  };
  const QString name = QStringLiteral("Łukasz Čech ő");
  const Case cases[] = {
      {"Windows-1252 replaces", TextEncoding::Windows1252, QStringLiteral("?ukasz ?ech ?")},
      {"UTF-8 keeps", TextEncoding::Utf8Bom, name},
      {"UTF-16 keeps", TextEncoding::Utf16LeBom, name},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = folder.path(QStringLiteral("r.trg"));
    folder.write(QStringLiteral("r.trg"), withBom(c.encoding, QStringLiteral("[M 1]\r\nSegelNr=1\r\n")));
    {
      auto opened = TData_RaceFile::openDetached(path, reporter);
      opened.store->Setkey(u"M 1", u"Steuermann", 0, 0, name);
      // The replacement already shows in Getkey before any save, so the store keeps only what the
      // file's encoding can hold.
      EXPECT_EQ(opened.store->Getkey(u"M 1", u"Steuermann"), c.expected);
      ASSERT_TRUE(opened.store->savefile());
    }
    const QByteArray written = folder.read(QStringLiteral("r.trg"));
    auto reopened = TData_RaceFile::openDetached(path, reporter);
    EXPECT_EQ(reopened.store->Getkey(u"M 1", u"Steuermann"), c.expected);
    EXPECT_EQ(reopened.store->document().encoding(), c.encoding);
    // Opened again and saved without a change: the same bytes.
    ASSERT_TRUE(reopened.store->savefileAs(folder.path(QStringLiteral("copy.trg"))));
    EXPECT_EQ(folder.read(QStringLiteral("copy.trg")), written);
  }
  // One reporter serves every open, and no case may report an error.
  EXPECT_EQ(reporter.errors, QStringList());
}

}  // namespace
}  // namespace trg::core

namespace trg::core {
namespace {

// The third argument of value (7 and 8 here) must keep finding y and z after x is removed and
// their positions shift. Removing z with another case spelling makes the lookup give nullptr, and
// the same argument gives nothing in section B.
TEST(IniDocument, TaggedLookupsFollowAddedAndRemovedKeys) {
  IniDocument document = IniDocument::parse("[A]\r\nx=1\r\ny=2\r\n");
  EXPECT_EQ(*document.value(u"A", u"y", 7), u"2");
  EXPECT_EQ(document.value(u"A", u"z", 8), nullptr);
  document.setValue(QStringLiteral("A"), QStringLiteral("z"), QStringLiteral("3"));
  EXPECT_EQ(*document.value(u"A", u"z", 8), u"3");
  EXPECT_TRUE(document.removeKey(u"A", u"x"));  // the positions after it move
  EXPECT_EQ(*document.value(u"A", u"y", 7), u"2");
  EXPECT_EQ(*document.value(u"A", u"z", 8), u"3");
  EXPECT_TRUE(document.removeKey(u"a", u"Z"));
  EXPECT_EQ(document.value(u"A", u"z", 8), nullptr);
  EXPECT_EQ(document.value(u"B", u"y", 7), nullptr);
}

TEST(IniDocument, ShortAndLongSectionsFindTheirKeysAlike) {
  // Short sections are searched key by key, long ones through an index; both
  // must find, repeat, add and remove keys alike, around the length where
  // one turns into the other.
  for (const int keys : {2, 20, 23, 24, 25, 26, 60}) {
    SCOPED_TRACE(keys);
    QByteArray text = "[S]\r\n";
    for (int k = 0; k < keys; ++k) {
      text += "Key" + QByteArray::number(k) + "=" + QByteArray::number(k) + "\r\n";
    }
    // "KEY0" repeats Key0 ignoring case, so the entry count stays at keys, and the first value "0"
    // is the one read.
    text += "KEY0=repeated\r\n";
    IniDocument document = IniDocument::parse(text);
    // The repeated line is not counted as an entry.
    ASSERT_EQ(document.entries(u"S").size(), static_cast<std::size_t>(keys));
    const QString last = QStringLiteral("key%1").arg(keys - 1);
    EXPECT_EQ(*document.value(u"S", u"KEY0"), u"0");
    EXPECT_EQ(*document.value(u"s", last, 5), QString::number(keys - 1));
    EXPECT_EQ(document.value(u"S", u"Key999", 6), nullptr);
    document.setValue(QStringLiteral("S"), QStringLiteral("Key999"), QStringLiteral("new"));
    // KEY0 matches Key0, so only Key999 adds an entry, giving keys + 1.
    document.setValue(QStringLiteral("S"), QStringLiteral("KEY0"), QStringLiteral("changed"));
    EXPECT_EQ(*document.value(u"S", u"key999", 6), u"new");
    EXPECT_EQ(document.entries(u"S").size(), static_cast<std::size_t>(keys + 1));
    EXPECT_TRUE(document.removeKey(u"S", u"Key0"));
    EXPECT_FALSE(document.removeKey(u"S", u"Key0"));
    EXPECT_EQ(*document.value(u"S", last, 5), QString::number(keys - 1));
    EXPECT_EQ(*document.value(u"S", u"Key999", 6), u"new");
    EXPECT_EQ(document.value(u"S", u"key0"), nullptr);
    // After Key0 goes, the added Key999 is still last, so new keys go to the section's end at
    // every size.
    EXPECT_EQ(document.entries(u"S").back().key, u"Key999");
  }
}

}  // namespace
}  // namespace trg::core
