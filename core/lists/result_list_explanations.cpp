// The explained scores of a result list: a mark " e3)" after each explained
// race score, and under the table one note per distinct explanation, like
// the notes on ties. Only with the list option; without it nothing here runs.
#include "core/lists/result_list_builder.h"

#include "core/base/locale_service.h"
#include "core/scoring/explanation_text.h"

#include <algorithm>

namespace trg::core::result_lists {
namespace {

bool showsPoints(ColumnKind kind) {
  return kind == ColumnKind::Punkte || kind == ColumnKind::SeriesPKT || kind == ColumnKind::SeriesPLPKT;
}

// The columns that carry the marks: those with a race's points, or its
// place where the list shows no points of that race.
std::vector<bool> markedColumns(const std::vector<spaltentyp>& columns) {
  std::vector<bool> marked;
  for (const spaltentyp& column : columns) {
    const bool pointsShown = std::any_of(columns.begin(), columns.end(), [&](const spaltentyp& other) {
      return other.index == column.index &&
             (other.kind == ColumnKind::SeriesPKT || other.kind == ColumnKind::SeriesPLPKT);
    });
    marked.push_back(showsPoints(column.kind) || (column.kind == ColumnKind::SeriesPL && !pointsShown));
  }
  return marked;
}

// The pages' German with the list's decimal mark.
ExplanationWording listWording() {
  ExplanationWording wording = GermanExplanationWording();
  wording.decimalMark = DecimalSeparator();
  return wording;
}

}  // namespace

void ResultListBuilder::markExplanations(const std::vector<spaltentyp>& columns, const ScoredGroup& scored,
                                         std::vector<TableRow>& rows, ExplanationNotes& explanations) const {
  const ExplanationWording wording = listWording();
  const std::vector<bool> marked = markedColumns(columns);
  for (TableRow& row : rows) {
    const auto boat = static_cast<std::size_t>(row.boat);
    for (std::size_t c = 0; c < columns.size(); ++c) {
      const spaltentyp& column = columns[c];
      if (!marked[c]) {
        continue;
      }
      const ScoreExplanation* explanation = nullptr;
      if (column.kind == ColumnKind::Punkte && boat < scored.raceExplanations.size()) {
        explanation = &scored.raceExplanations[boat];
      } else if (column.kind != ColumnKind::Punkte && boat < scored.seriesExplanations.size() &&
                 static_cast<std::size_t>(column.index) < scored.seriesExplanations[boat].size()) {
        explanation = &scored.seriesExplanations[boat][static_cast<std::size_t>(column.index)];
      }
      const QString text = explanation != nullptr ? ExplanationText(*explanation, wording) : QString();
      if (!text.isEmpty()) {
        row.values[static_cast<qsizetype>(c)] += ExplanationMark(explanations.numberOf(text));
      }
    }
  }
}

void ResultListBuilder::writeExplanationNotes(const ExplanationNotes& explanations) {
  if (explanations.empty()) {
    return;
  }
  if (!csv_) {
    page_.line(QString::fromLatin1(kKeepTogether));
  }
  for (qsizetype i = 0; i < explanations.texts().size(); ++i) {
    const QString line = ExplanationMark(static_cast<int>(i) + 1).mid(1) + u' ' + explanations.texts()[i];
    csv_ ? page_.textLine(line) : note(page_.converted(page_.data(line)), {});
  }
  if (!csv_) {
    page_.line(QStringLiteral("</div>"));
  }
}

}  // namespace trg::core::result_lists
