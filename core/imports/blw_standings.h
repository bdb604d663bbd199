// The regatta's series scores compared with the standings a Sailwave series
// file was last scored with ("comprank", "compnett"), after blw_import took
// the file: how many competitors agree, and for each that differs the races
// whose points differ.
#pragma once

#include "core/imports/blw_import.h"

#include <QString>
#include <QStringList>

namespace trg::core {

struct BlwAgreement {
  int compared = 0;  // competitors with stored standings in groups this program can score
  int agreed = 0;
  QStringList differences;  // one line per competitor that differs, with the reason
  QStringList notCompared;  // groups whose scoring system this program does not have, and errors
};

BlwAgreement CompareBlwStandings(const TData_RaceFile& store, const BlwSeries& series, const BlwImported& imported);

}  // namespace trg::core
