/*
 * Writes the race committee's protocol under a list. For one race it is a table of label and
 * value; for a series, one row per item and one column per race. protocolRows picks the items from
 * the protocol boxes of the settings and reads each value from the group's keys in grouped mode,
 * or from master data otherwise. In HTML the series table goes through PlanPrintedTable, and when
 * it needs several printed blocks, the screen gets the whole table while paper gets the blocks.
 */
#include "core/lists/result_list_builder.h"

#include "core/base/trg_datetime.h"

#include <algorithm>
#include <numeric>

namespace trg::core::result_lists {

QString ResultListBuilder::protocolValue(const ListPart& part, QStringView groupKey, QStringView masterKey,
                                         int race) const {
  // An empty groupId means all entries, so the race-indexed master-data key is used.
  return part.groupId.isEmpty() ? master(masterKey, race, 0) : store_.Getkey(part.groupId, groupKey, race, 0);
}

QString ResultListBuilder::protocolStart(const ListPart& part, int race) const {
  const std::int64_t start = store_.GetWertungsgruppenStartzeit(part.groupId, race);
  if (start < 0) {
    return {};
  }
  // Unlike startText, every value from 86400 up is a date and time, and only negative values give
  // empty text.
  return start < 86400 ? SecondsToTimeText(start) : SecondsToDateTimeDisplay(start, master(u"DateFormat"));
}

std::vector<ResultListBuilder::ProtocolRow> ResultListBuilder::protocolRows(const ListPart& part, int race,
                                                                            bool series) const {
  const ProtocolBoxes& boxes = settings_.protocol;
  std::vector<ProtocolRow> rows;
  // When the race office recorded no first or last finish, the finishes
  // themselves tell it.
  FirstLastFinish finishes;
  // First and last finish are computed only when one of their boxes is set.
  if (boxes.erster || boxes.letzter) {
    finishes = FirstAndLastFinish(store_, race, part.groupId);
  }
  auto recorded = [](const QString& value, const QString& computed) { return value.isEmpty() ? computed : value; };
  // The row order is fixed: start, first, last, course length, wind force, wind direction,
  // weather. Series tables use their own label words and leave out the weather.
  if (boxes.start) rows.push_back({page_.word(series ? u"Startzeit" : u"Startzeit:"), protocolStart(part, race)});
  if (boxes.erster) {
    rows.push_back({page_.word(u"Erster::"),
                    recorded(protocolValue(part, u"ClassWettfahrterster", u"wettfahrterster", race), finishes.first)});
  }
  if (boxes.letzter) {
    rows.push_back({page_.word(series ? u"letzer::" : u"Letzter::"),
                    recorded(protocolValue(part, u"ClassWettfahrtende", u"wettfahrtende", race), finishes.last)});
  }
  if (boxes.bahnlaenge) {
    const QString length = protocolValue(part, u"ClassWettfahrtbahnl", u"wettfahrtbahnl", race);
    // " sm" is added only to a recorded length, so an empty value stays empty.
    rows.push_back({page_.word(u"Bahnlänge::"), length.isEmpty() ? QString() : length + QStringLiteral(" sm")});
  }
  if (boxes.windstaerke)
    rows.push_back({page_.word(u"Windst::"), protocolValue(part, u"ClassWettfahrtwinds", u"wettfahrtwinds", race)});
  if (boxes.windrichtung) {
    rows.push_back(
        {page_.word(u"Windrichtung::"), protocolValue(part, u"ClassWettfahrtwindr", u"wettfahrtwindr", race)});
  }
  if (boxes.wetter && !series) {
    rows.push_back({page_.word(u"Wetter::"), protocolValue(part, u"ClassWettfahrtwetter", u"wettfahrtwetter", race)});
  }
  return rows;
}

// In CSV only the caption line is written; rows follow as plain text.
void ResultListBuilder::writeProtocolStart() {
  if (csv_) {
    page_.line(page_.word(u"Protokoll::"));
    return;
  }
  // Its caption never alone at the foot of a page: the table is small, kept whole.
  page_.line(QStringLiteral("<div class=\"zusammen\" style=\"text-align:left;margin:0px;padding:0px;\">"));
  page_.line(QStringLiteral("<TABLE Border=0>"));
  page_.line(QStringLiteral("<CAPTION align=\"left\" class=\"klein\"><b>") + page_.word(u"Protokoll::") +
             QStringLiteral("</b></CAPTION>"));
}

void ResultListBuilder::writeProtocolEnd() {
  if (!csv_) {
    page_.line(QStringLiteral("</TABLE>"));
    page_.line(QStringLiteral("</div>"));
  }
}

void ResultListBuilder::writeRaceProtocol(const ListPart& part) {
  if (!settings_.protocol.any()) {
    return;
  }
  writeProtocolStart();
  for (const ProtocolRow& row : protocolRows(part, settings_.race, false)) {
    if (csv_) {
      page_.line(row.label + QStringLiteral(" ") + row.value);
    } else {
      page_.line(QStringLiteral("<TR valign=top><TD align=\"left\" class=\"klein\">") + row.label +
                 QStringLiteral("</TD><TD class=\"klein\">") + page_.data(row.value) + QStringLiteral("</TD></TR>"));
    }
  }
  writeProtocolEnd();
}

void ResultListBuilder::writeSeriesProtocol(const ListPart& part, const gDataType& series) {
  // Writes nothing without a checked box or without races.
  if (!settings_.protocol.any() || series.wettfahrtnummern.empty()) {
    return;
  }
  std::vector<QStringList> table;
  QStringList labels{page_.word(u"Wettfahrt:")};
  for (int race : series.wettfahrtnummern) {
    labels.append(page_.data(raceLabel(race)));
    const std::vector<ProtocolRow> rows = protocolRows(part, race, true);
    // The rows depend only on the boxes and the series flag, so every race gives the same count.
    // The resize keeps the table's size, and each row's label is appended once, by the first race.
    table.resize(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
      if (table[i].isEmpty()) {
        table[i].append(rows[i].label);
      }
      table[i].append(page_.data(rows[i].value));
    }
  }
  // The race labels become the first row, above the item rows.
  table.insert(table.begin(), labels);
  if (csv_) {
    writeProtocolStart();
    for (const QStringList& row : table) {
      page_.line(row.join(u"; "));
    }
    return;
  }
  // A column per race: on paper in blocks of races when one table would
  // be too small to read, each with the row labels.
  std::vector<PrintColumn> columns;
  // Column 0 holds the row labels, repeated in each printed block; every other column is a race,
  // as wide as its widest cell.
  for (const QStringList& row : table) {
    columns.resize(std::max(columns.size(), static_cast<std::size_t>(row.size())));
    for (qsizetype i = 0; i < row.size(); ++i) {
      PrintColumn& column = columns[static_cast<std::size_t>(i)];
      column.chars = std::max(column.chars, PrintedChars(row[i], false));
      column.role = i == 0 ? PrintColumn::Role::Repeated : PrintColumn::Role::Race;
      column.race = static_cast<int>(i);
    }
  }
  const std::vector<PrintBlock> blocks =
      PlanPrintedTable(columns, page_.printableWidthMm(), FontSizeText(settings_.page.fontSmall).toInt());
  std::vector<int> all(columns.size());
  std::iota(all.begin(), all.end(), 0);
  // One block means one table, scaled by the planned zoom.
  if (blocks.size() == 1) {
    writeProtocolTable(table, all, blocks.front().zoom);
    return;
  }
  // With several blocks the screen shows the whole table unscaled, while paper shows each block,
  // every one with its own caption and zoom.
  page_.writeScreenOnlyStart();
  writeProtocolTable(table, all, 1.0);
  page_.writePrintOnlyStart();
  for (const PrintBlock& block : blocks) {
    writeProtocolTable(table, block.columns, block.zoom);
  }
  page_.line(QStringLiteral("</div>"));
}

void ResultListBuilder::writeProtocolTable(const std::vector<QStringList>& table, const std::vector<int>& shown,
                                           double zoom) {
  // A zoom below 1 wraps the table in the page's print-scaling div. Missing cells come out empty
  // through row.value(index).
  if (zoom < 1.0) {
    page_.line(page_.printZoomStart(zoom));
  }
  writeProtocolStart();
  for (const QStringList& row : table) {
    QString line = QStringLiteral("<TR valign=top>");
    for (int index : shown) {
      line += QStringLiteral("<TD align=\"left\" class=\"klein\">") + row.value(index) + QStringLiteral("</TD>");
    }
    page_.line(line + QStringLiteral("</TR>"));
  }
  writeProtocolEnd();
  if (zoom < 1.0) {
    page_.line(QStringLiteral("</div>"));
  }
}

}  // namespace trg::core::result_lists
