/*
 * Turns the stored jury decisions into a fixed heading list, one row of texts per decision, and a
 * standalone HTML page. JuryListRows walks the records from JuryRecords. For each one it looks up
 * the boat's sail number, helm name and the names of the groups it sails in that race.
 * JuryListPage puts those rows under the headings and escapes the regatta name and every cell,
 * while the rows themselves stay raw for their other callers.
 */
#include "core/lists/jury_list.h"

#include "core/base/html_text.h"
#include "core/entries/entry_record.h"
#include "core/scoring/race_labels.h"
#include "core/store/group_ids.h"
#include "core/store/jury_records.h"
#include "core/store/master_data.h"

namespace trg::core {

// The list is built once, on the first call, and returned by reference. Its order matches the
// eight cells JuryListRows pushes for each row.
const QStringList& JuryListHeadings() {
  // Marked for the windows' translation: the desktop program shows them in
  // its language; pages and files keep the German.
  static const QStringList kHeadings{QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Verhandlung")),
                                     QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Wettfahrt")),
                                     QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Segelnr.")),
                                     QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Name")),
                                     QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Gruppe")),
                                     QStringLiteral(QT_TRANSLATE_NOOP("QObject", "vorher")),
                                     QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Entscheidung")),
                                     QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Zeitpunkt"))};
  return kHeadings;
}

std::vector<QStringList> JuryListRows(const TData_RaceFile& store) {
  std::vector<QStringList> rows;
  for (const JuryRecord& record : JuryRecords(store)) {
    // A boat deleted since keeps its line, named by its ID.
    const bool known = store.document().hasSection(record.entryId);
    QStringList groups;
    // An unknown ID yields no groups, so its group cell stays empty.
    for (const QString& group : known ? GroupIdsOf(store, record.entryId) : QStringList()) {
      // Only the groups the entry sails in the decision's race are named, joined with ", " in the
      // row.
      if (store.MeldungNimmtTeilanGruppeBeiWettfahrt(record.entryId, group, record.race)) {
        groups.append(store.Getkey(group, u"Name"));
      }
    }
    // A race below 1 leaves the race cell empty: for example, race 0 gives an empty text while
    // race 2 gives its German label.
    rows.push_back({record.hearing, record.race >= 1 ? RaceLabel(store, record.race, Language::German) : QString(),
                    known ? store.Getkey(record.entryId, u"Nat+Segelnr").simplified() : record.entryId,
                    known ? HelmListName(store, record.entryId) : QString(), groups.join(QStringLiteral(", ")),
                    record.before, record.decision, record.when});
  }
  return rows;
}

QString JuryListPage(const TData_RaceFile& store) {
  // The regatta name comes from the file, so it is escaped before it enters the h1.
  const QString regatta = HtmlEscape(store.Getkey(kMasterDataSection, u"regatta"));
  QString html = QStringLiteral(
                     "<!DOCTYPE html>\n<html lang=\"de\"><head><meta charset=\"utf-8\"><title>Entscheidungen der "
                     "Jury</title><style>body{font-family:sans-serif}table{border-collapse:collapse}"
                     "th,td{border:1px solid #888;padding:2px 6px;text-align:left}</style></head><body><h1>") +
                 regatta + QStringLiteral("</h1><h2>Entscheidungen der Jury</h2>");
  const std::vector<QStringList> rows = JuryListRows(store);
  // With no decisions, the page ends after the headings with a short note instead of an empty
  // table.
  if (rows.empty()) {
    return html + QStringLiteral("<p>Keine Entscheidungen.</p></body></html>\n");
  }
  html += QStringLiteral("<table><thead><tr>");
  for (const QString& heading : JuryListHeadings()) {
    html += QStringLiteral("<th>") + heading + QStringLiteral("</th>");
  }
  html += QStringLiteral("</tr></thead><tbody>");
  for (const QStringList& row : rows) {
    html += QStringLiteral("<tr>");
    for (const QString& cell : row) {
      // Only the cells are escaped here; the headings are fixed texts.
      html += QStringLiteral("<td>") + HtmlEscape(cell) + QStringLiteral("</td>");
    }
    html += QStringLiteral("</tr>");
  }
  return html + QStringLiteral("</tbody></table></body></html>\n");
}

}  // namespace trg::core
