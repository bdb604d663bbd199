#include "core/lists/result_lists.h"

#include "core/base/html_text.h"
#include "core/base/locale_service.h"
#include "core/base/trg_datetime.h"
#include "core/base/value_text.h"
#include "core/lists/list_groups.h"
#include "core/lists/print_fit.h"
#include "core/lists/result_cells.h"
#include "core/lists/result_columns.h"
#include "core/lists/tie_notes.h"
#include "core/scoring/race_labels.h"
#include "core/scoring/scoring_request.h"
#include "core/store/master_data.h"

#include <numeric>

// One builder object per list: it walks the list parts (one per group, or
// one for all entries), calls the engine for each and writes heading,
// table, notes and protocol through the page composer. Rows come in the
// engine's order; the list never sorts.

namespace trg::core {
namespace {

struct ListPart {
  QString groupId;  // empty for "alle Meldungen"
  QString name;
  QString itemText;
};

class ResultListBuilder {
 public:
  ResultListBuilder(const TData_RaceFile& store, const ListViewSettings& settings, const ListEnvironment& environment,
                    const IniDocument& trgIni, bool csv, Reporter& reporter)
      : store_(store),
        settings_(normalised(settings)),
        page_(store, settings_, environment, trgIni, csv || settings.pressReport),
        csv_(csv || settings.pressReport),
        pressPage_(settings.pressReport && !csv),
        reporter_(reporter),
        language_(environment.language) {}

  ResultListBuild run() {
    const std::vector<ListPart> parts = listParts();
    if (parts.empty()) {
      reporter_.message(QStringLiteral("Keine Gruppe selektiert !"));
      return {};
    }
    if (!csv_) {
      page_.WritePageHead(1);
    }
    if (settings_.pressReport) {
      writePressHead();
    }
    if (!is(ListKind::ScratchSheets)) {
      page_.WriteMemoTop();
    }
    for (const ListPart& part : parts) {
      buildPart(part);
    }
    if (!is(ListKind::ScratchSheets)) {
      page_.WriteMemoBottom();
    }
    page_.WriteBottomLogo();
    if (pressPage_) {
      return finished(pressReportPage(page_.finish()));
    }
    if (csv_) {
      reporter_.report({MessageCode::ExportDone});
    } else {
      page_.WritePageFoot();
    }
    return finished(page_.finish());
  }

 private:
  // Font sizes as the window normalises them before a result list.
  static ListViewSettings normalised(ListViewSettings settings) {
    PageSettings& page = settings.page;
    if (page.fontNormal < 0) page.fontNormal = 0;
    if (page.fontSmall < 0) page.fontSmall = 0;
    if (page.fontBig < 0) page.fontBig = 2;
    if (FontSizeText(page.fontBig).toInt() < FontSizeText(page.fontNormal).toInt() && page.fontBig < 4) {
      page.fontBig = 2;
    }
    if (settings.list == ListKind::IMSHandicap || settings.list == ListKind::ScratchSheets) {
      if (settings.grouping != Grouping::AlleMeldungen) {
        settings.vorgezogeneWertung = false;
      }
    }
    return settings;
  }

  ResultListBuild finished(ListOutput output) {
    ResultListBuild build{true, std::move(output), errors_};
    build.series = std::move(lastSeries_);
    build.seriesBoats = std::move(lastSeriesBoats_);
    return build;
  }

  bool is(ListKind kind) const { return settings_.list == kind; }
  bool grouped() const { return settings_.grouping != Grouping::AlleMeldungen; }
  bool raceList() const { return is(ListKind::Zieldurchgang) || is(ListKind::Wettfahrtergebnis); }
  bool singleRace() const { return !is(ListKind::Gesamtergebnis) && !is(ListKind::TeamErgebnis); }
  QString master(QStringView key, int idx1 = 0, int idx2 = 0) const {
    return store_.Getkey(kMasterDataSection, key, idx1, idx2);
  }

  std::vector<ListPart> listParts() const {
    if (!grouped()) {
      return {ListPart{}};
    }
    std::vector<ListPart> parts;
    for (const ListGroupItem& item : ListGroupItems(store_, settings_)) {
      if (item.checked) {
        parts.push_back({item.id, item.name, item.text});
      }
    }
    return parts;
  }

  SpecialCalculation specialFor(const ListPart& part) const {
    if (is(ListKind::Zieldurchgang)) return SpecialCalculation::FinishingTimes;
    if (is(ListKind::IMSHandicap) || is(ListKind::ScratchSheets)) return SpecialCalculation::HandicapsOnly;
    if (!part.groupId.isEmpty()) return SpecialCalculation::None;
    if (grouped()) return SpecialCalculation::ClassOverall;
    return master(u"Zentral_TRGTyp") == u"Klasse" ? SpecialCalculation::ClassOverall : SpecialCalculation::YardOverall;
  }

  ScoringRequest requestFor(const ListPart& part) const {
    ScoringRequest request;
    request.kind = is(ListKind::Gesamtergebnis) ? ScoringKind::Series
                   : is(ListKind::TeamErgebnis) ? ScoringKind::Team
                                                : ScoringKind::Race;
    request.special = specialFor(part);
    request.race = settings_.race;
    request.races = settings_.races;
    request.preliminary = settings_.vorgezogeneWertung;
    return request;
  }

  void buildPart(const ListPart& part) {
    const ScoringRequest request = requestFor(part);
    const ScoredGroup scored = ScoreGroup(store_, part.groupId, request);
    if (request.kind == ScoringKind::Series && scored.error.isEmpty()) {
      lastSeries_ = scored.series;
      lastSeriesBoats_ = scored.seriesBoats;
    }
    const QString& error = scored.error;
    const wDataType& race = scored.race;
    const gDataType& series = scored.series;
    if (settings_.pressReport) {
      if (error.isEmpty()) {
        WritePressReport(part, series, scored.seriesBoats);
      } else {
        errors_.append(error);
        reporter_.error(error);
      }
      return;
    }
    if (!error.isEmpty()) {
      writeError(part, error);
      return;
    }
    ResultCells cells(store_, page_, part.groupId);
    cells.setRace(&race);
    cells.setSeries(&series);
    ColumnContext context{store_,          settings_,        part.groupId,
                          request.special, race.wertungsart, singleRace() ? nullptr : &series.wettfahrtnummern,
                          language_};
    const std::vector<spaltentyp> columns = ResultColumns(context);
    if (is(ListKind::ScratchSheets)) {
      writeScratchSheets(part, scored, columns, cells);
      return;
    }
    writeGroupHeading(part, &race, singleRace() ? nullptr : &series);
    TableNotes notes;
    writeTable(columns, singleRace() ? raceRows(columns, scored.raceBoats, cells, notes)
                                     : seriesRows(columns, scored.seriesBoats, cells, notes));
    writeNotes(notes);
    if (tieNotesShown()) {
      writeTieNotes(scored);
    }
    if (singleRace()) {
      writeMarkLine(race, notes);
    }
    if (is(ListKind::Wettfahrtergebnis)) {
      writeStatistics(race);
    }
    if (raceList()) {
      writeRaceProtocol(part);
    } else if (is(ListKind::Gesamtergebnis)) {
      writeSeriesProtocol(part, series);
    }
    page_.writeGroupEnd();
  }

  void writeError(const ListPart& part, const QString& error) {
    errors_.append(error);
    if (csv_) {
      page_.line(QStringLiteral("ERROR: ") + error);
      return;
    }
    // The error text quotes values from the file; escape them, the tag stays.
    const QString escaped = HtmlEscape(error);
    QString link = ErrorLinkHtml(escaped);
    if (link.isEmpty()) {
      link = escaped;
    }
    if (grouped()) {
      page_.line(QStringLiteral("<b>Gruppe") + page_.data(part.name) + QStringLiteral("</b><br>"));
      page_.line(QStringLiteral("ERROR: ") + link + QStringLiteral(" [Internal:") + page_.data(part.itemText) +
                 QStringLiteral("]") + QStringLiteral("<br>"));
    } else {
      page_.line(QStringLiteral("ERROR: ") + link + QStringLiteral("<br>"));
    }
    page_.line(QStringLiteral("<HR width=\"50%\" ALIGN=\"center\">"));
  }

  // Lines of the heading cell: a line end after each in CSV, "<br>" where
  // the page has one.
  void headingLine(const QString& text, bool lineBreak) {
    page_.line(csv_ || !lineBreak ? text : text + QStringLiteral("<br>"));
  }

  QString startText(const QString& groupId) const {
    const std::int64_t start = store_.GetWertungsgruppenStartzeit(groupId, settings_.race);
    if (start >= 0 && start < 86400) {
      return QStringLiteral("Startzeit: ") + SecondsToTimeText(start) + QStringLiteral(" ");
    }
    if (start >= 86401) {
      return QStringLiteral("Startzeit: ") + SecondsToDateTimeDisplay(start, master(u"DateFormat")) +
             QStringLiteral(" ");
    }
    return {};
  }

  QString raceLabel(int race) const { return RaceLabel(store_, race, language_); }

  void writeGroupHeading(const ListPart& part, const wDataType* race, const gDataType* series) {
    if (!csv_) {
      page_.line(QString::fromLatin1(kKeepWithNext));
      page_.line(QStringLiteral("<TABLE BORDER=\"0\">"));
      page_.line(QStringLiteral("<TR valign=top><TD align=\"left\" class=\"normalhead\">"));
    }
    if (grouped()) {
      const QString factor = store_.Getkey(part.groupId, u"GruppenRanglistenpkte");
      page_.textLine(
          QStringLiteral("Gruppe") +
          (factor != u"0" ? QStringLiteral("(") + page_.data(factor) + QStringLiteral(") ") : QStringLiteral(" ")) +
          page_.data(part.name));
      if (is(ListKind::Zieldurchgang)) {
        headingLine(QStringLiteral("(Zielzeit)"), true);
      } else if (is(ListKind::IMSHandicap) || is(ListKind::ScratchSheets)) {
        headingLine(QStringLiteral("(Handicaps only)"), true);
      }
    }
    if (const QString& curve = series != nullptr ? series->orcCurve : race->orcCurve; !curve.isEmpty()) {
      headingLine(QStringLiteral("ORC-Leistungskurve: ") + page_.data(curve), true);
    }
    if (raceList() && grouped()) {
      const QString start = startText(part.groupId);
      headingLine(raceLabel(settings_.race) + (start.isEmpty() ? QString() : QStringLiteral(" / ") + start), true);
    } else if (series != nullptr) {
      QStringList labels;
      for (int number : series->wettfahrtnummern) {
        labels.append(raceLabel(number));
      }
      const QString text = QStringLiteral("Wettfahrten: ") + page_.data(labels.join(u", "));
      if (series->anzstreicher == 0) {
        headingLine(text, true);
      } else if (csv_) {
        page_.line(text + QStringLiteral("  (") + QString::number(series->anzstreicher) + QStringLiteral(") ") +
                   QStringLiteral("Streicher:"));
      } else {
        page_.line(text + QStringLiteral("  (") + QString::number(series->anzstreicher) + QStringLiteral(" ") +
                   QStringLiteral("Streicher:") + QStringLiteral(")"));
      }
    } else if (!grouped() && (is(ListKind::IMSHandicap) || is(ListKind::ScratchSheets))) {
      headingLine(raceLabel(settings_.race), true);
    }
    if (!csv_) {
      page_.line(QStringLiteral("</TD></TR>"));
    }
    if (race != nullptr && series == nullptr) {
      writeCourseBlock(part, *race);
    }
    if (!csv_) {
      page_.line(QStringLiteral("</TABLE>"));
      page_.line(QStringLiteral("</div>"));
    }
  }

  void courseLine(const QString& text) {
    if (csv_) {
      page_.line(text);
    } else {
      page_.line(QStringLiteral("<TR valign=top><TD align=\"left\" class=\"normal\">") + text +
                 QStringLiteral("</TD></TR>"));
    }
  }

  static QString lengthText(float length) { return FloatToLocalText(length, 0, 1); }

  void writeCourseBlock(const ListPart& part, const wDataType& race) {
    const QString& method = race.wertungsart;
    const float length = race.Courselength.empty() ? -1.0f : race.Courselength.front();
    const QString courseLength = QStringLiteral("Courselength: ") + lengthText(length) + QStringLiteral(" sm");
    if (method == u"IRC") {
      courseLine(method + QStringLiteral(" (") + race.IRC_Berechnung + QStringLiteral(")"));
    } else if (method == u"Yardstick" || method == u"Yardstick ÖSV") {
      courseLine(method + QStringLiteral(" (") + race.YS_Berechnung + QStringLiteral(")"));
      if (race.YS_Berechnung == u"time-on-distance") {
        courseLine(race.YS_Seemeilenzeitfaktor > 0
                       ? courseLength + QStringLiteral(" / ") + QStringLiteral("SM Faktor") + QStringLiteral(" ") +
                             FloatToLocalText(race.YS_Seemeilenzeitfaktor, 0, 2)
                       : courseLength);
      }
    } else if (method == u"DH") {
      courseLine(method);
      if (race.DHBerechnung == u"time-on-distance") {
        courseLine(courseLength);
      }
    } else if (method == u"ORC") {
      const bool triple = race.ORCHandicap == u"Triple Number Offshore" || race.ORCHandicap == u"Triple Number Inshore";
      courseLine(triple ? race.ORCHandicap + QStringLiteral(" - ") + race.ORCBerechnungsMethode : race.ORCHandicap);
    } else if (method == u"IMS") {
      writeImsCourse(part, race, length);
    }
  }

  void writeImsCourse(const ListPart& part, const wDataType& race, float length) {
    QString calculation = race.IMSBerechnung;
    if (calculation == u"time-on-distance fix-wind-speed") {
      calculation += QStringLiteral(" Courselength:") + lengthText(length) + QStringLiteral(" sm");
    }
    courseLine(page_.data(race.IMSHandicap) + QStringLiteral(": ") + page_.data(calculation));
    courseLine(QStringLiteral(" Courselength:") + lengthText(length) + QStringLiteral(" sm"));
    if (race.IMSHandicap == u"Variable Course" && !part.groupId.isEmpty()) {
      courseLine(QStringLiteral(" Scratch-Boat:") +
                 page_.data(store_.Getkey(part.groupId, u"Scratch_Boat", race.wettfahrtnummer, 0)));
    }
    if (race.IMSHandicap == u"Constructed Course" && !race.IMSvblSpez.empty()) {
      writeLegTable(race);
    }
  }

  void writeLegTable(const wDataType& race) {
    if (csv_) {
      page_.line(QStringLiteral("#course length; course direction; wind direction; current direction;current speed"));
      int leg = 0;
      for (const IMSvblspeztype& course : race.IMSvblSpez) {
        page_.line(QString::number(++leg) + QStringLiteral(";") + lengthText(course.schenkellaenge) +
                   QStringLiteral(";") + lengthText(course.kursdir) + QStringLiteral(";") + lengthText(course.winddir) +
                   QStringLiteral(";") + lengthText(course.stromdir) + QStringLiteral(";") +
                   lengthText(course.stromges));
      }
      return;
    }
    page_.line(QStringLiteral("<TR><TD>"));
    page_.line(QStringLiteral("<TABLE BORDER=\"0\">"));
    page_.line(QStringLiteral("<col width=30 span=\"6\">"));
    const auto cells = [this](const QStringList& texts) {
      QString row = QStringLiteral("<TR>");
      for (const QString& text : texts) {
        row += QStringLiteral("<TD align=\"center\" class=\"normal\">") + text + QStringLiteral("</TD>");
      }
      page_.line(row + QStringLiteral("</TR>"));
    };
    cells({u"#"_qs, u"course length"_qs, u"course direction"_qs, u"wind direction"_qs, u"current direction"_qs,
           u"current speed"_qs});
    int leg = 0;
    for (const IMSvblspeztype& course : race.IMSvblSpez) {
      cells({QString::number(++leg), lengthText(course.schenkellaenge), lengthText(course.kursdir),
             lengthText(course.winddir), lengthText(course.stromdir), lengthText(course.stromges)});
    }
    page_.line(QStringLiteral("</TABLE>"));
    page_.line(QStringLiteral("</TD></TR>"));
  }

  static bool centredAsIs(const QString& name) {
    return name == u"G-PKT" || name == u"G-PL" || name == u"T-PL" || name == u"Punkte" || name == u"YS" ||
           name == u"YS-ÖSV";
  }

  // The header row in <THEAD>, which a printed page repeats at its top. A
  // heading stands aligned as its column's values.
  void WriteHeaderRow(const std::vector<spaltentyp>& columns) {
    if (!csv_) {
      page_.line(page_.tableStart());
      page_.line(QStringLiteral("<THEAD>"));
      page_.line(page_.headerRowStart());
    }
    for (const spaltentyp& column : columns) {
      if (column.kind == ColumnKind::ID) {
        continue;
      }
      QString text = page_.data(column.Name);
      const bool perRace = column.kind == ColumnKind::SeriesPL || column.kind == ColumnKind::SeriesPKT ||
                           column.kind == ColumnKind::SeriesPLPKT;
      if (!centredAsIs(text) && !perRace) {
        text = text.toUpper();
        if (column.kind == ColumnKind::Steuermann && settings_.fields.crewBelowHelm && crewShown_) {
          text += csv_ ? QStringLiteral("/CREW") : QStringLiteral("<br>CREW");
        }
      }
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
    page_.line(csv_ ? QString() : QStringLiteral("</TR>"));
    if (!csv_) {
      page_.line(QStringLiteral("</THEAD>"));
    }
  }

  static bool leftAligned(const spaltentyp& column) {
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

  void writeCellValue(const spaltentyp& column, const QString& value) {
    if (csv_) {
      page_.WriteCsvField(value);
      return;
    }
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
    if (QStringView(value).trimmed().isEmpty()) {
      page_.text(QStringLiteral("&nbsp"));
    } else {
      page_.text(column.kind == ColumnKind::Segelnr ? value : page_.converted(value));
    }
    page_.line(QStringLiteral("</TD>"));
  }

  void rowStart(int rowIndex) {
    if (!csv_) {
      page_.line(page_.rowStart(rowIndex));
    }
  }
  void rowEnd() { page_.line(csv_ ? QString() : QStringLiteral("</TR>")); }
  void endTable() { page_.line(csv_ ? QString() : QStringLiteral("</TABLE>")); }

  // "Linien bei Platz": once the table holds the set number of rows, a rule
  // and a new header follow (when rows remain).
  void ruleAfterRow(int rowsWritten, int rowsLeft, const std::vector<spaltentyp>& columns) {
    if (!settings_.page.linieAb || rowsWritten != settings_.page.linieAbWert || rowsLeft == 0) {
      return;
    }
    endTable();
    if (!csv_) {
      page_.line(QStringLiteral("<hr noshade width=\"300\" size=\"1\" align=\"left\">"));
    }
    WriteHeaderRow(columns);
  }

  // A row of a table, its cells made once: the page may write it twice (the
  // table on screen and its blocks on paper).
  struct TableRow {
    int rowIndex = 0;                       // its colour
    const gErgInhType* teamBoat = nullptr;  // a team row comes first
    QString teamMark;
    QStringList values;  // one per column
  };

  TableRow raceRow(const std::vector<spaltentyp>& columns, const wErgInhType& boat, int rowIndex,
                   const ResultCells& cells, TableNotes& notes) const {
    TableRow row{rowIndex, nullptr, {}, {}};
    row.values.reserve(static_cast<qsizetype>(columns.size()));
    for (const spaltentyp& column : columns) {
      row.values.append(column.kind == ColumnKind::ID ? QString() : cells.raceCell(column, boat, rowIndex + 1, notes));
    }
    return row;
  }

  std::vector<TableRow> raceRows(const std::vector<spaltentyp>& columns, const wErgType& boats,
                                 const ResultCells& cells, TableNotes& notes) const {
    std::vector<TableRow> rows;
    rows.reserve(boats.size());
    for (const wErgInhType& boat : boats) {
      rows.push_back(raceRow(columns, boat, static_cast<int>(rows.size()), cells, notes));
    }
    return rows;
  }

  std::vector<TableRow> seriesRows(const std::vector<spaltentyp>& columns, const gErgType& boats,
                                   const ResultCells& cells, TableNotes& notes) const {
    const bool team = is(ListKind::TeamErgebnis);
    std::vector<TableRow> rows;
    rows.reserve(boats.size());
    QString previousTeam;
    for (const gErgInhType& boat : boats) {
      const QString shownMark = team ? store_.Getkey(boat.ID, u"Mannschaftskennung").trimmed() : QString();
      // Team marks are compared as the team calculation does: in any case.
      const QString mark = shownMark.toUpper();
      if (team && mark.isEmpty()) {
        continue;
      }
      TableRow row{static_cast<int>(rows.size()), nullptr, {}, {}};
      if (team && (rows.empty() || mark != previousTeam)) {
        row.teamBoat = &boat;
        row.teamMark = shownMark;
      }
      previousTeam = mark;
      row.values.reserve(static_cast<qsizetype>(columns.size()));
      for (const spaltentyp& column : columns) {
        QString value = column.kind == ColumnKind::ID ? QString() : cells.seriesCell(column, boat, notes);
        if (boat.tieBreak && tieNotesShown() && isSeriesRank(column.kind)) {
          value += kTieMark;
        }
        row.values.append(value);
      }
      rows.push_back(std::move(row));
    }
    return rows;
  }

  // A series list tells the race office why one of two boats with the same
  // points stands ahead, its CSV too.
  bool tieNotesShown() const { return is(ListKind::Gesamtergebnis); }
  static bool isSeriesRank(ColumnKind kind) { return kind == ColumnKind::SeriesPlace || kind == ColumnKind::GPL; }

  void writeTieNotes(const ScoredGroup& scored) {
    const QStringList lines = TieNoteLines(scored.seriesBoats, scored.sails, DecimalSeparator());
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

  void writeTeamRow(const std::vector<spaltentyp>& columns, const gErgInhType& boat, const QString& team) {
    const int last = static_cast<int>(columns.size()) - 1;
    for (int i = 1; i <= last; ++i) {
      QString value = QStringLiteral("&nbsp");
      if (i == 3) value = page_.converted(page_.data(team));
      if (i == last - 1) value = PointsText(boat.tPunkte);
      if (i == last) value = QString::number(boat.tPlatz);
      if (csv_) {
        page_.WriteCsvField(value == u"&nbsp" ? QString() : value);
      } else {
        page_.line(QStringLiteral("<TD align=\"center\" class=\"normal\"><b>") + value + QStringLiteral("</b></TD>"));
      }
    }
    page_.line(csv_ ? QString() : QStringLiteral("</TR><TR>"));
  }

  // The table of `columns` (indexes into `all`) with its header and rows.
  void writeRows(const std::vector<spaltentyp>& all, const std::vector<int>& shown, const std::vector<TableRow>& rows) {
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
      ruleAfterRow(k + 1, count - k - 1, columns);
    }
    endTable();
  }

  static bool blankValue(const QString& value) {
    return QString(value).remove(QStringLiteral("<br>")).trimmed().isEmpty();
  }

  std::vector<int> shownColumns(const std::vector<spaltentyp>& columns, const std::vector<TableRow>& rows) const {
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

  std::vector<PrintColumn> printColumns(const std::vector<spaltentyp>& columns, const std::vector<int>& shown,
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
      int chars = column.kind == ColumnKind::ID
                      ? 0
                      : PrintedChars(broken ? PrintedRaceHeading(column.Name) : column.Name, false);
      if (column.kind != ColumnKind::ID) {
        for (const TableRow& row : rows) {
          chars = std::max(chars, PrintedChars(row.values[index], wraps));
        }
      }
      printed.push_back({chars, role, column.index});
    }
    return printed;
  }

  // The table as the screen shows it; on paper scaled to the page width, or
  // in blocks of races when scaling would make it too small to read.
  void writeTable(const std::vector<spaltentyp>& columns, const std::vector<TableRow>& rows) {
    const std::vector<int> shown = shownColumns(columns, rows);
    if (csv_) {
      writeRows(columns, shown, rows);
      return;
    }
    const int points = FontSizeText(settings_.page.fontNormal).toInt();
    std::vector<PrintBlock> blocks =
        PlanPrintedTable(printColumns(columns, shown, rows, false), page_.printableWidthMm(), points);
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
    if (blocks.size() == 1) {
      if (blocks.front().zoom < 1.0) {
        printedBlock(blocks.front());
      } else {
        writeRows(columns, shown, rows);
      }
      return;
    }
    page_.writeScreenOnlyStart();
    writeRows(columns, shown, rows);
    page_.writePrintOnlyStart();
    // Printed apart from the screen, the race headings break and the blocks
    // after the first name the boat in one line, so that a long series takes
    // as few pages as its races need.
    blocks = PlanPrintedTable(printColumns(columns, shown, rows, true), page_.printableWidthMm(), points);
    brokenHeadings_ = true;
    for (const PrintBlock& block : blocks) {
      crewShown_ = &block == &blocks.front();
      printedBlock(block);
    }
    crewShown_ = true;
    brokenHeadings_ = false;
    page_.line(QStringLiteral("</div>"));
  }

  void note(QStringView html, QStringView csv) {
    page_.line(csv_ ? csv.toString()
                    : QStringLiteral("<P class=\"klein\">") + html.toString() + QStringLiteral("</P>"));
  }

  void writeNotes(const TableNotes& notes) {
    if (notes.notScored) note(u"1) Yacht not scored yet.", u"1) Yacht not scored yet.");
    if (notes.notParticipating) {
      note(u" (* 2) Yacht did not participate in this race.", u" (* 2) Yacht did not participate in this race.");
    }
    if (notes.scp) note(u"s) SCP", u"SCP");
    if (notes.rdg) note(u"r) RDG", u"RDG");
    if (notes.zfp) note(u"z) ZFP", u"ZFP");
    if (notes.dpi) note(u"p) DPI", u"DPI");
  }

  void writeMarkLine(const wDataType& race, const TableNotes& notes) {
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
      page_.line(QStringLiteral("Tonne ") + marks);
      return;
    }
    page_.line(QStringLiteral("<TABLE Border=0>"));
    page_.line(QStringLiteral("<TR valign=top><TD align=left class=\"klein\">Tonne:  ") + marks);
    page_.line(QStringLiteral("</TD></TR></TABLE>"));
  }

  void writeStatistics(const wDataType& race) {
    const QString gemeldet = QString::number(race.gemeldet);
    const QString gestartet = QString::number(race.gestartet);
    const QString gezeitet = QString::number(race.gezeitet);
    if (csv_) {
      page_.line(u"Statistik: "_qs);
      page_.line(QStringLiteral("gemeldet: ") + gemeldet + QStringLiteral(", "));
      page_.line(QStringLiteral("gestartet: ") + gestartet + QStringLiteral(", "));
      page_.line(QStringLiteral("gezeitet: ") + gezeitet);
      return;
    }
    page_.line(QStringLiteral("<div style=\"text-align:left;margin:0px;padding:0px;\">"));
    page_.line(QStringLiteral("<TABLE Border=0>"));
    page_.line(QStringLiteral("<TR valign=top><TD align=left class=\"klein\">Statistik:  gemeldet: ") + gemeldet +
               QStringLiteral(",     gestartet: ") + gestartet + QStringLiteral(",     gezeitet: ") + gezeitet);
    page_.line(QStringLiteral("</TD></TR></TABLE>"));
    page_.line(QStringLiteral("</div>"));
  }

  // A protocol value of race `race`: the group's own key in grouped mode,
  // else the race's master-data key.
  QString protocolValue(const ListPart& part, QStringView groupKey, QStringView masterKey, int race) const {
    return part.groupId.isEmpty() ? master(masterKey, race, 0) : store_.Getkey(part.groupId, groupKey, race, 0);
  }

  QString protocolStart(const ListPart& part, int race) const {
    const std::int64_t start = store_.GetWertungsgruppenStartzeit(part.groupId, race);
    if (start < 0) {
      return {};
    }
    return start < 86400 ? SecondsToTimeText(start) : SecondsToDateTimeDisplay(start, master(u"DateFormat"));
  }

  struct ProtocolRow {
    QString label;
    QString value;
  };

  std::vector<ProtocolRow> protocolRows(const ListPart& part, int race, bool series) const {
    const ProtocolBoxes& boxes = settings_.protocol;
    std::vector<ProtocolRow> rows;
    // When the race office recorded no first or last finish, the finishes
    // themselves tell it.
    FirstLastFinish finishes;
    if (boxes.erster || boxes.letzter) {
      finishes = FirstAndLastFinish(store_, race, part.groupId);
    }
    auto recorded = [](const QString& value, const QString& computed) { return value.isEmpty() ? computed : value; };
    if (boxes.start) rows.push_back({series ? u"Startzeit"_qs : u"Startzeit:"_qs, protocolStart(part, race)});
    if (boxes.erster) {
      rows.push_back({u"Erster::"_qs, recorded(protocolValue(part, u"ClassWettfahrterster", u"wettfahrterster", race),
                                               finishes.first)});
    }
    if (boxes.letzter) {
      rows.push_back({series ? u"letzer::"_qs : u"Letzter::"_qs,
                      recorded(protocolValue(part, u"ClassWettfahrtende", u"wettfahrtende", race), finishes.last)});
    }
    if (boxes.bahnlaenge) {
      const QString length = protocolValue(part, u"ClassWettfahrtbahnl", u"wettfahrtbahnl", race);
      rows.push_back({u"Bahnlänge::"_qs, length.isEmpty() ? QString() : length + QStringLiteral(" sm")});
    }
    if (boxes.windstaerke)
      rows.push_back({u"Windst::"_qs, protocolValue(part, u"ClassWettfahrtwinds", u"wettfahrtwinds", race)});
    if (boxes.windrichtung) {
      rows.push_back({u"Windrichtung::"_qs, protocolValue(part, u"ClassWettfahrtwindr", u"wettfahrtwindr", race)});
    }
    if (boxes.wetter && !series) {
      rows.push_back({u"Wetter::"_qs, protocolValue(part, u"ClassWettfahrtwetter", u"wettfahrtwetter", race)});
    }
    return rows;
  }

  void writeProtocolStart() {
    if (csv_) {
      page_.line(QStringLiteral("Protokoll::"));
      return;
    }
    // Its caption never alone at the foot of a page: the table is small, kept whole.
    page_.line(QStringLiteral("<div class=\"zusammen\" style=\"text-align:left;margin:0px;padding:0px;\">"));
    page_.line(QStringLiteral("<TABLE Border=0>"));
    page_.line(QStringLiteral("<CAPTION align=\"left\" class=\"klein\"><b>Protokoll::</b></CAPTION>"));
  }

  void writeProtocolEnd() {
    if (!csv_) {
      page_.line(QStringLiteral("</TABLE>"));
      page_.line(QStringLiteral("</div>"));
    }
  }

  void writeRaceProtocol(const ListPart& part) {
    if (!settings_.protocol.any()) {
      return;
    }
    writeProtocolStart();
    for (const ProtocolRow& row : protocolRows(part, settings_.race, false)) {
      if (csv_) {
        page_.line(row.label + QStringLiteral(" ") + row.value);
      } else {
        page_.line(QStringLiteral("<TR valign=top><TD align=\"left\" class=\"klein\">") + row.label +
                   QStringLiteral("</TD><TD class=\"klein\">") + page_.data(row.value) + QStringLiteral("</TD></TR>"));
      }
    }
    writeProtocolEnd();
  }

  void writeSeriesProtocol(const ListPart& part, const gDataType& series) {
    if (!settings_.protocol.any() || series.wettfahrtnummern.empty()) {
      return;
    }
    std::vector<QStringList> table;
    QStringList labels{QStringLiteral("Wettfahrt:")};
    for (int race : series.wettfahrtnummern) {
      labels.append(page_.data(raceLabel(race)));
      const std::vector<ProtocolRow> rows = protocolRows(part, race, true);
      table.resize(rows.size());
      for (std::size_t i = 0; i < rows.size(); ++i) {
        if (table[i].isEmpty()) {
          table[i].append(rows[i].label);
        }
        table[i].append(page_.data(rows[i].value));
      }
    }
    table.insert(table.begin(), labels);
    if (csv_) {
      writeProtocolStart();
      for (const QStringList& row : table) {
        page_.line(row.join(u"; "));
      }
      return;
    }
    // A column per race: on paper in blocks of races when one table would
    // be too small to read, each with the row labels.
    std::vector<PrintColumn> columns;
    for (const QStringList& row : table) {
      columns.resize(std::max(columns.size(), static_cast<std::size_t>(row.size())));
      for (qsizetype i = 0; i < row.size(); ++i) {
        PrintColumn& column = columns[static_cast<std::size_t>(i)];
        column.chars = std::max(column.chars, PrintedChars(row[i], false));
        column.role = i == 0 ? PrintColumn::Role::Repeated : PrintColumn::Role::Race;
        column.race = static_cast<int>(i);
      }
    }
    const std::vector<PrintBlock> blocks =
        PlanPrintedTable(columns, page_.printableWidthMm(), FontSizeText(settings_.page.fontSmall).toInt());
    std::vector<int> all(columns.size());
    std::iota(all.begin(), all.end(), 0);
    if (blocks.size() == 1) {
      writeProtocolTable(table, all, blocks.front().zoom);
      return;
    }
    page_.writeScreenOnlyStart();
    writeProtocolTable(table, all, 1.0);
    page_.writePrintOnlyStart();
    for (const PrintBlock& block : blocks) {
      writeProtocolTable(table, block.columns, block.zoom);
    }
    page_.line(QStringLiteral("</div>"));
  }

  void writeProtocolTable(const std::vector<QStringList>& table, const std::vector<int>& shown, double zoom) {
    if (zoom < 1.0) {
      page_.line(page_.printZoomStart(zoom));
    }
    writeProtocolStart();
    for (const QStringList& row : table) {
      QString line = QStringLiteral("<TR valign=top>");
      for (int index : shown) {
        line += QStringLiteral("<TD align=\"left\" class=\"klein\">") + row.value(index) + QStringLiteral("</TD>");
      }
      page_.line(line + QStringLiteral("</TR>"));
    }
    writeProtocolEnd();
    if (zoom < 1.0) {
      page_.line(QStringLiteral("</div>"));
    }
  }

  void writeScratchSheets(const ListPart& part, const ScoredGroup& scored, const std::vector<spaltentyp>& columns,
                          const ResultCells& cells) {
    for (std::size_t k = 0; k < scored.raceBoats.size(); ++k) {
      const wErgInhType& boat = scored.raceBoats[k];
      if (!csv_) {
        page_.WriteScratchSheetHead();
        page_.line(QStringLiteral("<br>"));
      }
      page_.line((csv_ ? QStringLiteral("Scratch Sheets for ") : QStringLiteral("Scratch Sheet for ")) +
                 page_.data(scored.sails[k]) + QStringLiteral(", ") + page_.data(store_.Getkey(boat.ID, u"Bootsname")) +
                 QStringLiteral(", ") + page_.data(store_.Getkey(boat.ID, u"Name")));
      writeGroupHeading(part, &scored.race, nullptr);
      TableNotes notes;
      writeTable(columns, {raceRow(columns, boat, static_cast<int>(k), cells, notes)});
      page_.writeGroupEnd();
    }
  }

  // The press report's text lines as a page of their own: each line a
  // paragraph, every text escaped.
  ListOutput pressReportPage(const ListOutput& text) const {
    QStringList lines = text.text.split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.back().isEmpty()) {
      lines.removeLast();
    }
    QString page =
        QStringLiteral("<!DOCTYPE html>\r\n<HTML lang=\"DE\">\r\n<HEAD>\r\n<TITLE>TalvoRS - Wettfahrt</TITLE>\r\n") +
        QStringLiteral("<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=") +
        HtmlEscape(settings_.page.charset) + QStringLiteral("\">\r\n</HEAD>\r\n<BODY>\r\n");
    for (const QString& line : lines) {
      page += QStringLiteral("<P>") + (line.isEmpty() ? QStringLiteral("&#160;") : page_.converted(HtmlEscape(line))) +
              QStringLiteral("</P>\r\n");
    }
    page += QStringLiteral("</BODY></HTML>\r\n");
    ListOutput output = text;
    output.text = page;
    output.csv = false;
    return output;
  }

  void writePressHead() {
    page_.line(master(u"yachtclub"));
    page_.line(QStringLiteral("Press Report"));
    page_.line(page_.todayText() + QStringLiteral("  ") + page_.timeText());
    page_.line(QString());
    page_.line(QStringLiteral("races ") + settings_.races);
  }

  void WritePressReport(const ListPart& part, const gDataType& series, const gErgType& boats) {
    ResultCells cells(store_, page_, part.groupId);
    page_.line((part.groupId.isEmpty() ? master(u"HeaderBoatType") : store_.Getkey(part.groupId, u"Name")) +
               QStringLiteral(":"));
    const int count = qMin(settings_.pressCount, qMin(series.gesamtzahl, static_cast<int>(boats.size())));
    QString text;
    for (int k = 0; k < count; ++k) {
      const gErgInhType& boat = boats[static_cast<std::size_t>(k)];
      text += QString::number(boat.gPlatz) + QStringLiteral(". ") +
              (k == 0 ? QStringLiteral("Platz ") : QStringLiteral("")) + cells.helmName(boat.ID) + QStringLiteral(" ");
      if (settings_.fields.crewBelowHelm || settings_.fields.crewColumns) {
        for (int n = 1; n <= 100; ++n) {
          const QString member = store_.Getkey(boat.ID, u"Vorschoter", n, 0);
          if (member.isEmpty() || member.trimmed() == u",") {
            break;
          }
          text += QStringLiteral("/") + member + QStringLiteral(" ");
        }
      }
      if (settings_.fields.heimat) {
        const QString home = store_.Getkey(boat.ID, u"Herkunft");
        text += QStringLiteral("(") + (home.isEmpty() ? store_.Getkey(boat.ID, u"Ort") : home) + QStringLiteral(") ");
      }
      text += PointsText(boat.gPunkte) + (k == 0 ? QStringLiteral(" Punkte") : QStringLiteral(""));
      if (settings_.fields.punkte) {
        QStringList places;
        for (const gErgWfErg& race : boat.wErgs) {
          places.append(cells.seriesPlaceText(race));
        }
        text += QStringLiteral(" (") + places.join(u"/") + QStringLiteral(")");
      }
      text += u"; ";
    }
    page_.line(text);
    page_.line(QString());
  }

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

}  // namespace

ResultListBuild BuildResultList(const TData_RaceFile& store, const ListViewSettings& settings,
                                const ListEnvironment& environment, const IniDocument& trgIni, bool csv,
                                Reporter& reporter) {
  if (settings.list == ListKind::Meldeliste) {
    reporter.message(QStringLiteral("Wrong Selection in CheckListBoxlisten (") +
                     QString::number(static_cast<int>(settings.list)) + QStringLiteral(")"));
    return {};
  }
  return ResultListBuilder(store, settings, environment, trgIni, csv, reporter).run();
}

}  // namespace trg::core
