// trg-cli score: series, single-race and team results of every scoring group
// as a readable table, CSV or JSON. The regatta file is only read.
#include "cli/commands.h"

#include "core/scoring/series_calculation.h"
#include "core/scoring/single_race.h"
#include "core/store/race_file_lists.h"
#include "core/store/trg_datetime.h"
#include "core/store/value_text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <charconv>
#include <cstdio>

namespace trg::cli {
namespace {

using core::gErgInhType;
using core::wErgInhType;

enum class Format { Text, Csv, Json };

struct GroupResult {
  QString group;  // empty for the overall calculations
  QString error;
  QJsonObject json;
  QString header;     // text or CSV column heads
  QStringList lines;  // text or CSV rows
};

// A Single as the shortest decimal that reads back as the same Single, so
// that 3.8 points print as 3.8 and not 3.7999999523.
double exactPoints(float points) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, points);
  return QByteArray(buffer, static_cast<qsizetype>(result.ptr - buffer)).toDouble();
}

QString pointsText(float points) { return QString::number(exactPoints(points)); }

QString sailOf(const core::TData_RaceFile& store, const QString& id) {
  return store.Getkey(id, u"Nat+Segelnr").simplified();
}

QString csvField(const QString& text) {
  if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n')) {
    return text;
  }
  QString quoted = text;
  quoted.replace(u"\""_qs, u"\"\""_qs);
  return u'"' + quoted + u'"';
}

Format formatOf(const QString& text) {
  if (text.isEmpty() || text == u"text") {
    return Format::Text;
  }
  if (text == u"csv") {
    return Format::Csv;
  }
  if (text == u"json") {
    return Format::Json;
  }
  throw CommandError(kExitUsage, QStringLiteral("unknown format \"%1\": text, csv or json").arg(text));
}

QString specialOf(const QString& name) {
  struct Special {
    QStringView name;
    QStringView calculation;
  };
  constexpr Special specials[] = {{u"classoverall", core::kSpecialClassOverall},
                                  {u"yardoverall", core::kSpecialYardOverall},
                                  {u"handicapsonly", core::kSpecialHandicapsOnly},
                                  {u"finishingtimes", core::kSpecialFinishingTimes},
                                  {u"coursespeed", core::kSpecialCourseSpeed}};
  if (name.isEmpty()) {
    return {};
  }
  for (const Special& special : specials) {
    if (name == special.name) {
      return special.calculation.toString();
    }
  }
  throw CommandError(kExitUsage, QStringLiteral("unknown special calculation \"%1\"").arg(name));
}

class Scorer {
 public:
  Scorer(const core::TData_RaceFile& store, const Invocation& invocation, Format format)
      : store_(store), invocation_(invocation), format_(format), special_(specialOf(invocation.special)) {}

  GroupResult score(const QString& group) {
    GroupResult result{group, {}, {}, {}, {}};
    if (!invocation_.race.isEmpty()) {
      scoreRace(result);
    } else {
      scoreSeries(result);
    }
    result.json.insert(u"group"_qs, group);
    result.json.insert(u"error"_qs, result.error);
    return result;
  }

  QString raceList() const {
    return invocation_.races.isEmpty() ? QStringLiteral("1-%1").arg(store_.AnzWf()) : invocation_.races;
  }

 private:
  QJsonObject raceJson(int race, const wErgInhType& boat) const {
    return {{u"race"_qs, race},
            {u"points"_qs, exactPoints(boat.punkte)},
            {u"place"_qs, boat.platz},
            {u"code"_qs, boat.status},
            {u"elapsed"_qs, static_cast<qint64>(boat.gesZeit)},
            {u"corrected"_qs, static_cast<qint64>(boat.berZeit)}};
  }

  void scoreRace(GroupResult& result) {
    const int race = raceArgument(store_, invocation_.race, "N");
    core::wDataType data;
    core::wErgType boats;
    result.error = core::SingleRaceCalculation(store_, result.group, special_, QString::number(race), data, boats,
                                               invocation_.preliminary);
    result.json.insert(u"pointSystem"_qs, data.pktsystem);
    result.json.insert(u"races"_qs, QJsonArray{race});
    result.json.insert(u"counts"_qs, QJsonObject{{u"gesamtzahl"_qs, data.gesamtzahl},
                                                 {u"gemeldet"_qs, data.gemeldet},
                                                 {u"gestartet"_qs, data.gestartet},
                                                 {u"gezeitet"_qs, data.gezeitet}});
    QJsonArray rows;
    if (result.error.isEmpty()) {
      result.header = raceHeader();
      for (const wErgInhType& boat : boats) {
        QJsonObject row = raceJson(race, boat);
        row.remove(u"race"_qs);
        row.insert(u"id"_qs, boat.ID);
        row.insert(u"sailNumber"_qs, sailOf(store_, boat.ID));
        rows.append(row);
        result.lines.append(raceLine(result.group, boat));
      }
    }
    result.json.insert(u"boats"_qs, rows);
  }

  QString raceHeader() const {
    if (format_ == Format::Csv) {
      return QStringLiteral("group,place,id,sailNumber,points,code,elapsed,corrected");
    }
    return QStringLiteral("%1  %2  %3  %4  %5  %6")
        .arg(u"Pl"_qs, 3)
        .arg(u"Sail"_qs, -14)
        .arg(u"Elapsed"_qs, 10)
        .arg(u"Corrected"_qs, 10)
        .arg(u"Points"_qs, 7)
        .arg(u"Code"_qs);
  }

  QString raceLine(const QString& group, const wErgInhType& boat) const {
    const auto time = [](std::int64_t seconds) {
      return seconds < 0 ? QString() : core::SecondsToDurationText(seconds);
    };
    if (format_ == Format::Csv) {
      return QStringList{csvField(group), QString::number(boat.platz), csvField(boat.ID), csvField(sailOf(store_, boat.ID)),
                         pointsText(boat.punkte), csvField(boat.status), QString::number(boat.gesZeit),
                         QString::number(boat.berZeit)}
          .join(u',');
    }
    return QStringLiteral("%1  %2  %3  %4  %5  %6")
        .arg(boat.platz, 3)
        .arg(sailOf(store_, boat.ID), -14)
        .arg(time(boat.gesZeit), 10)
        .arg(time(boat.berZeit), 10)
        .arg(pointsText(boat.punkte), 7)
        .arg(boat.status);
  }

  void scoreSeries(GroupResult& result) {
    core::gDataType data;
    core::gErgType boats;
    result.error = invocation_.teams
                       ? core::TeamCalculation(store_, result.group, special_, raceList(), data, boats)
                       : core::SeriesCalculation(store_, result.group, special_, raceList(), data, boats);
    QJsonArray races;
    for (const int race : data.wettfahrtnummern) {
      races.append(race);
    }
    result.json.insert(u"pointSystem"_qs, data.pktsystem);
    result.json.insert(u"races"_qs, races);
    result.json.insert(u"anzstreicher"_qs, data.anzstreicher);
    QJsonArray rows;
    if (result.error.isEmpty()) {
      result.header = seriesHeader(data);
      for (const gErgInhType& boat : boats) {
        rows.append(seriesJson(data, boat));
        result.lines.append(seriesLine(result.group, data, boat));
      }
      if (invocation_.teams) {
        result.json.insert(u"teams"_qs, teamsJson(boats));
      }
    }
    result.json.insert(u"boats"_qs, rows);
  }

  QJsonObject seriesJson(const core::gDataType& data, const gErgInhType& boat) const {
    QJsonArray races;
    for (std::size_t i = 0; i < boat.wErgs.size(); ++i) {
      const core::gErgWfErg& race = boat.wErgs[i];
      races.append(QJsonObject{{u"race"_qs, data.wettfahrtnummern[i]},
                               {u"points"_qs, exactPoints(race.wPunkte)},
                               {u"place"_qs, race.wPlatz},
                               {u"code"_qs, race.wStatus},
                               {u"elapsed"_qs, static_cast<qint64>(race.wGesZeit)},
                               {u"corrected"_qs, static_cast<qint64>(race.wBerZeit)},
                               {u"discarded"_qs, race.gestrichen == core::Streichung::_ja}});
    }
    return {{u"id"_qs, boat.ID},
            {u"sailNumber"_qs, sailOf(store_, boat.ID)},
            {u"rank"_qs, boat.gPlatz},
            {u"total"_qs, exactPoints(boat.gPunkte)},
            {u"races"_qs, races}};
  }

  QJsonArray teamsJson(const core::gErgType& boats) const {
    QJsonArray teams;
    QString current;
    QJsonObject team;
    QJsonArray members;
    for (const gErgInhType& boat : boats) {
      const QString name = core::TrimControl(store_.Getkey(boat.ID, u"Mannschaftskennung")).toUpper();
      if (name != current && !current.isEmpty()) {
        team.insert(u"boats"_qs, members);
        teams.append(team);
        members = QJsonArray();
      }
      if (name != current) {
        current = name;
        team = {{u"team"_qs, name}, {u"rank"_qs, boat.tPlatz}, {u"points"_qs, exactPoints(boat.tPunkte)}};
      }
      members.append(boat.ID);
    }
    if (!current.isEmpty()) {
      team.insert(u"boats"_qs, members);
      teams.append(team);
    }
    return teams;
  }

  QString seriesHeader(const core::gDataType& data) const {
    QStringList cells;
    if (format_ == Format::Csv) {
      cells << u"group"_qs << u"rank"_qs << u"id"_qs << u"sailNumber"_qs << u"total"_qs;
      for (const int race : data.wettfahrtnummern) {
        cells << QStringLiteral("R%1 points").arg(race) << QStringLiteral("R%1 code").arg(race)
              << QStringLiteral("R%1 discarded").arg(race);
      }
      if (invocation_.teams) {
        cells << u"team"_qs << u"teamRank"_qs << u"teamPoints"_qs;
      }
      return cells.join(u',');
    }
    QString header = QStringLiteral("%1  %2").arg(u"Pl"_qs, 3).arg(u"Sail"_qs, -14);
    for (const int race : data.wettfahrtnummern) {
      header += QStringLiteral("  %1").arg(QStringLiteral("R%1").arg(race), 9);
    }
    return header + QStringLiteral("  %1").arg(u"Total"_qs, 7) +
           (invocation_.teams ? QStringLiteral("  Team") : QString());
  }

  QString seriesLine(const QString& group, const core::gDataType& data, const gErgInhType& boat) const {
    const QString team = core::TrimControl(store_.Getkey(boat.ID, u"Mannschaftskennung")).toUpper();
    if (format_ == Format::Csv) {
      QStringList cells = {csvField(group), QString::number(boat.gPlatz), csvField(boat.ID),
                           csvField(sailOf(store_, boat.ID)), pointsText(boat.gPunkte)};
      for (const core::gErgWfErg& race : boat.wErgs) {
        cells << pointsText(race.wPunkte) << csvField(race.wStatus)
              << (race.gestrichen == core::Streichung::_ja ? u"true"_qs : u"false"_qs);
      }
      if (invocation_.teams) {
        cells << csvField(team) << QString::number(boat.tPlatz) << pointsText(boat.tPunkte);
      }
      return cells.join(u',');
    }
    Q_UNUSED(data);
    QString line = QStringLiteral("%1  %2").arg(boat.gPlatz, 3).arg(sailOf(store_, boat.ID), -14);
    for (const core::gErgWfErg& race : boat.wErgs) {
      QString cell = pointsText(race.wPunkte);
      if (!race.wStatus.isEmpty() && race.wStatus != core::kNimmtNichtTeil) {
        cell += u' ' + race.wStatus;
      }
      if (race.gestrichen == core::Streichung::_ja) {
        cell = u'(' + cell + u')';
      }
      line += QStringLiteral("  %1").arg(cell, 9);
    }
    line += QStringLiteral("  %1").arg(pointsText(boat.gPunkte), 7);
    if (invocation_.teams) {
      line += QStringLiteral("  %1 %2 (%3)").arg(team).arg(boat.tPlatz).arg(pointsText(boat.tPunkte));
    }
    return line;
  }

  const core::TData_RaceFile& store_;
  const Invocation& invocation_;
  Format format_;
  QString special_;
};

QStringList groupsToScore(const core::TData_RaceFile& store, const Invocation& invocation) {
  if (invocation.special == u"classoverall" || invocation.special == u"yardoverall") {
    if (!invocation.groups.isEmpty()) {
      throw CommandError(kExitUsage, QStringLiteral("--special %1 scores all entries: leave out --group").arg(invocation.special));
    }
    return {QString()};
  }
  if (!invocation.groups.isEmpty()) {
    for (const QString& group : invocation.groups) {
      existingRecord(store, group, u"G ");
    }
    return invocation.groups;
  }
  core::TData_Wertungsgruppenliste groups(store);
  groups.GetWertungsgruppenListe({}, {}, false, {}, 0, 0);
  return groups.ids();
}

void printText(const core::TData_RaceFile& store, const std::vector<GroupResult>& results) {
  for (const GroupResult& result : results) {
    const QString name = result.group.isEmpty() ? QStringLiteral("All entries") : store.Getkey(result.group, u"Name");
    printLine(QStringLiteral("%1 %2 (%3, %4)")
                  .arg(result.group, name, result.json.value(u"pointSystem"_qs).toString(),
                       store.Getkey(result.group.isEmpty() ? QStringLiteral("STAMMDATEN") : result.group,
                                    result.group.isEmpty() ? u"wertungssystem" : u"Wertungsart"))
                  .trimmed());
    if (!result.error.isEmpty()) {
      printLine(QStringLiteral("  ") + result.error);
    }
    if (!result.header.isEmpty()) {
      printLine(result.header);
    }
    for (const QString& line : result.lines) {
      printLine(line);
    }
    printLine({});
  }
}

}  // namespace

int runScore(const Invocation& invocation) {
  const QString path = requireArgument(invocation, 0, "FILE");
  const Format format = formatOf(invocation.format);
  if (!invocation.race.isEmpty() && (!invocation.races.isEmpty() || invocation.teams)) {
    throw CommandError(kExitUsage, QStringLiteral("--race scores one race: leave out --races and --teams"));
  }
  if (invocation.preliminary && invocation.race.isEmpty()) {
    throw CommandError(kExitUsage, QStringLiteral("--preliminary needs --race N"));
  }
  const auto store = openForReading(invocation, path);
  Scorer scorer(*store, invocation, format);
  std::vector<GroupResult> results;
  for (const QString& group : groupsToScore(*store, invocation)) {
    results.push_back(scorer.score(group));
  }
  bool failed = false;
  for (const GroupResult& result : results) {
    if (!result.error.isEmpty()) {
      failed = true;
      std::fprintf(stderr, "trg-cli score: %s: %s\n", qPrintable(result.group.isEmpty() ? u"all entries"_qs : result.group),
                   qPrintable(result.error));
    }
  }
  switch (format) {
    case Format::Json: {
      QJsonArray array;
      for (const GroupResult& result : results) {
        array.append(result.json);
      }
      const QJsonObject root{{u"file"_qs, store->filename()}, {u"results"_qs, array}};
      printLine(QString::fromUtf8(QJsonDocument(root).toJson(QJsonDocument::Compact)));
      break;
    }
    case Format::Csv: {
      // One header for the file: every group has the same columns.
      bool headerPrinted = false;
      for (const GroupResult& result : results) {
        if (!headerPrinted && !result.header.isEmpty()) {
          printLine(result.header);
          headerPrinted = true;
        }
        for (const QString& line : result.lines) {
          printLine(line);
        }
      }
      break;
    }
    case Format::Text:
      printText(*store, results);
      break;
  }
  return failed ? kExitFailure : kExitOk;
}

}  // namespace trg::cli
