/*
 * Every change reads the stored list through GroupIdsIn and writes it back through joined. So
 * WithGroupId and WithoutGroupId return each ID followed by one ";".
 */
#include "core/store/group_ids.h"

#include <QStringList>

namespace trg::core {
namespace {

QString joined(const QStringList& entries) {
  QString list;
  for (const QString& entry : entries) {
    // Blank IDs are dropped; others are written as given, without trimming.
    if (!entry.trimmed().isEmpty()) {
      list += entry + u';';
    }
  }
  return list;
}

}  // namespace

QStringList GroupIdsIn(const QString& list) {
  QStringList ids;
  for (const QStringView part : QStringView(list).split(u';', Qt::SkipEmptyParts)) {
    if (const QStringView id = part.trimmed(); !id.isEmpty()) {
      ids.append(id.toString());
    }
  }
  return ids;
}

QStringList GroupIdsOf(const TData_RaceFile& store, QStringView entry) {
  return GroupIdsIn(store.Getkey(entry, u"ClassesAssignedToYacht"));
}

// The compare is exact and case-sensitive on whole trimmed IDs, so "G 1" is not found in "G 11;".
bool HasGroupId(const QString& list, const QString& id) { return GroupIdsIn(list).contains(id); }

QString WithGroupId(const QString& list, const QString& id) {
  QStringList entries = GroupIdsIn(list);
  // "G 2;G 1" with "G 3" gives "G 2;G 1;G 3;". With "G 1" it only gains the final ";".
  if (!entries.contains(id)) {
    entries.append(id);
  }
  return joined(entries);
}

QString WithoutGroupId(const QString& list, const QString& id) {
  QStringList entries = GroupIdsIn(list);
  entries.removeAll(id);
  return joined(entries);
}

}  // namespace trg::core
