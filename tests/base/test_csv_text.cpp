// CSV cells: formulas defused, values left alone, separators quoted.
#include "core/base/csv_text.h"

#include <gtest/gtest.h>

namespace trg::core {
namespace {

// One row gives the text, the file's separator and the exact cell CsvField must write.
struct CellCase {
  const char* name;
  QString text;
  QChar separator;
  QString cell;
};

TEST(CsvText, TextThatWouldRunIsDefusedAndSeparatorsAreQuoted) {
  // A leading '=', '+', '-' or '@' gets an apostrophe unless the cell reads as a number or time
  // ("-3", "+1,50", "-00:05:00") or is a lone "-"; "+43 660 1234" has blanks, so it is guarded.
  // Quoting happens only for the active separator, a quote or a line end, with quotes doubled; the
  // apostrophe is added first, so it ends up inside the quotes.
  const CellCase cases[] = {
      {"a formula", u"=HYPERLINK(\"http://x\")"_qs, u';', u"\"'=HYPERLINK(\"\"http://x\"\")\""_qs},
      {"plus", u"+43 660 1234"_qs, u';', u"'+43 660 1234"_qs},
      {"minus before text", u"-2+3"_qs, u';', u"'-2+3"_qs},
      {"at", u"@SUM(A1)"_qs, u';', u"'@SUM(A1)"_qs},
      {"a negative number stays", u"-3"_qs, u';', u"-3"_qs},
      {"a decimal with comma stays", u"+1,50"_qs, u';', u"+1,50"_qs},
      {"a negative time stays", u"-00:05:00"_qs, u';', u"-00:05:00"_qs},
      {"the bare dash of a list stays", u"-"_qs, u';', u"-"_qs},
      {"plain text stays", u"Jörg Huber"_qs, u';', u"Jörg Huber"_qs},
      {"empty stays", QString(), u';', QString()},
      {"the list separator is quoted", u"A;B"_qs, u';', u"\"A;B\""_qs},
      {"a comma only where it separates", u"A,B"_qs, u';', u"A,B"_qs},
      {"comma file", u"A,B"_qs, u',', u"\"A,B\""_qs},
      {"quotes doubled", u"say \"hi\""_qs, u',', u"\"say \"\"hi\"\"\""_qs},
      {"line end quoted", u"a\nb"_qs, u',', u"\"a\nb\""_qs},
      {"guarded and quoted", u"=1;2"_qs, u';', u"\"'=1;2\""_qs},
  };
  for (const CellCase& row : cases) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(CsvField(row.text, row.separator), row.cell);
  }
}

}  // namespace
}  // namespace trg::core
