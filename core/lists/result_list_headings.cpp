/*
 * Writes the heading block of each list part: the group with its ranking factor, the list's own
 * notes, the ORC curve, the race or series line, the provisional state and the protest limit, and,
 * for a single race, the lines of its scoring method. writeGroupHeading drives the rest; in HTML
 * everything goes into one borderless table inside a div opened by kKeepWithNext, while in CSV the
 * same texts go out as plain lines. writeCourseBlock picks the lines from the race's
 * `wertungsart`, and IMS goes on to writeImsCourse and its leg table.
 */
#include "core/lists/result_list_builder.h"

#include "core/base/trg_datetime.h"
#include "core/scoring/race_status.h"

#include <algorithm>

namespace trg::core::result_lists {

// Only HTML with lineBreak set gets "<br>"; CSV, or lineBreak false, writes the text as it is.
// Every call in this file passes true.
void ResultListBuilder::headingLine(const QString& text, bool lineBreak) {
  page_.line(csv_ || !lineBreak ? text : text + QStringLiteral("<br>"));
}

// Seconds below 86400 are a time of day (36000 is ten hours into the day), and 86401 or more a
// date and time in the master DateFormat. Negative values, and exactly 86400, give empty text,
// which callers leave out.
QString ResultListBuilder::startText(const QString& groupId) const {
  const std::int64_t start = store_.GetWertungsgruppenStartzeit(groupId, settings_.race);
  if (start >= 0 && start < 86400) {
    return page_.word(u"Startzeit: ") + SecondsToTimeText(start) + QStringLiteral(" ");
  }
  if (start >= 86401) {
    return page_.word(u"Startzeit: ") + SecondsToDateTimeDisplay(start, master(u"DateFormat")) + QStringLiteral(" ");
  }
  return {};
}

void ResultListBuilder::writeGroupHeading(const ListPart& part, const wDataType* race, const gDataType* series) {
  if (!csv_) {
    page_.line(QString::fromLatin1(kKeepWithNext));
    page_.line(QStringLiteral("<TABLE BORDER=\"0\">"));
    page_.line(QStringLiteral("<TR valign=top><TD align=\"left\" class=\"normalhead\">"));
  }
  if (grouped()) {
    // A factor of exactly "0" is left out; any other value stands in parentheses right after the
    // word for "Gruppe", before the group name.
    const QString factor = store_.Getkey(part.groupId, u"GruppenRanglistenpkte");
    page_.textLine(
        page_.word(u"Gruppe") +
        (factor != u"0" ? QStringLiteral("(") + page_.data(factor) + QStringLiteral(") ") : QStringLiteral(" ")) +
        page_.data(part.name));
    // These extra labels appear only in grouped mode; ungrouped IMS and scratch lists get just
    // their race label further down.
    if (is(ListKind::Zieldurchgang)) {
      headingLine(page_.word(u"(Zielzeit)"), true);
    } else if (is(ListKind::IMSHandicap) || is(ListKind::ScratchSheets)) {
      headingLine(QStringLiteral("(Handicaps only)"), true);
    }
  }
  // The series' curve wins. With no series, `race` is dereferenced, so every caller must pass at
  // least one of the two.
  if (const QString& curve = series != nullptr ? series->orcCurve : race->orcCurve; !curve.isEmpty()) {
    headingLine(page_.word(u"ORC-Leistungskurve: ") + page_.data(curve), true);
  }
  // Grouped race lists show the race label, plus " / " and the start time only when startText
  // found one. Otherwise a series lists its race labels separated by ", ".
  if (raceList() && grouped()) {
    const QString start = startText(part.groupId);
    headingLine(raceLabel(settings_.race) + (start.isEmpty() ? QString() : QStringLiteral(" / ") + start), true);
  } else if (series != nullptr) {
    QStringList labels;
    for (int number : series->wettfahrtnummern) {
      labels.append(raceLabel(number));
    }
    const QString text = page_.word(u"Wettfahrten: ") + page_.data(labels.join(u", "));
    // With discards the count goes inside the line, as "(2) Streicher:" in CSV or "(2 Streicher:)"
    // in HTML. These lines use page_.line directly, so they get no "<br>".
    if (series->anzstreicher == 0) {
      headingLine(text, true);
    } else if (csv_) {
      page_.line(text + QStringLiteral("  (") + QString::number(series->anzstreicher) + QStringLiteral(") ") +
                 page_.word(u"Streicher:"));
    } else {
      page_.line(text + QStringLiteral("  (") + QString::number(series->anzstreicher) + QStringLiteral(" ") +
                 page_.word(u"Streicher:") + QStringLiteral(")"));
    }
  } else if (!grouped() && (is(ListKind::IMSHandicap) || is(ListKind::ScratchSheets))) {
    headingLine(raceLabel(settings_.race), true);
  }
  // The provisional state and the protest limit appear only for grouped race lists and grouped
  // series lists.
  if (grouped() && (raceList() || is(ListKind::Gesamtergebnis))) {
    writeStanding(part, series);
  }
  if (!csv_) {
    page_.line(QStringLiteral("</TD></TR>"));
  }
  // The course block adds rows to the same heading table, so it has to come after the heading cell
  // is closed and before "</TABLE>". A series never gets one.
  if (race != nullptr && series == nullptr) {
    writeCourseBlock(part, *race);
  }
  if (!csv_) {
    page_.line(QStringLiteral("</TABLE>"));
    page_.line(QStringLiteral("</div>"));
  }
}

// Checks the one race of the settings, or each race of the series. An empty series writes nothing;
// with no series, `settings_.race` is used.
void ResultListBuilder::writeStanding(const ListPart& part, const gDataType* series) {
  std::vector<int> races{settings_.race};
  if (series != nullptr) {
    races = series->wettfahrtnummern;
  }
  if (races.empty()) {
    return;
  }
  if (std::any_of(races.begin(), races.end(), [&](int race) { return !IsRaceFinal(store_, part.groupId, race); })) {
    headingLine(QStringLiteral("vorläufig"), true);
  }
  // The limit that runs: the latest race's, until it is final.
  if (const int latest = races.back(); !IsRaceFinal(store_, part.groupId, latest)) {
    // Only the last race in the series' own order counts as the latest. The line appears only when
    // the group has a deadline for that race.
    if (const std::optional<std::int64_t> deadline = GroupProtestDeadline(store_, part.groupId, latest)) {
      headingLine(ProtestDeadlineLine(page_.data(part.name), *deadline), true);
    }
  }
}

// In HTML each line is a row of its own, because it stands inside the heading table.
void ResultListBuilder::courseLine(const QString& text) {
  if (csv_) {
    page_.line(text);
  } else {
    page_.line(QStringLiteral("<TR valign=top><TD align=\"left\" class=\"normal\">") + text +
               QStringLiteral("</TD></TR>"));
  }
}

// Only the first course length is used, and -1 is taken when none is set. Methods not named below
// write no course lines.
void ResultListBuilder::writeCourseBlock(const ListPart& part, const wDataType& race) {
  const QString& method = race.wertungsart;
  const float length = race.Courselength.empty() ? -1.0f : race.Courselength.front();
  const QString courseLength = QStringLiteral("Courselength: ") + lengthText(length) + QStringLiteral(" sm");
  if (method == u"IRC") {
    courseLine(method + QStringLiteral(" (") + race.IRC_Berechnung + QStringLiteral(")"));
  } else if (method == u"Yardstick" || method == u"Yardstick ÖSV") {
    courseLine(method + QStringLiteral(" (") + race.YS_Berechnung + QStringLiteral(")"));
    if (race.YS_Berechnung == u"time-on-distance") {
      // The distance factor is added only when it is positive; otherwise the line shows the course
      // length alone.
      courseLine(race.YS_Seemeilenzeitfaktor > 0
                     ? courseLength + QStringLiteral(" / ") + page_.word(u"SM Faktor") + QStringLiteral(" ") +
                           FloatToLocalText(race.YS_Seemeilenzeitfaktor, 0, 2)
                     : courseLength);
    }
  } else if (method == u"DH") {
    courseLine(method);
    if (race.DHBerechnung == u"time-on-distance") {
      courseLine(courseLength);
    }
  } else if (method == u"ORC") {
    // Only the two triple-number handicaps add the calculation method; any other handicap is shown
    // by its name alone.
    const bool triple = race.ORCHandicap == u"Triple Number Offshore" || race.ORCHandicap == u"Triple Number Inshore";
    courseLine(triple ? race.ORCHandicap + QStringLiteral(" - ") + race.ORCBerechnungsMethode : race.ORCHandicap);
  } else if (method == u"IMS") {
    writeImsCourse(part, race, length);
  }
}

void ResultListBuilder::writeImsCourse(const ListPart& part, const wDataType& race, float length) {
  QString calculation = race.IMSBerechnung;
  // In this mode the course length is also appended to the calculation text, while the next line
  // writes it in every mode.
  if (calculation == u"time-on-distance fix-wind-speed") {
    calculation += QStringLiteral(" Courselength:") + lengthText(length) + QStringLiteral(" sm");
  }
  courseLine(page_.data(race.IMSHandicap) + QStringLiteral(": ") + page_.data(calculation));
  courseLine(QStringLiteral(" Courselength:") + lengthText(length) + QStringLiteral(" sm"));
  // The scratch boat is read from the group's key under the race number, so it exists only in
  // grouped mode.
  if (race.IMSHandicap == u"Variable Course" && !part.groupId.isEmpty()) {
    courseLine(QStringLiteral(" Scratch-Boat:") +
               page_.data(store_.Getkey(part.groupId, u"Scratch_Boat", race.wettfahrtnummer, 0)));
  }
  if (race.IMSHandicap == u"Constructed Course" && !race.IMSvblSpez.empty()) {
    writeLegTable(race);
  }
}

// Writes one line per leg, numbered from 1 by the pre-increment. In CSV a "#" header and
// semicolon-separated values are written, then the function returns early; in HTML a nested
// six-column table fills one row of the heading table.
void ResultListBuilder::writeLegTable(const wDataType& race) {
  if (csv_) {
    page_.line(QStringLiteral("#course length; course direction; wind direction; current direction;current speed"));
    int leg = 0;
    for (const IMSvblspeztype& course : race.IMSvblSpez) {
      page_.line(QString::number(++leg) + QStringLiteral(";") + lengthText(course.schenkellaenge) +
                 QStringLiteral(";") + lengthText(course.kursdir) + QStringLiteral(";") + lengthText(course.winddir) +
                 QStringLiteral(";") + lengthText(course.stromdir) + QStringLiteral(";") + lengthText(course.stromges));
    }
    return;
  }
  page_.line(QStringLiteral("<TR><TD>"));
  page_.line(QStringLiteral("<TABLE BORDER=\"0\">"));
  page_.line(QStringLiteral("<col width=30 span=\"6\">"));
  const auto cells = [this](const QStringList& texts) {
    QString row = QStringLiteral("<TR>");
    for (const QString& text : texts) {
      row += QStringLiteral("<TD align=\"center\" class=\"normal\">") + text + QStringLiteral("</TD>");
    }
    page_.line(row + QStringLiteral("</TR>"));
  };
  cells({u"#"_qs, u"course length"_qs, u"course direction"_qs, u"wind direction"_qs, u"current direction"_qs,
         u"current speed"_qs});
  int leg = 0;
  for (const IMSvblspeztype& course : race.IMSvblSpez) {
    cells({QString::number(++leg), lengthText(course.schenkellaenge), lengthText(course.kursdir),
           lengthText(course.winddir), lengthText(course.stromdir), lengthText(course.stromges)});
  }
  page_.line(QStringLiteral("</TABLE>"));
  page_.line(QStringLiteral("</TD></TR>"));
}

}  // namespace trg::core::result_lists
