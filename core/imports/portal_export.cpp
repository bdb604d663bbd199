/*
 * Reads a regional portal's semicolon-separated registration export and plans entries from it.
 * ReadPortalExport checks the text and keeps each row's trimmed fields with its file line.
 * MatchPortalRows pairs each row with a stored entry by registration ID, and PlanPortalImport
 * turns the rows into PlannedEntry values for WritePlannedEntries. Both later steps index the rows
 * by position in the PortalExport that ReadPortalExport returned.
 */
#include "core/imports/portal_export.h"

#include "core/store/race_file_lists.h"

#include <QHash>

#include <algorithm>

namespace trg::core {
namespace {

constexpr int kFieldCount = 24;
// The registration ID is the first field. PlanPortalImport stores it as "Nation" (1) through
// kFields, and MatchPortalRows reads it back from there.
constexpr int kIdField = 0;

struct PortalField {
  const char16_t* name;
  const char16_t* key;  // "" for the crew's first names, which join the crew name
  int idx1;
};

// Table order is both the file's column order and the order values are planned in, so each "CrewN
// Name" row must come before its "CrewN Vorname" row. The first name is appended to the surname
// already planned, so "Meyer" and "Anna" give "Meyer Anna".
constexpr PortalField kFields[kFieldCount] = {
    {u"ID", u"Nation", 1},
    {u"Nation", u"Nation", 0},
    {u"Segelnummer", u"SegelNr", 0},
    {u"Name", u"Steuermann", 0},
    {u"Vorname", u"Steuermann", 1},
    {u"Club", u"ClubKz", 0},
    {u"Strasse", u"Strasse", 0},
    {u"Plz", u"PLZ", 0},
    {u"Ort", u"Ort", 0},
    {u"Land", u"Land", 0},
    {u"Telefon", u"Telefon", 0},
    {u"E-Mail", u"Email", 0},
    {u"Bootsklasse", u"Bootsklasse", 0},
    {u"Bootsname", u"Bootsname", 0},
    {u"Yst", u"Yardstick", 0},
    {u"Meldedatum", u"Meldedatum", 0},
    {u"Crew1 Name", u"Vorschoter", 1},
    {u"Crew1 Vorname", u"", 1},
    {u"Crew2 Name", u"Vorschoter", 2},
    {u"Crew2 Vorname", u"", 2},
    {u"Crew3 Name", u"Vorschoter", 3},
    {u"Crew3 Vorname", u"", 3},
    {u"Crew4 Name", u"Vorschoter", 4},
    {u"Crew4 Vorname", u"", 4},
};

}  // namespace

const QStringList& PortalExportColumns() {
  static const QStringList names = TableTexts(kFields, &PortalField::name);
  return names;
}

PortalExport ReadPortalExport(const QString& fileName, const QString& text) {
  PortalExport file;
  QHash<QString, int> lineOfId;
  const QStringList lines = TextLines(text);
  for (qsizetype index = 1; index < lines.size(); ++index) {
    // Only a line that reads exactly "INFO" is skipped this way; a line of blanks counts as blank.
    if (lines[index] == u"INFO" || lines[index].trimmed().isEmpty()) {
      continue;
    }
    const int line = static_cast<int>(index + 1);
    QStringList fields = lines[index].split(u';');
    const bool control = std::any_of(lines[index].cbegin(), lines[index].cend(),
                                     [](QChar ch) { return ch.unicode() < 0x20 && ch != u'\t'; });
    // Fewer than two fields means the line holds no ";". Tab is the one control character allowed.
    if (control || fields.size() < 2 || fields.size() > kFieldCount) {
      return {{},
              {},
              ImportError{fileName, line,
                          QStringLiteral("no line of the portal's export, which has up to %1 fields separated by "
                                         "\";\"")
                              .arg(kFieldCount)}};
    }
    // Padding gives a short line empty fields, so every row can be read at all 24 indexes.
    fields.resize(kFieldCount);
    for (QString& field : fields) {
      field = field.trimmed();
    }
    const QString& id = fields[kIdField];
    if (!id.isEmpty()) {
      if (const auto earlier = lineOfId.constFind(id); earlier != lineOfId.cend()) {
        return {{},
                {},
                ImportError{fileName, line,
                            QStringLiteral("the ID %1 is on line %2 already").arg(id, QString::number(*earlier))}};
      }
      lineOfId.insert(id, line);
    }
    file.rows.append(fields);
    file.lines.append(line);
  }
  if (file.rows.isEmpty()) {
    file.error = ImportError{fileName, 0, QStringLiteral("no entries: no line after the header")};
  }
  return file;
}

QStringList MatchPortalRows(const TData_RaceFile& store, const PortalExport& file) {
  TData_Meldeliste entries(store);
  entries.GetMeldeliste({}, {}, {}, {}, false, QStringLiteral("SegelNr"), 0, 0);
  // Walked backwards, so that the first entry in sail-number order wins.
  QHash<QString, QString> entryOfId;
  for (qsizetype index = entries.anzahl() - 1; index >= 0; --index) {
    const QString& id = entries.ids()[index];
    const QString portalId = store.Getkey(id, u"Nation", 1, 0);
    if (!portalId.isEmpty()) {
      entryOfId.insert(portalId, id);
    }
  }
  QStringList matches;
  for (const QStringList& row : file.rows) {
    // A row with no ID, or with an ID no entry holds, gets "", which PlanPortalImport turns into a
    // new entry.
    matches.append(row[kIdField].isEmpty() ? QString() : entryOfId.value(row[kIdField]));
  }
  return matches;
}

QList<PlannedEntry> PlanPortalImport(const TData_RaceFile& store, const PortalExport& file, bool newOnly) {
  const QStringList matches = MatchPortalRows(store, file);
  QList<PlannedEntry> planned;
  for (qsizetype row = 0; row < file.rows.size(); ++row) {
    if (newOnly && !matches[row].isEmpty()) {
      continue;
    }
    PlannedEntry entry{matches[row], {}};
    const QStringList& fields = file.rows[row];
    for (int index = 0; index < kFieldCount; ++index) {
      const PortalField& field = kFields[index];
      if (field.key[0] != u'\0') {
        PutValue(entry.values, QString::fromUtf16(field.key), field.idx1, fields[index]);
      } else {
        const QString crew = QStringLiteral("Vorschoter");
        PutValue(entry.values, crew, field.idx1,
                 (PlannedValue(entry.values, crew, field.idx1) + u' ' + fields[index]).trimmed());
      }
    }
    planned.append(entry);
  }
  return planned;
}

}  // namespace trg::core
