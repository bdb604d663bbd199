#include "core/lists/print_fit.h"

#include <algorithm>
#include <numeric>

// The widths are estimates from the font size: an average Arial character is
// about 0.6 em wide, and each cell adds its padding. The printable width is
// the paper's less 10 mm margins on each side, the margins the list window
// prints with and browsers use by default.

namespace trg::core {
namespace {

constexpr double kMillimetresPerPoint = 25.4 / 72.0;
constexpr double kCharWidthEm = 0.6;
constexpr double kCellPaddingMm = 1.4;

constexpr double kMarginsMm = 2 * 10.0;

double widthMm(const std::vector<PrintColumn>& columns, const std::vector<int>& chosen, int points) {
  double width = 0;
  for (int index : chosen) {
    width +=
        columns[static_cast<std::size_t>(index)].chars * points * kMillimetresPerPoint * kCharWidthEm + kCellPaddingMm;
  }
  return width;
}

std::vector<int> withRole(const std::vector<PrintColumn>& columns, PrintColumn::Role role) {
  std::vector<int> indexes;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    if (columns[i].role == role) {
      indexes.push_back(static_cast<int>(i));
    }
  }
  return indexes;
}

// The race columns, grouped by race, in table order.
std::vector<std::vector<int>> raceGroups(const std::vector<PrintColumn>& columns) {
  std::vector<std::vector<int>> groups;
  for (int index : withRole(columns, PrintColumn::Role::Race)) {
    const int race = columns[static_cast<std::size_t>(index)].race;
    if (groups.empty() || columns[static_cast<std::size_t>(groups.back().front())].race != race) {
      groups.emplace_back();
    }
    groups.back().push_back(index);
  }
  return groups;
}

std::vector<int> joined(std::vector<int> columns, const std::vector<int>& more) {
  columns.insert(columns.end(), more.begin(), more.end());
  return columns;
}

// The block's columns in table order.
PrintBlock block(std::vector<int> chosen, const std::vector<PrintColumn>& columns, double pageWidthMm, int points) {
  std::sort(chosen.begin(), chosen.end());
  const double width = widthMm(columns, chosen, points);
  return {std::move(chosen), std::min(1.0, pageWidthMm / std::max(width, 1.0))};
}

}  // namespace

Paper PaperOf(const IniDocument& trgIni) {
  const QString* paper = trgIni.value(u"Drucken", u"Papier");
  return paper != nullptr && paper->trimmed().compare(u"Letter", Qt::CaseInsensitive) == 0 ? Paper::Letter : Paper::A4;
}

QString PaperCssName(Paper paper) { return paper == Paper::Letter ? QStringLiteral("letter") : QStringLiteral("A4"); }

double PrintableWidthMm(Paper paper, bool landscape) {
  // A4 210 x 297 mm, Letter 8.5 x 11 in.
  const double shortSide = paper == Paper::Letter ? 215.9 : 210.0;
  const double longSide = paper == Paper::Letter ? 279.4 : 297.0;
  return (landscape ? longSide : shortSide) - kMarginsMm;
}

std::vector<PrintBlock> PlanPrintedTable(const std::vector<PrintColumn>& columns, double pageWidthMm, int points) {
  std::vector<int> all(columns.size());
  std::iota(all.begin(), all.end(), 0);
  const double smallestZoom = std::min(1.0, kSmallestPrintedPoints / std::max(points, 1));
  const double room = pageWidthMm / smallestZoom;
  const std::vector<std::vector<int>> races = raceGroups(columns);
  if (widthMm(columns, all, points) <= room || races.size() < 2) {
    return {block(all, columns, pageWidthMm, points)};
  }
  const std::vector<int> repeated = withRole(columns, PrintColumn::Role::Repeated);
  const std::vector<int> first = joined(repeated, withRole(columns, PrintColumn::Role::Info));
  std::vector<int> last = joined(repeated, withRole(columns, PrintColumn::Role::Total));
  // The last block takes the totals and as many of the last races as fit
  // (one at least); the races before it, one at least, fill blocks from the
  // first on, the first block with the info columns.
  std::size_t lastStart = races.size();
  do {
    std::vector<int> trial = joined(last, races[lastStart - 1]);
    if (lastStart < races.size() && widthMm(columns, trial, points) > room) {
      break;
    }
    last = std::move(trial);
    --lastStart;
  } while (lastStart > 1);
  std::vector<PrintBlock> blocks;
  std::vector<int> current = first;
  for (std::size_t r = 0; r < lastStart; ++r) {
    std::vector<int> trial = joined(current, races[r]);
    if (r > 0 && widthMm(columns, trial, points) > room) {
      blocks.push_back(block(current, columns, pageWidthMm, points));
      current = joined(repeated, races[r]);
    } else {
      current = std::move(trial);
    }
  }
  blocks.push_back(block(current, columns, pageWidthMm, points));
  blocks.push_back(block(last, columns, pageWidthMm, points));
  // One size of print for all blocks of a table: the smallest any needs.
  const double zoom = std::min_element(blocks.begin(), blocks.end(), [](const PrintBlock& a, const PrintBlock& b) {
                        return a.zoom < b.zoom;
                      })->zoom;
  for (PrintBlock& each : blocks) {
    each.zoom = zoom;
  }
  return blocks;
}

QString PrintedRaceHeading(const QString& heading) {
  QString printed = heading;
  printed.replace(u'/', QStringLiteral("/<br>"));
  if (const qsizetype label = printed.indexOf(u'('); label > 0) {
    printed.insert(label, QStringLiteral("<br>"));
  }
  return printed;
}

int PrintedChars(QStringView html, bool wraps) {
  int longest = 0;
  int current = 0;
  qsizetype i = 0;
  while (i < html.size()) {
    const QChar ch = html[i];
    if (ch == u'<') {
      const qsizetype close = html.indexOf(u'>', i);
      if (close < 0) {
        break;
      }
      if (html.sliced(i, close - i + 1).startsWith(u"<br", Qt::CaseInsensitive)) {
        longest = std::max(longest, current);
        current = 0;
      }
      i = close + 1;
      continue;
    }
    if (ch == u'&') {
      const qsizetype semicolon = html.indexOf(u';', i);
      i = semicolon > i && semicolon - i <= 9 ? semicolon + 1 : i + 1;
      ++current;
      continue;
    }
    if (wraps && ch.isSpace()) {
      longest = std::max(longest, current);
      current = 0;
    } else {
      ++current;
    }
    ++i;
  }
  return std::max(longest, current);
}

}  // namespace trg::core
