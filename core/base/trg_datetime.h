// Reading and writing dates and times as texts: the stored forms of the
// regatta file ("yyyy-mm-dd", "hh:mm:ss"), the display forms chosen by the
// regatta's "DateFormat", and day numbers. Clock arithmetic lives elsewhere.
#pragma once

#include <QDate>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

namespace trg::core {

// Times are whole seconds; a date is a day number (2002-01-01 is day 0, the
// last day is 2050-12-31); a date-time is day number * 86400 + time of day.

// The form name that asks for the stored date form "yyyy-mm-dd". Any form
// other than "dd.mm.yyyy" gives that form too.
inline constexpr QStringView kStoredDateForm = u"DZ-FileFormat";

// Days from 2002-01-01, or -1 unless 1 <= day <= 31, 1 <= month <= 12 and
// 2002 <= year <= 2050. A day beyond the month's end runs on into the next
// month (31.02. is 03.03. or 02.03.).
int DayNumber(int day, int month, int year);

// The date of a day number (meaningful from 0).
QDate DayNumberToDate(int dayNumber);

// The readers below return 0 on success and 1 when the text does not read as
// asked; on failure `seconds` is 0.
//
// A text is read by groups of numbers joined by ":" (time: seconds, minutes,
// hours counted from the right), "." (date: year, month, day from the right)
// or "-" (date: day, month, year from the right); groups are separated by
// blanks and may stand in either order. A time of two parts is minutes and
// seconds. Numbers have at most 4 digits; years must be 2002..2050.

// Date and time, every part present: day number * 86400 + time.
[[nodiscard]] int DateTimeTextToSeconds(const QString& text, std::int64_t& seconds);

// A time without any date part: h * 3600 + m * 60 + s (hours may exceed 23;
// missing hours count as 0).
[[nodiscard]] int TimeTextToSeconds(const QString& text, std::int64_t& seconds);

// A date without any time part: day number * 86400.
[[nodiscard]] int DateTextToSeconds(const QString& text, std::int64_t& seconds);

// The stored form "hh:mm:ss" read directly; nullopt for any other text.
// Inline: finish times are read for every boat in every race, and nearly all
// of them are in this form.
inline std::optional<std::int64_t> StoredClockTime(QStringView text) {
  if (text.size() != 8 || text[2] != u':' || text[5] != u':') {
    return std::nullopt;
  }
  // A character below '0' wraps around to a large digit.
  const auto digit = [&](qsizetype at) { return static_cast<unsigned>(text[at].unicode()) - u'0'; };
  const unsigned h1 = digit(0), h2 = digit(1), m1 = digit(3), m2 = digit(4), s1 = digit(6), s2 = digit(7);
  if (h1 > 9 || h2 > 9 || m1 > 9 || m2 > 9 || s1 > 9 || s2 > 9) {
    return std::nullopt;
  }
  return std::int64_t{h1 * 10 + h2} * 3600 + (m1 * 10 + m2) * 60 + s1 * 10 + s2;
}

// Any other text for `ReadRaceClockTime`.
[[nodiscard]] bool ReadRaceClockTimeText(QStringView text, bool oneDayRace, std::int64_t& seconds);

// A race's clock reading: in a one-day race the time part of the text as a
// time of day, otherwise a full date and time. True when it reads.
[[nodiscard]] inline bool ReadRaceClockTime(QStringView text, bool oneDayRace, std::int64_t& seconds) {
  if (oneDayRace) {
    if (const auto clock = StoredClockTime(text)) {
      seconds = *clock;
      return true;
    }
  }
  return ReadRaceClockTimeText(text, oneDayRace, seconds);
}

// A time of day as a clock shows it, for finishes and race starts: read as
// the readers above read it, but only with hours 0-23, minutes and seconds
// 0-59, and, when the text holds a date, one that exists (no 31.02.).
// Seconds as TimeTextToSeconds gives them, plus day number * 86400 when the
// text has a date; nullopt for any other text, a date alone included.
[[nodiscard]] std::optional<std::int64_t> ReadStrictTimeOfDay(QStringView text);

// A date that exists ("31.02.2026" does not), read as DateTextToSeconds
// reads it: its day number; nullopt for any other text.
[[nodiscard]] std::optional<int> ReadStrictDate(QStringView text);

// A date that exists and a time of day (hours 0-23, minutes and seconds
// 0-59), both present: day number * 86400 + time; nullopt for any other text.
[[nodiscard]] std::optional<std::int64_t> ReadStrictDateTime(QStringView text);

// The two readers below are for what a user types and the program stores
// (commands, windows, imports); the readers above keep reading stored texts
// as they always have, a time of two parts as minutes and seconds.
//
// A time of day as typed: "hh:mm" (hours and minutes: "14:30" is 14:30:00)
// or "hh:mm:ss", hours 0-23, minutes and seconds 0-59, with or without a date
// that exists. The stored form "hh:mm:ss", or "yyyy-mm-dd hh:mm:ss" with the
// date; nullopt for any other text, a date alone or a blank text included.
[[nodiscard]] std::optional<QString> TypedTimeOfDayToFileForm(QStringView text);

// A duration as typed, such as a group's start offset: "h:mm" (hours and
// minutes: "0:05" is five minutes) or "h:mm:ss", below 24 hours, minutes
// and seconds 0-59, no date. The stored form "hh:mm:ss"; nullopt for any
// other text, a blank one included.
[[nodiscard]] std::optional<QString> TypedDurationToFileForm(QStringView text);

// "hh:mm:ss" of the absolute value with hours modulo 24, "-" in front when
// negative.
QString SecondsToTimeText(std::int64_t seconds);

// SecondsToTimeText, with the whole days and "|" in front from 86400 on
// ("1|02:00:00").
QString SecondsToDurationText(std::int64_t seconds);

// The date of day seconds / 86400: "dd.mm.yyyy" for that form, otherwise
// "yyyy-mm-dd".
QString SecondsToDateText(std::int64_t seconds, QStringView form);

// SecondsToDateText in `dateFormat`, a blank, SecondsToTimeText.
QString SecondsToDateTimeDisplay(std::int64_t seconds, QStringView dateFormat);

// Stored form of a text that reads as date and time ("yyyy-mm-dd hh:mm:ss"),
// else as a date, else as a time; `result` is empty when none reads. Returns
// the failure indicator of the last reading tried (0 when one succeeded).
[[nodiscard]] int DateTimeTextToFileForm(const QString& text, QString& result);

// "hh:mm:ss" of a time text (hours modulo 24), else empty; 0 on success.
[[nodiscard]] int TimeTextToFileForm(const QString& text, QString& result);

// "yyyy-mm-dd" of a date text, else empty; 0 on success.
[[nodiscard]] int DateTextToFileForm(const QString& text, QString& result);

// Date and time as "<date in dateFormat> hh:mm:ss", else a time only as
// "hh:mm:ss", else a date only in `dateFormat`; empty when nothing reads.
QString DateTimeTextToDisplay(const QString& text, QStringView dateFormat);

// "hh:mm:ss" of a time text, else empty.
QString TimeTextToDisplay(const QString& text);

// A date text in `dateFormat`, else empty.
QString DateTextToDisplay(const QString& text, QStringView dateFormat);

// The blank-delimited word of the normalised text holding its first "-" (or,
// if there is none, its first "."); empty if neither occurs.
QString DateTokenOf(const QString& text);

// The blank-delimited word of the normalised text holding its first ":";
// empty if there is none.
QString TimeTokenOf(const QString& text);

}  // namespace trg::core
