// A QR code of a short text (the live results' address), as a matrix of
// modules for a window to paint: a phone reaches the address in one scan.
#pragma once

#include <QString>

#include <vector>

namespace trg::core {

struct QrCode {
  int size = 0;            // modules per side; 0 when the text could not be encoded
  std::vector<bool> dark;  // row by row
  bool isDark(int x, int y) const { return dark[static_cast<std::size_t>(y * size + x)]; }
};

QrCode EncodeQrCode(const QString& text);

}  // namespace trg::core
