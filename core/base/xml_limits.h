// The shape every XML reader of the program accepts: nesting and attribute
// counts far beyond any real file are refused before a parser sees the
// document, since the parsers' time grows faster than the input with them.
// The readers are core/imports/swiss_import and core/federation (oesv_binding,
// oesv_data).
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

namespace trg::core {

inline constexpr int kMaxXmlDepth = 64;
inline constexpr int kMaxXmlAttributes = 1000;

struct XmlLimitFault {
  int line = 0;  // 1-based line of the element that goes beyond a limit
  QString text;  // what was refused, in English
};

// Nothing when no element is nested deeper than kMaxXmlDepth and none has
// more than kMaxXmlAttributes attributes; else the first such element. One
// pass over the input, so a hostile document costs no more than its size.
// Bytes in UTF-16 are recognised by their byte-order mark; others are read
// as an ASCII-compatible encoding. Malformed XML is left to the parser.
std::optional<XmlLimitFault> CheckXmlLimits(QByteArrayView bytes);
std::optional<XmlLimitFault> CheckXmlLimits(QStringView text);

}  // namespace trg::core
