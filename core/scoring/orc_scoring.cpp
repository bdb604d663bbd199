// ORC club scoring ("ORC"): one certificate value (or a performance line)
// per boat, chosen by the group's "ORC_Handicap" and method for the race.
// Handicaps are kept per boat as read, so corrected times do not inherit the
// rounding of the Singles the record shows.
#include "core/scoring/orc_scoring.h"

#include "core/scoring/orc_certificates.h"
#include "core/scoring/orc_handicap_forms.h"
#include "core/store/certificate_records.h"

#include <QHash>

#include <cmath>

namespace trg::core {
namespace {

// The three Pls kinds fix the method to a performance line; the others take it from
// "ORC_Calculation_Method".
enum class ClubKind {
  SingleNumberInshore,
  SingleNumberOffshore,
  PlsInshore,
  PlsOffshore,
  PlsDoubleHanded,
  TripleNumberOffshore,
  TripleNumberInshore,
  NonSpinnaker,
  DoubleHanded,
};

// Exact, case-sensitive lookup; readSettings turns nullopt into E:642-1.
std::optional<ClubKind> clubKindOf(const QString& text) {
  static const QHash<QString, ClubKind> kinds = {
      {QStringLiteral("Single Number Inshore"), ClubKind::SingleNumberInshore},
      {QStringLiteral("Single Number Offshore"), ClubKind::SingleNumberOffshore},
      {QStringLiteral("PLS Inshore"), ClubKind::PlsInshore},
      {QStringLiteral("PLS Offshore"), ClubKind::PlsOffshore},
      {QStringLiteral("PLS doublehanded"), ClubKind::PlsDoubleHanded},
      {QStringLiteral("Triple Number Offshore"), ClubKind::TripleNumberOffshore},
      {QStringLiteral("Triple Number Inshore"), ClubKind::TripleNumberInshore},
      {QStringLiteral("Non-Spi-NordseeWoche"), ClubKind::NonSpinnaker},
      {QStringLiteral("Doublehanded"), ClubKind::DoubleHanded},
  };
  const auto found = kinds.find(text);
  return found == kinds.end() ? std::nullopt : std::optional(*found);
}

enum class ClubMethod { TimeOnTime, TimeOnDistance, PerformanceLine };

class OrcClubScoring final : public PerBoatRatingSystem {
 public:
  void readSettings(RaceContext& race) override {
    ReadOrcCurve(race);  // club scoring has no curve, but its results name the one set
    const QString handicap = race.store.Getkey(race.groupId, u"ORC_Handicap", race.race, 0);
    const auto kind = clubKindOf(handicap);
    if (!kind) {
      throw ERaceCalculationError(QStringLiteral("[E:642-1] Invalid ORC setting: ") + Quoted(handicap) +
                                  InRace(race.race));
    }
    kind_ = *kind;
    race.data.ORCHandicap = handicap;
    // The PLS kinds never read "ORC_Calculation_Method", so ORCBerechnungsMethode stays unset for
    // them.
    if (kind_ == ClubKind::PlsInshore || kind_ == ClubKind::PlsOffshore || kind_ == ClubKind::PlsDoubleHanded) {
      method_ = ClubMethod::PerformanceLine;
    } else {
      readMethod(race);
    }
    if (triple()) {
      // Checked per boat, where the error says which triple number it is.
      race.data.ORCTriNumWind = race.store.Getkey(race.groupId, u"ORC-TriNum-Wind", race.race, 0);
    }
    // Every entry must have a certificate before boatHandicaps runs; the first without one raises
    // E:644.
    for (const EntrySnapshot* entry : race.entries) {
      if (race.store.GetCertificateType(entry->id()) == certificateType::_NoCertificate) {
        throw ERaceCalculationError(QStringLiteral("[E:644] No valid ORC calculation handicaps for yacht ") +
                                    race.yachtInRace(*entry));
      }
    }
  }

  void boatHandicaps(RaceContext& race, const EntrySnapshot& entry, wErgInhType& boat) override {
    // True exactly when the boat's certificate is of IMS type.
    boat.Flag_IMSunterClub = race.store.GetCertificateType(entry.id()) == certificateType::_IMSCertificate;
    const OrcHandicap handicap = handicapOf(race, entry);
    StoreOrcHandicap(boat, handicap);
    // insert replaces an earlier value for the same id, so the last call for an entry wins.
    handicaps_.insert(entry.id(), handicap);
  }

 protected:
  std::int64_t correctedTime(RaceContext& race, const EntrySnapshot& entry, const wErgInhType& boat) override {
    // The unrounded handicap from boatHandicaps. QHash::value yields a default OrcHandicap for an
    // id never stored, so boatHandicaps must run for the entry first.
    return OrcCorrectedTime(race, u"ORC_Course_Length", entry, boat, handicaps_.value(entry.id()));
  }

 private:
  bool triple() const { return kind_ == ClubKind::TripleNumberOffshore || kind_ == ClubKind::TripleNumberInshore; }

  void readMethod(RaceContext& race) {
    const QString method = race.store.Getkey(race.groupId, u"ORC_Calculation_Method", race.race, 0);
    // "performance-line" passes only for these two kinds. The rejected text picks the code:
    // Doublehanded gives 642-2, a triple number 642-3, the single numbers 642-4.
    const bool performanceLineAllowed = kind_ == ClubKind::DoubleHanded || kind_ == ClubKind::NonSpinnaker;
    if (method == u"time-on-time") {
      method_ = ClubMethod::TimeOnTime;
    } else if (method == u"time-on-distance") {
      method_ = ClubMethod::TimeOnDistance;
    } else if (method == u"performance-line" && performanceLineAllowed) {
      method_ = ClubMethod::PerformanceLine;
    } else {
      const char* code = performanceLineAllowed ? "642-2] Invalid ORC setting: "
                         : triple()             ? "642-3] Invalid ORC TriNum setting: "
                                                : "642-4] Invalid ORC setting: ";
      throw ERaceCalculationError(QStringLiteral("[E:") + QString::fromUtf8(code) + Quoted(method) + InRace(race.race));
    }
    // Recorded only once accepted; noSuchHandicap quotes this text.
    race.data.ORCBerechnungsMethode = method;
  }

  // The non-spinnaker performance line is a method the settings accept
  // but no certificate value serves.
  [[noreturn]] void noSuchHandicap(const RaceContext& race) const {
    throw ERaceCalculationError(QStringLiteral("[E:683] Invalid ORC setting: ") +
                                Quoted(race.data.ORCBerechnungsMethode) + InRace(race.race));
  }

  // Selector 0 reads the offshore value, 1 inshore, 2 double-handed. The first boat read sets the
  // race's headings.
  OrcHandicap handicapOf(RaceContext& race, const EntrySnapshot& entry) {
    const auto& store = race.store;
    const QString& id = entry.id();
    switch (kind_) {
      case ClubKind::SingleNumberInshore:
      case ClubKind::SingleNumberOffshore: {
        const int selector = kind_ == ClubKind::SingleNumberInshore ? 1 : 0;
        if (method_ == ClubMethod::TimeOnTime) {
          SetHandicapHeadings(race.data, {{QStringLiteral("ToT"), 6, 4}});
          return {OrcForm::TimeOnTime, CertificateToT(store, id, selector)};
        }
        // Single numbers reach here only with time-on-distance, since readMethod rejects the
        // performance line for them.
        SetHandicapHeadings(race.data, {{QStringLiteral("ToD"), 6, 1}});
        return {OrcForm::TimeOnDistance, CertificateToD(store, id, selector)};
      }
      case ClubKind::NonSpinnaker:
        if (method_ == ClubMethod::TimeOnTime) {
          SetHandicapHeadings(race.data, {{QStringLiteral("ToT"), 6, 4}});
          return {OrcForm::TimeOnTime, CertificateNonSpi(store, id, 0)};
        }
        if (method_ == ClubMethod::TimeOnDistance) {
          SetHandicapHeadings(race.data, {{QStringLiteral("ToD"), 6, 1}});
          return {OrcForm::TimeOnDistance, CertificateNonSpi(store, id, 1)};
        }
        // noSuchHandicap never returns, so control cannot fall into the Doublehanded case.
        noSuchHandicap(race);
      case ClubKind::DoubleHanded:
        if (method_ == ClubMethod::TimeOnTime) {
          SetHandicapHeadings(race.data, {{QStringLiteral("dhToT"), 6, 4}});
          return {OrcForm::TimeOnTime, CertificateToT(store, id, 2)};
        }
        if (method_ == ClubMethod::TimeOnDistance) {
          SetHandicapHeadings(race.data, {{QStringLiteral("dhToD"), 6, 1}});
          return {OrcForm::TimeOnDistance, CertificateToD(store, id, 2)};
        }
        // The only method left for Doublehanded is the performance line.
        return performanceLine(race, entry, 2);
      case ClubKind::PlsInshore:
        return performanceLine(race, entry, 1);
      case ClubKind::PlsOffshore:
        return performanceLine(race, entry, 0);
      case ClubKind::PlsDoubleHanded:
        return performanceLine(race, entry, 2);
      case ClubKind::TripleNumberOffshore:
      case ClubKind::TripleNumberInshore:
        return tripleNumber(race, entry);
    }
    noSuchHandicap(race);
  }

  OrcHandicap performanceLine(RaceContext& race, const EntrySnapshot& entry, int selector) {
    const PerformanceLineFactors line = CertificatePLS(race.store, entry.id(), selector);
    // A time factor below 0.001 in magnitude counts as absent and raises E:678.
    if (std::fabs(line.timeFactor) < 0.001) {
      throw ERaceCalculationError(QStringLiteral("[E:678] Bad ORC certificate data (PLSA=0) of yacht ") +
                                  SailAfterQuote(entry));
    }
    SetHandicapHeadings(race.data, {{QStringLiteral("PLS-A"), 6, 3}, {QStringLiteral("PLS-B"), 5, 1}});
    return {OrcForm::PerformanceLine, line.timeFactor, line.distanceFactor};
  }

  OrcHandicap tripleNumber(RaceContext& race, const EntrySnapshot& entry) {
    const bool offshore = kind_ == ClubKind::TripleNumberOffshore;
    const bool timeOnTime = method_ == ClubMethod::TimeOnTime;
    // The wind text stored by readSettings is checked per boat. The error code is 1 for offshore
    // time-on-time, 2 for offshore time-on-distance, 3 for inshore time-on-time and 4 for inshore
    // time-on-distance, as in "E:6-2".
    const auto wind = TripleNumberWindOf(race.data.ORCTriNumWind);
    if (!wind) {
      const int code = (offshore ? 1 : 3) + (timeOnTime ? 0 : 1);
      throw ERaceCalculationError(QStringLiteral("[E:6-%1] Invalid ORC Triple Number Wind Setting: ").arg(code) +
                                  Quoted(race.data.ORCTriNumWind) + InRace(race.race));
    }
    const int set = offshore ? 0 : 1;
    // For example "TriOff ToT " followed by the wind's label.
    const QString heading = (offshore ? QStringLiteral("TriOff ") : QStringLiteral("TriIn ")) +
                            (timeOnTime ? QStringLiteral("ToT ") : QStringLiteral("ToD ")) +
                            TripleNumberWindLabel(*wind);
    SetHandicapHeadings(race.data, {{heading, 6, 4}});
    if (timeOnTime) {
      return {OrcForm::TimeOnTime, CertificateTripleToT(race.store, entry.id(), set, *wind)};
    }
    return {OrcForm::TimeOnDistance, CertificateTripleToD(race.store, entry.id(), set, *wind)};
  }

  ClubKind kind_ = ClubKind::SingleNumberOffshore;
  ClubMethod method_ = ClubMethod::TimeOnTime;
  QHash<QString, OrcHandicap> handicaps_;
};

}  // namespace

// "ORC" selects club scoring and "IMS" ORCint; any other text gives nullptr, which callers must
// handle.
std::unique_ptr<RatingSystem> MakeOrcSystem(const QString& wertungsart) {
  if (wertungsart == u"ORC") {
    return std::make_unique<OrcClubScoring>();
  }
  if (wertungsart == u"IMS") {
    return MakeOrcIntSystem();
  }
  return nullptr;
}

}  // namespace trg::core
