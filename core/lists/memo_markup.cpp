#include "core/lists/memo_markup.h"

#include "core/base/html_text.h"

#include <QRegularExpression>

#include <optional>

// A memo line is read as text with tags in it. A tag is taken only when it
// is one of the allowed ones and parses completely; it is then written anew
// from its name and its allowed attributes, so nothing of the original tag
// text reaches the page unchecked.

namespace trg::core {
namespace {

struct AllowedTag {
  QStringView name;
  std::initializer_list<QStringView> attributes;
};
const AllowedTag kAllowedTags[] = {
    {u"b", {}},
    {u"i", {}},
    {u"u", {}},
    {u"br", {}},
    {u"p", {u"align", u"style"}},
    {u"span", {u"style"}},
    {u"font", {u"color", u"size", u"face"}},
    {u"a", {u"href", u"target"}},
};

const AllowedTag* allowedTag(const QString& name) {
  for (const AllowedTag& tag : kAllowedTags) {
    if (tag.name.compare(name, Qt::CaseInsensitive) == 0) {
      return &tag;
    }
  }
  return nullptr;
}

bool attributeAllowed(const AllowedTag& tag, const QString& name) {
  for (QStringView allowed : tag.attributes) {
    if (allowed.compare(name, Qt::CaseInsensitive) == 0) {
      return true;
    }
  }
  return false;
}

// Values that cannot carry script: links only to the web, styles only of
// plain words, numbers and colours (no "url(", no "expression(").
bool valueAllowed(const QString& attribute, const QString& value) {
  if (attribute.compare(u"href", Qt::CaseInsensitive) == 0) {
    static const QRegularExpression web(QStringLiteral(R"(^https?://[^\s]+$)"),
                                        QRegularExpression::CaseInsensitiveOption);
    return web.match(value.trimmed()).hasMatch();
  }
  static const QRegularExpression plain(QStringLiteral(R"(^[\w\s#%.,:;\-]*$)"));
  return plain.match(value).hasMatch();
}

struct ParsedTag {
  QString html;       // the rebuilt tag
  qsizetype end = 0;  // index after ">"
};

// The tag starting at `start` ("<"), when it is allowed and well formed.
std::optional<ParsedTag> parseTag(const QString& line, qsizetype start) {
  qsizetype i = start + 1;
  const bool closing = i < line.size() && line[i] == u'/';
  if (closing) {
    ++i;
  }
  const qsizetype nameStart = i;
  while (i < line.size() && line[i].isLetter()) {
    ++i;
  }
  const AllowedTag* tag = allowedTag(line.mid(nameStart, i - nameStart));
  if (tag == nullptr) {
    return std::nullopt;
  }
  QString html = (closing ? QStringLiteral("</") : QStringLiteral("<")) + tag->name.toString();
  while (i < line.size()) {
    while (i < line.size() && line[i].isSpace()) {
      ++i;
    }
    if (i < line.size() && line[i] == u'/' && i + 1 < line.size() && line[i + 1] == u'>') {
      ++i;
    }
    if (i < line.size() && line[i] == u'>') {
      return ParsedTag{html + u'>', i + 1};
    }
    const qsizetype attributeStart = i;
    while (i < line.size() && (line[i].isLetterOrNumber() || line[i] == u'-' || line[i] == u'_')) {
      ++i;
    }
    if (i == attributeStart || closing) {
      return std::nullopt;
    }
    const QString attribute = line.mid(attributeStart, i - attributeStart);
    QString value;
    bool hasValue = false;
    if (i < line.size() && line[i] == u'=') {
      ++i;
      hasValue = true;
      if (i < line.size() && (line[i] == u'"' || line[i] == u'\'')) {
        const QChar quote = line[i];
        const qsizetype close = line.indexOf(quote, i + 1);
        if (close < 0) {
          return std::nullopt;
        }
        value = line.mid(i + 1, close - i - 1);
        i = close + 1;
      } else {
        const qsizetype valueStart = i;
        while (i < line.size() && !line[i].isSpace() && line[i] != u'>') {
          ++i;
        }
        value = line.mid(valueStart, i - valueStart);
      }
    }
    // A link that goes anywhere but the web is no link.
    if (attribute.compare(u"href", Qt::CaseInsensitive) == 0 && !valueAllowed(attribute, value)) {
      return std::nullopt;
    }
    if (hasValue && attributeAllowed(*tag, attribute) && valueAllowed(attribute, value)) {
      html += u' ' + attribute.toLower() + QStringLiteral("=\"") + HtmlEscape(value) + u'"';
    }
  }
  return std::nullopt;
}

// "&" that starts an entity ("&auml;", "&#228;", "&#xE4;") stays.
bool startsEntity(const QString& line, qsizetype at) {
  static const QRegularExpression entity(
      QStringLiteral(R"(&(#\d{1,7}|#[xX][0-9a-fA-F]{1,6}|[A-Za-z][A-Za-z0-9]{1,31});)"));
  return entity.match(line, at, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption)
      .hasMatch();
}

}  // namespace

QString MemoLineHtml(const QString& line) {
  QString html;
  html.reserve(line.size());
  qsizetype i = 0;
  while (i < line.size()) {
    const QChar ch = line[i];
    if (ch == u'<') {
      if (const std::optional<ParsedTag> tag = parseTag(line, i)) {
        html += tag->html;
        i = tag->end;
        continue;
      }
      html += u"&lt;";
    } else if (ch == u'>') {
      html += u"&gt;";
    } else if (ch == u'&' && !startsEntity(line, i)) {
      html += u"&amp;";
    } else {
      html += ch;
    }
    ++i;
  }
  return html;
}

}  // namespace trg::core
