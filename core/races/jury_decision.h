// A jury decision on one boat's result in one race (a code such as DSQ, a
// penalty in points, redress, a boat reinstated), shown before it is
// applied: the series of each group concerned scored without and with it,
// side by side. Applying writes the result and adds the decision to the
// jury's list (core/store/jury_records.h); the caller writes it as one
// change with the hearing number (core/store/change_note.h).
#pragma once

#include "core/races/result_correction.h"
#include "core/store/jury_records.h"
#include "core/store/race_file.h"

#include <QDateTime>
#include <QString>

#include <vector>

namespace trg::core {

enum class DecisionKind {
  Code,     // `code`: a result code; "-" takes the boat's code away (reinstated)
  Points,   // a penalty of `points` points (DPI)
  Redress,  // RDG of `redress`; (c) with `points`
};

struct JuryDecision {
  QString hearing;
  int race = 0;
  QString entryId;
  DecisionKind kind = DecisionKind::Code;
  QString code;
  QString points;  // as typed, "." or "," as decimal mark
  RedressKind redress = RedressKind::Individual;
};

// The codes a decision may give: those of the result details dialog.
const QStringList& DecisionCodes();

// What the decision gives, as the jury's list shows it: "DSQ", "DPI 2",
// "RDG a", "RDG c 4.5", "-".
QString DecisionText(const JuryDecision& decision);

// The boat's result in the race as stored: its code (with points where it
// has some), else its finish time or place; "" for none.
QString StoredResultText(const TData_RaceFile& store, const QString& entryId, int race);

// The groups whose series the decision touches: the boat's groups in
// which it sails the race.
QStringList DecisionGroups(const TData_RaceFile& store, const JuryDecision& decision);

// Writes the boat's result as decided and adds the decision, applied at
// `when`, to the jury's list.
void ApplyDecision(TData_RaceFile& store, const JuryDecision& decision, const QDateTime& when);

struct PreviewRow {
  QString entryId;
  QString sail;
  int rankBefore = 0;  // 0: not in the series before
  float totalBefore = 0;
  int rankAfter = 0;  // 0: not in the series after
  float totalAfter = 0;
  bool moved() const { return rankBefore != rankAfter; }
};

struct GroupPreview {
  QString groupId;
  QString name;
  QString error;                 // the engine's error, before or after; then no rows
  std::vector<PreviewRow> rows;  // in the order of the series after the decision
};

// The decision's effect without applying it: each group of DecisionGroups
// scored as it stands and on a copy with the decision applied. `store` is
// left as it is. Empty when no copy could be made (reported).
std::vector<GroupPreview> PreviewDecision(const TData_RaceFile& store, const JuryDecision& decision);

}  // namespace trg::core
