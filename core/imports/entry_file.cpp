// A field beyond the end of a short line reads as empty. The crew member is
// written only when the line names one, so that a boat without crew does not
// get a member ", ".
#include "core/imports/entry_file.h"

#include "core/store/master_data.h"

#include <QHash>

namespace trg::core {
namespace {

// Plain and Cleaned columns are written to the entry. ShownOnly and Status only fill the table.
// CrewFirstName is read through kCrewFirstNameField when the CrewName row builds the crew member.
enum class FieldUse { Plain, Cleaned, ShownOnly, Status, CrewFirstName, CrewName };

// `field` is the 0-based index in the line split at ';' (-1 for a column not taken from the file).
// `key` and `idx1` are the store key and first index written.
struct EntryField {
  int field;
  const char16_t* caption;
  const char16_t* key;
  int idx1;
  FieldUse use;
};

// The portal's entry ID is stored under "SegelNr" with idx1 1, beside the sail number at idx1 0.
// ReadEntryFile rejects duplicates of it, and PlanEntryFileImport matches existing entries by it.
constexpr int kPortalIdField = 1;

// The row order gives the order of the table's columns and cells. Both "SegelNr" rows are kept
// apart in PutValue only by their idx1.
constexpr EntryField kFields[] = {
    {kPortalIdField, u"ID", u"SegelNr", 1, FieldUse::Plain},
    {-1, u"Status", u"", 0, FieldUse::Status},
    {2, u"E-Mail", u"Email", 0, FieldUse::Plain},
    {4, u"Nation", u"Nation", 0, FieldUse::Plain},
    {5, u"Segelnr", u"SegelNr", 0, FieldUse::Plain},
    {6, u"Bootsname", u"Bootsname", 0, FieldUse::Plain},
    {7, u"Bootstyp", u"Bootsklasse", 0, FieldUse::Plain},
    {8, u"Yardstick", u"Yardstick", 0, FieldUse::Plain},
    {18, u"Vorname", u"Steuermann", 1, FieldUse::Plain},
    {19, u"Name", u"Steuermann", 0, FieldUse::Plain},
    {25, u"Club", u"", 0, FieldUse::ShownOnly},
    {26, u"Club-Kz", u"ClubKz", 0, FieldUse::Cleaned},
    {27, u"Club-DSV", u"Club", 0, FieldUse::Cleaned},
    {32, u"Crew-Vorname1", u"", 1, FieldUse::CrewFirstName},
    {33, u"Crew-Name1", u"Vorschoter", 1, FieldUse::CrewName},
    {39, u"Club1", u"", 0, FieldUse::ShownOnly},
    {40, u"Club-Kz1", u"VorschoterClubKz", 1, FieldUse::Cleaned},
    {41, u"Club-DSV1", u"VorschoterClub", 1, FieldUse::Cleaned},
};

// This must equal the field of the CrewFirstName row in kFields.
constexpr int kCrewFirstNameField = 32;

enum Section { Event, Classes, CustomFields, Entries, kSectionCount };
constexpr QStringView kOpening[kSectionCount] = {u"[EVENT]", u"[CLASSES]", u"[CUSTOM_FIELDS]", u"[ENTRIES]"};
constexpr QStringView kClosing[kSectionCount] = {u"[/EVENT]", u"[/CLASSES]", u"[/CUSTOM_FIELDS]", u"[/ENTRIES]"};

// Removes the first two double quotes wherever they stand: "\"Club A\"" becomes Club A, and a
// third quote stays.
QString withoutFirstTwoQuotes(QString text) {
  for (int count = 0; count < 2; ++count) {
    const qsizetype quote = text.indexOf(u'"');
    if (quote >= 0) {
      text.remove(quote, 1);
    }
  }
  return text;
}

QString removeFirst(QString text, QChar c) {
  const qsizetype at = text.indexOf(c);
  return at < 0 ? text : text.remove(at, 1);
}

QString cell(const EntryField& field, const QStringList& fields) {
  // QStringList::value gives an empty text for an index past the end and for -1, which is how
  // short lines yield empty cells.
  switch (field.use) {
    case FieldUse::Status:
      return QStringLiteral("n/a");
    case FieldUse::ShownOnly:
      return withoutFirstTwoQuotes(fields.value(field.field)).trimmed();
    case FieldUse::Cleaned:
      return CleanPortalClub(fields.value(field.field));
    case FieldUse::Plain:
    case FieldUse::CrewFirstName:
    case FieldUse::CrewName:
      return fields.value(field.field).trimmed();
  }
  return {};
}

const QString kEventIdKey = QStringLiteral("regatta");

}  // namespace

// For example, " S.V-B " loses its '.' and then its '-', and is trimmed to "SVB".
QString CleanPortalClub(const QString& text) { return removeFirst(removeFirst(text, u'.'), u'-').trimmed(); }

EntryFileRead ReadEntryFile(const QString& fileName, const QString& text) {
  EntryFileRead read;
  // A marker is compared after trimming. The open state of a section is the line it opened on, so
  // an error can name that line.
  int openedOn[kSectionCount] = {};  // the line a section opened on, 0 while it is closed
  bool headerSeen[kSectionCount] = {};
  QString eventLine;
  QHash<QString, int> lineOfId;
  const QStringList lines = TextLines(text);
  const auto fail = [&](int line, const QString& message) {
    return EntryFileRead{{}, ImportError{fileName, line, message}};
  };
  for (qsizetype index = 0; index < lines.size(); ++index) {
    const int line = static_cast<int>(index + 1);
    const QString marker = lines[index].trimmed();
    bool isMarker = false;
    for (int section = 0; section < kSectionCount; ++section) {
      if (marker == kOpening[section]) {
        if (openedOn[section] != 0) {
          return fail(line, QStringLiteral("%1 opened again, already open since line %2")
                                .arg(kOpening[section])
                                .arg(openedOn[section]));
        }
        openedOn[section] = line;
        isMarker = true;
      } else if (marker == kClosing[section]) {
        if (openedOn[section] == 0) {
          return fail(line, QStringLiteral("%1 without %2").arg(kClosing[section], kOpening[section]));
        }
        openedOn[section] = 0;
        isMarker = true;
      }
    }
    if (isMarker) {
      continue;
    }
    if (openedOn[Event] != 0) {
      eventLine = lines[index];
    }
    for (const Section section : {Classes, Entries}) {
      if (openedOn[section] == 0) {
        continue;
      }
      // The first line after an opening marker is the header and is skipped, even when it is
      // blank.
      if (!headerSeen[section]) {
        headerSeen[section] = true;
        continue;
      }
      if (lines[index].trimmed().isEmpty()) {
        continue;
      }
      if (section == Classes) {
        read.file.classes.append(lines[index]);
        continue;
      }
      const QStringList fields = lines[index].split(u';');
      const QString id = fields.value(kPortalIdField).trimmed();
      // Lines with an empty ID are kept but are not checked for duplicates. IDs are compared after
      // trimming.
      if (!id.isEmpty()) {
        if (const auto earlier = lineOfId.constFind(id); earlier != lineOfId.cend()) {
          return fail(line, QStringLiteral("the entry ID %1 is on line %2 already").arg(id, QString::number(*earlier)));
        }
        lineOfId.insert(id, line);
      }
      read.file.entries.append(fields);
      read.file.entryLines.append(line);
    }
  }
  for (int section = 0; section < kSectionCount; ++section) {
    if (openedOn[section] != 0) {
      return fail(openedOn[section],
                  QStringLiteral("%1 is never closed by %2").arg(kOpening[section], kClosing[section]));
    }
  }
  if (read.file.entries.isEmpty()) {
    return fail(
        0, QStringLiteral("no entries: no entry line between %1 and %2").arg(kOpening[Entries], kClosing[Entries]));
  }
  // Without an EVENT section the empty text splits into one empty field, so event.value(0) is
  // empty.
  read.file.event = eventLine.split(u';');
  for (QString& field : read.file.event) {
    field = field.trimmed();
  }
  return read;
}

const QStringList& EntryFileColumns() {
  static const QStringList captions = TableTexts(kFields, &EntryField::caption);
  return captions;
}

QStringList EntryFileCells(const QStringList& fields) {
  QStringList cells;
  for (const EntryField& field : kFields) {
    cells.append(cell(field, fields));
  }
  return cells;
}

QString EntryFileClassName(const QString& classLine) { return classLine.section(u';', 1, 1).trimmed(); }

std::optional<CoreMessage> EntryFileEventQuestion(const TData_RaceFile& store, const EntryFile& file) {
  const QString stored = store.Getkey(kMasterDataSection, kEventIdKey, 1, 0).trimmed();
  const QString given = file.event.value(0);
  // The stored ID is trimmed; the given one was already trimmed by ReadEntryFile.
  if (stored.isEmpty() || given.isEmpty() || stored == given) {
    return std::nullopt;
  }
  return CoreMessage{MessageCode::EntryFileOtherEvent, {stored, given}};
}

QList<PlannedEntry> PlanEntryFileImport(const TData_RaceFile& store, const EntryFile& file) {
  QHash<QString, QString> entryOfId;
  // Looks through the sections starting "M ". When two entries share a portal ID, the first one
  // keeps it. A line with no match gets an empty id and becomes a new entry.
  for (const QString& id : store.document().sectionNames(u"M ")) {
    const QString portalId = store.Getkey(id, u"SegelNr", 1, 0);
    if (!portalId.isEmpty() && !entryOfId.contains(portalId)) {
      entryOfId.insert(portalId, id);
    }
  }
  QList<PlannedEntry> planned;
  for (const QStringList& fields : file.entries) {
    PlannedEntry entry{entryOfId.value(fields.value(kPortalIdField).trimmed()), {}};
    for (const EntryField& field : kFields) {
      const QString value = cell(field, fields);
      if (field.use == FieldUse::Plain || field.use == FieldUse::Cleaned) {
        PutValue(entry.values, QString::fromUtf16(field.key), field.idx1, value);
      } else if (field.use == FieldUse::CrewName) {
        const QString firstName = fields.value(kCrewFirstNameField).trimmed();
        // Name "Muster" and first name "Anna" give "Muster, Anna". When only one is present it
        // stands alone. When neither is present nothing is planned, so an update keeps the stored
        // crew member.
        const QString crew = value.isEmpty() || firstName.isEmpty() ? value + firstName : value + u", "_qs + firstName;
        if (!crew.isEmpty()) {
          PutValue(entry.values, QString::fromUtf16(field.key), field.idx1, crew);
        }
      }
    }
    planned.append(entry);
  }
  return planned;
}

ImportCounts ImportEntryFile(TData_RaceFile& store, const EntryFile& file) {
  // The plan is made against the store before any write. The event ID is set only when the file
  // gives one, so a file without it keeps the stored ID.
  const ImportCounts counts = WritePlannedEntries(store, PlanEntryFileImport(store, file));
  if (!file.event.value(0).isEmpty()) {
    store.Setkey(kMasterDataSection, kEventIdKey, 1, 0, file.event.value(0));
  }
  return counts;
}

QString EntryFileImportWarning() {
  return QStringLiteral(
      "ACHTUNG, aktuell werden Teilnehmer Daten übernommen!\r"
      "Bereits übernommene Meldungen werden aktualisiert, alle anderen angehängt.\r"
      "Wir erweitern ständig die Möglichkeiten!");
}

}  // namespace trg::core
