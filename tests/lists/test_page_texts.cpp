// The list pages in the list language: German given back byte for byte,
// English from the one table, and whole English pages without the German
// headings and captions.
#include "core/lists/page_texts.h"
#include "core/lists/result_lists.h"

#include "list_test_support.h"

namespace trg::core {
namespace {

// German needs no translation: ColumnCaption and PageText both give the text back unchanged. In
// English ColumnCaption looks the caption up. A race caption translates only the part before its
// parenthesis, so PL(1.Wf) gives Pos(1.Wf). ges/ber.Zeit matches as one entry rather than by its
// halves. A text the table lacks, or an empty one, comes back as it is, angle brackets and all.
TEST(PageTexts, GermanStaysAndEnglishComesFromTheTable) {
  struct Case {
    const char* name;
    QString german;
    QString english;
  };
  const Case cases[] = {
      {"a heading word", u"Wettfahrten: "_qs, u"Races: "_qs},
      {"a caption", u"G-PKT"_qs, u"Total pts"_qs},
      {"a race caption keeps its race", u"PL(1.Wf)"_qs, u"Pos(1.Wf)"_qs},
      {"a caption of the table whole", u"ges/ber.Zeit"_qs, u"Elapsed/corrected"_qs},
      {"a text the table does not hold", u"Bemerkung <1>"_qs, u"Bemerkung <1>"_qs},
      {"empty", QString(), QString()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ColumnCaption(c.german, Language::German), c.german);
    EXPECT_EQ(PageText(c.german, Language::German), c.german);
    EXPECT_EQ(ColumnCaption(c.german, Language::English), c.english);
  }
}

// Each case checks both directions: an English string must be on the English page and not on the
// German one, and a German string the reverse. So a heading left in German fails, and so does one
// translated on the German page. Unlike ColumnCaption, the whole English page also renames the
// race label, PL(1.Wf) becoming Pos(1.R.).
TEST(PageTexts, EnglishPagesHoldNoGermanHeadings) {
  struct Case {
    const char* name;
    ListKind list;
    bool csv;
    QStringList english;
    QStringList german;  // what the German page shows in their place
  };
  const Case cases[] = {
      {"series",
       ListKind::Gesamtergebnis,
       false,
       {u"Group"_qs, u"Races: 1.R., 2.R., 3.R."_qs, u"Total pts</TD>"_qs, u"Pos(1.R.)"_qs},
       {u"Gruppe"_qs, u"Wettfahrten: "_qs, u"G-PKT</TD>"_qs, u"PL(1.Wf)"_qs}},
      {"race", ListKind::Wettfahrtergebnis, false, {u"Statistics:  entered: "_qs}, {u"Statistik:  gemeldet: "_qs}},
      {"race as CSV",
       ListKind::Wettfahrtergebnis,
       true,
       {u"Statistics: "_qs, u"timed: "_qs},
       {u"Statistik: "_qs, u"gezeitet: "_qs}},
      {"finish list",
       ListKind::Zieldurchgang,
       false,
       {u"Finish list<br>"_qs, u"(Finish time)"_qs},
       {u"Zielliste<br>"_qs, u"(Zielzeit)"_qs}},
  };
  const test::RegattaBuilder regatta = test::resultsRegatta();
  test::TempFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Race 2 with points and places turned on puts the captions looked for on the page; the same
    // regatta and folder serve every case.
    ListViewSettings settings = test::groupSettings(c.list);
    settings.race = 2;
    settings.fields.punkte = true;
    settings.fields.platz = true;
    const QString german = test::buildList(regatta.store(), settings, folder, c.csv).build.output.text;
    const QString english =
        test::buildList(regatta.store(), settings, folder, c.csv, Language::English).build.output.text;
    for (const QString& text : c.english) {
      // Streaming the string into the expectation names it in the failure message.
      EXPECT_TRUE(english.contains(text)) << text.toStdString();
      EXPECT_FALSE(german.contains(text)) << text.toStdString();
    }
    for (const QString& text : c.german) {
      EXPECT_TRUE(german.contains(text)) << text.toStdString();
      EXPECT_FALSE(english.contains(text)) << text.toStdString();
    }
  }
}

}  // namespace
}  // namespace trg::core
