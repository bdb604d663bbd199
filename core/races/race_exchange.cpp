#include "core/races/race_exchange.h"

#include "core/base/atomic_file.h"
#include "core/base/edit_masks.h"
#include "core/base/text_lines.h"
#include "core/base/trg_datetime.h"
#include "core/base/value_text.h"
#include "core/entries/entry_record.h"
#include "core/races/race_record.h"
#include "core/scoring/series_calculation.h"
#include "core/store/group_ids.h"

#include <QFile>
#include <QHash>

#include <algorithm>
#include <vector>

namespace trg::core {
namespace {

const QString kComment = QStringLiteral("#Comment: Accepted Format for Result-Day: yyyy-mm-dd or dd.mm.yyyy");

// The result columns of a race with places, and of one with times.
QString resultColumns(bool placeMode) {
  return placeMode ? QStringLiteral(";Result") : QStringLiteral(";Result-Time;Result-Day");
}

// The import code, `comments` comment lines, another before time columns,
// and the column line.
QStringList headerLines(bool placeMode, const QString& columns, int comments) {
  QStringList lines{kExchangeFileHeader.toString()};
  for (int i = placeMode ? 0 : -1; i < comments; ++i) {
    lines.append(kComment);
  }
  lines.append(columns + resultColumns(placeMode));
  return lines;
}

// A text put into a field: a ";" in a sail number or a name would cut the
// line into more fields than its header names, and the file would not read
// back.
QString fieldText(QString text) { return text.replace(u';', u','); }

bool importableCode(const QString& result) { return ExchangeImportCodes().contains(result); }

// Penalties need a finish and their details: the race window sets them.
bool refusedCode(const QString& result) {
  static const QStringList kCodes{QStringLiteral("ZFP"), QStringLiteral("DPI"), QStringLiteral("SCP")};
  return kCodes.contains(result);
}

struct ResultColumns {
  qsizetype result = -1;
  qsizetype time = -1;
  qsizetype day = -1;
  qsizetype sail = -1;  // "Sailno": names the boat of a line without an ID
  bool any() const { return result >= 0 || time >= 0 || day >= 0; }
  // A line's result: "Result", or where it is empty "Result-Time".
  QString resultOf(const QStringList& fields) const {
    const QString result = fields.value(this->result).trimmed();
    return result.isEmpty() ? fields.value(time).trimmed() : result;
  }
};

ResultColumns findResultColumns(const QString& header) {
  const QStringList names = header.split(u';');
  ResultColumns columns;
  for (qsizetype i = 0; i < names.size(); ++i) {
    const QString name = names[i].trimmed();
    if (name.compare(u"Result", Qt::CaseInsensitive) == 0) {
      columns.result = i;
    } else if (name.compare(u"Result-Time", Qt::CaseInsensitive) == 0) {
      columns.time = i;
    } else if (name.compare(u"Result-Day", Qt::CaseInsensitive) == 0) {
      columns.day = i;
    } else if (name.compare(u"Sailno", Qt::CaseInsensitive) == 0) {
      columns.sail = i;
    }
  }
  return columns;
}

// What one line asks for a boat still to finish.
struct LineResult {
  enum class Kind { Code, Place, Finish, Clock, Refused, Bad };
  Kind kind;
  QString value;                       // the code, the place, the stored finish
  CoreMessage why{MessageCode::Text};  // Refused, Bad: why not
};

// The names of the boat's groups, for a message.
QString groupNames(const TData_RaceFile& store, const QString& entry) {
  QStringList names;
  for (const QString& group : GroupIdsOf(store, entry)) {
    names.append(store.Getkey(group, u"Name"));
  }
  names.removeAll(QString());
  return names.join(QStringLiteral(", "));
}

LineResult readResult(const TData_RaceFile& store, int race, const QString& entry, const QStringList& fields,
                      const ResultColumns& columns, const QDateTime& clock) {
  using Kind = LineResult::Kind;
  const QString result = columns.any() ? columns.resultOf(fields) : fields.mid(2).join(u';').trimmed();
  if (refusedCode(result)) {
    return {Kind::Refused, {}, {MessageCode::ExchangeCodeNotImported, {result}}};
  }
  if (importableCode(result)) {
    return {Kind::Code, result};
  }
  if (!columns.any()) {
    return {Kind::Clock, {}};
  }
  if (IsPlaceMode(store, race)) {
    int place = 0;
    if (TryTextToInt(result, place) != 0 || place < 1) {
      return {Kind::Bad, {}, {MessageCode::ExchangeBadPlace, {result}}};
    }
    return {Kind::Place, QString::number(place)};
  }
  // The engine reads places only in a class-only regatta or a pursuit race;
  // elsewhere every group, a class group too, is ranked by finish time.
  if (int place = 0; TryTextToInt(result, place) == 0 && place >= 1) {
    return {Kind::Bad, {}, {MessageCode::ExchangePlaceInTimedRace, {result, groupNames(store, entry)}}};
  }
  // A finish is a time a clock shows: "25:99:00" must not become 02:39:00.
  const std::optional<QString> typed = StoredTimeOfDay(result);
  if (!typed) {
    return {Kind::Bad, {}, {MessageCode::ExchangeBadFinishTime, {result}}};
  }
  const QString& time = *typed;
  if (IsOneDayRace(store, race)) {
    return {Kind::Finish, StoredFinish(true, {}, time)};
  }
  const QString dayText = fields.value(columns.day).trimmed();
  QString day;
  if (dayText.isEmpty()) {
    day = clock.date().toString(QStringLiteral("yyyy-MM-dd"));
  } else if (DateTextToFileForm(dayText, day) != 0 || !ReadStrictTimeOfDay(dayText + u' ' + result)) {
    return {Kind::Bad, {}, {MessageCode::ExchangeBadDay, {dayText}}};
  }
  return {Kind::Finish, StoredFinish(false, day, time)};
}

// The boat a line names: by its entry ID, or, with the ID field empty, by
// the sail number of its "Sailno" column; else why none.
struct LineBoat {
  QString entry;
  std::optional<CoreMessage> error;
};
LineBoat lineBoat(const TData_RaceFile& store, const QStringList& raceEntries, const QStringList& fields,
                  const ResultColumns& columns) {
  const QString id = fields.front().trimmed();
  const QString sail = fields.value(columns.sail).trimmed();
  if (!id.isEmpty() || sail.isEmpty()) {
    return {id, {}};
  }
  const QStringList found = BoatsWithSailNumber(store, raceEntries, sail);
  if (found.size() == 1) {
    return {found.front(), {}};
  }
  if (found.isEmpty()) {
    return {{}, CoreMessage{MessageCode::ExchangeUnknownSail, {sail}}};
  }
  return {{}, CoreMessage{MessageCode::ExchangeAmbiguousSail, {sail, found.join(QStringLiteral(", "))}}};
}

void takeResult(TData_RaceFile& store, int race, const QString& entry, const LineResult& result,
                const QDateTime& clock) {
  switch (result.kind) {
    case LineResult::Kind::Code:
      SetResultCode(store, race, entry, result.value);
      break;
    case LineResult::Kind::Place:
      store.Setkey(entry, u"Zielplatz", race, 0, result.value);
      break;
    case LineResult::Kind::Finish:
      store.Setkey(entry, u"Zielzeit", race, 0, result.value);
      KeepOrderTyped(store, race, entry);
      break;
    case LineResult::Kind::Clock:
      if (IsPlaceMode(store, race)) {
        TakeFinish(store, race, entry, clock);
      } else {
        // The groups' finishers follow once, after the last line.
        store.Setkey(entry, u"Zielzeit", race, 0, ClockFinish(store, race, clock));
        KeepOrderTyped(store, race, entry);
      }
      break;
    case LineResult::Kind::Refused:
    case LineResult::Kind::Bad:
      break;
  }
}

// A boat's fields of the export of the boats still to finish: each column
// the header names, then `results` empty result fields to fill in. The
// entry ID stays the first field, so that the file reads back in.
QStringList unplacedFields(const TData_RaceFile& store, const QString& entry, const QStringList& columns, int results) {
  QStringList fields;
  for (const QString& column : columns) {
    if (column == u"Startno") {
      fields.append(store.Getkey(entry, u"StartNr", 0, 0).trimmed());
    } else if (column == u"Sailno") {
      fields.append(store.Getkey(entry, u"Nat+Segelnr", 0, 0).simplified());  // as the entry list shows it
    } else if (column == u"helmsman") {
      fields.append(HelmListName(store, entry));
    } else if (column == u"Boatname") {
      fields.append(store.Getkey(entry, u"Bootsname", 0, 0).trimmed());
    } else {
      fields.append(entry);
    }
  }
  for (int i = 0; i < results; ++i) {
    fields.append(QString());
  }
  return fields;
}

}  // namespace

const QStringList& ExchangeImportCodes() {
  static const QStringList kCodes{QStringLiteral("DNC"), QStringLiteral("DNS"), QStringLiteral("OCS"),
                                  QStringLiteral("BFD"), QStringLiteral("DNF"), QStringLiteral("RET"),
                                  QStringLiteral("DSQ"), QStringLiteral("DNE"), QStringLiteral("DGM")};
  return kCodes;
}

QStringList ExportUnplacedLines(const TData_RaceFile& store, int race, UnplacedSort sort) {
  const bool placeMode = IsPlaceMode(store, race);
  const QString columns = sort == UnplacedSort::StartNumber ? QStringLiteral("TRGID;Startno;Sailno;helmsman")
                          : sort == UnplacedSort::Helm      ? QStringLiteral("TRGID;Boatname;Sailno;helmsman")
                                                            : QStringLiteral("TRGID;Sailno;helmsman;Boatname");
  QStringList lines = headerLines(placeMode, columns, 1);
  const QStringList names = columns.split(u';');
  const int results = placeMode ? 1 : 2;
  for (const RaceListLine& line : UnplacedLines(store, race, sort)) {
    QStringList fields = unplacedFields(store, line.entryId, names, results);
    for (QString& field : fields) {
      field = fieldText(field);
    }
    lines.append(fields.join(u';'));
  }
  return lines;
}

QStringList ExportRaceLines(const TData_RaceFile& store, int race) {
  const bool placeMode = IsPlaceMode(store, race);
  QStringList lines = headerLines(placeMode, QStringLiteral("TRGID;Sailno"), 0);
  for (const PlacedTable::Row& row : PlacedRows(store, race, PlacedSort::Result).rows) {
    const QString sail = fieldText(store.Getkey(row.entryId, u"Nat+Segelnr", 0, 0).trimmed());
    const QString code = store.Getkey(row.entryId, u"Status", race, 0).trimmed();
    QString result;
    if (placeMode) {
      result = code.isEmpty() ? store.Getkey(row.entryId, u"Zielplatz", race, 0).trimmed() : code;
    } else {
      const QString finish = store.Getkey(row.entryId, u"Zielzeit", race, 0).trimmed();
      result = code.isEmpty() ? TimeTokenOf(finish) + u';' + DateTokenOf(finish) : code + u';';
    }
    lines.append(row.entryId + u';' + sail + u';' + result);
  }
  return lines;
}

ExchangeFile ReadExchangeFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    return {{}, CoreMessage{MessageCode::ExchangeUnreadableFile, {path}}};
  }
  return {TextLines(QString::fromUtf8(file.readAll())), {}};
}

std::optional<QString> WriteExchangeFile(const QString& path, const QStringList& lines) {
  return WriteFileAtomically(path, (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
}

bool IsExchangeFile(const QStringList& lines) {
  return !lines.isEmpty() && lines.front().startsWith(kExchangeFileHeader);
}

ExchangeImport ImportExchangeLines(TData_RaceFile& store, int race, const QStringList& lines, const QDateTime& clock) {
  ExchangeImport import;
  import.lines = lines;
  const qsizetype header =
      std::find_if(lines.cbegin(), lines.cend(), [](const QString& line) { return line.startsWith(u"TRGID"); }) -
      lines.cbegin();
  if (header >= lines.size()) {
    return import;
  }
  const ResultColumns columns = findResultColumns(lines[header]);
  // The race's boats, each with whether it still has to finish; a boat
  // leaves that list at its first line, so a second line counts as timed.
  const QStringList raceEntries = RaceEntryIds(store, race);
  QHash<QString, bool> stillToFinish;
  for (const QString& entry : raceEntries) {
    stillToFinish.insert(entry, !HasRaceResult(store, entry, race));
  }
  struct Take {
    qsizetype line;
    QString entry;
    LineResult result;
  };
  std::vector<Take> takes;
  // Every line is read before anything is taken: one bad line takes nothing.
  for (qsizetype i = header + 1; i < lines.size(); ++i) {
    const QString& line = lines[i];
    const int number = static_cast<int>(i + 1);
    if (!line.contains(u';')) {
      if (line.startsWith(u"Bib")) {
        import.messages.append({MessageCode::ExchangeLineWithoutField,
                                { QString::number(number),
                                  QString::number(lines.size()),
                                  line }});
      }
      continue;
    }
    const QStringList fields = line.split(u';');
    if (columns.any() && fields.value(columns.result).trimmed().isEmpty() &&
        fields.value(columns.time).trimmed().isEmpty() && fields.value(columns.day).trimmed().isEmpty()) {
      continue;
    }
    const LineBoat named = lineBoat(store, raceEntries, fields, columns);
    if (named.error) {
      import.errors.append({number, *named.error});
      continue;
    }
    const QString& entry = named.entry;
    const auto boat = stillToFinish.find(entry);
    if (boat == stillToFinish.end()) {
      const bool known = entry.startsWith(u"M ") && store.document().hasSection(entry);
      import.errors.append({number,
                            { known ? MessageCode::ExchangeBoatNotInRace : MessageCode::ExchangeUnknownId,
                              { entry } }});
      continue;
    }
    if (!*boat) {
      ++import.alreadyTimed;
      continue;
    }
    LineResult result = readResult(store, race, entry, fields, columns, clock);
    if (result.kind == LineResult::Kind::Bad) {
      result.why.values.append(entry);
      import.errors.append({number, result.why});
      continue;
    }
    if (result.kind == LineResult::Kind::Refused) {
      result.why.values << store.Getkey(entry, u"Nat+Segelnr", 0, 0).trimmed() << entry;
      import.messages.append(result.why);
      continue;
    }
    *boat = false;
    takes.push_back({i, entry, std::move(result)});
  }
  if (!import.errors.isEmpty()) {
    return import;
  }
  for (const Take& take : takes) {
    takeResult(store, race, take.entry, take.result, clock);
    import.lines[take.line] += QStringLiteral(";Bib found - time asigned");
    // Taken as the race window takes it, with its warning.
    if (std::optional<CoreMessage> warning = FinishBeforeStartWarning(store, race, take.entry)) {
      warning->values =
          QStringList{store.Getkey(take.entry, u"Nat+Segelnr", 0, 0).simplified(), take.entry} + warning->values;
      import.messages.append(*warning);
    }
  }
  StoreGroupFinishers(store, race);
  import.taken = static_cast<int>(takes.size());
  return import;
}

}  // namespace trg::core
