// The shape limits every XML reader applies before its parser sees a
// document: depth and attribute counts, found in one pass over the markup.
#include "core/base/xml_limits.h"

#include <QStringEncoder>

#include <gtest/gtest.h>

namespace trg::core {
namespace {

// One chain of elements depth levels deep, so every opening tag comes before any closing one.
QByteArray nested(int depth, const QByteArray& inner = "x") {
  return QByteArray("<a>").repeated(depth) + inner + QByteArray("</a>").repeated(depth);
}

// One empty element e with count attributes a0, a1 and so on, each set to value.
QByteArray withAttributes(int count, const QByteArray& value = "1") {
  QByteArray element = "<e";
  for (int i = 0; i < count; ++i) {
    element += " a" + QByteArray::number(i) + "=\"" + value + "\"";
  }
  return element + "/>";
}

// Up to 64 levels and up to 1000 attributes on one element pass; beyond either, the fault gives
// the line of the offending markup. Siblings, self-closing elements and tags inside comments,
// CDATA, processing instructions, an internal subset or attribute values add no depth.
TEST(XmlLimits, DepthAndAttributesBeyondTheLimitsAreRefusedWithTheirLine) {
  struct Case {
    const char* name;
    QByteArray bytes;
    int line;  // 0: accepted
    const char* text;
  };
  const Case cases[] = {
      {"a plain document", "<?xml version=\"1.0\"?>\n<r><a b=\"1\">t</a></r>", 0, ""},
      {"64 levels", nested(64), 0, ""},
      {"65 levels", "<?xml version=\"1.0\"?>\n" + nested(65), 2, "nested deeper than 64"},
      {"100,000 levels", nested(100000), 1, "nested deeper than 64"},
      {"siblings do not add up", "<r>" + QByteArray("<a>x</a>").repeated(10000) + "</r>", 0, ""},
      {"empty elements open no level", "<r>" + QByteArray("<a/><b />").repeated(100) + nested(63) + "</r>", 0, ""},
      {"markup in comments, CDATA and instructions is text",
       "<r><!-- <a><a> --><![CDATA[<a><a><a>]]><?pi <a> ?>" + nested(63) + "</r>", 0, ""},
      {"a document type with an internal subset", "<!DOCTYPE r [<!ELEMENT r ANY>]>\n" + nested(64), 0, ""},
      {"1,000 attributes", withAttributes(1000), 0, ""},
      {"1,001 attributes", "<r>\n\n" + withAttributes(1001) + "</r>", 3, "more than 1000 attributes"},
      {"\"=\" inside values counts no attribute", withAttributes(1000, "a=b='c'"), 0, ""},
      {"a \">\" inside a value ends no tag", "<r a=\"<b><b>\">" + nested(63) + "</r>", 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<XmlLimitFault> fault = CheckXmlLimits(QByteArrayView(c.bytes));
    if (c.line == 0) {
      // The message is only built when the expectation fails, which is when a fault is present.
      EXPECT_FALSE(fault.has_value()) << fault->text.toStdString();
      continue;
    }
    ASSERT_TRUE(fault.has_value());
    EXPECT_EQ(fault->line, c.line);
    EXPECT_TRUE(fault->text.contains(QString::fromUtf8(c.text))) << fault->text.toStdString();
  }
}

// The same depth check applies to a QStringView and to UTF-16 bytes in either byte order with a
// byte order mark.
TEST(XmlLimits, TextAndUtf16BytesAreJudgedAlike) {
  const QString deep = QString::fromLatin1(nested(65));
  EXPECT_TRUE(CheckXmlLimits(QStringView(deep)).has_value());
  EXPECT_FALSE(CheckXmlLimits(QStringView(QString::fromLatin1(nested(64)))).has_value());
  for (const auto encoding : {QStringEncoder::Utf16LE, QStringEncoder::Utf16BE}) {
    SCOPED_TRACE(static_cast<int>(encoding));
    QStringEncoder encoder(encoding, QStringEncoder::Flag::WriteBom);
    const QByteArray bytes = encoder(deep);
    EXPECT_TRUE(CheckXmlLimits(QByteArrayView(bytes)).has_value());
  }
}

}  // namespace
}  // namespace trg::core
