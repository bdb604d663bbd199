// The JSON form of scored groups, fixed field names in camelCase; the
// command line's score command and the live result server write the same.
#include "core/lists/score_json.h"

#include "core/base/trg_datetime.h"
#include "core/base/value_text.h"
#include "core/entries/entry_record.h"
#include "core/scoring/points_text.h"
#include "core/scoring/race_status.h"

#include <algorithm>

namespace trg::core {

// Sail i belongs to boat i of the same scored group, with its whitespace simplified.
QString ScoredSail(const ScoredGroup& result, std::size_t i) { return result.sails[i].simplified(); }

// The order of the four names matches the keys in kBoatNameFields that writeBoatIdentity uses.
std::array<QString, 4> BoatNames(const TData_RaceFile& store, const QString& id) {
  return {HelmListName(store, id), store.Getkey(id, u"Bootsname"), store.Getkey(id, u"ClubKz"),
          store.Getkey(id, u"Nation")};
}

// Upper-cased, so marks that differ only in case form one team.
QString TeamMarkOf(const TData_RaceFile& store, const QString& id) {
  return TrimControl(store.Getkey(id, u"Mannschaftskennung")).toUpper();
}

bool IsDiscarded(const gErgWfErg& race) { return race.gestrichen == Streichung::_ja; }

// Two statuses get their own words, and every other status uses StatusText.
QString ScoreCodeText(BoatStatus status) {
  switch (status) {
    case BoatStatus::NochNichtDurchsZiel:
      return QStringLiteral("racing");
    case BoatStatus::NimmtNichtTeil:
      return QStringLiteral("not sailing");
    default:
      return StatusText(status);
  }
}

// Stops at the first empty heading. For example, {"A", "B", "", ...} gives two headings, and that
// count also limits how many handicap values each boat writes.
QStringList HandicapHeadings(const std::array<QString, 7>& headers) {
  QStringList headings;
  for (const QString& heading : headers) {
    if (heading.isEmpty()) {
      break;
    }
    headings.append(heading);
  }
  return headings;
}

namespace {

// Points at most to four decimals: the engine's Single sums carry noise
// (12.799999 for 12.8). Through the writer's Single, whose shortest form of
// the rounded value has those decimals and whole points stay integers.
void writePoints(JsonWriter& json, float points) {
  json.value(static_cast<float>(RoundedPoints(points, kJsonPointDecimals)));
}

void writeBoatIdentity(JsonWriter& json, const TData_RaceFile& store, const QString& id, const QString& sail) {
  json.key("id");
  json.value(id);
  json.key("sailNumber");
  json.value(sail);
  const std::array<QString, 4> names = BoatNames(store, id);
  for (std::size_t i = 0; i < names.size(); ++i) {
    json.key(kBoatNameFields[i]);
    json.value(names[i]);
  }
}

// impliedWind is written only when it is not negative, so a negative value means the field is left
// out.
void writeHandicaps(JsonWriter& json, const IMSHandicapLineType& handicaps, int count, float impliedWind) {
  json.key("handicaps");
  json.beginArray();
  for (int i = 0; i < count; ++i) {
    json.value(handicaps[static_cast<std::size_t>(i)]);
  }
  json.endArray();
  if (impliedWind >= 0) {
    json.key("impliedWind");
    json.value(impliedWind);
  }
}

void writeHeadings(JsonWriter& json, const QStringList& headings) {
  json.key("handicapHeadings");
  json.beginArray();
  for (const QString& heading : headings) {
    json.value(heading);
  }
  json.endArray();
}

// The fields of one boat in one race, from a race or a series record.
void writeRaceFields(JsonWriter& json, float points, int place, BoatStatus code, std::int64_t elapsed,
                     std::int64_t corrected) {
  json.key("points");
  writePoints(json, points);
  json.key("place");
  json.value(place);
  json.key("code");
  json.value(ScoreCodeText(code));
  json.key("elapsed");
  json.value(elapsed);
  json.key("corrected");
  json.value(corrected);
}

// Inputs as Singles: their shortest form shows 5.7 points as 5.7, where the
// double of that Single would show 5.699999809.
void writeInputs(JsonWriter& json, const std::vector<ExplainInput>& inputs) {
  for (const ExplainInput& input : inputs) {
    // Each input name becomes a key from its Latin-1 bytes.
    const QByteArray name = input.name.toLatin1();
    json.key(std::string_view(name.constData(), static_cast<std::size_t>(name.size())));
    json.value(static_cast<float>(input.value));
  }
}

void writeStep(JsonWriter& json, const ExplainStep& step, const QString& text) {
  json.key("rule");
  json.value(ExplainRuleName(step));
  json.key("inputs");
  json.beginObject();
  writeInputs(json, step.inputs);
  json.endObject();
  json.key("result");
  json.value(static_cast<float>(step.result));
  json.key("text");
  json.value(text);
}

// "explain": the rules of the steps joined by "+", their inputs together,
// the race points they arrive at, the whole text, and each step; nothing
// for a score that is simply the points of the boat's place.
void writeExplanation(JsonWriter& json, const ScoreExplanation& explanation, const ExplanationWording& wording) {
  // Writes nothing when the explanation is not worth telling.
  if (!explanation.worthTelling()) {
    return;
  }
  QStringList rules;
  QStringList texts;
  for (const ExplainStep& step : explanation.steps) {
    rules.append(ExplainRuleName(step));
    texts.append(ExplanationStepText(step, wording));
  }
  json.key("explain");
  json.beginObject();
  json.key("rule");
  json.value(rules.join(u'+'));
  json.key("inputs");
  json.beginObject();
  // A name that several steps use once, with the value the last one used.
  std::vector<ExplainInput> merged;
  for (const ExplainStep& step : explanation.steps) {
    for (const ExplainInput& input : step.inputs) {
      const auto same =
          std::find_if(merged.begin(), merged.end(), [&](const ExplainInput& kept) { return kept.name == input.name; });
      if (same == merged.end()) {
        merged.push_back(input);
      } else {
        same->value = input.value;
      }
    }
  }
  writeInputs(json, merged);
  json.endObject();
  json.key("result");
  writePoints(json, static_cast<float>(explanation.points()));
  json.key("text");
  json.value(texts.join(QStringLiteral("; ")));
  json.key("steps");
  json.beginArray();
  for (std::size_t i = 0; i < explanation.steps.size(); ++i) {
    json.beginObject();
    writeStep(json, explanation.steps[i], texts[static_cast<qsizetype>(i)]);
    json.endObject();
  }
  json.endArray();
  json.endObject();
}

// races holds only the one race number. The boats are empty when the group has an error. An
// explanation is written only when one exists at the boat's index.
void writeJsonRace(JsonWriter& json, const TData_RaceFile& store, const ScoredGroup& result, int race,
                   const ExplanationWording& wording) {
  json.key("pointSystem");
  json.value(result.race.pktsystem);
  json.key("races");
  json.beginArray();
  json.value(race);
  json.endArray();
  json.key("counts");
  json.beginObject();
  for (const auto& [name, count] :
       {std::pair("gesamtzahl", result.race.gesamtzahl), std::pair("gemeldet", result.race.gemeldet),
        std::pair("gestartet", result.race.gestartet), std::pair("gezeitet", result.race.gezeitet)}) {
    json.key(name);
    json.value(count);
  }
  json.endObject();
  const QStringList headings = HandicapHeadings(result.race.handicapheaders);
  writeHeadings(json, headings);
  const wErgType noBoats;
  const wErgType& boats = result.error.isEmpty() ? result.raceBoats : noBoats;
  json.key("boats");
  json.beginArray();
  for (std::size_t i = 0; i < boats.size(); ++i) {
    const wErgInhType& boat = boats[i];
    json.beginObject();
    writeBoatIdentity(json, store, boat.ID, ScoredSail(result, i));
    writeRaceFields(json, boat.punkte, boat.platz, boat.status, boat.gesZeit, boat.berZeit);
    writeHandicaps(json, boat.handicaps, static_cast<int>(headings.size()), boat.impwind);
    if (i < result.raceExplanations.size()) {
      writeExplanation(json, result.raceExplanations[i], wording);
    }
    json.endObject();
  }
  json.endArray();
}

void writeTieBreak(JsonWriter& json, const TieBreak& tie) {
  json.key("tieBreak");
  json.beginObject();
  json.key("rule");
  json.value(TieRuleName(tie.rule));
  json.key("against");
  json.value(tie.against);
  json.key("detail");
  json.value(tie.detail);
  json.endObject();
}

// Consecutive boats with the same mark form one team object, whose rank and points come from its
// first boat. A team whose boats are not adjacent appears more than once.
void writeJsonTeams(JsonWriter& json, const TData_RaceFile& store, const gErgType& boats) {
  json.key("teams");
  json.beginArray();
  QString current;
  for (const gErgInhType& boat : boats) {
    const QString team = TeamMarkOf(store, boat.ID);
    if (team != current) {
      if (!current.isEmpty()) {
        json.endArray();
        json.endObject();
      }
      current = team;
      json.beginObject();
      json.key("team");
      json.value(team);
      json.key("rank");
      json.value(boat.tPlatz);
      json.key("points");
      writePoints(json, boat.tPunkte);
      json.key("boats");
      json.beginArray();
    }
    json.value(boat.ID);
  }
  if (!current.isEmpty()) {
    json.endArray();
    json.endObject();
  }
  json.endArray();
}

// Race i of boat b of a series.
void writeSeriesRace(JsonWriter& json, const ScoredGroup& result, std::size_t b, std::size_t i, int handicaps,
                     const ExplanationWording& wording) {
  const gErgWfErg& race = result.seriesBoats[b].wErgs[i];
  json.beginObject();
  json.key("race");
  json.value(result.series.wettfahrtnummern[i]);
  writeRaceFields(json, race.wPunkte, race.wPlatz, race.wStatus, race.wGesZeit, race.wBerZeit);
  json.key("discarded");
  json.value(IsDiscarded(race));
  writeHandicaps(json, race.handicaps, handicaps, race.impwind);
  if (b < result.seriesExplanations.size() && i < result.seriesExplanations[b].size()) {
    writeExplanation(json, result.seriesExplanations[b][i], wording);
  }
  json.endObject();
}

// The boats are empty when the group has an error, and the teams then follow from that same empty
// list.
void writeJsonSeries(JsonWriter& json, const TData_RaceFile& store, const ScoredGroup& result, bool teams,
                     const ExplanationWording& wording) {
  const gDataType& data = result.series;
  json.key("pointSystem");
  json.value(data.pktsystem);
  json.key("races");
  json.beginArray();
  for (const int race : data.wettfahrtnummern) {
    json.value(race);
  }
  json.endArray();
  // How many discards the series applies at its number of races.
  json.key("discards");
  json.value(data.anzstreicher);
  const QStringList headings = HandicapHeadings(data.handicapheaders);
  writeHeadings(json, headings);
  json.key("raceHandicapHeadings");
  json.beginArray();
  for (const auto& raceHeaders : data.raceHandicapHeaders) {
    json.beginArray();
    for (const QString& heading : HandicapHeadings(raceHeaders)) {
      json.value(heading);
    }
    json.endArray();
  }
  json.endArray();
  const gErgType noBoats;
  const gErgType& boats = result.error.isEmpty() ? result.seriesBoats : noBoats;
  json.key("boats");
  json.beginArray();
  for (std::size_t b = 0; b < boats.size(); ++b) {
    const gErgInhType& boat = boats[b];
    json.beginObject();
    writeBoatIdentity(json, store, boat.ID, ScoredSail(result, b));
    json.key("rank");
    json.value(boat.gPlatz);
    json.key("total");
    writePoints(json, boat.gPunkte);
    json.key("races");
    json.beginArray();
    for (std::size_t i = 0; i < boat.wErgs.size(); ++i) {
      writeSeriesRace(json, result, b, i, static_cast<int>(headings.size()), wording);
    }
    json.endArray();
    // tieBreak is written only for boats that have one.
    if (boat.tieBreak) {
      writeTieBreak(json, *boat.tieBreak);
    }
    json.endObject();
  }
  json.endArray();
  if (teams) {
    writeJsonTeams(json, store, boats);
  }
}

// The races being timed beside a series: each as a race result with how
// far it is; written only when there is one.
void writeJsonRunning(JsonWriter& json, const TData_RaceFile& store, const ScoredGroup& result,
                      const ExplanationWording& wording) {
  if (result.running.empty()) {
    return;
  }
  json.key("running");
  json.beginArray();
  for (const ScoredGroup& running : result.running) {
    json.beginObject();
    json.key("race");
    json.value(running.raceNumber);
    json.key("finished");
    json.value(running.finished);
    json.key("sailing");
    json.value(running.sailing);
    json.key("error");
    json.value(running.error);
    writeJsonRace(json, store, running, running.raceNumber, wording);
    json.endObject();
  }
  json.endArray();
}

// protestDeadline is an empty string when the group race has no deadline.
void writeRaceState(JsonWriter& json, const TData_RaceFile& store, const QString& group, int race, bool running) {
  json.key("status");
  json.value(RaceStateName(GroupRaceState(store, group, race, running)));
  const std::optional<std::int64_t> deadline = GroupProtestDeadline(store, group, race);
  json.key("protestDeadline");
  json.value(deadline ? SecondsToTimeText(*deadline) : QString());
}

// Each race of a group's series and each race being timed: provisional,
// final or running, and its protest time limit ("" for none).
void writeJsonRaceStatus(JsonWriter& json, const TData_RaceFile& store, const ScoredGroup& result) {
  json.key("raceStatus");
  json.beginArray();
  const auto race = [&](int number, bool running) {
    json.beginObject();
    json.key("race");
    json.value(number);
    writeRaceState(json, store, result.group, number, running);
    json.endObject();
  };
  for (const int number : result.series.wettfahrtnummern) {
    race(number, false);
  }
  for (const ScoredGroup& running : result.running) {
    race(running.raceNumber, true);
  }
  json.endArray();
}

}  // namespace

// orcCurve comes from the race record for race scoring and from the series record otherwise, and
// is written only when not empty. Results without a group get no race status. A race counts as
// running when any boat has not yet finished. finish() ends the document.
void WriteScoreJson(JsonWriter& json, const TData_RaceFile& store, const std::vector<ScoredGroup>& results,
                    const ScoringRequest& request, const QString& file, const ExplanationWording& wording) {
  json.beginObject();
  json.key("file");
  json.value(file);
  json.key("results");
  json.beginArray();
  for (const ScoredGroup& result : results) {
    json.beginObject();
    json.key("group");
    json.value(result.group);
    json.key("error");
    json.value(result.error);
    if (const QString& curve = request.kind == ScoringKind::Race ? result.race.orcCurve : result.series.orcCurve;
        !curve.isEmpty()) {
      json.key("orcCurve");
      json.value(curve);
    }
    if (request.kind == ScoringKind::Race) {
      if (!result.group.isEmpty()) {
        const bool running = std::any_of(result.raceBoats.begin(), result.raceBoats.end(), [](const wErgInhType& boat) {
          return boat.status == BoatStatus::NochNichtDurchsZiel;
        });
        writeRaceState(json, store, result.group, request.race, running);
      }
      writeJsonRace(json, store, result, request.race, wording);
    } else {
      writeJsonSeries(json, store, result, request.kind == ScoringKind::Team, wording);
      writeJsonRunning(json, store, result, wording);
      if (!result.group.isEmpty()) {
        writeJsonRaceStatus(json, store, result);
      }
    }
    json.endObject();
  }
  json.endArray();
  json.endObject();
  json.finish();
}

}  // namespace trg::core
