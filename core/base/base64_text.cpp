/*
 * Converts texts to and from Base64 over their UTF-8 bytes, and files to Base64. Decoding is
 * strict: a length that is not a multiple of four, a bad character, or bytes that are not UTF-8
 * give nothing, and the typed-text variant also refuses control characters.
 */
#include "core/base/base64_text.h"

#include <QByteArray>
#include <QFile>
#include <QStringDecoder>

#include <algorithm>

namespace trg::core {

QString Base64EncodeText(const QString& text) { return QString::fromLatin1(text.toUtf8().toBase64()); }

std::optional<QString> Base64DecodeText(const QString& base64) {
  // Qt accepts missing padding and stray lengths; the services never send
  // those, so anything but whole quadruples is taken as damaged.
  if (base64.size() % 4 != 0) {
    return std::nullopt;
  }
  const auto result = QByteArray::fromBase64Encoding(base64.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
  if (result.decodingStatus != QByteArray::Base64DecodingStatus::Ok) {
    return std::nullopt;
  }
  // Stateless, so hasError covers everything in this one decode call, including a sequence cut off
  // at the end.
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString text = utf8.decode(result.decoded);
  if (utf8.hasError()) {
    return std::nullopt;
  }
  return text;
}

std::optional<QString> Base64DecodeTypedText(const QString& base64) {
  std::optional<QString> text = Base64DecodeText(base64);
  // Below 0x20 includes tab, line feed and carriage return, so a typed text holding any of them is
  // refused as well.
  if (text && std::any_of(text->begin(), text->end(), [](QChar ch) { return ch.unicode() < 0x20; })) {
    return std::nullopt;
  }
  return text;
}

std::optional<QString> Base64OfFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    return std::nullopt;
  }
  return QString::fromLatin1(file.readAll().toBase64());
}

}  // namespace trg::core
