// All field switches are items of one packed master-data value; items that
// are not switches (default nation, sort, crew minimum) share it.
#include "core/entries/entry_settings.h"

#include "core/base/value_text.h"
#include "core/store/master_data.h"

namespace trg::core {
namespace {

// One master-data value whose items (idx1) and sub-items (idx2) hold the field switches and the
// other editor settings.
constexpr QStringView kSettingsKey = u"DiaDataYachtsDiologSettings";
// None of these three item numbers is used by a switch in kSwitches, so they share the value
// without overlap.
constexpr int kDefaultNationItem = 14;
constexpr int kSortItem = 23;
constexpr int kCrewMinimumItem = 24;

// Each switch names its item and sub-item in the packed value, a caption, and whether it is on
// before the value was ever written. Two items hold two switches each: entry date and fee at item
// 1, boat class and boat data at item 9.
constexpr EntryFieldSwitchField kSwitches[] = {
    {EntryFieldSwitch::StartNr, 0, 0, u"Startnr"},
    {EntryFieldSwitch::EntryDate, 1, 0, u"Meldedatum", true},
    {EntryFieldSwitch::Fee, 1, 1, u"Meldegeld", true},
    {EntryFieldSwitch::ClubKz, 3, 0, u"Club Abk.", true},
    {EntryFieldSwitch::ClubNr, 4, 0, u"Club-Nr."},
    {EntryFieldSwitch::ClubLongName, 5, 0, u"Clubname (lang)", true},
    {EntryFieldSwitch::Address, 6, 0, u"Adresse (Tel, Handy, Str. Ort)"},
    {EntryFieldSwitch::Home, 7, 0, u"Heimat"},
    {EntryFieldSwitch::Owner, 8, 0, u"Eigner"},
    {EntryFieldSwitch::BoatClass, 9, 0, u"Bootsklasse", true},
    {EntryFieldSwitch::BoatData, 9, 1, u"Bootdaten", true},
    {EntryFieldSwitch::Accreditation, 10, 0, u"Akkreditierung/ISAF"},
    {EntryFieldSwitch::BoatName, 11, 0, u"Bootsname", true},
    {EntryFieldSwitch::Ranking, 12, 0, u"Ranglistenplatz"},
    {EntryFieldSwitch::Memo, 13, 0, u"Memo "},
    {EntryFieldSwitch::ColumnYardstick, 15, 0, u"Yardstick"},
    {EntryFieldSwitch::ColumnTcf, 16, 0, u"TCF"},
    {EntryFieldSwitch::ColumnOrcIntGp, 17, 0, u"ORCInt GP"},
    {EntryFieldSwitch::ColumnOrcIntIlc, 18, 0, u"ORCInt ILC"},
    {EntryFieldSwitch::ColumnOrcClubGp, 19, 0, u"ORC Club GP"},
    {EntryFieldSwitch::ColumnDhTod, 20, 0, u"DH ToD"},
    {EntryFieldSwitch::ColumnDhTot, 21, 0, u"DH ToT"},
    {EntryFieldSwitch::ColumnCatstick, 22, 0, u"Catstick LW"},
    {EntryFieldSwitch::MemberId, 25, 0, u"VerbandsID"},
    {EntryFieldSwitch::Mmsi, 26, 0, u"MMSI"},
    {EntryFieldSwitch::Length, 27, 0, u"LoA", true},
    {EntryFieldSwitch::Colour, 28, 0, u"Schiffsfarbe"},
    {EntryFieldSwitch::Registration, 29, 0, u"amtl. Kennzeichen"},
    {EntryFieldSwitch::Radio, 30, 0, u"UKW"},
    {EntryFieldSwitch::Sex, 31, 0, u"Geschlecht/Sex"},
};

// A linear search. An id not in the table falls back to the first entry, the start number switch.
const EntryFieldSwitchField& fieldOf(EntryFieldSwitch id) {
  for (const EntryFieldSwitchField& field : kSwitches) {
    if (field.id == id) {
      return field;
    }
  }
  return kSwitches[0];
}

// Reads sub-item 0 of a packed item.
QString item(const TData_RaceFile& store, int index) {
  return store.Getkey(kMasterDataSection, kSettingsKey, index, 0);
}

// A missing or empty value means the settings were never saved, and every switch then reads its
// default.
bool neverWritten(const TData_RaceFile& store) {
  const QString* stored = store.document().value(kMasterDataSection, kSettingsKey);
  return stored == nullptr || stored->isEmpty();
}

// Before the first write, so that the defaults stay what they were.
void keepDefaults(TData_RaceFile& store) {
  // Once the value holds anything, reads go to the stored items. All defaults are therefore
  // written out first; otherwise saving one setting would leave every other switch reading an
  // unset item instead of its default.
  if (!neverWritten(store)) {
    return;
  }
  for (const EntryFieldSwitchField& field : kSwitches) {
    // Each default goes to the same item and sub-item that ReadEntryFieldSwitch reads.
    store.Setkey(kMasterDataSection, kSettingsKey, field.item, field.idx2, YesNo(field.defaultOn));
  }
}

// Reads a master switch stored under a key of its own, outside the packed value.
bool on(const TData_RaceFile& store, QStringView key, int idx1 = 0, int idx2 = 0) {
  return MasterSwitch(store, key, idx1, idx2);
}

}  // namespace

std::span<const EntryFieldSwitchField> EntryFieldSwitches() { return kSwitches; }

bool ReadEntryFieldSwitch(const TData_RaceFile& store, EntryFieldSwitch id) {
  const EntryFieldSwitchField& field = fieldOf(id);
  // Before any write the defaults apply; afterwards only stored items count.
  if (neverWritten(store)) {
    return field.defaultOn;
  }
  return MasterSwitch(store, kSettingsKey, field.item, field.idx2);
}

void WriteEntryFieldSwitch(TData_RaceFile& store, EntryFieldSwitch id, bool value) {
  keepDefaults(store);
  const EntryFieldSwitchField& field = fieldOf(id);
  store.Setkey(kMasterDataSection, kSettingsKey, field.item, field.idx2,
               value ? QStringLiteral("Y") : QStringLiteral("N"));
  // Turning boat data off also turns the start number switch off. The nested call finds the value
  // already written, so keepDefaults adds nothing.
  if (id == EntryFieldSwitch::BoatData && !value) {
    WriteEntryFieldSwitch(store, EntryFieldSwitch::StartNr, false);
  }
}

QString ReadDefaultNation(const TData_RaceFile& store) {
  const QString nation = item(store, kDefaultNationItem).trimmed();
  // A blank or unset item gives "GER".
  return nation.isEmpty() ? QStringLiteral("GER") : nation;
}

void WriteDefaultNation(TData_RaceFile& store, const QString& nation) {
  keepDefaults(store);
  store.Setkey(kMasterDataSection, kSettingsKey, kDefaultNationItem, 0, nation.trimmed());
}

// Non-numeric text gives 0 and negatives are raised to 0. There is no upper bound here;
// EntrySortAt falls back to the first sort for indexes out of range.
int ReadEntrySortIndex(const TData_RaceFile& store) { return qMax(0, TextToIntDef(item(store, kSortItem), 0)); }

void WriteEntrySortIndex(TData_RaceFile& store, int index) {
  keepDefaults(store);
  store.Setkey(kMasterDataSection, kSettingsKey, kSortItem, 0, QString::number(index));
}

int ReadCrewMinimum(const TData_RaceFile& store) {
  // The stored value is clamped to 0..kMaxCrewRowsShown, so it can never ask for more rows than
  // CrewRowCount scans.
  return qBound(0, TextToIntDef(item(store, kCrewMinimumItem), 0), kMaxCrewRowsShown);
}

void WriteCrewMinimum(TData_RaceFile& store, int rows) {
  keepDefaults(store);
  // Written as given; the bound applies on read.
  store.Setkey(kMasterDataSection, kSettingsKey, kCrewMinimumItem, 0, QString::number(rows));
}

EntryEditorView ReadEntryEditorView(const TData_RaceFile& store) {
  EntryEditorView view;
  view.groups = on(store, u"Zentral_Gruppen");
  view.crew = on(store, u"Zentral_Vorschoter");
  view.yearOfBirth = on(store, u"Zentral_Jahrgang");
  view.teams = on(store, u"Zentral_Mannschaften");
  view.participation = on(store, u"keine teilnahmen Beschraenkung");
  // The handicap flags are read only when the regatta is not scored by classes alone; otherwise
  // they keep EntryEditorView's initial values.
  view.handicaps = !store.NurKlassenwertungen();
  if (view.handicaps) {
    // ORC shows when either the IMS or the ORC master switch is on.
    view.orc = on(store, u"Zentral_IMSFunktionen") || on(store, u"Zentral_ORCFunktionen");
    // Both yardstick flags come from one key: sub-item 0 for the yardstick, sub-item 1 for the
    // federation's.
    view.yardstick = on(store, u"Zentral_YSZFunktionen", 0, 0);
    view.yardstickOesv = on(store, u"Zentral_YSZFunktionen", 0, 1);
    view.tcf = on(store, u"Zentral_TCFFunktionen");
    // These four flags go through GroupMethodSwitch instead of the plain master switch.
    view.baz = GroupMethodSwitch(store, u"Zentral_BAZFunktionen");
    view.irc = GroupMethodSwitch(store, u"Zentral_IRCFunktionen");
    view.dh = GroupMethodSwitch(store, u"Zentral_DHFunktionen");
    view.catstick = GroupMethodSwitch(store, u"Zentral_CATFunktionen");
  }
  view.feeRows = ReadEntryFieldSwitch(store, EntryFieldSwitch::Fee);
  // The entry box shows when either the fee rows or the entry date are on.
  view.entryBox = view.feeRows || ReadEntryFieldSwitch(store, EntryFieldSwitch::EntryDate);
  view.address = ReadEntryFieldSwitch(store, EntryFieldSwitch::Address);
  // Boat data shows whenever handicaps do, even with its own switch off.
  view.boat = ReadEntryFieldSwitch(store, EntryFieldSwitch::BoatData) || view.handicaps;
  return view;
}

void WriteEntryMasterSwitch(TData_RaceFile& store, EntryMasterSwitch which, bool value) {
  // Indexed by the enum's value, so this order must match EntryMasterSwitch. These are separate
  // keys, not items of the packed value, so keepDefaults is not needed.
  static constexpr QStringView keys[] = {u"Zentral_Gruppen", u"Zentral_Vorschoter", u"Zentral_Jahrgang",
                                         u"Zentral_Mannschaften"};
  store.Setkey(kMasterDataSection, keys[static_cast<int>(which)], 0, 0, YesNo(value));
}

}  // namespace trg::core
