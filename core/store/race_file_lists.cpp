// Lists are built in one pass over the sections plus one sort. Each sort key
// is a fixed-width text compared by character code, so several keys, the
// missing-value marker and the entry number as last tie-break all combine in
// one string comparison.
#include "core/store/race_file_lists.h"
#include "core/store/master_data.h"

#include "core/base/value_text.h"
#include "core/store/certificate_records.h"
#include "core/store/entry_participation.h"
#include "core/store/group_ids.h"
#include "core/store/key_catalogue.h"
#include "core/store/packed_value.h"
#include "core/store/race_list.h"

#include <algorithm>

namespace trg::core {
namespace {

// A missing or unreadable field is this one character. It sorts after letters and digits, so
// entries without a value come last in ascending order and first in descending order.
constexpr QChar kMissingValue = kSegmentSeparator;  // "ÿ" sorts after letters and digits
// Every sort field is padded to this width, so the next field starts at the same position in every
// entry's key.
constexpr int kFieldWidth = 70;
// A marker inside KEY_Sort that asks for descending order. It is removed before the key names are
// split.
constexpr QStringView kInvertedSorting = u"InvertedSorting";

// The twelve fields the full-text search looks in.
constexpr QStringView kFullTextKeys[] = {u"Nat+Segelnr", u"Eigner",     u"Steuermann",   u"Bootsklasse",
                                         u"Bootsname",   u"Bootsfarbe", u"AmtKennz",     u"Ukw",
                                         u"Club",        u"ClubKz",     u"ClubLangname", u"Notiz"};

// Gives an empty id for any index outside the list, negative ones included.
QString idAt(const QStringList& ids, int index) { return index >= 0 && index < ids.size() ? ids[index] : QString(); }

// The longest Getkey text over the listed ids, or 0 when the list is empty.
int maxLength(const TData_RaceFile& store, const QStringList& ids, QStringView key, int idx1, int idx2) {
  qsizetype longest = 0;
  for (const QString& id : ids) {
    longest = std::max(longest, store.Getkey(id, key, idx1, idx2).size());
  }
  return static_cast<int>(longest);
}

// "Bauer" for "Max Bauer": surname first, then the whole name right-aligned,
// so that names sort by surname and then by the full name.
QString surnameOrder(const QString& name) {
  if (name.contains(u',')) {
    return name;
  }
  // For "Max Bauer" (10 characters), "Bauer" is padded to 70 − 10 = 60 characters and the full
  // name follows, 70 in all. A name without a blank gives lastIndexOf −1, so the surname is the
  // whole name.
  const QString surname = name.mid(name.lastIndexOf(u' ') + 1);
  return surname.leftJustified(kFieldWidth - name.size(), u' ') + name;
}

QString numberField(const QString& text) {
  double value = 0;
  // Empty text or text that TryTextToFloat cannot read becomes the missing marker. The
  // zero-padding to 20 lets numbers written in this form compare by character.
  if (text.isEmpty() || TryTextToFloat(text, value) != 0) {
    return QString(kMissingValue);
  }
  return FloatToDotText(value, 7, 6).rightJustified(20, u'0');
}

QString textOrMissing(const QString& text) { return text.isEmpty() ? QString(kMissingValue) : text; }

// The certificate's time-on-distance (0) or ILC (1) value as scoring reads it:
// a boat with a certificate and a number of at least 10.
QString certificateField(const TData_RaceFile& store, const QString& entry, QStringView key) {
  // With no certificate, or a number below 10 or unreadable, the field is the missing marker.
  // Otherwise the number is rewritten with 9 significant digits and passed through numberField.
  if (store.GetCertificateType(entry) == certificateType::_NoCertificate) {
    return QString(kMissingValue);
  }
  float value = 0;
  if (TryTextToSingle(store.Getkey(entry, key), value) != 0 || value < 10) {
    return QString(kMissingValue);
  }
  return numberField(QString::number(value, 'g', 9));
}

std::vector<std::pair<QString, QString>> sortedByKey(std::vector<std::pair<QString, QString>> keyed, bool descending) {
  // stable_sort keeps the section order among equal keys. Descending only swaps the comparison, so
  // equal keys keep that order too.
  std::stable_sort(keyed.begin(), keyed.end(), [descending](const auto& a, const auto& b) {
    return descending ? b.first < a.first : a.first < b.first;
  });
  return keyed;
}

}  // namespace

QString TData_Meldeliste::id(int index) const { return idAt(s_id, index); }

// An index outside the list is ignored.
void TData_Meldeliste::RemoveIDX(int index) {
  if (index >= 0 && index < s_id.size()) {
    s_id.removeAt(index);
  }
}

// Removes only the first occurrence of ID.
void TData_Meldeliste::RemoveID(const QString& ID) {
  const qsizetype at = s_id.indexOf(ID);
  if (at >= 0) {
    s_id.removeAt(at);
  }
}

int TData_Meldeliste::MaxStrLength(QStringView Key, int idx1, int idx2) const {
  return maxLength(LocalRacefile, s_id, Key, idx1, idx2);
}

void TData_Meldeliste::GetMeldeliste(const QString& wertungsgruppenID, const QString& wettfahrten,
                                     const QString& wildcard, const QString& volltext, bool invert,
                                     const QString& KEY_Sort, int idx1, int idx2) {
  QString groupListing;
  if (!wertungsgruppenID.isEmpty()) {
    LocalRacefile.AddGroupListingRecursive(wertungsgruppenID, groupListing);
  }
  const Twettfahrtenliste races = ParseRaceList(wettfahrten);
  // Each upper-cased word must appear in at least one of the twelve full-text fields, not
  // necessarily all words in the same field.
  const QStringList words = volltext.toUpper().split(u' ', Qt::SkipEmptyParts);
  QString sortText = KEY_Sort;
  const bool descending = sortText.contains(kInvertedSorting);
  sortText.remove(kInvertedSorting.toString());
  QStringList sortKeys;
  // An empty name ends the list, so names after a double separator are not used. An unknown name
  // is reported and skipped, and the other names still sort.
  for (const QString& name : sortText.split(kSegmentSeparator)) {
    if (name.isEmpty()) {
      break;
    }
    if (GetKeyID(name) == 0) {
      LocalRacefile.reporter().error(
          QStringLiteral("Interner Fehler: Sort-Key \"%1\" übergeben an GetMeldeliste() ist undefiniert.").arg(name));
      continue;
    }
    sortKeys.append(name);
  }

  std::vector<std::pair<QString, QString>> keyed;
  for (const QString& section : LocalRacefile.document().sectionNames(u"M ")) {
    // With invert set, only the entries that fail the filter are kept.
    if (passesFilter(section, races, groupListing, wildcard, words) == invert) {
      continue;
    }
    // The test is on KEY_Sort, not on sortKeys. A KEY_Sort holding only the marker still builds
    // keys, which then hold just the entry number.
    keyed.emplace_back(KEY_Sort.isEmpty() ? QString() : sortKey(section, sortKeys, idx1, idx2), section);
  }
  if (!KEY_Sort.isEmpty()) {
    keyed = sortedByKey(std::move(keyed), descending);
  }
  s_id.clear();
  s_id.reserve(static_cast<qsizetype>(keyed.size()));
  for (auto& [key, id] : keyed) {
    s_id.append(std::move(id));
  }
}

bool TData_Meldeliste::passesFilter(const QString& entry, const std::vector<int>& races, const QString& groupListing,
                                    const QString& wildcard, const QStringList& words) const {
  const TData_RaceFile& store = LocalRacefile;
  if (!wildcard.isEmpty()) {
    const QStringList parts = wildcard.split(kSegmentSeparator);
    bool found = false;
    // The wildcard holds "key ÿ text" pairs. An entry passes when the upper-cased value of any
    // pair's key contains its text. An odd last part is ignored, and a wildcard without a
    // separator forms no pair, so nothing passes.
    for (qsizetype i = 0; i + 1 < parts.size() && !found; i += 2) {
      found = store.Getkey(entry, parts[i]).toUpper().contains(parts[i + 1].toUpper());
    }
    if (!found) {
      return false;
    }
  }
  if (!words.isEmpty()) {
    QStringList values;
    for (const QStringView key : kFullTextKeys) {
      values.append(store.Getkey(entry, key).toUpper());
    }
    for (const QString& word : words) {
      if (std::none_of(values.begin(), values.end(), [&](const QString& v) { return v.contains(word); })) {
        return false;
      }
    }
  }
  // Group ids are read only when a group listing was asked for.
  const QStringList assigned = groupListing.isEmpty() ? QStringList() : GroupIdsOf(store, entry);
  return SailsInListedGroup(EntryParticipation(store, entry), assigned, races, groupListing);
}

QString TData_Meldeliste::sortKey(const QString& entry, const QStringList& sortKeys, int idx1, int idx2) const {
  const TData_RaceFile& store = LocalRacefile;
  // Zero-padding to 15 makes "7" sort before "12".
  const auto paddedSailNumber = [&] { return TrimControl(store.Getkey(entry, u"SegelNr")).rightJustified(15, u'0'); };
  QString key;
  for (const QString& name : sortKeys) {
    QString field;
    if (name == u"SegelNr") {
      field = paddedSailNumber();
    } else if (name == u"Nat+Segelnr") {
      field = TrimControl(store.Getkey(entry, u"Nation")).leftJustified(5, u' ') + paddedSailNumber();
    } else if (name == u"Yardstick") {
      // A number, so that 98 comes before 112; (0, 1) is the federation's.
      field = numberField(TrimControl(store.Getkey(entry, name, 0, idx1 == 1 ? 1 : 0)));
    } else if (name == u"Catstick") {
      // The light-wind number: the key holds its three numbers from (1, 0) on.
      field = numberField(TrimControl(store.Getkey(entry, name, 1, 0)));
    } else if (name == u"Eigner" || name == u"Steuermann") {
      field = surnameOrder(store.Getkey(entry, name));
    } else if (name == u"Imsbrief_gp" || name == u"Imsbrief_ilcga") {
      field = certificateField(store, entry, name);
    } else if (KeyCatalogueRowOf(GetKeyID(name)).type != KEYTYP_type::_strkey) {
      field = numberField(TrimControl(store.Getkey(entry, name, idx1, idx2)));
    } else {
      field = textOrMissing(TrimControl(store.Getkey(entry, name, idx1, idx2)));
    }
    key += field.toUpper().leftJustified(kFieldWidth, u' ');
  }
  // The entry number comes from the section name after its first two characters, so "M 17" ends
  // the key in "0000000017". This makes every key unique, so ties go by entry number.
  return key + entry.mid(2).rightJustified(10, u'0');
}

QString TData_Wertungsgruppenliste::id(int index) const { return idAt(s_id, index); }

int TData_Wertungsgruppenliste::MaxStrLength(QStringView Key, int idx1, int idx2) const {
  return maxLength(LocalRacefile, s_id, Key, idx1, idx2);
}

// Always sorted in ascending order; no inverted-sorting marker is looked for here.
void TData_Wertungsgruppenliste::GetWertungsgruppenListe(const QString& wettfahrten, const QString& wildcard,
                                                         bool invert, const QString& KEY_Sort, int idx1, int idx2) {
  const Twettfahrtenliste races = ParseRaceList(wettfahrten);
  std::vector<std::pair<QString, QString>> keyed;
  for (const QString& section : LocalRacefile.document().sectionNames(u"G ")) {
    // Kept when the filter result differs from invert, the same rule as in GetMeldeliste.
    if (passesFilter(section, races, wildcard, KEY_Sort, idx1) != invert) {
      keyed.emplace_back(sortKey(section, KEY_Sort, idx1, idx2), section);
    }
  }
  keyed = sortedByKey(std::move(keyed), false);
  s_id.clear();
  for (auto& [key, id] : keyed) {
    s_id.append(std::move(id));
  }
}

bool TData_Wertungsgruppenliste::passesFilter(const QString& group, const std::vector<int>& races,
                                              const QString& wildcard, const QString& KEY_Sort, int idx1) const {
  const TData_RaceFile& store = LocalRacefile;
  // Each listed race must be sailed by the group; one race it does not sail drops it.
  if (!races.empty() &&
      std::any_of(races.begin(), races.end(), [&](int race) { return !GroupSailsRace(store, group, race); })) {
    return false;
  }
  if (!wildcard.isEmpty()) {
    // "key ÿ text": without a separator the key name is empty and nothing passes.
    const qsizetype separator = wildcard.indexOf(kSegmentSeparator);
    const QString key = separator < 0 ? QString() : wildcard.left(separator);
    const QString text = wildcard.mid(separator + 1).section(kSegmentSeparator, 0, 0);
    if (store.Getkey(group, key) != text) {
      return false;
    }
  }
  // Sorting by "RelStartzeit" also drops groups with no such item at idx1 or with a negative start
  // time.
  if (KEY_Sort == u"RelStartzeit") {
    return !store.Getkey(group, u"RelStartzeit", idx1, 0).isEmpty() &&
           store.GetWertungsgruppenStartzeit(group, idx1) >= 0;
  }
  return true;
}

QString TData_Wertungsgruppenliste::sortKey(const QString& group, const QString& KEY_Sort, int idx1, int idx2) const {
  const TData_RaceFile& store = LocalRacefile;
  // The order falls back to the section number after the prefix. It is trimmed and zero-padded to
  // 6, so "G 3" gives "000003".
  QString order = store.Getkey(group, u"GruppenSortierkriterium");
  if (order.isEmpty()) {
    order = group.mid(2);
  }
  const QString base = TrimControl(order).rightJustified(6, u'0');
  if (KEY_Sort == u"RelStartzeit") {
    // The start time is right-justified to 11 characters so that the times compare by character.
    // The base order then breaks ties.
    return QString::number(store.GetWertungsgruppenStartzeit(group, idx1)).rightJustified(11, u' ') + u' ' + base;
  }
  if (!KEY_Sort.isEmpty()) {
    // Any other key sorts by its upper-cased text padded to 40 characters, then by the base order.
    return store.Getkey(group, KEY_Sort, idx1, idx2).toUpper().leftJustified(40, u' ') + u' ' + base;
  }
  return base;
}

}  // namespace trg::core
