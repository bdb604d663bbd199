// The JSON form of `trg-cli score`: scored groups with their boats, races,
// handicaps and tie-breaks under fixed camelCase field names. The command
// line and the live result server both write it here, so the two never
// differ. Also the pieces of a boat's row that the other forms share.
#pragma once

#include "core/base/json_writer.h"
#include "core/scoring/explanation_text.h"
#include "core/scoring/scoring_request.h"
#include "core/store/race_file.h"

#include <QString>
#include <QStringList>

#include <array>
#include <string_view>
#include <vector>

namespace trg::core {

// Boat `i`'s sail number as the tables show it.
QString ScoredSail(const ScoredGroup& result, std::size_t i);

// The names a boat carries after its sail number, by their JSON and CSV
// field names, and their values; the helm as the lists print it.
inline constexpr std::array<std::string_view, 4> kBoatNameFields = {"helm", "boatName", "club", "nation"};
std::array<QString, 4> BoatNames(const TData_RaceFile& store, const QString& id);

// The team mark as the team calculation compares it.
QString TeamMarkOf(const TData_RaceFile& store, const QString& id);

bool IsDiscarded(const gErgWfErg& race);

// A boat's code as the score output names it: the result codes as they are,
// the engine's own states in English ("racing" for a boat still to finish,
// "not sailing"), "" for none.
QString ScoreCodeText(BoatStatus status);

// The headings of the handicap values the method gives (none for "Class").
QStringList HandicapHeadings(const std::array<QString, 7>& headers);

// {"file": `file`, "results": [...]} of `results` scored as `request`
// asks; writes what is left in the writer at the end. Race scores that the
// results explain carry "explain", its text in `wording`.
void WriteScoreJson(JsonWriter& json, const TData_RaceFile& store, const std::vector<ScoredGroup>& results,
                    const ScoringRequest& request, const QString& file, const ExplanationWording& wording);

}  // namespace trg::core
