/*
 * Checks the nation table and the HTML and XML text helpers: a fixed table of 120 unique
 * upper-case three-letter codes with names, a NationName lookup that upper-cases but does not
 * trim, umlaut-to-entity conversion switched by a mode, markup escaping for HTML and XML, and an
 * error anchor built from a message's text up to its first closing bracket.
 */
#include "core/base/html_text.h"
#include "core/base/trg_nationLetters.h"

#include <gtest/gtest.h>

#include <QSet>

namespace trg::core {
namespace {

TEST(NationTable, HoldsUniqueThreeLetterCodesInFixedOrder) {
  const auto table = NationTable();
  // The size and the fixed positions of ALG, GER and ZIM pin down the table's order.
  ASSERT_EQ(table.size(), 120u);
  EXPECT_EQ(table.front().code, u"ALG");
  EXPECT_EQ(table.front().name, u"Algeria");
  EXPECT_EQ(table[40].code, u"GER");
  EXPECT_EQ(table.back().code, u"ZIM");
  EXPECT_EQ(table.back().name, u"Zimbabwe");
  QSet<QString> codes;
  for (const NationEntry& entry : table) {
    SCOPED_TRACE(entry.code.toString().toStdString());
    EXPECT_EQ(entry.code.size(), 3);
    EXPECT_EQ(entry.code, entry.code.toString().toUpper());
    EXPECT_FALSE(entry.name.isEmpty());
    codes.insert(entry.code.toString());
  }
  // 120 distinct codes in a table of 120 entries means no code appears twice.
  EXPECT_EQ(codes.size(), 120);
}

TEST(NationTable, NationNameMatchesTheUpperCasedCode) {
  struct Case {
    const char* name;
    const char* code;
    const char* expected;
  };
  // Only case is forgiven: a leading blank, a prefix or an unknown code gives an empty name.
  const Case cases[] = {
      {"lower case", "ger", "Germany"}, {"mixed case", "tRi", "Trinidad & Tobago"},
      {"first", "ALG", "Algeria"},      {"last", "ZIM", "Zimbabwe"},
      {"unknown", "XYZ", ""},           {"with blank", " GER", ""},
      {"prefix only", "GE", ""},        {"empty", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(NationName(QString::fromUtf8(c.code)), QString::fromUtf8(c.expected));
  }
}

TEST(HtmlText, UmlautsToHtmlEntitiesOnlyWhenModeIsNotPositive) {
  const QString text = QStringLiteral("Mädchen Ärger Übel süß Öl höher");
  const QString entities = QStringLiteral("M&auml;dchen &Auml;rger &Uuml;bel s&uuml;&szlig; &Ouml;l h&ouml;her");
  // Zero and negative modes convert umlauts and ß to named entities; a positive mode returns the
  // text unchanged.
  EXPECT_EQ(UmlautsToHtmlEntities(text, 0), entities);
  EXPECT_EQ(UmlautsToHtmlEntities(text, -1), entities);
  EXPECT_EQ(UmlautsToHtmlEntities(text, 1), text);
  // Only the German letters are converted: 'é' and markup pass through untouched.
  EXPECT_EQ(UmlautsToHtmlEntities(QStringLiteral("é <b>"), 0), QStringLiteral("é <b>"));
}

TEST(HtmlText, HtmlEscapeEscapesMarkupCharacters) {
  // Apostrophes are left as they are, while <, >, " and & are escaped.
  EXPECT_EQ(HtmlEscape(QStringLiteral(R"(<a href="x">Tom's & Jerry's</a>)")),
            QStringLiteral("&lt;a href=&quot;x&quot;&gt;Tom's &amp; Jerry's&lt;/a&gt;"));
  // An existing entity is escaped again, so escaping twice changes the text.
  EXPECT_EQ(HtmlEscape(QStringLiteral("&amp;")), QStringLiteral("&amp;amp;"));
  EXPECT_EQ(HtmlEscape(QStringLiteral("Müller")), QStringLiteral("Müller"));
}

TEST(HtmlText, XmlEscapeEscapesMarkupAndDropsWhatXmlCannotHold) {
  EXPECT_EQ(XmlEscape(QStringLiteral("Segel- & Yachtclub <\"A\">")),
            QStringLiteral("Segel- &amp; Yachtclub &lt;&quot;A&quot;&gt;"));
  // Control characters below 0x20 are dropped, except tab, CR and LF, which XML can hold.
  EXPECT_EQ(XmlEscape(QStringLiteral("a\x01"
                                     "b\tc\x1F\r\n")),
            QStringLiteral("ab\tc\r\n"));
}

TEST(HtmlText, ErrorLinkHtmlAnchorsAtTheFirstClosingBracket) {
  struct Case {
    const char* name;
    const char* message;
    const char* expected;
  };
  // The anchor is the text up to and including the first ']', even when that ']' comes with no tag
  // before it; a later bracket does not change it, and a message without ']' gives an empty
  // string.
  const Case cases[] = {
      {"engine error", "[E:657] No start time",
       R"(<address><a href="documentation/errors.html#[E:657]" target="_blank">ERROR: [E:657] No start time</a></address>)"},
      {"variant with later bracket", "[E:657-1] group [G 3]",
       R"(<address><a href="documentation/errors.html#[E:657-1]" target="_blank">ERROR: [E:657-1] group [G 3]</a></address>)"},
      {"bracket without tag", "a] b",
       R"(<address><a href="documentation/errors.html#a]" target="_blank">ERROR: a] b</a></address>)"},
      {"no bracket", "[E:657 unfinished", ""},
      {"empty", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ErrorLinkHtml(QString::fromUtf8(c.message)), QString::fromUtf8(c.expected));
  }
}

}  // namespace
}  // namespace trg::core
