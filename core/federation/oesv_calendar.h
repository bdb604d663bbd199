// The federation's regatta calendar kept offline: the calendar file
// "oesv/OeSVKalender.csv" of the program folder (one regatta per line,
// fields separated by ";", dates yyyy-mm-dd), its search, and taking an
// entry over into the master data or a scoring group. The window is
// gui/federation/TRG_OeSV.
#pragma once

#include "core/federation/oesv_data.h"
#include "core/store/race_file.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace trg::core {

inline constexpr char16_t kCalendarFile[] = u"oesv/OeSVKalender.csv";
inline constexpr char16_t kCalendarInfoFile[] = u"oesv/OeSVInfo.txt";

// The first day the calendar is asked from: 1 January 2024.
QDate CalendarStart();

// A calendar line's fields: number, name, club, first day, last day, boat
// class, type, and whatever follows a seventh ";".
struct CalendarLine {
  QStringList fields;  // always 8; a short line's missing fields are empty
  QString line;        // the whole line
};

// The file line of a regatta: ";" inside the name, club, class and type
// becomes ",", a line break a blank.
QString CalendarLineText(const Coesv_RegattaDO& regatta);
CalendarLine ReadCalendarLine(const QString& line);

// Replaces the calendar file atomically with one line per regatta; an
// error text names the file, which then stays as it was.
[[nodiscard]] std::optional<QString> WriteCalendarFile(const QString& path, const Coesv_RegattaListe& regattas);

struct CalendarFile {
  bool exists = false;
  std::vector<CalendarLine> lines;  // the non-empty lines
  QDateTime modified;
  std::optional<QString> error;  // set when it exists but cannot be read
};
CalendarFile ReadCalendarFile(const QString& path);

// The lines that hold `search` in any field, ignoring case; every line for
// an empty search.
std::vector<CalendarLine> FilterCalendar(const std::vector<CalendarLine>& lines, const QString& search);

// A stored date in the system's short form; other texts as they are.
QString CalendarDisplayDate(const QString& stored);

// "Kalender wurde aktualisiert: N Events wurden aktualisiert. " for the
// number of regattas of the file.
QString CalendarCountText(std::size_t regattas);

// The calendar as the calendar file keeps it: one line per regatta.
std::vector<CalendarLine> CalendarLinesOf(const Coesv_RegattaListe& regattas);

// The line of the regatta numbered `number` ("4711"); nothing when no line
// has that number.
std::optional<CalendarLine> FindCalendarEntry(const std::vector<CalendarLine>& lines, const QString& number);

// Where a taken-over calendar entry goes.
struct CalendarTarget {
  QString groupId{};  // empty: the master data
};

// Why a calendar entry is not taken over: it belongs to another club than
// the regatta's federation club `club` ("Zentral_Verbandsclub", which may be
// empty), or the line holds nothing.
struct CalendarRefusal {
  enum class Kind { OtherClub, NoData };
  Kind kind;
  QString club{};
};

// The federation window's message for a refusal.
QString CalendarRefusalText(const CalendarRefusal& refusal);

// Takes `entry` over as the settings window ("Stammdaten") or the groups
// window (a group) asks: the regatta's number, name, club, days and class;
// for the master data also the regatta type by the entry's type ("YST":
// all scoring methods with both yardstick switches on; else a class
// regatta). The entry's club must be the regatta's federation club
// ("Zentral_Verbandsclub"). Nothing when taken over, else why not (nothing
// is written then).
std::optional<CalendarRefusal> TakeOverCalendarEntry(TData_RaceFile& store, const CalendarLine& entry,
                                                     const CalendarTarget& target);

}  // namespace trg::core
