/*
 * Parses certificate text and holds the text helpers that certificate records need. ReadIRCLine
 * fills the 23 IRC columns in order, one readIrcField call each. readIrcField takes a leading
 * quoted part through quotedText, then the text up to the next comma. The other functions each
 * work on their own text and share no state: number runs, series joining, post codes, sail numbers
 * and certificate date-times.
 */
#include "core/store/certificate_records.h"

#include "core/base/trg_nationLetters.h"
#include "core/base/value_text.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace trg::core {
namespace {

// IRC list columns in line order.
constexpr std::array<QString IRCdatatype::*, 23> kIrcColumns = {
    &IRCdatatype::BoatName,   &IRCdatatype::SailNo,  &IRCdatatype::CertNo,     &IRCdatatype::ValidDate,
    &IRCdatatype::CertYear,   &IRCdatatype::TCC,     &IRCdatatype::E,          &IRCdatatype::tccShortHanded,
    &IRCdatatype::TCCNonspi,  &IRCdatatype::Crew,    &IRCdatatype::HullFactor, &IRCdatatype::DLR,
    &IRCdatatype::LOA,        &IRCdatatype::Beam,    &IRCdatatype::Draft,      &IRCdatatype::Headsails,
    &IRCdatatype::SeriesDate, &IRCdatatype::AgeDate, &IRCdatatype::Racingarea, &IRCdatatype::SSSBaseValue,
    &IRCdatatype::STIX,       &IRCdatatype::AVS,     &IRCdatatype::Category,
};

bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// A "." continues a run, so "1.5.2" is one number. Any other character, "," and "-" included, ends
// the run.
bool isNumberChar(QChar c) { return isAsciiDigit(c) || c == u'.'; }

struct QuotedText {
  QString text;
  qsizetype next;  // just after the closing quote
};

// The quoted text whose opening quote stands at `quote` ("" inside is one
// quote); nullopt when the quote is never closed.
std::optional<QuotedText> quotedText(const QString& line, qsizetype quote) {
  QString text;
  // Scans from just after the opening quote. A lone quote closes the text and a doubled one adds
  // one quote. For `"a""b",x` the text is a"b and next is 6, at the comma.
  for (qsizetype i = quote + 1; i < line.size(); ++i) {
    if (line[i] != u'"') {
      text += line[i];
    } else if (i + 1 < line.size() && line[i + 1] == u'"') {
      text += u'"';
      ++i;
    } else {
      return QuotedText{text, i + 1};
    }
  }
  return std::nullopt;
}

// Reads the field that starts at `pos` and leaves `pos` after its closing
// ",", or at the line end. An unclosed quote is taken as plain text.
QString readIrcField(const QString& line, qsizetype& pos) {
  // Characters up to code 32 are skipped only to see whether the field opens with a quote. An
  // unquoted field is still sliced from `pos`.
  qsizetype start = pos;
  while (start < line.size() && line[start].unicode() <= 32) {
    ++start;
  }
  QString text;
  // Without a closed quote the field is read from `pos` as plain text, its quote included.
  qsizetype rest = pos;
  if (start < line.size() && line[start] == u'"') {
    if (std::optional<QuotedText> quoted = quotedText(line, start)) {
      text = std::move(quoted->text);
      rest = quoted->next;
    }
  }
  // The comma search starts after the closing quote, so a quoted comma stays in the field. Text
  // after the quote is appended: `"a,b"c,` gives a,bc.
  const qsizetype comma = line.indexOf(u',', rest);
  const qsizetype end = comma < 0 ? line.size() : comma;
  text += QStringView(line).sliced(rest, end - rest);
  // With no comma left, `pos` goes to the line end, which stops ReadIRCLine's loop.
  pos = comma < 0 ? line.size() : comma + 1;
  return TrimControl(text);
}

}  // namespace

IRCdatatype ReadIRCLine(const QString& line) {
  IRCdatatype record;
  qsizetype pos = 0;
  for (QString IRCdatatype::*column : kIrcColumns) {
    // The check comes before each read. Columns past the line end stay empty, and a line ending in
    // "," leaves the next column empty too.
    if (pos >= line.size()) {
      break;
    }
    record.*column = readIrcField(line, pos);
  }
  return record;
}

QString NthNumberOfText(const QString& text, int n) {
  int found = 0;
  qsizetype i = 0;
  while (i < text.size()) {
    if (!isNumberChar(text[i])) {
      ++i;
      continue;
    }
    const qsizetype start = i;
    while (i < text.size() && isNumberChar(text[i])) {
      ++i;
    }
    // Runs are counted from 1, so an n below 1 never matches and the result is empty. "v1.2 x 30"
    // with n 2 gives "30".
    if (++found == n) {
      return text.sliced(start, i - start);
    }
  }
  return {};
}

QString JoinSeriesItems(const QStringList& items) {
  qsizetype count = items.size();
  // Trailing items that trim to empty are dropped, so they add no "0" at the end.
  while (count > 0 && TrimControl(items[count - 1]).isEmpty()) {
    --count;
  }
  QStringList joined;
  for (qsizetype i = 0; i < count; ++i) {
    const QString item = TrimControl(items[i]);
    // An item is kept only when it is one whole number run. "12.5" stays; "12a", "-3" and "" each
    // become "0".
    joined.append(!item.isEmpty() && NthNumberOfText(item, 1) == item ? item : QStringLiteral("0"));
  }
  return joined.join(u' ');
}

PostCodeAndTown SplitPostCode(const QString& text) {
  qsizetype i = 0;
  while (i < text.size()) {
    if (!isAsciiDigit(text[i])) {
      ++i;
      continue;
    }
    const qsizetype start = i;
    while (i < text.size() && isAsciiDigit(text[i])) {
      ++i;
    }
    // Runs shorter than four digits are passed over. "Am 12 Platz 1010 Wien" splits into "Am 12
    // Platz 1010" and "Wien".
    if (i - start >= 4) {
      return {TrimControl(text.first(i)), TrimControl(text.sliced(i))};
    }
  }
  return {QString(), TrimControl(text)};
}

NationAndSailNumber SplitSailNumber(const QString& certificateSailNumber) {
  const QString whole = TrimControl(certificateSailNumber);
  // first() is clamped to the length, so a text shorter than three characters gives a short prefix
  // that fails the size check.
  const QString prefix = whole.first(std::min<qsizetype>(3, whole.size())).toUpper();
  const auto nations = NationTable();
  const bool isNation = prefix.size() == 3 && std::any_of(nations.begin(), nations.end(),
                                                          [&](const NationEntry& e) { return e.code == prefix; });
  if (!isNation) {
    return {QString(), whole};
  }
  const QString rest = TrimControl(whole.sliced(3));
  qsizetype dashes = 0;
  // Only dashes at the start of the trimmed rest are removed: "GER--12" gives "GER" and "12".
  while (dashes < rest.size() && rest[dashes] == u'-') {
    ++dashes;
  }
  return {prefix, TrimControl(rest.sliced(dashes))};
}

QString CertificateDateTimeText(const RMSdatatype& RMSdata) {
  return CertificateDateTimeText(RMSdata.hh_mm_ss, RMSdata.dd_mm_yyyy);
}

QString CertificateDateTimeText(QStringView hh_mm_ss, QStringView dd_mm_yyyy) {
  // As QString::mid cuts: what the field holds of each part. A refresh
  // reads the date of every line of a file.
  const auto part = [](QStringView field, qsizetype from, qsizetype size) {
    // A part starting past the field's end is empty, and one running over is cut short, so short
    // fields never fail. Two empty fields give ":: ..".
    return from < field.size() ? field.sliced(from, std::min(size, field.size() - from)) : QStringView();
  };
  QString text;
  // 19 is the length of "hh:mm:ss dd.mm.yyyy".
  text.reserve(19);
  text.append(part(hh_mm_ss, 0, 2)).append(u':').append(part(hh_mm_ss, 3, 2)).append(u':');
  text.append(part(hh_mm_ss, 6, 2)).append(u' ').append(part(dd_mm_yyyy, 0, 2)).append(u'.');
  text.append(part(dd_mm_yyyy, 3, 2)).append(u'.').append(part(dd_mm_yyyy, 6, 4));
  return text;
}

}  // namespace trg::core
