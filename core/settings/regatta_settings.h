// The master data the settings window (gui/settings/TRG_Stammdaten) edits,
// declared as data: its text fields, switches and choice lists with the keys
// they stand for, and the writes that carry rules with them. The type rules
// are in settings_rules.h, the officials table in officials.h, the regatta
// days in regatta_days.h.
#pragma once

#include "core/store/race_file.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <span>

namespace trg::core {

struct MasterDataKey {
  QStringView key;
  int idx1 = 0;
  int idx2 = 0;
};

// Text fields shown and written as typed.
enum class SettingsText {
  Club,
  Regatta,
  RegattaSecondLine,
  Description,
  BoatClass,
  RankingFactor,
  FederationRegattaId,
  FederationAccount,
  FederationPassword,  // shown masked
  KeyWord,
  Federation,  // shown only
  // The federation club: editable while the regatta has a federation
  // account, else shown only.
  ClubCode,
  ClubId,
};

enum class Editing { Always, Never, WithAccount };

struct SettingsTextField {
  SettingsText id;
  QStringView caption;
  MasterDataKey key;
  Editing editing;
};

std::span<const SettingsTextField> SettingsTextFields();
const SettingsTextField& TextField(SettingsText id);
QString ReadText(const TData_RaceFile& store, SettingsText id);
// Whether the field takes typing now.
bool IsEditable(const TData_RaceFile& store, SettingsText id);
// Does nothing for a field that is not editable now.
void WriteText(TData_RaceFile& store, SettingsText id, const QString& text);

// Check boxes that each stand for one "Y"/"N" switch.
enum class SettingsSwitch {
  Groups,
  Crew,
  BirthYear,
  Portal,
  Teams,
  FreeParticipation,
  UserDiscards,
  AssumeDnc,
  RuleA9,
  GroupSailing,
  Yardstick,
  YardstickOesv,
  Tcf,
  OrcClub,
  OrcInt,
  Baz,
  Catstick,
  Dh,
  Irc,
};

struct SettingsSwitchField {
  SettingsSwitch id;
  QStringView caption;
  MasterDataKey key;
};

std::span<const SettingsSwitchField> SettingsSwitches();
const SettingsSwitchField& SwitchField(SettingsSwitch id);
// On when the stored value is "Y"; the switch of a method only groups use
// also while a group is scored by it (GroupMethodSwitch), so that the window
// shows what the regatta scores without writing.
bool ReadSwitch(const TData_RaceFile& store, SettingsSwitch id);
// The stored value alone, which the type rules turn off.
bool StoredSwitch(const TData_RaceFile& store, SettingsSwitch id);

struct SwitchWrite {
  bool on = false;  // the state the box must show afterwards
  QString refusal;  // a message for the user when the change was refused
};
// Writes what the user ticked, with the rules that come with it: groups
// cannot be switched off while groups exist, nor a scoring method while a
// group uses it; switching a yardstick on also shows the boat data panel of
// the entries window.
SwitchWrite WriteSwitch(TData_RaceFile& store, SettingsSwitch id, bool on);

// Lists whose chosen item is stored as a text.
enum class SettingsChoice { PointSystem, DateFormat, RegattaType, RacingRules, OrcCurve };

QStringList ChoiceItems(SettingsChoice choice);
// The item a stored text selects; unknown texts select the fallback item
// (the last point system, the first of the other lists).
int ReadChoice(const TData_RaceFile& store, SettingsChoice choice);
void WriteChoice(TData_RaceFile& store, SettingsChoice choice, int index);

// Writes the number of races (cut to 0..32) and names every race up to it
// that has no name yet ("4.Wettfahrt"); names already given stay.
void WriteRaceCount(TData_RaceFile& store, int count);

// The number of discards of the whole series ("NumDiscards" (0,0)), the
// one the list window edits too.
int ReadDiscardCount(const TData_RaceFile& store);
void WriteDiscardCount(TData_RaceFile& store, int count);
// The number of completed races from which those discards apply
// ("DiscardsFromRaces" (0,0)); 1, the default, for every series.
int ReadDiscardsFromRaces(const TData_RaceFile& store);
void WriteDiscardsFromRaces(TData_RaceFile& store, int races);

}  // namespace trg::core
