// The entry editor's own settings: the field switches kept in the master
// data key "DiaDataYachtsDiologSettings" (which fields are offered, the
// default nation, sort, crew minimum) and the view that the central master
// switches give. The editor window is gui/entries/TRG_Meldeliste.
#pragma once

#include "core/store/race_file.h"

#include <QString>
#include <QStringView>

#include <span>

namespace trg::core {

// A bound for crew rows read from a file: no boat carries more.
inline constexpr int kMaxCrewRowsShown = 99;

enum class EntryFieldSwitch {
  StartNr,
  EntryDate,
  Fee,
  ClubKz,
  ClubNr,
  ClubLongName,
  Address,
  Home,
  Owner,
  BoatClass,
  BoatData,
  Accreditation,
  BoatName,
  Ranking,
  Memo,
  ColumnYardstick,
  ColumnTcf,
  ColumnOrcIntGp,
  ColumnOrcIntIlc,
  ColumnOrcClubGp,
  ColumnDhTod,
  ColumnDhTot,
  ColumnCatstick,
  MemberId,
  Mmsi,
  Length,
  Colour,
  Registration,
  Radio,
  Sex,
};

struct EntryFieldSwitchField {
  EntryFieldSwitch id;
  int item;  // idx1 of the packed settings value
  int idx2;
  QStringView caption;     // of its check box (or menu item)
  bool defaultOn = false;  // in a regatta whose editor settings were never written
};

// Every switch with its place and caption, in the order of the settings page.
std::span<const EntryFieldSwitchField> EntryFieldSwitches();

// On when the item is "Y"; while the settings were never written, the
// fields a race office needs first (entry date, fee, club, boat) are on.
bool ReadEntryFieldSwitch(const TData_RaceFile& store, EntryFieldSwitch id);
// Writes "Y"/"N". Switching the boat data off also switches the start
// number off, which belongs to the boat data panel. The first write of any
// setting stores those first defaults with it.
void WriteEntryFieldSwitch(TData_RaceFile& store, EntryFieldSwitch id, bool on);

// Item 14: the nation of new entries; "GER" while none is set.
QString ReadDefaultNation(const TData_RaceFile& store);
void WriteDefaultNation(TData_RaceFile& store, const QString& nation);
// Item 23: index of the chosen sort; empty or negative reads as 0.
int ReadEntrySortIndex(const TData_RaceFile& store);
void WriteEntrySortIndex(TData_RaceFile& store, int index);
// Item 24: crew rows always shown; empty or unreadable reads as 0.
int ReadCrewMinimum(const TData_RaceFile& store);
void WriteCrewMinimum(TData_RaceFile& store, int rows);

// What the central switches of the master data make the editor offer.
struct EntryEditorView {
  bool groups = true;         // "Zentral_Gruppen"
  bool crew = true;           // "Zentral_Vorschoter"
  bool yearOfBirth = true;    // "Zentral_Jahrgang" not "N"
  bool teams = false;         // "Zentral_Mannschaften"
  bool participation = true;  // "keine teilnahmen Beschraenkung" not "N"
  bool handicaps = true;      // not a class regatta
  bool orc = false;           // ORCint or ORC club
  bool yardstick = false;
  bool yardstickOesv = false;
  bool tcf = false;
  bool baz = false;
  bool irc = false;
  bool dh = false;
  bool catstick = false;
  // The editor's group boxes.
  bool entryBox = false;  // "Meldung": the fee or the entry date is edited
  bool feeRows = false;   // its fee, late-entry and instructions rows
  bool address = false;
  bool boat = false;  // boat data, or handicaps to edit
};

EntryEditorView ReadEntryEditorView(const TData_RaceFile& store);

// The master-data switches the settings page writes at once.
enum class EntryMasterSwitch { Groups, Crew, YearOfBirth, Teams };
void WriteEntryMasterSwitch(TData_RaceFile& store, EntryMasterSwitch which, bool on);

}  // namespace trg::core
