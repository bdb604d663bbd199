/*
 * Writes a scored group's result table as HTML or as CSV fields, depending on csv_. raceRows and
 * seriesRows first turn each boat into one string per column. shownColumns then drops blank
 * optional columns. printColumns and PlanPrintedTable split the HTML table into printed blocks,
 * and writeRows writes the header, the team rows, the boat rows and an optional rule. writeTable
 * sets the shared flags crewShown_ and brokenHeadings_ while it writes the print-only blocks, and
 * WriteHeaderRow and writeCellValue read them. The notes, tie notes, mark line and statistics are
 * written after the table.
 */
#include "core/lists/result_list_builder.h"

#include "core/base/locale_service.h"
#include "core/lists/page_texts.h"
#include "core/lists/tie_notes.h"

#include <algorithm>

namespace trg::core::result_lists {
namespace {

// Headings that keep their own case in the header row. Their alignment still comes from
// leftAligned.
bool centredAsIs(const QString& name) {
  return name == u"G-PKT" || name == u"G-PL" || name == u"T-PL" || name == u"Punkte" || name == u"YS" ||
         name == u"YS-ÖSV";
}

// Text columns of the listed kinds align left. Any other column aligns left only when its name
// starts with "Mann", and all the rest are centred.
bool leftAligned(const spaltentyp& column) {
  switch (column.kind) {
    case ColumnKind::Club:
    case ColumnKind::Zielzeit:
    case ColumnKind::Steuermann:
    case ColumnKind::Heimat:
    case ColumnKind::Eigner:
    case ColumnKind::Bootsklasse:
    case ColumnKind::Schiffsfarbe:
    case ColumnKind::Bootsname:
    case ColumnKind::UKW:
    case ColumnKind::Segelnr:
      return true;
    default:
      return column.Name.startsWith(u"Mann");
  }
}

// A value counts as blank when only "<br>" tags and whitespace are left, so "<br> " is blank. The
// copy keeps remove() from changing the row's own value.
bool blankValue(const QString& value) { return QString(value).remove(QStringLiteral("<br>")).trimmed().isEmpty(); }

}  // namespace

// ID columns are skipped here, just as writeRows skips their cells, so the header cells and body
// cells stay in step. In CSV only the fields are written, with no table tags.
void ResultListBuilder::WriteHeaderRow(const std::vector<spaltentyp>& columns) {
  if (!csv_) {
    page_.line(page_.tableStart());
    page_.line(QStringLiteral("<THEAD>"));
    page_.line(page_.headerRowStart());
  }
  for (const spaltentyp& column : columns) {
    if (column.kind == ColumnKind::ID) {
      continue;
    }
    QString text = page_.data(ColumnCaption(column.Name, page_.environment().pageLanguage));
    // Per-race series columns keep their case as well, like the headings accepted by centredAsIs.
    const bool perRace = column.kind == ColumnKind::SeriesPL || column.kind == ColumnKind::SeriesPKT ||
                         column.kind == ColumnKind::SeriesPLPKT;
    if (!centredAsIs(column.Name) && !perRace) {
      text = text.toUpper();
      // CREW is added to the helm heading only when the crew stands below the helm and crewShown_
      // is set, which is on the screen table and the first printed block.
      if (column.kind == ColumnKind::Steuermann && settings_.fields.crewBelowHelm && crewShown_) {
        text += csv_ ? QStringLiteral("/CREW") : QStringLiteral("<br>CREW");
      }
    }
    // brokenHeadings_ is true only while writeTable writes the print-only blocks of a table that
    // needs several blocks.
    if (brokenHeadings_ && PrintRoleOf(column.kind, false) == PrintColumn::Role::Race) {
      text = PrintedRaceHeading(text);
    }
    if (csv_) {
      page_.WriteCsvField(text);
    } else {
      page_.line((leftAligned(column) ? QStringLiteral("<TD align=\"left\" valign=\"top\" class=\"normalhead\">")
                                      : QStringLiteral("<TD align=\"center\" valign=\"top\" class=\"normalhead\">")) +
                 text + QStringLiteral("</TD>"));
    }
  }
  // The same line call ends both forms: the closing tag in HTML and an empty text in CSV.
  page_.line(csv_ ? QString() : QStringLiteral("</TR>"));
  if (!csv_) {
    page_.line(QStringLiteral("</THEAD>"));
  }
}

// CSV writes the value raw. HTML wraps it in a cell with the column's alignment.
void ResultListBuilder::writeCellValue(const spaltentyp& column, const QString& value) {
  if (csv_) {
    page_.WriteCsvField(value);
    return;
  }
  // In the printed blocks after the first, only the helm's first line is kept. For example,
  // "Smith<br>Jones" becomes "Smith". The shortened value has no "<br>", so the recursion stops
  // after one call.
  if (column.kind == ColumnKind::Steuermann && !crewShown_) {
    // The helm's own line: the crew and the address below it stand in the first block.
    const qsizetype lineEnd = value.indexOf(u"<br>");
    if (lineEnd >= 0) {
      writeCellValue(column, value.left(lineEnd));
      return;
    }
  }
  // Written piece by piece into the page: a series list has a cell for
  // every boat in every race. A sail number never breaks.
  if (column.kind == ColumnKind::Segelnr) {
    page_.text(QStringLiteral("<TD align=\"left\" class=\"normal\" nowrap>"));
  } else {
    page_.text(leftAligned(column) ? QStringLiteral("<TD align=\"left\" class=\"normal\">")
                                   : QStringLiteral("<TD align=\"center\" class=\"normal\">"));
  }
  // A whitespace-only value is written as a non-breaking space, so no cell is left empty.
  if (QStringView(value).trimmed().isEmpty()) {
    page_.text(QStringLiteral("&nbsp"));
  } else {
    // Sail numbers are written as they stand. Every other value goes through the page's conversion
    // first.
    page_.text(column.kind == ColumnKind::Segelnr ? value : page_.converted(value));
  }
  page_.line(QStringLiteral("</TD>"));
}

// Only HTML rows have an opening tag, and it is built from the row index.
void ResultListBuilder::rowStart(int rowIndex) {
  if (!csv_) {
    page_.line(page_.rowStart(rowIndex));
  }
}

// The rule is drawn once, after exactly linieAbWert rows, and never after the last row. For
// example, with a value of 3 and 10 rows, the table is closed after row 3, the rule is drawn and a
// new table with its header follows. With exactly 3 rows, rowsLeft is 0 and nothing is drawn.
void ResultListBuilder::ruleAfterRow(int rowsWritten, int rowsLeft, const std::vector<spaltentyp>& columns) {
  if (!settings_.page.linieAb || rowsWritten != settings_.page.linieAbWert || rowsLeft == 0) {
    return;
  }
  endTable();
  if (!csv_) {
    page_.line(QStringLiteral("<hr noshade width=\"300\" size=\"1\" align=\"left\">"));
  }
  WriteHeaderRow(columns);
}

// Each column gets one value, and ID columns get an empty one, so values are indexed like columns.
// The cell builder receives the 1-based position, rowIndex + 1.
ResultListBuilder::TableRow ResultListBuilder::raceRow(const std::vector<spaltentyp>& columns, const wErgInhType& boat,
                                                       int rowIndex, const ResultCells& cells,
                                                       TableNotes& notes) const {
  TableRow row{rowIndex, nullptr, {}, {}};
  row.values.reserve(static_cast<qsizetype>(columns.size()));
  for (const spaltentyp& column : columns) {
    row.values.append(column.kind == ColumnKind::ID ? QString() : cells.raceCell(column, boat, rowIndex + 1, notes));
  }
  return row;
}

std::vector<ResultListBuilder::TableRow> ResultListBuilder::raceRows(const std::vector<spaltentyp>& columns,
                                                                     const wErgType& boats, const ResultCells& cells,
                                                                     TableNotes& notes) const {
  std::vector<TableRow> rows;
  rows.reserve(boats.size());
  for (const wErgInhType& boat : boats) {
    // Every race boat gets a row, so the boat position equals the row index.
    rows.push_back(raceRow(columns, boat, static_cast<int>(rows.size()), cells, notes));
    rows.back().boat = rows.back().rowIndex;
  }
  return rows;
}

// In a team list, boats without a team mark are skipped. A boat whose upper-cased mark differs
// from that of the previous kept row starts a team and carries the team row. For example, A "x", B
// "" and C "X" give row 0 for A (position 0, starting team "x") and row 1 for C (position 2, with
// no new team row).
std::vector<ResultListBuilder::TableRow> ResultListBuilder::seriesRows(const std::vector<spaltentyp>& columns,
                                                                       const gErgType& boats, const ResultCells& cells,
                                                                       TableNotes& notes) const {
  const bool team = is(ListKind::TeamErgebnis);
  std::vector<TableRow> rows;
  rows.reserve(boats.size());
  QString previousTeam;
  for (const gErgInhType& boat : boats) {
    // The position in the input list comes from pointer arithmetic over the contiguous vector.
    // After skipped boats it differs from the row index.
    const int position = static_cast<int>(&boat - boats.data());
    const QString shownMark = team ? store_.Getkey(boat.ID, u"Mannschaftskennung").trimmed() : QString();
    // Team marks are compared as the team calculation does: in any case.
    const QString mark = shownMark.toUpper();
    if (team && mark.isEmpty()) {
      continue;
    }
    TableRow row{static_cast<int>(rows.size()), nullptr, {}, {}, position};
    if (team && (rows.empty() || mark != previousTeam)) {
      row.teamBoat = &boat;
      row.teamMark = shownMark;
    }
    // previousTeam is updated only for kept rows, because skipped boats leave the loop earlier.
    previousTeam = mark;
    row.values.reserve(static_cast<qsizetype>(columns.size()));
    for (const spaltentyp& column : columns) {
      QString value = column.kind == ColumnKind::ID ? QString() : cells.seriesCell(column, boat, notes);
      // Series rank cells of boats with a tie break get kTieMark, but only when tie notes are
      // shown.
      if (boat.tieBreak && tieNotesShown() && isSeriesRank(column.kind)) {
        value += kTieMark;
      }
      row.values.append(value);
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

// Writes nothing when TieNoteLines gives no lines. In HTML the lines sit inside a keep-together
// block that the closing div ends.
void ResultListBuilder::writeTieNotes(const ScoredGroup& scored) {
  const QStringList lines =
      TieNoteLines(scored.seriesBoats, scored.sails, DecimalSeparator(), page_.environment().pageLanguage);
  if (lines.isEmpty()) {
    return;
  }
  if (!csv_) {
    page_.line(QString::fromLatin1(kKeepTogether));
  }
  for (const QString& line : lines) {
    csv_ ? page_.textLine(line) : note(page_.converted(page_.data(line)), {});
  }
  if (!csv_) {
    page_.line(QStringLiteral("</div>"));
  }
}

// The team's bold row stands before its first boat's cells. It fills shown columns 1 to last:
// column 3 gets the team mark, last - 1 the team points and last the team place. With 8 columns
// these are cells 3, 6 and 7. The trailing "</TR><TR>" lets the boat's cells continue in a new
// row.
void ResultListBuilder::writeTeamRow(const std::vector<spaltentyp>& columns, const gErgInhType& boat,
                                     const QString& team) {
  const int last = static_cast<int>(columns.size()) - 1;
  for (int i = 1; i <= last; ++i) {
    QString value = QStringLiteral("&nbsp");
    if (i == 3) value = page_.converted(page_.data(team));
    if (i == last - 1) value = PointsText(boat.tPunkte);
    if (i == last) value = QString::number(boat.tPlatz);
    if (csv_) {
      // The "&nbsp" placeholders become empty CSV fields.
      page_.WriteCsvField(value == u"&nbsp" ? QString() : value);
    } else {
      page_.line(QStringLiteral("<TD align=\"center\" class=\"normal\"><b>") + value + QStringLiteral("</b></TD>"));
    }
  }
  page_.line(csv_ ? QString() : QStringLiteral("</TR><TR>"));
}

// all is the full column list and shown holds indexes into it. The header uses only the shown
// columns, but each row's values keep the full index, so cells are looked up with the original
// index.
void ResultListBuilder::writeRows(const std::vector<spaltentyp>& all, const std::vector<int>& shown,
                                  const std::vector<ResultListBuilder::TableRow>& rows) {
  std::vector<spaltentyp> columns;
  columns.reserve(shown.size());
  for (int index : shown) {
    columns.push_back(all[static_cast<std::size_t>(index)]);
  }
  WriteHeaderRow(columns);
  const int count = static_cast<int>(rows.size());
  for (int k = 0; k < count; ++k) {
    const TableRow& row = rows[static_cast<std::size_t>(k)];
    rowStart(row.rowIndex);
    if (row.teamBoat != nullptr) {
      writeTeamRow(columns, *row.teamBoat, row.teamMark);
    }
    for (int index : shown) {
      const spaltentyp& column = all[static_cast<std::size_t>(index)];
      if (column.kind != ColumnKind::ID) {
        writeCellValue(column, row.values[index]);
      }
    }
    rowEnd();
    // Passes the number of rows written and the number still to come, so the rule never falls
    // after the last row.
    ruleAfterRow(k + 1, count - k - 1, columns);
  }
  endTable();
}

// A column is dropped only in HTML, only for kinds that MayBeLeftOut allows, and only when there
// is at least one row and every row's value is blank. With no rows, or in CSV, every column is
// kept.
std::vector<int> ResultListBuilder::shownColumns(const std::vector<spaltentyp>& columns,
                                                 const std::vector<ResultListBuilder::TableRow>& rows) const {
  std::vector<int> shown;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    const bool empty = !csv_ && MayBeLeftOut(columns[i].kind) && !rows.empty() &&
                       std::all_of(rows.begin(), rows.end(), [i](const TableRow& row) {
                         return blankValue(row.values[static_cast<qsizetype>(i)]);
                       });
    if (!empty) {
      shown.push_back(static_cast<int>(i));
    }
  }
  return shown;
}

// For each shown column, the width is the larger of the heading's printed characters (without
// wrapping) and every row's value (wrapping allowed except for sail numbers). ID columns count 0.
// afterRaces makes a column's role depend on whether a race column came before it.
std::vector<PrintColumn> ResultListBuilder::printColumns(const std::vector<spaltentyp>& columns,
                                                         const std::vector<int>& shown,
                                                         const std::vector<TableRow>& rows, bool brokenHeadings) const {
  std::vector<PrintColumn> printed;
  bool afterRaces = false;
  for (int index : shown) {
    const spaltentyp& column = columns[static_cast<std::size_t>(index)];
    const PrintColumn::Role role = PrintRoleOf(column.kind, afterRaces);
    afterRaces = afterRaces || role == PrintColumn::Role::Race;
    const bool wraps = column.kind != ColumnKind::Segelnr;
    // Headings do not wrap on paper; those of the races in printed blocks break where they may.
    const bool broken = brokenHeadings && role == PrintColumn::Role::Race;
    int chars =
        column.kind == ColumnKind::ID ? 0 : PrintedChars(broken ? PrintedRaceHeading(column.Name) : column.Name, false);
    if (column.kind != ColumnKind::ID) {
      for (const TableRow& row : rows) {
        chars = std::max(chars, PrintedChars(row.values[index], wraps));
      }
    }
    printed.push_back({chars, role, column.index});
  }
  return printed;
}

// CSV writes all shown columns in one pass. HTML plans printed blocks from the normal font's point
// size and the printable width.
void ResultListBuilder::writeTable(const std::vector<spaltentyp>& columns,
                                   const std::vector<ResultListBuilder::TableRow>& rows) {
  const std::vector<int> shown = shownColumns(columns, rows);
  if (csv_) {
    writeRows(columns, shown, rows);
    return;
  }
  const int points = FontSizeText(settings_.page.fontNormal).toInt();
  std::vector<PrintBlock> blocks =
      PlanPrintedTable(printColumns(columns, shown, rows, false), page_.printableWidthMm(), points);
  // A block's positions index into shown and are mapped to full column indexes. Each block is
  // wrapped in its own zoom section.
  auto printedBlock = [&](const PrintBlock& block) {
    std::vector<int> blockColumns;
    for (int position : block.columns) {
      blockColumns.push_back(shown[static_cast<std::size_t>(position)]);
    }
    page_.line(page_.printZoomStart(block.zoom));
    // A block's header never alone at the foot of a page.
    page_.line(QString::fromLatin1(kKeepWithNext) + QStringLiteral("</div>"));
    writeRows(columns, blockColumns, rows);
    page_.line(QStringLiteral("</div>"));
  };
  // A single block is written zoomed when it must shrink to fit, and as a plain table otherwise.
  if (blocks.size() == 1) {
    if (blocks.front().zoom < 1.0) {
      printedBlock(blocks.front());
    } else {
      writeRows(columns, shown, rows);
    }
    return;
  }
  // Several blocks: the screen gets the whole table and the print gets the blocks.
  page_.writeScreenOnlyStart();
  writeRows(columns, shown, rows);
  page_.writePrintOnlyStart();
  // Printed apart from the screen, the race headings break and the blocks
  // after the first name the boat in one line, so that a long series takes
  // as few pages as its races need.
  blocks = PlanPrintedTable(printColumns(columns, shown, rows, true), page_.printableWidthMm(), points);
  brokenHeadings_ = true;
  for (const PrintBlock& block : blocks) {
    // Only the first block shows the crew. Later blocks show the helm's first line.
    crewShown_ = &block == &blocks.front();
    printedBlock(block);
  }
  // Both flags are reset so the next table starts in screen state.
  crewShown_ = true;
  brokenHeadings_ = false;
  page_.line(QStringLiteral("</div>"));
}

// In CSV the csv text is written alone; an empty csv writes an empty line.
void ResultListBuilder::note(QStringView html, QStringView csv) {
  page_.line(csv_ ? csv.toString() : QStringLiteral("<P class=\"klein\">") + html.toString() + QStringLiteral("</P>"));
}

// The flags are set by the cell builders while the rows are made, so this must follow raceRows or
// seriesRows.
void ResultListBuilder::writeNotes(const TableNotes& notes) {
  if (notes.notScored) note(u"1) Yacht not scored yet.", u"1) Yacht not scored yet.");
  if (notes.notParticipating) {
    note(u" (* 2) Yacht did not participate in this race.", u" (* 2) Yacht did not participate in this race.");
  }
  if (notes.scp) note(u"s) SCP", u"SCP");
  if (notes.rdg) note(u"r) RDG", u"RDG");
  if (notes.zfp) note(u"z) ZFP", u"ZFP");
  if (notes.dpi) note(u"p) DPI", u"DPI");
}

// Lists the course length of each mark from index 0, up to the smaller of CourseLengthEintraege
// and the vector size. For example, two entries give "0: a sm,  1: b sm,  ", with the separator
// kept after the last.
void ResultListBuilder::writeMarkLine(const wDataType& race, const TableNotes& notes) {
  if (!notes.marks) {
    return;
  }
  QString marks;
  const int count = qMin(race.CourseLengthEintraege, static_cast<int>(race.Courselength.size()));
  for (int i = 0; i < count; ++i) {
    marks += QString::number(i) + QStringLiteral(": ") + lengthText(race.Courselength[static_cast<std::size_t>(i)]) +
             QStringLiteral(" sm,  ");
  }
  if (csv_) {
    page_.line(page_.word(u"Tonne ") + marks);
    return;
  }
  page_.line(QStringLiteral("<TABLE Border=0>"));
  page_.line(QStringLiteral("<TR valign=top><TD align=left class=\"klein\">") + page_.word(u"Tonne:  ") + marks);
  page_.line(QStringLiteral("</TD></TR></TABLE>"));
}

// CSV writes the three counts as four lines. HTML puts them in one line of a small table inside a
// left-aligned div.
void ResultListBuilder::writeStatistics(const wDataType& race) {
  const QString gemeldet = QString::number(race.gemeldet);
  const QString gestartet = QString::number(race.gestartet);
  const QString gezeitet = QString::number(race.gezeitet);
  if (csv_) {
    page_.line(page_.word(u"Statistik: "));
    page_.line(page_.word(u"gemeldet: ") + gemeldet + QStringLiteral(", "));
    page_.line(page_.word(u"gestartet: ") + gestartet + QStringLiteral(", "));
    page_.line(page_.word(u"gezeitet: ") + gezeitet);
    return;
  }
  page_.line(QStringLiteral("<div style=\"text-align:left;margin:0px;padding:0px;\">"));
  page_.line(QStringLiteral("<TABLE Border=0>"));
  page_.line(QStringLiteral("<TR valign=top><TD align=left class=\"klein\">") + page_.word(u"Statistik:  ") +
             page_.word(u"gemeldet: ") + gemeldet + QStringLiteral(",     ") + page_.word(u"gestartet: ") + gestartet +
             QStringLiteral(",     ") + page_.word(u"gezeitet: ") + gezeitet);
  page_.line(QStringLiteral("</TD></TR></TABLE>"));
  page_.line(QStringLiteral("</div>"));
}

}  // namespace trg::core::result_lists
