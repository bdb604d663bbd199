/*
 * Reads and writes the regatta's first and last day at "ueberschrift" (day, 0). Writing uses the
 * system short date form widened to a four-digit year. Reading tries that form first and then the
 * file's strict date forms.
 */
#include "core/settings/regatta_days.h"

#include "core/base/locale_service.h"
#include "core/base/trg_datetime.h"
#include "core/settings/regatta_settings.h"
#include "core/store/master_data.h"

#include <QLocale>
#include <QRegularExpression>

namespace trg::core {

QString RegattaDayFormat() {
  QString form = SystemShortDateFormat();
  // "yyyy" stays; a lone "yy" becomes "yyyy".
  static const QRegularExpression shortYear(QStringLiteral("(?<!y)yy(?!y)"));
  // "dd.MM.yy" becomes "dd.MM.yyyy"; "yyyy" is untouched, because the lookarounds reject a pair
  // that has another y beside it.
  form.replace(shortYear, QStringLiteral("yyyy"));
  return form;
}

std::optional<QDate> ReadRegattaDay(const TData_RaceFile& store, RegattaDay day) {
  const QString text = store.Getkey(kMasterDataSection, u"ueberschrift", static_cast<int>(day), 0).trimmed();
  if (text.isEmpty()) {
    return std::nullopt;
  }
  // The system's two-digit year is left out: it would read "26" as 1926.
  if (const QDate date = QLocale().toDate(text, RegattaDayFormat()); date.isValid()) {
    return date;
  }
  // This is the fallback for text not written in the current locale's form: ReadStrictDate yields
  // a day number, which DayNumberToDate turns into a QDate.
  if (const std::optional<int> dayNumber = ReadStrictDate(text)) {
    return DayNumberToDate(*dayNumber);
  }
  return std::nullopt;
}

void WriteRegattaDay(TData_RaceFile& store, RegattaDay day, const QDate& date) {
  store.Setkey(kMasterDataSection, u"ueberschrift", static_cast<int>(day), 0,
               QLocale().toString(date, RegattaDayFormat()));
}

}  // namespace trg::core
