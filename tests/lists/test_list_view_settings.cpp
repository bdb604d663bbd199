// The view settings as the window and the CLI load them: trg.ini sections
// per list over the defaults, the regatta file's slots, and what the CLI
// makes of a request.
#include "core/lists/list_request.h"
#include "core/lists/list_view_settings.h"

#include "list_test_support.h"

namespace trg::core {
namespace {

// Parses the given text as a whole trg.ini document for one case.
IniDocument iniOf(const char* text) { return IniDocument::parse(QByteArray(text)); }

TEST(ListViewSettings, DefaultsWhenNothingIsStored) {
  const test::RegattaBuilder regatta(3);
  // With an empty trg.ini and EmptySlot::KeepsDefault, every value is the built-in default.
  const ListViewSettings settings =
      LoadListViewSettings(regatta.store(), IniDocument(), ListKind::Gesamtergebnis, EmptySlot::KeepsDefault);
  EXPECT_EQ(settings.list, ListKind::Gesamtergebnis);
  EXPECT_TRUE(settings.fields.club);
  EXPECT_TRUE(settings.fields.bootsname);
  EXPECT_TRUE(settings.fields.punkte);
  EXPECT_TRUE(settings.fields.platz);
  EXPECT_TRUE(settings.fields.steuermann) << "the sailors' names stand on the lists";
  EXPECT_TRUE(settings.fields.crewBelowHelm);
  EXPECT_FALSE(settings.fields.crewColumns) << "the two crew boxes exclude each other";
  EXPECT_TRUE(settings.protocol.letzter);
  EXPECT_EQ(settings.page.charset, u"ISO-8859-1"_qs);
  // Colours and font sizes are stored as item indexes. StandardColorHtml and FontSizeText turn
  // them into what the page prints.
  EXPECT_EQ(StandardColorHtml(settings.page.color1), u"#FFFFFF"_qs);
  EXPECT_EQ(StandardColorHtml(settings.page.color2), u"#C0C0C0"_qs);
  EXPECT_EQ(FontSizeText(settings.page.fontBig), u"10"_qs);
  EXPECT_EQ(FontSizeText(settings.page.fontNormal), u"8"_qs);
  EXPECT_EQ(settings.page.linieAbWert, 10);
  EXPECT_EQ(settings.race, 1);
}

TEST(ListViewSettings, WindowUnticksBoxesOfARegattaItNeverSaved) {
  const test::RegattaBuilder regatta(3);
  const ListViewSettings settings =
      LoadListViewSettings(regatta.store(), IniDocument(), ListKind::Gesamtergebnis, EmptySlot::Unchecks);
  EXPECT_FALSE(settings.fields.club);
  EXPECT_FALSE(settings.fields.punkte);
  EXPECT_TRUE(settings.protocol.letzter) << "no slot is read for the protocol";
}

TEST(ListViewSettings, SectionOfTheListKeysWithoutRegardToCase) {
  const test::RegattaBuilder regatta(3);
  // The series result reads section Default3 and the race result reads Default2, as the last check
  // shows, and key names match in any case. VColor2 index 11 gives #FFFF00 and VMeldungen=1 gives
  // Wertungsgruppen.
  const IniDocument ini = iniOf(
      "[Default3]\r\nvclub=0\r\nVSTEUERMANN=1\r\nVCharset=UTF-8\r\nVColor2=11\r\nVGitter=1\r\nVMeldungen=1\r\n"
      "[Default2]\r\nVBootsname=0\r\n");
  const ListViewSettings series =
      LoadListViewSettings(regatta.store(), ini, ListKind::Gesamtergebnis, EmptySlot::KeepsDefault);
  EXPECT_FALSE(series.fields.club);
  EXPECT_TRUE(series.fields.steuermann);
  EXPECT_TRUE(series.fields.bootsname);
  EXPECT_EQ(series.page.charset, u"UTF-8"_qs);
  EXPECT_EQ(StandardColorHtml(series.page.color2), u"#FFFF00"_qs);
  EXPECT_TRUE(series.page.gitter);
  EXPECT_EQ(series.grouping, Grouping::Wertungsgruppen);
  EXPECT_FALSE(LoadListViewSettings(regatta.store(), ini, ListKind::Wettfahrtergebnis, EmptySlot::KeepsDefault)
                   .fields.bootsname);
}

TEST(ListViewSettings, StoredSlotsDecideReadBoxes) {
  test::RegattaBuilder regatta(3);
  // Slot 0 holds the race choice counting from zero, so 1 gives race 2. Slot 14 at N unticks the
  // club although Default3 says VClub=1, so a stored slot wins over trg.ini.
  regatta.set(u"STAMMDATEN", u"DialogDataWerte", 0, 0, u"1"_qs);    // race choice: race 2
  regatta.set(u"STAMMDATEN", u"DialogDataWerte", 1, 0, u"1,3"_qs);  // race selection
  regatta.set(u"STAMMDATEN", u"DialogDataWerte", 10, 0, u"Y"_qs);   // Steuermann
  regatta.set(u"STAMMDATEN", u"DialogDataWerte", 14, 0, u"N"_qs);   // Club
  regatta.set(u"STAMMDATEN", u"DialogDataWerte", 104, 0, u"Y"_qs);  // places/points stacked
  // Group ids are separated by ';' with a trailing one, and their stored order, G 2 before G 1, is
  // kept.
  regatta.set(u"STAMMDATEN", u"DiaDataSelectedClasses", 0, 0, u"G 2;G 1;"_qs);
  const ListViewSettings settings = LoadListViewSettings(regatta.store(), iniOf("[Default3]\r\nVClub=1\r\n"),
                                                         ListKind::Gesamtergebnis, EmptySlot::KeepsDefault);
  EXPECT_EQ(settings.race, 2);
  EXPECT_EQ(settings.races, u"1,3"_qs);
  EXPECT_TRUE(settings.fields.steuermann);
  EXPECT_FALSE(settings.fields.club);
  EXPECT_TRUE(settings.fields.placesStacked);
  EXPECT_EQ(settings.selectedGroups, (QStringList{u"G 2"_qs, u"G 1"_qs}));
}

TEST(ListRequest, CliFillsGroupsRacesAndGrouping) {
  const test::RegattaBuilder regatta = test::resultsRegatta();
  ListRequest request;
  request.list = QStringLiteral("series");
  // For "series" the request gives the series result by Wertungsgruppen, with the regatta's group
  // and the races sailed so far.
  std::optional<ListViewSettings> settings = RequestSettings(regatta.store(), IniDocument(), request);
  ASSERT_TRUE(settings);
  EXPECT_EQ(settings->list, ListKind::Gesamtergebnis);
  EXPECT_EQ(settings->grouping, Grouping::Wertungsgruppen);
  EXPECT_EQ(settings->selectedGroups, QStringList{u"G 1"_qs});
  EXPECT_EQ(settings->races, u"1, 2, 3"_qs) << "the races sailed so far";
  EXPECT_FALSE(settings->pressReport);

  request.list = QStringLiteral("press");
  request.races = QStringLiteral("2");
  // "press" gives a press report limited to the races the request names.
  settings = RequestSettings(regatta.store(), IniDocument(), request);
  ASSERT_TRUE(settings);
  EXPECT_TRUE(settings->pressReport);
  EXPECT_EQ(settings->races, u"2"_qs);

  request.list = QStringLiteral("race");
  request.race = 3;
  // For "race" the race number is taken from request.race, and the grouping stored in Default2 is
  // kept.
  settings = RequestSettings(regatta.store(), iniOf("[Default2]\r\nVMeldungen=0\r\n"), request);
  ASSERT_TRUE(settings);
  EXPECT_EQ(settings->grouping, Grouping::AlleMeldungen) << "a stored grouping is kept";
  EXPECT_EQ(settings->race, 3);

  request.list = QStringLiteral("standings");
  // An unknown list name yields no settings.
  EXPECT_FALSE(RequestSettings(regatta.store(), IniDocument(), request));
}

TEST(ListRequest, WritesThePageFile) {
  const test::RegattaBuilder regatta = test::resultsRegatta();
  test::TempFolder folder;
  test::RecordingReporter reporter;
  ListRequest request;
  request.list = QStringLiteral("series");
  // WriteRequestedList writes a complete HTML document, from the doctype to the closing html line,
  // with the club name escaped.
  const ListFileResult result = WriteRequestedList(regatta.store(), request, test::fixedEnvironment(folder),
                                                   folder.path(u"out.html"_qs), reporter);
  ASSERT_TRUE(result.written) << result.error.toStdString();
  const QByteArray page = folder.read(u"out.html"_qs);
  EXPECT_TRUE(page.startsWith("<!DOCTYPE html>\r\n"));
  EXPECT_TRUE(page.contains("Segelclub M\xFChlsee &amp; &lt;Freunde&gt;"));
  EXPECT_TRUE(page.endsWith("</body></html>\r\n"));

  // A group the regatta does not have makes the request fail, and no file is left at the given
  // path.
  request.groups = QStringList{u"G 9"_qs};
  EXPECT_FALSE(
      WriteRequestedList(regatta.store(), request, test::fixedEnvironment(folder), folder.path(u"x.html"_qs), reporter)
          .written);
  EXPECT_FALSE(folder.exists(u"x.html"_qs));
}

}  // namespace
}  // namespace trg::core
