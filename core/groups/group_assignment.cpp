/*
 * Puts entries of the race file into one scoring group, or takes them out, by whether they match
 * the group's rating method and stored bounds and the boat type and club filters. PlanAssignment
 * walks the entry list with a Matcher and gathers new group lists, log lines, start conflicts and
 * boats with results without writing. RunAssignment checks the options, asks where needed, plans,
 * and writes the gathered lists only when the plan neither failed nor was refused and the
 * confirmation agrees. The remaining functions set up the window: bound box text, range label and
 * which controls show.
 */
#include "core/groups/group_assignment.h"

#include "core/base/value_text.h"
#include "core/scoring/entry_snapshot.h"
#include "core/scoring/orc_certificates.h"
#include "core/scoring/race_calculation_types.h"
#include "core/scoring/scoring_data.h"
#include "core/store/certificate_records.h"
#include "core/store/group_ids.h"
#include "core/store/race_file_lists.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// A run decides every entry first (the plan) and writes only when all are
// decided and the user has seen the plan, so that a certificate error
// halfway, a refusal or a No leaves the regatta as it was. Start conflicts
// are found by the engine's own rule (single_race.cpp, E:610) on the start
// groups it reads. Values are compared as the window's single-precision
// numbers with a tolerance of 1e-7 on each bound.

namespace trg::core {
namespace {

// Widens each bound: with high 100 a value up to 100.0000001 still matches; the float is promoted
// to double for the comparison.
constexpr double kTolerance = 0.0000001;

// Methods whose groups carry a numeric range; for any other method every boat passes the rating
// check, and RunAssignment may ask before assigning all.
bool HasRange(const QString& method) {
  static const QStringList methods{QStringLiteral("Yardstick"), QStringLiteral("B.A.Z."), QStringLiteral("TCF"),
                                   QStringLiteral("Catstick"),  QStringLiteral("DH"),     QStringLiteral("ORC"),
                                   QStringLiteral("IMS")};
  return methods.contains(method);
}

bool IsOrc(const QString& method) { return method == u"ORC" || method == u"IMS"; }

// A bound of -1 is open. Values under 0.001, such as a rating of 0, never match. With low 90 and
// high 100, 90 and 100 match and 100.5 does not.
bool InRange(float value, GroupBounds bounds) {
  return value >= 0.001f && (bounds.low == -1 || bounds.low <= value + kTolerance) &&
         (bounds.high == -1 || bounds.high >= value - kTolerance);
}

// TryTextToSingle gives 0 on success; text it cannot read matches no range, not even an open one.
bool TextInRange(const QString& text, GroupBounds bounds) {
  float value = 0;
  return TryTextToSingle(text, value) == 0 && InRange(value, bounds);
}

class Matcher {
 public:
  // label_ is worked out once from method and bounds; for DH it chooses the field ratingMatches
  // reads.
  Matcher(const TData_RaceFile& store, const AssignmentOptions& options, QString method, GroupBounds bounds)
      : store_(store),
        options_(options),
        method_(std::move(method)),
        bounds_(bounds),
        label_(RangeLabel(method_, bounds, options.rating)) {}

  // Throws ERaceCalculationError for a certificate value out of its limits.
  bool matches(const QString& id) const { return ratingMatches(id) && texts(id); }

 private:
  QString key(const QString& id, QStringView name, int idx1 = 0) const { return store_.Getkey(id, name, idx1, 0); }

  bool ratingMatches(const QString& id) const {
    if (method_ == u"Yardstick") return TextInRange(key(id, u"Yardstick"), bounds_);
    if (method_ == u"B.A.Z.") return TextInRange(key(id, u"B.A.Z."), bounds_);
    if (method_ == u"TCF") return TextInRange(key(id, u"TCFScoringFactor"), bounds_);
    if (method_ == u"Catstick") return TextInRange(key(id, u"Catstick", 1), bounds_);
    if (method_ == u"DH") {
      // DH with neither bound stored gives no label, so no boat matches.
      if (label_.isEmpty()) return false;
      return TextInRange(key(id, label_ == u"DH tot" ? u"Dansk-TOT" : u"Dansk-TOD"), bounds_);
    }
    if (IsOrc(method_)) return orcMatches(id);
    // A method without a range matches every boat here; only boat type and club then filter.
    return true;
  }

  bool orcMatches(const QString& id) const {
    const certificateType type = store_.GetCertificateType(id);
    // Any rejects only boats without a certificate; the other two need that exact certificate
    // type.
    switch (options_.certificate) {
      case CertificateChoice::Any:
        if (type == certificateType::_NoCertificate) return false;
        break;
      case CertificateChoice::OrcInt:
        if (type != certificateType::_IMSCertificate) return false;
        break;
      case CertificateChoice::OrcClub:
        if (type != certificateType::_ClubCertificate) return false;
        break;
    }
    // Only an _IMSCertificate whose yacht type starts with R or r counts as racer, so the Racer
    // choice excludes every club-certificate boat.
    const bool racer =
        type == certificateType::_IMSCertificate && key(id, u"Imsbrief_YachtTyp").toUpper().startsWith(u'R');
    if ((options_.racerCruiser == RacerCruiserChoice::Cruiser && racer) ||
        (options_.racerCruiser == RacerCruiserChoice::Racer && !racer)) {
      return false;
    }
    if (options_.rating == RatingChoice::Cdl) {
      return TextInRange(key(id, u"Imsbrief_CDL"), bounds_);
    }
    return InRange(static_cast<float>(CertificateToD(store_, id, 0)), bounds_);
  }

  bool texts(const QString& id) const {
    // Both filters are trimmed, case-insensitive substrings: boat type "lase" matches "Laser
    // Radial"; the club text may match either the Club or the ClubKz value.
    const QString boatType = options_.boatType.trimmed().toUpper();
    const QString club = options_.club.trimmed().toUpper();
    if (!boatType.isEmpty() && !key(id, u"Bootsklasse").toUpper().contains(boatType)) {
      return false;
    }
    return club.isEmpty() || key(id, u"Club").toUpper().contains(club) || key(id, u"ClubKz").toUpper().contains(club);
  }

  const TData_RaceFile& store_;
  const AssignmentOptions& options_;
  QString method_;
  GroupBounds bounds_;
  QString label_;
};

// The first two start groups of different start times that `groups` put a
// boat in for `race`, as the engine finds them; none when they agree.
std::optional<std::pair<QString, QString>> StartGroupClash(ScoringData& scoring, const EntrySnapshot& entry,
                                                           const QStringList& groups, int race) {
  // Collects the start-group indices of every group the boat is in for this race; sorting makes
  // the lowest index the reference, so the answer does not depend on the order of `groups`.
  // Indices 2 and 0 with offsets 5 and 0 give the labels of group 0 and group 2.
  const RaceStartGroups& starts = scoring.startGroups(race);
  std::vector<int> matched;
  for (const QString& group : groups) {
    const auto of = starts.startGroupsOf.find(group);
    if (of != starts.startGroupsOf.end() && entry.takesPart(group, race)) {
      matched.insert(matched.end(), of->second.begin(), of->second.end());
    }
  }
  std::sort(matched.begin(), matched.end());
  for (const int index : matched) {
    const StartGroup& first = starts.groups[static_cast<std::size_t>(matched.front())];
    const StartGroup& group = starts.groups[static_cast<std::size_t>(index)];
    if (group.offset != first.offset) {
      return std::pair{first.label, group.label};
    }
  }
  return std::nullopt;
}

bool HasAnyResult(const EntrySnapshot& entry, int races) {
  for (int race = 1; race <= races; ++race) {
    if (entry.hasResult(race)) {
      return true;
    }
  }
  return false;
}

// The start conflicts a boat put into `group` would have that it has not now.
void AddStartConflicts(ScoringData& scoring, const EntrySnapshot& entry, const QString& group,
                       const Twettfahrtenliste& sailed, std::vector<StartConflict>& conflicts) {
  QStringList after = entry.assignedGroups();
  after.append(group);
  for (int race = 1; race <= scoring.store().AnzWf(); ++race) {
    // Races the boat does not take part in, or whose start-group setting is "N", cannot clash.
    if (!entry.takesPart({}, race) || scoring.raceSettings(race).startGroups == u"N") {
      continue;
    }
    const auto clash = StartGroupClash(scoring, entry, after, race);
    // Only a clash that the added group creates counts; if the current groups already clash in
    // that race, nothing is added. The last field records whether the race has been sailed.
    if (clash && !StartGroupClash(scoring, entry, entry.assignedGroups(), race)) {
      conflicts.push_back({entry.sail(), race, clash->first, clash->second,
                           std::find(sailed.begin(), sailed.end(), race) != sailed.end()});
    }
  }
}

float StoredBound(const TData_RaceFile& store, const QString& group, QStringView key) {
  float value = 0;
  // An unreadable stored bound becomes -1, the open bound InRange ignores.
  return TryTextToSingle(store.Getkey(group, key), value) == 0 ? value : -1;
}

}  // namespace

GroupBounds StoredBounds(const TData_RaceFile& store, const QString& group) {
  if (group.isEmpty()) {
    return {};
  }
  return {StoredBound(store, group, u"grenzeLo"), StoredBound(store, group, u"grenzeHi")};
}

QString BoundBoxText(const QString& stored) {
  float value = 0;
  // Shows "<all>" where the stored text is no number, the same text StoredBound reads as -1.
  return TryTextToSingle(stored, value) == 0 ? stored : QStringLiteral("<all>");
}

QString RangeLabel(const QString& method, GroupBounds bounds, RatingChoice rating) {
  const bool gph = rating == RatingChoice::Gph;
  if (method == u"Yardstick") return QStringLiteral("Yardstick");
  if (method == u"B.A.Z.") return QStringLiteral("B,A.Z.");
  if (method == u"TCF") return QStringLiteral("TCF");
  if (method == u"Catstick") return QStringLiteral("Cat LW");
  if (method == u"ORC") return gph ? QStringLiteral("GP (ORC Club)") : QStringLiteral("CDL (ORC Club)");
  if (method == u"IMS") return gph ? QStringLiteral("GP (ORCint)") : QStringLiteral("CDL (ORCint)");
  if (method == u"DH") {
    // The low bound is used when set, else the high one: low -1 and high 8 give 8, so "DH tod";
    // with neither set there is no label.
    const std::optional<float> reference = bounds.low >= 0    ? std::optional<float>(bounds.low)
                                           : bounds.high >= 0 ? std::optional<float>(bounds.high)
                                                              : std::nullopt;
    if (!reference) return {};
    return *reference < 5 ? QStringLiteral("DH tot") : QStringLiteral("DH tod");
  }
  return {};
}

AssignmentVisibility VisibilityFor(const QString& method, CertificateChoice certificate) {
  AssignmentVisibility visibility;
  visibility.range = HasRange(method);
  visibility.ratingChoice = IsOrc(method);
  visibility.certificate = IsOrc(method);
  // Racer or cruiser is offered only for ORC and IMS and not with OrcClub, since club certificates
  // never count as racer in the Matcher.
  visibility.racerCruiser = visibility.certificate && certificate != CertificateChoice::OrcClub;
  return visibility;
}

bool AssignmentPlan::refused() const {
  // Only conflicts in races already sailed refuse the plan; those in races still to come are
  // reported but do not stop it.
  return std::any_of(conflicts.begin(), conflicts.end(), [](const StartConflict& c) { return c.sailed; });
}

AssignmentPlan PlanAssignment(const TData_RaceFile& store, const AssignmentOptions& options) {
  AssignmentPlan plan;
  const QString method = store.Getkey(options.group, u"Wertungsart");
  const Matcher matcher(store, options, method, StoredBounds(store, options.group));
  TData_Meldeliste entries(store);
  entries.GetMeldeliste({}, {}, {}, {}, false, {}, 0, 0);
  const std::shared_ptr<ScoringData> scoring = ScoringData::of(store);
  const Twettfahrtenliste sailed = scoring->racesSailedSoFar({});
  for (const QString& id : entries.ids()) {
    const QString sail = store.Getkey(id, u"Nat+Segelnr");
    bool matching = false;
    // A certificate error ends the plan at once; RunAssignment stops on `failure`, so no gathered
    // write is applied, and `searched` is left unset.
    try {
      matching = matcher.matches(id);
    } catch (const ERaceCalculationError& error) {
      plan.failure = error.message();  // it names the boat
      return plan;
    }
    const QString list = store.Getkey(id, u"ClassesAssignedToYacht");
    const bool present = HasGroupId(list, options.group);
    const EntrySnapshot& entry = scoring->entry(id);
    // Matching boats already in the group are only logged: no write, no conflict check, no results
    // check.
    if (matching && present) {
      plan.log.append(QStringLiteral("still in :  ") + sail);
      continue;
    }
    if (matching && (options.assign == AssignChoice::AllMatching ||
                     (options.assign == AssignChoice::OnlyUngrouped && list.trimmed().isEmpty()))) {
      plan.writes.emplace_back(id, WithGroupId(list, options.group));
      plan.log.append(QStringLiteral("Assigned:   ") + sail);
      plan.boatsIn.append(sail);
      AddStartConflicts(*scoring, entry, options.group, sailed, plan.conflicts);
    } else if (!matching && present && options.unassign == UnassignChoice::AllNotMatching) {
      plan.writes.emplace_back(id, WithoutGroupId(list, options.group));
      plan.log.append(QStringLiteral("Unassigned: ") + sail);
      plan.boatsOut.append(sail);
    } else {
      continue;
    }
    if (HasAnyResult(entry, store.AnzWf())) {
      plan.withResults.append(sail);
    }
  }
  plan.searched = entries.anzahl();
  return plan;
}

AssignmentRun RunAssignment(TData_RaceFile& store, const AssignmentOptions& options, Reporter& reporter,
                            Questioner& questioner, const PlanConfirmation& confirm) {
  AssignmentRun run;
  run.log.append(QStringLiteral("Log data:"));
  if (options.group.isEmpty()) {
    reporter.error(QStringLiteral("Please select a class to assign to!"));
    return run;
  }
  const QString method = store.Getkey(options.group, u"Wertungsart");
  // With no text filter and a method without a range every boat matches, so the user is asked; No
  // returns with no plan and the default outcome.
  if (options.boatType.trimmed().isEmpty() && options.club.trimmed().isEmpty() && !HasRange(method) &&
      !questioner.askYesNo(QStringLiteral("This will assign all yachts to this class! Continue?"))) {
    return run;
  }
  run.plan = PlanAssignment(store, options);
  if (run.plan.failure) {
    reporter.error(*run.plan.failure);
    run.outcome = AssignmentOutcome::Failed;
    return run;
  }
  if (run.plan.refused()) {
    run.outcome = AssignmentOutcome::Refused;
    return run;
  }
  // The confirmation is optional and skipped when nothing would be written; declining returns
  // before any write, with the default outcome.
  if (confirm && !run.plan.writes.empty() && !confirm(run.plan)) {
    return run;
  }
  for (const auto& [id, list] : run.plan.writes) {
    store.Setkey(id, u"ClassesAssignedToYacht", 0, 0, list);
  }
  // The plan's log lines join the run's log only after the writes.
  run.log += run.plan.log;
  run.log.append(QStringLiteral("Process completed.(Searched in %1 yachts)").arg(run.plan.searched));
  run.outcome = AssignmentOutcome::Done;
  run.changed = static_cast<int>(run.plan.writes.size());
  return run;
}

}  // namespace trg::core
