#include "core/base/csv_text.h"

#include <QRegularExpression>

namespace trg::core {
namespace {

bool startsFormula(const QString& text) {
  if (text.isEmpty()) {
    return false;
  }
  const QChar first = text.front();
  return first == u'=' || first == u'+' || first == u'-' || first == u'@';
}

// Signed numbers with either decimal mark, and signed clock or elapsed times:
// what the lists write themselves and a spreadsheet reads as a value.
bool isNumberOrTime(const QString& text) {
  static const QRegularExpression value(QStringLiteral(R"(^[+-]?(\d+([.,]\d+)?|\d+(:\d\d){1,2})$)"));
  return value.match(text).hasMatch();
}

}  // namespace

QString CsvFormulaGuard(const QString& text) {
  if (!startsFormula(text) || text == u"-" || isNumberOrTime(text)) {
    return text;
  }
  return u'\'' + text;
}

QString CsvField(const QString& text, QChar separator) {
  const QString guarded = CsvFormulaGuard(text);
  if (!guarded.contains(separator) && !guarded.contains(u'"') && !guarded.contains(u'\r') && !guarded.contains(u'\n')) {
    return guarded;
  }
  QString quoted = guarded;
  quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
  return u'"' + quoted + u'"';
}

}  // namespace trg::core
