// What the entries window takes from the yardstick table window
// (core/settings/yardstick_table): an entry's boat class and yardstick.
#pragma once

#include "core/base/services.h"
#include "core/store/race_file.h"

#include <QString>
#include <QStringView>

namespace trg::core {

// What the user chose in the table window; empty parts were not chosen.
struct YardstickChoice {
  QString line = {};  // a line of the table: keyword;class;yardstick;...
  // The class and the yardstick of the federation list's current cell.
  QString federationClass = {};
  QString federationYardstick = {};
};

// A regatta of a federation club takes the federation's class and number
// into "YS-ÖSV" ("Yardstick" (0, 1)); any other takes the line's class and
// the first run of digits after it into "YS" (0, 0). A class the entry
// already has is replaced only when `questioner` says Yes. Nothing changes
// without a choice, and a number that is not there leaves the entry's own.
void TakeOverYardstick(TData_RaceFile& store, QStringView id, const YardstickChoice& choice, Questioner& questioner);

}  // namespace trg::core
