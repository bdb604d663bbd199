// Reading works in two steps. Normalising trims the text, collapses blanks,
// drops blanks beside ".", ":" and "-" and then drops every such separator
// that does not stand between two digits; the separators are judged left to
// right on the text as it shrinks, so "10::00" keeps its second ":".
// Scanning then walks the normalised text from the right, collecting numbers
// and assigning each to a part by the separator on its left (or, at a blank
// or the start, by the separator on its right). Separator counts run over the
// whole text, not per group: a third ":", "." or "-" anywhere fails.
#include "core/base/trg_datetime.h"

#include "core/base/value_text.h"

#include <cstdlib>
#include <optional>

namespace trg::core {
namespace {

constexpr std::int64_t kSecondsPerDay = 86400;
constexpr int kMaxDigits = 4;
constexpr int kFirstYear = 2002;
constexpr int kLastYear = 2050;

QDate dayZero() { return QDate(kFirstYear, 1, 1); }

bool isDigit(QChar ch) { return ch >= u'0' && ch <= u'9'; }
bool isSeparator(QChar ch) { return ch == u'.' || ch == u':' || ch == u'-'; }

QString normalise(const QString& text) {
  const QString trimmed = TrimControl(text);
  QString compact;
  compact.reserve(trimmed.size());
  for (const QChar ch : trimmed) {
    if (ch == u' ') {
      if (compact.isEmpty() || compact.back() == u' ' || isSeparator(compact.back())) {
        continue;
      }
    } else if (isSeparator(ch) && !compact.isEmpty() && compact.back() == u' ') {
      compact.chop(1);
    }
    compact += ch;
  }
  QString result;
  result.reserve(compact.size());
  for (qsizetype i = 0; i < compact.size(); ++i) {
    const QChar ch = compact[i];
    const bool betweenDigits =
        !result.isEmpty() && isDigit(result.back()) && i + 1 < compact.size() && isDigit(compact[i + 1]);
    if (isSeparator(ch) && !betweenDigits) {
      continue;
    }
    result += ch;
  }
  return result;
}

struct DateTimeParts {
  std::optional<int> day, month, year, hours, minutes, seconds;

  bool hasDatePart() const { return day || month || year; }
  bool hasTimePart() const { return hours || minutes || seconds; }
};

// The parts of a normalised text, or nothing when the scan fails.
std::optional<DateTimeParts> scanParts(QStringView text) {
  DateTimeParts parts;
  int colons = 0;
  int dots = 0;
  int dashes = 0;
  int number = 0;
  int digits = 0;
  int scale = 1;
  QChar groupSeparator;  // the separator right of the current number; null if none

  const auto takeNumber = [&] {
    const int value = number;
    number = 0;
    digits = 0;
    scale = 1;
    return value;
  };
  // A blank or the start of the text: the remaining number is the part after
  // the ones its group's separators have already assigned.
  const auto endGroup = [&] {
    if (digits > 0) {
      const int value = takeNumber();
      if (groupSeparator == u':') {
        (colons == 1 ? parts.minutes : parts.hours) = value;
      } else if (groupSeparator == u'.') {
        (dots == 1 ? parts.month : parts.day) = value;
      } else if (groupSeparator == u'-') {
        (dashes == 1 ? parts.month : parts.year) = value;
      }
    }
    groupSeparator = QChar();
  };

  for (qsizetype i = text.size() - 1; i >= 0; --i) {
    const QChar ch = text[i];
    if (isDigit(ch)) {
      if (digits == kMaxDigits) {
        return std::nullopt;
      }
      number += (ch.unicode() - u'0') * scale;
      scale *= 10;
      ++digits;
      continue;
    }
    if (ch == u' ') {
      endGroup();
      continue;
    }
    if (!isSeparator(ch) || digits == 0) {
      return std::nullopt;
    }
    std::optional<int>* part = nullptr;
    if (ch == u':') {
      ++colons;
      part = colons == 1 ? &parts.seconds : colons == 2 ? &parts.minutes : nullptr;
    } else if (ch == u'.') {
      ++dots;
      part = dots == 1 ? &parts.year : dots == 2 ? &parts.month : nullptr;
    } else {
      ++dashes;
      part = dashes == 1 ? &parts.day : dashes == 2 ? &parts.month : nullptr;
    }
    if (part == nullptr) {
      return std::nullopt;
    }
    *part = takeNumber();
    groupSeparator = ch;
  }
  endGroup();
  return parts;
}

// Day number of the parts' date, or nothing unless all three are present and
// make a date.
std::optional<int> dayNumberOf(const DateTimeParts& parts) {
  if (!parts.day || !parts.month || !parts.year) {
    return std::nullopt;
  }
  const int dayNumber = DayNumber(*parts.day, *parts.month, *parts.year);
  return dayNumber < 0 ? std::nullopt : std::optional<int>(dayNumber);
}

std::int64_t timeOf(const DateTimeParts& parts) {
  return std::int64_t{parts.hours.value_or(0)} * 3600 + std::int64_t{*parts.minutes} * 60 + *parts.seconds;
}

std::optional<std::int64_t> readDateTime(const QString& text) {
  const auto parts = scanParts(normalise(text));
  if (!parts || !parts->hours || !parts->minutes || !parts->seconds) {
    return std::nullopt;
  }
  const auto dayNumber = dayNumberOf(*parts);
  if (!dayNumber) {
    return std::nullopt;
  }
  return *dayNumber * kSecondsPerDay + timeOf(*parts);
}

std::optional<std::int64_t> readTime(const QString& text) {
  const auto parts = scanParts(normalise(text));
  if (!parts || parts->hasDatePart() || !parts->minutes || !parts->seconds) {
    return std::nullopt;
  }
  return timeOf(*parts);
}

std::optional<std::int64_t> readDate(const QString& text) {
  const auto parts = scanParts(normalise(text));
  if (!parts || parts->hasTimePart()) {
    return std::nullopt;
  }
  const auto dayNumber = dayNumberOf(*parts);
  if (!dayNumber) {
    return std::nullopt;
  }
  return *dayNumber * kSecondsPerDay;
}

bool onClock(const DateTimeParts& parts) {
  return parts.hours.value_or(0) <= 23 && *parts.minutes <= 59 && *parts.seconds <= 59;
}

// The parts of a typed clock text: a time of two parts is hours and minutes
// here, so it moves up by one part. Nothing unless the time is on a clock.
std::optional<DateTimeParts> typedClockParts(QStringView text) {
  auto parts = scanParts(normalise(text.toString()));
  if (!parts || !parts->minutes || !parts->seconds) {
    return std::nullopt;
  }
  if (!parts->hours) {
    parts->hours = parts->minutes;
    parts->minutes = parts->seconds;
    parts->seconds = 0;
  }
  if (!onClock(*parts)) {
    return std::nullopt;
  }
  return parts;
}

// The day number of a date part that names a day of its month, or nothing.
std::optional<int> existingDayNumberOf(const DateTimeParts& parts) {
  if (!parts.day || !parts.month || !parts.year || !QDate::isValid(*parts.year, *parts.month, *parts.day)) {
    return std::nullopt;
  }
  return dayNumberOf(parts);
}

int deliver(const std::optional<std::int64_t>& read, std::int64_t& seconds) {
  seconds = read.value_or(0);
  return read ? 0 : 1;
}

// The stored time of a time text, or empty.
QString timeTextOf(const QString& text) {
  const auto seconds = readTime(text);
  return seconds ? SecondsToTimeText(*seconds) : QString();
}

// A date text in `form`, or empty.
QString dateTextOf(const QString& text, QStringView form) {
  const auto seconds = readDate(text);
  return seconds ? SecondsToDateText(*seconds, form) : QString();
}

QString twoDigits(std::int64_t n) { return IntToZeroPadded(n, 2); }

// The word around position `at` of `text`, bounded by blanks.
QString wordAt(const QString& text, qsizetype at) {
  const qsizetype begin = text.lastIndexOf(u' ', at) + 1;
  qsizetype end = text.indexOf(u' ', at);
  if (end < 0) {
    end = text.size();
  }
  return text.mid(begin, end - begin);
}

}  // namespace

int DayNumber(int day, int month, int year) {
  if (day < 1 || day > 31 || month < 1 || month > 12 || year < kFirstYear || year > kLastYear) {
    return -1;
  }
  return static_cast<int>(dayZero().daysTo(QDate(year, month, 1).addDays(day - 1)));
}

QDate DayNumberToDate(int dayNumber) { return dayZero().addDays(dayNumber); }

int DateTimeTextToSeconds(const QString& text, std::int64_t& seconds) { return deliver(readDateTime(text), seconds); }

int TimeTextToSeconds(const QString& text, std::int64_t& seconds) {
  if (const auto clock = StoredClockTime(text)) {
    seconds = *clock;
    return 0;
  }
  return deliver(readTime(text), seconds);
}

int DateTextToSeconds(const QString& text, std::int64_t& seconds) { return deliver(readDate(text), seconds); }

bool ReadRaceClockTimeText(QStringView text, bool oneDayRace, std::int64_t& seconds) {
  const QString copy = text.toString();
  return oneDayRace ? TimeTextToSeconds(TimeTokenOf(copy), seconds) == 0 : DateTimeTextToSeconds(copy, seconds) == 0;
}

std::optional<std::int64_t> ReadStrictTimeOfDay(QStringView text) {
  // No finish yet: most boats in most races of a series, read on every score.
  if (text.isEmpty()) {
    return std::nullopt;
  }
  if (const auto clock = StoredClockTime(text)) {
    // With minutes and seconds below 60, a clock below a day has hours 0-23.
    return *clock < kSecondsPerDay && text[3] <= u'5' && text[6] <= u'5' ? clock : std::nullopt;
  }
  const auto parts = scanParts(normalise(text.toString()));
  if (!parts || !parts->minutes || !parts->seconds || !onClock(*parts)) {
    return std::nullopt;
  }
  if (!parts->hasDatePart()) {
    return timeOf(*parts);
  }
  const auto dayNumber = existingDayNumberOf(*parts);
  if (!dayNumber) {
    return std::nullopt;
  }
  return *dayNumber * kSecondsPerDay + timeOf(*parts);
}

std::optional<int> ReadStrictDate(QStringView text) {
  const auto parts = scanParts(normalise(text.toString()));
  if (!parts || parts->hasTimePart()) {
    return std::nullopt;
  }
  return existingDayNumberOf(*parts);
}

std::optional<std::int64_t> ReadStrictDateTime(QStringView text) {
  const auto parts = scanParts(normalise(text.toString()));
  if (!parts || !parts->hours || !parts->minutes || !parts->seconds || !onClock(*parts)) {
    return std::nullopt;
  }
  const auto dayNumber = existingDayNumberOf(*parts);
  if (!dayNumber) {
    return std::nullopt;
  }
  return *dayNumber * kSecondsPerDay + timeOf(*parts);
}

std::optional<QString> TypedTimeOfDayToFileForm(QStringView text) {
  const auto parts = typedClockParts(text);
  if (!parts) {
    return std::nullopt;
  }
  if (!parts->hasDatePart()) {
    return SecondsToTimeText(timeOf(*parts));
  }
  const auto dayNumber = existingDayNumberOf(*parts);
  if (!dayNumber) {
    return std::nullopt;
  }
  return SecondsToDateTimeDisplay(*dayNumber * kSecondsPerDay + timeOf(*parts), kStoredDateForm);
}

std::optional<QString> TypedDurationToFileForm(QStringView text) {
  const auto parts = typedClockParts(text);
  if (!parts || parts->hasDatePart()) {
    return std::nullopt;
  }
  return SecondsToTimeText(timeOf(*parts));
}

QString SecondsToTimeText(std::int64_t seconds) {
  // Written into one buffer: lists show a time in nearly every cell.
  const std::int64_t magnitude = std::llabs(seconds);
  const std::int64_t parts[] = {magnitude / 3600 % 24, magnitude / 60 % 60, magnitude % 60};
  char16_t text[9];
  qsizetype length = 0;
  if (seconds < 0) {
    text[length++] = u'-';
  }
  for (std::size_t i = 0; i < std::size(parts); ++i) {
    if (i > 0) {
      text[length++] = u':';
    }
    text[length++] = static_cast<char16_t>(u'0' + parts[i] / 10);
    text[length++] = static_cast<char16_t>(u'0' + parts[i] % 10);
  }
  return QString(reinterpret_cast<const QChar*>(text), length);
}

QString SecondsToDurationText(std::int64_t seconds) {
  const QString time = SecondsToTimeText(seconds);
  return seconds >= kSecondsPerDay ? QString::number(seconds / kSecondsPerDay) + u'|' + time : time;
}

QString SecondsToDateText(std::int64_t seconds, QStringView form) {
  const QDate date = DayNumberToDate(static_cast<int>(seconds / kSecondsPerDay));
  if (form == u"dd.mm.yyyy") {
    return twoDigits(date.day()) + u'.' + twoDigits(date.month()) + u'.' + IntToZeroPadded(date.year(), 4);
  }
  return IntToZeroPadded(date.year(), 4) + u'-' + twoDigits(date.month()) + u'-' + twoDigits(date.day());
}

QString SecondsToDateTimeDisplay(std::int64_t seconds, QStringView dateFormat) {
  return SecondsToDateText(seconds, dateFormat) + u' ' + SecondsToTimeText(seconds);
}

int DateTimeTextToFileForm(const QString& text, QString& result) {
  if (const auto seconds = readDateTime(text)) {
    result = SecondsToDateTimeDisplay(*seconds, kStoredDateForm);
    return 0;
  }
  if (DateTextToFileForm(text, result) == 0) {
    return 0;
  }
  return TimeTextToFileForm(text, result);
}

int TimeTextToFileForm(const QString& text, QString& result) {
  result = timeTextOf(text);
  return result.isEmpty() ? 1 : 0;
}

int DateTextToFileForm(const QString& text, QString& result) {
  result = dateTextOf(text, kStoredDateForm);
  return result.isEmpty() ? 1 : 0;
}

QString DateTimeTextToDisplay(const QString& text, QStringView dateFormat) {
  if (const auto seconds = readDateTime(text)) {
    return SecondsToDateTimeDisplay(*seconds, dateFormat);
  }
  if (QString time = timeTextOf(text); !time.isEmpty()) {
    return time;
  }
  return dateTextOf(text, dateFormat);
}

QString TimeTextToDisplay(const QString& text) { return timeTextOf(text); }

QString DateTextToDisplay(const QString& text, QStringView dateFormat) { return dateTextOf(text, dateFormat); }

QString DateTokenOf(const QString& text) {
  const QString normalised = normalise(text);
  qsizetype at = normalised.indexOf(u'-');
  if (at < 0) {
    at = normalised.indexOf(u'.');
  }
  return at < 0 ? QString() : wordAt(normalised, at);
}

QString TimeTokenOf(const QString& text) {
  if (StoredClockTime(text)) {
    return text;  // already a single normalised word
  }
  const QString normalised = normalise(text);
  const qsizetype at = normalised.indexOf(u':');
  return at < 0 ? QString() : wordAt(normalised, at);
}

}  // namespace trg::core
