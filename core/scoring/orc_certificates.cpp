// The certificate values are read afresh on every call: the engine reads each
// once per boat and race, the lists once per cell. Bounds are inclusive.
#include "core/scoring/orc_certificates.h"

#include "core/base/value_text.h"
#include "core/scoring/race_calculation_types.h"
#include "core/store/certificate_records.h"

#include <limits>
#include <utility>

namespace trg::core {
namespace {

// Every error these readers raise ends with the boat's "Nat+Segelnr" in quotes, so the message
// names the yacht.
QString quotedSail(const TData_RaceFile& store, const QString& id) { return Quoted(store.Getkey(id, u"Nat+Segelnr")); }

// This check comes first in every reader but CertificateNonSpi. An entry whose certificate type is
// _NoCertificate raises E:504 before any value is looked at.
void requireCertificate(const TData_RaceFile& store, const QString& id) {
  if (store.GetCertificateType(id) == certificateType::_NoCertificate) {
    throw ERaceCalculationError(QStringLiteral("[E:504] No (valid) certificate for yacht ") + quotedSail(store, id));
  }
}

// The value of `key` at (idx1, 0) within [low, high]; otherwise `error`
// followed by the quoted sail number.
double readValue(const TData_RaceFile& store, const QString& id, QStringView key, int idx1, double low, double high,
                 const char* error) {
  double value = 0;
  // A nonzero result from TryTextToFloat means the text did not read. Unreadable and out-of-range
  // values raise the same caller-given text. The bounds are inclusive: with 0.01..100, a TMF of
  // 0.01 passes and 0.009 raises.
  if (TryTextToFloat(store.Getkey(id, key, idx1, 0), value) != 0 || value < low || value > high) {
    throw ERaceCalculationError(QString::fromUtf8(error) + quotedSail(store, id));
  }
  return value;
}

// As a bound (or as -kAnyNumber below), this lets any finite reading pass, so the check only asks
// that the text reads.
constexpr double kAnyNumber = std::numeric_limits<double>::max();

// `set` picks the key and `idx1` the item on the first index. The callers pass the wind (1..3) for
// factors and the wind plus 3 (4..6) for allowances.
double readTriple(const TData_RaceFile& store, const QString& id, int set, int idx1) {
  requireCertificate(store, id);
  if (set == 0) {
    return readValue(store, id, u"Imsbrief_TriNumOff", idx1, 0.001, 1000,
                     "[E:548] Invalid WL-TriNum-TMF in ORCint certificate ");
  }
  if (set == 1) {
    return readValue(store, id, u"Imsbrief_TriNumIn", idx1, 0.001, 1000,
                     "[E:549] Invalid CR-TriNum-TMF in ORCint certificate ");
  }
  // Any set other than 0 or 1 lands here. The entry's certificate has already been checked by
  // then.
  throw ERaceCalculationError(QStringLiteral("[E:552] Doubled-Handed cannot be combinde with TripleNumber scoring."));
}

}  // namespace

double CertificateToT(const TData_RaceFile& store, const QString& id, int selector) {
  requireCertificate(store, id);
  switch (selector) {
    case 0:
      return readValue(store, id, u"Imsbrief_tmfoff", 0, 0.01, 100, "[E:503] Invalid TMF offshore for yacht ");
    case 1:
      return readValue(store, id, u"Imsbrief_tmf", 0, 0.01, 100, "[E:502] Invalid TMF inshore for yacht ");
    default:
      // This branch covers selector 2 and every other value, negatives included, with the narrower
      // range 0.1..50.
      return readValue(store, id, u"Imsbrief_DHToT", 0, 0.1, 50,
                       "[E:509]Invalid doublehanded handicap in ORC certificate of yacht ");
  }
}

double CertificateToD(const TData_RaceFile& store, const QString& id, int selector) {
  requireCertificate(store, id);
  switch (selector) {
    case 0:
      return readValue(store, id, u"Imsbrief_gp", 0, 10, kAnyNumber, "[E:501] Invalid GP for yacht ");
    case 1:
      return readValue(store, id, u"Imsbrief_ilcga", 0, 10, kAnyNumber, "[E:500] Invalid ILC for yacht ");
    case 2:
      return readValue(store, id, u"Imsbrief_DHToD", 0, 10, kAnyNumber,
                       "[E:509]Invalid doublehanded handicap in ORC certificate of yacht ");
    default:
      // The CDL may be any number, zero or negative too, while the other allowances must be at
      // least 10.
      return readValue(store, id, u"Imsbrief_CDL", 0, -kAnyNumber, kAnyNumber, "[E:500] Invalid CDL for yacht ");
  }
}

PerformanceLineFactors CertificatePLS(const TData_RaceFile& store, const QString& id, int selector) {
  requireCertificate(store, id);
  // The nested conditional maps selector 0 to the offshore pair, 1 to the inshore pair, and
  // anything else to the double-handed pair.
  const auto keys = selector == 0   ? std::pair(u"Imsbrief_pltO", u"Imsbrief_pldO")
                    : selector == 1 ? std::pair(u"Imsbrief_pltI", u"Imsbrief_pldI")
                                    : std::pair(u"Imsbrief_plt2h", u"Imsbrief_pld2h");
  constexpr const char* error = "[E:523] Invalid PLS data for yacht ";
  // Time is read before distance. Both raise E:523, so the message does not say which one failed.
  const double time = readValue(store, id, keys.first, 0, -kAnyNumber, kAnyNumber, error);
  const double distance = readValue(store, id, keys.second, 0, -kAnyNumber, kAnyNumber, error);
  return {time, distance};
}

std::optional<TripleNumberWind> TripleNumberWindOf(QStringView text) {
  // The match is exact and case-sensitive: "Lo" or "HI" give nullopt.
  if (text == u"lo") {
    return TripleNumberWind::Low;
  }
  if (text == u"med") {
    return TripleNumberWind::Medium;
  }
  if (text == u"hi") {
    return TripleNumberWind::High;
  }
  return std::nullopt;
}

QString TripleNumberWindLabel(TripleNumberWind wind) {
  switch (wind) {
    case TripleNumberWind::Low:
      return QStringLiteral("LO");
    case TripleNumberWind::Medium:
      return QStringLiteral("MED");
    case TripleNumberWind::High:
      return QStringLiteral("HI");
  }
  // This is reached only for a value outside the three enumerators.
  return {};
}

double CertificateTripleToT(const TData_RaceFile& store, const QString& id, int set, TripleNumberWind wind) {
  return readTriple(store, id, set, static_cast<int>(wind));
}

// The time-on-distance allowances follow the three factors at (4..6, 0).
double CertificateTripleToD(const TData_RaceFile& store, const QString& id, int set, TripleNumberWind wind) {
  // For example, Medium (2) reads item (5, 0) and High (3) reads item (6, 0).
  return readTriple(store, id, set, static_cast<int>(wind) + 3);
}

double CertificateNonSpi(const TData_RaceFile& store, const QString& id, int selector) {
  // No certificate check is made here. Selector 1 reads item 1 of "Imsbrief_HandicapNonSpi" and
  // any other selector reads item 2.
  if (selector == 1) {
    return readValue(store, id, u"Imsbrief_HandicapNonSpi", 1, 0.001, 1000,
                     "[E:548-1] Invalid NON Spi NW TOT in ORCint certificate ");
  }
  return readValue(store, id, u"Imsbrief_HandicapNonSpi", 2, 0.001, 1000,
                   "[E:548-2] Invalid NON Spi NW TOT in in ORCint certificate ");
}

}  // namespace trg::core
