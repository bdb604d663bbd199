/*
 * Checks that a filter made of "description|patterns" pairs becomes Qt name filters and a default
 * suffix.
 */
#include "core/app/file_filter.h"

#include <gtest/gtest.h>

namespace trg::core {
namespace {

// Each description is kept. A ";" between patterns inside its parentheses becomes a blank, while a
// ";" in the description's own text stays. The suffix comes from the first pattern's extension,
// and *.* gives none. A lone description with no "|" is kept as it is.
TEST(DialogFilter, WindowFiltersBecomeQtFilters) {
  struct Case {
    const char* name;
    QString filter;
    QStringList nameFilters;
    QString suffix;
  };
  const Case cases[] = {
      {"pairs with ; patterns",
       u"All (*.jpg;*.jpeg)|*.jpg;*.jpeg|JPEG (*.jpg)|*.jpg"_qs,
       {u"All (*.jpg *.jpeg)"_qs, u"JPEG (*.jpg)"_qs},
       u"jpg"_qs},
      {"regatta files", u"TALVO ng (*.trg)|*.trg"_qs, {u"TALVO ng (*.trg)"_qs}, u"trg"_qs},
      {"html page", u"WEB; html (*.html)|*.html"_qs, {u"WEB; html (*.html)"_qs}, u"html"_qs},
      {"description only", u"Regattadateien (*.trg)"_qs, {u"Regattadateien (*.trg)"_qs}, u"trg"_qs},
      {"any file", u"Alle Dateien (*.*)|*.*"_qs, {u"Alle Dateien (*.*)"_qs}, QString()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const DialogFilter filter = DialogFilterOf(c.filter);
    EXPECT_EQ(filter.nameFilters, c.nameFilters);
    EXPECT_EQ(filter.defaultSuffix, c.suffix);
  }
}

}  // namespace
}  // namespace trg::core
