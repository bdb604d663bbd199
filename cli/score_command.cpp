// trg-cli score: series, single-race and team results of every scoring group
// as a readable table, CSV or JSON. The regatta file is only read. Results
// are computed first, by the scoring request the result lists use too
// (core/scoring/scoring_request.h); the three writers only format them.
#include "cli/commands.h"

#include "cli/json_writer.h"
#include "core/base/csv_text.h"
#include "core/base/trg_datetime.h"
#include "core/base/value_text.h"
#include "core/entries/entry_record.h"
#include "core/lists/score_json.h"
#include "core/scoring/explanation_text.h"
#include "core/scoring/points_text.h"
#include "core/scoring/scoring_request.h"
#include "core/store/master_data.h"
#include "core/store/race_file_lists.h"
#include "core/store/race_list.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace trg::cli {
namespace {

using core::gErgInhType;
using core::wErgInhType;

using core::ScoredGroup;
using core::ScoringKind;
using core::ScoringRequest;

// Chosen by --format through formatOf.
enum class Format { Text, Csv, Json };

QString pointsText(float points) { return core::PointsFigure(points); }

// The first count values joined by "/": handicaps 1.2 and 0.95 with count 2 give "1.2/0.95"; count
// 0 gives an empty string.
QString handicapText(const core::IMSHandicapLineType& handicaps, int count) {
  QStringList values;
  for (int i = 0; i < count; ++i) {
    values.append(QString::number(static_cast<double>(handicaps[static_cast<std::size_t>(i)])));
  }
  return values.join(u'/');
}

// Text cells; numbers are written as they are.
QString csvField(const QString& text) { return core::CsvField(text, u','); }

// The first cells of a boat's CSV row, and their header.
QStringList csvIdentity(const core::TData_RaceFile& store, const QString& group, const QString& place,
                        const QString& id, const QString& sail) {
  // Place is written unquoted as a number. Rows line up with csvIdentityHeader only while
  // BoatNames yields as many names, in the same order, as kBoatNameFields lists.
  QStringList cells = {csvField(group), place, csvField(id), csvField(sail)};
  for (const QString& name : core::BoatNames(store, id)) {
    cells.append(csvField(name));
  }
  return cells;
}

QStringList csvIdentityHeader(const QString& place) {
  QStringList header = {u"group"_qs, place, u"id"_qs, u"sailNumber"_qs};
  for (const std::string_view name : core::kBoatNameFields) {
    header.append(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
  }
  return header;
}

Format formatOf(const QString& text) {
  // An empty --format means text; the names are compared exactly, so "CSV" is refused.
  if (text.isEmpty() || text == u"text") {
    return Format::Text;
  }
  if (text == u"csv") {
    return Format::Csv;
  }
  if (text == u"json") {
    return Format::Json;
  }
  throw CommandError(kExitUsage, QStringLiteral("unknown format \"%1\": text, csv or json").arg(text));
}

// The one reading of --special.
core::SpecialCalculation specialOf(const QString& name) {
  struct Special {
    QStringView name;
    core::SpecialCalculation calculation;
  };
  constexpr Special specials[] = {{u"classoverall", core::SpecialCalculation::ClassOverall},
                                  {u"yardoverall", core::SpecialCalculation::YardOverall},
                                  {u"handicapsonly", core::SpecialCalculation::HandicapsOnly},
                                  {u"finishingtimes", core::SpecialCalculation::FinishingTimes},
                                  {u"coursespeed", core::SpecialCalculation::CourseSpeed}};
  // An empty --special means no special calculation; the names are compared exactly and in lower
  // case.
  if (name.isEmpty()) {
    return core::SpecialCalculation::None;
  }
  for (const Special& special : specials) {
    if (name == special.name) {
      return special.calculation;
    }
  }
  throw CommandError(kExitUsage, QStringLiteral("unknown special calculation \"%1\"").arg(name));
}

// --- CSV: one row per boat, one header for the file.

// A boat's place so far and code in a race being timed: both empty while
// it is still racing or does not sail the race.
QStringList runningCells(const ScoredGroup& running, const QString& id) {
  // A boat still racing or not taking part gives two empty cells, as does a boat missing from the
  // race; when the running group has an error every boat gets empty cells.
  for (const wErgInhType& boat : running.raceBoats) {
    if (running.error.isEmpty() && boat.ID == id && boat.status != core::BoatStatus::NochNichtDurchsZiel &&
        boat.status != core::BoatStatus::NimmtNichtTeil) {
      return {QString::number(boat.platz), csvField(core::ScoreCodeText(boat.status))};
    }
  }
  return {QString(), QString()};
}

// Groups with an error are skipped here, since runScore has already reported them. The single
// header comes from the first group written, and its race columns are that group's race numbers.
QStringList csvOf(const core::TData_RaceFile& store, const std::vector<ScoredGroup>& results,
                  const ScoringRequest& request) {
  const bool teams = request.kind == ScoringKind::Team;
  QStringList lines;
  for (const ScoredGroup& result : results) {
    if (!result.error.isEmpty()) {
      continue;
    }
    if (request.kind == ScoringKind::Race) {
      if (lines.isEmpty()) {
        lines.append(
            (csvIdentityHeader(u"place"_qs) + QStringList{u"points"_qs, u"code"_qs, u"elapsed"_qs, u"corrected"_qs})
                .join(u','));
      }
      // Elapsed and corrected times are written as plain numbers of seconds.
      for (std::size_t i = 0; i < result.raceBoats.size(); ++i) {
        const wErgInhType& boat = result.raceBoats[i];
        lines.append(
            (csvIdentity(store, result.group, QString::number(boat.platz), boat.ID, core::ScoredSail(result, i)) +
             QStringList{pointsText(boat.punkte), csvField(core::ScoreCodeText(boat.status)),
                         QString::number(boat.gesZeit), QString::number(boat.berZeit)})
                .join(u','));
      }
      continue;
    }
    if (lines.isEmpty()) {
      // Series columns: identity, rank, total, then points, code and discarded for each race, the
      // three team columns with --teams, and two columns for each race still being timed.
      QStringList header = csvIdentityHeader(u"rank"_qs) << u"total"_qs;
      for (const int race : result.series.wettfahrtnummern) {
        header << QStringLiteral("R%1 points").arg(race) << QStringLiteral("R%1 code").arg(race)
               << QStringLiteral("R%1 discarded").arg(race);
      }
      if (teams) {
        header << u"team"_qs << u"teamRank"_qs << u"teamPoints"_qs;
      }
      for (const ScoredGroup& running : result.running) {
        header << QStringLiteral("R%1 running place").arg(running.raceNumber)
               << QStringLiteral("R%1 running code").arg(running.raceNumber);
      }
      lines.append(header.join(u','));
    }
    for (std::size_t b = 0; b < result.seriesBoats.size(); ++b) {
      const gErgInhType& boat = result.seriesBoats[b];
      QStringList cells =
          csvIdentity(store, result.group, QString::number(boat.gPlatz), boat.ID, core::ScoredSail(result, b))
          << pointsText(boat.gPunkte);
      for (const core::gErgWfErg& race : boat.wErgs) {
        // Discarded is written as true or false.
        cells << pointsText(race.wPunkte) << csvField(core::ScoreCodeText(race.wStatus))
              << (core::IsDiscarded(race) ? u"true"_qs : u"false"_qs);
      }
      if (teams) {
        cells << csvField(core::TeamMarkOf(store, boat.ID)) << QString::number(boat.tPlatz) << pointsText(boat.tPunkte);
      }
      for (const ScoredGroup& running : result.running) {
        cells << runningCells(running, boat.ID);
      }
      lines.append(cells.join(u','));
    }
  }
  return lines;
}

// --- Text: a table per group for people.

QString timeText(std::int64_t seconds) { return seconds < 0 ? QString() : core::SecondsToDurationText(seconds); }

// "race 3", "races 1, 2, 5", or that none has been sailed yet.
QString scoredRacesText(const ScoredGroup& result, const ScoringRequest& request) {
  if (request.kind == ScoringKind::Race) {
    return QStringLiteral("race %1").arg(request.race);
  }
  const std::vector<int>& races = result.series.wettfahrtnummern;
  // With no scored race the heading says whether races are still being timed ("no race complete
  // yet") or none has started; an errored group falls through to the plain race list.
  if (races.empty() && result.error.isEmpty()) {
    return result.running.empty() ? QStringLiteral("no race sailed yet") : QStringLiteral("no race complete yet");
  }
  return (races.size() == 1 ? QStringLiteral("race ") : QStringLiteral("races ")) + core::RaceListText(races);
}

// A boat's handicap when it is the same in every race it has one for; it is
// then shown once instead of in every race.
std::optional<QString> steadyHandicap(const gErgInhType& boat, int count) {
  // Races whose first handicap is negative have none and are skipped. Handicap 1.05 in races 1 and
  // 3 gives "1.05"; 1.05 then 1.07 gives nullopt; no handicap in any race gives an empty string.
  std::optional<QString> text;
  for (const core::gErgWfErg& race : boat.wErgs) {
    if (race.handicaps[0] < 0) {
      continue;
    }
    const QString own = handicapText(race.handicaps, count);
    if (text && *text != own) {
      return std::nullopt;
    }
    text = own;
  }
  return text.value_or(QString());
}

// `text` padded to `width` (left-aligned when negative); one substitution,
// so a "%1" in the text stays as it is.
QString padded(const QString& text, int width) { return QStringLiteral("%1").arg(text, width); }

// The helm beside the sail number, as the JSON's "helm" has it.
QString helmOf(const core::TData_RaceFile& store, const QString& id) { return core::BoatNames(store, id)[0]; }

// The width of the name column: its widest name.
template <typename Boats>
int nameWidth(const core::TData_RaceFile& store, const Boats& boats) {
  // Starts at 4, the width of the "Name" heading, so short names never narrow the column below it.
  qsizetype width = 4;
  for (const auto& boat : boats) {
    width = std::max(width, helmOf(store, boat.ID).size());
  }
  return static_cast<int>(width);
}

// One race's table: place, sail, name, handicaps, times, points and code.
QStringList raceTableLines(const core::TData_RaceFile& store, const ScoredGroup& result) {
  // The number of headings decides how many handicap values each boat shows.
  const QStringList headings = core::HandicapHeadings(result.race.handicapheaders);
  const auto count = static_cast<int>(headings.size());
  const int names = nameWidth(store, result.raceBoats);
  QStringList lines = {QStringLiteral("%1  %2  %3  %4  %5  %6  %7  %8")
                           .arg(u"Pl"_qs, 3)
                           .arg(u"Sail"_qs, -14)
                           .arg(u"Name"_qs, -names)
                           .arg(headings.join(u'/'), -14)
                           .arg(u"Elapsed"_qs, 10)
                           .arg(u"Corrected"_qs, 10)
                           .arg(u"Points"_qs, 7)
                           .arg(u"Code"_qs)};
  for (std::size_t i = 0; i < result.raceBoats.size(); ++i) {
    const wErgInhType& boat = result.raceBoats[i];
    lines.append(QStringList{padded(QString::number(boat.platz), 3), padded(core::ScoredSail(result, i), -14),
                             padded(helmOf(store, boat.ID), -names), padded(handicapText(boat.handicaps, count), -14),
                             padded(timeText(boat.gesZeit), 10), padded(timeText(boat.berZeit), 10),
                             padded(pointsText(boat.punkte), 7), core::ScoreCodeText(boat.status)}
                     .join(QStringLiteral("  ")));
  }
  return lines;
}

// The races being timed, after the series: "race 6: 4 of 10 finished" and
// the places so far.
QStringList runningLines(const core::TData_RaceFile& store, const ScoredGroup& result) {
  QStringList lines;
  for (const ScoredGroup& running : result.running) {
    // The heading gives the finished and sailing counts; the places so far follow unless the
    // running race has an error.
    lines.append(QStringLiteral("race %1: %2 of %3 finished (running)")
                     .arg(running.raceNumber)
                     .arg(running.finished)
                     .arg(running.sailing));
    if (!running.error.isEmpty()) {
      lines.append(QStringLiteral("  ") + running.error);
    } else {
      lines.append(raceTableLines(store, running));
    }
  }
  return lines;
}

// --explain: each explained race score below the table, "AUT 12, race 3:
// DNF: 21 = 20 entries + 1, A5.2".
QStringList explanationLines(const ScoredGroup& result) {
  // A group with an error gives no explanations.
  QStringList lines;
  if (!result.error.isEmpty()) {
    return lines;
  }
  // Explanations whose text is empty are left out.
  const auto line = [&](std::size_t boat, const QString& race, const core::ScoreExplanation& explanation) {
    const QString text = core::ExplanationText(explanation, core::EnglishExplanationWording());
    if (!text.isEmpty()) {
      lines.append(QStringLiteral("  ") + core::ScoredSail(result, boat) + race + QStringLiteral(": ") + text);
    }
  };
  // Single-race explanations are indexed by boat and carry no race part.
  for (std::size_t i = 0; i < result.raceExplanations.size(); ++i) {
    line(i, QString(), result.raceExplanations[i]);
  }
  for (std::size_t b = 0; b < result.seriesExplanations.size(); ++b) {
    // Series explanations are indexed by boat, then by position in wettfahrtnummern, which turns
    // the index into the race number.
    for (std::size_t i = 0; i < result.seriesExplanations[b].size(); ++i) {
      line(b, QStringLiteral(", race %1").arg(result.series.wettfahrtnummern[i]), result.seriesExplanations[b][i]);
    }
  }
  return lines;
}

QStringList textOf(const core::TData_RaceFile& store, const std::vector<ScoredGroup>& results,
                   const ScoringRequest& request) {
  const bool oneRace = request.kind == ScoringKind::Race;
  const bool teams = request.kind == ScoringKind::Team;
  QStringList lines;
  for (const ScoredGroup& result : results) {
    // An empty group id is the overall score of all entries; trimmed() removes the space its empty
    // id leaves before the name.
    const bool overall = result.group.isEmpty();
    const QString pointSystem = oneRace ? result.race.pktsystem : result.series.pktsystem;
    QStringList about = {pointSystem, overall ? QString() : store.Getkey(result.group, u"Wertungsart")};
    // Empty parts are dropped so a missing point system or method leaves no stray comma.
    about.removeAll(QString());
    lines.append(QStringLiteral("%1 %2 (%3) %4")
                     .arg(result.group, overall ? QStringLiteral("All entries") : store.Getkey(result.group, u"Name"),
                          about.join(QStringLiteral(", ")), scoredRacesText(result, request))
                     .trimmed());
    if (!result.error.isEmpty()) {
      lines.append(QStringLiteral("  ") + result.error);
    } else if (!oneRace && result.series.wettfahrtnummern.empty()) {
      // nothing sailed yet: the heading says so
    } else if (oneRace) {
      lines.append(raceTableLines(store, result));
    } else {
      // Each boat gets its steady handicap, an empty string when the system has no handicaps, or
      // nullopt when it changes between races.
      const QStringList headings = core::HandicapHeadings(result.series.handicapheaders);
      const auto count = static_cast<int>(headings.size());
      std::vector<std::optional<QString>> steady;
      int handicapWidth = static_cast<int>(headings.join(u'/').size());
      for (const gErgInhType& boat : result.seriesBoats) {
        steady.push_back(count == 0 ? std::optional<QString>(QString()) : steadyHandicap(boat, count));
        handicapWidth = std::max(handicapWidth, static_cast<int>(steady.back().value_or(QString()).size()));
      }
      // perRace is set when any boat's handicap changes, which moves handicaps into the race
      // cells; column is set when any boat has a steady non-empty handicap.
      const bool perRace = std::any_of(steady.begin(), steady.end(), [](const auto& text) { return !text; });
      const bool column =
          std::any_of(steady.begin(), steady.end(), [](const auto& text) { return text && !text->isEmpty(); });
      // 22 leaves room for the points, code and bracketed handicaps in each cell; 9 holds points
      // and code alone.
      const int cellWidth = perRace ? 22 : 9;
      const int names = nameWidth(store, result.seriesBoats);
      QString header = QStringLiteral("%1  %2  %3").arg(u"Pl"_qs, 3).arg(u"Sail"_qs, -14).arg(u"Name"_qs, -names);
      if (column) {
        header += QStringLiteral("  %1").arg(headings.join(u'/'), -handicapWidth);
      }
      for (std::size_t i = 0; i < result.series.wettfahrtnummern.size(); ++i) {
        const QStringList own = core::HandicapHeadings(result.series.raceHandicapHeaders[i]);
        // A race heading names its own handicap headings when handicaps are shown per race or when
        // they differ from the series headings.
        const bool named = !own.isEmpty() && (perRace || own != headings);
        const QString title = QStringLiteral("R%1").arg(result.series.wettfahrtnummern[i]) +
                              (named ? QStringLiteral(" [%1]").arg(own.join(u'/')) : QString());
        header += QStringLiteral("  %1").arg(title, cellWidth);
      }
      lines.append(header + QStringLiteral("  %1").arg(u"Total"_qs, 7) +
                   (teams ? QStringLiteral("  Team") : QString()));
      for (std::size_t b = 0; b < result.seriesBoats.size(); ++b) {
        const gErgInhType& boat = result.seriesBoats[b];
        QString line = padded(QString::number(boat.gPlatz), 3) + QStringLiteral("  ") +
                       padded(core::ScoredSail(result, b), -14) + QStringLiteral("  ") +
                       padded(helmOf(store, boat.ID), -names);
        if (column) {
          line += QStringLiteral("  %1").arg(steady[b].value_or(QString()), -handicapWidth);
        }
        for (const core::gErgWfErg& race : boat.wErgs) {
          QString cell = pointsText(race.wPunkte);
          // The code follows the points except for no status and not taking part; a discarded
          // score goes in parentheses, as "(21 DNF)".
          if (race.wStatus != core::BoatStatus::None && race.wStatus != core::BoatStatus::NimmtNichtTeil) {
            cell += u' ' + core::ScoreCodeText(race.wStatus);
          }
          if (core::IsDiscarded(race)) {
            cell = u'(' + cell + u')';
          }
          // Only boats without a steady handicap show it per race, and only in races where they
          // had one.
          if (!steady[b] && race.handicaps[0] >= 0) {
            cell += QStringLiteral(" [%1]").arg(handicapText(race.handicaps, count));
          }
          line += QStringLiteral("  %1").arg(cell, cellWidth);
        }
        line += QStringLiteral("  %1").arg(pointsText(boat.gPunkte), 7);
        if (teams) {
          // Team mark, team place and team points, as "A 2 (15)".
          line += QStringLiteral("  ") + core::TeamMarkOf(store, boat.ID) + u' ' + QString::number(boat.tPlatz) +
                  QStringLiteral(" (") + pointsText(boat.tPunkte) + u')';
        }
        lines.append(line);
      }
    }
    // Explanations and running races follow each group's table, and an empty line separates the
    // groups.
    lines.append(explanationLines(result) + runningLines(store, result));
    lines.append(QString());
  }
  return lines;
}

// --orc-curve and --rules: a setting of the regatta replaced for this call
// only; a read command never saves the file.
void overrideSetting(core::TData_RaceFile& store, QStringView key, const QString& given, const char* option,
                     std::initializer_list<std::pair<QStringView, QStringView>> stored) {
  // An empty option leaves the setting as stored. The given name must match exactly; its stored
  // value is written under the master data section at index 0, 0.
  if (given.isEmpty()) {
    return;
  }
  QStringList names;
  for (const auto& [name, value] : stored) {
    if (given == name) {
      store.Setkey(core::kMasterDataSection, key, 0, 0, value.toString());
      return;
    }
    // An unknown name is refused with every accepted name listed, as "natural or orc".
    names.append(name.toString());
  }
  throw CommandError(
      kExitUsage,
      QStringLiteral("unknown %1 \"%2\": %3").arg(QLatin1String(option), given, names.join(QStringLiteral(" or "))));
}

QStringList groupsToScore(const core::TData_RaceFile& store, const Invocation& invocation,
                          core::SpecialCalculation special) {
  // The two overall calculations score a single group with an empty id, covering all entries, so
  // --group is refused with them.
  if (special == core::SpecialCalculation::ClassOverall || special == core::SpecialCalculation::YardOverall) {
    if (!invocation.groups.isEmpty()) {
      throw CommandError(kExitUsage,
                         QStringLiteral("--special %1 scores all entries: leave out --group").arg(invocation.special));
    }
    return {QString()};
  }
  if (!invocation.groups.isEmpty()) {
    // Each given group is checked with existingRecord; with none given, every group from the group
    // list is scored.
    for (const QString& group : invocation.groups) {
      existingRecord(store, group, u"G ");
    }
    return invocation.groups;
  }
  core::TData_Wertungsgruppenliste groups(store);
  groups.GetWertungsgruppenListe({}, {}, false, {}, 0, 0);
  return groups.ids();
}

// Options that exclude or need each other.
void checkRaceOptions(const Invocation& invocation) {
  // --race cannot go with --races or --teams, and --preliminary needs --race.
  if (!invocation.race.isEmpty() && (!invocation.races.isEmpty() || invocation.teams)) {
    throw CommandError(kExitUsage, QStringLiteral("--race scores one race: leave out --races and --teams"));
  }
  if (invocation.preliminary && invocation.race.isEmpty()) {
    throw CommandError(kExitUsage, QStringLiteral("--preliminary needs --race N"));
  }
}

}  // namespace

// The format and the option combinations are checked before the file is opened, so a usage error
// never opens the regatta.
int runScore(const Invocation& invocation) {
  const QString path = requireArgument(invocation, 0, "FILE");
  const Format format = formatOf(invocation.format);
  checkRaceOptions(invocation);
  const auto store = openForReading(invocation, path);
  // The overrides are applied before any scoring.
  overrideSetting(*store, u"ORCKurve", invocation.orcCurve, "--orc-curve", {{u"natural", u""}, {u"orc", u"ORC"}});
  overrideSetting(*store, u"Regelwerk", invocation.rules, "--rules", {{u"2021", u"2021"}, {u"2025", u"2025"}});
  ScoringRequest request;
  if (!invocation.race.isEmpty()) {
    request.kind = ScoringKind::Race;
    // The race number is checked against the opened regatta under the name "N".
    request.race = raceArgument(*store, invocation.race, "N");
  } else if (invocation.teams) {
    request.kind = ScoringKind::Team;
  }
  request.special = specialOf(invocation.special);
  // These calculations score one race; over a series the engine refuses each
  // group with its E:701.
  if ((request.special == core::SpecialCalculation::HandicapsOnly ||
       request.special == core::SpecialCalculation::FinishingTimes ||
       request.special == core::SpecialCalculation::CourseSpeed) &&
      request.kind != ScoringKind::Race) {
    throw CommandError(kExitUsage,
                       QStringLiteral("--special %1 scores one race: give --race N").arg(invocation.special));
  }
  request.preliminary = invocation.preliminary;
  request.explain = format == Format::Json || invocation.explain;  // JSON always explains
  if (!invocation.races.isEmpty()) {
    request.races = raceListArgument(*store, invocation.races);
  }
  // Every group is scored before anything is printed; errors go to standard error, the output is
  // still written, and the exit code is failure when any group or running race had an error.
  std::vector<ScoredGroup> results;
  for (const QString& group : groupsToScore(*store, invocation, request.special)) {
    results.push_back(core::ScoreGroup(*store, group, request));
  }
  bool failed = false;
  for (const ScoredGroup& result : results) {
    const QString group = result.group.isEmpty() ? u"all entries"_qs : result.group;
    if (!result.error.isEmpty()) {
      failed = true;
      printErrorLine(u"trg-cli score: "_qs + group + u": "_qs + quoted(result.error));
    }
    for (const ScoredGroup& running : result.running) {
      if (!running.error.isEmpty()) {
        failed = true;
        printErrorLine(u"trg-cli score: "_qs + group + u": running race "_qs + QString::number(running.raceNumber) +
                       u": "_qs + quoted(running.error));
      }
    }
  }
  switch (format) {
    case Format::Json: {
      // The JSON goes straight to stdout and is ended with a newline.
      JsonWriter json(stdout);
      core::WriteScoreJson(json, *store, results, request, store->filename(), core::EnglishExplanationWording());
      std::fputc('\n', stdout);
      break;
    }
    case Format::Csv:
      // CSV rows are printed with printDataLine, text lines with printLine.
      for (const QString& line : csvOf(*store, results, request)) {
        printDataLine(line);
      }
      break;
    case Format::Text:
      for (const QString& line : textOf(*store, results, request)) {
        printLine(line);
      }
      break;
  }
  return failed ? kExitFailure : kExitOk;
}

}  // namespace trg::cli
