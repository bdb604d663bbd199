// Every write goes through `Setkey` of the store; nothing is kept here.
// Participation: slot 0 of "ParticipationsOfYacht" is the general one,
// slot s > 0 belongs to the group named at (s, 0); an item reads as taking
// part unless it is "N".
#include "core/entries/entry_record.h"

#include "core/base/trg_datetime.h"
#include "core/base/value_text.h"
#include "core/store/group_ids.h"
#include "core/store/master_data.h"
#include "core/store/race_file_lists.h"

#include <QUrl>

namespace trg::core {
namespace {

// Slots of "ParticipationsOfYacht" are read while set; a file cannot make
// the walk run longer than this.
constexpr int kMaxSlots = 256;

using Shown = EntryFieldShown;
using Sw = EntryFieldSwitch;

// The editing panel's text fields in panel order, each naming its control, caption, store key with
// (idx1, idx2), and when it is offered. Several fields share one key: "Steuermann" holds the
// surname at idx1 0 and the first name at idx1 1, "Yardstick" holds the yardstick at idx2 0 and
// the federation's at idx2 1, and "Meldedatum" holds the entry date at idx2 0 and the payment note
// at idx2 2. Only the first of these gets date handling (see isEntryDate). The switch value
// matters only for Shown::Switch fields.
constexpr EntryField kFields[] = {
    {u"EditNation", u"Nation  Segelnr.", u"Nation", 0, 0, Shown::Always, Sw::StartNr},
    {u"EditSegelnr", u"Segelnr.", u"SegelNr", 0, 0, Shown::Always, Sw::StartNr},
    {u"EditSteuermann", u"Steuermann/-frau", u"Steuermann", 0, 0, Shown::Always, Sw::StartNr},
    {u"EditVorname", u"Vorname", u"Steuermann", 1, 0, Shown::Always, Sw::StartNr},
    {u"EditJahrgang", u"Jahrgang", u"SteuermannJG", 0, 0, Shown::YearOfBirth, Sw::StartNr},
    {u"EditKV", u"VerbandsID", u"SwissSailingMitgliedsID", 0, 0, Shown::Switch, Sw::MemberId},
    {u"EditAkreditierungISAF", u"ISAF Akkrediterung", u"CrewAkreditierungenISAF", 0, 0, Shown::Switch,
     Sw::Accreditation},
    {u"EditClubKz", u"Club", u"ClubKz", 0, 0, Shown::Switch, Sw::ClubKz},
    {u"EditClubNr", u"Club-Nr.", u"Club", 0, 0, Shown::Switch, Sw::ClubNr},
    {u"EditVereinsname", u"Clubname (lang)", u"ClubLangname", 0, 0, Shown::Switch, Sw::ClubLongName},
    {u"EditHome", u"Region/Heimat/Home", u"Herkunft", 0, 0, Shown::Switch, Sw::Home},
    {u"EditMail", u"E-Mail", u"Email", 0, 0, Shown::Always, Sw::StartNr},
    {u"EditTeamwertung", u"Teamwertung", u"Mannschaftskennung", 0, 0, Shown::Teams, Sw::StartNr},
    {u"Editstartnr", u"Startnr", u"StartNr", 0, 0, Shown::Switch, Sw::StartNr},
    {u"EditClass", u"Bootsklasse", u"Bootsklasse", 0, 0, Shown::Switch, Sw::BoatClass},
    {u"EditBootsname", u"Bootsname", u"Bootsname", 0, 0, Shown::Switch, Sw::BoatName},
    {u"EditEigner", u"Eigner ", u"Eigner", 0, 0, Shown::Switch, Sw::Owner},
    {u"EditRangliste", u"Ranglistenpl", u"Qualiplatz", 0, 0, Shown::Switch, Sw::Ranking},
    {u"EditAmtlKz", u"amtl. Kennzeichen", u"AmtKennz", 0, 0, Shown::Switch, Sw::Registration},
    {u"EditLoA", u"LoA", u"Bootslaenge", 0, 0, Shown::Switch, Sw::Length},
    {u"EditColor", u"Schiffsfarbe", u"Bootsfarbe", 0, 0, Shown::Switch, Sw::Colour},
    {u"EditUKW", u"UKW", u"Ukw", 0, 0, Shown::Switch, Sw::Radio},
    {u"EditMMSI", u"MMSI", u"MaritimeMobileServiceId", 0, 0, Shown::Switch, Sw::Mmsi},
    {u"EditYSZ", u"YS", u"Yardstick", 0, 0, Shown::Yardstick, Sw::StartNr},
    {u"EditYSZOeSV", u"YS-ÖSV", u"Yardstick", 0, 1, Shown::YardstickOesv, Sw::StartNr},
    {u"EditBAZ", u"B.A.Z.", u"B.A.Z.", 0, 0, Shown::Baz, Sw::StartNr},
    {u"EditTCF", u"TCF", u"TCFScoringFactor", 0, 0, Shown::Tcf, Sw::StartNr},
    {u"EditStrasse", u"Straße", u"Strasse", 0, 0, Shown::Switch, Sw::Address},
    {u"EditPlz", u"PLZ", u"PLZ", 0, 0, Shown::Switch, Sw::Address},
    {u"EditOrt", u"Ort", u"Ort", 0, 0, Shown::Switch, Sw::Address},
    {u"EditLand", u"Land", u"Land", 0, 0, Shown::Switch, Sw::Address},
    {u"EditTelefon", u"Telefon", u"Telefon", 0, 0, Shown::Switch, Sw::Address},
    {u"EditMobil", u"Mobil", u"Mobiltelefon", 0, 0, Shown::Switch, Sw::Address},
    {u"EditMeldedatum", u"Meldedatum", u"Meldedatum", 0, 0, Shown::Switch, Sw::EntryDate},
    {u"Editbezahlt", u"bezahlt", u"Meldung_AmountPaid", 0, 0, Shown::Switch, Sw::Fee},
    {u"EditNotiz", u"Wie bezahlt?", u"Meldedatum", 0, 2, Shown::Switch, Sw::Fee},
    {u"Editkat", u"Kategorie", u"Meldung_FeeCategory", 0, 0, Shown::Switch, Sw::Fee},
};

// The certificate page, ORC fields and then IRC fields. The eighth value marks a field read-only,
// and only the ORC certificate number also unlocks on a double click. The ORC reference number and
// the IRC fields other than TCC stay editable. The two handicap items of "Imsbrief_HandicapNonSpi"
// sit at idx1 1 and 2.
constexpr EntryField kCertificateFields[] = {
    {u"EditIMSVersion", u"ORC Version", u"Imsbrief_Version", 0, 0, Shown::Orc, Sw::StartNr, true},
    {u"EditIMSDatum", u"Datum", u"Imsbrief_datum", 0, 0, Shown::Orc, Sw::StartNr, true},
    {u"EditIMSNat", u"Nation", u"Imsbrief_nat", 0, 0, Shown::Orc, Sw::StartNr, true},
    {u"EditIMSFileID", u"File ID", u"Imsbrief_fileID", 0, 0, Shown::Orc, Sw::StartNr, true},
    {u"EditIMSCertno", u"Cert. Nr.", u"Imsbrief_certnr", 0, 0, Shown::Orc, Sw::StartNr, true, true},
    {u"EditRefenceNo", u"Reference No.", u"Imsbrief_referenceNo", 0, 0, Shown::Orc, Sw::StartNr},
    {u"EditIMSGPH", u"GPH", u"Imsbrief_gp", 0, 0, Shown::Orc, Sw::StartNr, true},
    {u"EditIMSCDL", u"CDL", u"Imsbrief_CDL", 0, 0, Shown::Orc, Sw::StartNr, true},
    {u"EditIMSToDNonSpi", u"ToD Non-Spi", u"Imsbrief_HandicapNonSpi", 1, 0, Shown::Orc, Sw::StartNr, true},
    {u"EditIMSToTNonSpi", u"ToT Non-Spi", u"Imsbrief_HandicapNonSpi", 2, 0, Shown::Orc, Sw::StartNr, true},
    {u"EditCertNo", u"IRC Cert. Nr.", u"IRCbrief_CertNo", 0, 0, Shown::Irc, Sw::StartNr},
    {u"EditIRCValidDate", u"gültig bis", u"IRCbrief_ValidDate", 0, 0, Shown::Irc, Sw::StartNr},
    {u"EditIRCCertYear", u"Jahr", u"IRCbrief_CertYear", 0, 0, Shown::Irc, Sw::StartNr},
    {u"EditSailno", u"Segelnr. (IRC)", u"IRCbrief_SailNo", 0, 0, Shown::Irc, Sw::StartNr},
    {u"EditBoatname", u"Bootsname (IRC)", u"IRCbrief_BoatName", 0, 0, Shown::Irc, Sw::StartNr},
    {u"EditIRCTCC", u"TCC", u"IRCbrief_TCC", 0, 0, Shown::Irc, Sw::StartNr, true},
};

// Crew row fields: control name prefix, key, idx2, width and hint. The row number itself becomes
// idx1 when a field is read or written. "Vorschoter" serves twice: the name at idx2 0 and the ID
// at idx2 3.
constexpr CrewField kCrewFields[] = {
    {u"EditVorschoterName_", u"Vorschoter", 0, 216, u"Crew: Vorname Name"},
    {u"EditVorschoterKV_", u"Vorschoter", 3, 50, u"Crew ID/KV-Nr/OeSVNr"},
    {u"EditVorschoterJG_", u"VorschoterJG", 0, 45, u"Crew Jahrgang"},
    {u"EditVorschoterAkkreditierung_", u"CrewAkreditierungen", 0, 80, u"Crew Akkreditierung"},
    {u"EditVorschoterKz_", u"VorschoterClubKz", 0, 54, u"Crew Club-Kurzzeichen"},
    {u"EditVorschoterNr_", u"VorschoterClub", 0, 53, u"Crew Club Nummer"},
};

// Only idx2 0 of "Meldedatum" is a date. The payment note at idx2 2 of the same key passes through
// as plain text.
bool isEntryDate(const EntryField& field) { return field.key == u"Meldedatum" && field.idx2 == 0; }

// A crew row counts as used when any one of the kCrewFields holds a value at that row.
// CrewRowCount and DeleteCrewRow both rest on this test.
bool rowHasValue(const TData_RaceFile& store, QStringView id, int row) {
  for (const CrewField& field : kCrewFields) {
    if (!store.Getkey(id, field.key, row, field.idx2).isEmpty()) {
      return true;
    }
  }
  return false;
}

// The slot of `groupId` (or the first free slot); 0 for the general one.
int participationSlot(const TData_RaceFile& store, QStringView id, const QString& groupId) {
  // The general slot needs no search.
  if (groupId.isEmpty()) {
    return 0;
  }
  // Slots are scanned upward from 1, and the first whose group cell is empty or names this group
  // wins, so a group without a slot gets the first free one. With slot 1 = "G 1" and slot 2 = "G
  // 3", "G 3" gets 2 and "G 4" gets 3.
  for (int s = 1; s < kMaxSlots; ++s) {
    const QString slotGroup = store.Getkey(id, u"ParticipationsOfYacht", s, 0);
    if (slotGroup.isEmpty() || slotGroup == groupId) {
      return s;
    }
  }
  // Every slot below kMaxSlots holds another group. WriteParticipation then refuses a named group,
  // and ReadParticipation reads the general slot.
  return 0;
}

}  // namespace

std::span<const EntryField> EntryTextFields() { return kFields; }

std::span<const EntryField> EntryCertificateFields() { return kCertificateFields; }

// Shown::Switch reads the packed field switch. The other cases read flags that ReadEntryEditorView
// derived from master data.
bool EntryFieldIsShown(const TData_RaceFile& store, const EntryEditorView& view, const EntryField& field) {
  switch (field.shown) {
    case Shown::Always:
      return true;
    case Shown::Switch:
      return ReadEntryFieldSwitch(store, field.fieldSwitch);
    case Shown::YearOfBirth:
      return view.yearOfBirth;
    case Shown::Teams:
      return view.teams;
    case Shown::Yardstick:
      return view.yardstick;
    case Shown::YardstickOesv:
      return view.yardstickOesv;
    case Shown::Baz:
      return view.baz;
    case Shown::Tcf:
      return view.tcf;
    case Shown::Orc:
      return view.orc;
    case Shown::Irc:
      return view.irc;
  }
  // Reached only for a value outside the enum, and such a field is shown.
  return true;
}

QString ReadEntryField(const TData_RaceFile& store, QStringView id, const EntryField& field) {
  const QString value = store.Getkey(id, field.key, field.idx1, field.idx2);
  // Only a set entry date is converted; "" stays "".
  if (isEntryDate(field) && !value.isEmpty()) {
    const QString shown = DateTextToDisplay(value, store.Getkey(kMasterDataSection, u"DateFormat"));
    // When DateTextToDisplay gives nothing, the raw stored text is shown instead of an empty
    // field.
    return shown.isEmpty() ? value : shown;
  }
  return value;
}

void WriteEntryField(TData_RaceFile& store, QStringView id, const EntryField& field, const QString& text) {
  QString value = text;
  // Nation and sail number are trimmed so that BoatKey and the left list see no outer blanks.
  // Other text fields keep theirs.
  if (field.key == u"Nation" || field.key == u"SegelNr") {
    value = value.trimmed();
  } else if (isEntryDate(field)) {
    QString stored;
    // A date that DateTextToFileForm rejects (a non-zero result) clears the stored date instead of
    // keeping the typed text.
    value = DateTextToFileForm(text, stored) == 0 ? stored : QString();
  } else if (field.key == u"Meldung_AmountPaid") {
    double amount = 0;
    // A text that is not a number is stored exactly as typed.
    if (TryTextToFloat(text, amount) == 0) {
      value = FloatToDotText(amount, 0, 2);
    }
  }
  // The value is written whether or not it differs from the stored one.
  store.Setkey(id, field.key, field.idx1, field.idx2, value);
}

// The left list is relisted only where the edited key drives the sort at that index: nation under
// 0, sail number under 0 and 1, and helm, class, boat name and start number under 2 to 5. Under
// sort 3, editing "SegelNr" gives relist false, relabel true and duplicateCheck true; under sort 1
// it gives relist true and relabel false.
EntryEditEffects EffectsOfEntryEdit(QStringView key, int sortIndex) {
  EntryEditEffects effects;
  const bool sailNumber = key == u"Nation" || key == u"SegelNr";
  if (key == u"Nation") {
    effects.relist = sortIndex == 0;
  } else if (key == u"SegelNr") {
    effects.relist = sortIndex == 0 || sortIndex == 1;
  }
  // Each key paired with the sort index under which it decides the list's order.
  static constexpr std::pair<QStringView, int> sortedBy[] = {
      {u"Steuermann", 2}, {u"Bootsklasse", 3}, {u"Bootsname", 4}, {u"StartNr", 5}};
  for (const auto& [sortedKey, index] : sortedBy) {
    effects.relist = effects.relist || (key == sortedKey && sortIndex == index);
  }
  // A line shows the sail number under every sort, so its text is refreshed even when the list is
  // not rebuilt.
  effects.relabel = sailNumber && !effects.relist;
  effects.duplicateCheck = sailNumber;
  effects.flag = key == u"Nation";
  // Either edit recalculates the fee due.
  effects.fee = key == u"Meldung_FeeCategory" || key == u"Bootslaenge";
  return effects;
}

// Only nation and entry date are set; every other field of the new ID stays empty.
QString NewEntry(TData_RaceFile& store, const QDate& today) {
  const QString id = store.NewMeldungID();
  store.Setkey(id, u"Nation", 0, 0, ReadDefaultNation(store));
  // The date is written directly as yyyy-MM-dd, not through WriteEntryField.
  store.Setkey(id, u"Meldedatum", 0, 0, today.toString(QStringLiteral("yyyy-MM-dd")));
  return id;
}

std::optional<HelmName> HelmNameSplit(const QString& surname, const QString& firstName) {
  // The name is split only when the first name is empty and the surname holds both a comma and a
  // blank. The blank may sit anywhere, so "Muster, Hans" splits but "Muster,Hans" does not.
  if (!firstName.isEmpty() || !surname.contains(u',') || !surname.contains(u' ')) {
    return std::nullopt;
  }
  // The split is at the first comma: "Muster, Hans, Jr" gives surname "Muster" and first name
  // "Hans, Jr".
  const qsizetype comma = surname.indexOf(u',');
  return HelmName{surname.left(comma).trimmed(), surname.mid(comma + 1).trimmed()};
}

bool SplitHelmName(TData_RaceFile& store, QStringView id) {
  const std::optional<HelmName> split =
      HelmNameSplit(store.Getkey(id, u"Steuermann", 0, 0), store.Getkey(id, u"Steuermann", 1, 0));
  if (!split) {
    return false;
  }
  // Both halves are written: the surname into idx1 0 and the first name into idx1 1 of
  // "Steuermann".
  store.Setkey(id, u"Steuermann", 0, 0, split->surname);
  store.Setkey(id, u"Steuermann", 1, 0, split->firstName);
  return true;
}

QString HelmListName(const TData_RaceFile& store, QStringView id) {
  const QString surname = store.Getkey(id, u"Steuermann", 0, 0);
  const QString firstName = store.Getkey(id, u"Steuermann", 1, 0);
  // "Hans" and "Muster" give "Hans Muster". An empty first name gives "Muster" with no leading
  // blank.
  return firstName.isEmpty() ? surname : firstName + u' ' + surname;
}

QString HelmDisplayName(const TData_RaceFile& store, QStringView id) {
  const QString surname = store.Getkey(id, u"Steuermann", 0, 0);
  const QString firstName = store.Getkey(id, u"Steuermann", 1, 0);
  // With either part empty, the two are joined without ", ": a surname alone gives "Muster" and a
  // first name alone gives "Hans".
  if (surname.isEmpty() || firstName.isEmpty()) {
    return surname + firstName;
  }
  return surname + QStringLiteral(", ") + firstName;
}

std::span<const CrewField> CrewFields() { return kCrewFields; }

int CrewRowCount(const TData_RaceFile& store, QStringView id, int minimum) {
  // Up to the last row with a value, so that an emptied row in between
  // never hides the crew members after it.
  int rows = 0;
  // The scan checks every row up to kMaxCrewRowsShown without stopping at an empty one. Rows 1 and
  // 3 set with row 2 empty give 3.
  for (int row = 1; row <= kMaxCrewRowsShown; ++row) {
    if (rowHasValue(store, id, row)) {
      rows = row;
    }
  }
  // The minimum only pads; it never cuts rows that hold values.
  return qMax(rows, minimum);
}

void DeleteCrewRow(TData_RaceFile& store, QStringView id, int row) {
  // Minimum 0 makes `last` the last row with a value rather than a padded count.
  const int last = CrewRowCount(store, id, 0);
  // Rows outside 1..last hold nothing to remove.
  if (row < 1 || row > last) {
    return;
  }
  // Copies row i+1 into row i field by field, starting at `row`, and empties `last`. With rows 1
  // to 3 set, deleting row 1 moves old rows 2 and 3 into rows 1 and 2 and leaves row 3 empty.
  for (int i = row; i <= last; ++i) {
    for (const CrewField& field : kCrewFields) {
      store.Setkey(id, field.key, i, field.idx2, i < last ? store.Getkey(id, field.key, i + 1, field.idx2) : QString());
    }
  }
}

void WriteAssignedGroups(TData_RaceFile& store, QStringView id, const QStringList& groupIds) {
  // Each ID is followed by ";", so ["G 1", "G 3"] gives "G 1;G 3;" and an empty list gives "".
  QString assigned;
  for (const QString& group : groupIds) {
    assigned += group + u';';
  }
  store.Setkey(id, u"ClassesAssignedToYacht", 0, 0, assigned);
}

bool IsAssignedToGroup(const TData_RaceFile& store, QStringView id, const QString& groupId) {
  // Membership is decided by GroupIdsOf, not by parsing the stored text here.
  return GroupIdsOf(store, id).contains(groupId);
}

std::vector<RaceParticipation> ReadParticipation(const TData_RaceFile& store, QStringView id, const QString& groupId) {
  const int slot = participationSlot(store, id, groupId);
  std::vector<RaceParticipation> races;
  for (int race = 1; race <= store.AnzWf(); ++race) {
    // Any value other than "N", an empty cell included, counts as taking part.
    const bool general = store.Getkey(id, u"ParticipationsOfYacht", 0, race) != u"N";
    const bool inSlot = store.Getkey(id, u"ParticipationsOfYacht", slot, race) != u"N";
    // With slot 0, both reads hit the general slot: the row is always enabled, and checked follows
    // the general value. With a group, the row is enabled only when the boat takes part generally,
    // and checked only when both the general slot and the group's slot allow it.
    races.push_back({race, slot == 0 || general, general && inSlot});
  }
  return races;
}

bool WriteParticipation(TData_RaceFile& store, QStringView id, const QString& groupId, int race, bool on,
                        const QList<int>& alsoRaces) {
  const int slot = participationSlot(store, id, groupId);
  // A named group needs a slot, an ID starting with "G " and a section of that name in the
  // document; otherwise nothing is written.
  if (!groupId.isEmpty() && (slot == 0 || !groupId.startsWith(u"G ") || !store.document().hasSection(groupId))) {
    return false;
  }
  if (slot > 0) {
    // Writing the group's name claims the slot, which matters when participationSlot returned a
    // free one.
    store.Setkey(id, u"ParticipationsOfYacht", slot, 0, groupId);
  }
  // The edited race's race group mark, trimmed; races sharing a non-empty mark switch together.
  const QString mark = store.Getkey(kMasterDataSection, u"wettfahrtgruppenkennzeichen", race, 0).trimmed();
  for (int r = 1; r <= store.AnzWf(); ++r) {
    // Races 2 and 4 both marked "A", race 3 unmarked: setting race 2 also sets race 4 but not race
    // 3. An empty mark links nothing.
    const bool sameMark =
        !mark.isEmpty() && store.Getkey(kMasterDataSection, u"wettfahrtgruppenkennzeichen", r, 0).trimmed() == mark;
    if (r == race || sameMark || alsoRaces.contains(r)) {
      // Stored as "Y" or "N", which ReadParticipation reads back as taking part or not.
      store.Setkey(id, u"ParticipationsOfYacht", slot, r, on ? QStringLiteral("Y") : QStringLiteral("N"));
    }
  }
  return true;
}

QString EntryMailLink(const TData_RaceFile& store, QStringView id) {
  const QString address = store.Getkey(id, u"Email").trimmed();
  if (address.isEmpty()) {
    return {};
  }
  const QString regatta = store.Getkey(kMasterDataSection, u"regatta", 0, 0);
  // The subject joins regatta items 0 and 1 of master data.
  const QString subject =
      QStringLiteral("TalvoNG -") + regatta + u' ' + store.Getkey(kMasterDataSection, u"regatta", 1, 0);
  const QString body = QStringLiteral("Your TalvoNG Message zur Meldung: ") + regatta;
  // QUrl percent-encodes the text to ASCII bytes, so the Latin-1 conversion keeps them exactly.
  const auto encoded = [](const QString& text) { return QString::fromLatin1(QUrl::toPercentEncoding(text)); };
  return QStringLiteral("mailto:") + encoded(address).replace(QStringLiteral("%40"), QStringLiteral("@")) +
         QStringLiteral("?subject=") + encoded(subject) + QStringLiteral("&Body=") + encoded(body);
}

QString SailNumberForm(QStringView text) {
  // Written in place: every boat of an import and of the regatta is keyed so.
  QString form(text.size(), Qt::Uninitialized);
  QChar* out = form.data();
  for (const QChar c : text) {
    const char16_t code = c.unicode();
    // ASCII is filtered and upper-cased directly: a to z move down by 32 to A to Z.
    if (code < 0x80) {
      // ASCII, as QChar would take it: blanks are tab to CR and the blank.
      if (code != u' ' && (code < u'\t' || code > u'\r')) {
        *out++ = QChar(code >= u'a' && code <= u'z' ? char16_t(code - 32) : code);
      }
    } else if (!c.isSpace()) {
      *out++ = c.toUpper();
    }
  }
  // The buffer is cut to the characters actually written: "sui 1 234" writes 7 of 9.
  form.truncate(out - form.constData());
  return form;
}

QString BoatKey(QStringView nation, QStringView sailNumber) {
  // "ger" and "12 3" give "GER 123"; the blank keeps nation and number apart.
  const QString sail = SailNumberForm(sailNumber);
  // An empty sail number gives "" even with a nation set, so such boats never match.
  return sail.isEmpty() ? QString() : SailNumberForm(nation) + u' ' + sail;
}

EnteredBoats::EnteredBoats(const TData_RaceFile& store) {
  // The entry list is read with empty arguments, and its ids are walked in the order it returns
  // them.
  TData_Meldeliste entries(store);
  entries.GetMeldeliste({}, {}, {}, {}, false, {}, 0, 0);
  for (const QString& id : entries.ids()) {
    const QString key = BoatKey(store.Getkey(id, u"Nation"), store.Getkey(id, u"SegelNr"));
    // The first entry with a key keeps it; later twins do not replace it.
    if (!key.isEmpty() && !bySail_.contains(key)) {
      bySail_.insert(key, id);
    }
  }
}

QString EnteredBoats::find(const QString& nation, const QString& sailNumber) const {
  const QString key = BoatKey(nation, sailNumber);
  // The empty-sail rule of BoatKey applies, so no lookup is made for a boat without a sail number.
  return key.isEmpty() ? QString() : bySail_.value(key);
}

bool HasDuplicateSailNumber(const TData_RaceFile& store, QStringView id, const QStringList& listed) {
  // The entry's own key; without a sail number the entry has no twin.
  const QString own = BoatKey(store.Getkey(id, u"Nation"), store.Getkey(id, u"SegelNr"));
  if (own.isEmpty()) {
    return false;
  }
  for (const QString& other : listed) {
    // The entry itself is skipped by ID. Each other listed entry's key is built afresh, so a check
    // costs one BoatKey per listed entry.
    if (other != id && BoatKey(store.Getkey(other, u"Nation"), store.Getkey(other, u"SegelNr")) == own) {
      return true;
    }
  }
  return false;
}

}  // namespace trg::core
