/*
 * Turns "|"-joined description and pattern pairs into Qt name filters, and takes a default suffix
 * from the first filter that is kept.
 */
#include "core/app/file_filter.h"

#include <QRegularExpression>

namespace trg::core {

DialogFilter DialogFilterOf(const QString& filter) {
  DialogFilter result;
  const QStringList parts = filter.split(u'|');
  // Steps by two: each even part is a description and the part after it holds its patterns. A
  // description with nothing after it takes its patterns from its own parentheses.
  for (qsizetype i = 0; i < parts.size(); i += 2) {
    QString description = parts[i].trimmed();
    QString patterns = i + 1 < parts.size() ? parts[i + 1].trimmed() : QString();
    const qsizetype open = description.indexOf(u'(');
    if (patterns.isEmpty() && open >= 0) {
      patterns = description.mid(open + 1).section(u')', 0, 0);
    }
    if (open >= 0) {
      description = description.left(open).trimmed();
    }
    // Qt separates patterns by blanks; the windows write them with ";".
    patterns = patterns.split(QRegularExpression(QStringLiteral("[;\\s]+")), Qt::SkipEmptyParts).join(u' ');
    if (patterns.isEmpty()) {
      continue;
    }
    result.nameFilters.append(QStringLiteral("%1 (%2)").arg(description, patterns));
    // Only the first kept filter can give the suffix. "*.trg" gives "trg"; "*.*" gives nothing,
    // because its last section is "*".
    if (result.defaultSuffix.isEmpty() && result.nameFilters.size() == 1) {
      const QString first = patterns.section(u' ', 0, 0);
      const QString suffix = first.section(u'.', -1);
      if (first.startsWith(u"*.") && suffix != u"*") {
        result.defaultSuffix = suffix;
      }
    }
  }
  return result;
}

}  // namespace trg::core
