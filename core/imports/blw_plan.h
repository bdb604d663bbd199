// The plan of a Sailwave series import (blw_import): the groups, the entries
// with every result, the race starts and the discard profile, worked out
// from the gathered series without touching a regatta.
#pragma once

#include "core/imports/blw_import.h"

#include <QList>
#include <QMap>
#include <QString>

namespace trg::core {

struct BlwPlannedGroup {
  QString name;
  QString method;              // "Class", "Yardstick", "TCF"
  bool scorable = true;        // its rating and points systems are ones this program has
  QMap<int, QString> offsets;  // race -> "RelStartzeit"
};

struct BlwPlannedEntry {
  QString handle;
  QList<int> groups;  // places in BlwPlan::groups; the first is the one its standing is in
  PlannedEntry entry;
};

struct BlwDiscard {
  int count = 0;
  int fromRaces = 1;
};

struct BlwPlan {
  std::optional<ImportError> error;
  QList<BlwPlannedGroup> groups;
  QList<BlwPlannedEntry> entries;
  QMap<int, QString> raceStarts;  // race -> "wettfahrtstart"
  QList<BlwDiscard> discards;
  int raceCount = 0;
  bool dnfByStarters = false;
  bool classOnly = false;  // every group scored by place: the regatta scores places, not times
  BlwImportReport report;
};

BlwPlan PlanBlwSeries(const BlwSeries& series, const QString& fileName);

// A race date as the file writes it, by its date order ("serdatespec", such
// as "d/m/y"), in the stored form "yyyy-mm-dd"; nullopt when it is none.
std::optional<QString> BlwDate(QStringView text, QStringView order);

// The discard profile "0,0,1,1,2" (discards by races sailed) for a series of
// `races` races as discard definitions: each rise a definition of its size
// from its number of races. What cannot be held is said in `notes`.
QList<BlwDiscard> BlwDiscards(QStringView profile, int races, QStringList& notes);

}  // namespace trg::core
