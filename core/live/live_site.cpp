// Pages are small HTML5 documents with one style sheet and one script of
// the site's own (the live server's Content-Security-Policy allows nothing
// else); every text from the file goes through HtmlEscape. A page holds
// nothing that changes unless its content does (no version, no time but on
// the overview), so that publishing a change rewrites only what it touched.
#include "core/live/live_site.h"

#include "core/live/site_assets.h"

#include "core/base/html_text.h"
#include "core/base/json_writer.h"
#include "core/base/trg_datetime.h"
#include "core/entries/entry_record.h"
#include "core/lists/explanation_notes.h"
#include "core/lists/jury_list.h"
#include "core/lists/page_texts.h"
#include "core/lists/score_json.h"
#include "core/scoring/explanation_text.h"
#include "core/scoring/points_text.h"
#include "core/scoring/race_status.h"
#include "core/scoring/scoring_request.h"
#include "core/store/group_ids.h"
#include "core/store/master_data.h"
#include "core/store/race_file_lists.h"

#include <QLocale>

#include <algorithm>
#include <cstdio>
#include <limits>

namespace trg::core {
namespace {

// Rows of one slide of the notice board, and the latest races it shows: large
// type that fits a 1920 x 1080 screen whole, totals included.
constexpr std::size_t kBoardRows = 14;
// Passed to seriesTable as `races`, so a board slide shows only the last six race columns. With 9
// races scored, `from` becomes 3 and the columns are races 4 to 9.
constexpr std::size_t kBoardRaces = 6;

// The content types stored with each page and JSON file; the style sheet and script get theirs
// written out in render.
constexpr std::string_view kHtml = "text/html; charset=utf-8";
constexpr std::string_view kJson = "application/json";

// QString::toStdString yields UTF-8, which matches the charset every page and file declares.
std::string utf8(const QString& text) { return text.toStdString(); }
// Every text taken from the race file goes through this before it is placed in HTML, attribute
// values included.
std::string escaped(const QString& text) { return utf8(HtmlEscape(text)); }

std::string pointsText(float points) { return utf8(PointsFigure(points, u',')); }

// One per scoring group, filled by scoreGroups in the order of the group list; the page builders
// below only read these.
struct GroupResults {
  QString id;
  QString name;
  ScoredGroup series;
  ScoredGroup latestRace;  // empty group when no race was sailed
};

// Builds one LiveSite from the store in a single pass. It keeps a reference to the store, so the
// store must outlive the writer. render appends to groups_ without clearing it, so each writer is
// used for one render only, as RenderLiveSite does.
class SiteWriter {
 public:
  SiteWriter(const TData_RaceFile& store, const QString& fileName, const QDateTime& changed, const SiteOptions& options)
      : store_(store), fileName_(fileName), changed_(changed), options_(options) {}

  // Order matters: groups are scored first because every page reads groups_, and style_ and
  // script_ are set before any head() call, which links to them. The asset names carry the
  // fingerprint of their bytes, so a changed style sheet or script is served under a new path.
  LiveSite render() {
    LiveSite site;
    scoreGroups();
    style_ = "style-" + SiteFingerprint(SiteStyle()) + ".css";
    script_ = "live-" + SiteFingerprint(SiteScript()) + ".js";
    add(site, style_, "text/css; charset=utf-8", std::string(SiteStyle()));
    add(site, script_, "text/javascript; charset=utf-8", std::string(SiteScript()));
    std::vector<ScoredGroup> all;
    for (const GroupResults& group : groups_) {
      const std::string key = utf8(LiveGroupKey(group.id));
      // The group's JSON is built once. groupPage receives it as a view to fingerprint it, and
      // only afterwards is it moved into the JSON file. Swapping these two lines would fingerprint
      // a moved-from string.
      std::string groupJson = json({group.series});
      // The page sits in group/, so its data path climbs one folder back to reach results/.
      add(site, "group/" + key + ".html", kHtml, groupPage(group, "../results/" + key + ".json", groupJson));
      add(site, "results/" + key + ".json", kJson, std::move(groupJson));
      all.push_back(group.series);
    }
    // All series in one JSON, used the same way: the board fingerprints it before it is moved into
    // results.json.
    std::string allJson = json(all);
    add(site, "index.html", kHtml, indexPage());
    add(site, "entries.html", kHtml, entriesPage());
    add(site, "decisions.html", kHtml, decisionsPage());
    add(site, "board.html", kHtml, boardPage(allJson));
    add(site, "results.json", kJson, std::move(allJson));
    // Only the list of printed lists and the page linking them are made here; the PDF bytes are
    // not part of these files.
    if (options_.printedLists) {
      site.printedLists = printedLists();
      add(site, "pdf/index.html", kHtml, printedListsPage(site.printedLists));
    }
    return site;
  }

 private:
  // A value of the master-data section; `idx1` picks a numbered entry such as a heading line.
  QString master(QStringView key, int idx1 = 0) const { return store_.Getkey(kMasterDataSection, key, idx1, 0); }

  void scoreGroups() {
    TData_Wertungsgruppenliste list(store_);
    list.GetWertungsgruppenListe({}, {}, false, {}, 0, 0);
    for (const QString& id : list.ids()) {
      // A tap on a score tells why it is what it is.
      ScoringRequest series;
      series.explain = true;
      // The series is scored with explanations so that cells can carry their reasons; the group's
      // display name comes from its "Name" key.
      GroupResults group{id, store_.Getkey(id, u"Name"), ScoreGroup(store_, id, series), {}};
      // The latest race is scored only when the series scored without error and has at least one
      // race. It is the last number in wettfahrtnummern; otherwise latestRace stays
      // default-constructed.
      if (group.series.error.isEmpty() && !group.series.series.wettfahrtnummern.empty()) {
        ScoringRequest race;
        race.explain = true;
        race.kind = ScoringKind::Race;
        race.race = group.series.series.wettfahrtnummern.back();
        group.latestRace = ScoreGroup(store_, id, race);
      }
      groups_.push_back(std::move(group));
    }
  }

  // emplace does not replace an existing path, so if two files get the same path, the first one
  // added is kept.
  static void add(LiveSite& site, const std::string& path, std::string_view type, std::string body) {
    site.files.emplace(path, SiteFile{std::string(type), std::move(body)});
  }

  // Uses the default ScoringRequest and English explanation wording whatever the page language, so
  // the bytes stay the same across languages.
  std::string json(const std::vector<ScoredGroup>& results) const {
    std::string text;
    JsonWriter writer(text);
    // The JSON is trg-cli score's, byte for byte; the pages word it in German.
    WriteScoreJson(writer, store_, results, ScoringRequest{}, fileName_, EnglishExplanationWording());
    return text;
  }

  // The page's head; `root` leads from the page's folder to the site's
  // ("" or "../"), `data` names the JSON the page shows, `shown` its content.
  struct Head {
    QString title;
    std::string root;
    std::string data;
    // A view only, so the bytes must outlive the head() call; their fingerprint goes into the
    // page.
    std::string_view shown;
    // A board page gets the board body class and no header or main element; tail(true) must close
    // it.
    bool board = false;
  };

  // A word of the pages in the list language.
  std::string w(QStringView german) const { return utf8(PageText(german, options_.language)); }

  // data-json and data-fingerprint are written only when the page names a JSON file. The
  // fingerprint is taken over the same bytes that are served at that path, so it equals
  // SiteFingerprint of that file. Browsers without script reload the page every 30 seconds
  // instead.
  std::string head(const Head& page) const {
    std::string html = options_.language == Language::English ? "<!DOCTYPE html>\n<html lang=\"en\""
                                                              : "<!DOCTYPE html>\n<html lang=\"de\"";
    if (!page.data.empty()) {
      html += " data-json=\"" + page.data + "\" data-fingerprint=\"" + SiteFingerprint(page.shown) + "\"";
    }
    html +=
        "><head><meta charset=\"utf-8\">"
        "<meta name=\"viewport\" content=\"width=device-width,initial-scale=1\">"
        "<noscript><meta http-equiv=\"refresh\" content=\"30\"></noscript>"
        "<title>" +
        escaped(page.title) + "</title><link rel=\"stylesheet\" href=\"" + page.root + style_ + "\"><script src=\"" +
        page.root + script_ + "\" defer></script></head><body";
    html += page.board ? " class=\"board\">" : ">";
    if (!page.board) {
      html += "<header><h1><a href=\"" + page.root + "index.html\">" + escaped(master(u"regatta")) +
              "</a></h1></header><main>";
    }
    return html;
  }

  // Must be called with the same `board` value as the Head, since only non-board pages opened a
  // main element.
  std::string tail(bool board = false) const { return std::string(board ? "" : "</main>") + "</body></html>\n"; }

  std::string changedLine() const {
    // The time is always formatted with the German locale and a fixed day.month.year pattern; only
    // the label follows the page language.
    return "<p class=\"meta\">" + w(u"Letzte Änderung: ") +
           escaped(QLocale(QLocale::German).toString(changed_, QStringLiteral("dd.MM.yyyy HH:mm:ss"))) + "</p>";
  }

  std::string indexPage() const {
    std::string html = head({master(u"regatta"), "", "", {}, false});
    QStringList facts;
    // Empty facts are dropped so that no stray separators appear. If only the first heading and
    // the club are set, the line reads "heading · club".
    for (const QString& fact : {master(u"ueberschrift", 1), master(u"ueberschrift", 2), master(u"yachtclub")}) {
      if (!fact.isEmpty()) facts.append(fact);
    }
    html += "<p class=\"meta\">" + escaped(facts.join(QStringLiteral(" · "))) + "</p>" + changedLine();
    html += "<h2>" + w(u"Ergebnisse") + "</h2><ul class=\"groups\">";
    for (const GroupResults& group : groups_) {
      html += "<li><a href=\"group/" + escaped(LiveGroupKey(group.id)) + ".html\">" + escaped(group.name) + "</a>";
      // One note per race being timed in this group, shown beside its link.
      for (const ScoredGroup& running : group.series.running) {
        html += " · " + std::to_string(running.raceNumber) + w(u". Wettfahrt läuft");
      }
      html += "</li>";
    }
    html += "</ul><p><a href=\"entries.html\">" + w(u"Meldeliste") + "</a> · <a href=\"board.html\">" +
            w(u"Anzeigetafel") + "</a> · <a href=\"decisions.html\">" + w(u"Entscheidungen der Jury") + "</a>";
    if (options_.printedLists) {
      html += " · <a href=\"pdf/index.html\">" + w(u"Listen als PDF") + "</a>";
    }
    html += "</p>";
    return html + tail();
  }

  std::string boatName(const QString& id) const {
    const QString boat = store_.Getkey(id, u"Bootsname");
    const QString helm = HelmListName(store_, id);
    // The boat name goes on a second, smaller line only when the file has one.
    return escaped(helm) + (boat.isEmpty() ? std::string() : "<br><small>" + escaped(boat) + "</small>");
  }

  // A score's cell; with `notes`, an explained score carries its text for a
  // tap and the mark of its note under the table.
  static std::string scoreCell(std::string cell, bool discarded, const ScoreExplanation* explanation,
                               ExplanationNotes* notes) {
    // A cell is explained only when the caller collects notes and the score has an explanation;
    // its text is always in German wording. An empty explanation text adds no mark.
    const QString text = notes != nullptr && explanation != nullptr
                             ? ExplanationText(*explanation, GermanExplanationWording())
                             : QString();
    std::string classes = discarded ? "discard" : "";
    std::string attributes;
    if (!text.isEmpty()) {
      classes += classes.empty() ? "explained" : " explained";
      attributes = " data-explain=\"" + escaped(text) + "\"";
      cell += "<sup>" + std::to_string(notes->numberOf(text)) + "</sup>";
    }
    if (discarded) {
      // Parentheses go on after the mark, so a discarded explained score P with note 2 becomes
      // "(P<sup>2</sup>)" in a cell with the classes "discard explained".
      cell = "(" + cell + ")";
    }
    return "<td" + (classes.empty() ? std::string() : " class=\"" + classes + "\"") + attributes + ">" + cell + "</td>";
  }

  // The notes on the explained scores of a table, numbered as its marks.
  static std::string notesList(const ExplanationNotes& notes) {
    // A table without explained scores gets no empty list after it.
    if (notes.empty()) {
      return {};
    }
    std::string html = "<ol class=\"notes\">";
    for (const QString& text : notes.texts()) {
      html += "<li>" + escaped(text) + "</li>";
    }
    return html + "</ol>";
  }

  // Returns null when the index runs past the explanations, and the cell is then written plain.
  static const ScoreExplanation* explanationOf(const std::vector<ScoreExplanation>& explanations, std::size_t i) {
    return i < explanations.size() ? &explanations[i] : nullptr;
  }

  // The series table from row `first` to before `end`, with the total beside
  // the name (a phone shows it without scrolling) and the races after it:
  // all, or the last `races`; with `notes` its scores explained.
  std::string seriesTable(const ScoredGroup& scored, std::size_t first, std::size_t end,
                          std::size_t races = std::numeric_limits<std::size_t>::max(),
                          ExplanationNotes* notes = nullptr) const {
    const std::vector<int>& numbers = scored.series.wettfahrtnummern;
    // Keeps the last `races` columns. With the default maximum, `from` is 0 and every race is
    // shown. The loop over wErgs uses the same `from`, so it counts on each boat's results lining
    // up with wettfahrtnummern.
    const std::size_t from = numbers.size() > races ? numbers.size() - races : 0;
    std::string html = "<div class=\"scroll\"><table><thead><tr><th>" + w(u"Pl.") + "</th><th class=\"name\">" +
                       w(u"Segelnr.") + "</th><th class=\"name\">Name</th><th>" + w(u"Ges.") + "</th>";
    for (std::size_t i = from; i < numbers.size(); ++i) {
      html += "<th>" + std::to_string(numbers[i]) + ".</th>";
    }
    html += "</tr></thead><tbody>";
    // The caller must keep `end` within seriesBoats; boardPage clamps it with std::min.
    for (std::size_t b = first; b < end; ++b) {
      const gErgInhType& boat = scored.seriesBoats[b];
      html += "<tr><td>" + std::to_string(boat.gPlatz) + "</td><td class=\"name\">" + escaped(ScoredSail(scored, b)) +
              "</td><td class=\"name\">" + boatName(boat.ID) + "</td><td class=\"total\">" + pointsText(boat.gPunkte) +
              "</td>";
      for (std::size_t i = from; i < boat.wErgs.size(); ++i) {
        const gErgWfErg& race = boat.wErgs[i];
        std::string cell = pointsText(race.wPunkte);
        if (race.wStatus != BoatStatus::None) {
          cell += " " + escaped(StatusText(race.wStatus));
        }
        // A boat beyond the explanation lists gets plain cells.
        const ScoreExplanation* explanation =
            b < scored.seriesExplanations.size() ? explanationOf(scored.seriesExplanations[b], i) : nullptr;
        html += scoreCell(std::move(cell), IsDiscarded(race), explanation, notes);
      }
      html += "</tr>";
    }
    return html + "</tbody></table></div>";
  }

  // The race table from row `first` to before `end` (all rows without them);
  // in a running race a boat still racing has neither place nor points yet.
  std::string raceTable(const ScoredGroup& race, std::size_t first = 0,
                        std::size_t end = std::numeric_limits<std::size_t>::max(),
                        ExplanationNotes* notes = nullptr) const {
    std::string html = "<div class=\"scroll\"><table><thead><tr><th>" + w(u"Pl.") + "</th><th class=\"name\">" +
                       w(u"Segelnr.") + "</th><th class=\"name\">Name</th><th>" + w(u"Gesegelt") + "</th><th>" +
                       w(u"Berechnet") + "</th><th>" + w(u"Pkt.") + "</th></tr></thead><tbody>";
    const std::string racingText = w(u"noch nicht im Ziel");
    // `end` is clamped to the boats here, so callers may pass first + kBoardRows or the maximum
    // unchecked.
    for (std::size_t i = first; i < std::min(end, race.raceBoats.size()); ++i) {
      const wErgInhType& boat = race.raceBoats[i];
      // A negative time counts as absent and leaves the cell empty.
      const auto time = [](std::int64_t seconds) {
        return seconds < 0 ? std::string() : utf8(SecondsToDurationText(seconds));
      };
      // A boat not yet finished shows the waiting text in place of points, no place and no status
      // text.
      const bool racing = boat.status == BoatStatus::NochNichtDurchsZiel;
      std::string points = racing ? racingText : pointsText(boat.punkte);
      if (boat.status != BoatStatus::None && !racing) {
        points += " " + escaped(StatusText(boat.status));
      }
      html += "<tr><td>" + (racing ? std::string() : std::to_string(boat.platz)) + "</td><td class=\"name\">" +
              escaped(ScoredSail(race, i)) + "</td><td class=\"name\">" + boatName(boat.ID) + "</td><td>" +
              time(boat.gesZeit) + "</td><td>" + time(boat.berZeit) + "</td>" +
              scoreCell(std::move(points), false, explanationOf(race.raceExplanations, i), notes) + "</tr>";
    }
    return html + "</tbody></table></div>";
  }

  // "6. Wettfahrt – läuft: 4 von 10 im Ziel".
  std::string runningTitle(const ScoredGroup& running) const {
    return std::to_string(running.raceNumber) + w(u". Wettfahrt – läuft: ") + std::to_string(running.finished) +
           w(u" von ") + std::to_string(running.sailing) + w(u" im Ziel");
  }

  // Each race being timed with its places so far.
  std::string runningSections(const GroupResults& group) const {
    std::string html;
    // A running race that failed to score shows its error in place of its table; these tables
    // collect no notes.
    for (const ScoredGroup& running : group.series.running) {
      html += "<h2>" + runningTitle(running) + "</h2>";
      html += running.error.isEmpty() ? raceTable(running) : "<p>" + w(u"Fehler: ") + escaped(running.error) + "</p>";
    }
    return html;
  }

  // The protest time limit of the group's latest race while that is
  // provisional: "Protestfrist ILCA 7: bis 17:42"; nothing else.
  std::string protestLine(const GroupResults& group) const {
    const std::vector<int>& races = group.series.series.wettfahrtnummern;
    // Empty when no race is scored or the latest one is final, and also when no deadline is known.
    if (races.empty() || IsRaceFinal(store_, group.id, races.back())) {
      return {};
    }
    const std::optional<std::int64_t> deadline = GroupProtestDeadline(store_, group.id, races.back());
    return deadline ? "<p class=\"protest\">" + escaped(ProtestDeadlineLine(group.name, *deadline)) + "</p>"
                    : std::string();
  }

  // How the series stands: "vorläufig" while a race of it is, each race's
  // state ("1. endgültig · 2. vorläufig · 3. läuft") and the protest line.
  std::string standing(const GroupResults& group) const {
    QStringList states;
    bool provisional = false;
    for (const int race : group.series.series.wettfahrtnummern) {
      const RaceState state = GroupRaceState(store_, group.id, race, false);
      // A single provisional race makes the whole series show as provisional.
      provisional = provisional || state == RaceState::Provisional;
      states.append(QString::number(race) + QStringLiteral(". ") + RaceStateText(state));
    }
    for (const ScoredGroup& running : group.series.running) {
      // Races being timed follow the scored ones in the state line.
      states.append(QString::number(running.raceNumber) + QStringLiteral(". ") + RaceStateText(RaceState::Running));
    }
    std::string html = provisional ? "<p class=\"protest\">vorläufig</p>" : std::string();
    return html + "<p class=\"meta\">" + escaped(states.join(QStringLiteral(" · "))) + "</p>" + protestLine(group);
  }

  std::string decisionsPage() const {
    std::string html =
        head({QStringLiteral("Entscheidungen der Jury"), "", "", {}, false}) + "<h2>Entscheidungen der Jury</h2>";
    const std::vector<QStringList> rows = JuryListRows(store_);
    // Without jury rows, the page shows a short sentence in place of an empty table.
    if (rows.empty()) {
      return html + "<p>Keine Entscheidungen.</p>" + tail();
    }
    html += "<div class=\"scroll\"><table><thead><tr>";
    for (const QString& heading : JuryListHeadings()) {
      html += "<th class=\"name\">" + escaped(heading) + "</th>";
    }
    html += "</tr></thead><tbody>";
    for (const QStringList& row : rows) {
      html += "<tr>";
      for (const QString& cell : row) {
        html += "<td class=\"name\">" + escaped(cell) + "</td>";
      }
      html += "</tr>";
    }
    return html + "</tbody></table></div>" + tail();
  }

  // Early returns come first: a series error shows only the message, and a group with no scored
  // race shows either a placeholder or only its running races. Otherwise the page holds the series
  // table with its notes, the running races, and then the latest race. That race was scored in
  // scoreGroups, because this branch needs the series error to be empty and at least one race to
  // exist.
  std::string groupPage(const GroupResults& group, const std::string& data, std::string_view json) const {
    std::string html = head({group.name, "../", data, json, false}) + "<h2>" + escaped(group.name) + "</h2>";
    if (!group.series.error.isEmpty()) {
      return html + "<p>" + w(u"Fehler: ") + escaped(group.series.error) + "</p>" + tail();
    }
    if (group.series.series.wettfahrtnummern.empty()) {
      if (group.series.running.empty()) {
        return html + "<p>" + w(u"Noch keine Wettfahrt gewertet.") + "</p>" + tail();
      }
      return html + runningSections(group) + tail();
    }
    // The notes after their table: it numbers them.
    ExplanationNotes seriesNotes;
    html += "<h2>" + w(u"Gesamtergebnis") + "</h2>" + standing(group) +
            seriesTable(group.series, 0, group.series.seriesBoats.size(), std::numeric_limits<std::size_t>::max(),
                        &seriesNotes);
    html += notesList(seriesNotes);
    html += runningSections(group);
    if (group.latestRace.error.isEmpty()) {
      const int latest = group.latestRace.race.wettfahrtnummer;
      // Each table has its own notes, so its marks count only its own explanations.
      ExplanationNotes raceNotes;
      html += "<h2>" + std::to_string(latest) + w(u". Wettfahrt") + " – " +
              utf8(RaceStateText(GroupRaceState(store_, group.id, latest, false))) + "</h2>" +
              raceTable(group.latestRace, 0, std::numeric_limits<std::size_t>::max(), &raceNotes);
      html += notesList(raceNotes);
    }
    return html + tail();
  }

  // Groups whose series failed are left out. Each remaining group is cut into slides of kBoardRows
  // boats. With 30 boats, the slides hold rows 0–13, 14–27 and 28–29. Slides for running races
  // follow the same way, and board cells carry no notes.
  std::string boardPage(std::string_view json) const {
    std::string html = head({master(u"regatta"), "", "results.json", json, true});
    bool any = false;
    for (const GroupResults& group : groups_) {
      if (!group.series.error.isEmpty()) {
        continue;
      }
      const std::string title =
          "<section class=\"slide\"><h1>" + escaped(master(u"regatta")) + "</h1><h2>" + escaped(group.name);
      // A group with no scored race gets no series slides, even if boats are listed.
      const std::size_t count = group.series.series.wettfahrtnummern.empty() ? 0 : group.series.seriesBoats.size();
      for (std::size_t first = 0; first < count; first += kBoardRows) {
        html += title + "</h2>" + protestLine(group) +
                seriesTable(group.series, first, std::min(count, first + kBoardRows), kBoardRaces) + "</section>";
        any = true;
      }
      for (const ScoredGroup& running : group.series.running) {
        const std::size_t boats = running.error.isEmpty() ? running.raceBoats.size() : 0;
        for (std::size_t first = 0; first < boats; first += kBoardRows) {
          html += title + " · " + runningTitle(running) + "</h2>" + raceTable(running, first, first + kBoardRows) +
                  "</section>";
          any = true;
        }
      }
    }
    // With no slide at all, a single placeholder slide keeps the board from showing an empty page.
    if (!any) {
      html += "<section class=\"slide\"><h1>" + escaped(master(u"regatta")) + "</h1><p>" +
              w(u"Noch keine Ergebnisse.") + "</p>" + "</section>";
    }
    return html + tail(true);
  }

  // The series, then every race some group has scored.
  std::vector<PrintedList> printedLists() const {
    // Entry 0 stands for the series. Then come the race numbers of all groups, sorted without
    // repeats: groups with races {1,2,3} and {1,2} give 1, 2, 3.
    std::vector<PrintedList> lists{{0, PageText(u"Gesamtergebnis", options_.language), "pdf/gesamtergebnis.pdf"}};
    std::vector<int> races;
    for (const GroupResults& group : groups_) {
      races.insert(races.end(), group.series.series.wettfahrtnummern.begin(),
                   group.series.series.wettfahrtnummern.end());
    }
    std::sort(races.begin(), races.end());
    races.erase(std::unique(races.begin(), races.end()), races.end());
    for (const int race : races) {
      lists.push_back({race, QString::number(race) + PageText(u". Wettfahrt", options_.language),
                       "pdf/wettfahrt-" + std::to_string(race) + ".pdf"});
    }
    return lists;
  }

  std::string printedListsPage(const std::vector<PrintedList>& lists) const {
    std::string html = head({PageText(u"Listen als PDF", options_.language), "../", "", {}, false}) + "<h2>" +
                       w(u"Listen als PDF") + "</h2>" + "<ul class=\"groups\">";
    for (const PrintedList& list : lists) {
      // This page lives in pdf/, so the leading "pdf/" of each file path, four characters, is cut
      // off; every path built in printedLists starts with it.
      html += "<li><a href=\"" + list.file.substr(4) + "\">" + escaped(list.title) + "</a></li>";
    }
    return html + "</ul>" + tail();
  }

  std::string entriesPage() const {
    std::string html =
        head({PageText(u"Meldeliste", options_.language), "", "", {}, false}) + "<h2>" + w(u"Meldeliste") + "</h2>";
    html += "<div class=\"scroll\"><table><thead><tr><th>" + w(u"Nr.") + "</th><th class=\"name\">" + w(u"Segelnr.") +
            "</th><th class=\"name\">Name</th><th class=\"name\">Club</th><th class=\"name\">" + w(u"Gruppen") +
            "</th></tr></thead><tbody>";
    TData_Meldeliste entries(store_);
    // Rows are numbered from 1 in the order of the entry list. Whitespace in the sail number is
    // collapsed, and a boat's group names are joined with commas.
    entries.GetMeldeliste({}, {}, {}, {}, false, {}, 0, 0);
    int number = 0;
    for (const QString& id : entries.ids()) {
      QStringList groupNames;
      for (const QString& group : GroupIdsOf(store_, id)) {
        groupNames.append(store_.Getkey(group, u"Name"));
      }
      html += "<tr><td>" + std::to_string(++number) + "</td><td class=\"name\">" +
              escaped(store_.Getkey(id, u"Nat+Segelnr").simplified()) + "</td><td class=\"name\">" + boatName(id) +
              "</td><td class=\"name\">" + escaped(store_.Getkey(id, u"ClubKz")) + "</td><td class=\"name\">" +
              escaped(groupNames.join(QStringLiteral(", "))) + "</td></tr>";
    }
    return html + "</tbody></table></div>" + tail();
  }

  // A reference only: the store must stay alive and unchanged while render runs.
  const TData_RaceFile& store_;
  QString fileName_;
  QDateTime changed_;
  SiteOptions options_;
  // Filled once by scoreGroups at the start of render.
  std::vector<GroupResults> groups_;
  // Empty until render sets them; head() links to both.
  std::string style_;
  std::string script_;
};

}  // namespace

const SiteFile* LiveSite::file(std::string_view path) const {
  const auto found = files.find(path);
  // Null for any path the site does not hold.
  return found == files.end() ? nullptr : &found->second;
}

QString LiveGroupKey(const QString& groupId) {
  // A leading "G " is dropped and the rest trimmed; any character that is not an ASCII letter or
  // digit, '-' or '_' becomes '_'. So "G Opti B" gives "Opti_B", and "Jüngste" gives "J_ngste".
  // Different ids can therefore share a key.
  QString key = groupId.startsWith(u"G ") ? groupId.mid(2).trimmed() : groupId.trimmed();
  for (QChar& ch : key) {
    if (!(ch.isLetterOrNumber() && ch.unicode() < 128) && ch != u'-' && ch != u'_') {
      ch = u'_';
    }
  }
  return key;
}

LiveSite RenderLiveSite(const TData_RaceFile& store, const QString& fileName, const QDateTime& changed,
                        const SiteOptions& options) {
  // A fresh writer per call, as render needs.
  return SiteWriter(store, fileName, changed, options).render();
}

std::string SiteFingerprint(std::string_view bytes) {
  // The standard 32-bit FNV-1a offset basis and prime: each byte is XORed in, then the hash is
  // multiplied with wraparound.
  std::uint32_t hash = 2166136261u;  // FNV-1a: cheap, stable, and as easy in the pages' script
  for (const unsigned char ch : bytes) {
    hash = (hash ^ ch) * 16777619u;
  }
  char text[9];
  // Always eight lowercase hex digits, zero-padded; the ninth byte holds the terminating null.
  std::snprintf(text, sizeof text, "%08x", hash);
  return text;
}

}  // namespace trg::core
