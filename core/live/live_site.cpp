// Pages are small HTML5 documents with one style sheet and one script of
// the server's own (a Content-Security-Policy allows nothing else); every
// text from the file goes through HtmlEscape. Without script a page reloads
// itself every 30 s; with it, the server's change events reload it at once.
#include "core/live/live_site.h"

#include "core/base/gzip_text.h"
#include "core/base/html_text.h"
#include "core/base/json_writer.h"
#include "core/base/trg_datetime.h"
#include "core/entries/entry_record.h"
#include "core/lists/score_json.h"
#include "core/scoring/points_text.h"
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
constexpr std::size_t kBoardRaces = 6;

constexpr std::string_view kHtml = "text/html; charset=utf-8";

constexpr std::string_view kStyle = R"(*{box-sizing:border-box}
body{margin:0;font-family:system-ui,-apple-system,"Segoe UI",Roboto,sans-serif;color:#111;background:#fff}
header{background:#0b3d6b;color:#fff;padding:.6em 1em}
header a{color:#fff}
h1{font-size:1.3em;margin:0}
h2{font-size:1.1em;margin:1em 0 .4em}
main{padding:.5em 1em 2em}
p.meta{color:#555;font-size:.9em;margin:.3em 0}
ul.groups{list-style:none;padding:0}
ul.groups li{margin:.4em 0;font-size:1.1em}
.scroll{overflow-x:auto}
table{border-collapse:collapse;font-size:.95em}
th,td{padding:.25em .45em;border-bottom:1px solid #ddd;text-align:right;white-space:nowrap}
th{background:#eef3f8;position:sticky;top:0}
td.name,th.name{text-align:left;white-space:normal;min-width:9em}
td.total{font-weight:bold}
.discard{color:#777}
@media (max-width:480px){main{padding:.4em .3em}table{font-size:.82em}th,td{padding:.2em .25em}
td.name,th.name{min-width:0;white-space:normal}}
.board{background:#000;color:#fff;padding:1vh 2vw;min-height:100vh;overflow:hidden}
.board h1{font-size:min(4.5vh,3vw);margin:0}
.board h2{font-size:min(4vh,2.6vw);margin:.3em 0}
.board table{width:100%;font-size:min(3.2vh,1.6vw)}
.board td.name{white-space:nowrap}
.board th{background:#222;color:#fff}
.board td,.board th{border-bottom:1px solid #444}
.board .discard{color:#aaa}
.js .slide{display:none}
.js .slide.shown{display:block}
)";

// Reloads the page when the server announces another version of the file,
// and turns the notice board's slides.
constexpr std::string_view kScript = R"((function () {
  var root = document.documentElement;
  root.className += ' js';
  var version = root.getAttribute('data-version');
  if (window.EventSource) {
    var events = new EventSource('/api/events');
    events.onmessage = function (event) {
      if (event.data !== version) { location.reload(); }
    };
  }
  var slides = document.querySelectorAll('.slide');
  if (slides.length === 0) { return; }
  var match = /[?&]seconds=(\d+)/.exec(location.search);
  var seconds = match ? Math.max(3, parseInt(match[1], 10)) : 15;
  var shown = 0;
  slides[0].className += ' shown';
  setInterval(function () {
    slides[shown].className = slides[shown].className.replace(' shown', '');
    shown = (shown + 1) % slides.length;
    slides[shown].className += ' shown';
  }, seconds * 1000);
})();
)";

std::string utf8(const QString& text) { return text.toStdString(); }
std::string escaped(const QString& text) { return utf8(HtmlEscape(text)); }

std::string pointsText(float points) { return utf8(PointsFigure(points, u',')); }

std::string etagOf(const std::string& body) {
  std::uint64_t hash = 1469598103934665603ULL;  // FNV-1a: a cheap and stable fingerprint
  for (const unsigned char ch : body) {
    hash = (hash ^ ch) * 1099511628211ULL;
  }
  char text[24];
  std::snprintf(text, sizeof text, "\"%016llx\"", static_cast<unsigned long long>(hash));
  return text;
}

struct GroupResults {
  QString id;
  QString name;
  ScoredGroup series;
  ScoredGroup latestRace;  // empty group when no race was sailed
};

class SiteWriter {
 public:
  SiteWriter(const TData_RaceFile& store, const QString& fileName, const QDateTime& changed, std::uint64_t version)
      : store_(store), fileName_(fileName), changed_(changed), version_(version) {}

  std::shared_ptr<const LiveSite> render() {
    auto site = std::make_shared<LiveSite>();
    site->version = version_;
    scoreGroups();
    add(*site, "/style.css", "text/css; charset=utf-8", std::string(kStyle));
    add(*site, "/live.js", "text/javascript; charset=utf-8", std::string(kScript));
    add(*site, "/", kHtml, indexPage());
    add(*site, "/entries", kHtml, entriesPage());
    add(*site, "/board", kHtml, boardPage());
    std::vector<ScoredGroup> all;
    for (const GroupResults& group : groups_) {
      const std::string key = utf8(LiveGroupKey(group.id));
      add(*site, "/group/" + key, kHtml, groupPage(group));
      add(*site, "/api/results/" + key, "application/json", json({group.series}));
      all.push_back(group.series);
    }
    add(*site, "/api/results", "application/json", json(all));
    return site;
  }

 private:
  QString master(QStringView key, int idx1 = 0) const { return store_.Getkey(kMasterDataSection, key, idx1, 0); }

  void scoreGroups() {
    TData_Wertungsgruppenliste list(store_);
    list.GetWertungsgruppenListe({}, {}, false, {}, 0, 0);
    for (const QString& id : list.ids()) {
      GroupResults group{id, store_.Getkey(id, u"Name"), ScoreGroup(store_, id, ScoringRequest{}), {}};
      if (group.series.error.isEmpty() && !group.series.series.wettfahrtnummern.empty()) {
        ScoringRequest race;
        race.kind = ScoringKind::Race;
        race.race = group.series.series.wettfahrtnummern.back();
        group.latestRace = ScoreGroup(store_, id, race);
      }
      groups_.push_back(std::move(group));
    }
  }

  static void add(LiveSite& site, const std::string& path, std::string_view type, std::string body) {
    LivePage page{std::string(type), std::move(body), {}, {}};
    page.gzipped = GzipBytes(page.body);
    page.etag = etagOf(page.body);
    site.pages.emplace(path, std::move(page));
  }

  std::string json(const std::vector<ScoredGroup>& results) const {
    std::string text;
    JsonWriter writer(text);
    WriteScoreJson(writer, store_, results, ScoringRequest{}, fileName_);
    return text;
  }

  std::string head(const QString& title, bool board = false) const {
    std::string html = "<!DOCTYPE html>\n<html lang=\"de\" data-version=\"" + std::to_string(version_) +
                       "\"><head><meta charset=\"utf-8\">"
                       "<meta name=\"viewport\" content=\"width=device-width,initial-scale=1\">"
                       "<noscript><meta http-equiv=\"refresh\" content=\"30\"></noscript>"
                       "<title>" +
                       escaped(title) +
                       "</title><link rel=\"stylesheet\" href=\"/style.css\">"
                       "<script src=\"/live.js\" defer></script></head><body";
    html += board ? " class=\"board\">" : ">";
    if (!board) {
      html += "<header><h1><a href=\"/\">" + escaped(master(u"regatta")) + "</a></h1></header><main>";
    }
    return html;
  }

  std::string tail(bool board = false) const { return std::string(board ? "" : "</main>") + "</body></html>\n"; }

  std::string changedLine() const {
    return "<p class=\"meta\">Letzte Änderung: " +
           escaped(QLocale(QLocale::German).toString(changed_, QStringLiteral("dd.MM.yyyy HH:mm:ss"))) + "</p>";
  }

  std::string indexPage() const {
    std::string html = head(master(u"regatta"));
    QStringList facts;
    for (const QString& fact : {master(u"ueberschrift", 1), master(u"ueberschrift", 2), master(u"yachtclub")}) {
      if (!fact.isEmpty()) facts.append(fact);
    }
    html += "<p class=\"meta\">" + escaped(facts.join(QStringLiteral(" · "))) + "</p>" + changedLine();
    html += "<h2>Ergebnisse</h2><ul class=\"groups\">";
    for (const GroupResults& group : groups_) {
      html += "<li><a href=\"/group/" + escaped(LiveGroupKey(group.id)) + "\">" + escaped(group.name) + "</a>";
      for (const ScoredGroup& running : group.series.running) {
        html += " · " + std::to_string(running.raceNumber) + ". Wettfahrt läuft";
      }
      html += "</li>";
    }
    html += "</ul><p><a href=\"/entries\">Meldeliste</a> · <a href=\"/board\">Anzeigetafel</a></p>";
    return html + tail();
  }

  std::string boatName(const QString& id) const {
    const QString boat = store_.Getkey(id, u"Bootsname");
    const QString helm = HelmListName(store_, id);
    return escaped(helm) + (boat.isEmpty() ? std::string() : "<br><small>" + escaped(boat) + "</small>");
  }

  // The series table from row `first` to before `end`, with the total beside
  // the name (a phone shows it without scrolling) and the races after it:
  // all, or the last `races`.
  std::string seriesTable(const ScoredGroup& scored, std::size_t first, std::size_t end,
                          std::size_t races = std::numeric_limits<std::size_t>::max()) const {
    const std::vector<int>& numbers = scored.series.wettfahrtnummern;
    const std::size_t from = numbers.size() > races ? numbers.size() - races : 0;
    std::string html =
        "<div class=\"scroll\"><table><thead><tr><th>Pl.</th><th class=\"name\">Segelnr.</th>"
        "<th class=\"name\">Name</th><th>Ges.</th>";
    for (std::size_t i = from; i < numbers.size(); ++i) {
      html += "<th>" + std::to_string(numbers[i]) + ".</th>";
    }
    html += "</tr></thead><tbody>";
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
        html += IsDiscarded(race) ? "<td class=\"discard\">(" + cell + ")</td>" : "<td>" + cell + "</td>";
      }
      html += "</tr>";
    }
    return html + "</tbody></table></div>";
  }

  // The race table from row `first` to before `end` (all rows without them);
  // in a running race a boat still racing has neither place nor points yet.
  std::string raceTable(const ScoredGroup& race, std::size_t first = 0,
                        std::size_t end = std::numeric_limits<std::size_t>::max()) const {
    std::string html =
        "<div class=\"scroll\"><table><thead><tr><th>Pl.</th><th class=\"name\">Segelnr.</th>"
        "<th class=\"name\">Name</th><th>Gesegelt</th><th>Berechnet</th><th>Pkt.</th></tr></thead><tbody>";
    for (std::size_t i = first; i < std::min(end, race.raceBoats.size()); ++i) {
      const wErgInhType& boat = race.raceBoats[i];
      const auto time = [](std::int64_t seconds) {
        return seconds < 0 ? std::string() : utf8(SecondsToDurationText(seconds));
      };
      const bool racing = boat.status == BoatStatus::NochNichtDurchsZiel;
      std::string points = racing ? std::string("noch nicht im Ziel") : pointsText(boat.punkte);
      if (boat.status != BoatStatus::None && !racing) {
        points += " " + escaped(StatusText(boat.status));
      }
      html += "<tr><td>" + (racing ? std::string() : std::to_string(boat.platz)) + "</td><td class=\"name\">" +
              escaped(ScoredSail(race, i)) + "</td><td class=\"name\">" + boatName(boat.ID) + "</td><td>" +
              time(boat.gesZeit) + "</td><td>" + time(boat.berZeit) + "</td><td>" + points + "</td></tr>";
    }
    return html + "</tbody></table></div>";
  }

  // "6. Wettfahrt – läuft: 4 von 10 im Ziel".
  static std::string runningTitle(const ScoredGroup& running) {
    return std::to_string(running.raceNumber) + ". Wettfahrt – läuft: " + std::to_string(running.finished) + " von " +
           std::to_string(running.sailing) + " im Ziel";
  }

  // Each race being timed with its places so far.
  std::string runningSections(const GroupResults& group) const {
    std::string html;
    for (const ScoredGroup& running : group.series.running) {
      html += "<h2>" + runningTitle(running) + "</h2>";
      html += running.error.isEmpty() ? raceTable(running) : "<p>Fehler: " + escaped(running.error) + "</p>";
    }
    return html;
  }

  std::string groupPage(const GroupResults& group) const {
    std::string html = head(group.name) + "<h2>" + escaped(group.name) + "</h2>" + changedLine();
    if (!group.series.error.isEmpty()) {
      return html + "<p>Fehler: " + escaped(group.series.error) + "</p>" + tail();
    }
    if (group.series.series.wettfahrtnummern.empty()) {
      if (group.series.running.empty()) {
        return html + "<p>Noch keine Wettfahrt gewertet.</p>" + tail();
      }
      return html + runningSections(group) + tail();
    }
    html += "<h2>Gesamtergebnis</h2>" + seriesTable(group.series, 0, group.series.seriesBoats.size());
    html += runningSections(group);
    if (group.latestRace.error.isEmpty()) {
      html += "<h2>" + std::to_string(group.latestRace.race.wettfahrtnummer) + ". Wettfahrt</h2>" +
              raceTable(group.latestRace);
    }
    return html + tail();
  }

  std::string boardPage() const {
    std::string html = head(master(u"regatta"), true);
    bool any = false;
    for (const GroupResults& group : groups_) {
      if (!group.series.error.isEmpty()) {
        continue;
      }
      const std::string title =
          "<section class=\"slide\"><h1>" + escaped(master(u"regatta")) + "</h1><h2>" + escaped(group.name);
      const std::size_t count = group.series.series.wettfahrtnummern.empty() ? 0 : group.series.seriesBoats.size();
      for (std::size_t first = 0; first < count; first += kBoardRows) {
        html += title + "</h2>" + seriesTable(group.series, first, std::min(count, first + kBoardRows), kBoardRaces) +
                "</section>";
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
    if (!any) {
      html += "<section class=\"slide\"><h1>" + escaped(master(u"regatta")) + "</h1><p>Noch keine Ergebnisse.</p>" +
              "</section>";
    }
    return html + tail(true);
  }

  std::string entriesPage() const {
    std::string html = head(QStringLiteral("Meldeliste")) + "<h2>Meldeliste</h2>" + changedLine();
    html +=
        "<div class=\"scroll\"><table><thead><tr><th>Nr.</th><th class=\"name\">Segelnr.</th>"
        "<th class=\"name\">Name</th><th class=\"name\">Club</th><th class=\"name\">Gruppen</th></tr></thead><tbody>";
    TData_Meldeliste entries(store_);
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

  const TData_RaceFile& store_;
  QString fileName_;
  QDateTime changed_;
  std::uint64_t version_;
  std::vector<GroupResults> groups_;
};

}  // namespace

const LivePage* LiveSite::page(const std::string& path) const {
  const auto found = pages.find(path);
  return found == pages.end() ? nullptr : &found->second;
}

QString LiveGroupKey(const QString& groupId) {
  return groupId.startsWith(u"G ") ? groupId.mid(2).trimmed() : groupId.trimmed();
}

std::shared_ptr<const LiveSite> RenderLiveSite(const TData_RaceFile& store, const QString& fileName,
                                               const QDateTime& changed, std::uint64_t version) {
  return SiteWriter(store, fileName, changed, version).render();
}

}  // namespace trg::core
