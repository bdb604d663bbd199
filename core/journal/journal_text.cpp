// Escaping: "\\" for a backslash, "\t", "\n", "\r" for tab and line ends,
// and "\-" alone for an absent value. Every line ends in "\n"; a last line
// without one was cut off by a crash and is never read.
#include "core/journal/journal_text.h"

#include "core/journal/journal_items.h"

namespace trg::core {
namespace {

// appendEscaped doubles every backslash, so no present value can be written as this text. A value
// that really is "\-" is written with its backslash doubled.
constexpr char kAbsent[] = "\\-";

// Works on UTF-8 bytes. Bytes of multi-byte characters never equal these ASCII bytes, so they pass
// through unchanged.
void appendEscaped(QByteArray& out, QStringView text) {
  const QByteArray utf8 = text.toUtf8();
  for (const char ch : utf8) {
    switch (ch) {
      case '\\':
        out += "\\\\";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      default:
        out += ch;
    }
  }
}

void appendField(QByteArray& out, QStringView text) {
  out += '\t';
  appendEscaped(out, text);
}

void appendValue(QByteArray& out, const std::optional<QString>& value) {
  out += '\t';
  if (value) {
    appendEscaped(out, *value);
  } else {
    out += kAbsent;
  }
}

QString place(int position) { return position < 0 ? QStringLiteral("-") : QString::number(position); }
// "-" reads as -1, matching `place`. Any other text goes through toInt, so a non-number reads as
// 0.
int placeOf(QByteArrayView field) { return field == "-" ? -1 : field.toInt(); }

// A backslash followed by t, n or r gives that control character; any other escaped character
// stands for itself, so "\\" gives one backslash. A lone backslash at the end is kept.
QString unescaped(QByteArrayView field) {
  if (!field.contains('\\')) {
    return QString::fromUtf8(field);
  }
  QByteArray plain;
  plain.reserve(field.size());
  for (qsizetype i = 0; i < field.size(); ++i) {
    if (field[i] != '\\' || i + 1 == field.size()) {
      plain += field[i];
      continue;
    }
    const char next = field[++i];
    plain += next == 't' ? '\t' : next == 'n' ? '\n' : next == 'r' ? '\r' : next;
  }
  return QString::fromUtf8(plain);
}

// The whole field is compared with the absent marker before unescaping, so an escaped backslash
// followed by "-" stays a present value.
std::optional<QString> valueOf(QByteArrayView field) {
  if (field == kAbsent) {
    return std::nullopt;
  }
  return unescaped(field);
}

// Every tab splits, and empty fields are kept: "a\t" gives "a" and "". A line without tabs is one
// field.
std::vector<QByteArrayView> fieldsOf(QByteArrayView line) {
  std::vector<QByteArrayView> fields;
  qsizetype start = 0;
  for (;;) {
    const qsizetype tab = line.indexOf('\t', start);
    if (tab < 0) {
      fields.push_back(line.sliced(start));
      return fields;
    }
    fields.push_back(line.sliced(start, tab - start));
    start = tab + 1;
  }
}

// A header needs exactly 14 fields, a known kind and a non-negative LINES count. The ID and ref
// are read with toInt, so a bad number reads as 0. `lines` is written even when the header is
// rejected.
std::optional<ChangeSet> headerOf(const std::vector<QByteArrayView>& f, int& lines) {
  if (f.size() != 14 || f[0] != "set") {
    return std::nullopt;
  }
  const std::optional<ChangeKind> kind = ChangeKindNamed(QString::fromLatin1(f[2]));
  bool ok = false;
  lines = f[13].toInt(&ok);
  if (!kind || !ok || lines < 0) {
    return std::nullopt;
  }
  ChangeSet set;
  set.id = f[1].toInt();
  set.kind = *kind;
  set.utc = unescaped(f[3]);
  set.local = unescaped(f[4]);
  set.user = unescaped(f[5]);
  set.host = unescaped(f[6]);
  set.source = unescaped(f[7]);
  set.note = unescaped(f[8]);
  set.ref = f[9].toInt();
  set.fingerprint = unescaped(f[10]);
  set.fileFingerprint = unescaped(f[11]);
  set.format = unescaped(f[12]);
  return set;
}

// The index field of a key line (field 3) is not read back, because ChangedItems works the indexes
// out again from the values. The values come from fields 6 and 7, the places from 4 and 5.
bool addBodyLine(ChangeSet& set, const std::vector<QByteArrayView>& f) {
  if (f.size() == 4 && f[0] == "section") {
    set.sections.push_back({unescaped(f[1]), placeOf(f[2]), placeOf(f[3])});
    return true;
  }
  if (f.size() == 8 && f[0] == "key") {
    set.keys.push_back({unescaped(f[1]), unescaped(f[2]), valueOf(f[6]), valueOf(f[7]), placeOf(f[4]), placeOf(f[5])});
    return true;
  }
  return false;
}

}  // namespace

// The field order must match what headerOf reads. LINES counts the sections and keys, which is
// exactly the number of body lines written after the header.
QByteArray JournalText(const ChangeSet& set) {
  QByteArray out = "set\t" + QByteArray::number(set.id) + '\t' + ChangeKindName(set.kind).toLatin1();
  for (const QString* field : {&set.utc, &set.local, &set.user, &set.host, &set.source, &set.note}) {
    appendField(out, *field);
  }
  out += '\t' + QByteArray::number(set.ref);
  for (const QString* field : {&set.fingerprint, &set.fileFingerprint, &set.format}) {
    appendField(out, *field);
  }
  out += '\t' + QByteArray::number(set.sections.size() + set.keys.size()) + '\n';
  for (const SectionChange& section : set.sections) {
    out += "section";
    appendField(out, section.section);
    out += '\t' + place(section.oldPosition).toLatin1() + '\t' + place(section.newPosition).toLatin1() + '\n';
  }
  for (const KeyChange& key : set.keys) {
    out += "key";
    appendField(out, key.section);
    appendField(out, key.key);
    appendField(out, ChangedIndexes(key));
    out += '\t' + place(key.oldPosition).toLatin1() + '\t' + place(key.newPosition).toLatin1();
    appendValue(out, key.oldValue);
    appendValue(out, key.newValue);
    out += '\n';
  }
  return out;
}

QByteArray VoidLine(int id) { return "void\t" + QByteArray::number(id) + '\n'; }

namespace {

// The set being read: its header and how many lines are still to come.
struct OpenSet {
  std::optional<ChangeSet> set;
  // Body lines still to come.
  int expected = 0;
  // The header's line number, for the warning.
  int line = 0;
};

// Takes a body line into the open set; false when it is none (the set is
// then dropped as incomplete and the line read as a header).
bool takeBodyLine(OpenSet& open, QByteArrayView line, qsizetype end, bool headersOnly, ParsedJournal& parsed) {
  // With headersOnly a line is only checked for its prefix, not split or parsed.
  const bool body =
      headersOnly ? line.startsWith("key\t") || line.startsWith("section\t") : addBodyLine(*open.set, fieldsOf(line));
  if (!body) {
    parsed.warnings.append(QStringLiteral("change set of line %1 is incomplete and was ignored").arg(open.line));
    open.set.reset();
    return false;
  }
  // The set is complete, and validEnd moves to just after its last line.
  if (--open.expected == 0) {
    parsed.sets.push_back(std::move(*open.set));
    open.set.reset();
    parsed.validEnd = end;
  }
  return true;
}

}  // namespace

// An open set takes lines as its body. A line that breaks an open set is read again as a void or
// header line. validEnd moves only after a complete set or a void line, so a torn tail lies beyond
// it.
ParsedJournal ParseJournal(QByteArrayView text, int firstLine, bool headersOnly) {
  ParsedJournal parsed;
  OpenSet open;
  int lineNumber = firstLine - 1;
  for (qsizetype start = 0; start < text.size();) {
    const qsizetype end = text.indexOf('\n', start);
    ++lineNumber;
    // The last line has no newline, so reading stops here and validEnd stays before it.
    if (end < 0) {
      parsed.warnings.append(QStringLiteral("line %1 is cut off and was ignored").arg(lineNumber));
      break;
    }
    const QByteArrayView line = text.sliced(start, end - start);
    if (open.set && takeBodyLine(open, line, end + 1, headersOnly, parsed)) {
      start = end + 1;
      continue;
    }
    start = end + 1;
    const std::vector<QByteArrayView> fields = fieldsOf(line);
    // A void line removes the sets already read with that ID. A later header with the same ID is
    // not affected.
    if (fields.size() == 2 && fields[0] == "void") {
      const int id = fields[1].toInt();
      std::erase_if(parsed.sets, [id](const ChangeSet& set) { return set.id == id; });
      parsed.validEnd = start;
      continue;
    }
    int lines = 0;
    std::optional<ChangeSet> header = headerOf(fields, lines);
    if (!header) {
      parsed.warnings.append(QStringLiteral("line %1 is no journal line and was ignored").arg(lineNumber));
      continue;
    }
    // lastId counts every header, including sets that are later voided or never finished.
    parsed.lastId = std::max(parsed.lastId, header->id);
    // A set with no body lines is complete at once.
    if (lines == 0) {
      parsed.sets.push_back(std::move(*header));
      parsed.validEnd = start;
    } else {
      open = {std::move(header), lines, lineNumber};
    }
  }
  if (open.set) {
    parsed.warnings.append(QStringLiteral("change set of line %1 is incomplete and was ignored").arg(open.line));
  }
  return parsed;
}

}  // namespace trg::core
