#include "core/base/text_lines.h"

namespace trg::core {

LineEnd FindLineEnd(QStringView text, qsizetype start) {
  for (qsizetype i = start; i < text.size(); ++i) {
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
