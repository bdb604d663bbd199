/*
 * Replaces the four characters HTML reads as markup or as an attribute's end with entities, and
 * returns the text unchanged when none of them occurs.
 */
#include "core/lists/html_data_text.h"

#include <algorithm>

namespace trg::core {

QString HtmlDataText(const QString& text) {
  const auto special = [](QChar ch) { return ch == u'&' || ch == u'<' || ch == u'>' || ch == u'"'; };
  // In the common case, with no special character, the input is returned without building a new
  // string.
  if (std::none_of(text.cbegin(), text.cend(), special)) {
    return text;
  }
  QString result;
  result.reserve(text.size());
  for (const QChar ch : text) {
    switch (ch.unicode()) {
      case u'&':
        result += u"&amp;";
        break;
      case u'<':
        result += u"&lt;";
        break;
      case u'>':
        result += u"&gt;";
        break;
      case u'"':
        result += u"&quot;";
        break;
      default:
        result += ch;
    }
  }
  return result;
}

}  // namespace trg::core
