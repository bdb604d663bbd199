// Single-byte code pages: Windows-1252 (the regatta file and trg.ini) and
// DOS 850 (ORC certificate files). Tables live in codepages.cpp.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

namespace trg::core {

// Every byte maps to exactly one character, so decoding never fails.
QString DecodeWindows1252(QByteArrayView bytes);

// A text file made with any editor or spreadsheet: UTF-16 (little or big
// endian) by its byte-order mark; else UTF-8 when the bytes are valid UTF-8
// (a leading byte-order mark dropped); else Windows-1252.
QString DecodeUtf8OrWindows1252(QByteArrayView bytes);

// Characters Windows-1252 cannot hold become "?".
QByteArray EncodeWindows1252(QStringView text);
// The same written to `out` (room for text.size() bytes); returns the end.
char* EncodeWindows1252To(QStringView text, char* out);

// ISO-8859-1 bytes; a character beyond it becomes a numeric character
// reference ("&#8364;"), so that an XML file declaring iso-8859-1 keeps
// every character. Only for XML text, where "&" is already escaped.
QByteArray EncodeLatin1WithReferences(QStringView text);

// The Windows-1252 byte of a character, or nothing if the page lacks it.
std::optional<char> Windows1252Byte(QChar ch);

// The text as it would read back after a round trip through Windows-1252.
QString ToWindows1252Repertoire(const QString& text);

// Characters 0x80..0xFF taken as DOS 850 bytes and replaced by their
// Windows-1252 character (blank where 1252 has none); above 0xFF gives "?".
QString Cp850ToAnsi(const QString& text);

// DOS 850 bytes as their Windows-1252 characters, in one pass (the same as
// Cp850ToAnsi of the bytes taken as Latin-1; certificate files are large).
QString DecodeCp850(QByteArrayView bytes);

}  // namespace trg::core
