// Memo lines in a page: simple formatting stays, nothing can run.
#include "core/lists/memo_markup.h"

#include <gtest/gtest.h>

namespace trg::core {
namespace {

struct MemoCase {
  const char* name;
  QString line;
  QString html;
};

// Kept tags come back lowercased with every attribute value in double quotes: <B> gives <b>,
// size=3 gives size="3", face='Arial' gives face="Arial", and <br/> gives <br>. On a kept tag a
// bad attribute is dropped and the tag stays: onclick on b, a style holding url(...), a value with
// a quote inside it. A tag that is not kept, or a link to a javascript: address even in mixed case
// after a blank, is escaped as text. Entities pass through, and only a bare & becomes &amp;,
// inside an href too.
TEST(MemoMarkup, KeepsSimpleFormattingAndEscapesTheRest) {
  const MemoCase cases[] = {
      {"plain text", u"Start 10:00 Uhr"_qs, u"Start 10:00 Uhr"_qs},
      {"bold, italic, underline, break", u"<B>a</B> <i>b</i> <u>c</u><br>"_qs, u"<b>a</b> <i>b</i> <u>c</u><br>"_qs},
      {"self-closing break", u"a<br/>b"_qs, u"a<br>b"_qs},
      {"font with colour and size", u"<font color=\"red\" size=3 face='Arial'>x</font>"_qs,
       u"<font color=\"red\" size=\"3\" face=\"Arial\">x</font>"_qs},
      {"span with a plain style", u"<span style=\"color:#FF0000; font-weight:bold\">x</span>"_qs,
       u"<span style=\"color:#FF0000; font-weight:bold\">x</span>"_qs},
      {"paragraph aligned", u"<p align=center>x</p>"_qs, u"<p align=\"center\">x</p>"_qs},
      {"a web link", u"<a href=\"https://example.org/r?a=1&b=2\" target=\"_blank\">Ergebnisse</a>"_qs,
       u"<a href=\"https://example.org/r?a=1&amp;b=2\" target=\"_blank\">Ergebnisse</a>"_qs},
      {"script", u"<script>alert(1)</script>"_qs, u"&lt;script&gt;alert(1)&lt;/script&gt;"_qs},
      {"event attribute dropped", u"<b onclick=\"alert(1)\">x</b>"_qs, u"<b>x</b>"_qs},
      {"event attribute on an image", u"<img src=x onerror=alert(1)>"_qs, u"&lt;img src=x onerror=alert(1)&gt;"_qs},
      {"javascript link", u"<a href=\"javascript:alert(1)\">x</a>"_qs,
       u"&lt;a href=\"javascript:alert(1)\"&gt;x</a>"_qs},
      {"javascript link in capitals with blanks", u"<a href=\" JaVaScRiPt:alert(1)\">x</a>"_qs,
       u"&lt;a href=\" JaVaScRiPt:alert(1)\"&gt;x</a>"_qs},
      {"style with a url", u"<span style=\"background:url(javascript:alert(1))\">x</span>"_qs, u"<span>x</span>"_qs},
      {"attribute breaking out of its quotes", u"<font color='x\" onmouseover=\"alert(1)'>y</font>"_qs,
       u"<font>y</font>"_qs},
      {"unclosed tag", u"<b class=\"x"_qs, u"&lt;b class=\"x"_qs},
      {"iframe", u"<iframe src=\"https://x\"></iframe>"_qs, u"&lt;iframe src=\"https://x\"&gt;&lt;/iframe&gt;"_qs},
      {"comment", u"<!-- x -->"_qs, u"&lt;!-- x --&gt;"_qs},
      {"entities stay, stray ampersands are escaped", u"M&ouml;we &#228; &amp; Tom & Jerry"_qs,
       u"M&ouml;we &#228; &amp; Tom &amp; Jerry"_qs},
      {"comparisons", u"1 < 2 > 0"_qs, u"1 &lt; 2 &gt; 0"_qs},
  };
  for (const MemoCase& row : cases) {
    // SCOPED_TRACE puts the case name into every failure message of this pass, so a failing row is
    // named.
    SCOPED_TRACE(row.name);
    // The whole string is compared, so an extra attribute, a changed quote or a missed escape all
    // fail.
    EXPECT_EQ(MemoLineHtml(row.line), row.html);
  }
}

}  // namespace
}  // namespace trg::core
