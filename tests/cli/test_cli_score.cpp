// trg-cli score end to end on the sample regatta: every group scores, the
// JSON form carries the fixed field names, and the file stays untouched.
#include "support/cli_runner.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QRegularExpression>

#include <algorithm>
#include <string_view>
#include <utility>

#include <gtest/gtest.h>

namespace trg::test {
namespace {

class CliScore : public SampleRegattaTest {
 protected:
  // Runs score with --format json and the given extra arguments, then parses standard output. The
  // exit check is a non-fatal EXPECT, so a wrong exit code still returns whatever object parses.
  // If the output is not JSON, the object is empty, and later lookups yield empty arrays and zero
  // values.
  QJsonObject json(const QStringList& extra, int expectedExit = 0) {
    const CliRun run = runCli(
        QStringList{QStringLiteral("score"), file(), QStringLiteral("--format"), QStringLiteral("json")} + extra);
    EXPECT_EQ(run.exitCode, expectedExit) << run.err.toStdString();
    return QJsonDocument::fromJson(run.out.toUtf8()).object();
  }
};

TEST_F(CliScore, SeriesOfEveryGroupAsJson) {
  // No extra arguments, so every group is scored over all its races.
  const QJsonObject root = json({});
  EXPECT_EQ(root.value(u"file"_qs).toString(), file());
  const QJsonArray results = root.value(u"results"_qs).toArray();
  // The sample regatta holds four scoring groups. ASSERT stops here so the index into results[0]
  // further down cannot run on an empty array.
  ASSERT_EQ(results.size(), 4);
  for (const QJsonValue& value : results) {
    const QJsonObject result = value.toObject();
    // Every expectation inside the loop is tagged with its group name, so a failure shows which
    // group broke.
    SCOPED_TRACE(result.value(u"group"_qs).toString().toStdString());
    EXPECT_EQ(result.value(u"error"_qs).toString(), u"");
    EXPECT_EQ(result.value(u"pointSystem"_qs).toString(), u"Low-Point");
    EXPECT_EQ(result.value(u"races"_qs).toArray().size(), 6);
    EXPECT_EQ(result.value(u"discards"_qs).toInt(), 1);
    const QJsonArray boats = result.value(u"boats"_qs).toArray();
    ASSERT_FALSE(boats.isEmpty());
    // Ranks must never fall from one boat to the next, but equal ranks for tied boats are allowed.
    // Starting at 0 lets the first boat have any rank.
    int previousRank = 0;
    for (const QJsonValue& boatValue : boats) {
      const QJsonObject boat = boatValue.toObject();
      EXPECT_GE(boat.value(u"rank"_qs).toInt(), previousRank);
      previousRank = boat.value(u"rank"_qs).toInt();
      const QJsonArray races = boat.value(u"races"_qs).toArray();
      // Each boat lists all six races, including the discarded one.
      ASSERT_EQ(races.size(), 6);
      double kept = 0;
      int discarded = 0;
      for (const QJsonValue& raceValue : races) {
        const QJsonObject race = raceValue.toObject();
        // Every race entry must carry all seven keys, even where a value is empty or zero, because
        // the JSON field names are fixed.
        for (const char16_t* field : {u"race", u"points", u"place", u"code", u"elapsed", u"corrected", u"discarded"}) {
          EXPECT_TRUE(race.contains(QString::fromUtf16(field))) << QString::fromUtf16(field).toStdString();
        }
        // Discarded races are counted; all other race points are summed to rebuild the boat's
        // total.
        if (race.value(u"discarded"_qs).toBool()) {
          ++discarded;
        } else {
          kept += race.value(u"points"_qs).toDouble();
        }
      }
      // With one discard per group, exactly one race per boat must be flagged. The 1e-4 tolerance
      // absorbs the rounding of points in the JSON.
      EXPECT_EQ(discarded, 1);
      EXPECT_NEAR(boat.value(u"total"_qs).toDouble(), kept, 1e-4);
    }
  }
  EXPECT_EQ(results[0].toObject().value(u"group"_qs).toString(), u"G 1");
  // Scoring must not write to the regatta file. The byte content must equal the copy taken before
  // the run.
  EXPECT_EQ(folder.read(QStringLiteral("r.trg")), original);
  // No other files, such as backups or temporary files, may appear beside the regatta file.
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("r.trg")});
}

TEST_F(CliScore, OneRaceWithCounts) {
  // --race 3 with --group G 2 scores one race of one group, so results holds a single entry.
  const QJsonObject result =
      json({QStringLiteral("--race"), QStringLiteral("3"), QStringLiteral("--group"), QStringLiteral("G 2")})
          .value(u"results"_qs)
          .toArray()
          .first()
          .toObject();
  // In single-race mode the races array lists only the chosen race.
  EXPECT_EQ(result.value(u"races"_qs).toArray(), QJsonArray{3});
  const QJsonObject counts = result.value(u"counts"_qs).toObject();
  // The counts object uses its own field names as they stand. Here 15 boats are counted, and one
  // fewer starts because one boat has DNC.
  EXPECT_EQ(counts.value(u"gesamtzahl"_qs).toInt(), 15);
  EXPECT_EQ(counts.value(u"gestartet"_qs).toInt(), 14);  // one DNC
  const QJsonObject winner = result.value(u"boats"_qs).toArray().first().toObject();
  EXPECT_EQ(winner.value(u"place"_qs).toInt(), 1);
  // Under Low-Point, the first place scores 1.0 point.
  EXPECT_EQ(winner.value(u"points"_qs).toDouble(), 1.0);
  EXPECT_GT(winner.value(u"elapsed"_qs).toInt(), 0);
  // This is only a loose sanity bound. The corrected time must be positive in relation to elapsed
  // and at most twice it, without fixing the exact handicap factor.
  EXPECT_LE(winner.value(u"corrected"_qs).toInt(), winner.value(u"elapsed"_qs).toInt() * 2);
}

// Stores 4 as the DiscardsFromRaces setting through the CLI's set command. From that point, a
// discard applies only once four races are scored.
TEST_F(CliScore, DiscardsApplyFromTheirNumberOfCompletedRaces) {
  ASSERT_EQ(runCli({u"set"_qs, file(), u"STAMMDATEN"_qs, u"DiscardsFromRaces"_qs, u"0"_qs, u"0"_qs, u"4"_qs}).exitCode,
            0);
  // Each pair is a --races selection and the expected discard count: 1 race gives 0, races 1..3
  // give 0, and races 1..4 give 1, since 4 reaches the threshold.
  for (const auto& [races, discards] : {std::pair(u"1"_qs, 0), std::pair(u"1..3"_qs, 0), std::pair(u"1..4"_qs, 1)}) {
    SCOPED_TRACE(races.toStdString());
    for (const QJsonValue& value : json({u"--races"_qs, races}).value(u"results"_qs).toArray()) {
      const QJsonObject result = value.toObject();
      EXPECT_EQ(result.value(u"discards"_qs).toInt(), discards);
      for (const QJsonValue& boat : result.value(u"boats"_qs).toArray()) {
        int discarded = 0;
        double kept = 0;
        for (const QJsonValue& race : boat.toObject().value(u"races"_qs).toArray()) {
          const bool out = race.toObject().value(u"discarded"_qs).toBool();
          discarded += out ? 1 : 0;
          kept += out ? 0 : race.toObject().value(u"points"_qs).toDouble();
        }
        // Every boat must have exactly as many discarded races as the group reports. Its total
        // must equal the points of the races it kept.
        EXPECT_EQ(discarded, discards);
        EXPECT_NEAR(boat.toObject().value(u"total"_qs).toDouble(), kept, 1e-4);
      }
    }
  }
}

TEST_F(CliScore, ErrorsAndBadArguments) {
  // A scoring error: exit 1, the text in "error" and on standard error.
  writeUnknownCode();
  // An ASSERT inside the helper only returns from the helper. This check stops the test before it
  // runs against a file the helper failed to change.
  ASSERT_FALSE(HasFatalFailure());
  const CliRun failed = runCli({QStringLiteral("score"), file(), QStringLiteral("--format"), QStringLiteral("json")});
  // Exit code 1 marks a scoring error. Argument errors below exit with 2 instead.
  EXPECT_EQ(failed.exitCode, 1);
  EXPECT_TRUE(failed.err.contains(u"[E:657] Invalid status value \"XYZ\"")) << failed.err.toStdString();
  bool found = false;
  // At least one group's error field must start with the same code that was printed on standard
  // error. The other groups may score without error.
  for (const QJsonValue& value : QJsonDocument::fromJson(failed.out.toUtf8()).object().value(u"results"_qs).toArray()) {
    found |= value.toObject().value(u"error"_qs).toString().startsWith(u"[E:657]");
  }
  EXPECT_TRUE(found);

  struct Case {
    QStringList arguments;
    QString message;
  };
  // Each case pairs bad arguments with a fragment expected on standard error. Several messages
  // list what is allowed, such as races 1 to 6, the two groups with their classes, or the accepted
  // values.
  const Case cases[] = {
      {{QStringLiteral("--race"), QStringLiteral("9")}, QStringLiteral("out of range")},
      {{u"--race"_qs, u"abc"_qs}, u"race N \"abc\" is not a number"_qs},
      {{u"--races"_qs, u"1..9"_qs}, u"--races \"1..9\" is out of range: the regatta has races 1 to 6"_qs},
      {{u"--races"_qs, u"1, x"_qs}, u"\"x\" is not a race or a range of races"_qs},
      {{QStringLiteral("--group"), QStringLiteral("G 7")},
       u"no scoring group \"G 7\" in \""_qs + file() + u"\"; its groups: \"G 1\" (ILCA 7), \"G 2\" (Yardstick)"_qs},
      {{QStringLiteral("--format"), QStringLiteral("xml")}, QStringLiteral("unknown format")},
      {{QStringLiteral("--special"), QStringLiteral("fast")}, QStringLiteral("unknown special calculation")},
      {{QStringLiteral("--preliminary")}, QStringLiteral("--preliminary needs --race N")},
      {{u"--special"_qs, u"handicapsonly"_qs}, u"--special handicapsonly scores one race: give --race N"_qs},
      {{u"--special"_qs, u"finishingtimes"_qs, u"--races"_qs, u"1"_qs},
       u"--special finishingtimes scores one race: give --race N"_qs},
      {{u"--special"_qs, u"coursespeed"_qs, u"--teams"_qs}, u"--special coursespeed scores one race: give --race N"_qs},
      {{u"--rules"_qs, u"2030"_qs}, u"unknown --rules \"2030\": 2021 or 2025"_qs},
      {{u"--orc-curve"_qs, u"spline"_qs}, u"unknown --orc-curve \"spline\": natural or orc"_qs},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message.toStdString());
    // The file and "score" are fixed, and only the bad arguments vary. So every failure here must
    // come from argument checking and exit with 2.
    const CliRun run = runCli(QStringList{QStringLiteral("score"), file()} + c.arguments);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains(c.message)) << run.err.toStdString();
  }
  // A directory passed in place of a regatta file is also an argument error with exit 2.
  const CliRun directory = runCli({u"score"_qs, folder.path()});
  EXPECT_EQ(directory.exitCode, 2);
  EXPECT_TRUE(directory.err.contains(u"is a directory"_qs)) << directory.err.toStdString();
}

// Two races of six sailed: without --races each group is scored over the
// races sailed so far; --races still scores exactly what it names.
TEST_F(CliScore, TheSeriesSoFar) {
  // Deleting races 3 to 6 leaves races 1 and 2 sailed. ASSERT stops the test if any deletion
  // fails, because the expected race lists depend on all four being gone.
  for (const char16_t* race : {u"3", u"4", u"5", u"6"}) {
    ASSERT_EQ(runCli({u"race-delete"_qs, file(), QString::fromUtf16(race)}).exitCode, 0);
  }
  for (const QJsonValue& value : json({}).value(u"results"_qs).toArray()) {
    const QJsonObject result = value.toObject();
    SCOPED_TRACE(result.value(u"group"_qs).toString().toStdString());
    EXPECT_EQ(result.value(u"error"_qs).toString(), u"");
    // Without --races, only the two races still sailed are scored, and no error is reported.
    EXPECT_EQ(result.value(u"races"_qs).toArray(), (QJsonArray{1, 2}));
    EXPECT_FALSE(result.value(u"boats"_qs).toArray().isEmpty());
  }
  const CliRun text = runCli({u"score"_qs, file(), u"--group"_qs, u"G 2"_qs});
  // The text heading names the group, class, point system and scoring mode, then the races
  // actually scored.
  EXPECT_TRUE(text.out.startsWith(u"G 2 Yardstick (Low-Point, Yardstick) races 1, 2\n"_qs)) << text.out.toStdString();
  // An explicit --races naming races that were deleted is passed through unchanged. The engine
  // then reports the scoring error E:661 with exit 1.
  const CliRun exact = runCli({u"score"_qs, file(), u"--races"_qs, u"1-6"_qs, u"--group"_qs, u"G 2"_qs});
  EXPECT_EQ(exact.exitCode, 1);
  EXPECT_TRUE(exact.err.contains(u"[E:661]"_qs)) << exact.err.toStdString();

  const QString page = folder.path(u"series.html"_qs);
  // The list command writes the series page to a file given by --out.
  const CliRun list = runCli({u"list"_qs, file(), u"--list"_qs, u"series"_qs, u"--out"_qs, page});
  ASSERT_EQ(list.exitCode, 0) << list.err.toStdString();
  const QByteArray html = folder.read(u"series.html"_qs);
  EXPECT_FALSE(html.contains("ERROR")) << html.toStdString();
  // The HTML page must list only races 1 and 2, and must show no error text.
  EXPECT_TRUE(html.contains("Wettfahrten: 1, 2<br>"));
}

// Race 6 of the yardstick group half timed: the series is scored over races
// 1 to 5 and race 6 is shown beside it with its places so far; a race list
// that names race 6 keeps the engine's error.
TEST_F(CliScore, ARaceBeingTimedIsShownBesideTheSeriesOfTheCompleteRaces) {
  // For two boats, the Zielzeit of race 6 is set to an empty value. This leaves race 6 of group G
  // 2 only partly timed.
  for (const char16_t* id : {u"M 1", u"M 2"}) {
    ASSERT_EQ(runCli({u"set"_qs, file(), QString::fromUtf16(id), u"Zielzeit"_qs, u"6"_qs, u"0"_qs, QString()}).exitCode,
              0);
  }
  const QJsonObject result = json({u"--group"_qs, u"G 2"_qs}).value(u"results"_qs).toArray().at(0).toObject();
  EXPECT_EQ(result.value(u"error"_qs).toString(), u"");
  // The series covers only races 1 to 5, because race 6 is not complete.
  EXPECT_EQ(result.value(u"races"_qs).toArray(), (QJsonArray{1, 2, 3, 4, 5}));
  // The incomplete race appears separately under running, with one entry per partly timed race.
  const QJsonArray running = result.value(u"running"_qs).toArray();
  ASSERT_EQ(running.size(), 1);
  const QJsonObject race = running[0].toObject();
  EXPECT_EQ(race.value(u"race"_qs).toInt(), 6);
  // With two of the 15 boats still without a time, 13 have finished out of 15 sailing.
  EXPECT_EQ(race.value(u"finished"_qs).toInt(), 13);
  EXPECT_EQ(race.value(u"sailing"_qs).toInt(), 15);
  EXPECT_EQ(race.value(u"error"_qs).toString(), u"");
  const QJsonArray boats = race.value(u"boats"_qs).toArray();
  ASSERT_EQ(boats.size(), 15);
  EXPECT_EQ(boats[0].toObject().value(u"place"_qs).toInt(), 1);
  // Boats still on the course sort after all finishers and carry the code "racing". That is why
  // the last of the 15, at index 14, is checked.
  EXPECT_EQ(boats[14].toObject().value(u"code"_qs).toString(), u"racing");

  const CliRun text = runCli({u"score"_qs, file(), u"--group"_qs, u"G 2"_qs});
  EXPECT_EQ(text.exitCode, 0) << text.err.toStdString();
  EXPECT_TRUE(text.out.startsWith(u"G 2 Yardstick (Low-Point, Yardstick) races 1, 2, 3, 4, 5\n"_qs))
      << text.out.toStdString();
  // The text form adds a line for the running race below the series table.
  EXPECT_TRUE(text.out.contains(u"\nrace 6: 13 of 15 finished (running)\n"_qs)) << text.out.toStdString();
  const CliRun csv = runCli({u"score"_qs, file(), u"--group"_qs, u"G 2"_qs, u"--format"_qs, u"csv"_qs});
  // section(0,0) takes the CSV header line. The running race adds a place column and a code column
  // at its end.
  EXPECT_TRUE(csv.out.section(u'\n', 0, 0).endsWith(u",R6 running place,R6 running code"_qs)) << csv.out.toStdString();

  // As in the series-so-far test, naming the incomplete race explicitly yields the engine's E:661
  // error and exit 1.
  const CliRun exact = runCli({u"score"_qs, file(), u"--races"_qs, u"1-6"_qs, u"--group"_qs, u"G 2"_qs});
  EXPECT_EQ(exact.exitCode, 1);
  EXPECT_TRUE(exact.err.contains(u"[E:661]"_qs)) << exact.err.toStdString();
}

// AUT 743 given 10.1 points for redress, its worst race, is discarded: the
// Single sum comes out as 21.999998. Text and CSV show at most two
// decimals, JSON at most four, and that total as 22.
TEST_F(CliScore, PointsShowNoNoiseOfSinglePrecision) {
  // These three settings give M 1 in race 1 an RDG status with fixed redress points of 10.1.
  for (const auto& [key, value] : {std::pair(u"Status"_qs, u"RDG"_qs), std::pair(u"RDG-Type"_qs, u"RDGc"_qs),
                                   std::pair(u"RDGc-Points"_qs, u"10.1"_qs)}) {
    ASSERT_EQ(runCli({u"set"_qs, file(), u"M 1"_qs, key, u"1"_qs, u"0"_qs, value}).exitCode, 0);
  }
  // Allows an optional minus sign, digits, and at most two decimal places. So "22" and "10.1"
  // match, but "21.999998" does not.
  const QRegularExpression twoDecimals(u"^-?\\d+(\\.\\d{1,2})?$"_qs);
  const QStringList csv = runCli({u"score"_qs, file(), u"--group"_qs, u"G 2"_qs, u"--format"_qs, u"csv"_qs})
                              .out.split(u'\n', Qt::SkipEmptyParts);
  ASSERT_GT(csv.size(), 1);
  const QStringList header = csv[0].split(u',');
  bool rdgShown = false;
  // mid(1) skips the header. Only the total column and the columns ending in " points" are
  // checked.
  for (const QString& line : csv.mid(1)) {
    const QStringList cells = line.split(u',');
    for (qsizetype i = 0; i < header.size(); ++i) {
      if (header[i] == u"total" || header[i].endsWith(u" points")) {
        EXPECT_TRUE(twoDecimals.match(cells.value(i)).hasMatch()) << line.toStdString();
      }
    }
    // Column 2 is id, per the CSV header. value() returns an empty string for a missing index, so
    // a short line cannot match.
    rdgShown |= cells.value(2) == u"M 1" && cells.value(header.indexOf(u"R1 points"_qs)) == u"10.1" &&
                cells.value(header.indexOf(u"total"_qs)) == u"22";
  }
  EXPECT_TRUE(rdgShown);

  const QString text = runCli({u"score"_qs, file(), u"--group"_qs, u"G 2"_qs}).out;
  // The first two lines, the heading and the column titles, are skipped. The last space-separated
  // token of each row is its total.
  for (const QString& line : text.split(u'\n', Qt::SkipEmptyParts).mid(2)) {
    EXPECT_TRUE(twoDecimals.match(line.section(u' ', -1)).hasMatch()) << line.toStdString();
  }
  // The redress points appear in brackets because that race is discarded, and the total is printed
  // as 22.
  EXPECT_TRUE(text.contains(QRegularExpression(u"AUT 743 .*\\(10\\.1 RDG\\) .* 22\n"_qs))) << text.toStdString();

  const QRegularExpression fourDecimals(u"^-?\\d+(\\.\\d{1,4})?$"_qs);
  const CliRun run = runCli({u"score"_qs, file(), u"--group"_qs, u"G 2"_qs, u"--format"_qs, u"json"_qs});
  const QRegularExpression points(u"\"(?:points|total)\":([^,}]*)"_qs);
  int figures = 0;
  // Each match is one points or total figure, and each must have at most four decimal places.
  for (auto match = points.globalMatch(run.out); match.hasNext(); ++figures) {
    const QString figure = match.next().captured(1);
    EXPECT_TRUE(fourDecimals.match(figure).hasMatch()) << figure.toStdString();
  }
  // Fifteen boats each print six race points and one total, so 15 × 7 = 105 figures.
  EXPECT_EQ(figures, 15 * 7);  // six races and the total of each boat
}

TEST_F(CliScore, TextAndCsvForms) {
  CliRun run = runCli({QStringLiteral("score"), file(), QStringLiteral("--group"), QStringLiteral("G 1")});
  EXPECT_EQ(run.exitCode, 0);
  // G 1 is scored by class, with all six races in the heading.
  EXPECT_TRUE(run.out.startsWith(u"G 1 ILCA 7 (Low-Point, Class) races 1, 2, 3, 4, 5, 6\n")) << run.out.toStdString();
  run = runCli({QStringLiteral("score"), file(), QStringLiteral("--format"), QStringLiteral("csv")});
  const QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
  // There is one header line plus 55 boat rows across all four groups.
  ASSERT_EQ(lines.size(), 1 + 55);
  EXPECT_TRUE(
      lines[0].startsWith(u"group,rank,id,sailNumber,helm,boatName,club,nation,total,R1 points,R1 code,R1 discarded"));
  // Rows start with group G 1 ranked first. The boat id is checked only by its "M " prefix.
  EXPECT_TRUE(lines[1].startsWith(u"G 1,1,M "));
}

// Each boat carries its names after the sail number, in JSON and CSV.
TEST_F(CliScore, NamesOfTheBoats) {
  // Runs once for a single race and once for the whole series, since both forms must carry the
  // boat's names.
  for (const QStringList& extra : {QStringList{u"--race"_qs, u"2"_qs}, QStringList{}}) {
    SCOPED_TRACE(extra.join(u' ').toStdString());
    const QJsonArray boats = json(extra + QStringList{u"--group"_qs, u"G 2"_qs})
                                 .value(u"results"_qs)
                                 .toArray()
                                 .first()
                                 .toObject()
                                 .value(u"boats"_qs)
                                 .toArray();
    // The boat is found by id instead of position, because its rank differs between race 2 and the
    // series.
    const auto boat = std::find_if(boats.begin(), boats.end(), [](const QJsonValue& value) {
      return value.toObject().value(u"id"_qs) == u"M 42"_qs;
    });
    ASSERT_NE(boat, boats.end());
    const QJsonObject fields = boat->toObject();
    EXPECT_EQ(fields.value(u"sailNumber"_qs).toString(), u"AUT 3064");
    EXPECT_EQ(fields.value(u"helm"_qs).toString(), u"Peter Schwaiger");
    EXPECT_EQ(fields.value(u"boatName"_qs).toString(), u"Möwe");
    EXPECT_EQ(fields.value(u"club"_qs).toString(), u"YCL");
    EXPECT_EQ(fields.value(u"nation"_qs).toString(), u"AUT");
  }
  const CliRun csv =
      runCli({u"score"_qs, file(), u"--race"_qs, u"2"_qs, u"--group"_qs, u"G 2"_qs, u"--format"_qs, u"csv"_qs});
  // In single-race CSV, place, points, code, elapsed and corrected replace rank, total and the
  // per-race columns.
  EXPECT_TRUE(
      csv.out.startsWith(u"group,place,id,sailNumber,helm,boatName,club,nation,points,code,elapsed,corrected\n"))
      << csv.out.toStdString();
  // M 42 won race 2 with 1 point and no status code. Its elapsed and corrected times follow and
  // are not checked.
  EXPECT_TRUE(csv.out.contains(u"G 2,1,M 42,AUT 3064,Peter Schwaiger,Möwe,YCL,AUT,1,,"_qs)) << csv.out.toStdString();
}

// A handicap the same in every race is shown once, so the table fits.
TEST_F(CliScore, AHandicapGroupsTableFits) {
  const CliRun run = runCli({u"score"_qs, file(), u"--group"_qs, u"G 2"_qs});
  const QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
  ASSERT_GT(lines.size(), 2);
  // The column title line carries the YST heading. The absence of '[' shows the handicap is
  // printed once, not per race.
  EXPECT_TRUE(lines[1].contains(u"YST"_qs)) << lines[1].toStdString();
  EXPECT_FALSE(lines[1].contains(u'[')) << lines[1].toStdString();
  for (const QString& line : lines) {
    // Every output line must fit within 120 characters.
    EXPECT_LE(line.size(), 120) << line.toStdString();
  }
  // The row shows the handicap 95 once, then the race scores. A discarded race appears in
  // brackets.
  EXPECT_TRUE(run.out.contains(QRegularExpression(u"AUT 3064 +Peter Schwaiger +95 +\\(3\\) +1 "_qs)))
      << run.out.toStdString();
}

// --rules and --orc-curve replace the regatta's setting for one call, both
// ways, and leave the file as it was.
TEST_F(CliScore, RulesAndCurveForOneCall) {
  // Returns M 3's race-1 points in G 1 for the given extra arguments. If M 3 is missing, it
  // records a failure and returns 0 so the test can go on.
  const auto raceOne = [this](const QStringList& extra) {
    const QJsonObject root =
        json(QStringList{u"--race"_qs, u"1"_qs, u"--group"_qs, u"G 1"_qs} + extra).value(u"results"_qs)[0].toObject();
    for (const QJsonValue& boat : root.value(u"boats"_qs).toArray()) {
      if (boat[u"id"_qs].toString() == u"M 3") {
        return boat[u"points"_qs].toDouble();
      }
    }
    ADD_FAILURE() << "M 3 not scored";
    return 0.0;
  };
  // These settings give M 3 a ZFP penalty of 20 percent in race 1. The 2021 and 2025 rules score
  // this penalty differently.
  for (const auto& [key, value] : {std::pair(u"Status"_qs, u"ZFP"_qs), std::pair(u"ZFP-Count"_qs, u"1"_qs),
                                   std::pair(u"ZFP-PlacesPercentage"_qs, u"20"_qs)}) {
    ASSERT_EQ(runCli({u"set"_qs, file(), u"M 3"_qs, key, u"1"_qs, u"0"_qs, value}).exitCode, 0);
  }
  // This snapshot is taken after the penalty but before any --rules call. It shows that --rules
  // itself never writes to the file.
  const QByteArray penalised = folder.read(QStringLiteral("r.trg"));
  const double inPlaces = raceOne({});
  const double inPoints = raceOne({u"--rules"_qs, u"2025"_qs});
  EXPECT_NE(inPlaces, inPoints);
  EXPECT_EQ(folder.read(QStringLiteral("r.trg")), penalised);
  // The 2025 rules are now stored in the file. The checks that follow show the override working in
  // the other direction.
  ASSERT_EQ(runCli({u"set"_qs, file(), u"STAMMDATEN"_qs, u"Regelwerk"_qs, u"0"_qs, u"0"_qs, u"2025"_qs}).exitCode, 0);
  EXPECT_EQ(raceOne({}), inPoints);
  // --rules 2021 now restores the earlier result, even though the file stores 2025.
  EXPECT_EQ(raceOne({u"--rules"_qs, u"2021"_qs}), inPlaces);

  // The ORC group names the curve it was scored on; the others do not.
  for (const QJsonValue& result : json({u"--orc-curve"_qs, u"orc"_qs}).value(u"results"_qs).toArray()) {
    // Only G 4 is scored on an ORC curve. The other groups get an empty string, because the key is
    // absent and value() returns a null string.
    const bool orc = result[u"group"_qs].toString() == u"G 4";
    EXPECT_EQ(result[u"orcCurve"_qs].toString(), orc ? u"ORC"_qs : QString())
        << result[u"group"_qs].toString().toStdString();
  }
  // With the natural curve, no group reports orcCurve at all.
  for (const QJsonValue& result : json({u"--orc-curve"_qs, u"natural"_qs}).value(u"results"_qs).toArray()) {
    EXPECT_FALSE(result.toObject().contains(u"orcCurve"_qs));
  }
}

// Without the new settings every score is what it was before they came,
// apart from the tie-break explanations, which stand exactly at the boats
// whose total another boat has, each group's race status (one per race of
// its series, provisional with a protest time until marked final) and the
// explained race scores, each arriving at the points beside it. The
// references are the JSON of the program before ties and scores were
// explained (its "file" field left out).
TEST(CliScoreUnchanged, TheSampleAndAGeneratedRegattaScoreAsBefore) {
  // Each regatta is copied into its own temporary folder, so neither source file is changed.
  for (const char* name : {"sample", "generated"}) {
    SCOPED_TRACE(name);
    const QString source = std::string_view(name) == "sample" ? QStringLiteral(TRG_SAMPLE_DIR "/sample-regatta.trg")
                                                              : QStringLiteral(TRG_CLI_TEST_DATA_DIR "/generated.trg");
    TempFolder folder;
    QFile input(source);
    ASSERT_TRUE(input.open(QIODevice::ReadOnly));
    folder.write(QStringLiteral("r.trg"), input.readAll());
    const CliRun run = runCli({u"score"_qs, folder.path(QStringLiteral("r.trg")), u"--format"_qs, u"json"_qs});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    QJsonObject root = QJsonDocument::fromJson(run.out.toUtf8()).object();
    // The file path changes with each temporary folder, so it is dropped before the comparison.
    root.remove(u"file"_qs);
    QJsonArray results = root.value(u"results"_qs).toArray();
    int explained = 0;
    int explainedScores = 0;
    for (qsizetype r = 0; r < results.size(); ++r) {
      QJsonObject result = results[r].toObject();
      QJsonArray boats = result.value(u"boats"_qs).toArray();
      // Counts how many boats share each exact total. A count above 1 marks a tie.
      QMap<double, int> boatsWithTotal;
      for (const QJsonValue& boat : boats) {
        ++boatsWithTotal[boat[u"total"_qs].toDouble()];
      }
      for (qsizetype b = 0; b < boats.size(); ++b) {
        QJsonObject boat = boats[b].toObject();
        QJsonArray races = boat.value(u"races"_qs).toArray();
        for (qsizetype i = 0; i < races.size(); ++i) {
          QJsonObject race = races[i].toObject();
          // Every explanation's result must equal the points it stands beside. It is then removed
          // so the rest matches the reference.
          if (race.contains(u"explain"_qs)) {
            EXPECT_EQ(race[u"explain"_qs][u"result"_qs].toDouble(), race[u"points"_qs].toDouble())
                << boat[u"id"_qs].toString().toStdString() << " race " << race[u"race"_qs].toInt();
            ++explainedScores;
            race.remove(u"explain"_qs);
          }
          races[i] = race;
        }
        boat[u"races"_qs] = races;
        // A tieBreak entry must appear exactly at the boats whose total another boat shares, and
        // nowhere else.
        EXPECT_EQ(boat.contains(u"tieBreak"_qs), boatsWithTotal.value(boat[u"total"_qs].toDouble()) > 1)
            << boat[u"id"_qs].toString().toStdString();
        if (boat.contains(u"tieBreak"_qs)) {
          ++explained;
          boat.remove(u"tieBreak"_qs);
        }
        boats[b] = boat;
      }
      result[u"boats"_qs] = boats;
      // take() removes raceStatus while reading it. There must be one entry per scored race, and
      // all entries stay provisional because no race is marked final.
      const QJsonArray status = result.take(u"raceStatus"_qs).toArray();
      EXPECT_EQ(status.size(), result.value(u"races"_qs).toArray().size());
      for (const QJsonValue& race : status) {
        EXPECT_EQ(race[u"status"_qs].toString(), u"provisional");
      }
      results[r] = result;
    }
    root[u"results"_qs] = results;
    // At least one tie and one explained score must have been stripped. This shows the removals
    // above actually ran.
    EXPECT_GT(explained, 0);
    EXPECT_GT(explainedScores, 0);
    QFile reference(QStringLiteral(TRG_CLI_TEST_DATA_DIR "/score-%1.json").arg(QLatin1String(name)));
    ASSERT_TRUE(reference.open(QIODevice::ReadOnly));
    // With the added fields removed, the remaining JSON must match the stored reference exactly.
    EXPECT_TRUE(root == QJsonDocument::fromJson(reference.readAll()).object());
  }
}

// --explain writes each explained race score below its table in English;
// JSON carries them always, as the live server serves them.
TEST(CliScoreExplained, ExplainedScoresInTheTextAndTheJson) {
  TempFolder folder;
  QFile input(QStringLiteral(TRG_SAMPLE_DIR "/sample-regatta.trg"));
  ASSERT_TRUE(input.open(QIODevice::ReadOnly));
  folder.write(QStringLiteral("r.trg"), input.readAll());
  const QString file = folder.path(QStringLiteral("r.trg"));
  const CliRun text = runCli({u"score"_qs, file, u"--group"_qs, u"G 1"_qs, u"--explain"_qs});
  ASSERT_EQ(text.exitCode, 0) << text.err.toStdString();
  // The --explain line gives the DNF points as entries plus one, the rule applied, and the boat's
  // discard count.
  EXPECT_TRUE(text.out.contains(u"  AUT 203530, race 2: DNF: 21 = 20 entries + 1, A5.2; discard 1 of 1\n"_qs))
      << text.out.toStdString();
  const CliRun plain = runCli({u"score"_qs, file, u"--group"_qs, u"G 1"_qs});
  // Without --explain, no explanation text appears.
  EXPECT_FALSE(plain.out.contains(u"A5.2"_qs));
  const CliRun json = runCli({u"score"_qs, file, u"--group"_qs, u"G 2"_qs, u"--format"_qs, u"json"_qs});
  const QJsonArray boats = QJsonDocument::fromJson(json.out.toUtf8())[u"results"_qs][0][u"boats"_qs].toArray();
  // This is the second race of G 2's first boat, explained as a yardstick-corrected time followed
  // by its place.
  const QJsonObject explain = boats[0][u"races"_qs][1][u"explain"_qs].toObject();
  EXPECT_EQ(explain[u"rule"_qs].toString(), u"yardstick+place");
  EXPECT_EQ(explain[u"inputs"_qs][u"yardstick"_qs].toDouble(), 95);
  // The elapsed time multiplied by 100 and divided by the yardstick 95 gives the corrected time.
  EXPECT_EQ(explain[u"text"_qs].toString(), u"Yardstick 95: 01:02:38 × 100 / 95 = 01:05:56; place 1");
  // The first step's result must equal the corrected time stored beside the explanation.
  EXPECT_EQ(explain[u"steps"_qs][0][u"result"_qs].toDouble(), boats[0][u"races"_qs][1][u"corrected"_qs].toDouble());
}

}  // namespace
}  // namespace trg::test
