/*
 * Builds the jury's HTML page from SelectHistory's result: a heading for each set and a one-column
 * table of HistoryItemText lines. Every text taken from the journal or the caller goes through
 * HtmlEscape. HistorySourceText names Start, Outside and Revert sets by a fixed phrase, whatever
 * source they carry.
 */
#include "core/journal/journal_page.h"

#include "core/base/html_text.h"

namespace trg::core {

QString HistorySourceText(const ChangeSet& set) {
  switch (set.kind) {
    case ChangeKind::Start:
      return QStringLiteral("Stand bei Beginn des Journals");
    case ChangeKind::Outside:
      return QStringLiteral("außerhalb des Programms geändert");
    case ChangeKind::Revert:
      return QStringLiteral("nicht gespeicherte Änderungen verworfen");
    default:
      return set.source;
  }
}

// The title fills both the window title and the h1. A set without items gets its heading only.
QString HistoryPage(const std::vector<HistorySet>& history, const QString& title) {
  QString page = QStringLiteral(
                     "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>%1</title>"
                     "<style>body{font-family:sans-serif;font-size:10pt}h1{font-size:14pt}"
                     "h2{font-size:10pt;margin:10px 0 2px}td{padding:0 8px 0 16px}</style></head><body>\n"
                     "<h1>%1</h1>\n")
                     .arg(HtmlEscape(title));
  for (const HistorySet& entry : history) {
    // Each entry points into the sets passed to SelectHistory, so those sets must outlive
    // `history`.
    const ChangeSet& set = *entry.set;
    QString head =
        QStringLiteral("%1 &nbsp; %2 &nbsp; %3@%4 &nbsp; %5")
            .arg(set.id)
            .arg(HtmlEscape(set.local), HtmlEscape(set.user), HtmlEscape(set.host), HtmlEscape(HistorySourceText(set)));
    if (!set.note.isEmpty()) {
      head += QStringLiteral(" &nbsp; (") + HtmlEscape(set.note) + u')';
    }
    page += QStringLiteral("<h2>") + head + QStringLiteral("</h2>\n");
    if (entry.items.empty()) {
      continue;
    }
    page += QStringLiteral("<table>\n");
    for (const HistoryItem& item : entry.items) {
      page += QStringLiteral("<tr><td>") + HtmlEscape(HistoryItemText(item)) + QStringLiteral("</td></tr>\n");
    }
    page += QStringLiteral("</table>\n");
  }
  return page + QStringLiteral("</body></html>\n");
}

}  // namespace trg::core
