/*
 * Turns a jury decision into the race keys it stores, the text the jury's list shows, and a
 * scoring of each concerned group without and with it. writeResult is the only writer of "Status"
 * and its detail keys, and it is shared by applying and previewing. ApplyDecision reads the boat's
 * stored result before writing, so the jury record keeps the result the decision replaced.
 * PreviewDecision writes only to a scratch copy, scores each group on both stores, and pairs the
 * boats by entry ID.
 */
#include "core/races/jury_decision.h"

#include "core/races/finish_taking.h"
#include "core/scoring/scoring_request.h"
#include "core/store/group_ids.h"
#include "core/store/scratch_copy.h"

#include <map>

namespace trg::core {
namespace {

// Trims and turns a decimal comma into a point, so "4,5" and " 4.5" are both stored as "4.5".
QString fileNumber(const QString& typed) { return typed.trimmed().replace(u',', u'.'); }

QString redressLetter(RedressKind kind) {
  switch (kind) {
    case RedressKind::AllRaces:
      return QStringLiteral("a");
    case RedressKind::PreviousRaces:
      return QStringLiteral("b");
    case RedressKind::Individual:
      return QStringLiteral("c");
  }
  return {};
}

// Writes only the keys that the decision's kind needs; keys of another kind keep their stored
// values.
void writeResult(TData_RaceFile& store, const JuryDecision& decision) {
  const auto set = [&](QStringView key, const QString& value) {
    store.Setkey(decision.entryId, key, decision.race, 0, value);
  };
  switch (decision.kind) {
    case DecisionKind::Code:
      set(u"Status", decision.code == u"-" ? QString() : decision.code);
      return;
    case DecisionKind::Points:
      set(u"Status", QStringLiteral("DPI"));
      set(u"DPI-Points", fileNumber(decision.points));
      return;
    case DecisionKind::Redress:
      set(u"Status", QStringLiteral("RDG"));
      set(u"RDG-Type", QStringLiteral("RDG") + redressLetter(decision.redress));
      if (decision.redress == RedressKind::Individual) {
        set(u"RDGc-Points", fileNumber(decision.points));
      }
      return;
  }
}

}  // namespace

const QStringList& DecisionCodes() { return ResultDetailCodes(); }

QString DecisionText(const JuryDecision& decision) {
  switch (decision.kind) {
    case DecisionKind::Code:
      return decision.code;
    case DecisionKind::Points:
      return QStringLiteral("DPI ") + fileNumber(decision.points);
    case DecisionKind::Redress: {
      const QString text = QStringLiteral("RDG ") + redressLetter(decision.redress);
      return decision.redress == RedressKind::Individual ? text + u' ' + fileNumber(decision.points) : text;
    }
  }
  return {};
}

QString StoredResultText(const TData_RaceFile& store, const QString& entryId, int race) {
  const QString code = RaceValue(store, entryId, u"Status", race);
  if (code == u"DPI") {
    return code + u' ' + RaceValue(store, entryId, u"DPI-Points", race);
  }
  if (code == u"RDG") {
    const QString type = RaceValue(store, entryId, u"RDG-Type", race);
    // "RDGc" gives "c"; a type without the "RDG" prefix is used as it stands.
    const QString letter = type.startsWith(u"RDG") ? type.mid(3).toLower() : type;
    return letter == u"c" ? code + QStringLiteral(" c ") + RaceValue(store, entryId, u"RDGc-Points", race)
                          : (letter.isEmpty() ? code : code + u' ' + letter);
  }
  if (!code.isEmpty()) {
    return code;
  }
  // Without a code, a finish time is shown before a place.
  const QString finish = RaceValue(store, entryId, u"Zielzeit", race);
  return finish.isEmpty() ? RaceValue(store, entryId, u"Zielplatz", race) : finish;
}

QStringList DecisionGroups(const TData_RaceFile& store, const JuryDecision& decision) {
  QStringList groups;
  for (const QString& group : GroupIdsOf(store, decision.entryId)) {
    if (store.MeldungNimmtTeilanGruppeBeiWettfahrt(decision.entryId, group, decision.race)) {
      groups.append(group);
    }
  }
  return groups;
}

void ApplyDecision(TData_RaceFile& store, const JuryDecision& decision, const QDateTime& when) {
  // Must be read before writeResult, or the record would show the new result as its "before".
  const QString before = StoredResultText(store, decision.entryId, decision.race);
  writeResult(store, decision);
  AddJuryRecord(store, {decision.hearing, decision.race, decision.entryId, before, DecisionText(decision),
                        when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))});
}

std::vector<GroupPreview> PreviewDecision(const TData_RaceFile& store, const JuryDecision& decision) {
  // All writing goes to this copy, so the store passed in is left unchanged.
  const std::unique_ptr<TData_RaceFile> decided = ScratchCopy(store);
  if (!decided) {
    return {};
  }
  writeResult(*decided, decision);
  std::vector<GroupPreview> previews;
  // Groups come from the original store, since writeResult changes no group membership.
  for (const QString& group : DecisionGroups(store, decision)) {
    GroupPreview preview{group, store.Getkey(group, u"Name"), {}, {}};
    const ScoredGroup before = ScoreGroup(store, group, ScoringRequest{});
    const ScoredGroup after = ScoreGroup(*decided, group, ScoringRequest{});
    // An error from the original scoring wins; any error leaves the group without rows.
    preview.error = before.error.isEmpty() ? after.error : before.error;
    if (preview.error.isEmpty()) {
      // Keyed by entry ID, so a boat missing before keeps rank 0 and total 0.
      std::map<QString, const gErgInhType*> earlier;
      for (const gErgInhType& boat : before.seriesBoats) {
        earlier[boat.ID] = &boat;
      }
      for (std::size_t i = 0; i < after.seriesBoats.size(); ++i) {
        const gErgInhType& boat = after.seriesBoats[i];
        // Takes after.sails[i] as the sail of after.seriesBoats[i], so the rows follow the order
        // of the scoring after the decision.
        PreviewRow row{boat.ID, after.sails[i].simplified(), 0, 0, boat.gPlatz, boat.gPunkte};
        if (const auto found = earlier.find(boat.ID); found != earlier.end()) {
          row.rankBefore = found->second->gPlatz;
          row.totalBefore = found->second->gPunkte;
        }
        preview.rows.push_back(row);
      }
    }
    previews.push_back(std::move(preview));
  }
  return previews;
}

}  // namespace trg::core
