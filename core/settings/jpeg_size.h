// The picture size of a JPEG file, read from its frame header without
// decoding it; the logo dialog (gui/settings/trg_Logos) takes a logo's
// width and height from it.
#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

#include <optional>

namespace trg::core {

// Width and height from the first baseline or extended frame header (0xC0,
// 0xC1). Nothing for a file that is missing, not a JPEG, truncated before
// that header, or only has progressive or other frame headers.
std::optional<QSize> JpegPictureSize(const QString& path);
std::optional<QSize> JpegPictureSize(const QByteArray& bytes);

}  // namespace trg::core
