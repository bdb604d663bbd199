/*
 * Builds the press report: writePressHead writes the club, a title, the current date and time and
 * the races, then WritePressReport adds, for each list part, a line with its name and one long
 * line of its leading boats. pressReportPage later turns the text collected this way into a
 * standalone HTML page.
 */
#include "core/lists/result_list_builder.h"

#include "core/base/html_text.h"

namespace trg::core::result_lists {

// The final line end leaves an empty last piece, which is dropped so that no blank paragraph is
// added at the end. Empty lines inside the text become "&#160;" paragraphs, so they keep their
// height. The result keeps all other fields of `text`, but is marked as not CSV.
ListOutput ResultListBuilder::pressReportPage(const ListOutput& text) const {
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

void ResultListBuilder::writePressHead() {
  page_.line(master(u"yachtclub"));
  page_.line(QStringLiteral("Press Report"));
  page_.line(page_.todayText() + QStringLiteral("  ") + page_.timeText());
  page_.line(QString());
  page_.line(QStringLiteral("races ") + settings_.races);
}

void ResultListBuilder::WritePressReport(const ListPart& part, const gDataType& series, const gErgType& boats) {
  ResultCells cells(store_, page_, part.groupId);
  page_.line((part.groupId.isEmpty() ? master(u"HeaderBoatType") : store_.Getkey(part.groupId, u"Name")) +
             QStringLiteral(":"));
  // The number of boats is the smallest of the press setting, the series' total and the scored
  // boats: a setting of 3, a total of 10 and 2 boats give 2.
  const int count = qMin(settings_.pressCount, qMin(series.gesamtzahl, static_cast<int>(boats.size())));
  QString text;
  for (int k = 0; k < count; ++k) {
    const gErgInhType& boat = boats[static_cast<std::size_t>(k)];
    // Only the first boat carries the words "Platz" and "Punkte"; the later ones show just their
    // numbers.
    text += QString::number(boat.gPlatz) + QStringLiteral(". ") +
            (k == 0 ? page_.word(u"Platz ") : QStringLiteral("")) + cells.helmName(boat.ID) + QStringLiteral(" ");
    if (settings_.fields.crewBelowHelm || settings_.fields.crewColumns) {
      // Crew members are read from index 1 and stop at the first empty or ","-only name, after at
      // most 100 of them.
      for (int n = 1; n <= 100; ++n) {
        const QString member = store_.Getkey(boat.ID, u"Vorschoter", n, 0);
        if (member.isEmpty() || member.trimmed() == u",") {
          break;
        }
        text += QStringLiteral("/") + member + QStringLiteral(" ");
      }
    }
    if (settings_.fields.heimat) {
      // The place of origin falls back to "Ort" when "Herkunft" is empty.
      const QString home = store_.Getkey(boat.ID, u"Herkunft");
      text += QStringLiteral("(") + (home.isEmpty() ? store_.Getkey(boat.ID, u"Ort") : home) + QStringLiteral(") ");
    }
    text += PointsText(boat.gPunkte) + (k == 0 ? page_.word(u" Punkte") : QStringLiteral(""));
    if (settings_.fields.punkte) {
      QStringList places;
      for (const gErgWfErg& race : boat.wErgs) {
        places.append(cells.seriesPlaceText(race));
      }
      text += QStringLiteral(" (") + places.join(u"/") + QStringLiteral(")");
    }
    // Every boat ends with "; " and all of them stay on one line.
    text += u"; ";
  }
  page_.line(text);
  page_.line(QString());
}

}  // namespace trg::core::result_lists
