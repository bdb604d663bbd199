/*
 * Maps each settings control to its master-data key through constant tables and wraps the reads
 * and writes with their rules. Text fields and switches are found by id in kTextFields and
 * kSwitches. WriteText writes only what IsEditable allows. WriteSwitch may refuse a change and
 * then stores the kept state. Choice lists translate a shown index to a stored text through
 * choiceKeys, which is rebuilt on every call. Race and discard counts are clamped before they are
 * written.
 */
#include "core/settings/regatta_settings.h"

#include "core/base/value_text.h"
#include "core/store/master_data.h"
#include "core/store/race_file_lists.h"

#include <algorithm>
#include <array>

namespace trg::core {
namespace {

// Unset key indices default to 0, so {u"yachtclub"} names cell (0,0); the editing mode decides
// whether WriteText writes.
constexpr std::array kTextFields{
    SettingsTextField{SettingsText::Club, u"Club", {u"yachtclub"}, Editing::Always},
    SettingsTextField{SettingsText::Regatta, u"Regatta", {u"regatta", 0, 0}, Editing::Always},
    SettingsTextField{SettingsText::RegattaSecondLine, u"", {u"regatta", 0, 1}, Editing::Always},
    SettingsTextField{SettingsText::Description,
                      u"Beschreibung der Regatta, z.B.: \"5 Wettfahrten mit 2 Streichern\"",
                      {u"ausgesch_wf"},
                      Editing::Always},
    SettingsTextField{SettingsText::BoatClass, u"Bootsklasse", {u"HeaderBoatType"}, Editing::Always},
    SettingsTextField{SettingsText::RankingFactor, u"Ranglistenpkt.", {u"Ranglistenpunkte"}, Editing::Always},
    SettingsTextField{SettingsText::FederationRegattaId, u"OeSV Regatta ID", {u"regatta", 2, 0}, Editing::Always},
    SettingsTextField{SettingsText::FederationAccount, u"OeSV Account", {u"OeSV_Account"}, Editing::Always},
    SettingsTextField{SettingsText::FederationPassword, u"OeSV Passwort", {u"OeSV_PW"}, Editing::Always},
    SettingsTextField{SettingsText::KeyWord,
                      u"KeyWord (individuell Key for defined User",
                      {u"StammdatenDataGruppensegeln", 1, 0},
                      Editing::Always},
    SettingsTextField{SettingsText::Federation, u"Landesverband", {u"Verband"}, Editing::Never},
    SettingsTextField{SettingsText::ClubCode, u"Clubkürzel", {u"Zentral_VerbandID", 0, 0}, Editing::WithAccount},
    SettingsTextField{SettingsText::ClubId, u"Club-ID", {u"Zentral_Verbandsclub"}, Editing::WithAccount},
};

// Entries whose key is at (0,0) are also checked by groupScoredBy; Portal at (1,0) and
// YardstickOesv at (0,1) never are.
constexpr std::array kSwitches{
    SettingsSwitchField{SettingsSwitch::Groups, u"Gruppen / Klassen", {u"Zentral_Gruppen"}},
    SettingsSwitchField{SettingsSwitch::Crew, u"Vorschoter", {u"Zentral_Vorschoter"}},
    SettingsSwitchField{SettingsSwitch::BirthYear, u"Jahrgang", {u"Zentral_Jahrgang"}},
    SettingsSwitchField{SettingsSwitch::Portal, u"Regattaportal", {u"Zentral_VerbandID", 1, 0}},
    SettingsSwitchField{SettingsSwitch::Teams, u"Teamwertung", {u"Zentral_Mannschaften"}},
    SettingsSwitchField{
        SettingsSwitch::FreeParticipation, u"Benutzerdefinierbare Teilnahmen", {u"keine teilnahmen Beschraenkung"}},
    SettingsSwitchField{
        SettingsSwitch::UserDiscards, u"Individuelle Streichbarkeit des Ergebnisses ", {u"UserModifiedDiscards"}},
    SettingsSwitchField{
        SettingsSwitch::AssumeDnc, u"Alle Yachten ohne Ergebnis als DNC werten", {u"AssumeA9ifNotScored"}},
    SettingsSwitchField{
        SettingsSwitch::RuleA9, u"Regel A9: DNS, DNF, DSQ ... gestartet +1 // DNC: gemeldet+1 ", {u"DNCA9"}},
    SettingsSwitchField{SettingsSwitch::GroupSailing, u"Gruppensegeln", {u"StammdatenDataGruppensegeln", 0, 0}},
    SettingsSwitchField{SettingsSwitch::Yardstick, u"Yardstick", {u"Zentral_YSZFunktionen", 0, 0}},
    SettingsSwitchField{SettingsSwitch::YardstickOesv, u"Yardstick ÖSV", {u"Zentral_YSZFunktionen", 0, 1}},
    SettingsSwitchField{SettingsSwitch::Tcf, u"TCF", {u"Zentral_TCFFunktionen"}},
    SettingsSwitchField{SettingsSwitch::OrcClub, u"ORC Club", {u"WertungORC"}},
    SettingsSwitchField{SettingsSwitch::OrcInt, u"ORCInt", {u"WertungIMS"}},
    SettingsSwitchField{SettingsSwitch::Baz, u"B.A.Z.", {u"Zentral_BAZFunktionen"}},
    SettingsSwitchField{SettingsSwitch::Catstick, u"Catstick", {u"Zentral_CATFunktionen"}},
    SettingsSwitchField{SettingsSwitch::Dh, u"DanskHandicap", {u"Zentral_DHFunktionen"}},
    SettingsSwitchField{SettingsSwitch::Irc, u"IRC", {u"Zentral_IRCFunktionen"}},
};

// Both helpers pass all three parts of the key, so every table entry names one cell of the
// master-data section.
QString readKey(const TData_RaceFile& store, const MasterDataKey& key) {
  return store.Getkey(kMasterDataSection, key.key, key.idx1, key.idx2);
}

void writeKey(TData_RaceFile& store, const MasterDataKey& key, const QString& value) {
  store.Setkey(kMasterDataSection, key.key, key.idx1, key.idx2, value);
}

// Loads the scoring-group list and reports whether it has any entry; any group at all blocks
// turning groups off.
bool groupsExist(const TData_RaceFile& store) {
  TData_Wertungsgruppenliste groups(store);
  groups.GetWertungsgruppenListe({}, {}, false, {}, 0, 0);
  return groups.anzahl() > 0;
}

// The group scored by the switch's method; "" for the other switches.
QString groupScoredBy(const TData_RaceFile& store, const MasterDataKey& key) {
  // Only keys at (0,0) are passed to GroupScoredBy; "Zentral_YSZFunktionen" (0,1) gives "" without
  // a lookup.
  return key.idx1 == 0 && key.idx2 == 0 ? GroupScoredBy(store, key.key) : QString();
}

// items are the texts the list shows, and stored holds the text written for the item at the same
// index; the two differ for the last three choices.
struct ChoiceKeys {
  QStringView key;
  QStringList items;
  QStringList stored;  // written for each item
};

ChoiceKeys choiceKeys(SettingsChoice choice) {
  switch (choice) {
    case SettingsChoice::PointSystem: {
      const QStringList items{QStringLiteral("Low-Point"), QStringLiteral("Bonuspunkt"),
                              QStringLiteral("Low-Point[0.75]"), QStringLiteral("Zurich-LC"),
                              QStringLiteral("BSVb Formel")};
      return {u"wertungssystem", items, items};
    }
    case SettingsChoice::DateFormat: {
      const QStringList items{QStringLiteral("yyyy-mm-dd"), QStringLiteral("dd.mm.yyyy")};
      return {u"DateFormat", items, items};
    }
    case SettingsChoice::RegattaType:
      return {u"Zentral_TRGTyp",
              {QStringLiteral("Alle Auswertungsarten"), QStringLiteral("Nur Klassenregatta")},
              {QStringLiteral("Mixed"), QStringLiteral("Klasse")}};
    case SettingsChoice::RacingRules:
      return {u"Regelwerk",
              {QStringLiteral("bis 2024: Strafen in Plätzen"), QStringLiteral("2025–2028: Strafen in Punkten (44.3c)")},
              {QString(), QStringLiteral("2025")}};
    case SettingsChoice::OrcCurve:
      return {u"ORCKurve",
              {QStringLiteral("eigene Kurve (natürlicher Spline)"), QStringLiteral("wie ORC rechnet")},
              {QString(), QStringLiteral("ORC")}};
  }
  // For a value outside the enumerators the result has empty lists.
  return {};
}

}  // namespace

std::span<const SettingsTextField> SettingsTextFields() { return kTextFields; }

const SettingsTextField& TextField(SettingsText id) {
  // The result is dereferenced without a check, so every SettingsText needs an entry in
  // kTextFields, as each of the 13 has.
  return *std::find_if(kTextFields.begin(), kTextFields.end(), [id](const auto& field) { return field.id == id; });
}

QString ReadText(const TData_RaceFile& store, SettingsText id) { return readKey(store, TextField(id).key); }

bool IsEditable(const TData_RaceFile& store, SettingsText id) {
  switch (TextField(id).editing) {
    case Editing::Always:
      return true;
    case Editing::Never:
      return false;
    case Editing::WithAccount:
      // These fields follow the federation account: editable while it is set, shown only
      // otherwise.
      return ReadFederationAccount(store).isSet();
  }
  return false;
}

void WriteText(TData_RaceFile& store, SettingsText id, const QString& text) {
  // A field that is not editable now drops the text without writing or reporting.
  if (IsEditable(store, id)) {
    writeKey(store, TextField(id).key, text);
  }
}

std::span<const SettingsSwitchField> SettingsSwitches() { return kSwitches; }

const SettingsSwitchField& SwitchField(SettingsSwitch id) {
  // Same unchecked lookup as TextField; each of the 19 SettingsSwitch values has an entry in
  // kSwitches.
  return *std::find_if(kSwitches.begin(), kSwitches.end(), [id](const auto& field) { return field.id == id; });
}

bool StoredSwitch(const TData_RaceFile& store, SettingsSwitch id) { return IsYes(readKey(store, SwitchField(id).key)); }

bool ReadSwitch(const TData_RaceFile& store, SettingsSwitch id) {
  // A stored "N" still reads as on while a group is scored by this switch's method, so the window
  // shows the scoring in use without writing it.
  return StoredSwitch(store, id) || !groupScoredBy(store, SwitchField(id).key).isEmpty();
}

SwitchWrite WriteSwitch(TData_RaceFile& store, SettingsSwitch id, bool on) {
  // Starts by accepting the user's state; the cases below may replace it with a refusal that keeps
  // the box on.
  SwitchWrite result{on, {}};
  switch (id) {
    case SettingsSwitch::Groups:
      // Turning groups on is never refused; turning them off is refused while any group exists,
      // and "Y" is written again.
      if (!on && groupsExist(store)) {
        result = {true, QStringLiteral("Es sind schon Gruppen angelegt, diese müssen zuerst gelöscht werden!")};
      }
      break;
    case SettingsSwitch::Yardstick:
    case SettingsSwitch::YardstickOesv:
      if (on) {
        // Also writes "Y" to another master-data key at (9,1); switching off leaves that key as it
        // is.
        store.Setkey(kMasterDataSection, u"DiaDataYachtsDiologSettings", 9, 1, QStringLiteral("Y"));
      }
      break;
    default:
      // For every other switch, off is refused while a group uses its method; the message takes
      // the group's "Name" from the group's own section together with the switch caption.
      if (const QString group = groupScoredBy(store, SwitchField(id).key); !on && !group.isEmpty()) {
        result = {true, QStringLiteral("Die Gruppe \"%1\" wird nach %2 gewertet; erst ihre Wertungsart ändern!")
                            .arg(store.Getkey(group, u"Name"), SwitchField(id).caption)};
      }
      break;
  }
  // Written in every case, refusals included, so the stored value always matches result.on.
  writeKey(store, SwitchField(id).key, YesNo(result.on));
  return result;
}

QStringList ChoiceItems(SettingsChoice choice) { return choiceKeys(choice).items; }

int ReadChoice(const TData_RaceFile& store, SettingsChoice choice) {
  const ChoiceKeys keys = choiceKeys(choice);
  const QString stored = store.Getkey(kMasterDataSection, keys.key);
  if (choice == SettingsChoice::PointSystem) {
    const qsizetype index = keys.stored.indexOf(stored);
    // An unknown or empty point-system text selects the last item, index 4.
    return index >= 0 ? static_cast<int>(index) : static_cast<int>(keys.items.size()) - 1;
  }
  // Only the second item is recognised; anything else shows the first.
  return stored == keys.stored[1] ? 1 : 0;
}

void WriteChoice(TData_RaceFile& store, SettingsChoice choice, int index) {
  const ChoiceKeys keys = choiceKeys(choice);
  // An index outside the stored list writes nothing.
  if (index >= 0 && index < keys.stored.size()) {
    store.Setkey(kMasterDataSection, keys.key, 0, 0, keys.stored[index]);
  }
}

void WriteRaceCount(TData_RaceFile& store, int count) {
  // A negative count becomes 0, so no race is named.
  count = std::clamp(count, 0, kMaxRaceCount);
  store.Setkey(kMasterDataSection, u"anzahl_wettfahrten", 0, 0, QString::number(count));
  // With count 4 and races 1 and 3 already named, race 2 becomes "2.Wettfahrt" and race 4
  // "4.Wettfahrt"; names above the new count are left alone.
  for (int race = 1; race <= count; ++race) {
    if (store.Getkey(kMasterDataSection, u"wettfahrtname", race, 0).isEmpty()) {
      store.Setkey(kMasterDataSection, u"wettfahrtname", race, 0, QString::number(race) + QStringLiteral(".Wettfahrt"));
    }
  }
}

int ReadDiscardCount(const TData_RaceFile& store) {
  // Negative or unparsable stored text reads as 0.
  return std::max(0, TextToIntDef(store.Getkey(kMasterDataSection, u"NumDiscards"), 0));
}

void WriteDiscardCount(TData_RaceFile& store, int count) {
  store.Setkey(kMasterDataSection, u"NumDiscards", 0, 0, QString::number(std::max(0, count)));
}

int ReadDiscardsFromRaces(const TData_RaceFile& store) {
  // Missing or unparsable text reads as 1, and the clamp turns a stored 0 into 1.
  return std::clamp(TextToIntDef(store.Getkey(kMasterDataSection, u"DiscardsFromRaces"), 1), 1, kMaxRaceCount);
}

void WriteDiscardsFromRaces(TData_RaceFile& store, int races) {
  // The write uses the same 1..kMaxRaceCount clamp as the read.
  store.Setkey(kMasterDataSection, u"DiscardsFromRaces", 0, 0, QString::number(std::clamp(races, 1, kMaxRaceCount)));
}

}  // namespace trg::core
