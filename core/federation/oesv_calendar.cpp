// Dates are stored as yyyy-mm-dd in the file and in the regatta, whatever
// the system's date form: the result file sends them on to the federation,
// which reads that form only.
#include "core/federation/oesv_calendar.h"

#include "core/base/atomic_file.h"
#include "core/base/codepages.h"
#include "core/base/locale_service.h"
#include "core/base/text_lines.h"
#include "core/store/master_data.h"

#include <QFileInfo>

#include <algorithm>

namespace trg::core {
namespace {

// ReadCalendarLine pads or folds every line to this count, so fields[0] to fields[7] can be
// indexed without checks.
constexpr int kFieldCount = 8;

// A field keeps to its line and its place: ";" becomes ",", a line break a blank.
QString field(QString text) {
  // Replacing instead of removing keeps the text: a ";" would shift the later fields and a line
  // break would split one regatta over two file lines.
  for (QChar& ch : text) {
    if (ch == u';') {
      ch = u',';
    } else if (ch == u'\r' || ch == u'\n') {
      ch = u' ';
    }
  }
  return text;
}

QString storedDate(const QDate& date) { return date.isValid() ? date.toString(Qt::ISODate) : QString(); }

}  // namespace

QDate CalendarStart() { return QDate(2024, 1, 1); }

QString CalendarLineText(const Coesv_RegattaDO& regatta) {
  // Seven fields in the order ReadCalendarLine and TakeOverCalendarEntry index them; the dates
  // need no field() since an ISO date holds no ";" or line break.
  return QStringList{QString::number(regatta.RH_No), field(regatta.RH_Bezeichnung), field(regatta.RH_YCKBez),
                     storedDate(regatta.RH_DatVon),  storedDate(regatta.RH_DatBis), field(regatta.RH_KLKBez),
                     field(regatta.RH_Type)}
      .join(u';');
}

CalendarLine ReadCalendarLine(const QString& line) {
  // E.g. "1;a;b;c;d;e;f;g;h" splits into nine fields; fields[7] becomes "g;h" and resize drops the
  // ninth. A short line "4711;Name" is padded with six empty fields.
  QStringList fields = line.split(u';');
  if (fields.size() > kFieldCount) {
    fields[kFieldCount - 1] = fields.mid(kFieldCount - 1).join(u';');
  }
  fields.resize(kFieldCount);
  return {fields, line};
}

std::optional<QString> WriteCalendarFile(const QString& path, const Coesv_RegattaListe& regattas) {
  QString text;
  for (const Coesv_RegattaDO& regatta : regattas) {
    // Lines end in CR LF; the whole text is written as UTF-8 in one atomic write, so an empty list
    // gives an empty file.
    text += CalendarLineText(regatta) + QStringLiteral("\r\n");
  }
  return WriteFileAtomically(path, text.toUtf8());
}

CalendarFile ReadCalendarFile(const QString& path) {
  CalendarFile file;
  const QFileInfo info(path);
  // A missing file is no error: exists stays false and every other member keeps its default.
  file.exists = info.isFile();
  if (!file.exists) {
    return file;
  }
  file.modified = info.lastModified();
  const FileBytes bytes = ReadWholeFile(path);
  if (bytes.error) {
    file.error = bytes.error;
    return file;
  }
  // Each line is trimmed before it is split, so blank lines are skipped and the outer blanks of
  // the first and last field are gone.
  for (const QString& line : TextLines(DecodeUtf8OrWindows1252(bytes.bytes))) {
    const QString trimmed = line.trimmed();
    if (!trimmed.isEmpty()) {
      file.lines.push_back(ReadCalendarLine(trimmed));
    }
  }
  return file;
}

std::vector<CalendarLine> FilterCalendar(const std::vector<CalendarLine>& lines, const QString& search) {
  const QString wanted = search.trimmed();
  std::vector<CalendarLine> found;
  for (const CalendarLine& line : lines) {
    // Substring search over all eight fields, the overflow field included, so "yst" finds a type
    // field "YST".
    const bool matches = wanted.isEmpty() || std::any_of(line.fields.begin(), line.fields.end(), [&](const QString& f) {
                           return f.contains(wanted, Qt::CaseInsensitive);
                         });
    if (matches) {
      found.push_back(line);
    }
  }
  return found;
}

QString CalendarDisplayDate(const QString& stored) {
  const QDate date = ReadOesvDate(stored);
  // Falls back to the stored text when ReadOesvDate gives no valid date, so an empty or malformed
  // field is shown unchanged.
  return date.isValid() ? date.toString(SystemShortDateFormat()) : stored;
}

QString CalendarCountText(std::size_t regattas) {
  return QStringLiteral("Kalender wurde aktualisiert: %1 Events wurden aktualisiert. ").arg(regattas);
}

std::vector<CalendarLine> CalendarLinesOf(const Coesv_RegattaListe& regattas) {
  std::vector<CalendarLine> lines;
  for (const Coesv_RegattaDO& regatta : regattas) {
    lines.push_back(ReadCalendarLine(CalendarLineText(regatta)));
  }
  return lines;
}

std::optional<CalendarLine> FindCalendarEntry(const std::vector<CalendarLine>& lines, const QString& number) {
  const auto found = std::find_if(lines.begin(), lines.end(), [&](const CalendarLine& line) {
    // Both sides are trimmed, so " 4711" finds "4711"; the first matching line is returned as a
    // copy.
    return line.fields[0].trimmed() == number.trimmed();
  });
  return found == lines.end() ? std::nullopt : std::optional<CalendarLine>(*found);
}

QString CalendarRefusalText(const CalendarRefusal& refusal) {
  switch (refusal.kind) {
    case CalendarRefusal::Kind::OtherClub:
      return QStringLiteral("Du kannst nur Deinen Club (") + refusal.club + QStringLiteral(") auswählen!");
    case CalendarRefusal::Kind::NoData:
      return QStringLiteral("ERROR: Keine Daten vorhanden");
  }
  return {};
}

std::optional<CalendarRefusal> TakeOverCalendarEntry(TData_RaceFile& store, const CalendarLine& entry,
                                                     const CalendarTarget& target) {
  const QString master = kMasterDataSection.toString();
  // Compared without case, so "abc" matches "ABC"; an empty federation club refuses every entry,
  // and the refusal then carries the empty club.
  const QString club = store.Getkey(master, u"Zentral_Verbandsclub");
  if (club.trimmed().isEmpty() || club.toUpper() != entry.fields[2].toUpper()) {
    return CalendarRefusal{CalendarRefusal::Kind::OtherClub, club};
  }
  if (entry.line.trimmed().isEmpty()) {
    return CalendarRefusal{CalendarRefusal::Kind::NoData};
  }
  const QStringList& c = entry.fields;
  // An empty group id writes the master data; otherwise only the group's "Name" columns are
  // written.
  if (target.groupId.isEmpty()) {
    // The number goes into both "regatta" (2,0) and "OeSVSettings" (0,0), the class below into
    // both "OeSVSettings" (8,0) and "HeaderBoatType".
    store.Setkey(master, u"regatta", 2, 0, c[0]);
    store.Setkey(master, u"OeSVSettings", 0, 0, c[0]);
    store.Setkey(master, u"regatta", 0, 0, c[1]);
    store.Setkey(master, u"Zentral_Verbandsclub", 0, 0, c[2]);
    store.Setkey(master, u"ueberschrift", 1, 0, c[3]);
    store.Setkey(master, u"ueberschrift", 2, 0, c[4]);
    store.Setkey(master, u"OeSVSettings", 8, 0, c[5]);
    store.Setkey(master, u"HeaderBoatType", 0, 0, c[5]);
    // The type is trimmed and upper-cased first, so " yst " counts: the regatta becomes "Mixed"
    // and the three switches get YesNo(true); any other type gives "Klasse" and YesNo(false).
    const bool yardstick = c[6].trimmed().toUpper() == u"YST";
    store.Setkey(master, u"Zentral_TRGTyp", 0, 0, yardstick ? QStringLiteral("Mixed") : QStringLiteral("Klasse"));
    store.Setkey(master, u"Zentral_YSZFunktionen", 0, 0, YesNo(yardstick));
    store.Setkey(master, u"Zentral_YSZFunktionen", 0, 1, YesNo(yardstick));
    store.Setkey(master, u"DiaDataYachtsDiologSettings", 9, 1, YesNo(yardstick));
    return std::nullopt;
  }
  // Columns 1 to 8 take number, number, name, club, first day, last day, class, class; the type is
  // not written to a group.
  const int order[] = {0, 0, 1, 2, 3, 4, 5, 5};  // "Name" (0,1) .. (0,8)
  for (int i = 0; i < 8; ++i) {
    store.Setkey(target.groupId, u"Name", 0, i + 1, c[order[i]]);
  }
  return std::nullopt;
}

}  // namespace trg::core
