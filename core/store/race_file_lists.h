// Entry and scoring-group lists: the filtered, sorted IDs of the "M " and
// "G " sections of an open regatta file. They hold IDs only and do not follow
// later changes; values are read through the store.
#pragma once

#include "core/store/race_file.h"

#include <QString>
#include <QStringList>

namespace trg::core {

class TData_Meldeliste {
 public:
  explicit TData_Meldeliste(const TData_RaceFile& lrf) : LocalRacefile(lrf) {}

  // Rebuilds the list from the entries in file order.
  //  wertungsgruppenID: only entries assigned to this group or a group it
  //    includes (taking part in one of `wettfahrten` when given);
  //  wettfahrten: a race list text; entries sailing none of them drop out;
  //  wildcard: key "ÿ" text "ÿ" key "ÿ" text ...: the value of one of the
  //    keys contains its text (ignoring case);
  //  volltext: every word occurs in one of the entry's name fields;
  //  invert: take the entries that fail instead;
  //  KEY_Sort: sort keys joined by "ÿ" (with "InvertedSorting" for a
  //    descending order), read at (idx1, idx2); empty keeps file order.
  void GetMeldeliste(const QString& wertungsgruppenID, const QString& wettfahrten, const QString& wildcard,
                     const QString& volltext, bool invert, const QString& KEY_Sort, int idx1, int idx2);

  int anzahl() const { return static_cast<int>(s_id.size()); }
  // The ID at `index`, or "" outside 0..anzahl-1.
  QString id(int index) const;
  const QStringList& ids() const { return s_id; }
  void RemoveIDX(int index);
  void RemoveID(const QString& ID);
  // The greatest length of Key at (idx1, idx2) over the list; 0 when empty.
  int MaxStrLength(QStringView Key, int idx1, int idx2) const;

 private:
  bool passesFilter(const QString& entry, const std::vector<int>& races, const QString& groupListing,
                    const QString& wildcard, const QStringList& words) const;
  QString sortKey(const QString& entry, const QStringList& sortKeys, int idx1, int idx2) const;

  const TData_RaceFile& LocalRacefile;
  QStringList s_id;
};

class TData_Wertungsgruppenliste {
 public:
  explicit TData_Wertungsgruppenliste(const TData_RaceFile& lrf) : LocalRacefile(lrf) {}

  // Rebuilds the list from the groups, sorted by their group order.
  //  wettfahrten: only groups released ("freigabe" "Y") for every race;
  //  wildcard: key "ÿ" text: the key's value equals the text;
  //  KEY_Sort: "RelStartzeit" sorts by start time in race idx1 (and keeps
  //    only groups with a start); another key sorts by its value first.
  void GetWertungsgruppenListe(const QString& wettfahrten, const QString& wildcard, bool invert,
                               const QString& KEY_Sort, int idx1, int idx2);

  int anzahl() const { return static_cast<int>(s_id.size()); }
  QString id(int index) const;
  const QStringList& ids() const { return s_id; }
  int MaxStrLength(QStringView Key, int idx1, int idx2) const;

 private:
  bool passesFilter(const QString& group, const std::vector<int>& races, const QString& wildcard,
                    const QString& KEY_Sort, int idx1) const;
  QString sortKey(const QString& group, const QString& KEY_Sort, int idx1, int idx2) const;

  const TData_RaceFile& LocalRacefile;
  QStringList s_id;
};

}  // namespace trg::core
