// Runs under the German locale pinned in test_main.cpp: decimal comma.
#include "core/base/value_text.h"

#include <gtest/gtest.h>

#include <optional>

namespace trg::core {
namespace {

// Blanks and control characters at either end are trimmed, and a sign is allowed. A decimal, an
// inner blank or a value past the 32-bit range gives back the default, here -1.
TEST(ValueText, TextToIntDefReadsTrimmedIntegersElseTheDefault) {
  struct Case {
    const char* name;
    const char* text;
    int expected;
  };
  const Case cases[] = {
      {"blanks around", " 12 ", 12},
      {"control characters around", "\t5\r\n", 5},
      {"negative", "-7", -7},
      {"plus sign", "+3", 3},
      {"decimal", "1.5", -1},
      {"empty", "", -1},
      {"sign only", "-", -1},
      {"inner blank", "1 2", -1},
      {"beyond 32 bits", "2147483648", -1},
      {"largest", "2147483647", 2147483647},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(TextToIntDef(QString::fromUtf8(c.text), -1), c.expected);
  }
}

// A nonzero result matches a 1-based position in the trimmed text: a is third in 12a and x first
// in x. The value keeps 99 until a reading succeeds.
TEST(ValueText, TryTextToIntGivesThePositionOfTheFault) {
  int value = 99;
  EXPECT_EQ(TryTextToInt(QStringLiteral("12a"), value), 3);
  EXPECT_EQ(TryTextToInt(QStringLiteral("  x"), value), 1);
  EXPECT_EQ(value, 99);
  EXPECT_EQ(TryTextToInt(QStringLiteral(" -40 "), value), 0);
  EXPECT_EQ(value, -40);
}

// One decimal mark is taken, either the dot or the locale's comma, also before an exponent. A
// second mark, nan, inf, overflow or trailing letters fail and leave the seed 42.0.
TEST(ValueText, TryTextToFloatAcceptsDotAndSystemSeparator) {
  struct Case {
    const char* name;
    const char* text;
    std::optional<double> expected;
  };
  const Case cases[] = {
      {"system comma", "1,5", 1.5},
      {"dot", "1.5", 1.5},
      {"digits only", "102", 102.0},
      {"two dots", "1.5.5", {}},
      {"blanks around", " 3 ", 3.0},
      {"exponent with comma", "-2,25e1", -22.5},
      {"leading point", ",5", 0.5},
      {"two commas", "1,5,5", {}},
      {"comma and dot", "1,5.5", {}},
      {"nan", "nan", {}},
      {"inf", "inf", {}},
      {"overflow", "1e999", {}},
      {"empty", "", {}},
      {"bare exponent", "1e", {}},
      {"letters after", "1.5kn", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    double value = 42.0;
    const int fault = TryTextToFloat(QString::fromUtf8(c.text), value);
    if (c.expected) {
      EXPECT_EQ(fault, 0);
      EXPECT_DOUBLE_EQ(value, *c.expected);
    } else {
      EXPECT_NE(fault, 0);
      EXPECT_EQ(value, 42.0) << "a failed reading leaves the value";
    }
  }
  double ignored = 0;
  // In 1,5,5 the second comma stands at position 4.
  EXPECT_EQ(TryTextToFloat(QStringLiteral("1,5,5"), ignored), 4) << "the second separator is the fault";
}

// 1e39 lies above the largest float, about 3.4e38, so it fails even though a double could hold it,
// and the value stays 0.25.
TEST(ValueText, TryTextToSingleRejectsWhatFloatCannotHold) {
  float value = 1.0f;
  EXPECT_EQ(TryTextToSingle(QStringLiteral("0,25"), value), 0);
  EXPECT_EQ(value, 0.25f);
  EXPECT_NE(TryTextToSingle(QStringLiteral("1e39"), value), 0);
  EXPECT_EQ(value, 0.25f);
}

// Only a trimmed upper-case Y or N gives 0; anything else gives 1 and leaves the flag true.
TEST(ValueText, TryTextToYNReadsOnlyYAndN) {
  struct Case {
    const char* name;
    const char* text;
    int result;
    bool flag;  // the flag starts as true
  };
  const Case cases[] = {
      {"Y", " Y ", 0, true},   {"N", "N", 0, false},   {"lower case", "n", 1, true},
      {"word", "No", 1, true}, {"empty", "", 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bool flag = true;
    EXPECT_EQ(TryTextToYN(QString::fromUtf8(c.text), flag), c.result);
    EXPECT_EQ(flag, c.flag);
  }
}

// A single dot becomes the comma; text with both marks or with several dots is left alone, and
// blank text becomes 0.
TEST(ValueText, NumberTextToLocalConvertsTheOneDecimalMark) {
  struct Case {
    const char* name;
    const char* text;
    const char* expected;
  };
  const Case cases[] = {
      {"dot becomes comma", "1.5", "1,5"},
      {"comma stays", "1,5", "1,5"},
      {"integer", " 2 ", "2"},
      {"empty is zero", "", "0"},
      {"blank is zero", "  ", "0"},
      {"both marks unchanged", "1.000,5", "1.000,5"},
      {"several dots unchanged", "1.2.3", "1.2.3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(NumberTextToLocal(QString::fromUtf8(c.text)), QString::fromUtf8(c.expected));
  }
}

// 0.125 is exact in binary and rounds up to 0,13, while 2.675 is held as slightly less and gives
// 2,67. Halves go away from zero, a result that rounds to zero loses its minus, and width only
// pads on the left.
TEST(ValueText, FloatToLocalTextRoundsTheDecimalValueOfTheDouble) {
  struct Case {
    const char* name;
    double value;
    int width;
    int decimals;
    const char* expected;
  };
  const Case cases[] = {
      {"exact half rounds up", 0.125, 0, 2, "0,13"},
      {"2.675 is stored below the half", 2.675, 0, 2, "2,67"},
      {"half away from zero", -1.5, 0, 0, "-2"},
      {"carry into integer part", 9.5, 0, 0, "10"},
      {"carry through nines", 99.996, 0, 2, "100,00"},
      {"tiny negative has no sign", -0.001, 0, 2, "0,00"},
      {"negative with decimals", -3.14159, 0, 3, "-3,142"},
      {"padded to width", 3.14159, 8, 3, "   3,142"},
      {"width is a minimum", 12345.6, 3, 1, "12345,6"},
      {"zero decimals", 7.0, 3, 0, "  7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FloatToLocalText(c.value, c.width, c.decimals), QString::fromUtf8(c.expected));
  }
}

// Zero padding is a minimum width for numbers, but PadRightToWidth cuts or pads text to exactly
// the width. RemoveBlanks drops every blank, while TrimControl drops only those at the ends.
TEST(ValueText, PaddingAndBlanks) {
  EXPECT_EQ(IntToZeroPadded(7, 3), u"007");
  EXPECT_EQ(IntToZeroPadded(1234, 2), u"1234");
  EXPECT_EQ(IntToZeroPadded(0, 1), u"0");
  EXPECT_EQ(PadRightToWidth(5, QStringLiteral("abc")), u"abc  ");
  EXPECT_EQ(PadRightToWidth(2, QStringLiteral("abc")), u"ab");
  EXPECT_EQ(PadRightToWidth(0, QStringLiteral("abc")), u"");
  EXPECT_EQ(RemoveBlanks(QStringLiteral(" G ER  1 ")), u"GER1");
  EXPECT_EQ(TrimControl(QStringLiteral("\t x y \r\n")), u"x y");
}

// The colour is read as 0x00BBGGRR: the lowest byte is written first, as red, each byte as two
// upper-case hex digits, and the top byte is ignored.
TEST(ValueText, ColorToHtmlWritesRedFromTheLowestByte) {
  struct Case {
    const char* name;
    std::uint32_t colour;
    const char* expected;
  };
  const Case cases[] = {
      {"red", 0x0000FF, "#FF0000"},
      {"blue", 0xFF0000, "#0000FF"},
      {"mixed, upper-case hex", 0x00C0B0A0, "#A0B0C0"},
      {"small bytes keep two digits", 0x010203, "#030201"},
      {"top byte ignored", 0xFF000000, "#000000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ColorToHtml(c.colour), QString::fromUtf8(c.expected));
  }
}

}  // namespace
}  // namespace trg::core
