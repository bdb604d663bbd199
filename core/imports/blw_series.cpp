// Rows are gathered by key prefix and by which handles they carry: a "scr"
// row carries its system's handle where a competitor row carries the
// competitor's, so the prefix decides. "scrcode" rows name their system in
// their own field 15 instead.
#include "core/imports/blw_series.h"

#include <QRegularExpression>

#include <algorithm>

namespace trg::core {

namespace {

// codeOf rejects a value with fewer parts than this; parts beyond it are ignored.
constexpr int kCodeFields = 15;  // the system handle is field 15 (index 14)

// Accepts "Yes" in any case or "1", after trimming; every other text, the empty one included, is
// false.
bool yes(QStringView text) {
  return text.trimmed().compare(u"Yes", Qt::CaseInsensitive) == 0 || text.trimmed() == u"1";
}

// Splits the value at "|": part 0 is the code, 1 the method, 2 the value, 3 and 4 the discardable
// and came-to-start flags, and part 14 goes out through handle. Returns nullopt, leaving handle
// untouched, when there are fewer than 15 parts or the code is blank.
std::optional<BlwCode> codeOf(const BlwRow& row, QString& handle) {
  const QStringList parts = row.value.split(u'|');
  if (parts.size() < kCodeFields || parts[0].trimmed().isEmpty()) {
    return std::nullopt;
  }
  handle = parts[14].trimmed();
  return BlwCode{parts[0].trimmed(), parts[1].trimmed(), parts[2].trimmed(), yes(parts[3]), yes(parts[4]), row.line};
}

// Keys it does not know are ignored, so the system keeps its defaults for them.
void setSystemField(BlwScoringSystem& system, const BlwRow& row) {
  const QString& key = row.key;
  const QString value = row.value.trimmed();
  if (key == u"scrname") {
    system.name = value;
  } else if (key == u"scrparent") {
    system.parent = value;
  } else if (key == u"scrratingsystem") {
    system.ratingSystem = value;
  } else if (key == u"scrpointssystem") {
    system.pointsSystem = value;
  } else if (key == u"scrdiscardlist") {
    system.discardList = value;
  } else if (key == u"scrsfield") {
    system.splitField = value;
  } else if (key == u"scrfield") {
    system.field = value;
  } else if (key == u"scrvalue") {
    system.value = value;
  } else if (key == u"scrfollowcodes") {
    system.followCodes = yes(value);
  } else if (key == u"scrfollowdiscards") {
    system.followDiscards = yes(value);
  }
}

// Missing parts read as empty through value(), and a gun BlwTime cannot read becomes empty rather
// than an error. E.g. "Fleet^Red|14.30|Place" gives field Fleet, value Red, gun 14:30:00 and mode
// Place.
BlwStart startOf(const QString& text) {
  const QStringList parts = text.split(u'|');
  BlwStart start;
  const QStringList selector = parts.value(0).split(u'^');
  start.field = selector.value(0).trimmed();
  start.value = selector.value(1).trimmed();
  start.gun = BlwTime(parts.value(1)).value_or(QString());
  start.mode = parts.value(2).trimmed();
  return start;
}

void setRaceField(BlwRace& race, const BlwRow& row) {
  const QString value = row.value.trimmed();
  if (row.key == u"racerank") {
    race.rank = value.toInt();
  } else if (row.key == u"racename") {
    race.name = value;
  } else if (row.key == u"racedate") {
    race.date = value;
  } else if (row.key == u"racesailed") {
    // Anything but exactly "0", the empty value included, counts as sailed.
    race.sailed = value != u"0";
  } else if (row.key == u"racestart") {
    // The untrimmed value is passed; startOf trims each part itself.
    race.starts.append(startOf(row.value));
  }
}

}  // namespace

const BlwScoringSystem* BlwSeries::rootSystem() const {
  // The named system wins; otherwise the first root in the map's handle order, which sorts handles
  // as strings.
  if (const auto found = systems.constFind(setting(u"serscoringhandle")); found != systems.cend()) {
    return &*found;
  }
  for (const BlwScoringSystem& system : systems) {
    if (system.parent.isEmpty() || system.parent == u"0") {
      return &system;
    }
  }
  return nullptr;
}

QString BlwResultKey(QStringView competitor, QStringView race) {
  return competitor.toString() + u'/' + race.toString();
}

// The branches are tried in order and the first match takes the row: "scrcode" comes before the
// other "scr" rows because its handle is inside the value. A "comp" row that carries a race falls
// through to the result branch, and a row with only one handle that matches no prefix is dropped.
BlwSeriesRead GatherBlwSeries(const QString& fileName, const QList<BlwRow>& rows) {
  BlwSeriesRead read;
  BlwSeries& series = read.series;
  QHash<QString, qsizetype> competitorAt;
  QHash<QString, qsizetype> raceAt;
  for (const BlwRow& row : rows) {
    if (row.key == u"scrcode") {
      QString handle;
      const std::optional<BlwCode> code = codeOf(row, handle);
      if (!code) {
        read.error =
            ImportError{fileName, row.line, QStringLiteral("a scoring code row needs 15 fields joined by \"|\"")};
        return read;
      }
      // operator[] creates the system on first sight, so codes and other rows of a system may come
      // in any order.
      BlwScoringSystem& system = series.systems[handle];
      system.handle = handle;
      system.codes.insert(code->code, *code);
    } else if (row.key.startsWith(u"scr")) {
      BlwScoringSystem& system = series.systems[row.handle.trimmed()];
      system.handle = row.handle.trimmed();
      setSystemField(system, row);
    } else if (row.key.startsWith(u"comp") && !row.handle.isEmpty() && row.race.isEmpty()) {
      // competitorAt and raceAt hold each handle's list index, so rows of one competitor or race
      // merge into one entry wherever they stand, while the lists keep first-seen order.
      auto at = competitorAt.constFind(row.handle);
      if (at == competitorAt.cend()) {
        at = competitorAt.insert(row.handle, series.competitors.size());
        series.competitors.append({row.handle, {}, row.line});
      }
      series.competitors[*at].fields.insert(row.key, row.value);
    } else if (row.key.startsWith(u"race") && !row.race.isEmpty()) {
      auto at = raceAt.constFind(row.race);
      if (at == raceAt.cend()) {
        at = raceAt.insert(row.race, series.races.size());
        series.races.append({row.race, 0, {}, {}, true, {}, row.line});
      }
      setRaceField(series.races[*at], row);
    } else if (!row.handle.isEmpty() && !row.race.isEmpty()) {
      BlwResult& result = series.results[BlwResultKey(row.handle, row.race)];
      // line keeps the result's first row; codeLine is overwritten by each "rcod" row, so a
      // repeated one leaves the last.
      if (result.line == 0) {
        result.line = row.line;
      }
      result.fields.insert(row.key, row.value);
      if (row.key == u"rcod") {
        result.codeLine = row.line;
      }
    } else if (row.handle.isEmpty() && row.race.isEmpty()) {
      series.settings.insert(row.key, row.value);
    }
  }
  // stable_sort keeps file order among equal ranks; a race without "racerank" keeps rank 0 and
  // sorts first.
  std::stable_sort(series.races.begin(), series.races.end(),
                   [](const BlwRace& a, const BlwRace& b) { return a.rank < b.rank; });
  return read;
}

// Tries "h.m[.s]" with one or two digits per part, then six packed digits; missing seconds read as
// 0. E.g. "9:5" gives "09:05:00" and "143000" gives "14:30:00", while "1430" and "24:00" give
// nullopt.
std::optional<QString> BlwTime(QStringView text) {
  static const QRegularExpression parted(QStringLiteral(R"(^(\d{1,2})[.:](\d{1,2})(?:[.:](\d{1,2}))?$)"));
  static const QRegularExpression packed(QStringLiteral(R"(^(\d{2})(\d{2})(\d{2})$)"));
  const QString trimmed = text.trimmed().toString();
  QRegularExpressionMatch match = parted.match(trimmed);
  if (!match.hasMatch()) {
    match = packed.match(trimmed);
  }
  if (!match.hasMatch()) {
    return std::nullopt;
  }
  const int h = match.captured(1).toInt();
  const int m = match.captured(2).toInt();
  const int s = match.captured(3).toInt();
  if (h > 23 || m > 59 || s > 59) {
    return std::nullopt;
  }
  return QStringLiteral("%1:%2:%3").arg(h, 2, 10, QChar(u'0')).arg(m, 2, 10, QChar(u'0')).arg(s, 2, 10, QChar(u'0'));
}

}  // namespace trg::core
