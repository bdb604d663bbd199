// Corrected times of the time-allowance methods, worked by hand.
#include "core/scoring/single_race.h"

#include "core/base/trg_datetime.h"
#include "support/regatta_builder.h"

#include <gtest/gtest.h>

namespace trg::core {
namespace {

// One stored key for scoreOne: for boat keys idx1 is the first index and the second is 0, while
// group keys are set with first index 1 and idx1 as the second.
struct BoatKey {
  QStringView key;
  int idx1;
  QString value;
};

// One boat of group G 1 with `method`, starting 10:00:00 and finishing after
// `elapsed` seconds; the result is its corrected time or the error text.
QString scoreOne(const QString& method, std::int64_t elapsed, const std::vector<BoatKey>& boatKeys,
                 const std::vector<BoatKey>& groupKeys = {}) {
  test::RegattaBuilder regatta(1);
  regatta.group(QStringLiteral("G 1"), method);
  regatta.entry(QStringLiteral("M 1"), QStringLiteral("1"));
  // 36000 seconds is 10:00:00, the start, so the finish text lies exactly `elapsed` seconds later;
  // 3600 gives 11:00:00.
  regatta.results(QStringLiteral("M 1"), {SecondsToTimeText(36000 + elapsed)});
  for (const BoatKey& k : boatKeys) {
    regatta.set(u"M 1", k.key, k.idx1, 0, k.value);
  }
  for (const BoatKey& k : groupKeys) {
    regatta.set(u"G 1", k.key, 1, k.idx1, k.value);
  }
  wDataType data;
  wErgType results;
  const QString error =
      SingleRaceCalculation(regatta.store(), QStringLiteral("G 1"), {}, QStringLiteral("1"), data, results, false);
  // An empty error means the race was scored, and results then has a row for the single entry, so
  // front() is that boat's row.
  return error.isEmpty() ? QString::number(results.front().berZeit) : error;
}

TEST(TimeAllowance, CorrectedTimes) {
  struct Case {
    const char* name;
    QString method;
    std::int64_t elapsed;
    std::vector<BoatKey> boat;
    std::vector<BoatKey> group;
    QString expected;
  };
  // The expected times match elapsed × factor or elapsed × 100 / number, rounded to whole seconds:
  // 3600 × 100 / 105 = 3428.57 gives 3429, with Y5 3600 × 100 / 110 = 3272.7 gives 3273, IRC 3810
  // × 0.95 = 3619.5 gives 3620, and B.A.Z. 104.5 is read the same with a comma or a point, 3600 ×
  // 100 / 104.5 = 3444.98 giving 3445.
  const Case cases[] = {
      {"yardstick 105", u"Yardstick"_qs, 3600, {{u"Yardstick", 0, u"105"_qs}}, {}, u"3429"_qs},
      {"yardstick with Y5 scores 110",
       u"Yardstick"_qs,
       3600,
       {{u"Yardstick", 0, u"105"_qs}, {u"Zeitkorr", 1, u"Y5"_qs}},
       {},
       u"3273"_qs},
      {"Austrian yardstick 480", u"Yardstick ÖSV"_qs, 3600, {{u"Yardstick", 0, u"480"_qs}}, {}, QString()},
      {"IRC 0.95: an exact half goes up", u"IRC"_qs, 3810, {{u"IRCbrief_TCC", 0, u"0.95"_qs}}, {}, u"3620"_qs},
      {"TCF 1.1", u"TCF"_qs, 3600, {{u"TCFScoringFactor", 0, u"1.1"_qs}}, {}, u"3960"_qs},
      {"B.A.Z. with a comma", u"B.A.Z."_qs, 3600, {{u"B.A.Z.", 0, u"104,5"_qs}}, {}, u"3445"_qs},
      {"B.A.Z. with a point", u"B.A.Z."_qs, 3600, {{u"B.A.Z.", 0, u"104.5"_qs}}, {}, u"3445"_qs},
      {"DH time-on-time",
       u"DH"_qs,
       3600,
       {{u"Dansk-TOT", 0, u"0.9"_qs}},
       {{u"DH-Berechnungsart", 0, u"time-on-time"_qs}},
       u"3240"_qs},
      {"IRC out of range",
       u"IRC"_qs,
       3600,
       {{u"IRCbrief_TCC", 0, u"0.0009"_qs}},
       {},
       u"[E:668] Invalid IRC(normal) handicap \"0.0009\" of yacht \"         1\" in race 1"_qs},
      {"B.A.Z. unreadable",
       u"B.A.Z."_qs,
       3600,
       {{u"B.A.Z.", 0, u"x"_qs}},
       {},
       u"[E:666] Invalid BAZ of yacht \"         1\" in race 1"_qs},
      {"yardstick Y2.5",
       u"Yardstick"_qs,
       3600,
       {{u"Yardstick", 0, u"105"_qs}, {u"Zeitkorr", 1, u"Y2.5"_qs}},
       {},
       u"[E:667] Invalid yardstick correction (check race result data) of yacht \"         1\" in race 1"_qs},
      {"time-on-distance without course length",
       u"Yardstick"_qs,
       3600,
       {{u"Yardstick", 0, u"105"_qs}},
       {{u"YS_Spez_Berechnungsart", 0, u"time-on-distance"_qs}, {u"YS_Seemeilenzeitfaktor", 0, u"3"_qs}},
       u"[E:600] Invalid course length: \"\" in race 1"_qs},
      {"time-on-distance with a negative course length",
       u"Yardstick"_qs,
       3600,
       {{u"Yardstick", 0, u"105"_qs}},
       {{u"YS_Spez_Berechnungsart", 0, u"time-on-distance"_qs},
        {u"YS_Seemeilenzeitfaktor", 0, u"3"_qs},
        {u"YS_Spez_Course_Length", 0, u"-5"_qs}},
       u"[E:600] Invalid course length: \"-5\" in race 1"_qs},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // An empty expected text marks the Austrian case: its listed keys are not used; instead the
    // boat gets a yardstick of 0 at (0, 0), and scoring must fail with E:666.
    if (c.expected.isEmpty()) {
      // The Austrian yardstick's key is (0, 1).
      EXPECT_EQ(scoreOne(c.method, c.elapsed, {{u"Yardstick", 0, u"0"_qs}}),
                u"[E:666] Invalid yardstick OeSV of yacht \"         1\" in race 1");
      continue;
    }
    // Error texts are compared whole, so the padded sail number and the race number inside them
    // must match exactly.
    EXPECT_EQ(scoreOne(c.method, c.elapsed, c.boat, c.group), c.expected);
  }
}

}  // namespace
}  // namespace trg::core
