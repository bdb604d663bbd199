/*
 * Reads and appends jury decisions held in the regatta file's jury section: decision n is six keys
 * at (n, 0), and "JuryAnzahl" at (0, 0) counts them. Both functions take their bound from
 * recordCount, and AddJuryRecord writes the fields at the next index before the count.
 */
#include "core/store/jury_records.h"

#include "core/base/value_text.h"

#include <algorithm>

namespace trg::core {
namespace {

// Count text that does not parse gives 0. Otherwise the count is capped by lastStoredSegment for
// the entry key and clamped to 0..kMaxJuryRecords: 12 with segments up to 9 gives 9, and -3 gives
// 0.
int recordCount(const TData_RaceFile& store) {
  int count = 0;
  if (TryTextToInt(store.Getkey(kJurySection, u"JuryAnzahl").trimmed(), count) != 0) {
    return 0;
  }
  // A count from the file drives a loop: bound it by what is stored.
  return std::clamp(std::min(count, store.lastStoredSegment(kJurySection, u"JuryMeldung")), 0, kMaxJuryRecords);
}

}  // namespace

std::vector<JuryRecord> JuryRecords(const TData_RaceFile& store) {
  std::vector<JuryRecord> records;
  const int count = recordCount(store);
  for (int n = 1; n <= count; ++n) {
    JuryRecord record;
    record.hearing = store.Getkey(kJurySection, u"JuryVerhandlung", n, 0);
    int race = 0;
    // A race that does not parse is read as 0.
    record.race = TryTextToInt(store.Getkey(kJurySection, u"JuryWettfahrt", n, 0), race) == 0 ? race : 0;
    record.entryId = store.Getkey(kJurySection, u"JuryMeldung", n, 0);
    record.before = store.Getkey(kJurySection, u"JuryVorher", n, 0);
    record.decision = store.Getkey(kJurySection, u"JuryEntscheidung", n, 0);
    record.when = store.Getkey(kJurySection, u"JuryZeitpunkt", n, 0);
    records.push_back(std::move(record));
  }
  return records;
}

void AddJuryRecord(TData_RaceFile& store, const JuryRecord& record) {
  // A stored count of 5 with segments only up to 3 appends at 4 and rewrites the count as 4.
  const int n = recordCount(store) + 1;
  store.Setkey(kJurySection, u"JuryVerhandlung", n, 0, record.hearing);
  store.Setkey(kJurySection, u"JuryWettfahrt", n, 0, QString::number(record.race));
  store.Setkey(kJurySection, u"JuryMeldung", n, 0, record.entryId);
  store.Setkey(kJurySection, u"JuryVorher", n, 0, record.before);
  store.Setkey(kJurySection, u"JuryEntscheidung", n, 0, record.decision);
  store.Setkey(kJurySection, u"JuryZeitpunkt", n, 0, record.when);
  store.Setkey(kJurySection, u"JuryAnzahl", 0, 0, QString::number(n));
}

}  // namespace trg::core
