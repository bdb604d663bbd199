/*
 * Turns a stored race start into the texts of the date and time boxes, and typed texts back into
 * the stored form; StrictStoredDateAndTime checks each typed part before handing both to
 * StoredDateAndTime.
 */
#include "core/base/edit_masks.h"

#include "core/base/trg_datetime.h"

#include <algorithm>

namespace trg::core {

QString DateEditMask(QStringView dateFormat) {
  // Only the exact form "dd.mm.yyyy" gets the day-first dotted mask; in both masks "9" is a digit
  // place and "_" after ";" is the blank shown in empty places.
  return dateFormat == u"dd.mm.yyyy" ? QStringLiteral("99.99.9999;_") : QStringLiteral("9999-99-99;_");
}

QString TimeEditMask() { return QStringLiteral("99:99:99;_"); }

bool IsBlankMaskText(const QString& text) {
  return std::all_of(text.begin(), text.end(),
                     [](QChar c) { return c == u' ' || c == u'_' || c == u'.' || c == u':' || c == u'-'; });
}

DateAndTime DisplayedDateAndTime(const QString& stored, QStringView dateFormat) {
  return {DateTextToDisplay(DateTokenOf(stored), dateFormat), TimeTextToDisplay(TimeTokenOf(stored))};
}

std::optional<QString> StoredTimeOfDay(const QString& time) {
  std::optional<QString> stored = TypedTimeOfDayToFileForm(time);
  // A date belongs in the date box.
  return stored && StoredClockTime(*stored) ? stored : std::nullopt;
}

QString StoredDateAndTime(const QString& date, const QString& time) {
  QString storedDate;
  (void)DateTextToFileForm(date, storedDate);
  // The trim drops the space when one part is empty: a blank date and the time "14:30" give
  // "14:30:00".
  return (storedDate + u' ' + StoredTimeOfDay(time).value_or(QString())).trimmed();
}

std::optional<QString> StrictStoredDateAndTime(const QString& date, const QString& time) {
  // The typed text is checked, not the stored form: reading wraps 25:61:00
  // to 02:01:00 and 31.02. to 03.03.
  QString stored;
  if (!IsBlankMaskText(date) &&
      (DateTextToFileForm(date, stored) != 0 || !ReadStrictTimeOfDay(date.trimmed() + QStringLiteral(" 00:00:00")))) {
    return std::nullopt;
  }
  if (!IsBlankMaskText(time) && !StoredTimeOfDay(time)) {
    return std::nullopt;
  }
  return StoredDateAndTime(date, time);
}

}  // namespace trg::core
