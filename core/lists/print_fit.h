// How a list table fits the paper it is printed on: a table wider than the
// page is scaled to the page width, down to a readable font size; below
// that the race columns are split into blocks that repeat the boat's rank,
// sail number and names, with the totals in the last block. The page
// composer (list_page.h) writes the print style; the lists write the blocks.
#pragma once

#include "core/store/ini_document.h"

#include <QString>
#include <QStringView>

#include <vector>

namespace trg::core {

// The smallest printed font size, in points, a notice board can be read at.
constexpr double kSmallestPrintedPoints = 6.0;

// The paper the lists are printed on: trg.ini's [Drucken] "Papier", A4
// unless it says "Letter". The pages' print style asks for it, so that a
// browser prints on it too.
enum class Paper { A4, Letter };
Paper PaperOf(const IniDocument& trgIni);
// The paper as the print style names it: "A4", "letter".
QString PaperCssName(Paper paper);
// The width a table has on `paper` within the 10 mm margins the lists are
// printed with.
double PrintableWidthMm(Paper paper, bool landscape);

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
// the last, Repeated columns in each). `pageWidthMm` is the printable width
// (PrintableWidthMm), `points` the table's font size.
std::vector<PrintBlock> PlanPrintedTable(const std::vector<PrintColumn>& columns, double pageWidthMm, int points);

// A race column's heading ("PL/PKT(12.Wf)") as the printed blocks of a long
// series show it: broken after "/" and before "(" ("PL/<br>PKT<br>(12.Wf)"),
// so that the column is no wider than its values need.
QString PrintedRaceHeading(const QString& heading);

// The width in characters of a cell's HTML text: its longest word, or with
// `wraps` false its longest line ("<br>" breaks lines), without tags, an
// entity counted as one character.
int PrintedChars(QStringView html, bool wraps = true);

}  // namespace trg::core
