/*
 * Builds a result list. BuildResultList refuses the entry list kind and runs a ResultListBuilder,
 * whose constructor normalises the font settings and decides between CSV and press page. run
 * writes the page head, press head and memo top, then one part per checked group (or a single
 * unnamed part for all entries), then the bottom. It returns the output together with the engine
 * errors and the last series. buildPart scores one group and writes a press report, an error
 * block, scratch sheets, or a heading, table, notes and protocol. A failing group does not stop
 * the others.
 */
#include "core/lists/result_lists.h"

#include "core/base/html_text.h"
#include "core/lists/list_groups.h"
#include "core/lists/result_list_builder.h"

namespace trg::core {
namespace result_lists {
namespace {

// Font sizes as the window normalises them before a result list.
ListViewSettings normalised(ListViewSettings settings) {
  // Negative sizes are clamped. A big font whose point size is below the normal one, with an index
  // below 4, is reset to 2. Preliminary scoring is turned off for handicap lists and scratch
  // sheets unless all entries are listed.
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

}  // namespace

// settings_ is initialised before page_ reads it only if it is declared first, because members are
// initialised in declaration order. A press report always writes text (csv_). pressPage_ turns
// that text into a page when CSV was not requested.
ResultListBuilder::ResultListBuilder(const TData_RaceFile& store, const ListViewSettings& settings,
                                     const ListEnvironment& environment, const IniDocument& trgIni, bool csv,
                                     Reporter& reporter)
    : store_(store),
      settings_(normalised(settings)),
      page_(store, settings_, environment, trgIni, csv || settings.pressReport),
      csv_(csv || settings.pressReport),
      pressPage_(settings.pressReport && !csv),
      reporter_(reporter),
      language_(RaceNameLanguage(environment)) {}

// With no part to list, the reporter is told and a default build, with built false, is returned
// before anything is written.
ResultListBuild ResultListBuilder::run() {
  const std::vector<ListPart> parts = listParts();
  if (parts.empty()) {
    reporter_.report({MessageCode::NoGroupSelected});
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
  // The press page returns without the page foot. Plain CSV reports ExportDone instead of writing
  // a foot.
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

// Moves the last series out of the builder, so this is called once at the end of run.
ResultListBuild ResultListBuilder::finished(ListOutput output) {
  ResultListBuild build{true, std::move(output), errors_};
  build.series = std::move(lastSeries_);
  build.seriesBoats = std::move(lastSeriesBoats_);
  return build;
}

// Without grouping there is one empty part, whose empty groupId covers all entries. With grouping,
// only checked items count, and the list may be empty.
std::vector<ListPart> ResultListBuilder::listParts() const {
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

// The list kind decides first and the group second. An ungrouped race list gives ClassOverall when
// the store holds only class scorings, and YardOverall otherwise. A grouped list gives
// ClassOverall for a part without a group id.
SpecialCalculation ResultListBuilder::specialFor(const ListPart& part) const {
  if (is(ListKind::Zieldurchgang)) return SpecialCalculation::FinishingTimes;
  if (is(ListKind::IMSHandicap) || is(ListKind::ScratchSheets)) return SpecialCalculation::HandicapsOnly;
  if (!part.groupId.isEmpty()) return SpecialCalculation::None;
  if (grouped()) return SpecialCalculation::ClassOverall;
  return store_.NurKlassenwertungen() ? SpecialCalculation::ClassOverall : SpecialCalculation::YardOverall;
}

// The list kind picks series, team or race scoring. The race, the races, preliminary scoring and
// explanations come from the settings.
ScoringRequest ResultListBuilder::requestFor(const ListPart& part) const {
  ScoringRequest request;
  request.kind = is(ListKind::Gesamtergebnis) ? ScoringKind::Series
                 : is(ListKind::TeamErgebnis) ? ScoringKind::Team
                                              : ScoringKind::Race;
  request.special = specialFor(part);
  request.race = settings_.race;
  request.races = settings_.races;
  request.preliminary = settings_.vorgezogeneWertung;
  request.explain = explanationsShown();
  return request;
}

void ResultListBuilder::buildPart(const ListPart& part) {
  const ScoringRequest request = requestFor(part);
  const ScoredGroup scored = ScoreGroup(store_, part.groupId, request);
  // Only an error-free series is kept, and each later series part replaces the one before.
  if (request.kind == ScoringKind::Series && scored.error.isEmpty()) {
    lastSeries_ = scored.series;
    lastSeriesBoats_ = scored.seriesBoats;
  }
  const QString& error = scored.error;
  const wDataType& race = scored.race;
  const gDataType& series = scored.series;
  // A press report writes only text or records the error, and skips the table.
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
  // cells keeps pointers to the race and series in scored, so it must not outlive this call.
  ResultCells cells(store_, page_, part.groupId);
  cells.setRace(&race);
  cells.setSeries(&series);
  // The series race numbers are passed only for series lists, and null for single races.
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
  // The rows are built before the table is written, because the notes and explanations are
  // collected while they are made.
  std::vector<TableRow> rows = singleRace() ? raceRows(columns, scored.raceBoats, cells, notes)
                                            : seriesRows(columns, scored.seriesBoats, cells, notes);
  ExplanationNotes explanations;
  if (explanationsShown()) {
    markExplanations(columns, scored, rows, explanations);
  }
  writeTable(columns, rows);
  writeNotes(notes);
  writeExplanationNotes(explanations);
  // The footers follow the table in a fixed order: notes, explanations, tie notes, mark line,
  // statistics, then the race or series protocol.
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

// The error is recorded in errors_ in both forms. HTML escapes the text and links it through
// ErrorLinkHtml, falling back to the escaped text when no link comes back.
void ResultListBuilder::writeError(const ListPart& part, const QString& error) {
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
    page_.line(QStringLiteral("<b>") + page_.word(u"Gruppe") + page_.data(part.name) + QStringLiteral("</b><br>"));
    page_.line(QStringLiteral("ERROR: ") + link + QStringLiteral(" [Internal:") + page_.data(part.itemText) +
               QStringLiteral("]") + QStringLiteral("<br>"));
  } else {
    page_.line(QStringLiteral("ERROR: ") + link + QStringLiteral("<br>"));
  }
  page_.line(QStringLiteral("<HR width=\"50%\" ALIGN=\"center\">"));
}

// Each race boat gets its own sheet: a head, a title from its sail, boat name and name, the group
// heading and a one-row table. scored.sails[k] belongs to boat k, and the notes are not written.
void ResultListBuilder::writeScratchSheets(const ListPart& part, const ScoredGroup& scored,
                                           const std::vector<spaltentyp>& columns, const ResultCells& cells) {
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

}  // namespace result_lists

// The entry list is refused with a message and a default build, with built false.
ResultListBuild BuildResultList(const TData_RaceFile& store, const ListViewSettings& settings,
                                const ListEnvironment& environment, const IniDocument& trgIni, bool csv,
                                Reporter& reporter) {
  if (settings.list == ListKind::Meldeliste) {
    reporter.message(QStringLiteral("Wrong Selection in CheckListBoxlisten (") +
                     QString::number(static_cast<int>(settings.list)) + QStringLiteral(")"));
    return {};
  }
  return result_lists::ResultListBuilder(store, settings, environment, trgIni, csv, reporter).run();
}

}  // namespace trg::core
