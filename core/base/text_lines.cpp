#include "core/base/text_lines.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace trg::core {

LineEnd FindLineEnd(QStringView text, qsizetype start) {
  qsizetype i = start;
#if defined(__SSE2__)
  // Certificate lines run to 1,444 columns: eight characters without a CR
  // or LF are passed over at once, the rest is looked at one by one.
  const __m128i lineFeed = _mm_set1_epi16(u'\n');
  const __m128i carriageReturn = _mm_set1_epi16(u'\r');
  for (; i + 8 <= text.size(); i += 8) {
    const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.utf16() + i));
    if (_mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi16(chunk, lineFeed), _mm_cmpeq_epi16(chunk, carriageReturn))) !=
        0) {
      break;
    }
  }
#endif
  for (; i < text.size(); ++i) {
    if (text[i] == u'\n') {
      return {i, i + 1};
    }
    if (text[i] == u'\r') {
      return {i, i + 1 < text.size() && text[i + 1] == u'\n' ? i + 2 : i + 1};
    }
  }
  return {text.size(), text.size()};
}

int LineNumberAt(QStringView text, qsizetype at) {
  int line = 1;
  for (LineEnd end = FindLineEnd(text, 0); end.end < at && end.next < text.size(); end = FindLineEnd(text, end.next)) {
    ++line;
  }
  return line;
}

QStringList TextLines(QStringView text) {
  QStringList lines;
  for (qsizetype start = 0; start < text.size();) {
    const LineEnd end = FindLineEnd(text, start);
    lines.append(text.sliced(start, end.end - start).toString());
    start = end.next;
  }
  return lines;
}

}  // namespace trg::core
