// The result lists' builder, private to core/lists: one object per list
// walks the list parts (one per group, or one for all entries), calls the
// engine for each and writes heading, table, notes and protocol through the
// page composer. Rows come in the engine's order; the list never sorts. Its
// parts: the run over the list parts (result_lists.cpp), the group headings
// (result_list_headings.cpp), the tables and their notes
// (result_list_tables.cpp), the race committee's protocol
// (result_list_protocol.cpp) and the press report (result_list_press.cpp).
#pragma once

#include "core/base/value_text.h"
#include "core/lists/explanation_notes.h"
#include "core/lists/list_page.h"
#include "core/lists/list_view_settings.h"
#include "core/lists/print_fit.h"
#include "core/lists/result_cells.h"
#include "core/lists/result_columns.h"
#include "core/lists/result_lists.h"
#include "core/scoring/race_labels.h"
#include "core/scoring/scoring_request.h"
#include "core/store/master_data.h"

#include <vector>

namespace trg::core::result_lists {

struct ListPart {
  QString groupId;  // empty for "alle Meldungen"
  QString name;
  QString itemText;
};

class ResultListBuilder {
 public:
  ResultListBuilder(const TData_RaceFile& store, const ListViewSettings& settings, const ListEnvironment& environment,
                    const IniDocument& trgIni, bool csv, Reporter& reporter);

  ResultListBuild run();

 private:
  // The run over the list parts (result_lists.cpp).
  ResultListBuild finished(ListOutput output);
  bool is(ListKind kind) const { return settings_.list == kind; }
  bool grouped() const { return settings_.grouping != Grouping::AlleMeldungen; }
  bool raceList() const { return is(ListKind::Zieldurchgang) || is(ListKind::Wettfahrtergebnis); }
  bool singleRace() const { return !is(ListKind::Gesamtergebnis) && !is(ListKind::TeamErgebnis); }
  QString master(QStringView key, int idx1 = 0, int idx2 = 0) const {
    return store_.Getkey(kMasterDataSection, key, idx1, idx2);
  }
  std::vector<ListPart> listParts() const;
  SpecialCalculation specialFor(const ListPart& part) const;
  ScoringRequest requestFor(const ListPart& part) const;
  void buildPart(const ListPart& part);
  void writeError(const ListPart& part, const QString& error);
  void writeScratchSheets(const ListPart& part, const ScoredGroup& scored, const std::vector<spaltentyp>& columns,
                          const ResultCells& cells);

  // The group headings and the course block (result_list_headings.cpp).
  // Lines of the heading cell: a line end after each in CSV, "<br>" where
  // the page has one.
  void headingLine(const QString& text, bool lineBreak);
  QString startText(const QString& groupId) const;
  QString raceLabel(int race) const { return RaceLabel(store_, race, language_); }
  void writeGroupHeading(const ListPart& part, const wDataType* race, const gDataType* series);
  // "vorläufig" while a race of the list is not final, and the protest
  // time limit of its latest race.
  void writeStanding(const ListPart& part, const gDataType* series);
  void courseLine(const QString& text);
  static QString lengthText(float length) { return FloatToLocalText(length, 0, 1); }
  void writeCourseBlock(const ListPart& part, const wDataType& race);
  void writeImsCourse(const ListPart& part, const wDataType& race, float length);
  void writeLegTable(const wDataType& race);

  // The tables, their notes and statistics (result_list_tables.cpp).
  // The header row in <THEAD>, which a printed page repeats at its top. A
  // heading stands aligned as its column's values.
  void WriteHeaderRow(const std::vector<spaltentyp>& columns);
  void writeCellValue(const spaltentyp& column, const QString& value);
  void rowStart(int rowIndex);
  void rowEnd() { page_.line(csv_ ? QString() : QStringLiteral("</TR>")); }
  void endTable() { page_.line(csv_ ? QString() : QStringLiteral("</TABLE>")); }
  // "Linien bei Platz": once the table holds the set number of rows, a rule
  // and a new header follow (when rows remain).
  void ruleAfterRow(int rowsWritten, int rowsLeft, const std::vector<spaltentyp>& columns);
  // A row of a table, its cells made once: the page may write it twice (the
  // table on screen and its blocks on paper).
  struct TableRow {
    int rowIndex = 0;                       // its colour
    const gErgInhType* teamBoat = nullptr;  // a team row comes first
    QString teamMark;
    QStringList values;  // one per column
    int boat = -1;       // its boat's position in the scored boats
  };
  TableRow raceRow(const std::vector<spaltentyp>& columns, const wErgInhType& boat, int rowIndex,
                   const ResultCells& cells, TableNotes& notes) const;
  std::vector<TableRow> raceRows(const std::vector<spaltentyp>& columns, const wErgType& boats,
                                 const ResultCells& cells, TableNotes& notes) const;
  std::vector<TableRow> seriesRows(const std::vector<spaltentyp>& columns, const gErgType& boats,
                                   const ResultCells& cells, TableNotes& notes) const;
  // A series list tells the race office why one of two boats with the same
  // points stands ahead, its CSV too.
  bool tieNotesShown() const { return is(ListKind::Gesamtergebnis); }
  static bool isSeriesRank(ColumnKind kind) { return kind == ColumnKind::SeriesPlace || kind == ColumnKind::GPL; }
  void writeTieNotes(const ScoredGroup& scored);
  // The explained scores (result_list_explanations.cpp): their marks in the
  // rows, their notes under the table.
  bool explanationsShown() const { return settings_.fields.scoreExplanations; }
  void markExplanations(const std::vector<spaltentyp>& columns, const ScoredGroup& scored, std::vector<TableRow>& rows,
                        ExplanationNotes& explanations) const;
  void writeExplanationNotes(const ExplanationNotes& explanations);
  void writeTeamRow(const std::vector<spaltentyp>& columns, const gErgInhType& boat, const QString& team);
  // The table of `columns` (indexes into `all`) with its header and rows.
  void writeRows(const std::vector<spaltentyp>& all, const std::vector<int>& shown, const std::vector<TableRow>& rows);
  std::vector<int> shownColumns(const std::vector<spaltentyp>& columns, const std::vector<TableRow>& rows) const;
  std::vector<PrintColumn> printColumns(const std::vector<spaltentyp>& columns, const std::vector<int>& shown,
                                        const std::vector<TableRow>& rows, bool brokenHeadings) const;
  // The table as the screen shows it; on paper scaled to the page width, or
  // in blocks of races when scaling would make it too small to read.
  void writeTable(const std::vector<spaltentyp>& columns, const std::vector<TableRow>& rows);
  void note(QStringView html, QStringView csv);
  void writeNotes(const TableNotes& notes);
  void writeMarkLine(const wDataType& race, const TableNotes& notes);
  void writeStatistics(const wDataType& race);

  // The race committee's protocol (result_list_protocol.cpp).
  // A protocol value of race `race`: the group's own key in grouped mode,
  // else the race's master-data key.
  QString protocolValue(const ListPart& part, QStringView groupKey, QStringView masterKey, int race) const;
  QString protocolStart(const ListPart& part, int race) const;
  struct ProtocolRow {
    QString label;
    QString value;
  };
  std::vector<ProtocolRow> protocolRows(const ListPart& part, int race, bool series) const;
  void writeProtocolStart();
  void writeProtocolEnd();
  void writeRaceProtocol(const ListPart& part);
  void writeSeriesProtocol(const ListPart& part, const gDataType& series);
  void writeProtocolTable(const std::vector<QStringList>& table, const std::vector<int>& shown, double zoom);

  // The press report (result_list_press.cpp).
  // The press report's text lines as a page of their own: each line a
  // paragraph, every text escaped.
  ListOutput pressReportPage(const ListOutput& text) const;
  void writePressHead();
  void WritePressReport(const ListPart& part, const gDataType& series, const gErgType& boats);

  const TData_RaceFile& store_;
  ListViewSettings settings_;
  ListPage page_;
  bool csv_;
  bool pressPage_;               // the press report's text, made a page at the end
  bool crewShown_ = true;        // false in the printed race blocks after the first
  bool brokenHeadings_ = false;  // in printed race blocks (PrintedRaceHeading)
  Reporter& reporter_;
  Language language_;
  QStringList errors_;  // the engine's errors the list shows in place of a group
  gDataType lastSeries_;
  gErgType lastSeriesBoats_;
};

}  // namespace trg::core::result_lists
