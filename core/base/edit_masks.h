// The edit masks of the date and time boxes and cells, and the date and time
// texts typed in them: how a stored race start is shown and how a typed one
// is stored. The race settings (core/races/race_settings.h), the start-time
// grid, result corrections and the certificate editor use them.
#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace trg::core {

// A typed text holding nothing but the blanks and separators of an edit mask
// ("__:__:__", "  .  .    "): nothing was typed.
bool IsBlankMaskText(const QString& text);
// The edit masks of a date box (as the regatta's "DateFormat" `dateFormat`
// shows dates) and of a time-of-day box.
QString DateEditMask(QStringView dateFormat);
QString TimeEditMask();

// The date and time parts of a stored race start, in display form.
struct DateAndTime {
  QString date;
  QString time;
};
DateAndTime DisplayedDateAndTime(const QString& stored, QStringView dateFormat);
// The stored "hh:mm:ss" of a time box, typed as every time of day is typed
// ("14:30" is 14:30:00, TypedTimeOfDayToFileForm); nullopt when it does not
// read or holds a date.
std::optional<QString> StoredTimeOfDay(const QString& time);
// The stored form of a typed date and time; a part that does not read is
// left out.
QString StoredDateAndTime(const QString& date, const QString& time);
// StoredDateAndTime when each part is either left blank or reads, the time
// as StoredTimeOfDay reads it; nullopt when a typed part does not read, so
// "25:61:00" is never stored as another time.
std::optional<QString> StrictStoredDateAndTime(const QString& date, const QString& time);

}  // namespace trg::core
