// Auxiliary race operations used by lists and race windows: the long and
// short names of a race, its first and last finish, and the course-speed
// statistics.
#pragma once

#include "core/base/language.h"
#include "core/store/race_file.h"

#include <QString>

namespace trg::core {

// The long name: the race's name, else "3. Wettfahrt" / "3. Race";
// "Pre-. Wettfahrten" for race -1.
QString RaceTitle(const TData_RaceFile& store, int race, Language language);

// The short label: the race group mark with its ordinal when the mark is
// shared ("Q2"), the mark alone, or "3.Wf" / "3.R."; "Pre" for race -1.
QString RaceLabel(const TData_RaceFile& store, int race, Language language);

struct FirstLastFinish {
  QString first;
  QString last;
};
// The earliest and latest finishing time of the group's boats that finished
// at the finish line, as time texts (date and time for multi-day races).
FirstLastFinish FirstAndLastFinish(const TData_RaceFile& store, int race, const QString& groupId);

struct CourseSpeed {
  double maximum = 0;
  double minimum = 0;
  double mean = 0;
  int notFinished = 0;
  QString error;  // empty on success
};
// Speeds in knots over the race's course length of the group's finishers.
CourseSpeed CourseSpeedStatistics(const TData_RaceFile& store, const QString& groupId, int race, Language language);

}  // namespace trg::core
