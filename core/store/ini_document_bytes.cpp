// Reading a Windows-1252 regatta file from its bytes. Every character of that
// code page is one byte, and the bytes that lines, sections, keys and blanks
// are made of are ASCII, so the file is cut into lines, keys and values on
// its bytes and only those are decoded: the file is never held decoded whole
// (twice its size), and the UTF-8 reading that a file with packed values
// fails on anyway is never tried.
#include "core/base/codepages.h"
#include "core/store/ini_document.h"

#include <string_view>
#include <unordered_map>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace trg::core {
namespace {

// The packed values' separators are the bytes 0xFF and 0xFE, which UTF-8
// never has: a file with one is no UTF-8 text. Nearly every regatta file has
// one early on, so the search ends soon.
bool holdsByteBeyondUtf8(QByteArrayView bytes) {
  const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
  const qsizetype size = bytes.size();
  qsizetype i = 0;
#if defined(__SSE2__)
  const __m128i all = _mm_set1_epi8(static_cast<char>(0xFF));
  const __m128i one = _mm_set1_epi8(1);
  for (; i + 16 <= size; i += 16) {
    const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
    // 0xFE and 0xFF are the bytes that read 0xFF with their lowest bit set.
    if (_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_or_si128(chunk, one), all)) != 0) {
      return true;
    }
  }
#endif
  for (; i < size; ++i) {
    if (in[i] >= 0xFE) {
      return true;
    }
  }
  return false;
}

// As TrimControl: every character up to the blank is one such byte here.
QByteArrayView trimmed(QByteArrayView bytes) {
  qsizetype first = 0;
  qsizetype last = bytes.size();
  while (first < last && static_cast<unsigned char>(bytes[first]) <= 32) {
    ++first;
  }
  while (last > first && static_cast<unsigned char>(bytes[last - 1]) <= 32) {
    --last;
  }
  return bytes.sliced(first, last - first);
}

// Calls `addLine` for each line of `bytes`; a carriage return ends a line
// too (CR LF, and old Mac files).
template <typename AddLine>
void forEachLine(QByteArrayView bytes, const AddLine& addLine) {
  for (qsizetype start = 0; start <= bytes.size();) {
    qsizetype end = bytes.indexOf('\n', start);
    if (end < 0) {
      end = bytes.size();
    }
    const QByteArrayView segment = bytes.sliced(start, end - start);
    for (qsizetype from = 0;;) {
      const qsizetype carriageReturn = segment.indexOf('\r', from);
      if (carriageReturn < 0) {
        addLine(segment.sliced(from));
        break;
      }
      addLine(segment.sliced(from, carriageReturn - from));
      from = carriageReturn + 1;
    }
    start = end + 1;
  }
}

}  // namespace

bool IniDocument::parseWindows1252(QByteArrayView bytes) {
  if (bytes.startsWith("\xEF\xBB\xBF") || bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF") ||
      !holdsByteBeyondUtf8(bytes)) {
    return false;
  }
  encoding_ = TextEncoding::Windows1252;
  const qsizetype firstBreak = bytes.indexOf('\n');
  lineFeedOnly_ = firstBreak == 0 || (firstBreak > 0 && bytes[firstBreak - 1] != '\r');
  // The same few dozen key names stand in every entry: each is decoded once
  // and its text shared.
  std::unordered_map<std::string_view, QString> keyNames;
  const auto keyName = [&keyNames](QByteArrayView key) -> const QString& {
    const std::string_view name(key.data(), static_cast<std::size_t>(key.size()));
    auto found = keyNames.find(name);
    if (found == keyNames.end()) {
      found = keyNames.emplace(name, DecodeWindows1252(key)).first;
    }
    return found->second;
  };
  Section* current = nullptr;
  const auto addLine = [&](QByteArrayView rawLine) {
    const QByteArrayView line = trimmed(rawLine);
    if (line.isEmpty() || line.front() == ';') {
      return;
    }
    if (line.front() == '[' && line.back() == ']' && line.size() >= 2) {
      current = &sectionForWrite(DecodeWindows1252(trimmed(line.sliced(1, line.size() - 2))));
      return;
    }
    const qsizetype equals = line.indexOf('=');
    if (current == nullptr || equals <= 0) {
      return;
    }
    const QByteArrayView key = trimmed(line.first(equals));
    if (key.isEmpty()) {
      return;
    }
    const QString& name = keyName(key);
    if (positionOf(*current, name) == kAbsentKey) {
      addEntry(*current, name, DecodeWindows1252(trimmed(line.sliced(equals + 1))));
    }
  };
  forEachLine(bytes, addLine);
  return true;
}

}  // namespace trg::core
