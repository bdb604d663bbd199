// A line is read by a small state machine: outside a field only a quote, a
// comma between fields or the line end may stand; inside one, a doubled quote
// is a quote. Sailwave writes no line break inside a field (its multi-line
// notes use "|"), so a record never spans lines.
#include "core/imports/blw_reader.h"

#include "core/base/codepages.h"

namespace trg::core {

namespace {

// The field count splitLine requires; a line with more or fewer fields is a fault even when every
// field is well quoted.
constexpr int kFields = 4;

// fault stays empty on success; when it is set, fields holds only the fields read before the
// fault.
struct LineRead {
  QStringList fields;
  QString fault;
};

// Walks the line once with index i. Each field must open with a quote and runs to the first quote
// that is not doubled; then the line must end or a comma must follow. E.g. "a","b""c","","d" gives
// a, b"c, an empty field and d. A trailing comma fails as a missing opening quote of the next
// field.
LineRead splitLine(QStringView line) {
  LineRead read;
  qsizetype i = 0;
  while (true) {
    if (i >= line.size() || line[i] != u'"') {
      read.fault = QStringLiteral("field %1 does not begin with a quote").arg(read.fields.size() + 1);
      return read;
    }
    QString field;
    ++i;
    bool closed = false;
    while (i < line.size()) {
      if (line[i] == u'"') {
        if (i + 1 < line.size() && line[i + 1] == u'"') {
          field += u'"';
          i += 2;
          continue;
        }
        closed = true;
        ++i;
        break;
      }
      field += line[i++];
    }
    if (!closed) {
      read.fault = QStringLiteral("field %1 has no closing quote").arg(read.fields.size() + 1);
      return read;
    }
    read.fields.append(field);
    if (i == line.size()) {
      break;
    }
    if (line[i] != u',') {
      read.fault = QStringLiteral("a character after the closing quote of field %1").arg(read.fields.size());
      return read;
    }
    ++i;
  }
  if (read.fields.size() != kFields) {
    read.fault = QStringLiteral("%1 fields where a series file has 4").arg(read.fields.size());
  }
  return read;
}

QString decoded(const QByteArray& bytes) {
  // The UTF-8 byte-order mark is dropped before decoding; without it the bytes are read as
  // Windows-1252.
  if (bytes.startsWith("\xEF\xBB\xBF")) {
    return QString::fromUtf8(bytes.mid(3));
  }
  return DecodeWindows1252(bytes);
}

// The inverse of splitLine's quoting: every quote is doubled, so splitLine reads the text back
// unchanged.
QString quoted(QStringView text) {
  QString out;
  out.reserve(text.size() + 2);
  out += u'"';
  for (const QChar c : text) {
    out += c;
    if (c == u'"') {
      out += u'"';
    }
  }
  out += u'"';
  return out;
}

}  // namespace

BlwRows ReadBlwRows(const QString& fileName, const QByteArray& bytes) {
  BlwRows read;
  const QString text = decoded(bytes);
  int lineNumber = 0;
  bool series = false;
  // lineNumber advances on every line, whitespace-only ones too, so errors and BlwRow::line follow
  // the file's own 1-based numbering; a trailing \r is chopped so CRLF files split alike.
  for (QStringView line : QStringView(text).tokenize(u'\n')) {
    ++lineNumber;
    if (line.endsWith(u'\r')) {
      line.chop(1);
    }
    if (line.trimmed().isEmpty()) {
      continue;
    }
    LineRead fields = splitLine(line);
    // The first bad line ends the read: the rows gathered so far are dropped and only the error is
    // returned.
    if (!fields.fault.isEmpty()) {
      return {{}, ImportError{fileName, lineNumber, fields.fault}};
    }
    // Any row whose key starts with "ser" marks the file as a series, wherever that row stands.
    series = series || fields.fields[0].startsWith(u"ser");
    read.rows.append({std::move(fields.fields[0]), std::move(fields.fields[1]), std::move(fields.fields[2]),
                      std::move(fields.fields[3]), lineNumber});
  }
  if (!series) {
    return {{},
            ImportError{fileName, 0, QStringLiteral("no series row (\"ser...\"): this is no Sailwave series file")}};
  }
  return read;
}

BlwRows ReadBlwFile(const QString& path) {
  const ImportBytes bytes = ReadImportBytes(path);
  if (bytes.error) {
    return {{}, bytes.error};
  }
  return ReadBlwRows(path, bytes.bytes);
}

QString BlwLine(QStringView key, QStringView value, QStringView handle, QStringView race) {
  return quoted(key) + u',' + quoted(value) + u',' + quoted(handle) + u',' + quoted(race);
}

}  // namespace trg::core
