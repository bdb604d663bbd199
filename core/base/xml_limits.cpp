// A scan of the markup alone: comments, CDATA sections, processing
// instructions and the document type are stepped over, a start tag counts
// its "=" outside quoted values as attributes and opens a level unless it
// closes itself, an end tag closes one. Well-formed XML is judged exactly;
// for anything else the parser that follows reports the fault.
#include "core/base/xml_limits.h"

#include <QStringDecoder>

#include <algorithm>
#include <type_traits>

namespace trg::core {
namespace {

// Scans either raw bytes (QByteArrayView, one byte per unit) or UTF-16 units through the same
// code; run() makes one forward pass with the cursor at_, while line_ counts newlines for fault
// reports and depth_ counts open elements.
template <typename Text>
class MarkupScan {
 public:
  explicit MarkupScan(const Text& text) : text_(text) {}

  // The order of the tests matters: "<!--" and "<![CDATA[" must be tried before the general "<!",
  // and "</" before a start tag. The line is taken before skipping, so a fault names the line
  // where the tag begins.
  std::optional<XmlLimitFault> run() {
    while (at_ < size()) {
      if (ch(at_) != u'<') {
        step();
        continue;
      }
      const int line = line_;
      if (startsWith(u"<!--")) {
        skipPast(u"-->");
      } else if (startsWith(u"<![CDATA[")) {
        skipPast(u"]]>");
      } else if (startsWith(u"<?")) {
        skipPast(u"?>");
      } else if (startsWith(u"<!")) {
        skipDeclaration();
      } else if (startsWith(u"</")) {
        skipPast(u">");
        // Clamped at zero, so stray end tags cannot push depth below zero and let deeper nesting
        // pass the limit later.
        depth_ = depth_ > 0 ? depth_ - 1 : 0;
      } else if (auto fault = startTag(line)) {
        return fault;
      }
    }
    return std::nullopt;
  }

 private:
  qsizetype size() const { return static_cast<qsizetype>(text_.size()); }
  char16_t ch(qsizetype i) const {
    if constexpr (std::is_same_v<Text, QByteArrayView>) {
      // Cast through unsigned char so bytes above 0x7F give 0x80..0xFF and never compare equal to
      // an ASCII markup character.
      return static_cast<unsigned char>(text_[i]);
    } else {
      return text_[i];
    }
  }

  // Every move that can cross a newline goes through here, which keeps line_ in step with at_.
  void step() {
    if (ch(at_) == u'\n') {
      ++line_;
    }
    ++at_;
  }

  bool startsWith(QStringView marker) const {
    if (size() - at_ < marker.size()) {
      return false;
    }
    for (qsizetype i = 0; i < marker.size(); ++i) {
      if (ch(at_ + i) != marker[i].unicode()) {
        return false;
      }
    }
    return true;
  }

  // Stops at the start of the marker, then jumps over it; when the marker never comes, at_ reaches
  // the end and the min keeps it there, so run() ends.
  void skipPast(QStringView marker) {
    while (at_ < size() && !startsWith(marker)) {
      step();
    }
    at_ = std::min(size(), at_ + marker.size());
  }

  // "<!DOCTYPE ...>" with an internal subset in brackets.
  void skipDeclaration() {
    int brackets = 0;
    char16_t quote = 0;
    for (step(); at_ < size(); step()) {
      const char16_t c = ch(at_);
      if (quote != 0) {
        quote = c == quote ? 0 : quote;
      } else if (c == u'"' || c == u'\'') {
        quote = c;
      } else if (c == u'[') {
        ++brackets;
      } else if (c == u']') {
        --brackets;
      } else if (c == u'>' && brackets <= 0) {
        step();
        return;
      }
    }
  }

  // Each "=" outside quotes counts as one attribute, so the fault comes at the 1001st. `last`
  // holds the last non-blank character before ">", so "<a x='1' />" leaves "/" and opens no level;
  // the 65th open level fails.
  std::optional<XmlLimitFault> startTag(int line) {
    int attributes = 0;
    char16_t quote = 0;
    char16_t last = 0;
    for (step(); at_ < size(); step()) {
      const char16_t c = ch(at_);
      if (quote != 0) {
        quote = c == quote ? 0 : quote;
        continue;
      }
      if (c == u'"' || c == u'\'') {
        quote = c;
      } else if (c == u'=' && ++attributes > kMaxXmlAttributes) {
        return XmlLimitFault{line, QStringLiteral("an element has more than %1 attributes").arg(kMaxXmlAttributes)};
      } else if (c == u'>') {
        step();
        break;
      }
      if (c != u' ' && c != u'\t' && c != u'\r' && c != u'\n') {
        last = c;
      }
    }
    if (last != u'/' && ++depth_ > kMaxXmlDepth) {
      return XmlLimitFault{line, QStringLiteral("elements are nested deeper than %1 levels").arg(kMaxXmlDepth)};
    }
    return std::nullopt;
  }

  // Held by reference, so the scanned object must outlive the scan.
  const Text& text_;
  qsizetype at_ = 0;
  int line_ = 1;
  int depth_ = 0;
};

// QStringView hands out QChar; the scan wants code units.
struct Utf16Units {
  QStringView text;
  qsizetype size() const { return text.size(); }
  char16_t operator[](qsizetype i) const { return text[i].unicode(); }
};

}  // namespace

// A leading "\xFF\xFE" means little-endian UTF-16 and "\xFE\xFF" big-endian; the mark is dropped
// and the rest decoded. Other input is scanned byte by byte, where UTF-8 multi-byte sequences
// never contain ASCII markup bytes.
std::optional<XmlLimitFault> CheckXmlLimits(QByteArrayView bytes) {
  if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
    QStringDecoder decoder(bytes.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
    const QString text = decoder(bytes.sliced(2));
    return CheckXmlLimits(QStringView(text));
  }
  return MarkupScan<QByteArrayView>(bytes).run();
}

std::optional<XmlLimitFault> CheckXmlLimits(QStringView text) {
  const Utf16Units units{text};
  return MarkupScan<Utf16Units>(units).run();
}

}  // namespace trg::core
