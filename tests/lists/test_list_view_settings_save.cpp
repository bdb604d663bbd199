// Keeping the list window's settings: what it saves comes back on the next
// load, the list saved last is the one the window opens with, what no file
// keeps survives the window's reload, memo lines survive, and the selection
// panel offers what the regatta allows.
#include "core/lists/list_groups.h"
#include "core/lists/list_options.h"
#include "core/lists/list_selection.h"
#include "core/lists/list_view_settings_save.h"

#include "list_test_support.h"

namespace trg::core {
namespace {

// A regatta of three races with two groups, stored so that it can be changed.
class SavedSettings : public ::testing::Test {
 protected:
  // Writes an empty r.trg and opens it detached, then sets three races, the two switches and two
  // Yardstick groups. If opening fails, ASSERT_NE ends SetUp and the test body does not run
  // against a null store.
  void SetUp() override {
    folder.write(QStringLiteral("r.trg"), QByteArray());
    store = TData_RaceFile::openDetached(folder.path(QStringLiteral("r.trg")), reporter).store;
    ASSERT_NE(store, nullptr);
    set(u"anzahl_wettfahrten", QStringLiteral("3"));
    set(u"Zentral_Jahrgang", QStringLiteral("Y"));
    set(u"Zentral_YSZFunktionen", QStringLiteral("Y"));
    for (const QString& id : {QStringLiteral("G 1"), QStringLiteral("G 2")}) {
      // Each group is named "Gruppe " plus its id, which later appears in the text about groups
      // not offered.
      store->Setkey(id, u"Name", 0, 0, QStringLiteral("Gruppe ") + id);
      store->Setkey(id, u"Wertungsart", 0, 0, QStringLiteral("Yardstick"));
    }
  }
  // Writes one STAMMDATEN value at row 0, column 0.
  void set(QStringView key, const QString& value) { store->Setkey(u"STAMMDATEN", key, 0, 0, value); }

  // Members are destroyed in reverse order, so the store goes before the reporter and the folder.
  test::TempFolder folder;
  test::RecordingReporter reporter;
  std::unique_ptr<TData_RaceFile> store;
};

TEST_F(SavedSettings, WhatIsSavedComesBackOnTheNextLoad) {
  IniDocument ini;
  ListViewSettings saved = LoadListViewSettings(*store, ini, ListKind::Gesamtergebnis, EmptySlot::KeepsDefault);
  saved.grouping = Grouping::Wertungsgruppen;
  saved.selectedGroups = {QStringLiteral("G 2")};
  saved.race = 3;
  saved.races = QStringLiteral("1-2");
  saved.discards = 1;
  saved.fields.club = false;
  saved.fields.steuermann = true;
  saved.fields.jahrgang = true;
  saved.fields.placesStacked = true;
  saved.fields.freeFields[2] = QStringLiteral("Kategorie");
  saved.page.memo = true;
  saved.page.landscape = true;
  saved.page.gitter = true;
  saved.page.color2 = 11;
  saved.page.fontBig = 4;
  saved.page.charset = QStringLiteral("UTF-8");
  saved.page.listenname = 3;
  saved.page.pageBreakPerGroup = true;
  saved.protocol.wetter = true;
  saved.protocol.letzter = false;
  // Saving writes both trg.ini (ini) and the regatta's slots (store). Everything below is read
  // back from those two alone.
  SaveListViewSettings(saved, ini, *store);

  // The window unticks boxes whose slots are empty: all of them were written.
  const ListViewSettings loaded = LoadListViewSettings(*store, ini, ListKind::Gesamtergebnis, EmptySlot::Unchecks);
  EXPECT_EQ(loaded.grouping, Grouping::Wertungsgruppen);
  EXPECT_EQ(loaded.selectedGroups, QStringList{QStringLiteral("G 2")});
  EXPECT_EQ(loaded.race, 3);
  EXPECT_EQ(loaded.races, u"1-2"_qs);
  EXPECT_EQ(loaded.discards, 1);
  EXPECT_FALSE(loaded.fields.club);
  EXPECT_TRUE(loaded.fields.steuermann);
  EXPECT_TRUE(loaded.fields.jahrgang);
  // Boat name and points were never changed yet stay ticked under Unchecks, which shows their
  // default values were written to slots too.
  EXPECT_TRUE(loaded.fields.bootsname);
  EXPECT_TRUE(loaded.fields.punkte);
  EXPECT_TRUE(loaded.fields.placesStacked);
  EXPECT_FALSE(loaded.fields.timesStacked);
  EXPECT_EQ(loaded.fields.freeFields[2], u"Kategorie"_qs);
  EXPECT_TRUE(loaded.page.memo);
  EXPECT_TRUE(loaded.page.landscape);
  EXPECT_TRUE(loaded.page.gitter);
  EXPECT_EQ(loaded.page.color2, 11);
  EXPECT_EQ(loaded.page.fontBig, 4);
  EXPECT_EQ(loaded.page.charset, u"UTF-8"_qs);
  EXPECT_EQ(loaded.page.listenname, 3);
  EXPECT_TRUE(loaded.page.pageBreakPerGroup);
  EXPECT_TRUE(loaded.protocol.wetter);
  EXPECT_FALSE(loaded.protocol.letzter);
  // The save also records which list was saved: LastSavedListKind reads it back, and
  // Desktop/Aktuell names Default3, the section of the series result.
  EXPECT_EQ(LastSavedListKind(ini), ListKind::Gesamtergebnis);
  EXPECT_EQ(store->Getkey(u"STAMMDATEN", u"DiaDataSelectedClasses"), u"G 2;"_qs);
  // Column 1 of slot 8 marks groups by position, and G 2, the only one selected, sits at position
  // 1.
  EXPECT_EQ(store->Getkey(u"STAMMDATEN", u"DialogDataWerte", 8, 1), u"Y"_qs) << "group at position 1 checked";
  EXPECT_EQ(*ini.value(u"Desktop", u"Aktuell"), u"Default3"_qs);
  EXPECT_TRUE(reporter.errors.isEmpty()) << reporter.errors.join(u'\n').toStdString();
}

TEST_F(SavedSettings, WindowStartsAFreshRegattaWithTheUsefulPageAndLaterFollowsItsSlots) {
  IniDocument ini;
  // On a regatta with no saved slots the window selects every group and ticks the sailors' names,
  // club, points and place.
  ListViewSettings fresh = LoadWindowViewSettings(*store, ini);
  EXPECT_EQ(fresh.selectedGroups, (QStringList{u"G 1"_qs, u"G 2"_qs})) << "every group until the user chooses";
  EXPECT_TRUE(fresh.fields.steuermann) << "the sailors' names";
  EXPECT_TRUE(fresh.fields.club);
  EXPECT_TRUE(fresh.fields.punkte);
  EXPECT_TRUE(fresh.fields.platz);
  set(u"NumDiscards", QStringLiteral("1"));
  fresh = LoadWindowViewSettings(*store, ini);
  EXPECT_EQ(fresh.races, u"1-3"_qs) << "an empty race selection is every race";
  EXPECT_EQ(fresh.discards, 1);

  fresh.list = ListKind::Gesamtergebnis;
  SaveListViewSettings(fresh, ini, *store);
  // After a save the regatta counts as saved, so clearing slot 14, the club, unticks the club on
  // the next window load while points keep their saved slot.
  store->Setkey(u"STAMMDATEN", u"DialogDataWerte", 14, 0, QString());
  const ListViewSettings saved = LoadWindowViewSettings(*store, ini);
  EXPECT_EQ(saved.list, ListKind::Gesamtergebnis);
  EXPECT_FALSE(saved.fields.club) << "an empty slot of a regatta saved before unticks";
  EXPECT_TRUE(saved.fields.punkte);
}

TEST_F(SavedSettings, TheSeriesSaysWhichGroupsItDoesNotOfferAndWhy) {
  for (int race = 1; race <= 3; ++race) {
    // G 1 is released in all three races, G 2 in races 1 and 3 but not race 2.
    store->Setkey(u"G 1", u"freigabe", race, 0, QStringLiteral("Y"));
    store->Setkey(u"G 2", u"freigabe", race, 0, race == 2 ? QStringLiteral("N") : QStringLiteral("Y"));
  }
  ListViewSettings settings = LoadWindowViewSettings(*store, IniDocument());
  settings.list = ListKind::Gesamtergebnis;
  settings.races = QStringLiteral("1-3");
  // Only groups released in every selected race are offered, so for 1-3 only G 1 remains. The text
  // names the race range and each group left out, using the name from SetUp.
  ASSERT_EQ(ListGroupItems(*store, settings).size(), 1U);
  EXPECT_EQ(GroupsNotOfferedText(*store, settings),
            u"Nicht angeboten (nicht in jeder Wettfahrt 1-3 freigegeben): Gruppe G 2"_qs);
  // Races 1 and 3 leave out race 2, so both groups are offered and the text is empty.
  settings.races = QStringLiteral("1,3");
  EXPECT_EQ(GroupsNotOfferedText(*store, settings), QString()) << "both groups are offered";
}

TEST_F(SavedSettings, EntryListSortFeesAndKangarooInputsSurvive) {
  IniDocument ini;
  set(u"Zentral_Mannschaften", QStringLiteral("Y"));
  // Teams are switched on just before loading. With that switch on, sort index 9 of the entry list
  // reads back as the sort key Team.
  ListViewSettings saved = LoadListViewSettings(*store, ini, ListKind::Meldeliste, EmptySlot::KeepsDefault);
  saved.sortIndex = 9;
  saved.fields.bezahlt = true;
  saved.fields.kategorie = true;
  saved.kangarooInputs.duration = QStringLiteral("90");
  saved.kangarooInputs.zeroYardstick = QStringLiteral("115");
  saved.kangarooInputs.start = QStringLiteral("11:30:00");
  saved.kangarooInputs.keepZeroBoat = true;
  SaveListViewSettings(saved, ini, *store);

  const ListViewSettings loaded = LoadWindowViewSettings(*store, ini);
  EXPECT_EQ(loaded.list, ListKind::Meldeliste);
  EXPECT_EQ(loaded.sortIndex, 9);
  EXPECT_EQ(loaded.sortKey, u"Team"_qs);
  EXPECT_TRUE(loaded.fields.bezahlt);
  EXPECT_TRUE(loaded.fields.kategorie);
  // The late-entry box was never ticked and must not be turned on by its neighbours.
  EXPECT_FALSE(loaded.fields.nachmeldung);
  EXPECT_EQ(loaded.kangarooInputs.duration, u"90"_qs);
  EXPECT_EQ(loaded.kangarooInputs.zeroYardstick, u"115"_qs);
  EXPECT_EQ(loaded.kangarooInputs.start, u"11:30:00"_qs);
  EXPECT_TRUE(loaded.kangarooInputs.keepZeroBoat);
  // The kangaroo duration is kept twice, as KDauer in the Default section and in slot 73. The
  // Bezahlt box goes to slot 89.
  EXPECT_EQ(*ini.value(u"Default", u"KDauer"), u"90"_qs);
  EXPECT_EQ(store->Getkey(u"STAMMDATEN", u"DialogDataWerte", 73, 0), u"90"_qs);
  EXPECT_EQ(store->Getkey(u"STAMMDATEN", u"DialogDataWerte", 89, 0), u"Y"_qs) << "Bezahlt";
  // A bare "Default" in Default0/LastSaveString is the section of the entry list.
  EXPECT_EQ(*ini.value(u"Default0", u"LastSaveString"), u"Default"_qs);
}

TEST_F(SavedSettings, FleetSplitChoicesStartAtTheirDefaultsAndSurviveInSlots96To102) {
  IniDocument ini;
  ListViewSettings saved = LoadWindowViewSettings(*store, ini);
  // The seven fleet split choices start at -1, -1, -1, -1, 0, 0, 2.
  EXPECT_EQ(saved.fleetSplit, (FleetSplitChoices{-1, -1, -1, -1, 0, 0, 2}));
  saved.fleetSplit = {1, 0, -1, 1, 2, 1, 4};
  SaveListViewSettings(saved, ini, *store);

  EXPECT_EQ(LoadWindowViewSettings(*store, ini).fleetSplit, saved.fleetSplit);
  QStringList slots;
  // The choices fill slots 96 to 102 in order, one value each.
  for (int n = 96; n <= 102; ++n) {
    slots.append(store->Getkey(u"STAMMDATEN", u"DialogDataWerte", n, 0));
  }
  EXPECT_EQ(slots.join(u' '), u"1 0 -1 1 2 1 4"_qs);
  // trg.ini keeps GSBox1 and GSAnz as well, read back here as 1 and 4.
  EXPECT_EQ(*ini.value(u"Default", u"GSBox1"), u"1"_qs);
  EXPECT_EQ(*ini.value(u"Default", u"GSAnz"), u"4"_qs);
}

TEST(ListViewSettingsSave, TheListSavedLastIsNamedByItsSection) {
  const struct {
    const char* name;
    const char* ini;
    ListKind list;
  } cases[] = {
      {"nothing saved", "", ListKind::Meldeliste},
      {"entry list", "[Default0]\r\nLastSaveString=Default\r\n", ListKind::Meldeliste},
      {"handicap list", "[Default0]\r\nLastSaveString=Default4\r\n", ListKind::IMSHandicap},
      {"no such list", "[Default0]\r\nLastSaveString=Default9\r\n", ListKind::Meldeliste},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // No entry, or an unknown section number such as Default9, gives the entry list. Default4
    // gives the handicap list.
    EXPECT_EQ(LastSavedListKind(IniDocument::parse(QByteArray(c.ini))), c.list);
  }
}

// The window reloads what is stored each time it comes to the front; what
// neither file keeps must not fall back to its default meanwhile.
TEST(ListViewSettingsSave, ComingBackKeepsTheChoicesNoFileKeeps) {
  // stored stands for what the files hold, and shown starts as its copy with every bool option
  // flipped.
  const ListViewSettings stored;
  ListViewSettings shown;
  for (const ListOption& option : ListOptions()) {
    if (std::holds_alternative<bool>(option.fallback)) {
      // FlagOf yields an assignable flag for the option, so each bool option in shown ends up the
      // opposite of stored.
      FlagOf(shown, option) = !FlagOf(stored, option);
    }
  }
  shown.fields.normierungWert = 250;
  shown.fields.cdl = true;
  // The fourth value, 3, is the kangaroo race, and the three trues include the provisional and
  // seconds flags checked below.
  shown.kangarooInputs = {QStringLiteral("45"), QStringLiteral("110"), QStringLiteral("11:00:00"), 3, true, true, true};
  shown.pressCount = 7;
  shown.page.fontBig = 4;
  shown.race = 2;

  // WithUnstoredChoices takes each option IsStored reports from stored and everything else from
  // shown. So the normalisation value, cdl, the kangaroo race and flags and pressCount come from
  // shown, while duration, keepZeroBoat, fontBig and race come from stored.
  const ListViewSettings back = WithUnstoredChoices(stored, shown);
  for (const ListOption& option : ListOptions()) {
    if (std::holds_alternative<bool>(option.fallback)) {
      // A failure is traced by the option's ini key, or by its box caption when it has no key.
      SCOPED_TRACE((option.kept.iniKey.isEmpty() ? option.box.caption : option.kept.iniKey).toString().toStdString());
      EXPECT_EQ(FlagOf(back, option), FlagOf(IsStored(option) ? stored : shown, option));
    }
  }
  EXPECT_EQ(back.fields.normierungWert, 250);
  EXPECT_TRUE(back.fields.cdl);
  EXPECT_EQ(back.kangarooInputs.race, 3);
  EXPECT_TRUE(back.kangarooInputs.provisional);
  EXPECT_TRUE(back.kangarooInputs.seconds);
  EXPECT_EQ(back.pressCount, 7);
  EXPECT_EQ(back.kangarooInputs.duration, stored.kangarooInputs.duration) << "kept in trg.ini";
  EXPECT_EQ(back.kangarooInputs.keepZeroBoat, stored.kangarooInputs.keepZeroBoat) << "kept in trg.ini";
  EXPECT_EQ(back.page.fontBig, stored.page.fontBig);
  EXPECT_EQ(back.race, stored.race);
}

TEST_F(SavedSettings, MemoLinesSurviveAndShorterMemosEndWhereTheyEnd) {
  WriteMemoLines(
      *store, u"memoTop",
      {QStringLiteral("Protest time 18:00"), QStringLiteral("Jury: A. Hansen"), QStringLiteral("Prize giving 19:00")});
  EXPECT_EQ(ReadMemoLines(*store, u"memoTop").size(), 3);
  // Writing one line after three must leave only that line, so no line of the longer memo remains.
  // A memo never written reads as empty.
  WriteMemoLines(*store, u"memoTop", {QStringLiteral("Protest time 18:30")});
  EXPECT_EQ(ReadMemoLines(*store, u"memoTop"), QStringList{QStringLiteral("Protest time 18:30")});
  EXPECT_TRUE(ReadMemoLines(*store, u"memoBottom").isEmpty());
}

TEST_F(SavedSettings, SelectionPanelFollowsTheListAndTheRegatta) {
  const struct {
    const char* name;
    ListKind list;
    Grouping wanted;
    Grouping grouping;
    bool raceChoice, raceSelection, groupList, pressReport;
  } cases[] = {
      {"series by groups", ListKind::Gesamtergebnis, Grouping::Wertungsgruppen, Grouping::Wertungsgruppen, false, true,
       true, true},
      {"series gives way from start groups", ListKind::Gesamtergebnis, Grouping::Startgruppen,
       Grouping::Wertungsgruppen, false, true, true, true},
      {"series of all entries", ListKind::Gesamtergebnis, Grouping::AlleMeldungen, Grouping::AlleMeldungen, false, true,
       false, true},
      {"team result has no press report", ListKind::TeamErgebnis, Grouping::Wertungsgruppen, Grouping::Wertungsgruppen,
       false, true, true, false},
      {"race result of all entries", ListKind::Wettfahrtergebnis, Grouping::AlleMeldungen, Grouping::AlleMeldungen,
       true, false, false, false},
      {"handicap list always by groups", ListKind::IMSHandicap, Grouping::AlleMeldungen, Grouping::Wertungsgruppen,
       true, false, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The series never keeps Startgruppen and falls back to Wertungsgruppen, and the handicap list
    // always uses groups. Race choice is shown for the race and handicap lists, race selection for
    // the series and team lists, and the press report only for the series. The group list appears
    // whenever the grouping is by groups.
    const ListSelectionView view = ComputeListSelectionView(*store, c.list, c.wanted);
    EXPECT_EQ(view.grouping, c.grouping);
    EXPECT_EQ(view.raceChoice, c.raceChoice);
    EXPECT_EQ(view.raceSelection, c.raceSelection);
    EXPECT_EQ(view.groupList, c.groupList);
    EXPECT_EQ(view.pressReport, c.pressReport);
  }
  set(u"Zentral_IMSFunktionen", QStringLiteral("N"));
  // With ORCint off, list 3 stays enabled and list 4 does not. List 6 is off because SetUp never
  // switched teams on.
  const ListSelectionView series = ComputeListSelectionView(*store, ListKind::Gesamtergebnis, Grouping::AlleMeldungen);
  EXPECT_EQ(series.allEntriesText, u"alle Meldungen (YS)."_qs);
  EXPECT_TRUE(series.listEnabled[3]);
  EXPECT_FALSE(series.listEnabled[4]) << "ORCint lists need the ORCint switch";
  EXPECT_FALSE(series.listEnabled[6]) << "team results need the teams switch";
  set(u"Zentral_Gruppen", QStringLiteral("N"));
  // With Zentral_Gruppen at N the grouping falls back to AlleMeldungen even when groups are
  // wanted.
  EXPECT_EQ(ComputeListSelectionView(*store, ListKind::Gesamtergebnis, Grouping::Wertungsgruppen).grouping,
            Grouping::AlleMeldungen);
}

TEST_F(SavedSettings, RaceChoicesNameEveryRaceAndItsGroupMark) {
  store->Setkey(u"STAMMDATEN", u"wettfahrtname", 1, 0, QStringLiteral("Auftakt"));
  store->Setkey(u"STAMMDATEN", u"wettfahrtgruppenkennzeichen", 2, 0, QStringLiteral("Gold"));
  // One entry per race, three here, each as "(n) name". A group mark follows in round brackets
  // among the choices and in square brackets among the selection items, and a race without a mark
  // gets no brackets.
  const QStringList texts = RaceChoiceTexts(*store);
  ASSERT_EQ(texts.size(), 3);
  EXPECT_EQ(texts[0], u"(1) Auftakt"_qs);
  EXPECT_TRUE(texts[1].startsWith(u"(2) ")) << texts[1].toStdString();
  EXPECT_TRUE(texts[1].endsWith(u" (Gold)")) << texts[1].toStdString();
  const QStringList items = RaceSelectionItems(*store);
  ASSERT_EQ(items.size(), 3);
  EXPECT_EQ(items[0], u"(1) Auftakt"_qs) << "no mark, no brackets";
  EXPECT_TRUE(items[1].startsWith(u"(2) ")) << items[1].toStdString();
  EXPECT_TRUE(items[1].endsWith(u" [Gold]")) << items[1].toStdString();
}

}  // namespace
}  // namespace trg::core
