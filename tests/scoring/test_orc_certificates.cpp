// The ORC certificate readers: which key each selector reads, the accepted
// ranges at their edges, and the numbered error of each value.
#include "core/scoring/orc_certificates.h"

#include "core/scoring/race_calculation_types.h"
#include "support/regatta_builder.h"

#include <gtest/gtest.h>

#include <functional>

namespace trg::core {
namespace {

using test::RegattaBuilder;

// One entry "M 1" (GER 7) with ORC data of `version` and one key set.
struct Certificate {
  // One entry per Certificate, rebuilt for each case, so no key set by one case can reach another.
  RegattaBuilder regatta{1};
  QString id = QStringLiteral("M 1");

  // The constructor sets the sail number "7", nation "GER" and the certificate version, then the
  // one key under test at (idx1, 0).
  Certificate(const QString& version, QStringView key, int idx1, const QString& value) {
    regatta.entry(id, QStringLiteral("7"));
    regatta.set(id, u"Nation", 0, 0, QStringLiteral("GER"));
    regatta.set(id, u"Imsbrief_Version", 0, 0, version);
    regatta.set(id, key, idx1, 0, value);
  }
};

using Reader = std::function<double(const TData_RaceFile&, const QString&)>;

// One row drives one reader against one stored key. Either `expected` holds the value read or
// `error` holds the full text of the exception.
struct Case {
  const char* name;
  Reader reader;
  const char16_t* key;
  int idx1;
  const char* value;
  double expected;    // when no error is expected
  const char* error;  // the whole error text, or null
};

// Returns the reader's value and leaves `error` as passed in. When ERaceCalculationError is
// thrown, it stores the message in `error` and returns 0, so a row expecting an error needs no
// value.
double readOrFail(const Case& c, const char* version, QString& error) {
  Certificate certificate(QString::fromUtf8(version), c.key, c.idx1, QString::fromUtf8(c.value));
  try {
    return c.reader(certificate.regatta.store(), certificate.id);
  } catch (const ERaceCalculationError& e) {
    error = e.message();
    return 0;
  }
}

// toT, toD and nonSpi bind the selector into a Reader, so a single table can drive readers with
// different parameters.
Reader toT(int selector) {
  return [=](const TData_RaceFile& s, const QString& id) { return CertificateToT(s, id, selector); };
}
Reader toD(int selector) {
  return [=](const TData_RaceFile& s, const QString& id) { return CertificateToD(s, id, selector); };
}
Reader nonSpi(int selector) {
  return [=](const TData_RaceFile& s, const QString& id) { return CertificateNonSpi(s, id, selector); };
}
// The triple-number readers take the set (0 offshore, 1 inshore, 2 as in the double-handed row)
// and the wind range.
Reader tripleToT(int set, TripleNumberWind wind) {
  return [=](const TData_RaceFile& s, const QString& id) { return CertificateTripleToT(s, id, set, wind); };
}
Reader tripleToD(int set, TripleNumberWind wind) {
  return [=](const TData_RaceFile& s, const QString& id) { return CertificateTripleToD(s, id, set, wind); };
}

// The quoted nation and sail number that end most error texts below.
const QString kYacht = QStringLiteral("\"GER      7\"");

// Rows come in pairs at each bound: a value at the bound is read, one just beyond it is refused.
// TMF offshore accepts 100 and refuses 100.01. TMF inshore accepts 0.01 and refuses 0.0099 or
// "1,2,3". Double-handed ToT accepts 50 and refuses 50.01 and 0.09. GPH accepts 10 and refuses
// 9.99. CDL takes a negative number. The triple values accept 1000 and refuse 0.0009 and 1000.5.
TEST(OrcCertificates, ReadersTakeTheirKeyWithinTheirBounds) {
  using W = TripleNumberWind;
  const Case cases[] = {
      {"ToT offshore", toT(0), u"Imsbrief_tmfoff", 0, "1.0234", 1.0234, nullptr},
      {"ToT offshore at 100", toT(0), u"Imsbrief_tmfoff", 0, "100", 100, nullptr},
      {"ToT offshore above 100", toT(0), u"Imsbrief_tmfoff", 0, "100.01", 0, "[E:503] Invalid TMF offshore for yacht "},
      {"ToT inshore at 0.01", toT(1), u"Imsbrief_tmf", 0, "0.01", 0.01, nullptr},
      {"ToT inshore below 0.01", toT(1), u"Imsbrief_tmf", 0, "0.0099", 0, "[E:502] Invalid TMF inshore for yacht "},
      {"ToT inshore unreadable", toT(1), u"Imsbrief_tmf", 0, "1,2,3", 0, "[E:502] Invalid TMF inshore for yacht "},
      {"double-handed ToT 50", toT(2), u"Imsbrief_DHToT", 0, "50", 50, nullptr},
      {"double-handed ToT 50.01", toT(2), u"Imsbrief_DHToT", 0, "50.01", 0,
       "[E:509]Invalid doublehanded handicap in ORC certificate of yacht "},
      {"double-handed ToT 0.09", toT(2), u"Imsbrief_DHToT", 0, "0.09", 0,
       "[E:509]Invalid doublehanded handicap in ORC certificate of yacht "},
      {"GPH", toD(0), u"Imsbrief_gp", 0, "612.4", 612.4, nullptr},
      {"GPH at 10", toD(0), u"Imsbrief_gp", 0, "10", 10, nullptr},
      {"GPH below 10", toD(0), u"Imsbrief_gp", 0, "9.99", 0, "[E:501] Invalid GP for yacht "},
      {"inshore ToD", toD(1), u"Imsbrief_ilcga", 0, "580", 580, nullptr},
      {"inshore ToD missing", toD(1), u"Imsbrief_ilcga", 0, "", 0, "[E:500] Invalid ILC for yacht "},
      {"double-handed ToD 9.99", toD(2), u"Imsbrief_DHToD", 0, "9.99", 0,
       "[E:509]Invalid doublehanded handicap in ORC certificate of yacht "},
      {"CDL takes any number", toD(3), u"Imsbrief_CDL", 0, "-3.5", -3.5, nullptr},
      {"CDL unreadable", toD(3), u"Imsbrief_CDL", 0, "x", 0, "[E:500] Invalid CDL for yacht "},
      {"triple ToT offshore lo", tripleToT(0, W::Low), u"Imsbrief_TriNumOff", 1, "0.9876", 0.9876, nullptr},
      {"triple ToT inshore hi", tripleToT(1, W::High), u"Imsbrief_TriNumIn", 3, "1.1", 1.1, nullptr},
      {"triple ToD offshore med at (5,0)", tripleToD(0, W::Medium), u"Imsbrief_TriNumOff", 5, "612", 612, nullptr},
      {"triple ToD inshore hi at 1000", tripleToD(1, W::High), u"Imsbrief_TriNumIn", 6, "1000", 1000, nullptr},
      {"triple offshore below 0.001", tripleToT(0, W::Medium), u"Imsbrief_TriNumOff", 2, "0.0009", 0,
       "[E:548] Invalid WL-TriNum-TMF in ORCint certificate "},
      {"triple inshore above 1000", tripleToD(1, W::Low), u"Imsbrief_TriNumIn", 4, "1000.5", 0,
       "[E:549] Invalid CR-TriNum-TMF in ORCint certificate "},
      {"triple double-handed", tripleToT(2, W::Low), u"Imsbrief_TriNumOff", 1, "1", 0,
       "[E:552] Doubled-Handed cannot be combinde with TripleNumber scoring."},
      {"non-spinnaker ToD at (1,0)", nonSpi(1), u"Imsbrief_HandicapNonSpi", 1, "655.5", 655.5, nullptr},
      {"non-spinnaker ToT at (2,0)", nonSpi(0), u"Imsbrief_HandicapNonSpi", 2, "0.912", 0.912, nullptr},
      {"non-spinnaker ToD missing", nonSpi(1), u"Imsbrief_HandicapNonSpi", 2, "0.912", 0,
       "[E:548-1] Invalid NON Spi NW TOT in ORCint certificate "},
      {"non-spinnaker ToT missing", nonSpi(0), u"Imsbrief_HandicapNonSpi", 1, "655.5", 0,
       "[E:548-2] Invalid NON Spi NW TOT in in ORCint certificate "},
  };
  // Every row is read with version "ORC1.1", so the certificate-present branch of each reader is
  // the one tested here.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QString error;
    const double value = readOrFail(c, "ORC1.1", error);
    if (c.error == nullptr) {
      EXPECT_EQ(error, u"");
      EXPECT_EQ(value, c.expected);
    } else {
      // E:552 names no yacht; every other text ends with the quoted sail.
      const QString text = QString::fromUtf8(c.error);
      // The non-spinnaker rows show that selector 1 reads only idx1 1 and selector 0 only idx1 2.
      // A value stored at the other index counts as missing and raises E:548-1 or E:548-2.
      EXPECT_EQ(error, text.contains(u"E:552") ? text : text + kYacht);
    }
  }
}

// For each selector, CertificatePLS reads the time and distance factors from its own pair of keys,
// and a negative distance factor is accepted. The version here is "IMS1.1", so this reader takes
// certificate data under that version as well.
TEST(OrcCertificates, PerformanceLineGivesBothFactors) {
  struct PlsCase {
    const char* name;
    int selector;
    const char16_t* timeKey;
    const char16_t* distanceKey;
  };
  const PlsCase cases[] = {{"offshore", 0, u"Imsbrief_pltO", u"Imsbrief_pldO"},
                           {"inshore", 1, u"Imsbrief_pltI", u"Imsbrief_pldI"},
                           {"double-handed", 2, u"Imsbrief_plt2h", u"Imsbrief_pld2h"}};
  for (const PlsCase& c : cases) {
    SCOPED_TRACE(c.name);
    Certificate certificate(QStringLiteral("IMS1.1"), c.timeKey, 0, QStringLiteral("1.0512"));
    certificate.regatta.set(certificate.id, c.distanceKey, 0, 0, QStringLiteral("-81.5"));
    const PerformanceLineFactors line = CertificatePLS(certificate.regatta.store(), certificate.id, c.selector);
    EXPECT_EQ(line.timeFactor, 1.0512);
    EXPECT_EQ(line.distanceFactor, -81.5);

    // Clearing only the distance factor must make the read throw E:523, even though the time
    // factor is still present.
    certificate.regatta.set(certificate.id, c.distanceKey, 0, 0, {});
    try {
      CertificatePLS(certificate.regatta.store(), certificate.id, c.selector);
      // Reached only when CertificatePLS returns instead of throwing.
      ADD_FAILURE() << "a missing distance factor is accepted";
    } catch (const ERaceCalculationError& e) {
      EXPECT_EQ(e.message(), QStringLiteral("[E:523] Invalid PLS data for yacht ") + kYacht);
    }
  }
}

// With version "" or "V1.1", the ToT, ToD and triple readers throw E:504. The triple row uses set
// 2, which throws E:552 when data is present, so the missing certificate is detected before the
// set. The non-spinnaker reader still returns the stored 0.9.
TEST(OrcCertificates, WithoutOrcDataEveryReaderButNonSpinnakerRaisesE504) {
  const Case cases[] = {
      {"ToT", toT(0), u"Imsbrief_tmfoff", 0, "1", 0, "[E:504] No (valid) certificate for yacht "},
      {"ToD", toD(3), u"Imsbrief_CDL", 0, "1", 0, "[E:504] No (valid) certificate for yacht "},
      {"triple of no set", tripleToT(2, TripleNumberWind::Low), u"Imsbrief_TriNumOff", 1, "1", 0,
       "[E:504] No (valid) certificate for yacht "},
      {"non-spinnaker", nonSpi(0), u"Imsbrief_HandicapNonSpi", 2, "0.9", 0.9, nullptr},
  };
  for (const char* version : {"", "V1.1"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + " version '" + version + "'");
      QString error;
      const double value = readOrFail(c, version, error);
      // A row without an error expects the error text to stay empty.
      EXPECT_EQ(error, c.error == nullptr ? QString() : QString::fromUtf8(c.error) + kYacht);
      EXPECT_EQ(value, c.expected);
    }
  }
}

// Only the exact lower-case texts "lo", "med" and "hi" parse; "high" and "LO" give no range. The
// label is the upper-case form, e.g. Medium gives "MED".
TEST(OrcCertificates, TripleNumberWindRanges) {
  EXPECT_EQ(TripleNumberWindOf(u"lo"), TripleNumberWind::Low);
  EXPECT_EQ(TripleNumberWindOf(u"med"), TripleNumberWind::Medium);
  EXPECT_EQ(TripleNumberWindOf(u"hi"), TripleNumberWind::High);
  EXPECT_EQ(TripleNumberWindOf(u"high"), std::nullopt);
  EXPECT_EQ(TripleNumberWindOf(u"LO"), std::nullopt);
  EXPECT_EQ(TripleNumberWindLabel(TripleNumberWind::Medium), u"MED");
}

}  // namespace
}  // namespace trg::core
