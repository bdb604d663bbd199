// Lets GoogleTest print Qt strings readably in failure messages.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
inline void PrintTo(QStringView text, std::ostream* os) { *os << '"' << text.toString().toStdString() << '"'; }
inline void PrintTo(const QStringList& list, std::ostream* os) {
  *os << '[' << list.join(QStringLiteral("\", \"")).prepend(u'"').append(u'"').toStdString() << ']';
}
inline void PrintTo(const QByteArray& bytes, std::ostream* os) {
  *os << "bytes(" << bytes.toPercentEncoding().toStdString() << ')';
}
