/*
 * Writes an entry list, either as an HTML page or as a CSV export. BuildEntryList makes one
 * EntryListBuilder. Its run picks the list parts, writes the page head for HTML, and then builds
 * one table per part. For each part it builds the columns and entry IDs and makes every cell
 * before writing. It drops page columns that no row fills, then writes the heading, header row,
 * rows and optional fee totals, and closes the part. The page accumulates all output. run returns
 * it together with the last part's entry IDs. KangarooOrder sorts a race's entries by yardstick,
 * and KangarooStarts hands out their start times in that row order.
 */
#include "core/lists/entry_lists.h"

#include "core/base/trg_datetime.h"
#include "core/base/value_text.h"
#include "core/lists/entry_columns.h"
#include "core/lists/kangaroo_start.h"
#include "core/lists/list_groups.h"
#include "core/lists/list_selection.h"
#include "core/lists/page_texts.h"
#include "core/store/master_data.h"
#include "core/store/race_file_lists.h"

#include <algorithm>

// One builder object per list: a pass per table (all entries, or one per
// group of the group list), each with its own columns (the handicap columns
// follow the group), heading, header row and rows.

namespace trg::core {
namespace {

// page_ is built from the member settings_, which is declared before it, so the reference is set
// when the page gets it.
class EntryListBuilder {
 public:
  EntryListBuilder(const TData_RaceFile& store, const ListViewSettings& settings, const ListEnvironment& environment,
                   const IniDocument& trgIni, bool csv, Reporter& reporter)
      : store_(store),
        settings_(settings),
        page_(store, settings_, environment, trgIni, csv),
        csv_(csv),
        reporter_(reporter),
        starts_(settings.kangarooInputs) {}

  ResultListBuild run() {
    // No parts gives a NoGroupSelected message and an empty default build, with nothing written.
    const std::vector<EntryListPart> listParts = parts();
    if (listParts.empty()) {
      reporter_.report({MessageCode::NoGroupSelected});
      return {};
    }
    if (!csv_) {
      page_.WritePageHead(0);
    }
    page_.WriteMemoTop();
    for (const EntryListPart& part : listParts) {
      // A part that fails (a kangaroo list without race duration) stops the later parts, but the
      // page is still closed below.
      if (!buildPart(part)) {
        break;
      }
    }
    if (csv_) {
      reporter_.report({MessageCode::ExportDone});
    } else {
      page_.WriteMemoBottom();
      page_.WriteBottomLogo();
      page_.WritePageFoot();
    }
    ResultListBuild build{true, page_.finish(), {}};
    // Only the last part's IDs are returned, because each part overwrites lastEntries_.
    build.entries = std::move(lastEntries_);
    return build;
  }

 private:
  // A kangaroo list is never grouped, and the all-entries grouping makes one table.
  bool grouped() const { return !settings_.kangaroo && settings_.grouping != Grouping::AlleMeldungen; }
  bool byRace() const {
    // Only the start-group and special-race groupings pass the chosen race to their parts; the
    // others use race 0.
    return settings_.grouping == Grouping::Startgruppen || settings_.grouping == Grouping::SpezWettfahrt;
  }

  std::vector<EntryListPart> parts() const {
    // A kangaroo list has one part with no group and the kangaroo race; an ungrouped list has one
    // part with no group and race 0.
    if (settings_.kangaroo) {
      return {{QString(), settings_.kangarooInputs.race}};
    }
    if (!grouped()) {
      return {{}};
    }
    // A list of one group lists it even when it is not checked.
    const std::vector<ListGroupItem> groups = ListGroupItems(store_, settings_);
    std::vector<EntryListPart> parts;
    for (const ListGroupItem& group : groups) {
      // The result is empty when there are no groups, or when there are several and none is
      // checked.
      if (group.checked || groups.size() == 1) {
        parts.push_back({group.id, byRace() ? settings_.race : 0});
      }
    }
    return parts;
  }

  QStringList entriesOf(const EntryListPart& part) const {
    if (settings_.kangaroo) {
      // A kangaroo list orders its entries by yardstick rather than by the chosen sort key.
      return KangarooOrder(store_, part.race, settings_.kangarooInputs.provisional);
    }
    const EntrySort sort = EntrySortKey(settings_.sortKey);
    TData_Meldeliste list(store_);
    // Race 0 passes an empty race text, so the list is not limited to a race.
    list.GetMeldeliste(part.groupId, part.race > 0 ? QString::number(part.race) : QString(), {}, {}, false, sort.key,
                       sort.idx1, 0);
    QStringList ids = list.ids();
    if (teamSort()) {
      // When sorting by team, entries without a team mark are left out.
      ids.removeIf([this](const QString& id) { return store_.Getkey(id, u"Mannschaftskennung").trimmed().isEmpty(); });
    }
    return ids;
  }

  // The first comma-separated part of the sort key decides, e.g. "Team,1" sorts by team.
  bool teamSort() const { return !settings_.kangaroo && settings_.sortKey.section(u',', 0, 0) == u"Team"; }

  // Writes one table; false when the list ends here.
  bool buildPart(const EntryListPart& part) {
    const std::vector<EntryColumn> columns = EntryColumns(store_, settings_, part);
    const QStringList ids = entriesOf(part);
    lastEntries_ = ids;
    writeHeading(part, static_cast<int>(ids.size()));
    // HTML writes a table only when the part has entries; CSV always does.
    const bool table = !ids.isEmpty() || csv_;
    // The error is written under a header row, and the whole list ends after this part.
    if (settings_.kangaroo && !starts_.hasDuration() && !ids.isEmpty()) {
      writeTableStart(columns);
      page_.line(QStringLiteral("ERROR - Race duration missing"));
      endPart(table);
      return false;
    }
    // Cells are made per part, so the fee totals below are this table's own.
    const EntryCells cells(store_, page_, part);
    // All rows are made before the table starts, because which columns show depends on every row.
    const std::vector<EntryRow> rows = entryRows(cells, columns, ids);
    const std::vector<int> shown = shownColumns(columns, rows);
    if (table) {
      writeTableStart(picked(columns, shown));
    }
    // A cell takes some fifty characters of markup and text.
    page_.reserveMore(ids.size() * (static_cast<qsizetype>(columns.size()) * 56 + 32));
    writeRows(cells, columns, shown, rows);
    endPart(table);
    return true;
  }

  // A row's cells, made before the table is written: a column no entry of
  // the table fills stays off the page.
  struct EntryRow {
    // Set for the first row and whenever the team differs from the row before, so a team's mark is
    // written once above its rows.
    bool teamRow = false;  // the team's mark comes first
    QString team;
    QStringList values;  // one per column
  };

  std::vector<EntryRow> entryRows(const EntryCells& cells, const std::vector<EntryColumn>& columns,
                                  const QStringList& ids) {
    std::vector<EntryRow> rows;
    rows.reserve(static_cast<std::size_t>(ids.size()));
    QString previousTeam;
    for (int i = 0; i < static_cast<int>(ids.size()); ++i) {
      const QString& id = ids[i];
      EntryRow row;
      if (teamSort()) {
        row.team = store_.Getkey(id, u"Mannschaftskennung").trimmed();
        row.teamRow = i == 0 || row.team != previousTeam;
        previousTeam = row.team;
      }
      const QString kangaroo =
          settings_.kangaroo
              ? starts_.next(store_.Getkey(id, u"Yardstick", 0, settings_.kangarooInputs.provisional ? 1 : 0))
              : QString();
      row.values.reserve(static_cast<qsizetype>(columns.size()));
      for (const EntryColumn& column : columns) {
        // The hidden ID column keeps an empty value, so values stay one per column; rows are
        // numbered from 1.
        row.values.append(column.kind == ColumnKind::ID ? QString() : cells.cell(column, id, i + 1, kangaroo));
      }
      rows.push_back(std::move(row));
    }
    return rows;
  }

  // The indexes of the columns the table shows.
  std::vector<int> shownColumns(const std::vector<EntryColumn>& columns, const std::vector<EntryRow>& rows) const {
    // CSV keeps every column. A page leaves one out only when its kind may be left out and every
    // row's value is blank once "<br>" is removed; e.g. a column holding only "<br>" goes. A table
    // without rows keeps all columns.
    std::vector<int> shown;
    for (std::size_t i = 0; i < columns.size(); ++i) {
      const bool empty =
          !csv_ && !rows.empty() && MayBeLeftOut(columns[i].kind) &&
          std::all_of(rows.begin(), rows.end(), [i](const EntryRow& row) {
            return QString(row.values[static_cast<qsizetype>(i)]).remove(QStringLiteral("<br>")).trimmed().isEmpty();
          });
      if (!empty) {
        shown.push_back(static_cast<int>(i));
      }
    }
    return shown;
  }

  static std::vector<EntryColumn> picked(const std::vector<EntryColumn>& columns, const std::vector<int>& shown) {
    // Copies the shown columns in their table order.
    std::vector<EntryColumn> chosen;
    chosen.reserve(shown.size());
    for (int index : shown) {
      chosen.push_back(columns[static_cast<std::size_t>(index)]);
    }
    return chosen;
  }

  QString startText(const EntryListPart& part) const {
    // 0 up to a day's seconds gives a time of day and larger values a date and time; a negative
    // start gives no start text.
    const std::int64_t start = store_.GetWertungsgruppenStartzeit(part.groupId, part.race);
    QString time;
    if (start >= 0 && start < 86400) {
      time = SecondsToTimeText(start);
    } else if (start > 86400) {
      time = SecondsToDateTimeDisplay(start, store_.Getkey(kMasterDataSection, u"DateFormat"));
    } else {
      return {};
    }
    return page_.word(u"Startzeit: ") + time + QStringLiteral(" Start: ") +
           QString::number(store_.GetStartGruppe(part.groupId, part.race));
  }

  void writeHeading(const EntryListPart& part, int count) {
    // A kangaroo start is trimmed and, unless seconds are wanted, cut to its first five
    // characters, e.g. "10:30:15" gives "10:30".
    const QString entries = QString::number(count) + page_.word(u" Meldungen");
    if (settings_.kangaroo) {
      const KangarooInputs& inputs = settings_.kangarooInputs;
      const QString start = page_.data(inputs.seconds ? inputs.start.trimmed() : inputs.start.trimmed().left(5));
      if (csv_) {
        page_.line(page_.word(u"Startzeit Känguruh:: ") + start);
      } else {
        page_.line(QStringLiteral("<P align=\"left\" class=\"normal\">"));
        page_.line(page_.word(u"Startzeit Känguruh:: ") + start + QStringLiteral("</P>"));
      }
    }
    if (part.groupId.isEmpty()) {
      if (csv_) {
        page_.line(entries);
      } else {
        page_.line(QStringLiteral("<DIV>"));
        page_.line(QStringLiteral("<P><strong>") + entries + QStringLiteral("</strong><br></P>"));
        page_.line(QStringLiteral("</DIV>"));
      }
      return;
    }
    const QString factor = store_.Getkey(part.groupId, u"GruppenRanglistenpkte");
    // The factor is put in parentheses unless it is "0"; e.g. factor 1.2, group "Opti A", method
    // "Yardstick" and 12 entries give "Gruppe: (1.2) Opti A (Yardstick) 12 Meldungen", with the
    // fixed words as the page gives them.
    const QString heading =
        page_.word(u"Gruppe: ") +
        (factor != u"0" ? QStringLiteral("(") + page_.data(factor) + QStringLiteral(") ") : QStringLiteral(" ")) +
        page_.data(store_.Getkey(part.groupId, u"Name")) + QStringLiteral(" (") +
        page_.data(store_.Getkey(part.groupId, u"Wertungsart")) + QStringLiteral(") ") + entries;
    // Only a list by start groups names the start; CSV writes it as a field after the heading
    // line.
    const QString start = settings_.grouping == Grouping::Startgruppen ? startText(part) : QString();
    if (csv_) {
      page_.textLine(heading);
      if (!start.isEmpty()) {
        page_.WriteCsvField(start);
      }
      return;
    }
    page_.line(QStringLiteral("<P align=\"left\" class=\"normalhead\">"));
    page_.line(page_.converted(heading));
    page_.line(start.isEmpty() ? QStringLiteral("</P>") : QStringLiteral("<br>") + start + QStringLiteral("</P>"));
  }

  // In <THEAD>, which a printed page repeats at its top.
  void writeHeaderRow(const std::vector<EntryColumn>& columns) {
    // Captions are translated into the page language and upper-cased; the ID column has none.
    if (!csv_) {
      page_.line(QStringLiteral("<THEAD>"));
      page_.line(page_.headerRowStart());
    }
    for (const EntryColumn& column : columns) {
      if (column.kind == ColumnKind::ID) {
        continue;
      }
      QString name = page_.data(ColumnCaption(column.Name, page_.environment().pageLanguage).toUpper());
      if (csv_) {
        page_.WriteCsvField(name);
        continue;
      }
      if (column.kind == ColumnKind::Steuermann && settings_.fields.crewBelowHelm) {
        name += QStringLiteral("<br>CREW");
      }
      // A heading stands as its values do.
      page_.WriteCell(name, u"normalhead", CentredEntryColumn(column) ? u"center" : u"left");
    }
    page_.line(csv_ ? QString() : QStringLiteral("</TR>\r\n</THEAD>"));
  }

  void writeTableStart(const std::vector<EntryColumn>& columns) {
    if (!csv_) {
      // Each table written here also gets its header row, including the one started again after a
      // rule.
      page_.line(page_.tableStart());
    }
    writeHeaderRow(columns);
  }

  void writeTeamRow(const QString& mark, int rowIndex) {
    // The team's mark is a row of its own: a single field in CSV, a bold right-aligned cell on a
    // page.
    if (csv_) {
      page_.WriteCsvField(mark);
      page_.line(QString());
      return;
    }
    page_.line(page_.rowStart(rowIndex));
    page_.WriteCell(QStringLiteral("<b>") + page_.data(mark) + QStringLiteral("</b>"), u"normal", u"right");
    page_.line(QStringLiteral("</TR>"));
  }

  void writeRows(const EntryCells& cells, const std::vector<EntryColumn>& columns, const std::vector<int>& shown,
                 const std::vector<EntryRow>& rows) {
    // shown holds indexes into the full columns and row values, so cells are looked up by those
    // indexes, while the rule and the totals use the shown columns themselves.
    const std::vector<EntryColumn> shownColumns = picked(columns, shown);
    const int count = static_cast<int>(rows.size());
    for (int i = 0; i < count; ++i) {
      const EntryRow& row = rows[static_cast<std::size_t>(i)];
      if (row.teamRow) {
        writeTeamRow(row.team, i);
      }
      if (!csv_) {
        page_.line(page_.rowStart(i));
      }
      for (int index : shown) {
        const EntryColumn& column = columns[static_cast<std::size_t>(index)];
        if (column.kind == ColumnKind::ID) {
          continue;
        }
        const QString& value = row.values[index];
        if (csv_) {
          page_.WriteCsvField(value);
        } else {
          page_.WriteCell(value, u"normal", CentredEntryColumn(column) ? u"center" : u"left",
                          column.kind != ColumnKind::Segelnr);
        }
      }
      page_.line(csv_ ? QString() : QStringLiteral("</TR>"));
      // Passes the rows written so far and the rows left, so the rule never follows the last row.
      ruleAfterRow(i + 1, count - i - 1, shownColumns);
    }
    if (settings_.fields.summeMeldegeld) {
      writeFeeTotals(cells, shownColumns);
    }
  }

  // "Summe Meldegeld": the due and paid totals of the table under their
  // columns, "Total" in the column before the due one.
  void writeFeeTotals(const EntryCells& cells, const std::vector<EntryColumn>& columns) {
    // One total per shown column except ID, empty except under the due and paid columns. With ID,
    // Segelnr, Bootsname, Faellig and Bezahlt shown, two columns come before the due one, so
    // "Total" stands under Bootsname.
    QStringList totals;
    for (const EntryColumn& column : columns) {
      if (column.kind == ColumnKind::ID) {
        continue;
      }
      totals.append(column.kind == ColumnKind::Faellig   ? cells.money(cells.dueTotal())
                    : column.kind == ColumnKind::Bezahlt ? cells.money(cells.paidTotal())
                                                         : QString());
    }
    const auto dueAt = std::find_if(columns.begin(), columns.end(),
                                    [](const EntryColumn& c) { return c.kind == ColumnKind::Faellig; });
    // Columns before the due one, without the hidden ID column.
    const qsizetype before =
        std::count_if(columns.begin(), dueAt, [](const EntryColumn& c) { return c.kind != ColumnKind::ID; });
    // No "Total" when there is no due column or when it is the first visible column.
    if (dueAt != columns.end() && before > 0) {
      totals[before - 1] = QStringLiteral("Total");
    }
    if (!csv_) {
      page_.line(QStringLiteral("<TR valign=top BGCOLOR=\"") + page_.color1() +
                 QStringLiteral("\" font color=\"#FFFFFF\">"));
    }
    for (const QString& total : totals) {
      if (csv_) {
        page_.WriteCsvField(total);
      } else {
        page_.WriteCell(total.isEmpty() ? QStringLiteral("&nbsp;") : total, u"normal", u"center");
      }
    }
    page_.line(csv_ ? QString() : QStringLiteral("</TR>"));
  }

  // "Linien bei Platz": once the table holds the set number of rows, a rule
  // and a new header follow (when rows remain).
  void ruleAfterRow(int rowsWritten, int rowsLeft, const std::vector<EntryColumn>& columns) {
    // Only on a page with the option on, and only after exactly the set number of rows, so a table
    // is split once: with 10 and 25 rows, after row 10 and not after row 20.
    if (csv_ || !settings_.page.linieAb || rowsWritten != settings_.page.linieAbWert || rowsLeft == 0) {
      return;
    }
    page_.line(QStringLiteral("</TABLE>"));
    page_.line(QStringLiteral("<hr noshade width=\"300\" size=\"1\" align=\"left\">"));
    writeTableStart(columns);
  }

  void endPart(bool table) {
    // CSV needs no closing. A page always gets the rule, but the table end and the paragraph or
    // page break come only when a table was written.
    if (csv_) {
      return;
    }
    if (table) {
      page_.line(QStringLiteral("</TABLE>"));
    }
    page_.writeRule();
    if (table) {
      page_.line(settings_.page.pageBreakPerGroup ? QStringLiteral("<p style=\"page-break-before:always\"></p>")
                                                  : QStringLiteral("<p></p>"));
    }
  }

  const TData_RaceFile& store_;
  const ListViewSettings& settings_;
  ListPage page_;
  bool csv_;
  Reporter& reporter_;
  KangarooStarts starts_;
  QStringList lastEntries_;
};

}  // namespace

QStringList KangarooOrder(const TData_RaceFile& store, int race, bool provisional) {
  // All entries of the race, with no group filter and no sort key.
  TData_Meldeliste list(store);
  list.GetMeldeliste({}, QString::number(race), {}, {}, false, {}, 0, 0);
  // Yardsticks are compared as numbers ("90" is faster than "110"); boats
  // without one come last, so that they cannot move everybody's start.
  struct Row {
    QString id;
    bool known;
    double yardstick;
  };
  std::vector<Row> rows;
  // An unparsable yardstick marks the boat as unknown, and it sorts after every known one.
  for (const QString& id : list.ids()) {
    double value = 0;
    const bool known = TryTextToFloat(store.Getkey(id, u"Yardstick", 0, provisional ? 1 : 0), value) == 0;
    rows.push_back({id, known, known ? value : 0});
  }
  // Known yardsticks come first, higher ones earlier; the stable sort keeps list order for ties.
  // Yardsticks 110, none, 90 and 110 give both 110s in list order, then 90, then the boat without
  // one.
  std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
    if (a.known != b.known) {
      return a.known;
    }
    return a.yardstick > b.yardstick;
  });
  QStringList ids;
  for (const Row& row : rows) {
    ids.append(row.id);
  }
  return ids;
}

ResultListBuild BuildEntryList(const TData_RaceFile& store, const ListViewSettings& settings,
                               const ListEnvironment& environment, const IniDocument& trgIni, bool csv,
                               Reporter& reporter) {
  // The builder is a temporary; run writes the whole list in one call.
  return EntryListBuilder(store, settings, environment, trgIni, csv, reporter).run();
}

}  // namespace trg::core
