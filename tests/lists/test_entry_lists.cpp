// The entry lists: the columns the boxes ask for, the headings of the list
// parts, sort orders and team rows, the signature list, the CSV form and the
// kangaroo start times, as the race office prints them.
#include "core/entries/entry_fees.h"
#include "core/lists/entry_lists.h"
#include "core/lists/kangaroo_start.h"
#include "core/lists/list_selection.h"
#include "core/store/packed_value.h"

#include "list_test_support.h"

namespace trg::core {
namespace {

// Four boats of two groups: crew, addresses, a team each for three, and
// texts a page must escape.
test::RegattaBuilder entryRegatta() {
  // Two races, two groups and four boats. Team scoring and birth years are switched on so that
  // those columns can be asked for.
  test::RegattaBuilder regatta(2);
  regatta.master(u"yachtclub", QStringLiteral("Segelclub Mühlsee"));
  regatta.master(u"Zentral_Mannschaften", QStringLiteral("Y"));
  regatta.master(u"Zentral_Jahrgang", QStringLiteral("Y"));
  regatta.group(QStringLiteral("G 1"), QStringLiteral("Yardstick"));
  regatta.group(QStringLiteral("G 2"), QStringLiteral("Class"));
  regatta.set(u"G 1", u"Name", 0, 0, QStringLiteral("Kielboote"));
  regatta.set(u"G 2", u"Name", 0, 0, QStringLiteral("ILCA 7"));
  // A ranking factor of 0 makes the ILCA 7 heading show a blank where the factor would be.
  regatta.set(u"G 2", u"GruppenRanglistenpkte", 0, 0, QStringLiteral("0"));
  struct Boat {
    const char* sail;
    const char* nation;
    const char* name;
    const char* helm;
    const char* first;
    const char* crew;
    const char* yardstick;
    const char* team;
    const char* groups;
  } boats[] = {
      {"12", "AUT", "Möwe", "Huber", "Jörg", "Anna Berger", "105", "Nord", "G 1;"},
      {"7", "../etc", "<script>x</script>", "Zeller", "", "", "98", "", "G 1;"},
      {"3", "GER", "Tom & Jerry", "Bauer", "Max", "", "", "Süd", "G 2;"},
      {"101", "ITA", "Vento", "Rossi", "Luca", "Marco Bianchi", "", "Nord", "G 2;"},
  };
  // Ids are given in array order: M 1 is sail 12, M 2 sail 7, M 3 sail 3 and M 4 sail 101. M 2 has
  // no team and a nation that looks like a path.
  int n = 0;
  for (const Boat& boat : boats) {
    const QString id = QStringLiteral("M %1").arg(++n);
    regatta.entry(id, QString::fromUtf8(boat.sail), QString::fromUtf8(boat.groups));
    regatta.set(id, u"Nation", 0, 0, QString::fromUtf8(boat.nation));
    regatta.set(id, u"Bootsname", 0, 0, QString::fromUtf8(boat.name));
    regatta.set(id, u"Steuermann", 0, 0, QString::fromUtf8(boat.helm));
    regatta.set(id, u"Steuermann", 1, 0, QString::fromUtf8(boat.first));
    regatta.set(id, u"Vorschoter", 1, 0, QString::fromUtf8(boat.crew));
    regatta.set(id, u"Yardstick", 0, 0, QString::fromUtf8(boat.yardstick));
    regatta.set(id, u"Mannschaftskennung", 0, 0, QString::fromUtf8(boat.team));
    regatta.set(id, u"ClubKz", 0, 0, QStringLiteral("SCM"));
  }
  // Only M 1 gets an address and birth years: the helm's at index 0 and the crew's at index 1.
  // These become the 1980;1985 fields in the CSV test.
  regatta.set(u"M 1", u"Strasse", 0, 0, QStringLiteral("Seeweg 1"));
  regatta.set(u"M 1", u"PLZ", 0, 0, QStringLiteral("4020"));
  regatta.set(u"M 1", u"Ort", 0, 0, QStringLiteral("Linz"));
  regatta.set(u"M 1", u"Land", 0, 0, QStringLiteral("AUT"));
  regatta.set(u"M 1", u"SteuermannJG", 0, 0, QStringLiteral("1980"));
  regatta.set(u"M 1", u"VorschoterJG", 1, 0, QStringLiteral("1985"));
  return regatta;
}

// The baseline of every entry list here is the helm and running-number columns; each test switches
// on more.
ListViewSettings entrySettings() {
  ListViewSettings settings;
  settings.list = ListKind::Meldeliste;
  settings.fields.steuermann = true;
  settings.fields.lfdNr = true;
  return settings;
}

// Fails the test when no list was built but still returns the text. csv chooses the CSV form over
// the page.
QString entryList(const TData_RaceFile& store, const ListViewSettings& settings, const test::TempFolder& folder,
                  bool csv = false) {
  test::RecordingReporter reporter;
  const ResultListBuild build =
      BuildEntryList(store, settings, test::fixedEnvironment(folder), IniDocument(), csv, reporter);
  EXPECT_TRUE(build.built);
  return build.output.text;
}

TEST(EntryLists, AllEntriesPageMatchesItsReference) {
  const test::RegattaBuilder regatta = entryRegatta();
  test::TempFolder folder;
  ListViewSettings settings = entrySettings();
  settings.fields.flaggen = true;
  settings.fields.adresse = true;
  settings.fields.teamzuordnung = true;
  // Free fields 0 and 2 are set and 1 is left empty. "Bemerkung <1>" is a heading that must be
  // escaped on the page.
  settings.fields.freeFields[0] = QStringLiteral("freieSpalte");
  settings.fields.freeFields[2] = QStringLiteral("Bemerkung <1>");
  settings.sortKey = QStringLiteral("Segelnr");
  test::expectMatchesReference(entryList(regatta.store(), settings, folder), u"entry-list.html"_qs, folder.path());
}

TEST(EntryLists, CsvWritesCrewBelowTheHelmAsFurtherFields) {
  const test::RegattaBuilder regatta = entryRegatta();
  test::TempFolder folder;
  ListViewSettings settings = entrySettings();
  settings.fields.jahrgang = true;
  test::RecordingReporter reporter;
  const ResultListBuild build =
      BuildEntryList(regatta.store(), settings, test::fixedEnvironment(folder), IniDocument(), true, reporter);
  // A successful export reports exactly one message and no other.
  EXPECT_EQ(reporter.messages, QStringList{u"Export erfolgreich:"_qs});
  test::expectMatchesReference(build.output.text, u"entry-list.csv"_qs, folder.path());
  // The crew row below the helm goes on the same line as further fields: helm as first name then
  // surname, crew, then both birth years.
  EXPECT_TRUE(build.output.text.contains(u";Möwe;Jörg Huber;Anna Berger;1980;1985;"_qs))
      << build.output.text.toStdString();
}

TEST(EntryLists, FlagsOnlyForNationsOfOneToThreeLettersThatHaveAPicture) {
  const test::RegattaBuilder regatta = entryRegatta();
  test::TempFolder folder;
  // Only AUT has a picture, so of the four boats only M 1 gets a flag. The other three (../etc,
  // GER and ITA) each get the transparent placeholder, which gives the count of 3.
  ASSERT_TRUE(QDir().mkpath(folder.path(u"Flaggen"_qs)));
  folder.write(u"Flaggen/AUT.jpg"_qs, "jpeg");
  ListViewSettings settings = entrySettings();
  settings.fields.flaggen = true;
  const QString page = entryList(regatta.store(), settings, folder);
  EXPECT_TRUE(page.contains(u"Flaggen/AUT.jpg' alt"_qs));
  EXPECT_FALSE(page.contains(u"etc.jpg"_qs)) << "a nation that is no code never reaches a path";
  EXPECT_FALSE(page.contains(u"GER.jpg"_qs)) << "no picture, no reference to one";
  EXPECT_EQ(page.count(u"Flaggen/transparent.gif"_qs), 3);
  EXPECT_FALSE(page.contains(u"<script>"_qs));
  EXPECT_TRUE(page.contains(u"&lt;script&gt;x&lt;/script&gt;"_qs));
}

TEST(EntryLists, GroupHeadingsFollowTheRankingFactorAndTheStartTime) {
  struct Case {
    const char* name;
    Grouping grouping;
    const char* offset;  // "RelStartzeit" of G 1 in race 1
    const char* raceStart;
    const char* expected;
  } cases[] = {
      {"by groups, factor 1.0", Grouping::Wertungsgruppen, "00:00:00", "10:00:00",
       "Gruppe: (1.0) Kielboote (Yardstick) 2 Meldungen\r\n</P>"},
      {"start at 10:00", Grouping::Startgruppen, "00:00:00", "10:00:00",
       "Gruppe: (1.0) Kielboote (Yardstick) 2 Meldungen\r\n<br>Startzeit: 10:00:00 Start: 1</P>"},
      {"start the next day", Grouping::Startgruppen, "25:00:00", "",
       "Gruppe: (1.0) Kielboote (Yardstick) 2 Meldungen\r\n<br>Startzeit: 02.01.2002 01:00:00 Start: 2</P>"},
      {"start at exactly one day", Grouping::Startgruppen, "24:00:00", "",
       "Gruppe: (1.0) Kielboote (Yardstick) 2 Meldungen\r\n</P>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::RegattaBuilder regatta = entryRegatta();
    regatta.raceMaster(u"wettfahrtstart", 1, QString::fromUtf8(c.raceStart));
    regatta.set(u"G 1", u"RelStartzeit", 1, 0, QString::fromUtf8(c.offset));
    test::TempFolder folder;
    ListViewSettings settings = entrySettings();
    settings.grouping = c.grouping;
    settings.selectedGroups = {u"G 1"_qs, u"G 2"_qs};
    const QString page = entryList(regatta.store(), settings, folder);
    EXPECT_TRUE(page.contains(QString::fromUtf8(c.expected))) << page.toStdString();
    if (c.grouping == Grouping::Wertungsgruppen) {
      // The double space is where G 2's factor of 0 is left blank.
      EXPECT_TRUE(page.contains(u"Gruppe:  ILCA 7 (Class) 2 Meldungen"_qs)) << "a factor of 0 is a blank";
    }
  }
}

TEST(EntryLists, UncheckedGroupsAreSkippedUnlessTheListHoldsOnlyOne) {
  test::RegattaBuilder regatta = entryRegatta();
  test::TempFolder folder;
  ListViewSettings settings = entrySettings();
  settings.grouping = Grouping::Wertungsgruppen;
  settings.selectedGroups = {u"G 2"_qs};
  QString page = entryList(regatta.store(), settings, folder);
  EXPECT_FALSE(page.contains(u"Kielboote"_qs));
  EXPECT_TRUE(page.contains(u"ILCA 7"_qs));

  // With no group selected and the list covering more than one group, nothing is built and the
  // only message asks for a selection.
  settings.selectedGroups.clear();
  test::RecordingReporter reporter;
  EXPECT_FALSE(
      BuildEntryList(regatta.store(), settings, test::fixedEnvironment(folder), IniDocument(), false, reporter).built);
  EXPECT_EQ(reporter.messages, QStringList{u"Keine Gruppe selektiert !"_qs});

  // The filter keeps only Class groups, so G 2 is listed even though it is not selected.
  settings.filterIndex = 1;  // "Class": the list holds G 2 alone
  page = entryList(regatta.store(), settings, folder);
  EXPECT_TRUE(page.contains(u"ILCA 7 (Class) 2 Meldungen"_qs)) << page.toStdString();
}

// Nord holds M 1 and M 4 and Süd holds M 3, which makes three entries. M 2 (Zeller) has no team
// and is left out; each team heading appears once, before its boats.
TEST(EntryLists, TeamSortLeavesOutBoatsWithoutATeamAndAnnouncesEachTeam) {
  const test::RegattaBuilder regatta = entryRegatta();
  test::TempFolder folder;
  ListViewSettings settings = entrySettings();
  settings.sortKey = QStringLiteral("Team");
  const QString page = entryList(regatta.store(), settings, folder);
  EXPECT_FALSE(page.contains(u"Zeller"_qs)) << "no team mark, not listed";
  EXPECT_EQ(page.count(u"<TD ALIGN=\"right\" valign=\"top\" class=\"normal\"><b>Nord</b></TD>"_qs), 1);
  EXPECT_EQ(page.count(u"<b>S&uuml;d</b>"_qs), 1);
  EXPECT_TRUE(page.contains(u"<strong>3 Meldungen</strong>"_qs));
  EXPECT_LT(page.indexOf(u"<b>Nord</b>"_qs), page.indexOf(u"Huber"_qs));
  EXPECT_LT(page.indexOf(u"Rossi"_qs), page.indexOf(u"<b>S&uuml;d</b>"_qs));
}

TEST(EntryLists, FeeColumnsShowTheAmountDueAndATotalRow) {
  test::RegattaBuilder regatta = entryRegatta();
  // One rule: every boat owes 50; one boat paid 30 so far.
  regatta.set(kFeeSection, u"fee_counter", 0, 0, QStringLiteral("1"));
  regatta.set(kFeeSection, kFeeRuleKeys[5], 0, 0, QStringLiteral("50"));
  regatta.set(u"M 1", u"Meldung_AmountPaid", 0, 0, QStringLiteral("30"));
  test::TempFolder folder;
  ListViewSettings settings = entrySettings();
  settings.fields.faellig = true;
  settings.fields.bezahlt = true;
  settings.fields.summeMeldegeld = true;
  // The CSV is split into non-empty lines: lines[1] holds the column headings, lines[2] the first
  // boat, and the last line the totals.
  const QStringList lines = entryList(regatta.store(), settings, folder, true).split(u'\n', Qt::SkipEmptyParts);
  ASSERT_GE(lines.size(), 3);
  EXPECT_TRUE(lines[1].contains(u"F\u00C4LLIG"_qs)) << lines[1].toStdString();
  EXPECT_TRUE(lines[2].contains(u"50,00"_qs)) << lines[2].toStdString();
  const QString& totals = lines.back();
  EXPECT_TRUE(totals.contains(u"Total"_qs)) << totals.toStdString();
  EXPECT_TRUE(totals.contains(u"200,00"_qs)) << totals.toStdString();
  EXPECT_TRUE(totals.contains(u"30,00"_qs)) << totals.toStdString();
}

TEST(EntryLists, SignatureListHasItsHeadingAndColumn) {
  const test::RegattaBuilder regatta = entryRegatta();
  test::TempFolder folder;
  ListViewSettings settings = entrySettings();
  settings.page.haftung = true;
  const QString page = entryList(regatta.store(), settings, folder);
  EXPECT_TRUE(page.contains(u"<P align=\"center\" class=\"big\">Unterschriften Haftungsausschluss</P>"_qs));
  EXPECT_TRUE(page.contains(u"class=\"normalhead\">UNTERSCHRIFT</TD>"_qs));
}

// Each menu item maps to an entry key and an index; "YS-ÖSV" sorts on Yardstick at index 1. An
// item that is not known gives an empty key.
TEST(EntryLists, SortItemsMapToTheKeysOfTheEntryList) {
  const struct {
    const char* item;
    const char* key;
    int idx1;
  } cases[] = {{"Nat+Segelnr", "Nat+Segelnr", 0},
               {"Steuermann/-frau", "Steuermann", 0},
               {"Mclub", "ClubKz", 0},
               {"Ranglsitenpunkte", "Qualiplatz", 0},
               {"YS-ÖSV", "Yardstick", 1},
               {"ORC GP", "Imsbrief_gp", 0},
               {"Catstick LW", "Catstick", 0},
               {"nonsense", "", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    const EntrySort sort = EntrySortKey(QString::fromUtf8(c.item));
    EXPECT_EQ(sort.key, QString::fromUtf8(c.key));
    EXPECT_EQ(sort.idx1, c.idx1);
  }
  // The choices depend on the master switches: Team appears only with team scoring and the ORC
  // items only with ORC functions. Team then follows Ranglsitenpunkte at index 9, and TCC directly
  // follows ORC GP.
  test::RegattaBuilder regatta(1);
  regatta.master(u"Zentral_ORCFunktionen", u"N"_qs);
  QStringList choices = EntrySortChoices(regatta.store());
  EXPECT_EQ(choices.value(8), u"Ranglsitenpunkte"_qs);
  EXPECT_FALSE(choices.contains(u"Team"_qs));
  EXPECT_FALSE(choices.contains(u"ORC GP"_qs));
  regatta.master(u"Zentral_Mannschaften", u"Y"_qs);
  regatta.master(u"Zentral_ORCFunktionen", u"Y"_qs);
  choices = EntrySortChoices(regatta.store());
  EXPECT_EQ(choices.value(9), u"Team"_qs);
  EXPECT_EQ(choices.mid(choices.indexOf(u"ORC GP"_qs), 2), (QStringList{u"ORC GP"_qs, u"TCC"_qs}));
}

TEST(EntryLists, ATypedSortOrderTakesTheSortItemsInAnyCase) {
  test::RegattaBuilder regatta(1);
  regatta.master(u"Zentral_ORCFunktionen", u"N"_qs);
  regatta.set(u"STAMMDATEN", u"Zentral_YSZFunktionen", 0, 0, u"Y"_qs);
  regatta.set(u"STAMMDATEN", u"Zentral_YSZFunktionen", 0, 1, u"Y"_qs);
  const struct {
    const char* text;
    bool keyNames;
    const char* keys;   // joined by "|"
    const char* error;  // the start of the message, or ""
  } cases[] = {
      {"segelnr", false, "SegelNr", ""},
      {"STEUERMANN/-FRAU, bootsname", false, "Steuermann|Bootsname", ""},
      {"ys-ösv", false, "Yardstick", ""},
      {"Steuermann", true, "Steuermann", ""},
      {"Bootsklasse,nation", true, "Bootsklasse|Nation", ""},
      {"Steuermann", false, "", "unknown sort item \"Steuermann\": Nat+Segelnr, Segelnr,"},
      {"Team", false, "", "sort item \"Team\" is not available: the regatta has no team scoring"},
      {"tcc", false, "", "sort item \"TCC\" is not available: the regatta does not use ORC club"},
      {"YS-ÖSV,Segelnr", false, "", "sort item \"YS-ÖSV\" sorts on its own"},
  };
  // Typed items match in any case, and keyNames accepts raw key names instead. The errors name an
  // unknown item, a feature the regatta lacks, or an item that must be the only one.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const EntrySortOrder order = ReadEntrySortOrder(regatta.store(), QString::fromUtf8(c.text), c.keyNames);
    if (*c.error == 0) {
      EXPECT_EQ(order.error, QString());
    } else {
      EXPECT_TRUE(order.error.startsWith(QString::fromUtf8(c.error))) << order.error.toStdString();
    }
    EXPECT_EQ(order.keys.join(u'|'), QString::fromUtf8(c.keys));
    // Joining the items the order was read from and mapping them back must give the same keys,
    // joined by kSegmentSeparator.
    if (order.error.isEmpty() && !c.keyNames) {
      EXPECT_EQ(EntrySortKey(order.items.join(u',')).key, order.keys.join(kSegmentSeparator)) << "items read back";
    }
  }
}

TEST(EntryLists, BoxesOfSystemsTheRegattaDoesNotUseAreHidden) {
  test::RegattaBuilder regatta(1);
  regatta.master(u"Zentral_ORCFunktionen", u"N"_qs);
  regatta.master(u"Zentral_IMSFunktionen", u"N"_qs);
  regatta.master(u"Zentral_Vorschoter", u"N"_qs);
  regatta.master(u"keine teilnahmen Beschraenkung", u"Y"_qs);
  // Each box is identified by a pointer to its DataFields member, so a box counts as hidden only
  // when that member's pointer is in the returned list.
  const std::vector<bool DataFields::*> hidden = HiddenFieldBoxes(regatta.store());
  const auto isHidden = [&hidden](bool DataFields::*box) {
    return std::find(hidden.begin(), hidden.end(), box) != hidden.end();
  };
  EXPECT_TRUE(isHidden(&DataFields::referenceNo));
  EXPECT_TRUE(isHidden(&DataFields::faktorORC));
  EXPECT_TRUE(isHidden(&DataFields::crewBelowHelm));
  EXPECT_FALSE(isHidden(&DataFields::teilnahme));
  EXPECT_FALSE(isHidden(&DataFields::faktorYardstick));
  EXPECT_FALSE(isHidden(&DataFields::steuermann));
}

// Compared as text, the order would be 101, 12, 3, 7; the page must show 3, 7, 12, 101.
TEST(EntryLists, SortsBySailNumberAsNumbers) {
  const test::RegattaBuilder regatta = entryRegatta();
  test::TempFolder folder;
  ListViewSettings settings = entrySettings();
  settings.sortKey = QStringLiteral("Segelnr");
  const QString page = entryList(regatta.store(), settings, folder);
  const qsizetype three = page.indexOf(u"Tom &amp; Jerry"_qs);
  const qsizetype seven = page.indexOf(u"&lt;script&gt;"_qs);
  const qsizetype twelve = page.indexOf(u"M&ouml;we"_qs);
  const qsizetype hundred = page.indexOf(u"Vento"_qs);
  EXPECT_GE(three, 0);
  EXPECT_LT(three, seven);
  EXPECT_LT(seven, twelve);
  EXPECT_LT(twelve, hundred);
}

// With a 60-minute duration and a zero yardstick of 100, each yardstick point is worth 3600 / 100
// = 36 s.
KangarooInputs kangarooInputs(bool keepZeroBoat = false) {
  KangarooInputs inputs;
  inputs.duration = QStringLiteral("60");
  inputs.zeroYardstick = QStringLiteral("100");
  inputs.start = QStringLiteral("11:00:00");
  inputs.seconds = true;
  inputs.keepZeroBoat = keepZeroBoat;
  return inputs;
}

TEST(KangarooStart, StartTimesFollowTheYardsticks) {
  const struct {
    const char* name;
    bool keepZeroBoat;
    QStringList yardsticks;
    QStringList expected;
  } cases[] = {
      {"slowest first starts at T", false, {"110", "100", "90"}, {"11:00:00", "11:06:00", "11:12:00"}},
      {"first without yardstick: the zero boat's schedule",
       false,
       {"", "110", "90"},
       {"NO YS", "10:54:00", "11:06:00"}},
      {"yardstick below 11 or no number", false, {"110", "10", "abc"}, {"11:00:00", "", ""}},
      {"zero boat keeps the start time", true, {"110", "100", "90"}, {"10:54:00", "11:00:00", "11:06:00"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    KangarooStarts starts(kangarooInputs(c.keepZeroBoat));
    QStringList got;
    for (const QString& yardstick : c.yardsticks) {
      got.append(starts.next(yardstick));
    }
    EXPECT_EQ(got, c.expected);
  }
  KangarooInputs minutes = kangarooInputs();
  minutes.seconds = false;
  // 120 starts first at 11:00; 100 is 20 points × 27 s = 9 min later.
  minutes.duration = QStringLiteral("45");  // 27 s per point
  KangarooStarts starts(minutes);
  EXPECT_EQ(starts.next(u"120"_qs), u"11:00"_qs);
  EXPECT_EQ(starts.next(u"100"_qs), u"11:09"_qs);
}

TEST(KangarooStart, MissingInputsAreNamed) {
  KangarooInputs inputs = kangarooInputs();
  EXPECT_TRUE(KangarooMissingInputs(inputs, 2).isEmpty());
  inputs.duration.clear();
  // A start of blanks and colons counts as missing, and race 3 is out of range when the regatta
  // has only two races.
  inputs.start = QStringLiteral("  :  :  ");
  inputs.race = 3;
  EXPECT_EQ(KangarooMissingInputs(inputs, 2), (QStringList{u"Wettfahrtdauer"_qs, u"Startzeit"_qs, u"Wettfahrt"_qs}));
}

TEST(KangarooStart, ListIsOrderedByYardstickAsANumber) {
  test::RegattaBuilder regatta = entryRegatta();
  regatta.set(u"M 3", u"Yardstick", 0, 0, QStringLiteral("110"));
  regatta.set(u"M 2", u"Yardstick", 0, 1, QStringLiteral("600"));
  regatta.set(u"M 1", u"ParticipationsOfYacht", 0, 2, QStringLiteral("N"));
  // The order is by yardstick as a number: M 3 (110), M 1 (105), M 2 (98), then M 4, which has
  // none. The N set for M 1 leaves it out of race 2.
  EXPECT_EQ(KangarooOrder(regatta.store(), 1, false), (QStringList{u"M 3"_qs, u"M 1"_qs, u"M 2"_qs, u"M 4"_qs}));
  EXPECT_EQ(KangarooOrder(regatta.store(), 2, false), (QStringList{u"M 3"_qs, u"M 2"_qs, u"M 4"_qs}))
      << "a boat not sailing the race is left out";
  // The 600 is the value M 2 holds at the second index.
  EXPECT_EQ(GreatestFederationYardstick(regatta.store()), 600);

  test::TempFolder folder;
  ListViewSettings settings = entrySettings();
  settings.kangaroo = true;
  settings.kangarooInputs = kangarooInputs();
  const QString page = entryList(regatta.store(), settings, folder);
  // The heading may come out with the umlaut either escaped or plain.
  EXPECT_TRUE(page.contains(u"<P align=\"center\" class=\"big\"> K&auml;nguruh  </P>"_qs) ||
              page.contains(u"<P align=\"center\" class=\"big\"> Känguruh  </P>"_qs));
  EXPECT_TRUE(page.contains(u"Startzeit Känguruh:: 11:00:00</P>"_qs)) << page.toStdString();
  EXPECT_TRUE(page.contains(u">KAENGURUH STARTZEIT</TD>"_qs));
  EXPECT_TRUE(page.contains(u">NO YS</TD>"_qs));
  // M 1's 105 is 5 points × 36 s = 3 min after M 3's 110.
  EXPECT_TRUE(page.contains(u">11:00:00</TD>"_qs));  // GER 3, yardstick 110
  EXPECT_TRUE(page.contains(u">11:03:00</TD>"_qs));  // AUT 12, yardstick 105

  // Without a duration the list is still built, and the page carries the error text in place of
  // start times.
  settings.kangarooInputs.duration.clear();
  EXPECT_TRUE(entryList(regatta.store(), settings, folder).contains(u"ERROR - Race duration missing"_qs));
}

}  // namespace
}  // namespace trg::core
