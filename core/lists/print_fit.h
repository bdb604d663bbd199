// How a list table fits the paper it is printed on: a table wider than the
// page is scaled to the page width, down to a readable font size; below
// that the race columns are split into blocks that repeat the boat's rank,
// sail number and names, with the totals in the last block. The page
// composer (list_page.h) writes the print style; the lists write the blocks.
#pragma once

#include <QStringView>

#include <vector>

namespace trg::core {

// The smallest printed font size, in points, a notice board can be read at.
constexpr double kSmallestPrintedPoints = 6.0;

// A column as the plan sees it: its width in characters (the longest
// unbreakable piece of header or cell) and its part in a block. The columns
// of one race (`race`, the same for its time, place and point columns) stay
// together.
struct PrintColumn {
  enum class Role { Repeated, Info, Race, Total };
  int chars = 0;
  Role role = Role::Info;
  int race = 0;
};

struct PrintBlock {
  std::vector<int> columns;  // indexes into the planned columns, in order
  double zoom = 1.0;         // scaled to the page width; the same for all blocks of a table
};

// One block holding every column when the table fits at a readable size;
// else blocks of race columns (Info columns in the first, Total columns in
// the last, Repeated columns in each). `points` is the table's font size.
std::vector<PrintBlock> PlanPrintedTable(const std::vector<PrintColumn>& columns, bool landscape, int points);

// The width in characters of a cell's HTML text: its longest word, or with
// `wraps` false its longest line ("<br>" breaks lines), without tags, an
// entity counted as one character.
int PrintedChars(QStringView html, bool wraps = true);

}  // namespace trg::core
