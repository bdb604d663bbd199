// Editing one entry the way the entry editor does: the fields it offers
// with their keys, writing a field (with the rules for nation, sail number,
// entry date and amount), a new entry, the helm's name split, crew rows,
// scoring groups, race participation, and the mail link. The window
// (gui/entries/TRG_Meldeliste) only moves texts between controls and these.
#pragma once

#include "core/entries/entry_settings.h"
#include "core/store/race_file.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <span>
#include <vector>

namespace trg::core {

// When a field of the editing panel is offered.
enum class EntryFieldShown { Always, Switch, YearOfBirth, Teams, Yardstick, YardstickOesv, Baz, Tcf, Orc, Irc };

struct EntryField {
  QStringView name;  // of its control
  QStringView caption;
  QStringView key;
  int idx1 = 0;
  int idx2 = 0;
  EntryFieldShown shown = EntryFieldShown::Always;
  EntryFieldSwitch fieldSwitch = EntryFieldSwitch::StartNr;  // with EntryFieldShown::Switch
  bool readOnly = false;                                     // shown only: the certificate search and editor fill it
  bool unlocks = false;  // read-only until a double click makes it editable (and back)
};

// The text fields of the editing panel, in panel order.
std::span<const EntryField> EntryTextFields();
// The certificate fields (ORC, then IRC) of the certificate page.
std::span<const EntryField> EntryCertificateFields();
bool EntryFieldIsShown(const TData_RaceFile& store, const EntryEditorView& view, const EntryField& field);

// The value a field shows: the entry date in the regatta's date form, every
// other field as stored.
QString ReadEntryField(const TData_RaceFile& store, QStringView id, const EntryField& field);

// Writes a field as typed. Nation and sail number are trimmed; the entry
// date is stored in the file's date form ("" when it is not a date); the
// paid amount gets two decimals when it is a number.
void WriteEntryField(TData_RaceFile& store, QStringView id, const EntryField& field, const QString& text);

// What an edit of `key` changes beyond its own field, under the left list's
// sort `sortIndex`.
struct EntryEditEffects {
  bool relist = false;          // the line text or the order of the left list
  bool relabel = false;         // only the line's text: it shows the sail number whatever the order
  bool duplicateCheck = false;  // nation and sail number together find a twin
  bool flag = false;            // the flag follows the nation
  bool fee = false;             // the fee due follows the category and the length
};
EntryEditEffects EffectsOfEntryEdit(QStringView key, int sortIndex);

// A new entry with the default nation and `today` as its entry date.
QString NewEntry(TData_RaceFile& store, const QDate& today);

// "Muster, Hans" with an empty first name is surname "Muster" and first
// name "Hans" (both trimmed); "Muster,Hans" and "Hans Muster" stay as they
// are (nullopt).
struct HelmName {
  QString surname;
  QString firstName;
};
std::optional<HelmName> HelmNameSplit(const QString& surname, const QString& firstName);
// Writes the split of the entry's helm, when HelmNameSplit finds one; true
// when it did. The editor runs it when the helm's name is typed or
// confirmed, never when the entry is merely shown.
bool SplitHelmName(TData_RaceFile& store, QStringView id);

// Surname, ", " and first name (", " only when both are set).
QString HelmDisplayName(const TData_RaceFile& store, QStringView id);
// The helm as the lists print it: first name, a blank and surname; the
// surname alone without a first name.
QString HelmListName(const TData_RaceFile& store, QStringView id);

// The fields of crew row j: "Vorschoter" (j, 0) and (j, 3), "VorschoterJG",
// "CrewAkreditierungen", "VorschoterClubKz", "VorschoterClub" (each (j, 0)).
struct CrewField {
  QStringView name;  // of its control, followed by the row number
  QStringView key;
  int idx2 = 0;
  int width = 0;
  QStringView hint;
};
std::span<const CrewField> CrewFields();

// The number of crew rows to show: every row up to the last one holding a
// value, at least `minimum`.
int CrewRowCount(const TData_RaceFile& store, QStringView id, int minimum);

// Removes crew row `row` (1-based): every later row, all of its fields, moves
// up one place and the last row is emptied.
void DeleteCrewRow(TData_RaceFile& store, QStringView id, int row);

// Writes "ClassesAssignedToYacht" as "G 1;G 3;" for the checked groups, in
// the order given.
void WriteAssignedGroups(TData_RaceFile& store, QStringView id, const QStringList& groupIds);
bool IsAssignedToGroup(const TData_RaceFile& store, QStringView id, const QString& groupId);

struct RaceParticipation {
  int race = 0;
  bool enabled = true;
  bool checked = true;
};

// One row per race 1 .. number of races. Without a group (""), the general
// participation; with one, that group's slot, a race being enabled only
// when the boat takes part in it at all.
std::vector<RaceParticipation> ReadParticipation(const TData_RaceFile& store, QStringView id, const QString& groupId);

// Sets race `race` (and every race in `alsoRaces`, and every race sharing a
// non-empty race group mark with `race`) to taking part or not, for the
// group's slot (created when missing) or the general slot. For a group that
// no longer exists (or one beyond the slots the key holds) nothing is
// written, for the change was meant for that group alone: returns false.
[[nodiscard]] bool WriteParticipation(TData_RaceFile& store, QStringView id, const QString& groupId, int race, bool on,
                                      const QList<int>& alsoRaces = {});

// The "mailto:" link for the entry's e-mail address with subject and body
// naming the regatta, percent-encoded; "" when the entry has no address.
QString EntryMailLink(const TData_RaceFile& store, QStringView id);

// A nation or sail number as boats are compared: without blanks and in
// upper case ("sui 1 234" is "SUI1234").
QString SailNumberForm(QStringView text);
// The one rule of "the same boat": the same nation and sail number, each in
// SailNumberForm. "" for a boat without a sail number, which is nobody's twin.
// The entry window's duplicate check, the imports and the checks before
// scoring compare these keys.
QString BoatKey(QStringView nation, QStringView sailNumber);

// The boats already entered, found by BoatKey: an import's row for one of
// them would enter the boat a second time. Built once for many rows.
class EnteredBoats {
 public:
  explicit EnteredBoats(const TData_RaceFile& store);
  // The first entry (in file order) with this nation and sail number; ""
  // when there is none or the sail number is empty.
  QString find(const QString& nation, const QString& sailNumber) const;

 private:
  QHash<QString, QString> bySail_;
};

// True when another entry of `listed` has the same BoatKey.
bool HasDuplicateSailNumber(const TData_RaceFile& store, QStringView id, const QStringList& listed);

}  // namespace trg::core
