// Readers of the ORC certificate values an entry holds in its "Imsbrief_"
// keys: the single numbers, the performance line, the triple numbers and the
// non-spinnaker numbers. ORC and ORCint scoring (orc_scoring.h) and the
// result lists use them; certificate kinds are in core/store.
#pragma once

#include "core/store/race_file.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace trg::core {

// Every reader returns the value as read (double precision: corrected times
// are computed from it, the Single in `handicaps` is what a record keeps) or
// raises ERaceCalculationError with the value's numbered text. All but
// `CertificateNonSpi` first raise E:504 for an entry without ORC data.

// Time-on-time factor. Selector 0 offshore ("Imsbrief_tmfoff", E:503),
// 1 inshore ("Imsbrief_tmf", E:502), any other double-handed
// ("Imsbrief_DHToT", E:509). Accepted 0.01..100, double-handed 0.1..50.
double CertificateToT(const TData_RaceFile& store, const QString& id, int selector);

// Time-on-distance allowance, seconds per mile. Selector 0 GPH
// ("Imsbrief_gp", E:501), 1 inshore ("Imsbrief_ilcga", E:500), 2
// double-handed ("Imsbrief_DHToD", E:509), each at least 10; any other the
// CDL ("Imsbrief_CDL", E:500), any number.
double CertificateToD(const TData_RaceFile& store, const QString& id, int selector);

struct PerformanceLineFactors {
  double timeFactor;      // PLT
  double distanceFactor;  // PLD, seconds per mile
};
// Performance line. Selector 0 offshore, 1 inshore, any other double-handed;
// both values must read (any number), else E:523.
PerformanceLineFactors CertificatePLS(const TData_RaceFile& store, const QString& id, int selector);

// The wind ranges of the triple numbers ("lo", "med", "hi").
enum class TripleNumberWind { Low = 1, Medium = 2, High = 3 };
std::optional<TripleNumberWind> TripleNumberWindOf(QStringView text);
// "LO", "MED" or "HI", as the column headings show the range.
QString TripleNumberWindLabel(TripleNumberWind wind);

// Triple-number time-on-time factor (`CertificateTripleToT`) and
// time-on-distance allowance (`CertificateTripleToD`) for a wind range. Set 0
// offshore ("Imsbrief_TriNumOff", E:548), 1 inshore ("Imsbrief_TriNumIn",
// E:549); any other set E:552 (there are no double-handed triple numbers).
// Accepted 0.001..1000.
double CertificateTripleToT(const TData_RaceFile& store, const QString& id, int set, TripleNumberWind wind);
double CertificateTripleToD(const TData_RaceFile& store, const QString& id, int set, TripleNumberWind wind);

// Non-spinnaker number: selector 1 the time-on-distance allowance (E:548-1),
// any other the time-on-time factor (E:548-2). Accepted 0.001..1000. An
// entry without ORC data fails on the value, not with E:504.
double CertificateNonSpi(const TData_RaceFile& store, const QString& id, int selector);

}  // namespace trg::core
