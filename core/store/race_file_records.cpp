// Record operations of the store: IDs from the counters, deleting records
// with their references, group order and start times, race result copies and
// the participation questions every list asks.
#include "core/store/race_file.h"

#include "core/base/trg_datetime.h"
#include "core/base/value_text.h"
#include "core/store/entry_participation.h"
#include "core/store/group_ids.h"
#include "core/store/key_catalogue.h"
#include "core/store/master_data.h"
#include "core/store/packed_items.h"
#include "core/store/packed_value.h"
#include "core/store/race_file_lists.h"

#include <limits>

namespace trg::core {
namespace {

// Item k of this key is one group assignment of an entry: segment 0 names the group and the
// further segments, up to i_AnzWf, belong to the races; removeGroupReferences moves all of them
// together.
constexpr QStringView kParticipation = u"ParticipationsOfYacht";

// The per-race result keys, in the order a race copy writes them.
constexpr QStringView kCopiedResultKeys[] = {
    u"Zielzeit",         u"Status",   u"SCP-PlacesPercentage", u"ZFP-PlacesPercentage", u"SCP-Count",
    u"ZFP-Count",        u"RDG-Type", u"RDGc-Points",          u"DPI-Points",           u"Zielplatz",
    u"StreichenErlaubt", u"Zeitkorr"};

// Nullopt whenever TimeTextToSeconds reports a nonzero result, so a caller can tell an unreadable
// time from zero seconds.
std::optional<std::int64_t> timeOf(const QString& text) {
  std::int64_t seconds = 0;
  if (TimeTextToSeconds(text, seconds) != 0) {
    return std::nullopt;
  }
  return seconds;
}

}  // namespace

// The stored counter is the last number handed out; a missing, unreadable, negative or very large
// one restarts at 0, which keeps the increment below from overflowing. Example: counter 4 and an
// existing section "M 5" give "M 6", and 6 is stored.
QString TData_RaceFile::nextFreeId(const QString& counterKey, const QString& prefix) {
  const QString counterSection = QStringLiteral("Counter");
  const QString* stored = MemIniFile.value(counterSection, counterKey);
  // Counted in 64 bits: a counter at the top of the int range must give the
  // next number, not a negative one.
  bool read = false;
  qint64 number = stored == nullptr ? 0 : stored->trimmed().toLongLong(&read);
  if (!read || number < 0 || number >= std::numeric_limits<qint64>::max() / 2) {
    number = 0;
  }
  // A counter behind the file's sections (hand-edited, or lost) must not hand
  // out the ID of an existing record: that would merge two records.
  QString id;
  do {
    ++number;
    id = prefix + QString::number(number);
  } while (MemIniFile.hasSection(id));
  MemIniFile.setValue(counterSection, counterKey, QString::number(number));
  // A new record starts as an empty section: it exists, and every key reads
  // its default until set.
  MemIniFile.addSection(id);
  markChanged();
  return id;
}

QString TData_RaceFile::NewMeldungID() { return nextFreeId(QStringLiteral("Meldungen"), QStringLiteral("M ")); }

QString TData_RaceFile::NewWertungsgruppeID() { return nextFreeId(QStringLiteral("Gruppen"), QStringLiteral("G ")); }

// Counts the separators in the raw stored text, which gives the index of its last segment, or 0
// when the key is absent; callers use it to cap a stored item count that claims more items than
// the text holds.
int TData_RaceFile::lastStoredSegment(QStringView ID, QStringView key) const {
  const QString* raw = MemIniFile.value(ID, key);
  return raw == nullptr ? 0 : static_cast<int>(raw->count(kSegmentSeparator));
}

// Returns without marking a change when no section has this ID; only IDs with the group prefix
// have their references in other records removed.
void TData_RaceFile::DeleteID(QStringView ID) {
  const QString id = ID.toString();
  if (!MemIniFile.removeSection(id)) {
    return;
  }
  markChanged();
  if (id.startsWith(u"G ")) {
    removeGroupReferences(id);
  }
}

// Clears three kinds of reference: other groups' "includes" lists, their
// "PickUp_Spez_GroupsToPick" text, and each entry's assigned groups and participation items.
void TData_RaceFile::removeGroupReferences(const QString& groupId) {
  const QString listed = groupId + u';';
  for (const QString& group : MemIniFile.sectionNames(u"G ")) {
    const int count = std::min(TextToIntDef(Getkey(group, u"includes"), 0), lastStoredSegment(group, u"includes"));
    QStringList kept;
    for (int k = 1; k <= count; ++k) {
      const QString included = Getkey(group, u"includes", k, 0);
      if (included != groupId) {
        kept.append(included);
      }
    }
    // Rewritten only when something was dropped: the count shrinks, later items move up and the
    // freed tail items are set empty. Example: includes 3 = G 1, G 2, G 3 without G 2 gives 2 = G
    // 1, G 3 and an empty third item.
    if (kept.size() != count) {
      Setkey(group, u"includes", 0, 0, QString::number(kept.size()));
      for (int k = 1; k <= count; ++k) {
        Setkey(group, u"includes", k, 0, k <= kept.size() ? kept[k - 1] : QString());
      }
    }
    // IDs are listed here as "ID;", so the semicolon keeps "G 1" from matching inside "G 11;"; an
    // emptied list removes the key rather than leaving an empty value.
    if (const QString* pickUp = MemIniFile.value(group, u"PickUp_Spez_GroupsToPick");
        pickUp && pickUp->contains(listed)) {
      QString remaining = *pickUp;
      remaining.remove(listed);
      if (remaining.isEmpty()) {
        MemIniFile.removeKey(group, u"PickUp_Spez_GroupsToPick");
      } else {
        MemIniFile.setValue(group, QStringLiteral("PickUp_Spez_GroupsToPick"), remaining);
      }
      markChanged();
    }
  }
  for (const QString& entry : MemIniFile.sectionNames(u"M ")) {
    if (const QString assigned = Getkey(entry, u"ClassesAssignedToYacht"); HasGroupId(assigned, groupId)) {
      Setkey(entry, u"ClassesAssignedToYacht", 0, 0, WithoutGroupId(assigned, groupId));
    }
    // free is the next slot to fill; items naming the group are skipped and later ones move down
    // into the gap with every race segment, then everything from free on is cut. The scan stops at
    // the first item with no group.
    int free = 1;
    for (int k = 1; !Getkey(entry, kParticipation, k, 0).isEmpty(); ++k) {
      if (Getkey(entry, kParticipation, k, 0) == groupId) {
        continue;
      }
      if (free != k) {
        for (int race = 0; race <= i_AnzWf; ++race) {
          Setkey(entry, kParticipation, free, race, Getkey(entry, kParticipation, k, race));
        }
      }
      ++free;
    }
    Truncatekey(entry, kParticipation, free, 0);
  }
}

// Renumbers every group's GruppenSortierkriterium to its position in the current order, swapping
// the moved group with its neighbour. Example: A, B, C with C moved up gives A 0, B 2, C 1. The
// first group moved up gets -1 and the last moved down gets anzahl, so both stay where they are;
// an ID not in the list only renumbers.
void TData_RaceFile::WertungsgruppeUmPlatzieren(QStringView IDGruppe, wertungsgruppenplatzierungAufgabe Aufgabe) {
  if (IDGruppe.isEmpty()) {
    return;
  }
  TData_Wertungsgruppenliste groups(*this);
  groups.GetWertungsgruppenListe({}, {}, false, {}, 0, 0);
  const int moved = groups.ids().indexOf(IDGruppe.toString());
  for (int position = 0; position < groups.anzahl(); ++position) {
    int number = position;
    if (Aufgabe == wertungsgruppenplatzierungAufgabe::_gruppenachoben) {
      number = position == moved ? position - 1 : position == moved - 1 ? position + 1 : position;
    } else {
      number = position == moved ? position + 1 : (moved >= 0 && position == moved + 1) ? position - 1 : position;
    }
    Setkey(groups.id(position), u"GruppenSortierkriterium", 0, 0, QString::number(number));
  }
}

// Absolute start in seconds: the race start from the master data plus the group's offset, a blank
// offset counting as 0. -1 for a blank ID or an unreadable offset; without a readable race start
// the offset alone is returned. Example: race start 36000 s and offset 300 s give 36300.
std::int64_t TData_RaceFile::GetWertungsgruppenStartzeit(QStringView wertungsgruppenID, int wettfahrtnummer) const {
  if (TrimControl(wertungsgruppenID.toString()).isEmpty()) {
    return -1;
  }
  const QString offsetText = TrimControl(Getkey(wertungsgruppenID, u"RelStartzeit", wettfahrtnummer, 0));
  std::int64_t offset = 0;
  if (!offsetText.isEmpty()) {
    const auto parsed = timeOf(offsetText);
    if (!parsed) {
      return -1;
    }
    offset = *parsed;
  }
  const QString raceStart = Getkey(kMasterDataSection, u"wettfahrtstart", wettfahrtnummer, 0);
  std::int64_t start = 0;
  if (raceStart.isEmpty()) {
    return offset;
  }
  // A full date-time is tried first and a plain time second; when both fail, start is not used.
  if (DateTimeTextToSeconds(raceStart, start) == 0 || TimeTextToSeconds(raceStart, start) == 0) {
    return start + offset;
  }
  return offset;
}

// 1-based start group: one plus the number of distinct offsets below this group's own, over groups
// sorted by start time, so equal offsets share a group; 0 when this group has no readable offset.
// Example: offsets 0, 0, 300, 600 and own 300 give 2.
int TData_RaceFile::GetStartGruppe(QStringView WertungsgruppenID, int wettfahrtnummer) const {
  const auto own = timeOf(TrimControl(Getkey(WertungsgruppenID, u"RelStartzeit", wettfahrtnummer, 0)));
  if (!own) {
    return 0;
  }
  TData_Wertungsgruppenliste groups(*this);
  groups.GetWertungsgruppenListe({}, {}, false, QStringLiteral("RelStartzeit"), wettfahrtnummer, 0);
  int startGroup = 1;
  std::int64_t last = -100000;
  for (const QString& group : groups.ids()) {
    const auto offset = timeOf(TrimControl(Getkey(group, u"RelStartzeit", wettfahrtnummer, 0)));
    if (offset && last < *offset && *offset < *own) {
      ++startGroup;
      last = *offset;
    }
    if (offset && *offset > *own) {
      break;
    }
  }
  return startGroup;
}

// TonnenBisZumZiel is not in kCopiedResultKeys: deleting a race's results resets it, while copying
// leaves it as it is.
void TData_RaceFile::DeleteWettfahrtErgebnisse(int wettfahrtnummer) {
  for (const QString& entry : MemIniFile.sectionNames(u"M ")) {
    for (const QStringView key : kCopiedResultKeys) {
      // Storing the default clears the item; "TonnenBisZumZiel" goes too.
      Setkey(entry, key, wettfahrtnummer, 0, KeyCatalogueRowOf(core::GetKeyID(key)).defaultValue.toString());
    }
    Setkey(entry, u"TonnenBisZumZiel", wettfahrtnummer, 0, QStringLiteral("0"));
  }
}

// Every copied key at the target race is overwritten, empty values included; the source race stays
// as it is.
void TData_RaceFile::CopyWettfahrtErgebnisse(int VONwettfahrtnummer, int NACHwettfahrtnummer) {
  for (const QString& entry : MemIniFile.sectionNames(u"M ")) {
    for (const QStringView key : kCopiedResultKeys) {
      Setkey(entry, key, NACHwettfahrtnummer, 0, Getkey(entry, key, VONwettfahrtnummer, 0));
    }
  }
}

bool TData_RaceFile::MeldungNimmtTeilanGruppeBeiWettfahrt(QStringView MeldungsID, QStringView AnGruppenID,
                                                          int wf) const {
  return EntryParticipation(*this, MeldungsID).sailsInGroup(AnGruppenID, wf);
}

// Text of the races the entry sails in this group: each race's mark from the master data, each
// mark once, or the race number when it has none. Example: races 1, 2 and 12 without marks give "1
// 2 12 "; races 3 and 4 both marked A add "A " once.
QString TData_RaceFile::TeilnahmeUebersicht(QStringView MeldungsID, QStringView AnGruppenID) const {
  // Entry lists ask this of every entry: each value is read once, not per race.
  const EntryParticipation participation(*this, MeldungsID);
  const PackedItems marks(*this, kMasterDataSection, u"wettfahrtgruppenkennzeichen");
  const int assignment = participation.assignmentOf(AnGruppenID);
  QString overview;
  overview.reserve(i_AnzWf * 3);
  for (int race = 1; race <= i_AnzWf; ++race) {
    if (!participation.sails(race, assignment)) {
      continue;
    }
    const QString label = TrimControl(marks.at(race, 0).toString());
    if (label.isEmpty()) {
      // Races number at most kMaxRaceCount (32): two digits, appended as they are.
      if (race >= 10) {
        overview += QChar(u'0' + race / 10);
      }
      overview += QChar(u'0' + race % 10);
      overview += u' ';
    } else if (!overview.contains(label + u' ')) {
      overview += label + u' ';
    }
  }
  return overview;
}

// Appends "ID;" for the group and, recursively, for each group it includes; an ID already in the
// listing stops the descent, so each group appears once and a cycle ends. Example: G 1 including G
// 2 including G 1 gives "G 1;G 2;".
void TData_RaceFile::AddGroupListingRecursive(QStringView GroupID, QString& listing) const {
  const QString listed = GroupID.toString() + u';';
  if (GroupID.isEmpty() || listing.contains(listed)) {
    return;
  }
  listing += listed;
  const int count = std::min(TextToIntDef(Getkey(GroupID, u"includes"), 0), lastStoredSegment(GroupID, u"includes"));
  for (int k = 1; k <= count; ++k) {
    AddGroupListingRecursive(Getkey(GroupID, u"includes", k, 0), listing);
  }
}

}  // namespace trg::core
