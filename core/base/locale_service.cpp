/*
 * Reads the decimal mark and the short date form of the default QLocale.
 */
#include "core/base/locale_service.h"

#include <QLocale>

namespace trg::core {

QChar DecimalSeparator() {
  const QString separator = QLocale().decimalPoint();
  // An empty mark falls back to ".".
  return separator.isEmpty() ? QChar(u'.') : separator.front();
}

QString SystemShortDateFormat() { return QLocale().dateFormat(QLocale::ShortFormat); }

}  // namespace trg::core
