/*
 * Copies entries from other regatta files into the open store. Each file is parsed as an INI
 * document, and its entry sections become OtherEntry values that hold the raw keys.
 * SearchOtherRegattas filters these by the search fields. CopyOtherEntries writes each chosen
 * entry under a new ID, leaves out the kLeftBehind keys and then clears the other regatta's portal
 * IDs. Values are copied raw; the search fields and data() use only each value's first segment.
 */
#include "core/imports/regatta_copy.h"

#include "core/store/packed_value.h"

#include <QFileInfo>

namespace trg::core {
namespace {

// Results (every key the deletion of a race's results clears), fees, groups
// and participation stay with the other regatta.
constexpr QStringView kLeftBehind[] = {
    u"Zielzeit",
    u"Status",
    u"SCP-Count",
    u"ZFP-Count",
    u"SCP-PlacesPercentage",
    u"ZFP-PlacesPercentage",
    u"RDG-Type",
    u"RDGc-Points",
    u"DPI-Points",
    u"Zielplatz",
    u"StreichenErlaubt",
    u"Zeitkorr",
    u"TonnenBisZumZiel",
    u"Meldedatum",
    u"Meldung_AmountPaid",
    u"Meldung_AdditionalCharge",
    u"Meldung_FeeCategory",
    u"Meldung_PickedUpInstructions",
    u"Wertungsgruppen",
    u"ClassesAssignedToYacht",
    u"Teilnahme",
    u"ParticipationsOfYacht",
    u"YachtImportFromSwissSailingRegattaID",
};

// The other regatta's portal IDs, by which a later import here would match
// (or delete) the copy.
constexpr std::pair<QStringView, int> kClearedItems[] = {{u"Nation", 1}, {u"SegelNr", 1}};

// Cuts a raw stored value at kSegmentSeparator and decodes the first part as a string key; a value
// without the separator is decoded whole.
QString firstSegment(const QString& raw) {
  return StringFromIniFileString(raw.section(kSegmentSeparator, 0, 0), KEYTYP_type::_strkey);
}

// Key names match regardless of case, and the first matching key wins. A missing key gives "".
QString keyValue(const std::vector<IniDocument::Entry>& keys, QStringView name) {
  for (const IniDocument::Entry& entry : keys) {
    if (entry.key.compare(name, Qt::CaseInsensitive) == 0) {
      return firstSegment(entry.value);
    }
  }
  return {};
}

// An empty search field matches everything. Otherwise the trimmed field must occur anywhere in the
// value, with both upper-cased, so the sail number "12" matches "1234".
bool contains(const QString& value, const QString& wanted) {
  return wanted.isEmpty() || value.toUpper().contains(wanted.trimmed().toUpper());
}

// Each section that sectionNames gives for "M " becomes one entry, with its section name kept as
// the entry's ID.
QList<OtherEntry> entriesOf(const QString& file, const IniDocument& document) {
  QList<OtherEntry> entries;
  for (const QString& id : document.sectionNames(u"M ")) {
    const std::vector<IniDocument::Entry>& keys = document.entries(id);
    entries.append({file, id, keyValue(keys, u"Nation"), keyValue(keys, u"SegelNr"), keyValue(keys, u"Steuermann"),
                    keyValue(keys, u"Bootsname"), keyValue(keys, u"Bootsklasse"), keys});
  }
  return entries;
}

}  // namespace

QString OtherEntry::data() const {
  QStringList parts;
  for (const IniDocument::Entry& entry : keys) {
    parts.append(entry.key + u'=' + firstSegment(entry.value));
  }
  return parts.join(u',');
}

bool IsKeyLeftBehind(QStringView key) {
  return std::any_of(std::begin(kLeftBehind), std::end(kLeftBehind),
                     [&](QStringView left) { return key.compare(left, Qt::CaseInsensitive) == 0; });
}

OtherRegatta ReadOtherRegatta(const QString& file) {
  const ImportBytes read = ReadImportBytes(file);
  if (read.error) {
    return {{}, read.error};
  }
  OtherRegatta regatta{entriesOf(file, IniDocument::parse(read.bytes)), std::nullopt};
  if (regatta.entries.isEmpty()) {
    regatta.error = ImportError{file, 0, QStringLiteral("no entries: this is no regatta file, or one without entries")};
  }
  return regatta;
}

OtherEntries SearchOtherRegattas(const QStringList& files, const OtherEntrySearch& search) {
  OtherEntries found;
  for (const QString& file : files) {
    // A file that is gone is skipped without an error. A file that exists but fails to read adds
    // its message to errors, and the search goes on with the next file.
    if (!QFileInfo::exists(file)) {
      continue;
    }
    const OtherRegatta regatta = ReadOtherRegatta(file);
    if (regatta.error) {
      found.errors.append(regatta.error->message());
      continue;
    }
    for (const OtherEntry& entry : regatta.entries) {
      if (contains(entry.nation, search.nation) && contains(entry.sailNumber, search.sailNumber) &&
          contains(entry.helm, search.helm) && contains(entry.boatClass, search.boatClass) &&
          contains(entry.boatName, search.boatName)) {
        found.entries.append(entry);
      }
    }
  }
  return found;
}

RegattaCopy CopyOtherEntries(TData_RaceFile& store, const QList<OtherEntry>& entries) {
  RegattaCopy copy;
  for (const OtherEntry& entry : entries) {
    const QString id = store.NewMeldungID();
    for (const IniDocument::Entry& key : entry.keys) {
      if (IsKeyLeftBehind(key.key)) {
        continue;
      }
      // Keys are written raw, packed values included. A key the store refuses is counted in
      // skippedKeys, and the rest of the entry is still copied.
      if (!store.SetRawKey(id, key.key, key.value)) {
        ++copy.skippedKeys;
      }
    }
    for (const auto& [key, idx1] : kClearedItems) {
      // Only items that arrived filled are cleared, so nothing is written for the others.
      if (!store.Getkey(id, key, idx1, 0).isEmpty()) {
        store.Setkey(id, key, idx1, 0, QString());
      }
    }
    copy.ids.append(id);
  }
  return copy;
}

QString RegattaCopyMessage(const RegattaCopy& copy) {
  // Exactly 1 takes the singular; 0 and larger counts take the plural. The "\r" starts the
  // message's second line.
  QString message = copy.ids.size() == 1 ? QStringLiteral("1 Datensatz importiert.")
                                         : QStringLiteral("%1 Datensätze importiert.").arg(copy.ids.size());
  if (copy.skippedKeys > 0) {
    message += QStringLiteral("\r%1 diesem Programm unbekannte Schlüssel wurden ausgelassen.").arg(copy.skippedKeys);
  }
  return message;
}

}  // namespace trg::core
