// A printed table fits its paper: scaled while readable, else in blocks of
// races that repeat the boat's columns and end with the totals.
#include "core/lists/print_fit.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace trg::core {
namespace {

using Role = PrintColumn::Role;

// Rank, sail number, name, two info columns, `races` race columns of
// `raceChars` characters each, then two totals.
std::vector<PrintColumn> series(int races, int raceChars) {
  // Indices 0 to 2 are Repeated and 3 to 4 Info, which the block checks below rely on. series(3,
  // 6) gives 5 + 3 × 2 + 2 = 13 columns, of which 11 and 12 are the totals.
  std::vector<PrintColumn> columns = {
      {4, Role::Repeated}, {12, Role::Repeated}, {20, Role::Repeated}, {10, Role::Info}, {6, Role::Info}};
  for (int i = 0; i < races; ++i) {
    // A place and a points column per race.
    columns.push_back({raceChars, Role::Race, i});
    // Both columns of a race carry the same race index i.
    columns.push_back({raceChars, Role::Race, i});
  }
  // The totals come last, so columns.size() - 1 is always a total column.
  columns.push_back({6, Role::Total});
  columns.push_back({4, Role::Total});
  return columns;
}

struct PlanCase {
  const char* name;
  int races;
  int raceChars;
  bool landscape;
  std::size_t blocks;  // 0: more than one
  bool scaled;
};

// The last argument, 8, is the same figure the zoom bound divides by, so every zoom must keep 8 ×
// zoom at or above kSmallestPrintedPoints. Thirty-two races of 10 chars make 640 chars of race
// columns alone, and the table expects those cases to split into blocks in either orientation.
TEST(PrintFit, TablesFitThePage) {
  const PlanCase cases[] = {
      {"three races fit portrait", 3, 6, false, 1, false},
      {"six races are scaled in portrait", 6, 5, false, 1, true},
      {"six races fit landscape unscaled", 6, 5, true, 1, false},
      {"thirty-two races come in blocks", 32, 10, false, 0, true},
      {"thirty-two races in landscape too", 32, 10, true, 0, true},
  };
  for (const PlanCase& row : cases) {
    SCOPED_TRACE(row.name);
    const std::vector<PrintColumn> columns = series(row.races, row.raceChars);
    const std::vector<PrintBlock> blocks = PlanPrintedTable(columns, PrintableWidthMm(Paper::A4, row.landscape), 8);
    // A single block must hold every column; scaled means its zoom went below 1.
    if (row.blocks == 1) {
      ASSERT_EQ(blocks.size(), 1U);
      EXPECT_EQ(blocks.front().columns.size(), columns.size());
      EXPECT_EQ(blocks.front().zoom < 1.0, row.scaled);
      EXPECT_GE(blocks.front().zoom, kSmallestPrintedPoints / 8);
      continue;
    }
    // With several blocks, each lists its column indices in ascending order and stays readable.
    // Each repeats rank, sail number and name, shows the info columns only in the first block and
    // the totals only in the last.
    ASSERT_GE(blocks.size(), 2U);
    std::vector<int> races;
    for (std::size_t b = 0; b < blocks.size(); ++b) {
      const std::vector<int>& shown = blocks[b].columns;
      EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
      EXPECT_GE(blocks[b].zoom, kSmallestPrintedPoints / 8) << "block " << b << " readable";
      for (int repeated : {0, 1, 2}) {
        EXPECT_NE(std::find(shown.begin(), shown.end(), repeated), shown.end()) << "block " << b;
      }
      const bool hasTotals = std::find(shown.begin(), shown.end(), static_cast<int>(columns.size()) - 1) != shown.end();
      EXPECT_EQ(hasTotals, b + 1 == blocks.size()) << "block " << b;
      const bool hasInfo = std::find(shown.begin(), shown.end(), 3) != shown.end();
      EXPECT_EQ(hasInfo, b == 0) << "block " << b;
      for (int index : shown) {
        if (columns[static_cast<std::size_t>(index)].role == Role::Race) {
          races.push_back(index);
        }
      }
    }
    // The race columns collected over all blocks must number two per race and stay ascending, so
    // the blocks hand out the races in order.
    ASSERT_EQ(races.size(), static_cast<std::size_t>(2 * row.races)) << "every race once, whole";
    EXPECT_TRUE(std::is_sorted(races.begin(), races.end())) << "races in order";
  }
}

// PrintedChars gives the longest piece that cannot break. With wrapping, words split at blanks but
// not at a hyphen, so Anna Maier-Lindemann counts Maier-Lindemann, 15. Without wrapping, AUT
// 1234 counts whole with its blanks, 11. An entity counts as one char (Möwe, 4), a <br> splits
// lines even without wrapping, tags count nothing, and empty text gives 0.
TEST(PrintFit, PrintedCharsCountsTheLongestPieceOfText) {
  struct CharsCase {
    const char* name;
    QString html;
    bool wraps;
    int chars;
  };
  const CharsCase cases[] = {
      {"words", u"Anna Maier-Lindemann"_qs, true, 15},
      {"a sail number does not wrap", u"AUT    1234"_qs, false, 11},
      {"entities", u"M&ouml;we"_qs, true, 4},
      {"lines", u"Huber<br>Maier-Lindemann"_qs, false, 15},
      {"tags", u"<span style=\"x\">(3,00)</span>"_qs, true, 6},
      {"blank", QString(), true, 0},
  };
  for (const CharsCase& row : cases) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(PrintedChars(row.html, row.wraps), row.chars);
  }
}

// A race heading in the printed blocks is no wider than the values below it
// need: it breaks where it may, and only there.
TEST(PrintFit, PrintedRaceHeadingsBreakAtTheirSlashAndTheirLabel) {
  // A heading breaks after its slash and before its parenthesised label, not at the dot of
  // ges.Zeit. Its width is its longest line: PL/PKT(12.Wf) becomes PL/, PKT and (12.Wf), so 7
  // chars.
  const struct {
    const char* name;
    QString heading;
    QString printed;
    int chars;
  } cases[] = {
      {"places and points stacked", u"PL/PKT(12.Wf)"_qs, u"PL/<br>PKT<br>(12.Wf)"_qs, 7},
      {"times stacked", u"ges/ber.Zeit(3.Wf)"_qs, u"ges/<br>ber.Zeit<br>(3.Wf)"_qs, 8},
      {"a time", u"ges.Zeit(3.Wf)"_qs, u"ges.Zeit<br>(3.Wf)"_qs, 8},
      {"a place", u"PL(A2)"_qs, u"PL<br>(A2)"_qs, 4},
      {"no label", u"PKT"_qs, u"PKT"_qs, 3},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(PrintedRaceHeading(row.heading), row.printed);
    // Counting without wrapping means only the inserted <br> break the heading.
    EXPECT_EQ(PrintedChars(PrintedRaceHeading(row.heading), false), row.chars);
  }
}

// PaperOf reads Papier under Drucken: no key or an unknown name gives A4, and letter in lowercase
// still gives Letter. Both papers lose 20 mm: A4 gives 210 - 20 = 190 portrait and 297 - 20 = 277
// landscape, Letter gives 215.9 - 20 = 195.9 and 279.4 - 20 = 259.4.
TEST(PrintFit, PaperFromTrgIniAndItsPrintableWidth) {
  const struct {
    const char* name;
    const char* stored;  // nullptr: no key
    Paper paper;
    double portraitMm;
    double landscapeMm;
  } cases[] = {
      {"A4 by default", nullptr, Paper::A4, 190.0, 277.0},
      {"Letter in any case", "letter", Paper::Letter, 195.9, 259.4},
      {"an unknown paper is A4", "A3", Paper::A4, 190.0, 277.0},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    // A fresh IniDocument per row, so an earlier row's key cannot reach the no-key case.
    IniDocument ini;
    if (row.stored != nullptr) {
      ini.setValue(u"Drucken"_qs, u"Papier"_qs, QString::fromLatin1(row.stored));
    }
    EXPECT_EQ(PaperOf(ini), row.paper);
    EXPECT_NEAR(PrintableWidthMm(row.paper, false), row.portraitMm, 0.01);
    EXPECT_NEAR(PrintableWidthMm(row.paper, true), row.landscapeMm, 0.01);
  }
}

}  // namespace
}  // namespace trg::core
