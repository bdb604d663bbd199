/*
 * Finds a JPEG's width and height by walking its markers after the start-of-image pair. Fill bytes
 * are skipped, and standalone markers carry no length. Every other segment is skipped by its
 * length word until a 0xC0 or 0xC1 frame header gives the size. A file and an in-memory buffer are
 * both read through the same walk.
 */
#include "core/settings/jpeg_size.h"

#include <QBuffer>
#include <QFile>

namespace trg::core {
namespace {

// Reads markers one after the other; every step consumes at least one byte,
// and a segment length below 2 ends the walk, so any input ends.
class MarkerReader {
 public:
  explicit MarkerReader(QIODevice& device) : device_(device) {}

  std::optional<int> byte() {
    char c = 0;
    if (!device_.getChar(&c)) {
      return std::nullopt;
    }
    return static_cast<unsigned char>(c);
  }
  std::optional<int> word() {
    const std::optional<int> high = byte();
    const std::optional<int> low = byte();
    if (!high || !low) {
      return std::nullopt;
    }
    // The word is big-endian: the high byte comes first.
    return *high << 8 | *low;
  }
  bool skip(qint64 count) { return device_.skip(count) == count; }

 private:
  QIODevice& device_;
};

std::optional<QSize> readSize(QIODevice& device) {
  MarkerReader in(device);
  // Input that does not begin with 0xFF 0xD8 is not taken as a JPEG.
  if (in.byte() != 0xFF || in.byte() != 0xD8) {
    return std::nullopt;
  }
  std::optional<int> next = in.byte();
  // The walk ends without a size as soon as the byte after a segment is not 0xFF.
  while (next == 0xFF) {
    std::optional<int> marker = in.byte();
    while (marker == 0xFF) {  // fill bytes
      marker = in.byte();
    }
    if (!marker) {
      return std::nullopt;
    }
    if (*marker == 0xC0 || *marker == 0xC1) {
      // The frame header's two-byte length and one following byte are skipped. Height comes before
      // width.
      if (!in.skip(3)) {
        return std::nullopt;
      }
      const std::optional<int> height = in.word();
      const std::optional<int> width = in.word();
      if (!height || !width) {
        return std::nullopt;
      }
      return QSize(*width, *height);
    }
    if (*marker == 0x01 || (*marker >= 0xD0 && *marker <= 0xD7)) {
      next = in.byte();
      continue;
    }
    const std::optional<int> length = in.word();
    // A length below 2 would not cover its own two bytes, so it ends the walk rather than stepping
    // backwards.
    if (!length || *length < 2 || !in.skip(*length - 2)) {
      return std::nullopt;
    }
    next = in.byte();
  }
  return std::nullopt;
}

}  // namespace

std::optional<QSize> JpegPictureSize(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    return std::nullopt;
  }
  return readSize(file);
}

std::optional<QSize> JpegPictureSize(const QByteArray& bytes) {
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  return readSize(buffer);
}

}  // namespace trg::core
