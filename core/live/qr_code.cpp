#include "core/live/qr_code.h"

#include <qrencode.h>

namespace trg::core {

QrCode EncodeQrCode(const QString& text) {
  const QByteArray bytes = text.toUtf8();
  // Level M survives a smudged screen or print; version 0 lets the library
  // take the smallest that fits.
  QRcode* code = QRcode_encodeString(bytes.constData(), 0, QR_ECLEVEL_M, QR_MODE_8, 1);
  QrCode result;
  if (code == nullptr) {
    return result;
  }
  result.size = code->width;
  result.dark.resize(static_cast<std::size_t>(code->width) * static_cast<std::size_t>(code->width));
  for (std::size_t i = 0; i < result.dark.size(); ++i) {
    result.dark[i] = (code->data[i] & 1) != 0;  // bit 0: a dark module
  }
  QRcode_free(code);
  return result;
}

}  // namespace trg::core
