// The group tools as functions of the store: the automatic assignment, the
// fleet split and the pick-up sources.
#include "core/groups/fleet_split.h"
#include "core/groups/group_assignment.h"
#include "core/groups/pickup_choices.h"

#include "support/regatta_builder.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace trg::core {
namespace {

using test::RecordingReporter;
using test::RegattaBuilder;
using test::ScriptedQuestioner;

// The group list is ';'-terminated, for example "G 1;G 2;", and each expectation below compares it
// whole.
QString groupsOf(const TData_RaceFile& store, const QString& id) { return store.Getkey(id, u"ClassesAssignedToYacht"); }

// ---- Automatic assignment ----

AssignmentOptions optionsFor(const QString& group) {
  // Only the target group is set; every other option keeps its default.
  AssignmentOptions options;
  options.group = group;
  return options;
}

// One test entry: at most one rating value, plus the groups it starts in.
struct Boat {
  // With an empty key no rating value is written.
  QString key;  // a rating key, or empty
  QString value;
  QString groups = QString();
};

struct AssignCase {
  const char* name;
  QString method;
  // Written to G 1's "grenzeLo"/"grenzeHi"; an empty value leaves that side unbounded.
  QString low, high;
  std::vector<Boat> boats;  // entries "M 1", "M 2", ...
  // Changes the default options for one case; none leaves them as they are.
  std::function<void(AssignmentOptions&)> options;
  QStringList expected;  // each entry's group list afterwards
  // The number of entries whose group list the run changed.
  int changed;
};

// Inclusive bounds: 95 and 105 are in, 94.99999 and 105.0001 are out. Default options take out of
// G 1 a boat that no longer qualifies but leave its other groups; a boat added is appended at the
// end ("G 2;G 1;"). OnlyUngrouped adds just the boat in no group. DH bounds below 5 read Dansk-TOT
// and from 5 read Dansk-TOD.
TEST(GroupAssignment, AssignsAndUnassignsByRangeAndTexts) {
  const auto none = [](AssignmentOptions&) {};
  const std::vector<AssignCase> cases = {
      {"yardstick range inclusive at 1e-7",
       "Yardstick",
       "95",
       "105",
       {{"Yardstick", "95"}, {"Yardstick", "105"}, {"Yardstick", "94.99999"}, {"Yardstick", "105.0001"}},
       none,
       {"G 1;", "G 1;", "", ""},
       2},
      {"unset upper bound has no limit",
       "Yardstick",
       "100",
       "",
       {{"Yardstick", "100"}, {"Yardstick", "180"}, {"Yardstick", "99"}},
       none,
       {"G 1;", "G 1;", ""},
       2},
      {"no yardstick: taken out",
       "Yardstick",
       "",
       "",
       {{"", "", "G 1;G 2;"}, {"Yardstick", "100", "G 2;"}},
       none,
       {"G 2;", "G 2;G 1;"},
       2},
      {"kept in without unassigning",
       "Yardstick",
       "",
       "",
       {{"", "", "G 1;"}},
       [](AssignmentOptions& o) { o.unassign = UnassignChoice::None; },
       {"G 1;"},
       0},
      {"DH bounds unset: nobody", "DH", "", "", {{"Dansk-TOT", "1.0"}}, none, {""}, 0},
      {"DH tot below 5", "DH", "0.9", "1.2", {{"Dansk-TOT", "1.0"}, {"Dansk-TOD", "1.0"}}, none, {"G 1;", ""}, 1},
      {"DH tod from 5", "DH", "500", "700", {{"Dansk-TOD", "600"}, {"Dansk-TOT", "600"}}, none, {"G 1;", ""}, 1},
      {"alone: not into a second group",
       "Yardstick",
       "",
       "",
       {{"Yardstick", "100", "G 2;"}, {"Yardstick", "100"}, {"Yardstick", "100", "G 1;"}},
       [](AssignmentOptions& o) { o.assign = AssignChoice::OnlyUngrouped; },
       {"G 2;", "G 1;", "G 1;"},
       1},
      {"boat type in any case",
       "Class",
       "",
       "",
       {{"Bootsklasse", "Laser Radial"}, {"Bootsklasse", "Opti"}},
       [](AssignmentOptions& o) { o.boatType = QStringLiteral(" laser "); },
       {"G 1;", ""},
       1},
      {"club number or abbreviation",
       "Class",
       "",
       "",
       {{"Club", "12"}, {"Club", "YC12"}, {"Club", "77"}},
       [](AssignmentOptions& o) { o.club = QStringLiteral("yc"); },
       {"G 1;", "G 1;", ""},
       2},
  };
  for (const AssignCase& c : cases) {
    SCOPED_TRACE(c.name);
    RegattaBuilder regatta(1);
    // G 2 always exists so that cases can start boats in a second group that the run must leave
    // alone.
    regatta.group(QStringLiteral("G 1"), c.method).group(QStringLiteral("G 2"), QStringLiteral("Yardstick"));
    regatta.set(u"G 1", u"grenzeLo", 0, 0, c.low).set(u"G 1", u"grenzeHi", 0, 0, c.high);
    for (std::size_t i = 0; i < c.boats.size(); ++i) {
      const QString id = QStringLiteral("M %1").arg(i + 1);
      regatta.entry(id, QString::number(i + 1), c.boats[i].groups);
      if (!c.boats[i].key.isEmpty()) {
        regatta.set(id, c.boats[i].key, 0, 0, c.boats[i].value);
      }
      // For class groups entry 1 alone gets ClubKz "YC", so the club case finds it by abbreviation
      // and entry 2 by its Club value "YC12".
      if (c.method == u"Class") {
        regatta.set(id, u"ClubKz", 0, 0, i == 0 ? QStringLiteral("YC") : QString());
      }
    }
    AssignmentOptions options;
    options.group = QStringLiteral("G 1");
    c.options(options);
    RecordingReporter reporter;
    ScriptedQuestioner questioner;
    const AssignmentRun run = RunAssignment(regatta.store(), options, reporter, questioner);
    EXPECT_EQ(run.outcome, AssignmentOutcome::Done);
    EXPECT_EQ(run.changed, c.changed);
    for (std::size_t i = 0; i < c.boats.size(); ++i) {
      EXPECT_EQ(groupsOf(regatta.store(), QStringLiteral("M %1").arg(i + 1)), c.expected[i]) << i + 1;
    }
    // The log ends with the count of entries searched.
    EXPECT_EQ(run.log.last(), QStringLiteral("Process completed.(Searched in %1 yachts)").arg(c.boats.size()));

    // A second run with the same options must change nothing. No case reaches a question, because
    // the class cases always give a boat type or a club.
    const AssignmentRun again = RunAssignment(regatta.store(), options, reporter, questioner);
    EXPECT_EQ(again.changed, 0) << "a rerun changes nothing";
    EXPECT_TRUE(questioner.asked.isEmpty());
  }
}

// All four boats have gp 600 inside G 1's 500–700. IMS1.1 counts as ORCint and ORC1.1 as ORC club.
// The club boat has no yacht type yet passes the cruiser filter ("CK"). Type matching ignores case
// ("racer").
TEST(GroupAssignment, OrcFiltersByCertificateAndRacerCruiser) {
  struct Case {
    const char* name;
    CertificateChoice certificate;
    RacerCruiserChoice racerCruiser;
    QString expected;  // which of the racer (R), cruiser (C) and club (K) boats end in the group
  };
  const std::vector<Case> cases = {
      {"any", CertificateChoice::Any, RacerCruiserChoice::Any, "RCK"},
      {"ORCint only", CertificateChoice::OrcInt, RacerCruiserChoice::Any, "RC"},
      {"ORC club only", CertificateChoice::OrcClub, RacerCruiserChoice::Any, "K"},
      {"cruisers", CertificateChoice::Any, RacerCruiserChoice::Cruiser, "CK"},
      {"racers", CertificateChoice::OrcInt, RacerCruiserChoice::Racer, "R"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RegattaBuilder regatta(1);
    regatta.group(QStringLiteral("G 1"), QStringLiteral("ORC"));
    regatta.set(u"G 1", u"grenzeLo", 0, 0, QStringLiteral("500")).set(u"G 1", u"grenzeHi", 0, 0, QStringLiteral("700"));
    const QStringList ids{QStringLiteral("M 1"), QStringLiteral("M 2"), QStringLiteral("M 3"), QStringLiteral("M 4")};
    const QStringList versions{QStringLiteral("IMS1.1"), QStringLiteral("IMS1.1"), QStringLiteral("ORC1.1"), {}};
    for (int i = 0; i < ids.size(); ++i) {
      regatta.entry(ids[i], QString::number(i + 1), {});
      regatta.set(ids[i], u"Imsbrief_Version", 0, 0, versions[i]).set(ids[i], u"Imsbrief_gp", 0, 0, u"600"_qs);
    }
    regatta.set(u"M 1", u"Imsbrief_YachtTyp", 0, 0, u"racer"_qs).set(u"M 2", u"Imsbrief_YachtTyp", 0, 0, u"Cruiser"_qs);
    AssignmentOptions options = optionsFor(u"G 1"_qs);
    options.certificate = c.certificate;
    options.racerCruiser = c.racerCruiser;
    RecordingReporter reporter;
    ScriptedQuestioner questioner;
    ASSERT_EQ(RunAssignment(regatta.store(), options, reporter, questioner).outcome, AssignmentOutcome::Done);
    QString in;
    for (int i = 0; i < 3; ++i) {
      // Builds, for example, "RC" from which of the first three boats ended up in G 1.
      if (!groupsOf(regatta.store(), ids[i]).isEmpty()) in += QStringLiteral("RCK")[i];
    }
    EXPECT_EQ(in, c.expected);
    // The boat without a certificate version never enters.
    EXPECT_TRUE(groupsOf(regatta.store(), ids[3]).isEmpty());
  }
}

TEST(GroupAssignment, ChecksQuestionAndCertificateErrorWriteNothing) {
  RegattaBuilder regatta(1);
  regatta.group(QStringLiteral("G 1"), QStringLiteral("Class")).group(QStringLiteral("G 2"), QStringLiteral("ORC"));
  regatta.entry(u"M 1"_qs, u"1"_qs, {}).entry(u"M 2"_qs, u"2"_qs, {});
  regatta.set(u"M 1", u"Imsbrief_Version", 0, 0, u"ORC1.1"_qs).set(u"M 1", u"Imsbrief_gp", 0, 0, u"600"_qs);
  regatta.set(u"M 2", u"Imsbrief_Version", 0, 0, u"ORC1.1"_qs).set(u"M 2", u"Imsbrief_gp", 0, 0, u"5"_qs);
  TData_RaceFile& store = regatta.store();
  RecordingReporter reporter;
  ScriptedQuestioner no;
  // Default options name no group, so the run stops with an error before looking at any boat.
  EXPECT_EQ(RunAssignment(store, {}, reporter, no).outcome, AssignmentOutcome::Stopped);
  EXPECT_EQ(reporter.errors, QStringList{u"Please select a class to assign to!"_qs});

  // A class group with no type or club would take every boat, so the run asks first; No stops it
  // with nothing written, and Yes adds both boats.
  EXPECT_EQ(RunAssignment(store, optionsFor(u"G 1"_qs), reporter, no).outcome, AssignmentOutcome::Stopped);
  EXPECT_EQ(no.asked, QStringList{u"This will assign all yachts to this class! Continue?"_qs});
  EXPECT_TRUE(groupsOf(store, u"M 1"_qs).isEmpty());
  ScriptedQuestioner yes({true});
  EXPECT_EQ(RunAssignment(store, optionsFor(u"G 1"_qs), reporter, yes).changed, 2);

  reporter.errors.clear();
  // M 2's gp of 5 makes the ORC run fail with an [E:501] error that names the boat. M 1, checked
  // before it, is not added to G 2 either.
  const AssignmentRun failed = RunAssignment(store, optionsFor(u"G 2"_qs), reporter, no);
  EXPECT_EQ(failed.outcome, AssignmentOutcome::Failed);
  ASSERT_EQ(reporter.errors.size(), 1);
  EXPECT_TRUE(reporter.errors[0].startsWith(u"[E:501]"_qs)) << reporter.errors[0].toStdString();
  EXPECT_TRUE(reporter.errors[0].contains(u"2"_qs));
  EXPECT_EQ(groupsOf(store, u"M 1"_qs), u"G 1;"_qs) << "the boat before the error is not assigned";
}

// Two yardstick boats and a class boat: the run would take one boat with
// results out and put the class boat, which starts ten minutes later, in.
TEST(GroupAssignment, PlanShowsWhatChangesAndRefusesAStartConflictInASailedRace) {
  // G 1 takes yardsticks up to 150, so M 1 (100) and M 3 (110) go in and M 2 (200 or 300) comes
  // out. M 1 also stays in G 2, which starts ten minutes later, so each of the two races holds a
  // start conflict for M 1.
  struct Case {
    const char* name;
    bool resultsInRace1;
    bool confirmed;
    AssignmentOutcome outcome;
  };
  const Case cases[] = {
      {"conflict in a race with results: refused", true, true, AssignmentOutcome::Refused},
      {"conflict only in races to come: asked, No", false, false, AssignmentOutcome::Stopped},
      {"conflict only in races to come: asked, Yes", false, true, AssignmentOutcome::Done},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RegattaBuilder regatta(2);
    regatta.master(u"Zentral_Gruppen", u"Y"_qs);
    regatta.group(u"G 1"_qs, u"Yardstick"_qs).group(u"G 2"_qs, u"Class"_qs, u"00:10:00"_qs);
    regatta.set(u"G 1", u"grenzeHi", 0, 0, u"150"_qs);
    regatta.entry(u"M 1"_qs, u"1"_qs, u"G 2;"_qs).set(u"M 1", u"Yardstick", 0, 0, u"100"_qs);
    regatta.entry(u"M 2"_qs, u"2"_qs, u"G 1;"_qs).set(u"M 2", u"Yardstick", 0, 0, u"200"_qs);
    regatta.entry(u"M 3"_qs, u"3"_qs, QString()).set(u"M 3", u"Yardstick", 0, 0, u"110"_qs);
    if (c.resultsInRace1) {
      // A finish time for M 2 in race 1 makes that race sailed, so taking M 2 out would touch
      // results.
      regatta.results(u"M 2"_qs, {u"11:00:00"_qs});
    } else {
      regatta.set(u"M 2", u"Yardstick", 0, 0, u"300"_qs);
    }
    TData_RaceFile& store = regatta.store();
    const QString sail1 = store.Getkey(u"M 1", u"Nat+Segelnr");
    const QString sail2 = store.Getkey(u"M 2", u"Nat+Segelnr");
    const QString sail3 = store.Getkey(u"M 3", u"Nat+Segelnr");

    const AssignmentPlan plan = PlanAssignment(store, optionsFor(u"G 1"_qs));
    EXPECT_EQ(plan.boatsIn, (QStringList{sail1, sail3}));
    EXPECT_EQ(plan.boatsOut, QStringList{sail2});
    EXPECT_EQ(plan.withResults, c.resultsInRace1 ? QStringList{sail2} : QStringList());
    ASSERT_EQ(plan.conflicts.size(), 2U) << "one a race, for the class boat only";
    for (const StartConflict& conflict : plan.conflicts) {
      EXPECT_EQ(conflict.sail, sail1);
      EXPECT_EQ(conflict.first, u"Gruppe G 1[00:00:00]"_qs);
      EXPECT_EQ(conflict.second, u"Gruppe G 2[00:10:00]"_qs);
      // A conflict is sailed only in race 1 and only when that race has results; one sailed
      // conflict makes the plan refused.
      EXPECT_EQ(conflict.sailed, c.resultsInRace1 && conflict.race == 1) << conflict.race;
    }
    EXPECT_EQ(plan.refused(), c.resultsInRace1);

    RecordingReporter reporter;
    ScriptedQuestioner questioner;
    int shown = 0;
    // The last argument receives the plan and its return value confirms the run. A refused plan
    // never reaches it.
    const AssignmentRun run =
        RunAssignment(store, optionsFor(u"G 1"_qs), reporter, questioner, [&](const AssignmentPlan& asked) {
          ++shown;
          EXPECT_EQ(asked.boatsIn.size(), 2);
          return c.confirmed;
        });
    EXPECT_EQ(run.outcome, c.outcome);
    EXPECT_EQ(shown, c.resultsInRace1 ? 0 : 1) << "a refused run asks nothing";
    const bool written = c.outcome == AssignmentOutcome::Done;
    // Only a completed run writes: M 1 gains G 1 after G 2 and M 2 loses G 1.
    EXPECT_EQ(groupsOf(store, u"M 1"_qs), written ? u"G 2;G 1;"_qs : u"G 2;"_qs);
    EXPECT_EQ(groupsOf(store, u"M 2"_qs), written ? QString() : u"G 1;"_qs);
    EXPECT_EQ(run.log.size() > 1, written) << "the log is the run's only when it ran";
  }
}

// An empty bound shows as "<all>". For DH, an upper bound below 5 labels the range "DH tot" and a
// lower bound from 5 "DH tod", matching the assignment's choice of rating. With neither bound set
// there is no label, and class groups have none.
TEST(GroupAssignment, LabelsBoundsAndVisibility) {
  EXPECT_EQ(BoundBoxText(u"95"_qs), u"95"_qs);
  EXPECT_EQ(BoundBoxText(QString()), u"<all>"_qs);
  EXPECT_EQ(BoundBoxText(u"<all>"_qs), u"<all>"_qs);
  EXPECT_EQ(RangeLabel(u"DH"_qs, {-1, 4.9f}, RatingChoice::Gph), u"DH tot"_qs);
  EXPECT_EQ(RangeLabel(u"DH"_qs, {5, -1}, RatingChoice::Gph), u"DH tod"_qs);
  EXPECT_EQ(RangeLabel(u"DH"_qs, {-1, -1}, RatingChoice::Gph), QString());
  EXPECT_EQ(RangeLabel(u"IMS"_qs, {}, RatingChoice::Cdl), u"CDL (ORCint)"_qs);
  EXPECT_EQ(RangeLabel(u"B.A.Z."_qs, {}, RatingChoice::Gph), u"B,A.Z."_qs);
  EXPECT_EQ(RangeLabel(u"Class"_qs, {}, RatingChoice::Gph), QString());
  const AssignmentVisibility orcClub = VisibilityFor(u"ORC"_qs, CertificateChoice::OrcClub);
  EXPECT_TRUE(orcClub.range && orcClub.certificate && orcClub.ratingChoice);
  EXPECT_FALSE(orcClub.racerCruiser);
  EXPECT_TRUE(VisibilityFor(u"IMS"_qs, CertificateChoice::Any).racerCruiser);
  const AssignmentVisibility pickUp = VisibilityFor(u"PickUp"_qs, CertificateChoice::Any);
  EXPECT_FALSE(pickUp.range || pickUp.certificate || pickUp.racerCruiser);
}

// ---- Fleet split ----

TEST(FleetSplit, DealsZigzagLoopAndGoldSilver) {
  struct Case {
    SplitSource source;
    SplitOrder order;
    int groups;
    int gold;
  };
  std::vector<Case> cases;
  for (int k = 2; k <= 6; ++k) {
    cases.push_back({SplitSource::EntryList, SplitOrder::ZigZag, k, 0});
    cases.push_back({SplitSource::SeriesResult, SplitOrder::Loop, k, 0});
  }
  cases.push_back({SplitSource::GoldSilver, SplitOrder::ZigZag, 2, 4});
  cases.push_back({SplitSource::GoldSilver, SplitOrder::Loop, 2, 50});
  for (const Case& c : cases) {
    for (const int boats : {7, 12, 100}) {
      for (const bool cleanUp : {true, false}) {
        SCOPED_TRACE(QStringLiteral("k %1 gold %2 order %3 boats %4 clean-up %5")
                         .arg(c.groups)
                         .arg(c.gold)
                         .arg(static_cast<int>(c.order))
                         .arg(boats)
                         .arg(cleanUp)
                         .toStdString());
        RegattaBuilder regatta(1);
        // The targets are G 2 to G k+1, so the second target is always G 3, which every boat
        // already holds, and G 9 is never a target.
        FleetSplitOptions options{c.source, c.order, {}, c.gold};
        for (int n = 1; n <= c.groups; ++n) {
          options.targets.append(QStringLiteral("G %1").arg(n + 1));
        }
        QStringList source;
        for (int i = 1; i <= boats; ++i) {
          source.append(QStringLiteral("M %1").arg(i));
          // Every boat sails in G 1 and was in the second target before; boat 1 also in G 9.
          regatta.entry(source.last(), QString::number(i), i == 1 ? u"G 1;G 3;G 9;"_qs : u"G 1;G 3;"_qs);
        }
        ASSERT_FALSE(FleetSplitProblem(boats, options));
        SplitFleet(regatta.store(), source, options, cleanUp);
        for (int i = 0; i < boats; ++i) {
          int expected = 0;
          // Gold/silver puts the first gold boats into target 1 and the rest into target 2; with
          // gold 50, all 7 or 12 boats go into target 1.
          if (c.source == SplitSource::GoldSilver) {
            expected = i < c.gold ? 1 : 2;
          } else if (c.order == SplitOrder::ZigZag) {
            // ZigZag deals round in a circle: for k = 3 the boats go to targets 1,2,3,1,2,3.
            expected = i % c.groups + 1;
          } else {
            // Loop deals back and forth: for k = 3, i = 0..5 gives turn 0..5 and targets
            // 1,2,3,3,2,1.
            const int turn = i % (2 * c.groups);
            expected = turn < c.groups ? turn + 1 : 2 * c.groups - turn;
          }
          const QString target = options.targets[expected - 1];
          QString want = (i == 0 ? u"G 1;G 3;G 9;"_qs : u"G 1;G 3;"_qs);
          // Clean-up takes every target out of the old lists, here only G 3. G 1 and G 9 stay, and
          // the dealt target is appended unless the list already holds it.
          if (cleanUp) {
            want.remove(u"G 3;"_qs);
          }
          if (!want.contains(target + u';')) {
            want += target + u';';
          }
          EXPECT_EQ(groupsOf(regatta.store(), source[i]), want) << "boat " << i + 1;
        }
      }
    }
  }
}

// With no boats the message names the list to make first, which is the result list for
// gold/silver; an empty second target is reported as "Gruppe2 ist nicht belegt".
TEST(FleetSplit, ChecksSourceAndTargetsAndLogsEachRow) {
  FleetSplitOptions options{SplitSource::EntryList, SplitOrder::ZigZag, {u"G 1"_qs, QString(), u"G 3"_qs}, 0};
  EXPECT_EQ(GermanText(*FleetSplitProblem(0, options)), u"Bitte zuerste eine Meldeliste erzeugen!"_qs);
  EXPECT_EQ(GermanText(*FleetSplitProblem(5, options)), u"Gruppe2 ist nicht belegt"_qs);
  options.source = SplitSource::GoldSilver;
  EXPECT_EQ(GermanText(*FleetSplitProblem(0, options)), u"Bitte zuerste eine Ergebnisliste erzeugen!"_qs);
  EXPECT_EQ(GermanText(*FleetSplitProblem(5, options)), u"Gruppe2 ist nicht belegt"_qs);

  RegattaBuilder regatta(1);
  regatta.entry(u"M 1"_qs, u"7"_qs, u"G 2;G 7;"_qs).set(u"M 1", u"Steuermann", 0, 0, u"Anna"_qs);
  const FleetSplitOptions split{SplitSource::EntryList, SplitOrder::ZigZag, {u"G 3"_qs, u"G 2"_qs}, 0};
  // The first boat gets target 1, G 3. Clean-up removes G 2 as a target and keeps G 7. The log
  // line shows the new list and "g:1/2" for target 1 of 2.
  const QStringList log = SplitFleet(regatta.store(), {u"M 1"_qs}, split, true);
  EXPECT_EQ(groupsOf(regatta.store(), u"M 1"_qs), u"G 7;G 3;"_qs);
  EXPECT_EQ(log, QStringList{u"ID:M 1 Segelnr: 7 Name: Anna; helpstr:G 7;G 3;; g:1/2; IDgr:G 3"_qs});
}

// The page is hidden until "StammdatenDataGruppensegeln" is "Y". The group count is kept within 2
// to 6, so 9 gives 6, and gold/silver always takes two groups, shows the gold field and hides the
// order. Only the entry list shows the sort.
TEST(FleetSplit, PageFollowsTheSwitchTheSourceAndTheCount) {
  RegattaBuilder regatta(1);
  regatta.group(u"G 1"_qs, u"Class"_qs).group(u"G 2"_qs, u"Class"_qs);
  EXPECT_FALSE(FleetSplitPageOf(regatta.store(), SplitSource::EntryList, 2, {}).shown);
  regatta.set(u"STAMMDATEN", u"StammdatenDataGruppensegeln", 0, 0, u"Y"_qs);
  struct Case {
    const char* name;
    SplitSource source;
    int count;
    int groups;
    bool gold, order, sort;
  };
  const Case cases[] = {
      {"entry list", SplitSource::EntryList, 4, 4, false, true, true},
      {"result", SplitSource::SeriesResult, 6, 6, false, true, false},
      {"gold and silver take two", SplitSource::GoldSilver, 5, 2, true, false, false},
      {"count kept within 2 to 6", SplitSource::EntryList, 9, 6, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const FleetSplitPage page = FleetSplitPageOf(regatta.store(), c.source, c.count, u"Segelnr"_qs);
    EXPECT_TRUE(page.shown);
    EXPECT_EQ(page.groupCount, c.groups);
    EXPECT_EQ(page.goldShown, c.gold);
    EXPECT_EQ(page.orderShown, c.order);
    EXPECT_EQ(page.sortShown, c.sort);
    EXPECT_EQ(page.sortLabel, u"Sort:  Segelnr"_qs);
  }
  EXPECT_EQ(FleetSplitGroupItems(regatta.store()), (QStringList{u"G 1;Gruppe G 1"_qs, u"G 2;Gruppe G 2"_qs}));
}

// ---- Pick-up sources ----

TEST(PickUpChoices, OffersReleasedGroupsButNotItselfAndStoresTheChecks) {
  RegattaBuilder regatta(2);
  regatta.group(u"G 1"_qs, u"Yardstick"_qs).group(u"G 2"_qs, u"PickUp"_qs).group(u"G 3"_qs, u"PickUp"_qs);
  regatta.group(u"G 4"_qs, u"Yardstick"_qs);
  for (const QString& group : {u"G 1"_qs, u"G 2"_qs, u"G 3"_qs, u"G 4"_qs}) {
    regatta.set(group, u"freigabe", 1, 0, u"Y"_qs).set(group, u"freigabe", 2, 0, group == u"G 4" ? u"N"_qs : u"Y"_qs);
  }
  regatta.set(u"G 2", u"PickUp_Spez_GroupsToPick", 2, 0, u"G 4;G 1;"_qs);
  TData_RaceFile& store = regatta.store();
  EXPECT_EQ(PickUpGroupItems(store), (QStringList{u"G 2; Gruppe G 2"_qs, u"G 3; Gruppe G 3"_qs}));
  EXPECT_TRUE(PickUpRaces(store, {}, Language::German).empty());

  const std::vector<PickUpRace> races = PickUpRaces(store, u"G 2"_qs, Language::German);
  ASSERT_EQ(races.size(), 2U);
  QStringList offered;
  for (const PickUpSource& source : races[1].sources) {
    offered.append(source.text + (source.checked ? u" x"_qs : QString()));
  }
  EXPECT_EQ(offered, (QStringList{u"G 1; Gruppe G 1 x"_qs, u"G 3; Gruppe G 3"_qs}));
  EXPECT_EQ(races[0].sources.size(), 3U);
  EXPECT_FALSE(races[0].header.isEmpty());

  // Stored as a ';'-terminated list, and an empty choice clears the value.
  StorePickUpSources(store, u"G 2"_qs, 2, {u"G 1"_qs, u"G 3"_qs});
  EXPECT_EQ(store.Getkey(u"G 2", u"PickUp_Spez_GroupsToPick", 2, 0), u"G 1;G 3;"_qs);
  StorePickUpSources(store, u"G 2"_qs, 2, {});
  EXPECT_EQ(store.Getkey(u"G 2", u"PickUp_Spez_GroupsToPick", 2, 0), QString());
}

// A race count edited by hand beyond what a regatta holds lists the races
// the store holds, not one per number counted (2147483647 would never end).
TEST(PickUpChoices, AHandEditedRaceCountListsOnlyTheRacesTheStoreHolds) {
  RegattaBuilder regatta(2);
  regatta.group(u"G 1"_qs, u"PickUp"_qs);
  for (const QString& count : {u"40"_qs, u"2147483647"_qs}) {
    SCOPED_TRACE(count.toStdString());
    regatta.master(u"anzahl_wettfahrten", count);
    EXPECT_EQ(PickUpRaces(regatta.store(), u"G 1"_qs, Language::German).size(), std::size_t{kMaxRaceCount});
  }
}

}  // namespace
}  // namespace trg::core
