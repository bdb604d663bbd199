// Base64 (RFC 2045 alphabet, "=" padding, no line breaks) of texts, for the
// user names and passwords the web services want, and of files, for logos
// and certificates sent inline.
#pragma once

#include <QString>

#include <optional>

namespace trg::core {

// Base64 of the text's UTF-8 bytes.
QString Base64EncodeText(const QString& text);

// The text whose UTF-8 bytes the Base64 encodes; nothing when the input is
// not padded Base64 or the bytes are not UTF-8.
[[nodiscard]] std::optional<QString> Base64DecodeText(const QString& base64);

// A typed text (a login, a password) from its Base64: as Base64DecodeText,
// and nothing when the text holds control characters, which says that a
// raw text happened to read as Base64.
[[nodiscard]] std::optional<QString> Base64DecodeTypedText(const QString& base64);

// Base64 of the file's bytes; nothing when the file cannot be read.
[[nodiscard]] std::optional<QString> Base64OfFile(const QString& path);

}  // namespace trg::core
