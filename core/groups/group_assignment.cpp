#include "core/groups/group_assignment.h"

#include "core/base/value_text.h"
#include "core/groups/group_ids.h"
#include "core/scoring/orc_certificates.h"
#include "core/scoring/race_calculation_types.h"
#include "core/store/certificate_records.h"
#include "core/store/race_file_lists.h"

#include <optional>
#include <utility>
#include <vector>

// A run decides every entry first and writes only when all are decided, so
// that a certificate error halfway leaves the regatta as it was. Values are
// compared as the window's single-precision numbers with a tolerance of
// 1e-7 on each bound.

namespace trg::core {
namespace {

constexpr double kTolerance = 0.0000001;

bool HasRange(const QString& method) {
  static const QStringList methods{QStringLiteral("Yardstick"), QStringLiteral("B.A.Z."), QStringLiteral("TCF"),
                                   QStringLiteral("Catstick"),  QStringLiteral("DH"),     QStringLiteral("ORC"),
                                   QStringLiteral("IMS")};
  return methods.contains(method);
}

bool IsOrc(const QString& method) { return method == u"ORC" || method == u"IMS"; }

bool InRange(float value, GroupBounds bounds) {
  return value >= 0.001f && (bounds.low == -1 || bounds.low <= value + kTolerance) &&
         (bounds.high == -1 || bounds.high >= value - kTolerance);
}

bool TextInRange(const QString& text, GroupBounds bounds) {
  float value = 0;
  return TryTextToSingle(text, value) == 0 && InRange(value, bounds);
}

class Matcher {
 public:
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
      if (label_.isEmpty()) return false;
      return TextInRange(key(id, label_ == u"DH tot" ? u"Dansk-TOT" : u"Dansk-TOD"), bounds_);
    }
    if (IsOrc(method_)) return orcMatches(id);
    return true;
  }

  bool orcMatches(const QString& id) const {
    const certificateType type = store_.GetCertificateType(id);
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

float StoredBound(const TData_RaceFile& store, const QString& group, QStringView key) {
  float value = 0;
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
  visibility.racerCruiser = visibility.certificate && certificate != CertificateChoice::OrcClub;
  return visibility;
}

AssignmentRun RunAssignment(TData_RaceFile& store, const AssignmentOptions& options, Reporter& reporter,
                            Questioner& questioner) {
  AssignmentRun run;
  run.log.append(QStringLiteral("Log data:"));
  if (options.group.isEmpty()) {
    reporter.error(QStringLiteral("Please select a class to assign to!"));
    return run;
  }
  const QString method = store.Getkey(options.group, u"Wertungsart");
  if (options.boatType.trimmed().isEmpty() && options.club.trimmed().isEmpty() && !HasRange(method) &&
      !questioner.askYesNo(QStringLiteral("This will assign all yachts to this class! Continue?"))) {
    return run;
  }
  const Matcher matcher(store, options, method, StoredBounds(store, options.group));
  TData_Meldeliste entries(store);
  entries.GetMeldeliste({}, {}, {}, {}, false, {}, 0, 0);
  std::vector<std::pair<QString, QString>> writes;  // entry, new group list
  QStringList log;
  for (const QString& id : entries.ids()) {
    const QString sail = store.Getkey(id, u"Nat+Segelnr");
    bool matching = false;
    try {
      matching = matcher.matches(id);
    } catch (const ERaceCalculationError& error) {
      reporter.error(error.message());  // it names the boat
      run.outcome = AssignmentOutcome::Failed;
      return run;
    }
    const QString list = store.Getkey(id, u"ClassesAssignedToYacht");
    const bool present = HasGroupId(list, options.group);
    if (matching && present) {
      log.append(QStringLiteral("still in :  ") + sail);
    } else if (matching && (options.assign == AssignChoice::AllMatching ||
                            (options.assign == AssignChoice::OnlyUngrouped && list.trimmed().isEmpty()))) {
      writes.emplace_back(id, WithGroupId(list, options.group));
      log.append(QStringLiteral("Assigned:   ") + sail);
    } else if (!matching && present && options.unassign == UnassignChoice::AllNotMatching) {
      writes.emplace_back(id, WithoutGroupId(list, options.group));
      log.append(QStringLiteral("Unassigned: ") + sail);
    }
  }
  for (const auto& [id, list] : writes) {
    store.Setkey(id, u"ClassesAssignedToYacht", 0, 0, list);
  }
  run.log += log;
  run.log.append(QStringLiteral("Process completed.(Searched in %1 yachts)").arg(entries.anzahl()));
  run.outcome = AssignmentOutcome::Done;
  run.changed = static_cast<int>(writes.size());
  return run;
}

}  // namespace trg::core
