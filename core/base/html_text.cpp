/*
 * Rewrites user text for HTML and XML output through small character-to-entity tables. HtmlEscape
 * and UmlautsToHtmlEntities each return the text without a copy when nothing would change, and
 * XmlEscape adds the removal of control characters to HtmlEscape.
 */
#include "core/base/html_text.h"

#include <algorithm>
#include <array>

namespace trg::core {
namespace {

struct Replacement {
  QChar from;
  const char16_t* to;
};

// Builds the result one character at a time, looking each one up in `table` by linear search; a
// character not in the table is kept as it is.
QString replaceEach(const QString& text, const auto& table) {
  QString result;
  result.reserve(text.size());
  for (const QChar ch : text) {
    const auto found = std::find_if(table.begin(), table.end(), [ch](const Replacement& r) { return r.from == ch; });
    if (found == table.end()) {
      result += ch;
    } else {
      result += QStringView(found->to);
    }
  }
  return result;
}

constexpr std::array<Replacement, 7> kUmlautEntities = {{
    {QChar(0x00E4), u"&auml;"},
    {QChar(0x00C4), u"&Auml;"},
    {QChar(0x00FC), u"&uuml;"},
    {QChar(0x00DC), u"&Uuml;"},
    {QChar(0x00F6), u"&ouml;"},
    {QChar(0x00D6), u"&Ouml;"},
    {QChar(0x00DF), u"&szlig;"},
}};

constexpr std::array<Replacement, 4> kMarkupEntities = {{
    {QChar(u'&'), u"&amp;"},
    {QChar(u'<'), u"&lt;"},
    {QChar(u'>'), u"&gt;"},
    {QChar(u'"'), u"&quot;"},
}};

}  // namespace

QString UmlautsToHtmlEntities(const QString& text, int mode) {
  // Most texts are plain ASCII: they stay as they are, without a copy.
  const bool ascii = std::all_of(text.cbegin(), text.cend(), [](QChar ch) { return ch.unicode() < 0x80; });
  // Non-ASCII text without umlauts is still scanned and copied, and comes back with the same
  // characters.
  return mode > 0 || ascii ? text : replaceEach(text, kUmlautEntities);
}

QString HtmlEscape(const QString& text) {
  // Most texts hold no markup character: they stay as they are, without a copy.
  const auto special = [](QChar ch) {
    return std::any_of(kMarkupEntities.begin(), kMarkupEntities.end(),
                       [ch](const Replacement& r) { return r.from == ch; });
  };
  return std::none_of(text.cbegin(), text.cend(), special) ? text : replaceEach(text, kMarkupEntities);
}

QString XmlEscape(const QString& text) {
  QString result = HtmlEscape(text);
  // Escaping adds no control characters, so removing them afterwards drops only the ones the text
  // itself held.
  result.removeIf([](QChar ch) { return ch.unicode() < 0x20 && ch != u'\t' && ch != u'\n' && ch != u'\r'; });
  return result;
}

QString ErrorLinkHtml(const QString& message) {
  const qsizetype close = message.indexOf(u']');
  if (close < 0) {
    return QString();
  }
  // For "[E:12] Bad file" the link target ends in "#[E:12]" and the link text reads "ERROR: [E:12]
  // Bad file".
  return QStringLiteral("<address><a href=\"documentation/errors.html#") + message.left(close + 1) +
         QStringLiteral("\" target=\"_blank\">ERROR: ") + message + QStringLiteral("</a></address>");
}

}  // namespace trg::core
