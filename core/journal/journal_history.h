// The change list: the journal's sets chosen by race, boat and time, each
// changed item as a race office reads it ("AUT 4128, Wettfahrt 4: Zielzeit
// 14:52:10 → 14:52:40"). trg-cli history and the change list window show it.
#pragma once

#include "core/journal/change_set.h"
#include "core/store/ini_document.h"

#include <QDateTime>
#include <QString>

#include <vector>

namespace trg::core {

struct HistoryFilter {
  int race = 0;               // only items of this race (0: all)
  QString entry;              // only this entry's section ("M 3")
  QString sail;               // only the boat of this sail number (nation optional, blanks ignored)
  QDateTime since;            // only sets from then on (invalid: all)
  bool sincePublish = false;  // only sets after the last publish, print or live start
};

// One changed item of a key, or a section made or removed (no key).
struct HistoryItem {
  enum class Section { Kept, Created, Removed };
  QString section;
  QString key;
  int idx1 = 0;
  int idx2 = 0;
  int race = 0;     // the race the item belongs to, 0 for none
  QString boat;     // "AUT 4128" for an entry's item, else empty
  QString oldItem;  // a password as ********
  QString newItem;
  Section sectionChange = Section::Kept;
};

struct HistorySet {
  const ChangeSet* set = nullptr;
  std::vector<HistoryItem> items;
};

// The sets that pass `filter`, in order; boats are named as `current` (the
// regatta now) has them. The regatta at the journal's start and the saves
// of the desktop program are left out.
std::vector<HistorySet> SelectHistory(const std::vector<ChangeSet>& sets, const IniDocument& current,
                                      const HistoryFilter& filter);

// "AUT 4128, Wettfahrt 4: Zielzeit 14:52:10 → 14:52:40"; an empty item as
// "–"; a section "M 56 angelegt", "M 2 gelöscht".
QString HistoryItemText(const HistoryItem& item);

}  // namespace trg::core
