/*
 * Tests the packed value, a stored text cut into segments by kSegmentSeparator and each segment
 * into items by kItemSeparator. GetValueAtIndex reads the item at (idx1, idx2) or a default.
 * SetValueAtIndex writes one item, adds the separators needed to reach it and reports whether the
 * value changed. TruncateAtIndex cuts everything from an index on, and OptimizeKeyString drops
 * trailing separators. StringToIniFileString and StringFromIniFileString turn line breaks, tabs
 * and "#" into #-codes and back, and the reader also turns decimal commas and apostrophes into
 * points.
 */
#include "core/store/packed_value.h"

#include <gtest/gtest.h>

namespace trg::core {
namespace {

// Writes "ÿ" and "þ" readably in the tables below.
QString packed(const char16_t* text) {
  QString value = QString::fromUtf16(text);
  // For example, u"a|b/c" becomes a, the segment separator, b, the item separator and c.
  value.replace(u'|', kSegmentSeparator);
  value.replace(u'/', kItemSeparator);
  return value;
}

TEST(PackedValue, GetValueAtIndexReadsItemsOrTheDefault) {
  struct Case {
    const char* name;
    const char16_t* value;
    int idx1, idx2;
    const char16_t* expected;
  };
  // For "item stops at segment end", segment 0 "a/x" has only two items, so (0,2) gives the
  // default and does not read on into "b/c".
  const Case cases[] = {
      {"plain value", u"abc", 0, 0, u"abc"},
      {"empty reads default", u"", 0, 0, u"D"},
      {"second segment", u"a|b|c", 1, 0, u"b"},
      {"item of a segment", u"a|b/c/d", 1, 2, u"d"},
      {"missing segment", u"a|b", 5, 0, u"D"},
      {"item stops at segment end", u"a/x|b/c", 0, 2, u"D"},
      {"empty item reads default", u"a//c", 0, 1, u"D"},
      {"first item of first segment", u"a/b|c", 0, 0, u"a"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(GetValueAtIndex(packed(c.value), c.idx1, c.idx2, u"D"), packed(c.expected));
  }
}

TEST(PackedValue, SetValueAtIndexAddsSeparatorsAndStoresDefaultsEmpty) {
  struct Case {
    const char* name;
    const char16_t* value;
    int idx1, idx2;
    const char16_t* set;
    KEYTYP_type type;
    const char16_t* expected;  // after OptimizeKeyString
    bool changed;
  };
  const auto S = KEYTYP_type::_strkey;
  const auto I = KEYTYP_type::_integerkey;
  const auto F = KEYTYP_type::_floatkey;
  // "(3,0) on empty" needs three segment separators before 5. "(0,2) emptied" leaves "a//", which
  // optimizes to "a". Setting the default "Y" stores an empty item, so "a|Y" becomes "a|" and then
  // "a". That counts as no change because the item already read as Y.
  const Case cases[] = {
      {"(3,0) on empty", u"", 3, 0, u"5", S, u"|||5", true},
      {"(0,2) on a", u"a", 0, 2, u"b", S, u"a//b", true},
      {"(0,2) emptied", u"a//b", 0, 2, u"", S, u"a", true},
      {"(0,1) on empty", u"", 0, 1, u"X", S, u"/X", true},
      {"item inside a middle segment", u"a|b|c", 1, 1, u"x", S, u"a|b/x|c", true},
      {"a stored default reads as empty: no change", u"a|Y", 1, 0, u"Y", S, u"a", false},
      {"default over default is no change", u"", 2, 0, u"Y", S, u"", false},
      {"same text is no change", u"a|b", 1, 0, u"b", S, u"a|b", false},
      {"integer 7 over 07 is no change", u"07", 0, 0, u"7", I, u"7", false},
      {"integer 8 over 07 changes", u"07", 0, 0, u"8", I, u"8", true},
      {"float 1.00000001 differs from 1", u"1", 0, 0, u"1.00000001", F, u"1.00000001", true},
      {"float 1.000000004 equals 1", u"1", 0, 0, u"1.000000004", F, u"1.000000004", false},
      {"string compares case-sensitively", u"a", 0, 0, u"A", S, u"A", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The fifth argument "Y" is the default. The new text is stored even when nothing changes, so
    // "07" becomes "7" with changed false. Integers compare as numbers. Floats count 1.00000001 as
    // different from 1 and 1.000000004 as equal to it.
    const PackedChange change =
        SetValueAtIndex(packed(c.value), c.idx1, c.idx2, QString::fromUtf16(c.set), u"Y", c.type);
    EXPECT_EQ(OptimizeKeyString(change.value), packed(c.expected));
    EXPECT_EQ(change.changed, c.changed);
    // For any set value other than the default, reading the same position gives it back, and an
    // empty set reads as the default "Y".
    if (QString::fromUtf16(c.set) != u"Y") {
      EXPECT_EQ(GetValueAtIndex(change.value, c.idx1, c.idx2, u"Y"),
                c.set[0] ? QString::fromUtf16(c.set) : QStringLiteral("Y"));
    }
  }
}

TEST(PackedValue, TruncateAtIndexCutsSegmentsAndItems) {
  struct Case {
    const char* name;
    const char16_t* value;
    int idx1, idx2;
    const char16_t* expected;
    bool changed;
  };
  const Case cases[] = {
      {"(0,0) leaves the value", u"a|b", 0, 0, u"a|b", false},
      {"(1,0) drops segment 1 on", u"a|b|c", 1, 0, u"a", true},
      {"(2,0) keeps two segments", u"a|b|c", 2, 0, u"a|b", true},
      {"segment beyond the end", u"a|b", 5, 0, u"a|b", false},
      {"(0,1) drops items and later segments", u"a/x/y|b", 0, 1, u"a", true},
      {"(1,2) in a middle segment", u"a|b/c/d|e", 1, 2, u"a|b/c", true},
      {"fewer items cuts at the segment end", u"a|b|c", 1, 3, u"a|b", true},
      {"fewer items in the last segment", u"a|b", 1, 3, u"a|b", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PackedChange change = TruncateAtIndex(packed(c.value), c.idx1, c.idx2);
    EXPECT_EQ(change.value, packed(c.expected));
    EXPECT_EQ(change.changed, c.changed);
  }
}

// Trace: the segments "a/b//", "c", "", "/" and "d" become "a/b", "c", "", "" and "d". Trailing
// item separators are stripped per segment, and empty segments stay unless they are trailing.
TEST(PackedValue, OptimizeKeyStringRemovesTrailingSeparators) {
  EXPECT_EQ(OptimizeKeyString(packed(u"a/b//|c||/|d")), packed(u"a/b|c|||d"));
  EXPECT_EQ(OptimizeKeyString(packed(u"x|/|")), u"x");
  // Leading item separators are kept: only trailing ones go.
  EXPECT_EQ(OptimizeKeyString(packed(u"//a")), packed(u"//a"));
  EXPECT_EQ(OptimizeKeyString(packed(u"|/|")), u"");
}

// "#" is doubled, and tab, CR and LF become "#" plus a two-digit decimal code (09, 13, 10).
// Integer and float keys are escaped the same way as strings, and each stored form reads back to
// the original.
TEST(PackedValue, EscapingRoundTripsEveryKeyType) {
  struct Case {
    const char* name;
    QString value;
    KEYTYP_type type;
    QString stored;
  };
  const Case cases[] = {
      {"line break in a string", QStringLiteral("a\r\nb"), KEYTYP_type::_strkey, QStringLiteral("a#13#10b")},
      {"hash doubled", QStringLiteral("50#"), KEYTYP_type::_strkey, QStringLiteral("50##")},
      {"tab", QStringLiteral("a\tb"), KEYTYP_type::_strkey, QStringLiteral("a#09b")},
      {"line break in an integer key", QStringLiteral("1\n2"), KEYTYP_type::_integerkey, QStringLiteral("1#102")},
      {"line break in a float key", QStringLiteral("1\r2"), KEYTYP_type::_floatkey, QStringLiteral("1#132")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(StringToIniFileString(c.value, c.type), c.stored);
    EXPECT_EQ(StringFromIniFileString(c.stored, c.type), c.value);
  }
}

TEST(PackedValue, ReadingUndoesEscapesAndNormalisesDecimalMarks) {
  struct Case {
    const char* name;
    const char16_t* stored;
    KEYTYP_type type;
    const char16_t* read;
  };
  // Only float keys turn "," and "'" into ".". "#xy" is no number and reads as a space, a lone
  // trailing "#" is dropped, "##" reads as "#" and "#65" reads as "A".
  const Case cases[] = {
      {"float comma", u"1,5", KEYTYP_type::_floatkey, u"1.5"},
      {"float apostrophe", u"1'5", KEYTYP_type::_floatkey, u"1.5"},
      {"string keeps comma", u"1,5", KEYTYP_type::_strkey, u"1,5"},
      {"code that is no number", u"a#xyb", KEYTYP_type::_strkey, u"a b"},
      {"hash at the end dropped", u"ab#", KEYTYP_type::_strkey, u"ab"},
      {"double hash", u"a##b", KEYTYP_type::_strkey, u"a#b"},
      {"code 65", u"#65", KEYTYP_type::_strkey, u"A"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(StringFromIniFileString(QString::fromUtf16(c.stored), c.type), QString::fromUtf16(c.read));
  }
}

}  // namespace
}  // namespace trg::core
