#include "core/store/group_ids.h"

#include <QStringList>

namespace trg::core {
namespace {

QStringList entriesOf(const QString& list) { return list.split(u';', Qt::SkipEmptyParts); }

QString joined(const QStringList& entries) {
  QString list;
  for (const QString& entry : entries) {
    if (!entry.trimmed().isEmpty()) {
      list += entry + u';';
    }
  }
  return list;
}

}  // namespace

bool HasGroupId(const QString& list, const QString& id) { return entriesOf(list).contains(id); }

QString WithGroupId(const QString& list, const QString& id) {
  QStringList entries = entriesOf(list);
  if (!entries.contains(id)) {
    entries.append(id);
  }
  return joined(entries);
}

QString WithoutGroupId(const QString& list, const QString& id) {
  QStringList entries = entriesOf(list);
  entries.removeAll(id);
  return joined(entries);
}

}  // namespace trg::core
