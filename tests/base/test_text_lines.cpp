// Lines of a text file: CR LF, LF and CR alone each end one.
#include "core/base/text_lines.h"

#include <gtest/gtest.h>

namespace trg::core {
namespace {

TEST(TextLines, EveryLineEndEndsALine) {
  struct Case {
    const char* name;
    QString text;
    QStringList lines;
  };
  const Case cases[] = {
      {"CR LF", u"a\r\nb\r\n"_qs, {u"a"_qs, u"b"_qs}},
      {"LF", u"a\nb"_qs, {u"a"_qs, u"b"_qs}},
      {"CR alone", u"a\rb\r"_qs, {u"a"_qs, u"b"_qs}},
      {"mixed, with empty lines", u"a\r\r\nb\n\rc"_qs, {u"a"_qs, QString(), u"b"_qs, QString(), u"c"_qs}},
      {"LF CR is two ends", u"a\n\r"_qs, {u"a"_qs, QString()}},
      {"an empty text", QString(), {}},
      {"one end alone", u"\r\n"_qs, {QString()}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(TextLines(c.text), c.lines);
  }
}

// Long lines are passed over eight characters at a time: a line end at
// every place of such a run, and in the tail after the last whole run.
TEST(TextLines, AnEndIsFoundWhereverItStandsInALongLine) {
  for (const QString& end : {u"\n"_qs, u"\r"_qs, u"\r\n"_qs}) {
    for (qsizetype at = 0; at < 40; ++at) {
      SCOPED_TRACE(at);
      const QString text = QString(at, u'x') + end + u"tail"_qs;
      const LineEnd found = FindLineEnd(text, 0);
      EXPECT_EQ(found.end, at);
      EXPECT_EQ(found.next, at + end.size());
      EXPECT_EQ(FindLineEnd(text, found.next).end, text.size());
    }
  }
}

TEST(TextLines, LineNumberAtCountsEveryLineEnd) {
  const QString text = u"a\r\nb\rc\nd"_qs;
  EXPECT_EQ(LineNumberAt(text, 0), 1);
  EXPECT_EQ(LineNumberAt(text, text.indexOf(u'b')), 2);
  EXPECT_EQ(LineNumberAt(text, text.indexOf(u'c')), 3);
  EXPECT_EQ(LineNumberAt(text, text.indexOf(u'd')), 4);
}

}  // namespace
}  // namespace trg::core
