// Sailwave series files: the reader, the mapping of the files' codes, the
// import of each shape of file the published ones have, and the round trip
// of the sample regatta through the writer.
#include "core/imports/blw_codes.h"
#include "core/imports/blw_import.h"
#include "core/imports/blw_plan.h"
#include "core/imports/blw_standings.h"
#include "core/imports/blw_writer.h"
#include "core/scoring/scoring_request.h"
#include "core/store/master_data.h"
#include "support/regatta_builder.h"

#include <QFile>

#include <gtest/gtest.h>

namespace trg::core {
namespace {

// A file of rows "key|value|handle|race".
QByteArray blwFile(const QStringList& rows) {
  // The "serversion" row starts with "ser", so the reader always finds a series row, whatever rows
  // the caller passes.
  QStringList lines{BlwLine(u"serversion", u"2.19.8")};
  for (const QString& row : rows) {
    const QStringList f = row.split(u'|');
    // QStringList::value gives an empty string for a missing field, so "key|value" alone makes a
    // row with an empty handle and race.
    lines.append(BlwLine(f.value(0), f.value(1), f.value(2), f.value(3)));
  }
  // Lines are joined and ended with CRLF and handed over as Latin-1 bytes, as the reader takes a
  // file from disk.
  return lines.join(u"\r\n").toLatin1() + "\r\n";
}

// A scoring code row of system 5: "code|method|value", discardable and
// came to the start unless "|No|No" follow. "~" stands for the file's "|"
// inside a value (the rows here are written with "|" between their fields).
QString code(const QString& definition) {
  // Exactly two "|" means only code, method and value were given, so both flags default to "Yes".
  // A definition with five fields, as "GST|Boats in race +|2|Yes|No", brings its own flags
  // instead.
  const QString flags = definition.count(u'|') == 2 ? u"~Yes~Yes"_qs : QString();
  // After the replace the whole definition travels as the value of one "scrcode" row, so blwFile's
  // split on "|" leaves it whole; rowsOf turns the "~" back into "|".
  return u"scrcode|"_qs + QString(definition).replace(u'|', u'~') + flags +
         u"~~spare~spare~spare~spare~spare~No~No~No~5~~text"_qs;
}

// Restores "|" inside every value after reading, so GatherBlwSeries sees a code row's fields split
// as in a published file.
QList<BlwRow> rowsOf(const QByteArray& bytes) {
  BlwRows read = ReadBlwRows(u"s.blw"_qs, bytes);
  for (BlwRow& row : read.rows) {
    row.value.replace(u'~', u'|');
  }
  return read.rows;
}

BlwSeries seriesOf(const QStringList& rows) {
  const BlwSeriesRead read = GatherBlwSeries(u"s.blw"_qs, rowsOf(blwFile(rows)));
  // gtest builds the streamed message only when the expectation fails, so the empty optional is
  // never dereferenced on success; the series is returned either way and the test goes on.
  EXPECT_FALSE(read.error.has_value()) << read.error->message().toStdString();
  return read.series;
}

TEST(BlwReader, FieldsAreQuotedWithQuotesDoubledAndBadLinesAreNamed) {
  const BlwRows good = ReadBlwRows(u"s.blw"_qs,
                                   "\"serevent\",\"The \"\"Big\"\" Race, 2024\",\"\",\"\"\r\n\r\n"
                                   "\"comphelmname\",\"M\xfcller\",\"7\",\"\"\n");
  ASSERT_FALSE(good.error.has_value());
  ASSERT_EQ(good.rows.size(), 2);
  EXPECT_EQ(good.rows[0].value, u"The \"Big\" Race, 2024"_qs);
  EXPECT_EQ(good.rows[1].value, u"Müller"_qs);
  EXPECT_EQ(good.rows[1].handle, u"7"_qs);
  EXPECT_EQ(good.rows[1].line, 3);
  struct Case {
    const char* name;
    QByteArray bytes;
    const char16_t* message;
  };
  // Each message names the file, the one-based line and, where it applies, the one-based field. A
  // well-formed file with no row whose key starts "ser" is refused as a whole.
  const Case cases[] = {
      {"three fields", "\"serevent\",\"x\",\"\",\"\"\n\"a\",\"b\",\"c\"\n",
       u"s.blw: line 2: 3 fields where a series file has 4"},
      {"unquoted", "\"serevent\",x,\"\",\"\"\n", u"s.blw: line 1: field 2 does not begin with a quote"},
      {"open quote", "\"serevent\",\"x,\"\",\"\"\n", u"s.blw: line 1: field 2 has no closing quote"},
      {"after quote", "\"serevent\",\"x\"y,\"\",\"\"\n",
       u"s.blw: line 1: a character after the closing quote of field 2"},
      {"no series", "\"comphelmname\",\"x\",\"1\",\"\"\n",
       u"s.blw: no series row (\"ser...\"): this is no Sailwave series file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const BlwRows bad = ReadBlwRows(u"s.blw"_qs, c.bytes);
    ASSERT_TRUE(bad.error.has_value());
    EXPECT_EQ(bad.error->message(), QString::fromUtf16(c.message));
    // On any error the reader returns no rows at all, not the rows read before the bad line.
    EXPECT_TRUE(bad.rows.isEmpty());
  }
}

TEST(BlwCodes, EachMethodMapsToTheCodeOrRedressThatScoresTheSame) {
  // The file's own code table: each "code|method|value" becomes a BlwCode, DGM alone not
  // discardable. LOOP and POOL score like each other to make a cycle, and ODD uses a method the
  // mapper does not take.
  const QMap<QString, BlwCode> codes = [] {
    QMap<QString, BlwCode> defined;
    const QStringList definitions = {u"DNC|Boats in series +|1"_qs,
                                     u"DNF|Boats in series +|1"_qs,
                                     u"DSQ|Score like|DNF"_qs,
                                     u"DGM|Score like|DSQ"_qs,
                                     u"GST|Boats in race +|2"_qs,
                                     u"FIN|Finishers +|1"_qs,
                                     u"BFD|Score like|FIN"_qs,
                                     u"RC|Average (all except discards)|"_qs,
                                     u"OOD|Average (all)|"_qs,
                                     u"RDGb|Average (before)|"_qs,
                                     u"RDG|Set points by hand|"_qs,
                                     u"FX|Fixed points of|3"_qs,
                                     u"DPI1|Fixed penalty|1"_qs,
                                     u"ZFP|Percentage penalty|20"_qs,
                                     u"SCP|Percentage penalty DNF|30"_qs,
                                     u"LOOP|Score like|POOL"_qs,
                                     u"POOL|Score like|LOOP"_qs,
                                     u"ODD|Place in race|1"_qs};
    for (const QString& d : definitions) {
      const QStringList f = d.split(u'|');
      defined.insert(f[0], {f[0], f[1], f[2], f[0] != u"DGM", true, 0});
    }
    return defined;
  }();
  struct Case {
    const char16_t* code;
    bool byStarters;
    BlwCodeKind kind;
    const char16_t* stored;
    BlwPointsBase base;
    double value;
  };
  // A method that scores like a code known here keeps that code, as DSQ through DNF; the others
  // become redress "RDG" with a base and a value, as GST "Boats in race + 2" gives base Race and
  // 2, and BFD, scored like FIN, gives base Finishers and 1. UFD and RDGa are not in the table and
  // still map. DNF with byStarters set no longer keeps its code but becomes points on base Series.
  const Case cases[] = {
      {u"DNC", false, BlwCodeKind::Code, u"DNC", BlwPointsBase::None, 0},
      {u"DNF", false, BlwCodeKind::Code, u"DNF", BlwPointsBase::None, 0},
      {u"DNF", true, BlwCodeKind::Points, u"RDG", BlwPointsBase::Series, 1},
      {u"DSQ", false, BlwCodeKind::Code, u"DSQ", BlwPointsBase::None, 0},
      {u"DGM", false, BlwCodeKind::Code, u"DGM", BlwPointsBase::None, 0},
      {u"GST", false, BlwCodeKind::Points, u"RDG", BlwPointsBase::Race, 2},
      {u"BFD", false, BlwCodeKind::Points, u"RDG", BlwPointsBase::Finishers, 1},
      {u"RC", false, BlwCodeKind::AverageAll, u"RDG", BlwPointsBase::None, 0},
      {u"OOD", false, BlwCodeKind::AverageAll, u"RDG", BlwPointsBase::None, 0},
      {u"RDGb", false, BlwCodeKind::AverageBefore, u"RDG", BlwPointsBase::None, 0},
      {u"RDG", false, BlwCodeKind::Points, u"RDG", BlwPointsBase::ByHand, 0},
      {u"FX", false, BlwCodeKind::Points, u"RDG", BlwPointsBase::None, 3},
      {u"DPI1", false, BlwCodeKind::PointsPenalty, u"DPI", BlwPointsBase::None, 1},
      {u"ZFP", false, BlwCodeKind::PercentPenalty, u"ZFP", BlwPointsBase::None, 20},
      {u"SCP", false, BlwCodeKind::PercentPenalty, u"SCP", BlwPointsBase::None, 30},
      {u"UFD", false, BlwCodeKind::Code, u"UFD", BlwPointsBase::None, 0},
      {u"RDGa", false, BlwCodeKind::AverageAll, u"RDG", BlwPointsBase::None, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QString::fromUtf16(c.code).toStdString() + (c.byStarters ? " by starters" : ""));
    const BlwCodeMapped mapped = MapBlwCode(codes, QString::fromUtf16(c.code), c.byStarters);
    ASSERT_TRUE(mapped.mapping.has_value()) << mapped.fault.toStdString();
    EXPECT_EQ(mapped.mapping->kind, c.kind);
    EXPECT_EQ(mapped.mapping->code, QString::fromUtf16(c.stored));
    EXPECT_EQ(mapped.mapping->base, c.base);
    EXPECT_EQ(mapped.mapping->value, c.value);
  }
  // DGM follows DSQ for its points but keeps its own discardable flag from the table, false here.
  EXPECT_FALSE(MapBlwCode(codes, u"DGM", false).mapping->discardable);
  // The fault has no file or line; the import adds "s.blw: line N:" in front, as the unknown-code
  // test below shows.
  EXPECT_EQ(MapBlwCode(codes, u"XYZ", false).fault,
            u"result code \"XYZ\" is neither defined in the file nor known here"_qs);
  // Starting from LOOP, the chain LOOP, POOL, LOOP is reported naming POOL.
  EXPECT_EQ(MapBlwCode(codes, u"LOOP", false).fault, u"code POOL is scored like itself in a circle"_qs);
  EXPECT_EQ(MapBlwCode(codes, u"ODD", false).fault,
            u"code ODD has a scoring method not known here: \"Place in race\""_qs);
}

TEST(BlwDiscards, TheProfileBecomesDefinitionsFromTheirNumberOfRaces) {
  struct Case {
    const char16_t* profile;
    int races;
    QList<std::pair<int, int>> expected;  // count, from races
    qsizetype notes;
  };
  // Each pair is a step: `count` discards added once `fromRaces` races are sailed. "0,0,1,1,2"
  // over 5 races rises by one at race 3 and one at 5; over 4 races the step at 5 is dropped. A
  // count that falls, as in "0,1,0", keeps the steps before it and adds a note; eight rising
  // counts give only six steps and a note. An empty profile gives none.
  const Case cases[] = {
      {u"0,0,1,1,2", 5, {{1, 3}, {1, 5}}, 0},
      {u"0,0,1,1,2", 4, {{1, 3}}, 0},
      {u"0,1", 4, {{1, 2}}, 0},  // beyond its end the last count holds
      {u"0,0,2", 3, {{2, 3}}, 0},
      {u"0,1,0", 3, {{1, 2}}, 1},
      {u"1,2,3,4,5,6,7,8", 8, {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}}, 1},
      {u"", 5, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QString::fromUtf16(c.profile).toStdString() + " over " + std::to_string(c.races));
    QStringList notes;
    QList<std::pair<int, int>> got;
    for (const BlwDiscard& d : BlwDiscards(QString::fromUtf16(c.profile), c.races, notes)) {
      got.append({d.count, d.fromRaces});
    }
    EXPECT_EQ(got, c.expected);
    EXPECT_EQ(notes.size(), c.notes);
  }
}

// The series rows every shape shares: scoring system 5, its codes, the races.
QStringList seriesRows(const QString& rating, int races) {
  // Every "scr" row carries scoring handle 5, the system that the rows built by code() belong to.
  // The discard list "0,0,1" becomes one discard from race 3, as the first import test checks.
  QStringList rows{u"serevent|Club Series"_qs,
                   u"servenue|Lake"_qs,
                   u"serdatespec|d/m/y"_qs,
                   u"serscoringhandle|5"_qs,
                   u"scrparent|0|5"_qs,
                   u"scrpointssystem|Low point|5"_qs,
                   u"scrratingsystem|"_qs + rating + u"|5"_qs,
                   u"scrdiscardlist|0,0,1|5"_qs,
                   code(u"DNC|Boats in series +|1"_qs),
                   code(u"DNF|Boats in series +|1"_qs),
                   code(u"GST|Boats in race +|2|Yes|No"_qs),
                   code(u"FX|Fixed points of|3"_qs),
                   code(u"RC|Average (all except discards)|"_qs)};
  // Race rows have an empty competitor handle and race handle r. A date "0r/06/2024" read as d/m/y
  // makes race 1 the 1st of June, stored as "2024-06-01".
  for (int r = 1; r <= races; ++r) {
    const QString rh = QString::number(r);
    rows += {u"racerank|"_qs + rh + u"||"_qs + rh, u"racedate|0"_qs + rh + u"/06/2024||"_qs + rh};
  }
  return rows;
}

// A competitor `h` with fields "key=value;...".
QStringList competitor(const QString& h, const QString& fields) {
  QStringList rows;
  for (const QString& field : fields.split(u';')) {
    // section(u'=', 1) keeps everything after the first "=", and fields are split on ";" only, so
    // "crewname=Al, Bo" stays one value: "sailno=101" for handle 1 becomes the row
    // "compsailno|101|1".
    rows.append(u"comp"_qs + field.section(u'=', 0, 0) + u'|' + field.section(u'=', 1) + u'|' + h);
  }
  return rows;
}

// Results of competitor `h`: "p3" a place, "t10:40:00" a finish time, else a code.
QStringList results(const QString& h, const QStringList& perRace) {
  QStringList rows;
  // Race handles count from 1 by position in `perRace`; an empty entry writes no rows for that
  // race.
  for (qsizetype r = 0; r < perRace.size(); ++r) {
    const QString rh = QString::number(r + 1);
    const QString& v = perRace[r];
    if (v.startsWith(u'p')) {
      rows += {u"rrestyp|1|"_qs + h + u'|' + rh, u"rpos|"_qs + v.mid(1) + u'|' + h + u'|' + rh};
    } else if (v.startsWith(u't')) {
      rows += {u"rrestyp|4|"_qs + h + u'|' + rh, u"rft|"_qs + v.mid(1) + u'|' + h + u'|' + rh};
    } else if (!v.isEmpty()) {
      rows += {u"rrestyp|3|"_qs + h + u'|' + rh, u"rcod|"_qs + v + u'|' + h + u'|' + rh};
    }
  }
  return rows;
}

// The builder and the import's outputs live together, so the store the import wrote into stays
// with the series and report the test checks.
struct Imported {
  test::RegattaBuilder regatta{1};
  BlwSeries series;
  BlwImported imported;
  BlwAgreement agreement;
};

// Gathers the series, imports it into the builder's store, then compares the store's scoring with
// the file's rank and nett rows; a gather or import error fails the test but the later steps still
// run.
std::unique_ptr<Imported> importRows(const QStringList& rows) {
  auto done = std::make_unique<Imported>();
  done->series = seriesOf(rows);
  done->imported = ImportBlwSeries(done->regatta.store(), done->series, u"s.blw"_qs);
  EXPECT_FALSE(done->imported.error.has_value()) << done->imported.error->message().toStdString();
  done->agreement = CompareBlwStandings(done->regatta.store(), done->series, done->imported);
  return done;
}

QString groupOf(const TData_RaceFile& store, const QString& entry) {
  // The first id before ";" in ClassesAssignedToYacht names a group section, whose "Name" is
  // returned.
  return store.Getkey(store.Getkey(entry, u"ClassesAssignedToYacht").section(u';', 0, 0), u"Name");
}

TEST(BlwImport, FleetsBecomeGroupsScoredByPlaceWithTheFilesSettings) {
  QStringList rows = seriesRows(u"None"_qs, 3);
  // The crew "Al, Bo" is split into names, and the second lands at index 2 of "Vorschoter".
  rows += competitor(u"1"_qs, u"sailno=101;helmname=Ann;crewname=Al, Bo;fleet=A;nat=GER;club=YCA;boat=Wave"_qs);
  rows += competitor(u"2"_qs, u"sailno=102;helmname=Bob;fleet=A;rank=2;nett=3"_qs);
  rows += competitor(u"3"_qs, u"sailno=201;helmname=Cid;fleet=B"_qs);
  // A competitor marked exclude=1 is counted as excluded and not entered.
  rows += competitor(u"4"_qs, u"sailno=202;helmname=Dan;fleet=B;exclude=1"_qs);
  // A second block for handle 1 adds rank and nett to the same competitor, not a new one.
  rows += competitor(u"1"_qs, u"rank=1;nett=2"_qs);
  rows += results(u"1"_qs, {u"p1"_qs, u"p2"_qs, u"p1"_qs});
  rows += results(u"2"_qs, {u"p2"_qs, u"p1"_qs, u"p2"_qs});
  rows += results(u"3"_qs, {u"p1"_qs, u"p1"_qs, QString()});
  const auto done = importRows(rows);
  const TData_RaceFile& store = done->regatta.store();
  // Three entries because Dan is excluded; fleets A and B make the two groups.
  EXPECT_EQ(done->imported.report.entries, 3);
  EXPECT_EQ(done->imported.report.groups, 2);
  EXPECT_EQ(done->imported.report.excluded, 1);
  EXPECT_EQ(store.Getkey(kMasterDataSection, u"regatta"), u"Club Series"_qs);
  EXPECT_EQ(store.Getkey(kMasterDataSection, u"regatta", 0, 1), u"Lake"_qs);
  EXPECT_EQ(store.Getkey(kMasterDataSection, u"ueberschrift", 1, 0), u"2024-06-01"_qs);
  EXPECT_EQ(store.Getkey(kMasterDataSection, u"ueberschrift", 2, 0), u"2024-06-03"_qs);
  EXPECT_EQ(store.AnzWf(), 3);
  EXPECT_EQ(store.Getkey(kMasterDataSection, u"NumDiscards", 0, 0), u"1"_qs);
  EXPECT_EQ(store.Getkey(kMasterDataSection, u"DiscardsFromRaces", 0, 0), u"3"_qs);
  const QString ann = done->imported.entryOf.value(u"1"_qs);
  EXPECT_EQ(store.Getkey(ann, u"Vorschoter", 2, 0), u"Bo"_qs);
  EXPECT_EQ(store.Getkey(ann, u"ClubKz"), u"YCA"_qs);
  EXPECT_EQ(store.Getkey(ann, u"Bootsname"), u"Wave"_qs);
  EXPECT_EQ(store.Getkey(ann, u"Zielplatz", 2, 0), u"2"_qs);
  EXPECT_EQ(groupOf(store, ann), u"A"_qs);
  EXPECT_EQ(store.Getkey(store.Getkey(ann, u"ClassesAssignedToYacht").section(u';', 0, 0), u"Wertungsart"),
            u"Class"_qs);
  // A blank result in a sailed race is Sailwave's DNC.
  EXPECT_EQ(store.Getkey(done->imported.entryOf.value(u"3"_qs), u"Status", 3, 0), u"DNC"_qs);
  // Only competitors whose file rows give rank and nett are compared: Ann and Bob, not Cid.
  EXPECT_EQ(done->agreement.compared, 2);
  EXPECT_EQ(done->agreement.agreed, 2) << done->agreement.differences.join(u'\n').toStdString();
}

TEST(BlwImport, ClassesBecomeGroupsWhenThereAreNoFleets) {
  // With no "fleet" field the class names the group, so both Laser boats share one group and the
  // class is also stored as the boat's "Bootsklasse".
  QStringList rows = seriesRows(u"None"_qs, 1);
  rows += competitor(u"1"_qs, u"sailno=1;class=Laser"_qs);
  rows += competitor(u"2"_qs, u"sailno=2;class=470"_qs);
  rows += competitor(u"3"_qs, u"sailno=3;class=Laser"_qs);
  rows += results(u"1"_qs, {u"p1"_qs});
  rows += results(u"2"_qs, {u"p1"_qs});
  rows += results(u"3"_qs, {u"p2"_qs});
  const auto done = importRows(rows);
  const TData_RaceFile& store = done->regatta.store();
  EXPECT_EQ(done->imported.report.groups, 2);
  EXPECT_EQ(groupOf(store, done->imported.entryOf.value(u"3"_qs)), u"Laser"_qs);
  EXPECT_EQ(store.Getkey(done->imported.entryOf.value(u"3"_qs), u"Bootsklasse"), u"Laser"_qs);
}

TEST(BlwImport, HandicapRatingsWithStartsAndFinishTimes) {
  QStringList rows = seriesRows(u"PY"_qs, 1);
  // Two starts in race 1, Slow at 10.00.00 and Fast five minutes later; times written with dots
  // are stored with colons.
  rows += {u"racestart|Fleet^Slow^^^^^^^^^^^=^=^=^=^=^=~10.00.00~Finish time~Start 1||1"_qs,
           u"racestart|Fleet^Fast^^^^^^^^^^^=^=^=^=^=^=~10.05.00~Finish time~Start 2||1"_qs};
  rows += competitor(u"1"_qs, u"sailno=1;fleet=Slow;rating=1100;rank=1;nett=1"_qs);
  rows += competitor(u"2"_qs, u"sailno=2;fleet=Slow;rating=1000;rank=2;nett=2"_qs);
  rows += competitor(u"3"_qs, u"sailno=3;fleet=Fast;rating=95;rank=1;nett=1"_qs);
  // Portsmouth numbers: 1's 60 min at 1100 (54.5 min at 1000) beat 2's 56
  // min at 1000. A number in a yardstick's range stays a yardstick.
  rows += results(u"1"_qs, {u"t11.00.00"_qs});
  rows += results(u"2"_qs, {u"t10.56.00"_qs});
  rows += results(u"3"_qs, {u"t11.00.00"_qs});
  const auto done = importRows(rows);
  const TData_RaceFile& store = done->regatta.store();
  const QString one = done->imported.entryOf.value(u"1"_qs);
  const QString fast =
      store.Getkey(done->imported.entryOf.value(u"3"_qs), u"ClassesAssignedToYacht").section(u';', 0, 0);
  // The factor is 1000 / 1100 = 0.90909..., written with 17 significant digits so the stored
  // string matches exactly.
  EXPECT_EQ(store.Getkey(one, u"TCFScoringFactor"), QString::number(1000.0 / 1100, 'g', 17));
  EXPECT_EQ(store.Getkey(one, u"Zielzeit", 1, 0), u"11:00:00"_qs);
  EXPECT_EQ(groupOf(store, one), u"Slow"_qs);
  EXPECT_EQ(store.Getkey(fast, u"Wertungsart"), u"Yardstick"_qs);
  EXPECT_EQ(store.Getkey(done->imported.entryOf.value(u"3"_qs), u"Yardstick"), u"95"_qs);
  // The earliest start becomes the race start, and each group keeps its own start relative to it:
  // 10:05:00 - 10:00:00 = 00:05:00 for Fast.
  EXPECT_EQ(store.Getkey(kMasterDataSection, u"wettfahrtstart", 1, 0), u"10:00:00"_qs);
  EXPECT_EQ(store.Getkey(fast, u"RelStartzeit", 1, 0), u"00:05:00"_qs);
  EXPECT_EQ(done->agreement.agreed, 3)
      << (done->agreement.differences + done->agreement.notCompared).join(u'\n').toStdString();
}

TEST(BlwImport, ClubCodesWithPointsScoreAsTheFileScoresThem) {
  QStringList rows = seriesRows(u"None"_qs, 3);
  const QStringList sails{u"1"_qs, u"2"_qs, u"3"_qs, u"4"_qs};
  // Race 2: GST is boats in race (3 came) + 2 = 5 points; race 3: FX 3 points,
  // RC the average of the other races.
  rows += results(u"1"_qs, {u"p1"_qs, u"p1"_qs, u"p1"_qs});
  rows += results(u"2"_qs, {u"p2"_qs, u"GST"_qs, u"FX"_qs});
  rows += results(u"3"_qs, {u"p3"_qs, u"p2"_qs, u"RC"_qs});
  rows += results(u"4"_qs, {u"p4"_qs, u"p3"_qs, u"p2"_qs});
  // Competitor rows come after their results; gathering joins them by handle whatever the order.
  for (const QString& h : sails) {
    rows += competitor(h, u"sailno="_qs + h + u";fleet=A"_qs);
  }
  // Nett after the one discard from 3 races: boat 1 has 1+1+1 = 3, less 1, gives 2; boat 2 has
  // 2+5+3 = 10, less the GST's 5, gives 5; boat 4 has 4+3+2 = 9, less 4, gives 5.
  rows += competitor(u"1"_qs, u"rank=1;nett=2"_qs);
  rows += competitor(u"2"_qs, u"rank=2;nett=5"_qs);
  rows += competitor(u"3"_qs, u"rank=3;nett=5.5"_qs);
  rows += competitor(u"4"_qs, u"rank=4;nett=5"_qs);
  const auto done = importRows(rows);
  const TData_RaceFile& store = done->regatta.store();
  const QString two = done->imported.entryOf.value(u"2"_qs);
  // GST and FX both become redress of type RDGc with their points fixed, 5 and 3, so the scoring
  // here gives what the file gave.
  EXPECT_EQ(store.Getkey(two, u"Status", 2, 0), u"RDG"_qs);
  EXPECT_EQ(store.Getkey(two, u"RDG-Type", 2, 0), u"RDGc"_qs);
  EXPECT_EQ(store.Getkey(two, u"RDGc-Points", 2, 0), u"5"_qs);
  EXPECT_EQ(store.Getkey(two, u"RDGc-Points", 3, 0), u"3"_qs);
  // RC, an average, becomes redress of type RDGa.
  EXPECT_EQ(store.Getkey(done->imported.entryOf.value(u"3"_qs), u"RDG-Type", 3, 0), u"RDGa"_qs);
  EXPECT_TRUE(done->imported.report.notes.contains(u"race 2, 2: GST (Boats in race + 2) as redress of 5 points"_qs))
      << done->imported.report.notes.join(u'\n').toStdString();
  // All four boats carry rank and nett, so all four are compared.
  EXPECT_EQ(done->agreement.compared, 4);
}

TEST(BlwImport, AnUnknownCodeFailsNamingItsLineAndChangesNothing) {
  QStringList rows = seriesRows(u"None"_qs, 1);
  rows += competitor(u"1"_qs, u"sailno=1"_qs);
  rows += results(u"1"_qs, {u"XYZ"_qs});
  test::RegattaBuilder regatta(1);
  // The whole document is serialized before and after, so any partial write by the failing import
  // would show.
  const QByteArray before = regatta.store().document().serialize();
  const BlwImported imported = ImportBlwSeries(regatta.store(), seriesOf(rows), u"s.blw"_qs);
  ASSERT_TRUE(imported.error.has_value());
  EXPECT_EQ(
      imported.error->message(),
      u"s.blw: line %1: result code \"XYZ\" is neither defined in the file nor known here"_qs.arg(rows.size() + 1));
  EXPECT_EQ(regatta.store().document().serialize(), before);
}

// Every group's series result, boat by boat: place and points by sail number.
QMap<QString, QString> standings(const TData_RaceFile& store) {
  // Keys join the group's name and the sail number, so two stores whose group sections have other
  // ids still compare equal; each value is "place points" from a default ScoringRequest.
  QMap<QString, QString> all;
  for (const QString& group : store.document().sectionNames(u"G ")) {
    const ScoredGroup scored = ScoreGroup(store, group, ScoringRequest{});
    EXPECT_TRUE(scored.error.isEmpty()) << scored.error.toStdString();
    for (std::size_t i = 0; i < scored.seriesBoats.size(); ++i) {
      all.insert(store.Getkey(group, u"Name") + u' ' + scored.sails[i],
                 QStringLiteral("%1 %2").arg(scored.seriesBoats[i].gPlatz).arg(scored.seriesBoats[i].gPunkte));
    }
  }
  return all;
}

TEST(BlwRoundTrip, TheSampleComesBackWithTheSameStandings) {
  test::TempFolder folder;
  // The sample is copied into a temporary folder and opened from there, so the shared sample file
  // is only read.
  QFile sample(QStringLiteral(TRG_SAMPLE_DIR "/sample-regatta.trg"));
  ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
  folder.write(u"sample.trg"_qs, sample.readAll());
  test::RecordingReporter reporter;
  const auto source = TData_RaceFile::openDetached(folder.path(u"sample.trg"_qs), reporter).store;
  // Written with empty options; the only note is the ORC group's, as its rating varies by race.
  const BlwWritten written = WriteBlwSeries(*source, {});
  // Triple numbers by race have no single rating: their corrected times travel.
  EXPECT_EQ(
      written.notes,
      QStringList{u"ORC Club: method ORC has no single rating: its corrected times are written as the finishes"_qs});
  const BlwRows rows = ReadBlwRows(u"sample.blw"_qs, written.bytes);
  ASSERT_FALSE(rows.error.has_value()) << rows.error->message().toStdString();
  const BlwSeriesRead read = GatherBlwSeries(u"sample.blw"_qs, rows.rows);
  test::RegattaBuilder target(1);
  const BlwImported imported = ImportBlwSeries(target.store(), read.series, u"sample.blw"_qs);
  ASSERT_FALSE(imported.error.has_value()) << imported.error->message().toStdString();
  const QMap<QString, QString> before = standings(*source);
  EXPECT_FALSE(before.isEmpty());
  // Every group's place and points per boat must come back unchanged after writing, reading,
  // gathering and importing into a fresh builder.
  EXPECT_EQ(standings(target.store()), before);
  const BlwAgreement agreement = CompareBlwStandings(target.store(), read.series, imported);
  EXPECT_EQ(agreement.agreed, agreement.compared) << agreement.differences.join(u'\n').toStdString();
  // Each boat scored in the source is compared, and all agree with the written file's rank and
  // nett.
  EXPECT_EQ(agreement.compared, before.size());
}

// A published series: the 2026 ILCA Leinster Championships as the open-source
// scorer sailscoring keeps it among its test files (its grid's column rows
// left out): three fleets scored by place, DNF and its like by finishers + 1,
// DNC by finishers + 2, a DNC typed beside a finish the file scores as the
// finish. Every competitor's rank and nett points agree with the file's.
TEST(BlwPublished, TheIlcaLeinstersAgreeWithTheFilesStandings) {
  // Read from the test data folder; the import must find 73 entries in 3 groups, agree for all of
  // them and leave none uncompared.
  const BlwRows rows = ReadBlwFile(QStringLiteral(TRG_TEST_DATA_DIR "/blw/ilca-leinsters-2026.blw"));
  ASSERT_FALSE(rows.error.has_value()) << rows.error->message().toStdString();
  const BlwSeriesRead read = GatherBlwSeries(u"ilca.blw"_qs, rows.rows);
  test::RegattaBuilder regatta(1);
  const BlwImported imported = ImportBlwSeries(regatta.store(), read.series, u"ilca.blw"_qs);
  ASSERT_FALSE(imported.error.has_value()) << imported.error->message().toStdString();
  EXPECT_EQ(imported.report.entries, 73);
  EXPECT_EQ(imported.report.groups, 3);
  const BlwAgreement agreement = CompareBlwStandings(regatta.store(), read.series, imported);
  EXPECT_EQ(agreement.compared, 73);
  EXPECT_EQ(agreement.agreed, 73) << agreement.differences.join(u'\n').toStdString();
  EXPECT_TRUE(agreement.notCompared.isEmpty()) << agreement.notCompared.join(u'\n').toStdString();
}

}  // namespace
}  // namespace trg::core
