// The engine decodes the values it reads for every boat and race once, from
// the stored text, for speed; what it decodes must be exactly what `Getkey`
// reads, for every key, in every form a file may hold it.
#include "core/scoring/entry_snapshot.h"
#include "core/scoring/scoring_data.h"
#include "core/scoring/series_calculation.h"
#include "core/store/master_data.h"
#include "core/store/race_file_lists.h"

#include "support/recording_services.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace trg::core {
namespace {

// "M 1" holds every key the snapshot decodes, in the forms hand-edited and
// older files hold them: blanks around items, empty items, second items,
// lower-case key names, races past the last decoded one (40). "M 2" holds
// none of them, so only the catalogue defaults are read.
const QByteArray kRegatta =
    "[STAMMDATEN]\r\nanzahl_wettfahrten=40\r\n"
    "Zentral_EintaegigeWf=\xFFY\xFF N \xFF\xFFy\r\nZentral_Tonnenwertung=\xFF\xFFY\r\n"
    "Zentral_RaceDiscardable=\xFFN\r\nwettfahrtpunktefak=\xFF"
    "1\xFF"
    "2.5\xFF \r\n"
    "wettfahrtstart=\xFF"
    "10:00:00\xFF"
    "2026-06-01 11:00:00\r\nKanguruhStart=\xFF\xFF\xFFY\r\n"
    "fixDNFpoints=\xFF\xFF"
    "7\r\nAssumeA9ifNotScored=Y\r\nZentral_Gruppen=Y\r\nwertungssystem=Low Point\r\n"
    "DNFbetterDNS=N\r\nDNCA9=Y\r\nWertungZLC_PointsDNF=3\r\nWertungZLC_PointsDSQ=\r\n\r\n"
    "[M 1]\r\nSegelNr=1\r\n"
    "Zielzeit=\xFF"
    "12:00:00\xFF\xFF 13:05:10 \xFE"
    "x\xFF"
    "2026-06-01 14:00:01"
    "\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF"
    "\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF"
    "15:00:00\r\n"
    "status=\xFF\xFF"
    "DNF\xFF"
    "dsq\xFE"
    "1\r\nZielplatz=\xFF"
    "3\xFF"
    "1\r\nZeitkorr=\xFF"
    "-00:00:30\r\n"
    "TonnenBisZumZiel=\xFF\xFF"
    "2\r\nStreichenErlaubt=\xFFN\r\nSCP-Count=\xFF"
    "1\r\nSCP-PlacesPercentage=\xFF"
    "20\r\n"
    "ZFP-Count=\xFF\xFF"
    "2\r\nZFP-PlacesPercentage=\xFF\xFF"
    "10\r\nRDG-Type=\xFF"
    "b\r\nRDGc-Points=\xFF"
    "4.5\r\n"
    "DPI-Points=\xFF\xFF"
    "2\r\nYardstick=105\xFF"
    "110\xFE"
    "112\r\n\r\n"
    "[M 2]\r\nSegelNr=2\r\n\r\n"
    "[Counter]\r\nMeldungen=2\r\n\r\n"
    "[FormatConversions]\r\nClassAndParticipationAssignments=DONE\r\nCertificatesIMSORCunificationV2=DONE\r\n\r\n";

// Writes the raw bytes to a temporary file and opens it detached, so each test reads the same
// file. The ASSERT ends the test at once if the file does not open.
class DecodedValues : public ::testing::Test {
 protected:
  void SetUp() override {
    folder.write(QStringLiteral("r.trg"), kRegatta);
    // Problems met while opening go to `reporter`. A null store means the file could not be read,
    // and the ASSERT below stops there.
    store = TData_RaceFile::openDetached(folder.path(QStringLiteral("r.trg")), reporter).store;
    ASSERT_TRUE(store);
  }
  test::TempFolder folder;
  test::RecordingReporter reporter;
  std::unique_ptr<TData_RaceFile> store;
};

// The snapshot must agree with Getkey for every combination of entry, EntryKey, race 0 to 41 and
// second index 0 to 2. That covers reads at index 0, reads past the races the file declares, and
// second items, which the header describes the file as holding. M 2 holds none of the keys, so its
// reads compare the defaults on both sides.
TEST_F(DecodedValues, EntryValuesAreWhatGetkeyReads) {
  for (const QString& id : {QStringLiteral("M 1"), QStringLiteral("M 2")}) {
    const EntrySnapshot snapshot(*store, id, 0);
    // Walks the keys by number up to EntryKey::Count, so every enumerator before Count is
    // compared. A key added to the enum is covered without changing the test.
    for (int k = 0; k < static_cast<int>(EntryKey::Count); ++k) {
      const auto key = static_cast<EntryKey>(k);
      for (int race = 0; race <= 41; ++race) {
        for (int idx2 = 0; idx2 <= 2; ++idx2) {
          SCOPED_TRACE((id + u' ' + EntryKeyName(key).toString() + QStringLiteral(" at %1, %2").arg(race).arg(idx2))
                           .toStdString());
          // The key name given to Getkey is the same text EntryKeyName returns. A decoded value
          // filed under the wrong enumerator therefore shows up as a mismatch here.
          EXPECT_EQ(snapshot.value(key, race, idx2), store->Getkey(id, EntryKeyName(key), race, idx2));
        }
      }
    }
  }
}

TEST_F(DecodedValues, RaceSettingsAreWhatGetkeyReads) {
  // Pairs a member of RaceSettingTexts with the master-data key it must equal. `ofTheRace` picks
  // the index Getkey reads: the race itself, or 0 for a setting of the whole regatta.
  struct Field {
    QString RaceSettingTexts::*member;
    QStringView key;
    bool ofTheRace;
  };
  const Field fields[] = {
      {&RaceSettingTexts::oneDay, u"Zentral_EintaegigeWf", true},
      {&RaceSettingTexts::markScoring, u"Zentral_Tonnenwertung", true},
      {&RaceSettingTexts::discardable, u"Zentral_RaceDiscardable", true},
      {&RaceSettingTexts::pointsFactor, u"wettfahrtpunktefak", true},
      {&RaceSettingTexts::start, u"wettfahrtstart", true},
      {&RaceSettingTexts::pursuit, u"KanguruhStart", true},
      {&RaceSettingTexts::fixedDnfPoints, u"fixDNFpoints", true},
      {&RaceSettingTexts::assumeA9, u"AssumeA9ifNotScored", false},
      {&RaceSettingTexts::startGroups, u"Zentral_Gruppen", false},
      {&RaceSettingTexts::pointSystem, u"wertungssystem", false},
      {&RaceSettingTexts::dnfBetterDns, u"DNFbetterDNS", false},
      {&RaceSettingTexts::dncA9, u"DNCA9", false},
      {&RaceSettingTexts::zlcDnfPoints, u"WertungZLC_PointsDNF", false},
      {&RaceSettingTexts::zlcDsqPoints, u"WertungZLC_PointsDSQ", false},
  };
  // One ScoringData serves all five races. raceSettings is asked for each race in turn, and the
  // returned reference is read before the next call.
  ScoringData data(*store);
  for (int race = 1; race <= 5; ++race) {
    const RaceSettingTexts& settings = data.raceSettings(race);
    for (const Field& field : fields) {
      SCOPED_TRACE((field.key.toString() + QStringLiteral(" in race %1").arg(race)).toStdString());
      // A regatta-wide key is read at index 0, so it must give the same text in every race from 1
      // to 5.
      EXPECT_EQ(settings.*field.member, store->Getkey(kMasterDataSection, field.key, field.ofTheRace ? race : 0, 0));
    }
  }
}

// Groups that include others (G 4 includes itself and G 1, which includes
// G 3), entries assigned twice, to a group that is no section ("G 9"), to
// a text that a listing holds only as part of a group ("1"), participation
// lists that leave races out, equal sail numbers, and results made of
// blanks only.
const QByteArray kGroupedRegatta =
    "[STAMMDATEN]\r\nanzahl_wettfahrten=4\r\n\r\n"
    "[G 1]\r\nName=Eins\r\nincludes=1\xFFG 3\r\n\r\n"
    "[G 2]\r\nName=Zwei\r\n\r\n"
    "[G 3]\r\nName=Drei\r\n\r\n"
    "[G 4]\r\nName=Vier\r\nincludes=2\xFFG 4\xFFG 1\r\n\r\n"
    "[M 1]\r\nSegelNr=30\r\nClassesAssignedToYacht=G 1;\r\nZielzeit=\xFF"
    "12:00:00\r\n\r\n"
    "[M 2]\r\nSegelNr=4\r\nClassesAssignedToYacht=G 3;G 2;\r\n"
    "ParticipationsOfYacht=\xFE\xFE\xFE\xFEN\xFFG 3\xFEN\xFEY\xFEN\r\nStatus=\xFF\xFF"
    "DNF\r\n\r\n"
    "[M 3]\r\nSegelNr=4\r\nClassesAssignedToYacht=1;\r\nZielplatz=\xFF\xFF\xFF  \r\n\r\n"
    "[M 4]\r\nSegelNr=17\r\nClassesAssignedToYacht=G 2;G 2;\r\n"
    "ParticipationsOfYacht=\xFFG 2\xFFG 2\xFEN\r\nStatus=\xFF\xFF\xFF\xFF \r\n"
    "Zielplatz=\xFF\xFF\xFF\xFF"
    "2\r\n\r\n"
    "[M 5]\r\nSegelNr=5\r\nZielzeit=\xFF"
    "13:00:00\r\n\r\n"
    "[M 10]\r\nSegelNr=4\r\nClassesAssignedToYacht=G 4;\r\n\r\n"
    "[M 6]\r\nSegelNr=6\r\nClassesAssignedToYacht=G 9;\r\nZielplatz=\xFF\xFF"
    "1\r\n\r\n"
    "[Counter]\r\nMeldungen=10\r\n\r\n"
    "[FormatConversions]\r\nClassAndParticipationAssignments=DONE\r\nCertificatesIMSORCunificationV2=DONE\r\n\r\n";

// Reuses the fixture's folder, reporter and store but opens kGroupedRegatta in their place. This
// override replaces the base SetUp, so only the grouped file is opened.
class DecodedGroups : public DecodedValues {
 protected:
  void SetUp() override {
    folder.write(QStringLiteral("g.trg"), kGroupedRegatta);
    store = TData_RaceFile::openDetached(folder.path(QStringLiteral("g.trg")), reporter).store;
    ASSERT_TRUE(store);
  }
  // Alongside the groups that exist, the list holds an empty group text, "G 9", which an entry
  // names but which has no section, and "G 99", which nothing names.
  const QStringList groups = {QString(), u"G 1"_qs, u"G 2"_qs, u"G 3"_qs, u"G 4"_qs, u"G 9"_qs, u"G 99"_qs};
};

// For each group, race text and sort key, the decoded entry list must hold the same ids in the
// same order as TData_Meldeliste::GetMeldeliste. This covers the included groups, the double
// assignments and the equal sail numbers the file sets up.
TEST_F(DecodedGroups, GroupListsAreTheEntryLists) {
  ScoringData data(*store);
  for (const QString& group : groups) {
    for (const QString& races : {QString(), u"1"_qs, u"2"_qs, u"1-4"_qs, u"3,4"_qs}) {
      for (const QString& sortKey : {QString(), u"SegelNr"_qs, u"Nat+Segelnr"_qs}) {
        SCOPED_TRACE(("group '" + group + "' races '" + races + "' sorted by '" + sortKey + "'").toStdString());
        // A new list for each combination, so no ids from an earlier GetMeldeliste call can carry
        // over into this comparison.
        TData_Meldeliste list(*store);
        list.GetMeldeliste(group, races, {}, {}, false, sortKey, 0, 0);
        QStringList ids;
        for (const EntrySnapshot* entry : data.entries(group, races, sortKey).entries()) {
          ids.append(entry->id());
        }
        EXPECT_EQ(ids, list.ids());
      }
    }
  }
}

// Builds the expected races in ascending order. A race counts when any entry that GetMeldeliste
// lists for that single race has a result by HasRaceResult. racesSailedSoFar must return exactly
// this list for each group.
TEST_F(DecodedGroups, RacesSailedSoFarAreThoseWithAResultInTheList) {
  ScoringData data(*store);
  for (const QString& group : groups) {
    SCOPED_TRACE(("group '" + group + "'").toStdString());
    Twettfahrtenliste expected;
    for (int race = 1; race <= store->AnzWf(); ++race) {
      TData_Meldeliste list(*store);
      list.GetMeldeliste(group, QString::number(race), {}, {}, false, {}, 0, 0);
      // Results made only of blanks are in the file, so whether HasRaceResult counts them decides
      // which races appear on both sides.
      if (std::any_of(list.ids().begin(), list.ids().end(),
                      [&](const QString& id) { return HasRaceResult(*store, id, race); })) {
        expected.push_back(race);
      }
    }
    EXPECT_EQ(data.racesSailedSoFar(group), expected);
  }
}

}  // namespace
}  // namespace trg::core
