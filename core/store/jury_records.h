// The jury's decisions as the regatta file keeps them, in a section "Jury"
// of their own: hearing number, race, boat, the result before and as
// decided, and when it was applied. The jury's list (core/lists/jury_list.h)
// shows them; core/races/jury_decision.h applies a decision and adds one.
#pragma once

#include "core/store/race_file.h"

#include <QString>

#include <vector>

namespace trg::core {

inline constexpr QStringView kJurySection = u"Jury";

struct JuryRecord {
  QString hearing;
  int race = 0;
  QString entryId;
  QString before;    // the result before the decision: "15:40:47", "3", "DNF"
  QString decision;  // "DSQ", "DPI 2", "RDG a", "RDG c 4.5", "-" (no code any more)
  QString when;      // "yyyy-mm-dd hh:mm:ss", local time
};

// Every decision in the order applied (at most kMaxJuryRecords are read).
std::vector<JuryRecord> JuryRecords(const TData_RaceFile& store);
// Appends `record`.
void AddJuryRecord(TData_RaceFile& store, const JuryRecord& record);

inline constexpr int kMaxJuryRecords = 10000;

}  // namespace trg::core
