// Reads only. Handicaps are judged by the engine's own readers (the
// yardstick range, the certificate kind) so that a boat this check passes
// is one the engine scores.
#include "core/races/regatta_check.h"

#include "core/base/trg_datetime.h"
#include "core/entries/entry_record.h"
#include "core/races/finish_taking.h"
#include "core/scoring/race_calculation_types.h"
#include "core/scoring/rating_system.h"
#include "core/scoring/series_calculation.h"
#include "core/store/certificate_records.h"
#include "core/store/race_file_lists.h"

#include <QHash>

namespace trg::core {
namespace {

// The scoring groups' IDs, unfiltered, in the list's order.
QStringList groupIds(const TData_RaceFile& store) {
  TData_Wertungsgruppenliste groups(store);
  groups.GetWertungsgruppenListe({}, {}, false, {}, 0, 0);
  return groups.ids();
}

// Upper case without blanks: "aut 466" and "AUT466" are one boat.
QString sailKey(const QString& nation, const QString& sail) {
  QString key = (nation + sail).toUpper();
  key.remove(u' ');
  return key;
}

// Keys are kept in first-seen order, so duplicates come in entry-list order: one
// DuplicateSailNumber finding per key with more than one boat, its detail the first boat's
// "Nat+Segelnr" with spaces simplified. Boats with a blank sail number are skipped for duplicates
// and gathered into one NoSailNumber finding added after them.
void checkSailNumbers(const TData_RaceFile& store, const QStringList& entries, std::vector<CheckFinding>& found) {
  QHash<QString, QStringList> bySail;
  QStringList order;
  CheckFinding missing{CheckKind::NoSailNumber};
  for (const QString& entry : entries) {
    const QString sail = store.Getkey(entry, u"SegelNr").trimmed();
    if (sail.isEmpty()) {
      missing.entries.append(entry);
      continue;
    }
    const QString key = sailKey(store.Getkey(entry, u"Nation"), sail);
    if (!bySail.contains(key)) {
      order.append(key);
    }
    bySail[key].append(entry);
  }
  for (const QString& key : order) {
    const QStringList& boats = bySail[key];
    if (boats.size() > 1) {
      found.push_back(
          {CheckKind::DuplicateSailNumber, boats, {}, 0, store.Getkey(boats.front(), u"Nat+Segelnr").simplified()});
    }
  }
  if (!missing.entries.isEmpty()) {
    found.push_back(std::move(missing));
  }
}

// What the method needs that the boat lacks ("yardstick", "certificate"),
// or nothing.
QString missingHandicap(const TData_RaceFile& store, const QString& entry, const QString& method) {
  // "Yardstick ÖSV" reads the boat's second yardstick value (second index 1) with the Austrian
  // reading; plain "Yardstick" the first.
  if (method == u"Yardstick" || method == u"Yardstick ÖSV") {
    const bool austrian = method != u"Yardstick";
    return ReadYardstickNumber(store.Getkey(entry, u"Yardstick", 0, austrian ? 1 : 0), austrian)
               ? QString()
               : QStringLiteral("yardstick");
  }
  // ORC and IMS match in any case; every other method needs nothing here.
  if (method.compare(u"ORC", Qt::CaseInsensitive) == 0 || method.compare(u"IMS", Qt::CaseInsensitive) == 0) {
    return store.GetCertificateType(entry) == certificateType::_NoCertificate ? QStringLiteral("certificate")
                                                                              : QString();
  }
  return {};
}

void checkGroups(const TData_RaceFile& store, const QStringList& entries, const QStringList& groups,
                 std::vector<CheckFinding>& found) {
  // All boats assigned to none of the groups form one InNoGroup finding.
  CheckFinding alone{CheckKind::InNoGroup};
  for (const QString& entry : entries) {
    if (std::none_of(groups.cbegin(), groups.cend(),
                     [&](const QString& group) { return IsAssignedToGroup(store, entry, group); })) {
      alone.entries.append(entry);
    }
  }
  if (!alone.entries.isEmpty()) {
    found.push_back(std::move(alone));
  }
  for (const QString& group : groups) {
    const QString method = store.Getkey(group, u"Wertungsart").trimmed();
    // A group has one method, so one thing its boats may lack.
    CheckFinding lacking{CheckKind::MissingHandicap, {}, group, 0, method};
    for (const QString& entry : entries) {
      if (IsAssignedToGroup(store, entry, group)) {
        if (QString missing = missingHandicap(store, entry, method); !missing.isEmpty()) {
          lacking.entries.append(entry);
          // Each lacking boat sets the detail again, but within one group it is always the same
          // text.
          lacking.detail = std::move(missing);
        }
      }
    }
    if (!lacking.entries.isEmpty()) {
      found.push_back(std::move(lacking));
    }
  }
  for (const QString& group : groups) {
    const QString method = store.Getkey(group, u"Wertungsart").trimmed();
    // "PickUp" is exempt; any other method MakeRatingSystem does not know is reported, a blank one
    // included.
    if (method != u"PickUp" && MakeRatingSystem(method) == nullptr) {
      found.push_back({CheckKind::GroupWithoutMethod, {}, group, 0, method});
    }
  }
}

void checkRaces(const TData_RaceFile& store, std::vector<CheckFinding>& found) {
  // Collected over all races and appended after every RacePartlyTimed finding, so findings come
  // grouped by kind.
  std::vector<CheckFinding> early;
  std::vector<CheckFinding> unknown;
  for (int race = 1; race <= store.AnzWf(); ++race) {
    QStringList open;
    int withResult = 0;
    for (const QString& entry : RaceEntryIds(store, race)) {
      // A race is reported partly timed only when some boats have a result and others not; one
      // with no results is not.
      if (!HasRaceResult(store, entry, race)) {
        open.append(entry);
        continue;
      }
      ++withResult;
      if (const auto times = FinishBeforeItsStart(store, race, entry)) {
        early.push_back({CheckKind::FinishBeforeStart,
                         {entry},
                         {},
                         race,
                         SecondsToTimeText(times->finish),
                         SecondsToTimeText(times->start)});
      }
      BoatStatus status{};
      // An empty status passes; a non-empty one ReadResultCode cannot read is reported with its
      // code.
      if (const QString code = RaceValue(store, entry, u"Status", race);
          !code.isEmpty() && !ReadResultCode(code, status)) {
        unknown.push_back({CheckKind::UnknownResultCode, {entry}, {}, race, code});
      }
    }
    if (withResult > 0 && !open.isEmpty()) {
      // The detail is the number of boats with a result; the entries are those without.
      found.push_back({CheckKind::RacePartlyTimed, open, {}, race, QString::number(withResult)});
    }
  }
  found.insert(found.end(), early.begin(), early.end());
  found.insert(found.end(), unknown.begin(), unknown.end());
}

}  // namespace

// Findings come in this order: sail numbers, then groups and handicaps, then races; the checks run
// over the whole entry list, unfiltered.
std::vector<CheckFinding> CheckRegatta(const TData_RaceFile& store) {
  TData_Meldeliste list(store);
  list.GetMeldeliste({}, {}, {}, {}, false, {}, 0, 0);
  const QStringList entries = list.ids();
  std::vector<CheckFinding> found;
  checkSailNumbers(store, entries, found);
  checkGroups(store, entries, groupIds(store), found);
  checkRaces(store, found);
  return found;
}

}  // namespace trg::core
