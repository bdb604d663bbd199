// Code page tables, written out in full so that conversions are exact and
// never depend on the platform's iconv or ICU data.
//
// Windows-1252 bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D have no character; they
// map to the C1 control of the same value (as Windows does), so that any byte
// sequence survives a read and a write unchanged.
#include "core/base/codepages.h"

#include <QList>

#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <unordered_map>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace trg::core {
namespace {

constexpr std::array<char16_t, 128> kWindows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152,
    0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122,
    0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, 0x00A0, 0x00A1, 0x00A2, 0x00A3, 0x00A4, 0x00A5, 0x00A6,
    0x00A7, 0x00A8, 0x00A9, 0x00AA, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF, 0x00B0, 0x00B1, 0x00B2, 0x00B3,
    0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x00B9, 0x00BA, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x00BF, 0x00C0,
    0x00C1, 0x00C2, 0x00C3, 0x00C4, 0x00C5, 0x00C6, 0x00C7, 0x00C8, 0x00C9, 0x00CA, 0x00CB, 0x00CC, 0x00CD,
    0x00CE, 0x00CF, 0x00D0, 0x00D1, 0x00D2, 0x00D3, 0x00D4, 0x00D5, 0x00D6, 0x00D7, 0x00D8, 0x00D9, 0x00DA,
    0x00DB, 0x00DC, 0x00DD, 0x00DE, 0x00DF, 0x00E0, 0x00E1, 0x00E2, 0x00E3, 0x00E4, 0x00E5, 0x00E6, 0x00E7,
    0x00E8, 0x00E9, 0x00EA, 0x00EB, 0x00EC, 0x00ED, 0x00EE, 0x00EF, 0x00F0, 0x00F1, 0x00F2, 0x00F3, 0x00F4,
    0x00F5, 0x00F6, 0x00F7, 0x00F8, 0x00F9, 0x00FA, 0x00FB, 0x00FC, 0x00FD, 0x00FE, 0x00FF,
};

// DOS code page 850 bytes 0x80..0xFF as Windows-1252 characters; box-drawing
// characters and the signs Windows-1252 lacks are blanks.
constexpr std::array<char16_t, 128> kCp850High = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE,
    0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6,
    0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0020, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA,
    0x00BA, 0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x0020, 0x0020, 0x0020, 0x0020,
    0x0020, 0x00C1, 0x00C2, 0x00C0, 0x00A9, 0x0020, 0x0020, 0x0020, 0x0020, 0x00A2, 0x00A5, 0x0020, 0x0020,
    0x0020, 0x0020, 0x0020, 0x0020, 0x0020, 0x00E3, 0x00C3, 0x0020, 0x0020, 0x0020, 0x0020, 0x0020, 0x0020,
    0x0020, 0x00A4, 0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0020, 0x00CD, 0x00CE, 0x00CF, 0x0020, 0x0020,
    0x0020, 0x0020, 0x00A6, 0x00CC, 0x0020, 0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE,
    0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x0020, 0x0020, 0x0020, 0x00B1, 0x0020, 0x00BE, 0x00B6,
    0x00A7, 0x00F7, 0x0020, 0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x0020, 0x00A0,
};

char16_t Windows1252Char(unsigned char byte) { return byte < 0x80 ? char16_t(byte) : kWindows1252High[byte - 0x80]; }

const std::unordered_map<char16_t, char>& windows1252Encoder() {
  static const std::unordered_map<char16_t, char> table = [] {
    std::unordered_map<char16_t, char> map;
    for (int i = 0; i < 128; ++i) {
      map[kWindows1252High[i]] = static_cast<char>(0x80 + i);
    }
    return map;
  }();
  return table;
}

}  // namespace

QString DecodeWindows1252(QByteArrayView bytes) {
  QString text(bytes.size(), Qt::Uninitialized);
  auto* out = reinterpret_cast<char16_t*>(text.data());
  const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
  const qsizetype size = bytes.size();
  qsizetype i = 0;
#if defined(__SSE2__)
  // Only bytes 0x80..0x9F differ from Latin-1, and they are rare (the packed
  // values' separators and the umlauts are not among them): sixteen bytes
  // without one are widened at once; a regatta file is read whole on every
  // open, and byte by byte this took a tenth of reading it.
  const __m128i firstAfterDiffering = _mm_set1_epi8(static_cast<char>(0xA0));
  const __m128i zero = _mm_setzero_si128();
  for (; i + 16 <= size; i += 16) {
    const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
    // As signed bytes, 0x80..0x9F are exactly those below 0xA0 (-96).
    if (_mm_movemask_epi8(_mm_cmplt_epi8(chunk, firstAfterDiffering)) != 0) {
      for (qsizetype k = i; k < i + 16; ++k) {
        out[k] = Windows1252Char(in[k]);
      }
      continue;
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_unpacklo_epi8(chunk, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i + 8), _mm_unpackhi_epi8(chunk, zero));
  }
#endif
  for (; i < size; ++i) {
    out[i] = Windows1252Char(in[i]);
  }
  return text;
}

QByteArray EncodeWindows1252(QStringView text) {
  QByteArray bytes(text.size(), Qt::Uninitialized);
  EncodeWindows1252To(text, bytes.data());
  return bytes;
}

char* EncodeWindows1252To(QStringView text, char* out) {
  for (const QChar ch : text) {
    // Pages are mostly ASCII: only the rest needs the table.
    *out++ = ch.unicode() < 0x80 ? static_cast<char>(ch.unicode()) : Windows1252Byte(ch).value_or('?');
  }
  return out;
}

QByteArray EncodeLatin1WithReferences(QStringView text) {
  QByteArray bytes;
  bytes.reserve(text.size());
  for (const char32_t code : text.toUcs4()) {
    if (code <= 0xFF) {
      bytes += static_cast<char>(code);
    } else {
      bytes += "&#" + QByteArray::number(static_cast<quint32>(code)) + ';';
    }
  }
  return bytes;
}

std::optional<char> Windows1252Byte(QChar ch) {
  const char16_t code = ch.unicode();
  if (code < 0x80) {
    return static_cast<char>(code);
  }
  const auto& encoder = windows1252Encoder();
  const auto found = encoder.find(code);
  if (found == encoder.end()) {
    return std::nullopt;
  }
  return found->second;
}

QString ToWindows1252Repertoire(const QString& text) {
  // Nearly every text is in the repertoire already: kept as it is, uncopied.
  if (std::all_of(text.cbegin(), text.cend(), [](QChar ch) { return ch.unicode() < 0x80 || Windows1252Byte(ch); })) {
    return text;
  }
  QString result = text;
  for (QChar& ch : result) {
    if (ch.unicode() >= 0x80 && !Windows1252Byte(ch)) {
      ch = u'?';
    }
  }
  return result;
}

QString Cp850ToAnsi(const QString& text) {
  QString result = text;
  for (QChar& ch : result) {
    const char16_t code = ch.unicode();
    if (code >= 0x80 && code <= 0xFF) {
      ch = QChar(kCp850High[code - 0x80]);
    } else if (code > 0xFF) {
      ch = u'?';
    }
  }
  return result;
}

QString DecodeCp850(QByteArrayView bytes) {
  QString text(bytes.size(), Qt::Uninitialized);
  char16_t* out = reinterpret_cast<char16_t*>(text.data());
  const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
  const qsizetype size = bytes.size();
  const auto decoded = [](unsigned char byte) { return byte < 0x80 ? char16_t{byte} : kCp850High[byte - 0x80]; };
  qsizetype i = 0;
#if defined(__SSE2__)
  // Certificate files are ASCII but for a few names: sixteen bytes without
  // a high one are widened at once (byte by byte this was most of a search).
  const __m128i zero = _mm_setzero_si128();
  for (; i + 16 <= size; i += 16) {
    const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
    if (_mm_movemask_epi8(chunk) != 0) {
      for (qsizetype k = i; k < i + 16; ++k) {
        out[k] = decoded(in[k]);
      }
      continue;
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_unpacklo_epi8(chunk, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i + 8), _mm_unpackhi_epi8(chunk, zero));
  }
#endif
  for (; i < size; ++i) {
    out[i] = decoded(in[i]);
  }
  return text;
}

QString DecodeUtf8OrWindows1252(QByteArrayView bytes) {
  if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
    QStringDecoder utf16(bytes.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
    return utf16.decode(bytes.sliced(2));
  }
  QStringDecoder utf8(QStringDecoder::Utf8);
  const QString text = utf8.decode(bytes);
  return utf8.hasError() ? DecodeWindows1252(bytes) : text;
}

}  // namespace trg::core
