// The system's number and date conventions, read from the default QLocale.
// Every "system decimal mark" and "system date form" goes through here so
// that tests can pin one locale (German) in a single place.
#pragma once

#include <QChar>
#include <QString>

namespace trg::core {

// The decimal separator of the current default locale ("," in German).
QChar DecimalSeparator();

// The short date form of the default locale, in QDate format syntax
// ("dd.MM.yy" in German).
QString SystemShortDateFormat();

}  // namespace trg::core
