// trg-cli score shows the handicap values a rating method used.
#include "support/cli_runner.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace trg::test {
namespace {

QJsonObject firstResult(const QStringList& extra) {
  const CliRun run = runCli(QStringList{QStringLiteral("score"), QStringLiteral(TRG_SAMPLE_DIR "/sample-regatta.trg"),
                                        QStringLiteral("--format"), QStringLiteral("json")} +
                            extra);
  // A nonzero exit is recorded together with the error text, but the test keeps going and reads
  // whatever JSON was printed.
  EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
  return QJsonDocument::fromJson(run.out.toUtf8()).object().value(u"results"_qs).toArray().first().toObject();
}

// Group G 2 shows one YST column, and every boat's value in every race lies between 95 and 122. G
// 3, limited to race 1, has one TCC heading and one value per boat. G 4 lists headings per race. G
// 1 has no handicap heading at all.
TEST(CliScoreHandicaps, YardstickNumbersPerRaceAndNoneForAClass) {
  const QJsonObject yardstick = firstResult({QStringLiteral("--group"), QStringLiteral("G 2")});
  EXPECT_EQ(yardstick.value(u"handicapHeadings"_qs).toArray(), QJsonArray{u"YST"_qs});
  for (const QJsonValue& boat : yardstick.value(u"boats"_qs).toArray()) {
    for (const QJsonValue& race : boat.toObject().value(u"races"_qs).toArray()) {
      const QJsonArray handicaps = race.toObject().value(u"handicaps"_qs).toArray();
      ASSERT_EQ(handicaps.size(), 1);
      EXPECT_GE(handicaps[0].toDouble(), 95);
      EXPECT_LE(handicaps[0].toDouble(), 122);
    }
  }
  const QJsonObject oneRace =
      firstResult({QStringLiteral("--group"), QStringLiteral("G 3"), QStringLiteral("--race"), QStringLiteral("1")});
  EXPECT_EQ(oneRace.value(u"handicapHeadings"_qs).toArray(), QJsonArray{u"TCC"_qs});
  EXPECT_EQ(oneRace.value(u"boats"_qs).toArray().first().toObject().value(u"handicaps"_qs).toArray().size(), 1);

  // Triple numbers name the wind range of each race.
  const QJsonArray perRace =
      firstResult({QStringLiteral("--group"), QStringLiteral("G 4")}).value(u"raceHandicapHeadings"_qs).toArray();
  // G 4 has six races. Indices 2 and 3 are races 3 and 4, and their headings differ only in the
  // wind-range word at the end.
  ASSERT_EQ(perRace.size(), 6);
  EXPECT_EQ(perRace[2].toArray().first().toString(), u"TriOff ToT HI");
  EXPECT_EQ(perRace[3].toArray().first().toString(), u"TriOff ToT LO");

  const QJsonObject oneDesign = firstResult({QStringLiteral("--group"), QStringLiteral("G 1")});
  EXPECT_EQ(oneDesign.value(u"handicapHeadings"_qs).toArray(), QJsonArray());
}

}  // namespace
}  // namespace trg::test
