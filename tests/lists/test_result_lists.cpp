// Result lists: whole pages against reference files, then the behaviours a
// race office notices: codes and their notes, discards, teams, escaping of
// names, engine errors, the column count of long series and the encoding.
#include "core/lists/result_lists.h"

#include "core/base/codepages.h"
#include "list_test_support.h"

namespace trg::core {
namespace {

using test::buildList;
using test::groupSettings;
using test::resultsRegatta;
using test::TempFolder;

// One reference page: the file it is compared with and the list settings that produce it.
struct ReferenceCase {
  const char* name;  // the reference file
  ListKind list;
  int race;
  bool preliminary;
  bool csv;
  bool pressReport;
};

// Every row builds from the same regatta with the running number and helm columns on, and the
// whole output must equal its reference file.
TEST(ResultLists, PagesMatchTheirReferences) {
  const ReferenceCase cases[] = {
      {"race-result.html", ListKind::Wettfahrtergebnis, 2, false, false, false},
      {"race-result-preliminary.html", ListKind::Wettfahrtergebnis, 3, true, false, false},
      {"race-result.csv", ListKind::Wettfahrtergebnis, 2, false, true, false},
      {"finish-list.html", ListKind::Zieldurchgang, 1, false, false, false},
      {"series.html", ListKind::Gesamtergebnis, 1, false, false, false},
      {"series.csv", ListKind::Gesamtergebnis, 1, false, true, false},
      {"team.html", ListKind::TeamErgebnis, 1, false, false, false},
      {"scratch-sheets.html", ListKind::ScratchSheets, 1, false, false, false},
      {"press-report.txt", ListKind::Gesamtergebnis, 1, false, true, true},
      {"press-report.html", ListKind::Gesamtergebnis, 1, false, false, true},
  };
  const test::RegattaBuilder regatta = resultsRegatta();
  TempFolder folder;
  for (const ReferenceCase& row : cases) {
    SCOPED_TRACE(row.name);
    ListViewSettings settings = groupSettings(row.list);
    settings.race = row.race;
    settings.vorgezogeneWertung = row.preliminary;
    settings.pressReport = row.pressReport;
    settings.fields.lfdNr = true;
    settings.fields.steuermann = true;
    const test::BuiltList built = buildList(regatta.store(), settings, folder, row.csv);
    // ASSERT returns from the whole test, so a failed build also skips the rows after it.
    ASSERT_TRUE(built.build.built);
    test::expectMatchesReference(built.build.output.text, QString::fromUtf8(row.name), folder.path());
  }
}

// Each present part must occur in the built text, and no absent part may.
struct ContentCase {
  const char* name;
  ListKind list;
  int race;
  bool csv;
  QStringList present;
  QStringList absent;
};

// Numbers use a decimal comma (5,00). The escaping case guards the order of steps: a name is
// escaped first and umlauts become entities after, so Möwe appears as M&ouml;we. In the other
// order the & of &ouml; would be escaped again into &amp;ouml;. CSV gets neither step. A discarded
// race is struck through in HTML but put in parentheses with its code in CSV, where no HTML may
// appear.
TEST(ResultLists, CellsCodesAndNotes) {
  const ContentCase cases[] = {
      {"DPI shows p after points and p) after the time, and the note",
       ListKind::Wettfahrtergebnis,
       2,
       false,
       {u">5,00p</TD>"_qs, u"p)</TD>"_qs, u"<P class=\"klein\">p) DPI</P>"_qs},
       {u"1) Yacht not scored yet."_qs}},
      {"a boat that did not finish shows its code as time",
       ListKind::Wettfahrtergebnis,
       3,
       false,
       {u">DNF</TD>"_qs},
       {}},
      {"a discarded race is struck through",
       ListKind::Gesamtergebnis,
       1,
       false,
       {u"<span style=\"text-decoration: line-through;\">"_qs},
       {}},
      {"a discarded race is parenthesised in CSV",
       ListKind::Gesamtergebnis,
       1,
       true,
       {u";(5,00 DNS);"_qs},
       {u"line-through"_qs, u"<TD"_qs}},
      {"a boat without a result in the series did not participate",
       ListKind::Gesamtergebnis,
       1,
       false,
       {u">2)</TD>"_qs, u" (* 2) Yacht did not participate in this race."_qs},
       {}},
      {"a team row in bold comes before the first boat of each team",
       ListKind::TeamErgebnis,
       1,
       false,
       {u"<TD align=\"center\" class=\"normal\"><b>Nord</b></TD>"_qs, u"</TR><TR>"_qs},
       {}},
      {"names are escaped before umlauts become entities",
       ListKind::Wettfahrtergebnis,
       1,
       false,
       {u"&lt;script&gt;alert(1)&lt;/script&gt;"_qs, u"Tom &amp; Jerry"_qs, u"&quot;Quote&quot;"_qs, u"M&ouml;we"_qs,
        u"Segelclub Mühlsee &amp; &lt;Freunde&gt;"_qs, u"Gruppe(1.0) Yardstick &lt;A&gt;"_qs},
       {u"<script>"_qs, u"&amp;ouml;"_qs, u"<Freunde>"_qs}},
      {"CSV keeps names as they are",
       ListKind::Wettfahrtergebnis,
       1,
       true,
       {u"<script>alert(1)</script>;"_qs, u"Tom & Jerry;"_qs},
       {u"&amp;"_qs}},
  };
  const test::RegattaBuilder regatta = resultsRegatta();
  TempFolder folder;
  for (const ContentCase& row : cases) {
    SCOPED_TRACE(row.name);
    ListViewSettings settings = groupSettings(row.list);
    settings.race = row.race;
    const QString text = buildList(regatta.store(), settings, folder, row.csv).build.output.text;
    for (const QString& part : row.present) {
      // The message names the part, since one case checks several.
      EXPECT_TRUE(text.contains(part)) << "missing " << part.toStdString();
    }
    for (const QString& part : row.absent) {
      EXPECT_FALSE(text.contains(part)) << "unexpected " << part.toStdString();
    }
  }
}

// Three boats on the same total: their ranks carry a mark, and under the
// series table one note per pair down the ranking says who is ahead and why,
// after a line that explains the mark; the CSV carries both too.
TEST(ResultLists, TiedBoatsCarryAMarkAndOneNotePerPair) {
  test::RegattaBuilder regatta(3);
  regatta.master(u"Zentral_TRGTyp", QStringLiteral("Klasse"));
  regatta.group(QStringLiteral("G 1"), QStringLiteral("Class"));
  // Each keeps 1, 2 and 3: the last race decides (A8.2).
  const QStringList places[] = {{u"1"_qs, u"3"_qs, u"2"_qs},
                                {u"3"_qs, u"2"_qs, u"1"_qs},
                                {u"2"_qs, u"1"_qs, u"3"_qs},
                                {u"4"_qs, u"4"_qs, u"4"_qs}};
  // M 1 to M 3 each score 1 + 2 + 3 = 6 points, while M 4 scores 12 and ties with nobody, so 4 t)
  // must not appear. In the last race M 2 was first, M 1 second and M 3 third. With sail numbers
  // 201 + i this gives the order AUT 202, AUT 201, AUT 203.
  for (int i = 0; i < 4; ++i) {
    const QString id = QStringLiteral("M %1").arg(i + 1);
    regatta.entry(id, QString::number(201 + i)).results(id, places[i]);
    // Nation AUT makes the notes name the boats as AUT 202 and so on.
    regatta.set(id, u"Nation", 0, 0, QStringLiteral("AUT"));
  }
  ListViewSettings settings = groupSettings(ListKind::Gesamtergebnis);
  // The races are given as a range string covering all three.
  settings.races = QStringLiteral("1-3");
  TempFolder folder;
  const QString html = buildList(regatta.store(), settings, folder).build.output.text;
  for (const QString& rank : {u"1 t)"_qs, u"2 t)"_qs, u"3 t)"_qs}) {
    EXPECT_TRUE(html.contains(rank)) << rank.toStdString();
  }
  EXPECT_FALSE(html.contains(u"4 t)"_qs));
  const QString explained = u"<P class=\"klein\">t) punktgleich; die Reihenfolge entscheidet Anhang A8"_qs;
  const QString first = u"AUT 202 vor AUT 201 (punktgleich 6): A8.2, letzte Wettfahrt 1 gegen 2 Punkte"_qs;
  const QString second = u"AUT 201 vor AUT 203 (punktgleich 6): A8.2, letzte Wettfahrt 2 gegen 3 Punkte"_qs;
  // The mark is explained once, before the pair notes, and the notes follow the ranking. Three
  // tied boats give two pairs, and the last boat heads none.
  EXPECT_EQ(html.count(explained), 1) << html.toStdString();
  EXPECT_EQ(html.count(u"<P class=\"klein\">"_qs + first + u"</P>"_qs), 1);
  EXPECT_EQ(html.count(u"<P class=\"klein\">"_qs + second + u"</P>"_qs), 1);
  EXPECT_LT(html.indexOf(explained), html.indexOf(first));
  EXPECT_LT(html.indexOf(first), html.indexOf(second));
  EXPECT_FALSE(html.contains(u"AUT 203 vor"_qs)) << "the last of a tie tells no pair of its own";

  // The CSV repeats the marked ranks, each followed by the separator, and both pair notes.
  const QString csv = buildList(regatta.store(), settings, folder, true).build.output.text;
  EXPECT_TRUE(csv.contains(u"1 t);"_qs)) << csv.toStdString();
  EXPECT_TRUE(csv.contains(first)) << csv.toStdString();
  EXPECT_TRUE(csv.contains(second));
}

// With the list option each explained race score carries a mark, and each
// distinct explanation one note under the table; without it nothing.
TEST(ResultLists, ExplainedScoresCarryAMarkAndOneNotePerExplanation) {
  test::RegattaBuilder regatta(3);
  regatta.master(u"Zentral_TRGTyp", QStringLiteral("Klasse"));
  regatta.group(QStringLiteral("G 1"), QStringLiteral("Class"));
  // M 4 did not finish races 2 and 3. With four entries a DNF scores 4 + 1 = 5, as the note says.
  // Both DNFs share this explanation, so both carry e1), with one note and no e2).
  const QStringList places[] = {{u"1"_qs, u"1"_qs, u"1"_qs},
                                {u"2"_qs, u"2"_qs, u"2"_qs},
                                {u"3"_qs, u"3"_qs, u"3"_qs},
                                {u"4"_qs, u"DNF"_qs, u"DNF"_qs}};
  for (int i = 0; i < 4; ++i) {
    const QString id = QStringLiteral("M %1").arg(i + 1);
    regatta.entry(id, QString::number(201 + i)).results(id, places[i]);
  }
  ListViewSettings settings = groupSettings(ListKind::Gesamtergebnis);
  settings.races = QStringLiteral("1-3");
  TempFolder folder;
  // Without scoreExplanations no mark appears; the same settings are then reused with it turned
  // on.
  const QString plain = buildList(regatta.store(), settings, folder).build.output.text;
  EXPECT_FALSE(plain.contains(u" e1)"_qs));
  settings.fields.scoreExplanations = true;
  const QString html = buildList(regatta.store(), settings, folder).build.output.text;
  EXPECT_EQ(html.count(u"DNF e1)"_qs), 2) << html.toStdString();
  EXPECT_FALSE(html.contains(u" e2)"_qs));
  EXPECT_EQ(html.count(u"<P class=\"klein\">e1) DNF: 5 = 4 Meldungen + 1, A5.2</P>"_qs), 1);
  const QString csv = buildList(regatta.store(), settings, folder, true).build.output.text;
  EXPECT_TRUE(csv.contains(u"e1) DNF: 5 = 4 Meldungen + 1, A5.2"_qs)) << csv.toStdString();
}

TEST(ResultLists, CsvCellsCannotRunAndKeepTheirSeparators) {
  test::RegattaBuilder regatta = resultsRegatta();
  regatta.set(u"M 1", u"Bootsname", 0, 0, QStringLiteral("=HYPERLINK(\"http://x\")"));
  regatta.set(u"M 2", u"Bootsname", 0, 0, QStringLiteral("A;B"));
  regatta.set(u"M 3", u"Bootsname", 0, 0, QStringLiteral("-Tom"));
  TempFolder folder;
  ListViewSettings settings = groupSettings(ListKind::Wettfahrtergebnis);
  settings.fields.lfdNr = true;
  const QString text = buildList(regatta.store(), settings, folder, true).build.output.text;
  EXPECT_TRUE(text.contains(u";\"'=HYPERLINK(\"\"http://x\"\")\";"_qs)) << text.toStdString();
  EXPECT_TRUE(text.contains(u";\"A;B\";"_qs));
  EXPECT_TRUE(text.contains(u";'-Tom;"_qs));
}

// By default the cell shows the nation and the sail number with blanks between (AUT    101);
// nurSegelnr leaves the nation out.
TEST(ResultLists, SailNumberWithoutNation) {
  const test::RegattaBuilder regatta = resultsRegatta();
  TempFolder folder;
  ListViewSettings settings = groupSettings(ListKind::Wettfahrtergebnis);
  EXPECT_TRUE(buildList(regatta.store(), settings, folder)
                  .build.output.text.contains(u"<TD align=\"left\" class=\"normal\" nowrap>AUT    101</TD>"_qs));
  settings.fields.nurSegelnr = true;
  EXPECT_TRUE(buildList(regatta.store(), settings, folder)
                  .build.output.text.contains(u"<TD align=\"left\" class=\"normal\" nowrap>101</TD>"_qs));
}

// The handicap column shows the numbers the group scores with: a Catstick
// boat's three numbers (light, medium, strong wind), a DH boat's number for
// the race's calculation; in the race and in the series list.
TEST(ResultLists, HandicapColumnShowsTheNumbersTheGroupScoresWith) {
  // Each case gives the scoring method of group G 1, keys set on the group for race 1, keys set on
  // each boat, the heading cell of the handicap column and the cells expected in it. A Catstick
  // boat's three numbers appear joined by / in index order 1, 2, 3 (600/520/480). DH shows
  // Dansk-TOD for time-on-distance and Dansk-TOT for time-on-time.
  const struct {
    const char* name;
    const char* method;
    QList<std::tuple<const char16_t*, int, const char*>> groupKeys;  // key, index 2, value (race 1)
    QList<std::tuple<const char16_t*, int, QStringList>> boatKeys;   // key, index 1, value per boat
    const char* header;
    QStringList shown;
  } cases[] = {
      {"Catstick",
       "Catstick",
       {{u"Catstick-Berechnung", 0, "LW"}},
       {{u"Catstick", 1, {"600", "640"}}, {u"Catstick", 2, {"520", "560"}}, {u"Catstick", 3, {"480", "500"}}},
       ">CATSTICK</TD>",
       {">600/520/480</TD>", ">640/560/500</TD>"}},
      {"DH time-on-distance",
       "DH",
       {{u"DH-Berechnungsart", 0, "time-on-distance"}, {u"DH_Course_Length", 0, "10"}},
       {{u"Dansk-TOD", 0, {"612", "640"}}, {u"Dansk-TOT", 0, {"0.95", "0.97"}}},
       ">DH</TD>",
       {">612</TD>", ">640</TD>"}},
      {"DH time-on-time",
       "DH",
       {{u"DH-Berechnungsart", 0, "time-on-time"}},
       {{u"Dansk-TOD", 0, {"612", "640"}}, {u"Dansk-TOT", 0, {"0.95", "0.97"}}},
       ">DH</TD>",
       {">0.95</TD>", ">0.97</TD>"}},
  };
  for (const auto& c : cases) {
    test::RegattaBuilder regatta(1);
    // A fresh regatta per case, with the Zentral_CATFunktionen and Zentral_DHFunktionen master
    // keys set to Y.
    regatta.master(u"Zentral_CATFunktionen", QStringLiteral("Y")).master(u"Zentral_DHFunktionen", QStringLiteral("Y"));
    regatta.group(QStringLiteral("G 1"), QString::fromLatin1(c.method));
    for (const auto& [key, mark, value] : c.groupKeys) {
      regatta.set(u"G 1", QStringView(key), 1, mark, QString::fromLatin1(value));
    }
    for (int i = 0; i < 2; ++i) {
      const QString id = QStringLiteral("M %1").arg(i + 1);
      // M 1 finishes at 11:00:00 and M 2 at 11:05:00, so both have a result to list.
      regatta.entry(id, QString::number(i + 1)).results(id, {i == 0 ? u"11:00:00"_qs : u"11:05:00"_qs});
      for (const auto& [key, index, values] : c.boatKeys) {
        regatta.set(id, QStringView(key), index, 0, values[i]);
      }
    }
    TempFolder folder;
    // The same column must appear on the race list and on the series list.
    for (const ListKind list : {ListKind::Wettfahrtergebnis, ListKind::Gesamtergebnis}) {
      SCOPED_TRACE(std::string(c.name) + (list == ListKind::Gesamtergebnis ? " series" : " race"));
      ListViewSettings settings = groupSettings(list);
      settings.races = QStringLiteral("1");
      const QString page = buildList(regatta.store(), settings, folder).build.output.text;
      EXPECT_TRUE(page.contains(QString::fromLatin1(c.header))) << page.toStdString();
      for (const QString& cell : c.shown) {
        EXPECT_TRUE(page.contains(cell)) << cell.toStdString();
      }
    }
  }
}

// An ORCint fleet on a variable course: each race's list names the scratch
// boat set for that race.
TEST(ResultLists, VariableCourseNamesTheScratchBoatOfItsRace) {
  // Both races use a variable course of one leg, course 90 against wind 0, with a fixed wind of
  // 10. Only the scratch boat differs: Real in race 1, Standard in race 2.
  test::RegattaBuilder regatta(2);
  regatta.master(u"Zentral_IMSFunktionen", QStringLiteral("Y"));
  regatta.group(QStringLiteral("G 1"), QStringLiteral("IMS"));
  const char* scratch[] = {"Real", "Standard"};
  for (int race = 1; race <= 2; ++race) {
    // The lambda captures race by reference, so each call writes the key for the race of the
    // current pass.
    const auto set = [&](QStringView key, const QString& value, int idx2 = 0) {
      regatta.set(u"G 1", key, race, idx2, value);
    };
    set(u"IMS-Handicap", QStringLiteral("Variable Course"));
    set(u"IMS_Calculation_Method", QStringLiteral("time-on-distance fix-wind-speed"));
    set(u"IMS_Spez_wind", QStringLiteral("10"));
    set(u"Scratch_Boat", QString::fromLatin1(scratch[race - 1]));
    set(u"IMS_Spez_schenkelanzahl", QStringLiteral("1"));
    set(u"IMS_Spez_schenkel_laenge", QStringLiteral("2"), 1);
    set(u"IMS_Spez_schenkel_kursdir", QStringLiteral("90"), 1);
    set(u"IMS_Spez_schenkel_winddir", QStringLiteral("0"), 1);
  }
  // The same polar for every wind: a beam reach at 680 s/NM.
  const std::pair<const char16_t*, int> polar[] = {
      {u"Imsbrief_HandicapVariable52", 800},    {u"Imsbrief_HandicapVariable60", 740},
      {u"Imsbrief_HandicapVariable75", 690},    {u"Imsbrief_HandicapVariable90", 680},
      {u"Imsbrief_HandicapVariable110", 670},   {u"Imsbrief_HandicapVariable120", 690},
      {u"Imsbrief_HandicapVariable135", 750},   {u"Imsbrief_HandicapVariable150", 850},
      {u"Imsbrief_HandicapVariableBeat", 1100}, {u"Imsbrief_HandicapVariableRun", 1000},
      {u"Imsbrief_AngleVariableUp", 42},        {u"Imsbrief_AngleVariableDown", 160}};
  // Each boat gets the same value for all seven wind indices, M 2's values being 10 higher than M
  // 1's, and both boats finish both races.
  for (int boat = 1; boat <= 2; ++boat) {
    const QString id = QStringLiteral("M %1").arg(boat);
    regatta.entry(id, QString::number(boat)).results(id, {u"11:00:00"_qs, u"11:10:00"_qs});
    regatta.set(id, u"Imsbrief_Version", 0, 0, QStringLiteral("IMS1.1"));
    regatta.set(id, u"Imsbrief_gp", 0, 0, QString::number(600 + boat));
    for (const auto& [key, value] : polar) {
      for (int wind = 1; wind <= 7; ++wind) {
        regatta.set(id, QStringView(key), 0, wind, QString::number(value + (boat - 1) * 10));
      }
    }
  }
  TempFolder folder;
  for (int race = 1; race <= 2; ++race) {
    SCOPED_TRACE(race);
    ListViewSettings settings = groupSettings(ListKind::Wettfahrtergebnis);
    settings.race = race;
    const QString page = buildList(regatta.store(), settings, folder).build.output.text;
    // No ERROR on the page means the race was scored before the scratch boat is checked.
    EXPECT_FALSE(page.contains(u"ERROR"_qs)) << page.toStdString();
    EXPECT_TRUE(page.contains(u" Scratch-Boat:"_qs + QString::fromLatin1(scratch[race - 1]) + u"</TD>"_qs))
        << page.toStdString();
  }
}

// With no group selected nothing is built, and the single message is the German notice.
TEST(ResultLists, NoGroupSelectedBuildsNothing) {
  const test::RegattaBuilder regatta = resultsRegatta();
  TempFolder folder;
  ListViewSettings settings = groupSettings(ListKind::Gesamtergebnis);
  settings.selectedGroups.clear();
  const test::BuiltList built = buildList(regatta.store(), settings, folder);
  EXPECT_FALSE(built.build.built);
  EXPECT_EQ(built.messages, QStringList{u"Keine Gruppe selektiert !"_qs});
}

// Group G 2 has an unknown scoring kind, Fantasy, and M 4 is assigned to both groups. G 2 is
// selected before G 1, so finding G 1's heading as well shows the build went on past the failing
// group. The error block links to the error's documentation page and names the group with its
// kind.
TEST(ResultLists, EngineErrorBecomesAnErrorBlockAndOtherGroupsFollow) {
  test::RegattaBuilder regatta = resultsRegatta();
  regatta.group(QStringLiteral("G 2"), QStringLiteral("Yardstick"));
  regatta.set(u"G 2", u"Wertungsart", 0, 0, QStringLiteral("Fantasy"));
  regatta.set(u"M 4", u"ClassesAssignedToYacht", 0, 0, QStringLiteral("G 1;G 2;"));
  regatta.set(u"M 4", u"ParticipationsOfYacht", 2, 0, QStringLiteral("G 2"));
  TempFolder folder;
  ListViewSettings settings = groupSettings(ListKind::Wettfahrtergebnis);
  settings.selectedGroups = QStringList{u"G 2"_qs, u"G 1"_qs};
  const QString text = buildList(regatta.store(), settings, folder).build.output.text;
  EXPECT_TRUE(
      text.contains(u"<b>GruppeGruppe G 2</b><br>\r\nERROR: <address><a href=\"documentation/errors.html#[E:632]\""_qs))
      << text.toStdString();
  EXPECT_TRUE(text.contains(u" [Internal:G 2;Gruppe G 2 (Fantasy)]<br>"_qs));
  EXPECT_TRUE(text.contains(u"Gruppe(1.0) Yardstick &lt;A&gt;"_qs));
}

TEST(ResultLists, LongSeriesHasMoreThanAHundredColumns) {
  // Thirty-two races and two boats with the same Yardstick; M 1 finishes every race at 10:51:00
  // and M 2 at 10:52:00.
  test::RegattaBuilder regatta(32);
  regatta.group(QStringLiteral("G 1"), QStringLiteral("Yardstick"));
  for (int i = 1; i <= 2; ++i) {
    const QString id = QStringLiteral("M %1").arg(i);
    regatta.entry(id, QString::number(i)).set(id, u"Yardstick", 0, 0, QStringLiteral("100"));
    regatta.set(id, u"Steuermann", 0, 0, QStringLiteral("Helm%1").arg(i));
    regatta.set(id, u"Vorschoter", 1, 0, QStringLiteral("Crew%1").arg(i));
    QStringList finishes;
    for (int race = 1; race <= 32; ++race) {
      finishes.append(QStringLiteral("10:5%1:00").arg(i));
    }
    regatta.results(id, finishes);
  }
  TempFolder folder;
  ListViewSettings settings = groupSettings(ListKind::Gesamtergebnis);
  settings.races = QStringLiteral("1-32");
  settings.fields.steuermann = true;
  settings.fields.crewBelowHelm = true;
  const QString text = buildList(regatta.store(), settings, folder).build.output.text;
  // The table on screen: G-PL, Segelnr, Steuermann, YS, 32 x (ges.Zeit,
  // ber.Zeit, PL, PKT), G-PKT, G-PL (the boats have no name, class or club:
  // their columns are left out); one more for the heading.
  const QString screen = text.section(u"<div class=\"nurdruck\">"_qs, 0, 0);
  EXPECT_EQ(screen.count(u"class=\"normalhead\">"_qs) - 1, 4 + 32 * 4 + 2) << "header cells";
  // On paper the races come in blocks, each with the sail numbers and the
  // helm, the crew only in the first (a long series takes fewer pages), the
  // totals in the last.
  const QStringList blocks = text.section(u"<div class=\"nurdruck\">"_qs, 1)
                                 .split(u"<div class=\"druckbreite\""_qs)
                                 .mid(1)
                                 .filter(u"<THEAD>"_qs);
  // The printed part is split at each druckbreite div. The text before the first split and any
  // piece without a THEAD are dropped, leaving one entry per printed table, of which there must be
  // at least three.
  ASSERT_GE(blocks.size(), 3);
  for (const QString& block : blocks) {
    EXPECT_TRUE(block.contains(u">SEGELNR</TD>"_qs));
    EXPECT_TRUE(block.contains(u"<TD align=\"left\" class=\"normal\">Helm2"_qs));
    // No cell may open inside another, which would show as a TD right after an opened left cell.
    EXPECT_FALSE(block.contains(u"<TD align=\"left\" class=\"normal\"><TD"_qs));
    // Comparing addresses tells the first block from the others; only the first may hold the crew.
    EXPECT_EQ(block.contains(u"Crew2"_qs), &block == &blocks.front());
  }
  // The race headings of the blocks break, so that a block is as narrow as
  // its values; the screen keeps them whole.
  EXPECT_TRUE(blocks.front().contains(u">PKT<br>(1.Wf)</TD>"_qs));
  // The time heading is printed in capitals, its label included ((1.WF)), while PKT keeps (1.Wf).
  EXPECT_TRUE(blocks.front().contains(u">GES.ZEIT<br>(1.WF)</TD>"_qs));
  EXPECT_FALSE(blocks.front().contains(u">G-PKT</TD>"_qs));
  EXPECT_TRUE(blocks.back().contains(u">PKT<br>(32.Wf)</TD>"_qs));
  EXPECT_TRUE(blocks.back().contains(u">G-PKT</TD>"_qs));
  EXPECT_TRUE(screen.contains(u">PKT(32.Wf)</TD>"_qs));
  EXPECT_TRUE(screen.contains(u">BER.ZEIT(32.WF)</TD>"_qs));
  EXPECT_FALSE(screen.contains(u"<br>(32.Wf)"_qs));
}

// Seven boats finish one after another, and linieAbWert 3 asks for a rule after the third place.
// The rule must appear once. Before it come the heading row and 3 boats, after it a new heading
// row and the other 4, so the table restarts under the rule.
TEST(ResultLists, LinesAfterPlaceBreakTheTableOnce) {
  test::RegattaBuilder regatta(1);
  regatta.group(QStringLiteral("G 1"), QStringLiteral("Yardstick"));
  for (int i = 1; i <= 7; ++i) {
    const QString id = QStringLiteral("M %1").arg(i);
    regatta.entry(id, QString::number(i)).set(id, u"Yardstick", 0, 0, QStringLiteral("100"));
    regatta.results(id, {QStringLiteral("10:5%1:00").arg(i)});
  }
  TempFolder folder;
  ListViewSettings settings = groupSettings(ListKind::Wettfahrtergebnis);
  settings.page.linieAb = true;
  settings.page.linieAbWert = 3;
  const QString text = buildList(regatta.store(), settings, folder).build.output.text;
  EXPECT_EQ(text.count(u"<hr noshade width=\"300\" size=\"1\" align=\"left\">"_qs), 1);
  const qsizetype rule = text.indexOf(u"<hr noshade"_qs);
  EXPECT_EQ(text.left(rule).count(u"<TR BGCOLOR="_qs), 1 + 3);
  EXPECT_EQ(text.mid(rule).count(u"<TR BGCOLOR="_qs), 1 + 4);
}

// The default page declares ISO-8859-1 and writes ü as the single byte FC; with UTF-8 it is the
// pair C3 BC. windows-1250 also has ü at FC, so its bytes must equal the Latin-1 page with only
// the declared charset changed.
TEST(ResultLists, PageIsEncodedInTheCharsetItDeclares) {
  const test::RegattaBuilder regatta = resultsRegatta();
  TempFolder folder;
  ListViewSettings settings = groupSettings(ListKind::Wettfahrtergebnis);
  const ListOutput latin = buildList(regatta.store(), settings, folder).build.output;
  EXPECT_TRUE(latin.text.contains(u"CONTENT=\"text/html; charset=ISO-8859-1\">"_qs));
  EXPECT_TRUE(PageBytes(latin).contains("Segelclub M\xFChlsee"));
  settings.page.charset = QStringLiteral("UTF-8");
  const ListOutput utf8 = buildList(regatta.store(), settings, folder).build.output;
  EXPECT_TRUE(utf8.text.contains(u"CONTENT=\"text/html; charset=UTF-8\">"_qs));
  EXPECT_TRUE(PageBytes(utf8).contains("Segelclub M\xC3\xBChlsee"));
  settings.page.charset = QStringLiteral("windows-1250");
  EXPECT_EQ(PageBytes(buildList(regatta.store(), settings, folder).build.output),
            PageBytes(latin).replace("charset=ISO-8859-1", "charset=windows-1250"));
}

}  // namespace
}  // namespace trg::core
