/*
 * Tests the readers and writers that count dates as days and seconds from 1 January 2002, day 0,
 * to 31 December 2050, day 17896. The general readers each accept only their own kind of text,
 * while the strict readers also refuse times no clock shows and days the calendar lacks.
 * Typed-entry converters, day-number arithmetic, text and display forms and the token finders are
 * each checked against a table of cases. Every case runs under SCOPED_TRACE, so a failure names
 * its case.
 */
#include "core/base/trg_datetime.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

namespace trg::core {
namespace {

// One day in seconds; the constants below are day numbers, counted from 1 January 2002 as day 0,
// multiplied by this.
constexpr std::int64_t kDay = 86400;
// 2002 to 2023 are 22 years with five leap days, 8035 days, and 15 June is day 166 of the leap
// year 2024: 8035 + 166 = 8201.
constexpr std::int64_t k15Jun2024 = 8201 * kDay;
// The last day the readers accept; DayNumber gives 17896 for it.
constexpr std::int64_t k31Dec2050 = 17896 * kDay;
// 2002 and 2003 hold 730 days and January and February 2004 another 60, so 2 March is day 791; the
// date reader turns 31.02.2004 into this day.
constexpr std::int64_t k2Mar2004 = 791 * kDay;

// Runs one of the seconds readers with its output seeded to -7, so a failed reading has to visibly
// reset it to 0; any nonzero fault code gives nullopt.
std::optional<std::int64_t> read(int (*reader)(const QString&, std::int64_t&), const QString& text) {
  std::int64_t seconds = -7;
  const int fault = reader(text, seconds);
  if (fault != 0) {
    EXPECT_EQ(seconds, 0) << "a failed reading leaves 0";
    return std::nullopt;
  }
  return seconds;
}

// Each row feeds one text to all three readers, and in every row at most one reader accepts it; a
// time with two parts is read as minutes and seconds, so 10:00 is 600.
TEST(TrgDateTime, ReadersAcceptOnlyTheirKindOfText) {
  struct Case {
    const char* name;
    const char* text;
    std::optional<std::int64_t> dateTime;
    std::optional<std::int64_t> time;
    std::optional<std::int64_t> date;
  };
  // Sums to check: 10:30:00 is 36000 + 1800 = 37800, 25:00:00 is 90000, 0:75:00 is 75 * 60 = 4500,
  // and 10:0001 is 10 minutes and 1 second, 601, while five digits are refused.
  const Case cases[] = {
      {"first instant", "2002-01-01 00:00:00", 0, {}, {}},
      {"year before 2002", "01.01.2001 10:00:00", {}, {}, {}},
      {"year after 2050", "01.01.2051", {}, {}, {}},
      {"last day", "31.12.2050 23:59:59", k31Dec2050 + kDay - 1, {}, {}},
      {"two-digit year", "15.06.24", {}, {}, {}},
      {"german date", "15.06.2024", {}, {}, k15Jun2024},
      {"stored date", "2024-06-15", {}, {}, k15Jun2024},
      {"single digits", "15.6.2024 8:5:3", k15Jun2024 + 8 * 3600 + 5 * 60 + 3, {}, {}},
      {"time before date", "10:30:00 15.06.2024", k15Jun2024 + 37800, {}, {}},
      {"blanks around separators", "  15 . 06 .  2024   10 :30: 00 ", k15Jun2024 + 37800, {}, {}},
      {"three time parts", "1:02:03", {}, 3723, {}},
      {"hours beyond a day", "25:00:00", {}, 90000, {}},
      {"two parts are minutes and seconds", "10:00", {}, 600, {}},
      {"minutes over 59 add up", "0:75:00", {}, 4500, {}},
      {"date-time without hours", "2024-06-15 10:30", {}, {}, {}},
      {"doubled separator keeps one", "10::00", {}, 600, {}},
      {"leading minus is dropped", "-1:00", {}, 60, {}},
      {"day runs into next month", "31.02.2004", {}, {}, k2Mar2004},
      {"day 0", "00.01.2024", {}, {}, {}},
      {"day 32", "32.01.2024", {}, {}, {}},
      {"month 13", "01.13.2024", {}, {}, {}},
      {"month and day without year", "06-15", {}, {}, {}},
      {"dot time is a date part", "10.30", {}, {}, {}},
      {"five digits", "10:00001", {}, {}, {}},
      {"four digits", "10:0001", {}, 601, {}},
      {"third colon", "1:2:3:4", {}, {}, {}},
      {"third dot", "1.2.3.2004", {}, {}, {}},
      {"third dash", "2004-1-2-3", {}, {}, {}},
      {"letter", "10:00h", {}, {}, {}},
      {"number without separator", "1000", {}, {}, {}},
      {"empty", "", {}, {}, {}},
      {"two dates", "01.02.2004 03.04.2005", {}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString text = QString::fromUtf8(c.text);
    EXPECT_EQ(read(DateTimeTextToSeconds, text), c.dateTime);
    EXPECT_EQ(read(TimeTextToSeconds, text), c.time);
    EXPECT_EQ(read(DateTextToSeconds, text), c.date);
  }
}

// The strict reader also takes a date followed by a time and then adds the day's seconds; it
// refuses hour 24, minute or second 60 and days the calendar lacks. 14:11:46 is 50400 + 660 + 46 =
// 51106.
TEST(TrgDateTime, StrictTimeOfDayTakesOnlyTimesAClockCanShow) {
  struct Case {
    const char* name;
    const char* text;
    std::optional<std::int64_t> expected;
  };
  const Case cases[] = {
      {"stored form", "14:11:46", 51106},
      {"midnight", "00:00:00", 0},
      {"last second", "23:59:59", kDay - 1},
      {"single digits", "8:5:3", 8 * 3600 + 5 * 60 + 3},
      {"minutes and seconds", "10:00", 600},
      {"hour 24", "24:00:00", {}},
      {"hours past a day", "25:61:61", {}},
      {"minute 60", "10:60:00", {}},
      {"second 60", "10:00:60", {}},
      {"minute 75 unstored", "0:75:00", {}},
      {"seconds over 59 in two parts", "10:75", {}},
      {"date and time", "15.06.2024 10:30:00", k15Jun2024 + 37800},
      {"stored date and time", "2024-06-15 10:30:00", k15Jun2024 + 37800},
      {"leap day", "29.02.2004 00:00:01", 789 * kDay + 1},
      {"31 February", "31.02.2004 10:00:00", {}},
      {"29 February of a common year", "2023-02-29 10:00:00", {}},
      {"31 April", "31.04.2024 10:00:00", {}},
      {"date out of range", "01.01.2051 10:00:00", {}},
      {"date without year", "15.06 10:00:00", {}},
      {"good date, bad time", "15.06.2024 24:00:00", {}},
      {"date alone", "15.06.2024", {}},
      {"letters", "10:00h", {}},
      {"empty", "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ReadStrictTimeOfDay(QString::fromUtf8(c.text)), c.expected);
  }
}

// ReadStrictDate gives a day number and ReadStrictDateTime gives seconds, and no row is accepted
// by both. The time may come before the date: 03.03.2016 is 5110 + 3 leap days + 62 = day 5175,
// and 10:11:12 adds 36672 seconds.
TEST(TrgDateTime, StrictDatesAndDateTimesTakeOnlyDaysThatExist) {
  struct Case {
    const char* name;
    const char* text;
    std::optional<int> date;
    std::optional<std::int64_t> dateTime;
  };
  const Case cases[] = {
      {"German date", "15.06.2024", 8201, {}},
      {"stored date", "2024-06-15", 8201, {}},
      {"leap day", "29.02.2004", 789, {}},
      {"31 February", "31.02.2026", {}, {}},
      {"29 February of a common year", "2023-02-29", {}, {}},
      {"31 April", "31.04.2024", {}, {}},
      {"date and time", "15.06.2024 10:30:00", {}, k15Jun2024 + 37800},
      {"stored date and time", "2024-06-15 23:59:59", {}, k15Jun2024 + 86399},
      {"certificate form", "10:11:12 03.03.2016", {}, 5175 * kDay + 36672},
      {"date that does not exist, with time", "10:11:12 31.02.2026", {}, {}},
      {"time no clock shows", "99:99:99 03.03.2016", {}, {}},
      {"hour 24", "15.06.2024 24:00:00", {}, {}},
      {"time alone", "10:30:00", {}, {}},
      {"year beyond the last", "01.01.2051", {}, {}},
      {"letters", "someday", {}, {}},
      {"empty", "", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString text = QString::fromUtf8(c.text);
    EXPECT_EQ(ReadStrictDate(text), c.date);
    EXPECT_EQ(ReadStrictDateTime(text), c.dateTime);
  }
}

// Typed entries read two parts as hours and minutes. The time-of-day form keeps a date and writes
// it as yyyy-mm-dd, the duration form refuses any date, and both refuse hour 24 and minute or
// second 60.
TEST(TrgDateTime, TypedTimesStoreTwoPartsAsHoursAndMinutes) {
  struct Case {
    const char* name;
    const char* text;
    std::optional<QString> timeOfDay;
    std::optional<QString> duration;
  };
  const Case cases[] = {
      {"hours and minutes", "14:30", u"14:30:00"_qs, u"14:30:00"_qs},
      {"a five-minute offset", "0:05", u"00:05:00"_qs, u"00:05:00"_qs},
      {"three parts as they are", "14:30:05", u"14:30:05"_qs, u"14:30:05"_qs},
      {"one-digit hour of three parts", "9:05:00", u"09:05:00"_qs, u"09:05:00"_qs},
      {"blanks around", " 14:30 ", u"14:30:00"_qs, u"14:30:00"_qs},
      {"a masked edit's empty seconds", "14:30:", u"14:30:00"_qs, u"14:30:00"_qs},
      {"midnight", "0:00", u"00:00:00"_qs, u"00:00:00"_qs},
      {"last second of the day", "23:59:59", u"23:59:59"_qs, u"23:59:59"_qs},
      {"date and hours and minutes", "01.06.2024 14:30", u"2024-06-01 14:30:00"_qs, std::nullopt},
      {"stored date form", "2024-06-01 14:30:05", u"2024-06-01 14:30:05"_qs, std::nullopt},
      {"no such day", "31.02.2024 14:30", std::nullopt, std::nullopt},
      {"hour 24", "24:00", std::nullopt, std::nullopt},
      {"minute 60", "14:60", std::nullopt, std::nullopt},
      {"second 60", "14:30:60", std::nullopt, std::nullopt},
      {"no clock", "25:61:61", std::nullopt, std::nullopt},
      {"one number", "1430", std::nullopt, std::nullopt},
      {"four parts", "1:14:30:00", std::nullopt, std::nullopt},
      {"a date alone", "01.06.2024", std::nullopt, std::nullopt},
      {"a word", "halb drei", std::nullopt, std::nullopt},
      {"empty", "", std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(TypedTimeOfDayToFileForm(QString::fromUtf8(c.text)), c.timeOfDay);
    EXPECT_EQ(TypedDurationToFileForm(QString::fromUtf8(c.text)), c.duration);
  }
  // The engine's reader keeps its own reading of two parts.
  std::int64_t seconds = 0;
  // Here 14:30 is 14 minutes and 30 seconds, 870 seconds, where the typed forms above stored it as
  // 14:30:00.
  ASSERT_EQ(TimeTextToSeconds(u"14:30"_qs, seconds), 0);
  EXPECT_EQ(seconds, 14 * 60 + 30);
}

// DayNumber checks day 1 to 31, month 1 to 12 and year 2002 to 2050 and gives -1 outside them. It
// does not check a month's length: 1 April 2002 is day 90, so its 31st is 120, the number of 1
// May.
TEST(TrgDateTime, DayNumberChecksRangesAndCountsGregorianDays) {
  struct Case {
    const char* name;
    int day, month, year;
    int expected;
  };
  const Case cases[] = {
      {"day zero", 1, 1, 2002, 0},
      {"end of first year", 31, 12, 2002, 364},
      {"leap day", 29, 2, 2004, 789},
      {"31 February runs on", 31, 2, 2004, 791},
      {"31 April is 1 May", 31, 4, 2002, 120},
      {"last day", 31, 12, 2050, 17896},
      {"day 0", 0, 1, 2002, -1},
      {"day 32", 32, 1, 2002, -1},
      {"month 0", 1, 0, 2002, -1},
      {"month 13", 1, 13, 2002, -1},
      {"year 2001", 31, 12, 2001, -1},
      {"year 2051", 1, 1, 2051, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DayNumber(c.day, c.month, c.year), c.expected);
  }
}

// Walks all 17897 day numbers; the ASSERT stops at the first date that does not map back and
// prints it in ISO form.
TEST(TrgDateTime, DayNumberToDateInvertsDayNumberOnEveryDay) {
  for (int n = 0; n <= 17896; ++n) {
    const QDate date = DayNumberToDate(n);
    ASSERT_EQ(DayNumber(date.day(), date.month(), date.year()), n) << date.toString(Qt::ISODate).toStdString();
  }
  EXPECT_EQ(DayNumberToDate(17896), QDate(2050, 12, 31));
}

// Time text wraps positive values into one day, while duration text puts whole days before a bar,
// so 90000 becomes 1|01:00:00. Negative values get a minus and, in both forms, only the part
// within a day.
TEST(TrgDateTime, SecondsToTimeAndDurationText) {
  struct Case {
    const char* name;
    std::int64_t seconds;
    const char* time;
    const char* duration;
  };
  const Case cases[] = {
      {"zero", 0, "00:00:00", "00:00:00"},
      {"fields", 3723, "01:02:03", "01:02:03"},
      {"last second of a day", 86399, "23:59:59", "23:59:59"},
      {"one day", 86400, "00:00:00", "1|00:00:00"},
      {"a day and an hour", 90000, "01:00:00", "1|01:00:00"},
      {"twelve days", 12 * kDay + 5, "00:00:05", "12|00:00:05"},
      {"negative", -65, "-00:01:05", "-00:01:05"},
      {"negative beyond a day", -90000, "-01:00:00", "-01:00:00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SecondsToTimeText(c.seconds), QString::fromUtf8(c.time));
    EXPECT_EQ(SecondsToDurationText(c.seconds), QString::fromUtf8(c.duration));
  }
}

// Only dd.mm.yyyy gives the German order; DZ-FileFormat and any other form give yyyy-mm-dd.
// Seconds within the day are dropped, since 80000 is less than a day.
TEST(TrgDateTime, SecondsToDateTextFollowsTheForm) {
  struct Case {
    const char* name;
    std::int64_t seconds;
    const char* form;
    const char* expected;
  };
  const Case cases[] = {
      {"day 0 german", 0, "dd.mm.yyyy", "01.01.2002"},
      {"day 0 stored", 0, "DZ-FileFormat", "2002-01-01"},
      {"other form gives stored", 0, "yyyy-mm-dd", "2002-01-01"},
      {"time of day is dropped", k2Mar2004 + 80000, "dd.mm.yyyy", "02.03.2004"},
      {"last day", k31Dec2050, "DZ-FileFormat", "2050-12-31"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SecondsToDateText(c.seconds, QString::fromUtf8(c.form)), QString::fromUtf8(c.expected));
  }
  // 37805 seconds past the day's start is 10:30:05, shown after the date in the order the form
  // gives.
  EXPECT_EQ(SecondsToDateTimeDisplay(k15Jun2024 + 37805, u"dd.mm.yyyy"), u"15.06.2024 10:30:05");
  EXPECT_EQ(SecondsToDateTimeDisplay(k15Jun2024 + 37805, u"yyyy-mm-dd"), u"2024-06-15 10:30:05");
}

// A date with a time needs all three time parts, so a date followed by 8:05 is refused by both the
// file form and the display.
TEST(TrgDateTime, DateTimeTextsToFileAndDisplayForms) {
  struct Case {
    const char* name;
    const char* text;
    const char* fileForm;  // empty: DateTimeTextToFileForm fails
    const char* display;   // in "dd.mm.yyyy"
  };
  const Case cases[] = {
      {"date and time", "15.6.2024 8:5:3", "2024-06-15 08:05:03", "15.06.2024 08:05:03"},
      {"date only", "2024-6-15", "2024-06-15", "15.06.2024"},
      {"time only", "8:05", "00:08:05", "00:08:05"},
      {"date with partial time", "15.06.2024 8:05", "", ""},
      {"unreadable", "morgen", "", ""},
      {"empty", "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The stale seed shows that the output is always overwritten, with an empty text on failure; a
    // fault code of 0 must come exactly when a form was written.
    QString fileForm = QStringLiteral("stale");
    const int fault = DateTimeTextToFileForm(QString::fromUtf8(c.text), fileForm);
    EXPECT_EQ(fileForm, QString::fromUtf8(c.fileForm));
    EXPECT_EQ(fault == 0, !fileForm.isEmpty());
    EXPECT_EQ(DateTimeTextToDisplay(QString::fromUtf8(c.text), u"dd.mm.yyyy"), QString::fromUtf8(c.display));
  }
}

// The time and date conversions each refuse a text that holds both. The time file form takes hours
// modulo 24, so 25:00:00 becomes 01:00:00, and the date display follows the form it is given.
TEST(TrgDateTime, DateAndTimeTextsToFileAndDisplayForms) {
  struct Case {
    const char* name;
    const char* text;
    const char* time;  // empty: no time reading
    const char* storedDate;
    const char* germanDate;
  };
  const Case cases[] = {
      {"time", "7:8:9", "07:08:09", "", ""},
      {"hours taken modulo 24", "25:00:00", "01:00:00", "", ""},
      {"german date", "1.2.2003", "", "2003-02-01", "01.02.2003"},
      {"stored date", "2003-02-01", "", "2003-02-01", "01.02.2003"},
      {"date and time is neither", "2003-02-01 10:00:00", "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString text = QString::fromUtf8(c.text);
    QString time;
    // An empty expected time means the reader must fail and leave the output empty.
    EXPECT_EQ(TimeTextToFileForm(text, time) == 0, *c.time != '\0');
    EXPECT_EQ(time, QString::fromUtf8(c.time));
    EXPECT_EQ(TimeTextToDisplay(text), QString::fromUtf8(c.time));
    QString date;
    EXPECT_EQ(DateTextToFileForm(text, date) == 0, *c.storedDate != '\0');
    EXPECT_EQ(date, QString::fromUtf8(c.storedDate));
    EXPECT_EQ(DateTextToDisplay(text, u"dd.mm.yyyy"), QString::fromUtf8(c.germanDate));
    EXPECT_EQ(DateTextToDisplay(text, kStoredDateForm), QString::fromUtf8(c.storedDate));
  }
}

// The token finders give the word holding dashes or dots, or colons, after the blanks around
// separators are closed up. A dash date is taken over an earlier dot word, and a dash with no
// digit before it makes no date.
TEST(TrgDateTime, TokensAreTheNormalisedWordsHoldingTheSeparators) {
  struct Case {
    const char* name;
    const char* text;
    const char* date;
    const char* time;
  };
  const Case cases[] = {
      {"german date and time", "15.06.2024 10:30:00", "15.06.2024", "10:30:00"},
      {"blanks inside groups", "10 : 30 : 00   2024 - 06 - 15", "2024-06-15", "10:30:00"},
      {"dash wins over an earlier dot", "1.5 2024-06-15", "2024-06-15", ""},
      {"dash not between digits is dropped", "-5 10:00", "", "10:00"},
      {"neither", "heute", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString text = QString::fromUtf8(c.text);
    EXPECT_EQ(DateTokenOf(text), QString::fromUtf8(c.date));
    EXPECT_EQ(TimeTokenOf(text), QString::fromUtf8(c.time));
  }
}

}  // namespace
}  // namespace trg::core
